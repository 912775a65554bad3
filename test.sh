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
	if "$@" >"$log" 2>&1; then
		cat "$log"
		count="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)"
		SUMMARY="$SUMMARY, $name ${count:-?} passed"
		rm -f "$log"
	else
		cat "$log"
		rm -f "$log"
		echo "test.sh: FAILED in $name$SUMMARY (after $(( $(date +%s) - STARTED )) s)"
		exit 1
	fi
}

. ./scripts/suites.sh
for config in main sanitize tsan; do
	tree="$(suite_tree "$config")"
	# shellcheck disable=SC2046 # the configuration's arguments are separate words
	cmake -S . -B "$tree" -G Ninja $(suite_configure "$config") >/dev/null
	cmake --build "$tree" -j "$JOBS"
	run_suite "$(suite_title "$config")" suite_run "$config" -j "$JOBS" --output-on-failure
done

echo "test.sh: all suites passed:${SUMMARY#,} (in $(( $(date +%s) - STARTED )) s)"
