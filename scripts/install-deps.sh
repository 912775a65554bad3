#!/bin/sh
# Installs the Debian packages the build and the tests need. Idempotent, and quick when
# everything is already there.
set -eu

PACKAGES="build-essential cmake ninja-build ccache pkg-config
nlohmann-json3-dev libsimdjson-dev libvalijson-dev libcpp-httplib-dev libpugixml-dev libpng-dev libjpeg-dev libgif-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev python3 python3-jsonschema
libssl-dev zlib1g-dev libbrotli-dev libzip-dev libre2-dev libqpdf-dev curl
libifcplusplus-dev libboost-dev
chromium-headless-shell"

missing=""
for package in $PACKAGES; do
	if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
		missing="$missing $package"
	fi
done

if [ -n "$missing" ]; then
	echo "Installing:$missing"
	SUDO=""
	if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
	$SUDO apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
