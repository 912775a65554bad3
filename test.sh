#!/bin/sh
# Builds everything and runs every test: both add-on builds with the end-to-end suites and the
# robustness harness; the unit suites, command cases and harness again under AddressSanitizer and
# UndefinedBehaviorSanitizer; the threaded suites under ThreadSanitizer (scripts/suites.sh says
# which runs where). Ends with one summary line for all suites.
#
# The three trees build side by side, at the lowest priority; a tree's suite starts as soon as it
# is built, at normal priority, so the suites have the cores they ask for and the builds take what
# is left. The builds are staggered, main first, then the sanitizer tree, then ThreadSanitizer's:
# the first has every core and the others a few, and as a tree is built the ones still building
# start again with as many compilers as the memory beside its suite holds. So the suites of the first trees run while the last ones build, the
# builds filling what a suite's last long tests leave idle, and the last suite (the shortest) runs
# alone. One suite runs at a time, with every core (the robustness harness and the end-to-end
# suites time their calls: two suites side by side would halve what each call has).
# A line of progress comes every minute, and a line as each build and suite ends.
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
# The order the trees are built in, and their suites run in.
CONFIGS="main sanitize tsan"
for config in $CONFIGS; do
	# shellcheck disable=SC2046 # the configuration's arguments are separate words
	cmake -S . -B "$(suite_tree "$config")" -G Ninja $(suite_configure "$config") >/dev/null
done
echo "test.sh: configured $CONFIGS (after $(elapsed) s); building with $JOBS cores"

# The jobs of a build still going, by its place among them. While the first tree builds, no suite
# runs: it has every core and the others share the rest of twice as many, so that no more
# compilers run at once than with three equal builds side by side. Once a suite runs beside the
# builds, memory bounds them rather than cores: the main suite holds about 10 GB (the robustness
# harness's shards about 1 GB each), and a compiler of the sanitizer tree up to about 1.5 GB, so
# the builds still going share what the memory left beside a suite holds (one build two thirds of
# it), and never more than a core more than there are.
MEMORY_GB="$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || echo 0)"
BESIDE_JOBS=$(( (MEMORY_GB - 10) * 2 / 3 ))
[ "$BESIDE_JOBS" -le "$(( JOBS + 1 ))" ] || BESIDE_JOBS=$(( JOBS + 1 ))
[ "$BESIDE_JOBS" -ge 2 ] || BESIDE_JOBS=2
build_jobs() {
	case "$2.$1" in
		3.0) jobs="$JOBS" ;;
		3.1) jobs=$(( JOBS / 2 )) ;;
		3.*) jobs=$(( JOBS - 1 - JOBS / 2 )) ;;
		1.0) jobs="$BESIDE_JOBS" ;;
		2.0) jobs=$(( BESIDE_JOBS - BESIDE_JOBS / 3 )) ;;
		*) jobs=$(( BESIDE_JOBS / 3 )) ;;
	esac
	[ "$jobs" -ge 1 ] || jobs=1
	echo "$jobs"
}

# Sets each unbuilt tree's jobs (the file "jobs" in its state folder) by its place among them;
# a running build whose jobs grew is stopped, and starts again with them (build_config).
share_cores() {
	# POSIX sh has no local variables: these names are this function's own, as the loop that
	# calls it has its own config and dir.
	_share_unbuilt=""
	for _share_config in $CONFIGS; do
		case " $BUILT " in *" $_share_config "*) ;; *) _share_unbuilt="$_share_unbuilt $_share_config" ;; esac
	done
	_share_building="$(echo $_share_unbuilt | wc -w)"
	_share_rank=0
	for _share_config in $_share_unbuilt; do
		_share_dir="$STATE/$_share_config"
		_share_jobs="$(build_jobs "$_share_rank" "$_share_building")"
		if [ "$_share_jobs" != "$(cat "$_share_dir/jobs" 2>/dev/null)" ]; then
			echo "$_share_jobs" >"$_share_dir/jobs"
			if [ -f "$_share_dir/ninja" ]; then
				touch "$_share_dir/restart"
				kill -TERM "$(cat "$_share_dir/ninja")" 2>/dev/null || true
			fi
		fi
		_share_rank=$(( _share_rank + 1 ))
	done
}

# One configuration's build, in the background, then (once it is built) its suite. Its state
# folder holds the logs and, as each phase ends, a file named for it with the time it ended.
# A build stopped for more jobs goes on where it was: what ninja had finished stays built.
build_config() {
	dir="$STATE/$1"
	while :; do
		rm -f "$dir/restart"
		nice -n 19 ninja -C "$(suite_tree "$1")" -j "$(cat "$dir/jobs")" >>"$dir/build.log" 2>&1 &
		echo "$!" >"$dir/ninja"
		if wait "$!"; then
			rm -f "$dir/ninja"
			elapsed >"$dir/built"
			return
		fi
		[ -f "$dir/restart" ] || break
	done
	rm -f "$dir/ninja"
	elapsed >"$dir/build-failed"
}
test_config() {
	dir="$STATE/$1"
	if suite_run "$1" -j "$JOBS" --output-on-failure >"$dir/suite.log" 2>&1; then
		elapsed >"$dir/passed"
	else
		elapsed >"$dir/failed"
	fi
}

BUILT=""
for config in $CONFIGS; do
	mkdir -p "$STATE/$config"
done
share_cores
PIDS=""
for config in $CONFIGS; do
	build_config "$config" &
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

# Where a build stands: its last "[done/total]".
build_progress() {
	step="$(cat "$STATE/$1/build.log" 2>/dev/null | tr '\r' '\n' | sed -n 's/^\[\([0-9]*\/[0-9]*\)\].*/\1/p' | tail -n 1)"
	echo "$(suite_tree "$1") ${step:-0/?}"
}

# Prints a progress line when a minute has passed since the last one.
LAST_PROGRESS="$STARTED"
progress_line() {
	now="$(date +%s)"
	if [ $(( now - LAST_PROGRESS )) -ge 60 ]; then
		echo "test.sh: $(elapsed) s: $1"
		LAST_PROGRESS="$now"
	fi
}

# Tests of a suite that have ended.
suite_ended() {
	grep -c ' Test  *#' "$STATE/$1/suite.log" 2>/dev/null || true
}

STARTED_SUITES=""
ENDED=""
while :; do
	building=""
	for config in $CONFIGS; do
		dir="$STATE/$config"
		case " $BUILT " in *" $config "*) continue ;; esac
		if [ -f "$dir/build-failed" ]; then
			echo "test.sh: the build of $(suite_tree "$config") failed (after $(cat "$dir/build-failed") s):"
			# Ninja goes on printing finished steps after a failure, so start at the failure itself.
			if grep -q '^FAILED:' "$dir/build.log"; then sed -n '/^FAILED:/,$p' "$dir/build.log"; else cat "$dir/build.log"; fi
			stop_runs
			echo "test.sh: FAILED in the build of $(suite_tree "$config") (after $(elapsed) s)"
			exit 1
		elif [ -f "$dir/built" ]; then
			echo "test.sh: built $(suite_tree "$config") (after $(cat "$dir/built") s)"
			grep -E "warning:|error:" "$dir/build.log" || true
			BUILT="$BUILT $config"
			share_cores
			suite_run "$config" -N 2>/dev/null | sed -n 's/^Total Tests: //p' >"$dir/total"
		else
			building="$building, $(build_progress "$config")"
		fi
	done

	running=""
	busy=0
	for config in $STARTED_SUITES; do
		dir="$STATE/$config"
		case " $ENDED " in *" $config "*) continue ;; esac
		title="$(suite_title "$config")"
		if [ -f "$dir/failed" ]; then
			cat "$dir/suite.log"
			stop_runs
			echo "test.sh: FAILED in $title (after $(elapsed) s)"
			exit 1
		elif [ -f "$dir/passed" ]; then
			sed -n '/tests passed/,$p' "$dir/suite.log"
			echo "test.sh: $title suite passed in $(( $(cat "$dir/passed") - $(cat "$dir/began") )) s (after $(cat "$dir/passed") s)"
			ENDED="$ENDED $config"
		else
			running="$running, $title tests $(suite_ended "$config")/$(cat "$dir/total")"
			busy=1
		fi
	done

	# The next suite, once the last has ended.
	if [ "$busy" = 0 ]; then
		for config in $CONFIGS; do
			case " $STARTED_SUITES " in *" $config "*) continue ;; esac
			case " $BUILT " in *" $config "*) ;; *) continue ;; esac
			elapsed >"$STATE/$config/began"
			test_config "$config" &
			PIDS="$PIDS $!"
			STARTED_SUITES="$STARTED_SUITES $config"
			running="$running, $(suite_title "$config") tests 0/$(cat "$STATE/$config/total")"
			break
		done
	fi

	[ -z "$building" ] && [ "$(echo $ENDED | wc -w)" = "$(echo $CONFIGS | wc -w)" ] && break
	progress=""
	[ -n "$building" ] && progress="building ${building#, }"
	[ -n "$running" ] && progress="${progress:+$progress; }running ${running#, }"
	progress_line "$progress"
	sleep 2
done
wait

SUMMARY=""
for config in $CONFIGS; do
	count="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$STATE/$config/suite.log" | tail -n 1)"
	SUMMARY="$SUMMARY, $(suite_title "$config") ${count:-?} passed"
done
echo "test.sh: all suites passed:${SUMMARY#,} (in $(elapsed) s)"
