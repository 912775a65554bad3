#!/bin/sh
# Builds everything and runs every test: both add-on builds with the end-to-end suites and the
# robustness harness; the unit suites, command cases and harness again under AddressSanitizer and
# UndefinedBehaviorSanitizer; the threaded suites under ThreadSanitizer (scripts/suites.sh says
# which runs where). Ends with one summary line for all suites.
#
# The three trees build side by side, and each tree's suite starts as soon as that tree is built:
# the end of one build (its last long translation units and links) leaves cores idle that the
# others' builds and suites fill. A line of progress comes every minute, and a line as each build
# and suite ends.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS="$(nproc)"
STARTED="$(date +%s)"
STATE="$(mktemp -d)"
trap 'rm -rf "$STATE"' EXIT

elapsed() {
	echo "$(( $(date +%s) - STARTED ))"
}

. ./scripts/suites.sh
CONFIGS="main sanitize tsan"
for config in $CONFIGS; do
	# shellcheck disable=SC2046 # the configuration's arguments are separate words
	cmake -S . -B "$(suite_tree "$config")" -G Ninja $(suite_configure "$config") >/dev/null
done
echo "test.sh: configured $CONFIGS (after $(elapsed) s); building with $JOBS cores"

# One configuration's whole run, in the background: its build, then its suite. Its state folder
# holds the logs and, as each phase ends, a file named for it with the time it ended.
BUILD_JOBS=$(( JOBS / 2 + 1 ))
run_config() {
	dir="$STATE/$1"
	mkdir -p "$dir"
	if ! cmake --build "$(suite_tree "$1")" -j "$BUILD_JOBS" >"$dir/build.log" 2>&1; then
		elapsed >"$dir/build-failed"
		return
	fi
	elapsed >"$dir/built"
	# Once a tree is built its suite may take every core that the other builds leave idle.
	if suite_run "$1" -j "$JOBS" --test-load "$JOBS" --output-on-failure >"$dir/suite.log" 2>&1; then
		elapsed >"$dir/passed"
	else
		elapsed >"$dir/failed"
	fi
}

PIDS=""
for config in $CONFIGS; do
	run_config "$config" &
	PIDS="$PIDS $!"
done

# Stops every run still going, with the builds and tests it started.
stop_runs() {
	for pid in $PIDS; do
		pkill -TERM -P "$pid" 2>/dev/null || true
		kill -TERM "$pid" 2>/dev/null || true
	done
	wait 2>/dev/null || true
}

# Where a run stands: the build's last "[done/total]", or the suite's count of finished tests.
progress_of() {
	dir="$STATE/$1"
	if [ -f "$dir/built" ]; then
		total="$(ctest --test-dir "$(suite_tree "$1")" -N 2>/dev/null | sed -n 's/^Total Tests: //p')"
		done_tests="$(grep -c ' Test *#' "$dir/suite.log" 2>/dev/null || true)"
		echo "$(suite_title "$1") tests ${done_tests:-0}/${total:-?}"
	else
		step="$(tr '\r' '\n' <"$dir/build.log" 2>/dev/null | sed -n 's/^\[\([0-9]*\/[0-9]*\)\].*/\1/p' | tail -n 1)"
		echo "$(suite_tree "$1") ${step:-0/?}"
	fi
}

SUMMARY=""
REPORTED=""
FAILED=""
LAST_PROGRESS="$STARTED"
while :; do
	running=0
	for config in $CONFIGS; do
		dir="$STATE/$config"
		title="$(suite_title "$config")"
		case " $REPORTED " in *" $config:built "*) ;; *)
			if [ -f "$dir/build-failed" ]; then
				echo "test.sh: the build of $(suite_tree "$config") failed (after $(cat "$dir/build-failed") s):"
				# Ninja goes on printing finished steps after a failure, so start at the failure itself.
				if grep -q '^FAILED:' "$dir/build.log"; then sed -n '/^FAILED:/,$p' "$dir/build.log"; else cat "$dir/build.log"; fi
				FAILED="the build of $(suite_tree "$config")"
				REPORTED="$REPORTED $config:built $config:done"
			elif [ -f "$dir/built" ]; then
				echo "test.sh: built $(suite_tree "$config") (after $(cat "$dir/built") s)"
				grep -E "warning:|error:" "$dir/build.log" || true
				REPORTED="$REPORTED $config:built"
			fi
		esac
		case " $REPORTED " in *" $config:done "*) continue ;; esac
		if [ -f "$dir/passed" ]; then
			sed -n '/tests passed/,$p' "$dir/suite.log"
			count="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$dir/suite.log" | tail -n 1)"
			SUMMARY="$SUMMARY, $title ${count:-?} passed"
			echo "test.sh: $title suite passed in $(( $(cat "$dir/passed") - $(cat "$dir/built") )) s (after $(cat "$dir/passed") s)"
			REPORTED="$REPORTED $config:done"
		elif [ -f "$dir/failed" ]; then
			cat "$dir/suite.log"
			FAILED="$title"
			REPORTED="$REPORTED $config:done"
		else
			running=$(( running + 1 ))
		fi
	done
	if [ -n "$FAILED" ]; then
		stop_runs
		echo "test.sh: FAILED in $FAILED$SUMMARY (after $(elapsed) s)"
		exit 1
	fi
	[ "$running" -eq 0 ] && break
	now="$(date +%s)"
	if [ $(( now - LAST_PROGRESS )) -ge 60 ]; then
		line=""
		for config in $CONFIGS; do
			case " $REPORTED " in *" $config:done "*) continue ;; esac
			line="$line, $(progress_of "$config")"
		done
		echo "test.sh: $(elapsed) s:${line#,}"
		LAST_PROGRESS="$now"
	fi
	sleep 2
done
wait

echo "test.sh: all suites passed:${SUMMARY#,} (in $(elapsed) s)"
