#!/bin/sh
# Builds everything and runs every test: both add-on builds, the end-to-end suites, the robustness
# harness, and the unit suites again under AddressSanitizer and UndefinedBehaviorSanitizer and
# under ThreadSanitizer. Ends with one summary line for all suites.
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
run_suite "main" ctest --test-dir build -j "$JOBS" --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVAK_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$JOBS"
run_suite "ASan+UBSan" env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir build-sanitize -j "$JOBS" --output-on-failure -E "e2e|robustness.load"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVAK_TSAN=ON >/dev/null
cmake --build build-tsan -j "$JOBS"
# setarch -R turns off address randomisation, which ThreadSanitizer's fixed memory layout needs on some kernels.
# The suppressions name only code that ThreadSanitizer cannot see into (see the file).
run_suite "TSan" env TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions="$PWD/tests/tsan.supp" \
	setarch "$(uname -m)" -R ctest --test-dir build-tsan -j "$JOBS" --output-on-failure -E "e2e\.test_robustness_over_http"

echo "test.sh: all suites passed:${SUMMARY#,} (in $(( $(date +%s) - STARTED )) s)"
