#!/usr/bin/env bash
# Test-run budget: runs the suites of built trees as test.sh runs them (scripts/suites.sh) and
# reports, per configuration, the wall time and CPU-seconds of the run and the seconds of each
# suite; the twenty slowest tests; the robustness harness's seconds per command group; and a
# projection to the full command count at today's cost per command.
#
# How it measures: ctest runs under a small wrapper that takes its rusage, so the CPU-seconds are
# those of ctest and every test process it waited for. Each test's seconds and output come from
# ctest's JUnit report; its suite is the program it runs (a gtest executable, the case runner, the
# harness, an e2e suite).
#
# The projection: the stand-in's own suites and the host under load stay as they are; everything
# else (command cases, the add-on's gtests, e2e suites, the harness) grows with the command count,
# at today's seconds per command. Add the build budget (scripts/build-budget.sh) for a whole
# test.sh run.
set -eu

usage() {
	cat <<'EOF'
usage: scripts/test-budget.sh [--main | --sanitize | --tsan] [-j N] [--commands N] [--cores N] [--build]
  --main        only the main configuration (tree build/)
  --sanitize    only the sanitizer configuration (tree build-sanitize/)
  --tsan        only the ThreadSanitizer configuration (tree build-tsan/)
                (default: all three, as test.sh runs all three)
  -j N          parallel tests (default: all cores)
  --commands N  command count to project to (default 641)
  --cores N     CI cores the projection assumes (default 8)
  --build       configure and build the trees first, as test.sh does (not timed)
EOF
}

configs="main sanitize tsan"
jobs="$(nproc)"
target_commands=641
ci_cores=8
build=0
while [ $# -gt 0 ]; do
	case "$1" in
		--main) configs="main" ;;
		--sanitize) configs="sanitize" ;;
		--tsan) configs="tsan" ;;
		-j) [ $# -ge 2 ] || { usage >&2; exit 2; }; jobs="$2"; shift ;;
		-j*) jobs="${1#-j}" ;;
		--commands) [ $# -ge 2 ] || { usage >&2; exit 2; }; target_commands="$2"; shift ;;
		--cores) [ $# -ge 2 ] || { usage >&2; exit 2; }; ci_cores="$2"; shift ;;
		--build) build=1 ;;
		-h|--help) usage; exit 0 ;;
		*) echo "test-budget: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
	esac
	shift
done
for number in "$jobs" "$target_commands" "$ci_cores"; do
	case "$number" in
		''|*[!0-9]*|0) echo "test-budget: '$number' is not a positive whole number" >&2; exit 2 ;;
	esac
done

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. ./scripts/suites.sh
python="$(command -v python3)" || { echo "test-budget: python3 is needed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/test-budget.XXXXXX")"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cat >"$work/budget.py" <<'PY'
import json
import os
import re
import sys
import time
import xml.etree.ElementTree as ElementTree

GROUP_LINE = re.compile(r'robustness: group "([^"]*)": (\d+) commands, (\d+) cases, ([0-9.]+) s')
# Suites that do not grow with the command count.
FIXED_SUITES = {"platform_unit_tests", "platform_threaded_tests", "host under load"}
TITLES = {"main": "main", "sanitize": "ASan+UBSan", "tsan": "TSan"}


def run_measured(result_file, argv):
    import shutil
    argv = [shutil.which(argv[0]) or argv[0]] + argv[1:]
    load = os.getloadavg()[0]
    start = time.monotonic()
    pid = os.posix_spawn(argv[0], argv, os.environ)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    with open(result_file, "w") as f:
        json.dump({"code": os.waitstatus_to_exitcode(status), "wall": wall, "cpu": usage.ru_utime + usage.ru_stime,
                   "load": load}, f)
    sys.exit(0)


def suite_of(command):
    """The suite a test belongs to: the program it runs, or what that program is for."""
    if not command:
        return "?"
    program = os.path.basename(command[0])
    if program.startswith("python"):
        script = os.path.basename(command[1]) if len(command) > 1 else "?"
        if script == "load.py":
            return "host under load"
        if script == "test_robustness_over_http.py":
            return "harness over HTTP"
        return "e2e suites"
    if program == "addon_module_tests" and any(arg.startswith("--gtest_filter=Cases.") for arg in command):
        return "command cases"
    if program == "robustness_harness":
        return "harness in-process"
    return program


def read_config(work, name):
    with open(os.path.join(work, name + ".run.json")) as f:
        run = json.load(f)
    with open(os.path.join(work, name + ".tests.json")) as f:
        listing = json.load(f)
    commands = {t["name"]: t.get("command") for t in listing.get("tests", [])}
    tests, groups = [], {}
    junit = os.path.join(work, name + ".junit.xml")
    if os.path.exists(junit):
        for case in ElementTree.parse(junit).getroot().iter("testcase"):
            test = case.get("name")
            seconds = float(case.get("time") or 0.0)
            failed = case.find("failure") is not None or case.get("status") == "fail"
            tests.append((seconds, test, suite_of(commands.get(test)), failed))
            out = case.findtext("system-out") or ""
            for group, count, cases, group_seconds in GROUP_LINE.findall(out):
                entry = groups.setdefault((suite_of(commands.get(test)), group), [0, 0, 0.0])
                entry[0] += int(count)
                entry[1] += int(cases)
                entry[2] += float(group_seconds)
    return {"name": name, "run": run, "tests": tests, "groups": groups}


def command_count(root):
    total = 0
    folder = os.path.join(root, "archicad-addon", "Resources", "Commands")
    for here, dirs, names in os.walk(folder):
        dirs.sort()
        for entry in sorted(names):
            if not entry.endswith(".json"):
                continue
            with open(os.path.join(here, entry), encoding="utf-8") as f:
                data = json.load(f)
            if isinstance(data, dict) and isinstance(data.get("commands"), list):
                total += sum(1 for c in data["commands"] if isinstance(c, dict) and c.get("name"))
    return total


def minutes(seconds):
    return "%.1f min" % (seconds / 60.0)


def report(work, root, configs, jobs, target, cores):
    results = [read_config(work, name) for name in configs]
    count = command_count(root)
    scale = float(target) / count if count else 1.0
    projected_total = today_total = 0.0
    for c in results:
        run, tests = c["run"], c["tests"]
        print("== %s (%s) ==" % (TITLES.get(c["name"], c["name"]), suite_tree(c["name"])))
        print("run: %.1f s wall, %.1f CPU-s with -j %d (load average %.1f at the start), %d tests%s"
              % (run["wall"], run["cpu"], jobs, run["load"], len(tests),
                 "" if run["code"] == 0 else ", FAILED (ctest exit %d)" % run["code"]))
        suites = {}
        for seconds, _, suite, _ in tests:
            entry = suites.setdefault(suite, [0, 0.0])
            entry[0] += 1
            entry[1] += seconds
        total_seconds = sum(entry[1] for entry in suites.values()) or 1.0
        width = max([len(s) for s in suites] + [5])
        print("  %-*s %6s %9s %6s" % (width, "suite", "tests", "test-s", "share"))
        growing = 0.0
        for suite, (number, seconds) in sorted(suites.items(), key=lambda item: -item[1][1]):
            print("  %-*s %6d %9.1f %5.1f%%" % (width, suite, number, seconds, 100.0 * seconds / total_seconds))
            if suite not in FIXED_SUITES:
                growing += seconds
        # The growing share of the run's wall time grows with the command count.
        share = growing / total_seconds
        projected = run["wall"] * (1.0 - share) + run["wall"] * share * scale
        projected_cpu = run["cpu"] * (1.0 - share) + run["cpu"] * share * scale
        today_total += run["wall"]
        # A run cannot be faster than its CPU-seconds spread over the CI cores.
        projected_wall = max(projected * float(jobs) / cores, projected_cpu / cores)
        projected_total += projected_wall
        print("  at %d commands: %.0f%% of the test-seconds grow with the command count -> about %s on %d cores"
              % (target, 100.0 * share, minutes(projected_wall), cores))
        print()
        if c["groups"]:
            print("  the harness per command group:")
            print("  %-20s %-36s %8s %7s %8s %11s" % ("suite", "group", "commands", "cases", "s", "s/command"))
            for (suite, group), (number, cases, seconds) in sorted(c["groups"].items()):
                print("  %-20s %-36s %8d %7d %8.1f %11.3f" % (suite, group, number, cases, seconds, seconds / max(number, 1)))
            print()

    print("== twenty slowest tests ==")
    every = [(t[0], c["name"], t[1], t[2]) for c in results for t in c["tests"]]
    for seconds, name, test, suite in sorted(every, reverse=True)[:20]:
        print("  %7.1f s  %-10s %s [%s]" % (seconds, TITLES.get(name, name), test, suite))
    print()
    print("== projection to %d commands ==" % target)
    print("commands today: %d (the command lists in archicad-addon/Resources/Commands)" % count)
    print("test runs today: %s; projected at %d commands on %d cores: %s (the build comes on top: scripts/build-budget.sh)"
          % (minutes(today_total), target, cores, minutes(projected_total)))


def suite_tree(name):
    return {"main": "build", "sanitize": "build-sanitize", "tsan": "build-tsan"}.get(name, name)


def main(argv):
    if argv[1] == "run":
        run_measured(argv[2], argv[3:])
    elif argv[1] == "report":
        work, root, configs, jobs, target, cores = argv[2:8]
        report(work, root, configs.split(), int(jobs), int(target), int(cores))
    else:
        sys.exit("budget.py: unknown mode " + argv[1])


if __name__ == "__main__":
    main(sys.argv)
PY

for config in $configs; do
	tree="$(suite_tree "$config")"
	if [ "$build" = 1 ]; then
		echo "test-budget: $config: building $tree ..." >&2
		# shellcheck disable=SC2046 # the configuration's arguments are separate words
		cmake -S . -B "$tree" -G Ninja $(suite_configure "$config") >/dev/null
		cmake --build "$tree" -j "$jobs" >"$work/$config.build.log" 2>&1 ||
			{ tail -n 40 "$work/$config.build.log" >&2; exit 1; }
	fi
	[ -f "$tree/CTestTestfile.cmake" ] || { echo "test-budget: $tree is not built (give --build)" >&2; exit 1; }
	ctest --test-dir "$tree" --show-only=json-v1 >"$work/$config.tests.json"
	echo "test-budget: $config: running the suites in $tree with $jobs jobs ..." >&2
	"$python" "$work/budget.py" run "$work/$config.run.json" \
		sh -c '. ./scripts/suites.sh; suite_run "$@"' suites "$config" -j "$jobs" --output-junit "$work/$config.junit.xml" --test-output-size-passed 4000000 \
		>"$work/$config.log" 2>&1
done

echo >&2
"$python" "$work/budget.py" report "$work" "$root" "$configs" "$jobs" "$target_commands" "$ci_cores"
