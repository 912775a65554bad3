"""Drives archicad-host over HTTP the way a user's script does.

ORVAK_HOST, ORVAK_ADDON and ORVAK_AC_VERSION name the host program, the add-on module and the
Archicad version under test. Every add-on command answer is checked against that command's own
response schema, read from the documentation files the add-on writes (GenerateDocumentation).
"""

import json
import math
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.request

import jsonschema

ADDON_VERSION = "1.8.0"
NAMESPACE = "OrvakCommand"
BAD_PARAMETERS = -2130313112  # 0x81060068
GENERAL_FAILURE = -2130313215  # 0x81060001

# The mark on the lines the host prints of its own (its banner, debug output, diagnostics).
HOST_LINE_PREFIX = "[host] "

START_TIMEOUT = 30
REQUEST_TIMEOUT = 120
STOP_TIMEOUT = 30
PORT_ATTEMPTS = 5


def setting(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set: run the suites through ctest")
    return value


def ac_version():
    return int(setting("ORVAK_AC_VERSION"))


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class ClosedPort:
    """A loopback port that is bound but never listens: every connection to it is refused."""

    def __init__(self):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.socket.bind(("127.0.0.1", 0))
        self.url = f"http://127.0.0.1:{self.socket.getsockname()[1]}"

    def close(self):
        self.socket.close()


class OutputReader:
    """Collects the host's standard output lines and tells when a wanted line has come."""

    def __init__(self, stream):
        self.lines = []
        self.condition = threading.Condition()
        self.ended = False
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in stream:
            with self.condition:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self.condition.notify_all()
        with self.condition:
            self.ended = True
            self.condition.notify_all()

    def wait_ended(self, timeout):
        """Every line, once the stream has ended (or the timeout passed)."""
        deadline = time.monotonic() + timeout
        with self.condition:
            while not self.ended and deadline > time.monotonic():
                self.condition.wait(deadline - time.monotonic())
            return list(self.lines)

    def wait_for(self, predicate, timeout):
        deadline = time.monotonic() + timeout
        with self.condition:
            while True:
                for line in self.lines:
                    if predicate(line):
                        return line
                remaining = deadline - time.monotonic()
                if self.ended or remaining <= 0:
                    return None
                self.condition.wait(remaining)


class ResponseSchemas:
    """The response schemas of the add-on's commands, as its documentation files give them."""

    def __init__(self, definitions, groups):
        self.definitions = definitions
        self.groups = groups
        self.commands = {command["name"]: command for group in groups for command in group["commands"]}

    @staticmethod
    def read_documentation(folder):
        definitions = read_js_value(os.path.join(folder, "common_schema_definitions.js"), "var gSchemaDefinitions = ")
        groups = read_js_value(os.path.join(folder, "command_definitions.js"), "var gCommands = ")
        return ResponseSchemas(definitions, groups)

    def validator(self, schema):
        # "#/Name" is resolved in the definitions document, apart from the schema itself.
        resolver = jsonschema.RefResolver(base_uri="", referrer=self.definitions)
        cls = jsonschema.validators.validator_for(schema, default=jsonschema.Draft7Validator)
        return cls(schema, resolver=resolver)

    def check_response(self, command_name, response):
        command = self.commands.get(command_name)
        if command is None:
            raise AssertionError(f"{command_name} is not in the generated documentation")
        if command["outputScheme"] is not None:
            self.validator(command["outputScheme"]).validate(response)


def read_js_value(path, prefix):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if not text.startswith(prefix) or not text.endswith(";"):
        raise AssertionError(f"{path} is not '{prefix}...;'")
    return json.loads(text[len(prefix):-1])


class HostError(AssertionError):
    pass


class Host:
    """One archicad-host process on a free loopback port with a fresh data folder."""

    def __init__(self, addon=None, version=None, extra_args=(), env=None, data_dir=True):
        self.host_program = setting("ORVAK_HOST")
        self.addon = addon or setting("ORVAK_ADDON")
        self.version = version
        # True: a fresh data folder that goes with the host; False: the host makes a temporary one of
        # its own; a path: that folder, kept after the host stops (a later host starts on it again).
        self.data_dir = data_dir
        self.extra_args = list(extra_args)
        self.extra_env = dict(env or {})
        self.process = None
        self.port = None
        self.schemas = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.work_folder = tempfile.mkdtemp(prefix="orvak-e2e-")
        self.data_folder = self.data_dir if isinstance(self.data_dir, str) else os.path.join(self.work_folder, "data")
        self.unreachable = ClosedPort()
        env = dict(os.environ)
        # No test reaches outside this machine: the code hosting service is a refused loopback port.
        env["ORVAK_GITHUB_API_URL"] = self.unreachable.url
        env["ORVAK_GITHUB_WEB_URL"] = self.unreachable.url
        env["ORVAK_GITHUB_DOWNLOAD_URL"] = self.unreachable.url
        env.update(self.extra_env)
        # A port found free can be taken before the host binds it (by another suite's host, or as the
        # source port of a connection): the host then says it is in use, and a new one is tried.
        for attempt in range(PORT_ATTEMPTS):
            self.port = free_port()
            # Every suite runs with the model's checks of itself: a request that breaks the model fails.
            args = [self.host_program, "--addon", self.addon, "--port", str(self.port), "--check-model"]
            if self.data_dir:
                args += ["--data-dir", self.data_folder]
            if self.version is not None:
                args += ["--ac-version", str(self.version)]
            self.process = subprocess.Popen(args + self.extra_args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
            self.output = OutputReader(self.process.stdout)
            self.stderr = OutputReader(self.process.stderr)
            first = self.output.wait_for(lambda line: True, START_TIMEOUT)
            if first == f"Listening on port {self.port}":
                break
            taken = first is None and any(f"port {self.port} is in use" in line for line in self.stderr.wait_ended(STOP_TIMEOUT))
            if taken and attempt + 1 < PORT_ATTEMPTS and "--port" not in self.extra_args:
                self.process.wait(STOP_TIMEOUT)
                self.process = None
                continue
            self.stop_after_failed_start()
            raise HostError(f"the host did not start: first line {first!r}, stderr {self.stderr.lines}")
        self.url = f"http://127.0.0.1:{self.port}/"

    def stop_after_failed_start(self):
        self.process.kill()
        try:
            self.stop()
        except HostError:
            pass

    def stop(self):
        if self.process is None:
            return
        process, self.process = self.process, None
        try:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            try:
                code = process.wait(STOP_TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                raise HostError("the host did not stop within %d s of SIGTERM" % STOP_TIMEOUT)
            if code != 0:
                raise HostError(f"the host exited with {code}; stderr {self.stderr.lines}")
        finally:
            for reader, stream in ((self.output, process.stdout), (self.stderr, process.stderr)):
                reader.thread.join(STOP_TIMEOUT)
                stream.close()
            self.unreachable.close()
            shutil.rmtree(self.work_folder, ignore_errors=True)

    def report_lines(self):
        """What the host has printed after its port line, less its own marked lines: the report window's lines."""
        with self.output.condition:
            return [line for line in self.output.lines[1:] if not line.startswith(HOST_LINE_PREFIX)]

    # ---- requests -----------------------------------------------------------------------

    def post(self, body, path="/"):
        """Posts raw bytes; answers the parsed envelope."""
        request = urllib.request.Request(self.url.rstrip("/") + path, data=body, method="POST",
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=REQUEST_TIMEOUT) as response:
            return json.loads(response.read().decode("utf-8"))

    def request(self, command, parameters=None):
        envelope = {"command": command}
        if parameters is not None:
            envelope["parameters"] = parameters
        return self.post(json.dumps(envelope).encode("utf-8"))

    def call(self, command, parameters=None):
        """A request that must succeed; answers its result."""
        answer = self.request(command, parameters)
        if answer.get("succeeded") is not True:
            raise HostError(f"{command} failed: {answer}")
        return answer["result"]

    def execute_raw(self, name, parameters=None, namespace=NAMESPACE):
        request = {"addOnCommandId": {"commandNamespace": namespace, "commandName": name}}
        if parameters is not None:
            request["addOnCommandParameters"] = parameters
        return self.request("API.ExecuteAddOnCommand", request)

    def execute(self, name, parameters=None):
        """Runs an add-on command; answers the envelope after checking the command's answer
        against its response schema."""
        answer = self.execute_raw(name, parameters)
        if answer.get("succeeded") is True:
            self.response_schemas().check_response(name, answer["result"]["addOnCommandResponse"])
        return answer

    def execute_ok(self, name, parameters=None):
        """An add-on command that the JSON interface must accept; answers the command's response."""
        answer = self.execute(name, parameters)
        if answer.get("succeeded") is not True:
            raise HostError(f"{name} was refused: {answer}")
        return answer["result"]["addOnCommandResponse"]

    def response_schemas(self):
        if self.schemas is None:
            folder = tempfile.mkdtemp(prefix="docs-", dir=self.work_folder)
            answer = self.execute_raw("GenerateDocumentation", {"destinationFolder": folder})
            if answer.get("result", {}).get("addOnCommandResponse") != {"success": True}:
                raise HostError(f"GenerateDocumentation failed: {answer}")
            self.schemas = ResponseSchemas.read_documentation(folder)
            self.schemas.check_response("GenerateDocumentation", answer["result"]["addOnCommandResponse"])
        return self.schemas


def body_volume(body):
    """The volume a closed body of a 3D geometry answer encloses, by the divergence theorem over
    its faces; a face's holes are taken off its area whichever way they run."""
    vertices = [(v["x"], v["y"], v["z"]) for v in body["vertices"]]

    def newell(ids):
        n = [0.0, 0.0, 0.0]
        for a, b in zip(ids, ids[1:] + ids[:1]):
            (x1, y1, z1), (x2, y2, z2) = vertices[a], vertices[b]
            n[0] += (y1 - y2) * (z1 + z2)
            n[1] += (z1 - z2) * (x1 + x2)
            n[2] += (x1 - x2) * (y1 + y2)
        return [c / 2 for c in n]

    total = 0.0
    for polygon in body["polygons"]:
        outer = newell(polygon["vertexIds"])
        area = math.sqrt(sum(c * c for c in outer))
        if area < 1e-12:
            continue
        unit = [c / area for c in outer]
        for hole in polygon.get("holes", []):
            area -= abs(sum(u * c for u, c in zip(unit, newell(hole["vertexIds"]))))
        total += sum(u * c for u, c in zip(unit, vertices[polygon["vertexIds"][0]])) * area
    return abs(total) / 3


def wait_until(predicate, timeout=10, interval=0.02):
    """Polls a condition the host reaches on its own (a worker thread finishing); answers its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class HostTestCase(unittest.TestCase):
    """One host for the whole class; tests reset what they read (alerts, dialogs) themselves."""

    host_options = {}

    @classmethod
    def setUpClass(cls):
        cls.host = Host(**cls.host_options)
        cls.host.start()
        cls.addClassCleanup(cls.host.stop)


class SavedSampleTestCase(HostTestCase):
    """The sample saved once into a folder of the class's own; each test starts on it, reopened,
    with no faults injected."""

    folder_prefix = "saved-sample-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix=cls.folder_prefix)
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        cls.sample = os.path.join(cls.folder, "Sample.pln")
        cls.host.call("Host.SaveProject", {"path": cls.sample})

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.OpenProject", {"path": self.sample})

    def path(self, name):
        return os.path.join(self.folder, name)
