"""Script runs from the palette over a real host: a local shell script and a repository's Python
script through a configured uv, their output in the report window, the stop that ends the script's
whole process tree, and a quit during a run."""

import json
import os
import shlex
import shutil
import sys
import tempfile
import time
import unittest

import test_script_palette as palette
from orvak_host import Host, wait_until

RUN_BUTTON = 3
TOKEN = "tok-e2e-secret-4711"
EXIT_CODE = "ExitCode: "
RUN_TIMEOUT = 30
# SIGTERM to exit of the host while a script runs: the output worker is given 2 s at unload.
QUIT_LIMIT = 5


def write_script(path, text, mode=0o755):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.chmod(path, mode)


def edit_config(data_folder, change):
    """Changes config.json as the user does in an editor; the add-on reads it again once its stamp grows."""
    path = palette.config_file(data_folder)
    with open(path, encoding="utf-8") as file:
        config = json.load(file)
    change(config)
    before = os.stat(path).st_mtime
    with open(path, "w", encoding="utf-8") as file:
        json.dump(config, file)
    stamp = max(time.time(), before) + 2
    os.utime(path, (stamp, stamp))


def process_alive(pid):
    """A process that ended but is not reaped yet (a zombie) counts as ended."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as file:
            state = file.read().rsplit(")", 1)[1].split()[0]
    except (FileNotFoundError, ProcessLookupError):
        return False
    return state not in ("Z", "X")


def read_pid(path):
    try:
        with open(path, encoding="utf-8") as file:
            text = file.read().strip()
    except FileNotFoundError:
        return None
    return int(text) if text.isdigit() else None


def kill_quietly(pid):
    if pid is not None and process_alive(pid):
        try:
            os.kill(pid, 9)
        except ProcessLookupError:
            pass


class StandInUv:
    """A uv that answers "uv 0.8.3" to --version, else logs its arguments and runs python3 on the
    --script path with the arguments that follow it."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "uv")
        self.log = os.path.join(folder, "uv-arguments.log")
        write_script(self.path, f"""#!/bin/sh
if [ "$1" = "--version" ]; then echo "uv 0.8.3"; exit 0; fi
{{ echo "$#"; for argument in "$@"; do printf '%s\\n' "$argument"; done; }} >> {shlex.quote(self.log)}
while [ $# -gt 0 ]; do
    if [ "$1" = "--script" ]; then shift; script="$1"; shift; break; fi
    shift
done
exec {shlex.quote(sys.executable)} "$script" "$@"
""")

    def runs(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as file:
            lines = file.read().splitlines()
        runs, index = [], 0
        while index < len(lines):
            count = int(lines[index])
            runs.append(lines[index + 1:index + 1 + count])
            index += 1 + count
        return runs


class ScriptRunHost:
    """One host with a local folder of scripts, a repository with a Python script and the stand-in uv."""

    REPOSITORY_SCRIPT = "builtin-scripts/tokened.py"

    def __init__(self, test_class):
        self.work = tempfile.mkdtemp(prefix="orvak-runs-e2e-")
        test_class.addClassCleanup(shutil.rmtree, self.work, True)
        self.service = palette.CodeHosting()
        test_class.addClassCleanup(self.service.close)
        body = (b"import sys\n"
                b"sys.stderr.write('Warning: careful\\n')\n"
                b"print('repository script', 'token given' if '--token' in sys.argv else 'no token')\n")
        self.service.raw.serve(palette.raw_path(self.REPOSITORY_SCRIPT), body)
        self.service.api.serve(palette.CONTENTS + "builtin-scripts", [palette.file_entry(
            self.REPOSITORY_SCRIPT, self.service.raw.url + palette.raw_path(self.REPOSITORY_SCRIPT))])
        self.tools = palette.OpenTool(os.path.join(self.work, "tools"))
        self.uv = StandInUv(os.path.join(self.work, "uv home"))
        self.local = os.path.join(self.work, "local scripts")
        self.data = os.path.join(self.work, "data")
        self.child_pid_file = os.path.join(self.work, "child.pid")
        self.own_pid_file = os.path.join(self.work, "own.pid")
        write_script(os.path.join(self.local, "hello.sh"), '#!/bin/sh\necho "hello $*"\n')
        write_script(os.path.join(self.local, "stop me.sh"),
                     "#!/bin/sh\necho $$ > %s\nsleep 300 &\necho $! > %s\nwait\n"
                     % (shlex.quote(self.own_pid_file), shlex.quote(self.child_pid_file)))
        write_script(os.path.join(self.local, "notes.txt"), "not listed\n", 0o644)

    def start(self):
        host = Host(data_dir=self.data, env=dict(self.service.env(), HOME=os.path.join(self.work, "home")),
                    extra_args=["--tool-dir", self.tools.folder])
        host.start()
        return host

    def configure(self, host):
        # The first request is answered once the add-on's start, which writes config.json, is done.
        palette.entries(host)
        def change(config):
            config["uvLocation"] = self.uv.path
            config["repositories"][0]["token"] = TOKEN
            config["localFolders"] = [{"displayName": "Local", "path": self.local, "includePattern": r".*\.sh",
                                       "excludePattern": ""}]
        edit_config(self.data, change)
        palette.reload_scripts(host)

    def repository_script_path(self):
        return os.path.join(palette.download_folder(self.data), palette.OWNER, palette.REPO, *self.REPOSITORY_SCRIPT.split("/"))


def run_entry(host, text):
    """Selects a popup entry and presses the run button."""
    host.call("Host.ClearReport")
    palette.select(host, text)
    palette.click(host, RUN_BUTTON)


def wait_for_exit_line(host, timeout=RUN_TIMEOUT):
    found = wait_until(lambda: [line for line in palette.report(host) if EXIT_CODE in line], timeout=timeout)
    if not found:
        raise AssertionError(f"no {EXIT_CODE!r} line: {palette.report(host)}")
    return found


def index_of(lines, predicate, what):
    for index, line in enumerate(lines):
        if predicate(line):
            return index
    raise AssertionError(f"no report line with {what}: {lines}")


class ScriptRunTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.setup = ScriptRunHost(cls)
        cls.host = cls.setup.start()
        cls.addClassCleanup(cls.host.stop)
        cls.setup.configure(cls.host)

    def tearDown(self):
        # A test that failed half-way may leave its script running: stop it so that the next one starts.
        for pid in (read_pid(self.setup.child_pid_file), read_pid(self.setup.own_pid_file)):
            kill_quietly(pid)

    def test_local_shell_script_reports_its_output_and_exit_code(self):
        path = os.path.join(self.setup.local, "hello.sh")
        run_entry(self.host, "hello.sh (Local)")
        wait_for_exit_line(self.host)
        lines = palette.report(self.host)
        executing = index_of(lines, lambda line: f"Executing {path} with uv" in line, "Executing")
        output = index_of(lines, lambda line: f"hello --port {self.host.port}" in line, "the script's output")
        exit_line = index_of(lines, lambda line: line.endswith(EXIT_CODE + "0"), "ExitCode: 0")
        self.assertLess(executing, output)
        self.assertLess(output, exit_line)
        self.assertFalse(any("ERROR" in line or "--token" in line for line in lines), lines)
        self.assertNotIn("notes.txt (Local)", palette.entries(self.host))

    def test_repository_python_script_runs_through_uv_with_its_token_kept_out_of_sight(self):
        path = self.setup.repository_script_path()
        self.host.call("Host.ClearAlerts")
        runs_before = len(self.setup.uv.runs())
        run_entry(self.host, "tokened.py (Orvak)")
        wait_for_exit_line(self.host)
        self.assertEqual(self.setup.uv.runs()[runs_before:],
                         [["run", "--script", path, "--port", str(self.host.port), "--token", TOKEN]])
        lines = palette.report(self.host)
        index_of(lines, lambda line: f"Executing {path} with uv" in line, "Executing")
        index_of(lines, lambda line: "repository script token given" in line, "the script's output")
        index_of(lines, lambda line: "WARNING: Warning: careful" in line, "the standard error as a warning")
        index_of(lines, lambda line: line.endswith(EXIT_CODE + "0"), "ExitCode: 0")
        alerts = json.dumps(self.host.call("Host.GetAlerts"))
        with self.host.output.condition:
            printed = list(self.host.output.lines)
        with self.host.stderr.condition:
            printed += self.host.stderr.lines
        for where, texts in (("report", palette.report(self.host)), ("host output", printed), ("alerts", [alerts])):
            with self.subTest(where=where):
                self.assertEqual([text for text in texts if TOKEN in text], [])

    def test_run_button_again_stops_the_script_and_its_child(self):
        for name in (self.setup.child_pid_file, self.setup.own_pid_file):
            if os.path.exists(name):
                os.remove(name)
        run_entry(self.host, "stop me.sh (Local)")
        pids = wait_until(lambda: [read_pid(self.setup.own_pid_file), read_pid(self.setup.child_pid_file)]
                          if read_pid(self.setup.own_pid_file) and read_pid(self.setup.child_pid_file) else None,
                          timeout=RUN_TIMEOUT)
        self.assertTrue(pids, palette.report(self.host))
        self.assertTrue(all(process_alive(pid) for pid in pids), pids)
        self.assertFalse(any(EXIT_CODE in line for line in palette.report(self.host)))

        palette.click(self.host, RUN_BUTTON)

        self.assertTrue(wait_until(lambda: not any(process_alive(pid) for pid in pids)),
                        {pid: process_alive(pid) for pid in pids})
        wait_for_exit_line(self.host)
        lines = palette.report(self.host)
        self.assertFalse(any("Could not find the processes" in line for line in lines), lines)
        # The palette is idle again: the next run starts.
        run_entry(self.host, "hello.sh (Local)")
        wait_for_exit_line(self.host)


class QuitDuringRunTest(unittest.TestCase):

    def test_stopping_the_host_during_a_run_ends_it_and_the_script(self):
        setup = ScriptRunHost(type(self))
        host = setup.start()
        self.addCleanup(host.stop)
        setup.configure(host)
        run_entry(host, "stop me.sh (Local)")
        own = wait_until(lambda: read_pid(setup.own_pid_file), timeout=RUN_TIMEOUT)
        child = wait_until(lambda: read_pid(setup.child_pid_file), timeout=RUN_TIMEOUT)
        self.addCleanup(kill_quietly, child)
        self.addCleanup(kill_quietly, own)
        self.assertTrue(own and child and process_alive(own), palette.report(host))

        began = time.monotonic()
        host.stop()
        self.assertLess(time.monotonic() - began, QUIT_LIMIT)
        self.assertTrue(wait_until(lambda: not process_alive(own), timeout=2), f"the script {own} still runs")

    def test_quitting_during_a_python_run_stops_uv_the_script_and_its_child(self):
        """uv runs the interpreter as a child of its own, and the script starts a writer that
        keeps going: the quit ends all three, so the file stops growing."""
        setup = ScriptRunHost(type(self))
        uv = os.path.join(setup.work, "forking uv", "uv")
        pids = os.path.join(setup.work, "python-run.pids")
        written = os.path.join(setup.work, "written.txt")
        write_script(uv, f"""#!/bin/sh
if [ "$1" = "--version" ]; then echo "uv 0.8.3"; exit 0; fi
while [ $# -gt 0 ]; do
    if [ "$1" = "--script" ]; then shift; script="$1"; shift; break; fi
    shift
done
echo $$ >> {shlex.quote(pids)}
{shlex.quote(sys.executable)} "$script" "$@"
""")
        write_script(os.path.join(setup.local, "writer.py"), f"""import os, subprocess, sys, time
writer = subprocess.Popen(["/bin/sh", "-c", "while true; do echo tick >> {written}; sleep 0.05; done"])
with open({pids!r}, "a") as file:
    file.write(f"{{os.getpid()}}\\n{{writer.pid}}\\n")
while True:
    time.sleep(1)
""", 0o644)
        host = setup.start()
        self.addCleanup(host.stop)
        palette.entries(host)

        def use_forking_uv(config):
            config["uvLocation"] = uv
            config["localFolders"] = [{"displayName": "Local", "path": setup.local, "includePattern": r".*\.py",
                                       "excludePattern": ""}]
        edit_config(setup.data, use_forking_uv)
        palette.reload_scripts(host)
        run_entry(host, "writer.py (Local)")

        def three_pids():
            try:
                with open(pids, encoding="utf-8") as file:
                    found = [int(line) for line in file.read().split()]
            except FileNotFoundError:
                return None
            return found if len(found) == 3 else None
        tree = wait_until(three_pids, timeout=RUN_TIMEOUT)
        self.assertTrue(tree, palette.report(host))
        for pid in tree:
            self.addCleanup(kill_quietly, pid)
        self.assertTrue(wait_until(lambda: os.path.exists(written) and os.path.getsize(written) > 0, timeout=RUN_TIMEOUT))
        self.assertTrue(all(process_alive(pid) for pid in tree), tree)

        host.stop()
        self.assertTrue(wait_until(lambda: not any(process_alive(pid) for pid in tree), timeout=2),
                        {pid: process_alive(pid) for pid in tree})
        size = os.path.getsize(written)
        time.sleep(0.3)
        self.assertEqual(os.path.getsize(written), size, "the script's child still writes")


if __name__ == "__main__":
    unittest.main()
