#!/usr/bin/env bash
# Cold-build CPU budget: builds the tree from nothing in a temporary folder, without ccache, and
# reports CPU-seconds per translation unit, per part of the tree and per link, then projects the
# build to the full command count at today's cost per command.
#
# How it measures: the compiler given to CMake is a small shim that runs the real compiler and
# appends its rusage (user+sys of the compiler and every process it waited for: cc1plus, as, ld)
# to a log. The build as a whole runs under the same measurement, so CPU spent outside the
# compiler (archiving, code generation, test discovery, ninja) shows up as "other".
set -eu

usage() {
	cat <<'EOF'
usage: scripts/build-budget.sh [--main | --sanitize | --tsan] [-j N] [--commands N] [--cores N] [--keep]
  --main        only the main configuration (RelWithDebInfo)
  --sanitize    only the sanitizer configuration (Debug, ORVAK_SANITIZE=ON)
  --tsan        only the ThreadSanitizer configuration (Debug, ORVAK_TSAN=ON)
                (default: all three, as test.sh builds all three)
  -j N          parallel jobs for the build (default: all cores)
  --commands N  command count to project to (default 641)
  --cores N     CI cores the projection assumes (default 8)
  --keep        keep the temporary build folders and logs
EOF
}

configs="main sanitize tsan"
jobs="$(nproc)"
target_commands=641
ci_cores=8
keep=0
while [ $# -gt 0 ]; do
	case "$1" in
		--main) configs="main" ;;
		--sanitize) configs="sanitize" ;;
		--tsan) configs="tsan" ;;
		-j) [ $# -ge 2 ] || { usage >&2; exit 2; }; jobs="$2"; shift ;;
		-j*) jobs="${1#-j}" ;;
		--commands) [ $# -ge 2 ] || { usage >&2; exit 2; }; target_commands="$2"; shift ;;
		--cores) [ $# -ge 2 ] || { usage >&2; exit 2; }; ci_cores="$2"; shift ;;
		--keep) keep=1 ;;
		-h|--help) usage; exit 0 ;;
		*) echo "build-budget: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
	esac
	shift
done
for number in "$jobs" "$target_commands" "$ci_cores"; do
	case "$number" in
		''|*[!0-9]*|0) echo "build-budget: '$number' is not a positive whole number" >&2; exit 2 ;;
	esac
done

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# The configurations' CMake arguments, as test.sh builds them.
. ./scripts/suites.sh

python="$(command -v python3)" || { echo "build-budget: python3 is needed" >&2; exit 1; }
real_cxx="$(command -v "${CXX:-c++}")" || { echo "build-budget: no C++ compiler (${CXX:-c++})" >&2; exit 1; }
real_cc="$(command -v "${CC:-cc}")" || { echo "build-budget: no C compiler (${CC:-cc})" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/build-budget.XXXXXX")"
cleanup() {
	if [ "$keep" = 1 ]; then
		echo "build-budget: kept $work" >&2
	else
		rm -rf "$work"
	fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cat >"$work/budget.py" <<'PY'
import json
import os
import re
import sys
import time

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".c++", ".C")
# Options whose value is a separate argument that may look like a source file name.
VALUE_OPTIONS = {"-o", "-MF", "-MT", "-MQ", "-include", "-imacros", "-x"}


def spawn_measured(argv):
    """Runs argv, returning (exit code, wall s, user s, sys s) of it and its waited descendants."""
    start = time.monotonic()
    pid = os.posix_spawn(argv[0], argv, os.environ)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    if code < 0:
        code = 128 - code
    return code, wall, usage.ru_utime, usage.ru_stime


def classify(args):
    """(kind, source, output) of a compiler driver call, or None for calls that build nothing."""
    if "-E" in args or "-M" in args or "-MM" in args:
        return None
    output = None
    source = None
    for i, arg in enumerate(args):
        if arg == "-o" and i + 1 < len(args):
            output = args[i + 1]
        elif arg.endswith(SOURCE_SUFFIXES) and not arg.startswith("-") and (i == 0 or args[i - 1] not in VALUE_OPTIONS):
            source = arg
    if "-c" in args:
        return ("compile", source, output) if source else None
    return ("link", None, output) if output else None


def wrap_compiler(real, args):
    code, wall, user, system = spawn_measured([real] + args)
    log = os.environ.get("BUDGET_LOG")
    kind = classify(args) if log else None
    if kind and code == 0:
        cwd = os.getcwd()
        record = {"kind": kind[0], "cwd": cwd, "wall": wall, "user": user, "sys": system,
                  "source": os.path.normpath(os.path.join(cwd, kind[1])) if kind[1] else None,
                  "output": os.path.normpath(os.path.join(cwd, kind[2])) if kind[2] else None}
        # One write per record on an append-only file keeps parallel writers' lines whole.
        with open(log, "a") as f:
            f.write(json.dumps(record) + "\n")
    sys.exit(code)


def run_measured(result_file, argv):
    import shutil
    argv = [shutil.which(argv[0]) or argv[0]] + argv[1:]
    # Other work on the machine inflates CPU-seconds too (shared caches, turbo), so the report says how busy it was.
    load = os.getloadavg()[0]
    code, wall, user, system = spawn_measured(argv)
    with open(result_file, "w") as f:
        json.dump({"code": code, "wall": wall, "user": user, "sys": system, "load": load}, f)
    sys.exit(code)


# ---- report ---------------------------------------------------------------------------------

# Parts are path prefixes plus how many folder levels below them name a part, so folders that
# appear later (new stand-in domains, command groups, test folders) become parts of their own.
PART_PREFIXES = [
    ("archicad-addon/Sources/Commands", 1),
    ("archicad-addon/Sources", 1),
    ("archicad-addon", 1),
    ("platform/src", 1),
    ("platform", 1),
    ("tests/unit", 1),
    ("tests", 1),
    ("bench", 0),
]
PART_PREFIXES.sort(key=lambda entry: -entry[0].count("/"))

COMMAND_CLASS = re.compile(r"\bclass\s+(\w+Command)\b[^;{]*:\s*public\b")
UNITY_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def under(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def part_of_tree_file(rel):
    folders = rel.split("/")[:-1]
    for prefix, depth in PART_PREFIXES:
        head = prefix.split("/")
        if folders[:len(head)] != head:
            continue
        rest = folders[len(head):]
        if depth == 0:
            return prefix
        if len(rest) >= depth:
            return "/".join(head + rest[:depth])
        return prefix + " (top level)"
    return "/".join(folders[:2]) if folders else "(repository root)"


def part_of_generated_file(build_rel):
    folders = build_rel.split("/")[:-1]
    if "CMakeFiles" in folders:
        folders = folders[:folders.index("CMakeFiles")]
    return "generated: " + ("/".join(folders) or "(build root)")


class Tree:
    def __init__(self, root, build_dir):
        self.root = root
        self.build_dir = build_dir

    def part(self, path):
        if under(path, self.build_dir):
            return part_of_generated_file(os.path.relpath(path, self.build_dir))
        if under(path, self.root):
            return part_of_tree_file(os.path.relpath(path, self.root))
        return "outside the tree: " + os.path.dirname(path)

    def rel(self, path):
        if under(path, self.build_dir):
            return "<build>/" + os.path.relpath(path, self.build_dir)
        if under(path, self.root):
            return os.path.relpath(path, self.root)
        return path


def unity_members(source):
    """The files a CMake unity source includes, or [] for an ordinary source."""
    if not os.path.basename(source).startswith("unity_"):
        return []
    try:
        with open(source, encoding="utf-8", errors="replace") as f:
            return [os.path.normpath(os.path.join(os.path.dirname(source), m)) for m in UNITY_INCLUDE.findall(f.read())]
    except OSError:
        return []


def member_shares(source):
    """[(file, share of the TU's CPU)]: a unity TU's CPU split by its members' sizes."""
    members = unity_members(source)
    if not members:
        return [(source, 1.0)]
    sizes = []
    for member in members:
        try:
            sizes.append(max(os.path.getsize(member), 1))
        except OSError:
            sizes.append(1)
    total = float(sum(sizes))
    return [(m, s / total) for m, s in zip(members, sizes)]


def target_of(output):
    match = re.search(r"/CMakeFiles/([^/]+)\.dir/", output or "")
    return match.group(1) if match else "?"


def read_json_lists(root):
    """Command count from the declarative lists: every *.json under archicad-addon/ holding a
    "commands" array; None when there are none."""
    total, files = 0, []
    for folder, dirs, names in os.walk(os.path.join(root, "archicad-addon")):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(names):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            try:
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError):
                continue
            if isinstance(data, dict) and isinstance(data.get("commands"), list):
                total += sum(1 for entry in data["commands"] if isinstance(entry, dict) and entry.get("name"))
                files.append(os.path.relpath(path, root))
    return (total, files) if files else None


def source_files(folder):
    for here, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            if name.endswith((".cpp", ".hpp", ".h", ".cc", ".cxx")):
                yield os.path.join(here, name)


def declares_command(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return COMMAND_CLASS.findall(f.read())
    except OSError:
        return []


def count_command_classes(root):
    classes = set()
    for path in source_files(os.path.join(root, "archicad-addon")):
        classes.update(declares_command(path))
    return len(classes)


def command_sources(root):
    """(rule, set of command source files). The Commands folder when it exists; before it, the
    add-on sources that declare a command class in themselves or their header."""
    sources = os.path.join(root, "archicad-addon", "Sources")
    commands = os.path.join(sources, "Commands")
    found = {p for p in source_files(commands) if p.endswith((".cpp", ".cc", ".cxx"))}
    if found:
        return "archicad-addon/Sources/Commands/**", found
    found = set()
    for path in source_files(sources):
        if not path.endswith((".cpp", ".cc", ".cxx")):
            continue
        header = os.path.splitext(path)[0] + ".hpp"
        if declares_command(path) or declares_command(header):
            found.add(path)
    return "add-on sources declaring command classes", found


def stem_key(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    for suffix in ("Tests", "Test"):
        if stem.endswith(suffix) and len(stem) > len(suffix):
            stem = stem[:-len(suffix)]
            break
    for suffix in ("Commands", "Command"):
        if stem.endswith(suffix) and len(stem) > len(suffix):
            stem = stem[:-len(suffix)]
            break
    return stem.lower()


class CommandParts:
    """Decides which compiled files grow with the command count."""

    def __init__(self, tree):
        self.tree = tree
        self.rule, self.sources = command_sources(tree.root)
        self.keys = {stem_key(p) for p in self.sources}

    def is_command_file(self, path):
        if path in self.sources:
            return True
        if under(path, self.tree.build_dir):
            # Code generated per command group, e.g. the commands' shared ceremony.
            return "Commands" in os.path.relpath(path, self.tree.build_dir).split("/")[:-1]
        if under(path, os.path.join(self.tree.root, "tests")):
            folders = os.path.relpath(path, self.tree.root).split("/")[:-1]
            return "Commands" in folders or stem_key(path) in self.keys
        return False


def load_config(work, name, tree, commands):
    with open(os.path.join(work, name + ".build.json")) as f:
        build = json.load(f)
    configure = {}
    path = os.path.join(work, name + ".configure.json")
    if os.path.exists(path):
        with open(path) as f:
            configure = json.load(f)
    records = []
    log = os.path.join(work, name + ".records")
    if os.path.exists(log):
        with open(log) as f:
            for line in f:
                line = line.strip()
                if line:
                    try:
                        records.append(json.loads(line))
                    except ValueError:
                        pass  # a line cut by a killed writer carries no figure

    parts, part_tus, tus, links = {}, {}, [], []
    command_cpu, command_files = 0.0, {}
    for r in records:
        cpu = r["user"] + r["sys"]
        if r["kind"] == "link":
            parts["links"] = parts.get("links", 0.0) + cpu
            part_tus["links"] = part_tus.get("links", 0) + 1
            links.append((cpu, r["wall"], tree.rel(r["output"])))
            continue
        shares = member_shares(r["source"])
        touched = set()
        for member, share in shares:
            part = tree.part(member)
            parts[part] = parts.get(part, 0.0) + cpu * share
            touched.add(part)
            if commands.is_command_file(member):
                command_cpu += cpu * share
                key = tree.rel(member)
                command_files[key] = command_files.get(key, 0.0) + cpu * share
        for part in touched:
            part_tus[part] = part_tus.get(part, 0) + 1
        if len(shares) > 1:
            folders = sorted({os.path.dirname(tree.rel(m)) for m, _ in shares})
            label = "unity of %d files in %s" % (len(shares), ", ".join(folders))
        else:
            label = tree.rel(r["source"])
        tus.append((cpu, r["wall"], label, target_of(r["output"])))

    measured = sum(parts.values())
    return {
        "name": name,
        "build": build,
        "configure": configure,
        "parts": parts,
        "part_tus": part_tus,
        "tus": tus,
        "links": links,
        "measured": measured,
        "total": build["user"] + build["sys"],
        "command_cpu": command_cpu,
        "command_files": command_files,
    }


TITLES = {"main": "main configuration (RelWithDebInfo)",
          "sanitize": "sanitizer configuration (Debug, ORVAK_SANITIZE=ON)",
          "tsan": "ThreadSanitizer configuration (Debug, ORVAK_TSAN=ON)"}


def minutes(seconds):
    return "%.1f min" % (seconds / 60.0)


def print_config(c, jobs):
    tus, links = c["tus"], c["links"]
    compile_cpu = sum(t[0] for t in tus)
    link_cpu = sum(l[0] for l in links)
    other = max(c["total"] - compile_cpu - link_cpu, 0.0)
    print("== %s ==" % TITLES.get(c["name"], c["name"]))
    if c["configure"]:
        print("configure: %.1f s wall (not counted below)" % c["configure"]["wall"])
    print("cold build: %.1f CPU-s, %.1f s wall with %d jobs (load average %.1f on %d cores at the start)"
          % (c["total"], c["build"]["wall"], jobs, c["build"].get("load", 0.0), os.cpu_count() or 1))
    print("  compiling %.1f CPU-s in %d TUs, linking %.1f CPU-s in %d links, other %.1f CPU-s"
          " (archiving, code generation, test discovery, ninja)" % (compile_cpu, len(tus), link_cpu, len(links), other))
    print()
    print("CPU-s per part:")
    width = max([len(p) for p in c["parts"]] + [4])
    print("  %-*s %9s %6s %4s" % (width, "part", "CPU-s", "share", "TUs"))
    for part, cpu in sorted(c["parts"].items(), key=lambda item: -item[1]):
        print("  %-*s %9.1f %5.1f%% %4d" % (width, part, cpu, 100.0 * cpu / (c["total"] or 1.0), c["part_tus"].get(part, 0)))
    if other > 0.05:
        print("  %-*s %9.1f %5.1f%%" % (width, "other (outside the compiler)", other, 100.0 * other / (c["total"] or 1.0)))
    print()
    print("ten slowest translation units:")
    print("  %7s %7s  %s" % ("CPU-s", "wall-s", "source [target]"))
    for cpu, wall, label, target in sorted(tus, key=lambda t: -t[0])[:10]:
        print("  %7.1f %7.1f  %s [%s]" % (cpu, wall, label, target))
    print()
    print("links:")
    for cpu, wall, output in sorted(links, key=lambda l: -l[0]):
        print("  %7.1f %7.1f  %s" % (cpu, wall, output))
    print()


def report(work, root, configs, jobs, target, cores):
    tree_by_config = {}
    results = []
    for name in configs:
        tree = Tree(root, os.path.join(work, "build-" + name))
        commands = CommandParts(tree)
        tree_by_config[name] = commands
        results.append(load_config(work, name, tree, commands))
    for c in results:
        print_config(c, jobs)

    lists = read_json_lists(root)
    if lists:
        count, files = lists
        where = "entries in " + ", ".join(files)
    else:
        count = count_command_classes(root)
        where = "command class declarations under archicad-addon/"
    commands = tree_by_config[configs[0]]
    print("== projection to %d commands ==" % target)
    print("commands today: %d (%s)" % (count, where))
    print("command-specific code: %s; tests named after a command file or under a Commands folder;"
          " code generated per command group" % commands.rule)
    if results:
        print("  files counted (CPU-s, %s):" % results[0]["name"])
        for path, cpu in sorted(results[0]["command_files"].items(), key=lambda item: -item[1]):
            print("    %7.1f  %s" % (cpu, path))
    if count <= 0:
        print("no commands counted: no cost per command, no projection")
        return
    print()
    print("  %-10s %10s %12s %12s %14s %14s" % ("config", "CPU-s today", "per command", "CPU-s at %d" % target,
                                               "%d cores today" % cores, "%d cores at %d" % (cores, target)))
    today_sum = projected_sum = 0.0
    for c in results:
        per_command = c["command_cpu"] / count
        projected = c["total"] + (target - count) * per_command
        today_sum += c["total"]
        projected_sum += projected
        print("  %-10s %10.1f %12.2f %12.1f %14s %14s" % (c["name"], c["total"], per_command, projected,
                                                          minutes(c["total"] / cores), minutes(projected / cores)))
    if len(results) > 1:
        print("  %-10s %10.1f %12s %12.1f %14s %14s" % ("all", today_sum, "", projected_sum,
                                                        minutes(today_sum / cores), minutes(projected_sum / cores)))
    wall = projected_sum / cores
    scope = "all configurations, as test.sh builds them" if len(results) > 1 else "this configuration alone"
    print()
    print("projected cold build at %d commands on %d cores (%s): %s, assuming perfect parallelism"
          " (CPU-seconds / %d) and counting compiling and linking only, no test runs"
          % (target, cores, scope, minutes(wall), cores))
    for label, limit in (("30-minute goal", 30 * 60), ("90-minute CI limit", 90 * 60)):
        verdict = "within" if wall <= limit else "over"
        print("  %s: %s by %s" % (label, verdict, minutes(abs(limit - wall))))


def main(argv):
    mode = argv[1]
    if mode == "cc":
        wrap_compiler(argv[2], argv[3:])
    elif mode == "run":
        run_measured(argv[2], argv[3:])
    elif mode == "report":
        work, root, configs, jobs, target, cores = argv[2:8]
        report(work, root, configs.split(), int(jobs), int(target), int(cores))
    else:
        sys.exit("budget.py: unknown mode " + mode)


if __name__ == "__main__":
    main(sys.argv)
PY

# The shims stand in for the compilers; outside the build (CMake's compiler checks) they step aside.
mkdir -p "$work/bin"
for pair in "c++:$real_cxx" "cc:$real_cc"; do
	shim="$work/bin/${pair%%:*}"
	real="${pair#*:}"
	cat >"$shim" <<EOF
#!/bin/sh
[ -n "\${BUDGET_LOG:-}" ] || exec "$real" "\$@"
exec "$python" "$work/budget.py" cc "$real" "\$@"
EOF
	chmod +x "$shim"
done

# The budget is for cold builds: no cache may serve a result, whatever the CMake files choose.
export CCACHE_DISABLE=1
unset BUDGET_LOG

fail() {
	echo "build-budget: $1 failed (exit $2); its output:" >&2
	# Ninja goes on printing finished steps after a failure, so start at the failure itself.
	if grep -q '^FAILED:' "$3"; then
		sed -n '/^FAILED:/,$p' "$3" | head -n 80 >&2
	else
		tail -n 40 "$3" >&2
	fi
	exit "$2"
}

for config in $configs; do
	flags="$(suite_configure "$config")"
	build="$work/build-$config"
	echo "build-budget: $config: configuring and building cold in $build with $jobs jobs ..." >&2
	# shellcheck disable=SC2086 # the flags are separate words on purpose
	"$python" "$work/budget.py" run "$work/$config.configure.json" \
		cmake -S "$root" -B "$build" -G Ninja $flags \
		-DCMAKE_CXX_COMPILER="$work/bin/c++" -DCMAKE_C_COMPILER="$work/bin/cc" \
		-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER= \
		-DCCACHE_PROGRAM=OFF \
		>"$work/$config.configure.log" 2>&1 || fail "configuring ($config)" $? "$work/$config.configure.log"
	BUDGET_LOG="$work/$config.records" "$python" "$work/budget.py" run "$work/$config.build.json" \
		cmake --build "$build" -j "$jobs" \
		>"$work/$config.build.log" 2>&1 || fail "building ($config)" $? "$work/$config.build.log"
done

echo >&2
"$python" "$work/budget.py" report "$work" "$root" "$configs" "$jobs" "$target_commands" "$ci_cores"
