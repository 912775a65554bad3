#!/bin/sh
# Builds everything and runs every test: both add-on builds with the end-to-end suites and the
# robustness harness; the unit suites, command cases and harness again under AddressSanitizer and
# UndefinedBehaviorSanitizer; the threaded suites under ThreadSanitizer (scripts/suites.sh says
# which runs where). Ends with one summary line for all suites.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS="$(nproc)"
SUMMARY=""
STARTED="$(date +%s)"

# Runs one suite through ctest and keeps its "N tests" figure for the summary line.
run_suite() {
	name="$1"
	shift
	log="$(mktemp)"
	suite_started="$(date +%s)"
	if "$@" >"$log" 2>&1; then
		cat "$log"
		count="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)"
		SUMMARY="$SUMMARY, $name ${count:-?} passed"
		echo "test.sh: $name suite passed in $(( $(date +%s) - suite_started )) s"
		rm -f "$log"
	else
		cat "$log"
		rm -f "$log"
		echo "test.sh: FAILED in $name$SUMMARY (after $(( $(date +%s) - STARTED )) s)"
		exit 1
	fi
}

. ./scripts/suites.sh
CONFIGS="main sanitize tsan"
for config in $CONFIGS; do
	# shellcheck disable=SC2046 # the configuration's arguments are separate words
	cmake -S . -B "$(suite_tree "$config")" -G Ninja $(suite_configure "$config") >/dev/null
done

# The three trees build side by side, each with a share of the cores: the end of one build (its
# last long translation units and links) leaves cores idle that the others fill.
BUILD_JOBS=$(( JOBS / 2 + 1 ))
BUILDS=""
for config in $CONFIGS; do
	log="$(mktemp)"
	cmake --build "$(suite_tree "$config")" -j "$BUILD_JOBS" >"$log" 2>&1 &
	BUILDS="$BUILDS $config:$!:$log"
done
FAILED_BUILD=""
for build in $BUILDS; do
	config="${build%%:*}"
	rest="${build#*:}"
	pid="${rest%%:*}"
	log="${rest#*:}"
	if wait "$pid"; then
		echo "test.sh: built $(suite_tree "$config") (after $(( $(date +%s) - STARTED )) s)"
		grep -E "warning:|error:" "$log" || true
	else
		# Ninja goes on printing finished steps after a failure, so start at the failure itself.
		echo "test.sh: the build of $(suite_tree "$config") failed:"
		if grep -q '^FAILED:' "$log"; then sed -n '/^FAILED:/,$p' "$log"; else cat "$log"; fi
		FAILED_BUILD="$FAILED_BUILD $config"
	fi
	rm -f "$log"
done
if [ -n "$FAILED_BUILD" ]; then
	echo "test.sh: FAILED in the build of:$FAILED_BUILD (after $(( $(date +%s) - STARTED )) s)"
	exit 1
fi

for config in $CONFIGS; do
	run_suite "$(suite_title "$config")" suite_run "$config" -j "$JOBS" --output-on-failure
done

echo "test.sh: all suites passed:${SUMMARY#,} (in $(( $(date +%s) - STARTED )) s)"
