# The three test configurations, as test.sh builds and runs them and scripts/test-budget.sh
# measures them. Sourced by both; defines:
#   suite_configure NAME   the CMake arguments of the configuration's tree
#   suite_run NAME ARGS... runs ctest in the tree with the configuration's environment and selection
# NAME is main, sanitize or tsan; the trees are build, build-sanitize and build-tsan.
#
# Which tests each configuration registers is decided in tests/CMakeLists.txt: the main tree runs
# everything but the in-process harness, whose cases the sanitizer tree runs with the unit suites
# and the command cases (the main tree sends the harness's cases over HTTP); the ThreadSanitizer
# tree the suites labelled "threaded".

suite_tree() {
	case "$1" in
		main) echo build ;;
		sanitize) echo build-sanitize ;;
		tsan) echo build-tsan ;;
		*) echo "suites.sh: unknown configuration '$1'" >&2; return 2 ;;
	esac
}

suite_title() {
	case "$1" in
		main) echo "main" ;;
		sanitize) echo "ASan+UBSan" ;;
		tsan) echo "TSan" ;;
	esac
}

suite_configure() {
	case "$1" in
		main) echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAK_WERROR=ON -DORVAK_IN_PROCESS_HARNESS=OFF" ;;
		sanitize) echo "-DCMAKE_BUILD_TYPE=Debug -DORVAK_SANITIZE=ON" ;;
		tsan) echo "-DCMAKE_BUILD_TYPE=Debug -DORVAK_TSAN=ON" ;;
	esac
}

# POSIX sh has no local variables: these names are the script's own, so a caller's stay as they were.
suite_run() {
	_suite_config="$1"
	shift
	_suite_tree="$(suite_tree "$_suite_config")" || return 2
	case "$_suite_config" in
		main)
			ctest --test-dir "$_suite_tree" "$@" ;;
		sanitize)
			env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
				ctest --test-dir "$_suite_tree" "$@" ;;
		tsan)
			# setarch -R turns off address randomisation, which ThreadSanitizer's fixed memory layout
			# needs on some kernels. The suppressions name only code that ThreadSanitizer cannot see
			# into (see the file).
			env TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions="$PWD/tests/tsan.supp" \
				setarch "$(uname -m)" -R ctest --test-dir "$_suite_tree" -L threaded "$@" ;;
	esac
}
