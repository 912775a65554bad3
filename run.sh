#!/bin/sh
# Builds everything and starts archicad-host with the add-on on the embedded sample project.
# Extra arguments go to the host (for example --port 19730 or --addon build/bin/OrvakAddOn-AC29.so);
# the model checks of the test runs stay off unless asked for with --check-model.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target archicad-host OrvakAddOn-AC30 OrvakAddOn-AC29
exec ./build/bin/archicad-host --addon ./build/bin/OrvakAddOn-AC30.so "$@"
