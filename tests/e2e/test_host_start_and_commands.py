"""What a user sees of archicad-host: its start banner, a busy port, which lines are its own, and
Host.ListCommands with docs/host-commands.md's list of the "Host." commands and the add-on's commands."""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

import jsonschema

import orvak_host
from orvak_host import (BAD_PARAMETERS, GENERAL_FAILURE, HOST_LINE_PREFIX, NAMESPACE, START_TIMEOUT, ClosedPort, Host, HostTestCase,
                        ac_version, setting, wait_until)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SAMPLE_PROJECT = os.path.normpath(os.path.join(ROOT, "platform", "sample", "SampleProject.json"))
README = os.path.join(ROOT, "README.md")
HOST_COMMANDS_DOC = os.path.join(ROOT, "docs", "host-commands.md")
BANNER_END = HOST_LINE_PREFIX + "The report window's lines follow, unmarked."
SHORTCUT_MENU = 32022
JSON_TYPES = {"string", "integer", "number", "boolean", "object", "array"}
INSTALL_COMMAND = "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler"


def banner_of(host):
    """The banner's lines by their label ("Add-on", "Project" ...), once the host has printed it."""
    if host.output.wait_for(lambda line: line == BANNER_END, START_TIMEOUT) is None:
        raise AssertionError(f"no banner: {host.output.lines}")
    lines = host.output.lines[1:host.output.lines.index(BANNER_END)]
    for line in lines:
        if not line.startswith(HOST_LINE_PREFIX):
            raise AssertionError(f"a banner line is not marked as the host's: {line!r}")
    return dict(line[len(HOST_LINE_PREFIX):].split(":", 1) for line in lines)


def run_curl_line(line):
    """Runs the banner's curl line as a user pastes it; without curl, posts what it says to post."""
    words = shlex.split(line)
    if shutil.which("curl"):
        return json.loads(subprocess.run(words, capture_output=True, check=True, timeout=30).stdout)
    headers = dict(words[i + 1].split(": ", 1) for i, word in enumerate(words) if word == "-H")
    body = words[words.index("-d") + 1].encode()
    request = urllib.request.Request(words[2], data=body, method="POST", headers=headers)
    with urllib.request.urlopen(request, timeout=30) as response:
        return json.loads(response.read())


class StartBannerTest(unittest.TestCase):

    def test_banner_names_what_runs_and_how_to_call_and_stop_it(self):
        with Host(extra_args=["--project", SAMPLE_PROJECT]) as host:
            self.assertEqual(host.output.lines[0], f"Listening on port {host.port}")
            banner = banner_of(host)
            self.assertEqual(list(banner), ["Add-on", "Project", "Port", "Data", "Call", "Stop"])
            module = os.path.splitext(os.path.basename(host.addon))[0]
            self.assertIn(f"{module} for Archicad {ac_version()}", banner["Add-on"])
            self.assertIn(host.addon, banner["Add-on"])
            self.assertEqual(banner["Project"].strip(), SAMPLE_PROJECT)
            self.assertIn(str(host.port), banner["Port"])
            self.assertEqual(banner["Data"].strip(), host.data_folder)
            self.assertIn("-H 'Content-Type: application/json'", banner["Call"])
            self.assertEqual(run_curl_line(banner["Call"]), {"succeeded": True, "result": {"isAlive": True}})
            self.assertIn("Ctrl+C", banner["Stop"])
            self.assertIn(f"kill -TERM {host.process.pid}", banner["Stop"])

    def test_sample_project_temporary_data_folder_and_another_version(self):
        other = 29 if ac_version() == 30 else 30
        host = Host(version=other, data_dir=False)
        host.start()
        try:
            banner = banner_of(host)
            self.assertIn(f"for Archicad {ac_version()}, run as Archicad {other}", banner["Add-on"])
            self.assertEqual(banner["Project"].strip(), "the embedded sample project")
            data_folder, note = banner["Data"].strip().split(" ", 1)
            self.assertIn("temporary", note)
            self.assertTrue(os.path.isdir(data_folder), data_folder)
        finally:
            host.stop()
        self.assertFalse(os.path.exists(data_folder), "the temporary data folder outlived the host")

    def test_a_busy_port_is_named_and_the_host_holding_it_goes_on(self):
        with Host() as first:
            with tempfile.TemporaryDirectory() as data:
                second = subprocess.run([setting("ORVAK_HOST"), "--addon", first.addon, "--port", str(first.port), "--data-dir", data],
                                        capture_output=True, text=True, timeout=START_TIMEOUT)
            self.assertNotEqual(second.returncode, 0)
            self.assertIn(f"port {first.port} is in use", second.stderr)
            self.assertNotIn("Listening", second.stdout)
            self.assertEqual(first.call("API.IsAlive"), {"isAlive": True})

    def test_a_port_taken_between_finding_it_free_and_binding_it_is_replaced(self):
        with Host() as first:
            found = iter([first.port])
            original = orvak_host.free_port
            orvak_host.free_port = lambda: next(found, None) or original()
            try:
                with Host() as second:
                    self.assertNotEqual(second.port, first.port)
                    self.assertEqual(second.call("API.IsAlive"), {"isAlive": True})
            finally:
                orvak_host.free_port = original


class OutputLinesTest(HostTestCase):

    def test_report_lines_are_unmarked_and_the_hosts_own_are_marked(self):
        self.host.call("Host.ClearReport")
        self.assertEqual(self.host.call("Host.ChooseMenuItem", {"menuResId": SHORTCUT_MENU, "itemIndex": 1}), {"handlerResult": 0})
        written = self.host.call("Host.GetReportLines")["lines"]
        self.assertTrue(written, "the shortcut wrote no report line")
        # A report line may hold several text lines; each is printed as it is.
        expected = "\n".join(written).split("\n")
        self.assertTrue(wait_until(lambda: self.host.report_lines()[-len(expected):] == expected),
                        f"stdout {self.host.output.lines}, report {written}")

    def test_a_failed_notification_post_is_marked_as_the_hosts(self):
        refusing = ClosedPort()
        self.addCleanup(refusing.close)
        port = int(refusing.url.rsplit(":", 1)[1])
        self.host.execute_ok("SetElementNotificationClient", {"host": "127.0.0.1", "port": port})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", {"host": "127.0.0.1", "port": port})
        self.host.call("Host.CreateElement", {"elementType": "Line", "begCoordinate": {"x": 0, "y": 50}, "endCoordinate": {"x": 1, "y": 50}})
        failed = lambda line: "element notification to" in line and "failed" in line
        line = self.host.stderr.wait_for(failed, 20)
        self.assertIsNotNone(line, self.host.stderr.lines)
        self.assertTrue(line.startswith(HOST_LINE_PREFIX), line)
        self.assertFalse(any(failed(line) for line in self.host.output.lines), "a debug line reached the report lines")


def render_host_commands(commands):
    """The list of docs/host-commands.md, written from Host.ListCommands's "Host." commands."""
    lines = []
    for command in commands:
        lines.append(f"- `{command['name']}`: {command['description']}")
        for parameter in command["parameters"]:
            required = ", required" if parameter["required"] else ""
            lines.append(f"  - `{parameter['name']}` ({parameter['type']}{required}): {parameter['description']}")
    return "\n".join(lines) + "\n"


def split_host_commands_doc():
    """docs/host-commands.md as its text before the list and the list itself."""
    with open(HOST_COMMANDS_DOC, encoding="utf-8") as file:
        text = file.read()
    start = text.index("\n- `Host.", text.index("\n## The commands\n")) + 1
    return text[:start], text[start:]


def references(schema):
    """Every "$ref" target in a schema tree."""
    if isinstance(schema, dict):
        for key, value in schema.items():
            if key == "$ref":
                yield value
            else:
                yield from references(value)
    elif isinstance(schema, list):
        for item in schema:
            yield from references(item)


class ListCommandsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The registrations the add-on made at start, before the listing runs anything.
        cls.installed = cls.host.call("Host.GetCallLog", {"function": INSTALL_COMMAND})["calls"]
        listing = cls.host.call("Host.ListCommands")
        cls.commands = listing["commands"]
        cls.add_on_commands = listing["addOnCommands"]
        cls.documentation = cls.host.response_schemas()

    def test_every_command_and_parameter_is_described(self):
        names = [command["name"] for command in self.commands]
        self.assertEqual(len(names), len(set(names)), names)
        for name in ("API.IsAlive", "API.GetProductInfo", "API.IsAddOnCommandAvailable", "API.ExecuteAddOnCommand", "Host.ListCommands"):
            self.assertIn(name, names)
        for command in self.commands:
            with self.subTest(command=command["name"]):
                self.assertRegex(command["name"], r"^(API|Host)\.\w+$")
                self.assertEqual(list(command), ["name", "description", "parameters"])
                self.assertTrue(command["description"])
                for parameter in command["parameters"]:
                    self.assertEqual(list(parameter), ["name", "type", "required", "description"])
                    self.assertIn(parameter["type"], JSON_TYPES)
                    self.assertIsInstance(parameter["required"], bool)
                    self.assertTrue(parameter["description"])

    def test_required_parameters_are_the_ones_the_commands_ask_for(self):
        # A command handed nothing names a parameter it needs: one the list must call required.
        for command in self.commands:
            required = [p["name"] for p in command["parameters"] if p["required"]]
            if not required:
                continue
            with self.subTest(command=command["name"]):
                answer = self.host.request(command["name"], {})
                self.assertIs(answer["succeeded"], False, answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS, answer)
                self.assertTrue(any(f"'{name}'" in answer["error"]["message"] for name in required), (required, answer))

    def test_add_on_commands_are_the_registered_ones_in_order_with_group_and_version(self):
        # The add-on's record names every row it tried to register, in the table's order.
        documented = [(group["name"], command["name"], command["version"], command["description"])
                      for group in self.documentation.groups for command in group["commands"]]
        available = [row for row in documented if self.host.call("API.IsAddOnCommandAvailable", {
            "addOnCommandId": {"commandNamespace": NAMESPACE, "commandName": row[1]}})["available"]]
        listed = [(command["group"], command["name"], command["version"], command["description"]) for command in self.add_on_commands]
        self.assertEqual(listed, available)
        self.assertEqual(len(listed), sum(1 for call in self.installed if call["result"] == 0))
        for command in self.add_on_commands:
            self.assertEqual(list(command), ["namespace", "name", "group", "version", "description", "parameters", "inputSchema"])
            self.assertEqual(command["namespace"], NAMESPACE)

    def test_parameters_resolve_references_and_the_schema_checks_as_the_host_does(self):
        # (command, parameters as (name, type, required), parameters the host refuses)
        cases = [
            # Properties that are a "$ref" take the definition's type beside their own description.
            ("GetElementsByType", [("elementType", "string", True), ("filters", "array", False), ("databases", "array", False)],
             {"elementType": "NoSuchType"}),
            # A schema that is one "$ref" lists the properties of the definition it names.
            ("ChangeWindow", [("navigatorItemId", "object", False), ("databaseId", "object", False), ("windowType", "string", False),
                              ("storyIndex", "integer", False)],
             {"windowType": "NoSuchWindow"}),
            ("GenerateDocumentation", [("destinationFolder", "string", True)], {"destinationFolder": ""}),
        ]
        by_name = {command["name"]: command for command in self.add_on_commands}
        for name, parameters, refused in cases:
            with self.subTest(command=name):
                command = by_name[name]
                self.assertEqual([(p["name"], p["type"], p["required"]) for p in command["parameters"]], parameters)
                for parameter in command["parameters"]:
                    self.assertTrue(parameter["description"], parameter)
                answer = self.host.execute_raw(name, refused)
                self.assertEqual(answer.get("error", {}).get("code"), BAD_PARAMETERS, answer)
                validator = jsonschema.Draft7Validator(command["inputSchema"])
                self.assertFalse(validator.is_valid(refused), refused)
        self.assertEqual(by_name["GetElementsByType"]["parameters"][0]["description"], "Only elements of this type are listed.")
        self.assertTrue(jsonschema.Draft7Validator(by_name["GetElementsByType"]["inputSchema"]).is_valid({"elementType": "Wall"}))

    def test_input_schema_is_the_registered_one_with_the_definitions_it_reaches(self):
        for command in self.add_on_commands:
            with self.subTest(command=command["name"]):
                registered = self.documentation.commands[command["name"]]["inputScheme"]
                schema = command["inputSchema"]
                if registered is None:
                    self.assertIsNone(schema)
                    self.assertEqual(command["parameters"], [])
                    continue
                self.assertEqual({key: schema[key] for key in registered}, registered)
                added = {key: value for key, value in schema.items() if key not in registered}
                self.assertEqual(added, {key: self.documentation.definitions[key] for key in added})
                dangling = {ref for ref in references(schema) if not (ref.startswith("#/") and ref[2:].split("/")[0] in schema)}
                self.assertEqual(dangling, set())

    def test_a_documentation_run_that_fails_is_answered_and_tried_again(self):
        # A fresh host: this class's host has read the add-on's record already.
        with Host() as host:
            host.call("Host.InjectFault", {"function": "IO::File::Open", "code": GENERAL_FAILURE, "mode": "Always"})
            answer = host.request("Host.ListCommands")
            self.assertEqual(answer.get("error", {}).get("code"), GENERAL_FAILURE, answer)
            self.assertIn("GenerateDocumentation", answer["error"]["message"])
            host.call("Host.ClearFaults")
            self.assertEqual(len(host.call("Host.ListCommands")["addOnCommands"]), len(self.add_on_commands))
            self.assertEqual([name for name in os.listdir(host.data_folder) if "documentation" in name], [])

    def test_the_docs_list_the_host_commands_as_the_host_does(self):
        listed = [command for command in self.commands if command["name"].startswith("Host.")]
        self.assertEqual(split_host_commands_doc()[1], render_host_commands(listed),
                         "docs/host-commands.md differs from the host's table: write it anew (see the file)")
        curl_lines = []
        for path in (README, HOST_COMMANDS_DOC):
            with open(path, encoding="utf-8") as file:
                curl_lines += [line for line in file if line.strip().startswith("curl ")]
        self.assertTrue(curl_lines)
        for line in curl_lines:
            self.assertIn("-H 'Content-Type: application/json'", line)

    def test_the_readme_gives_the_usage_line_of_help(self):
        shown = subprocess.run([setting("ORVAK_HOST"), "--help"], capture_output=True, text=True, timeout=START_TIMEOUT)
        usage = [line for line in (shown.stdout + shown.stderr).splitlines() if not line.startswith("  --")][:2]
        with open(README, encoding="utf-8") as file:
            readme = file.read()
        self.assertTrue(usage[0].startswith("usage: archicad-host "), usage)
        self.assertIn("\n".join("    " + line for line in usage) + "\n", readme)


def write_host_commands_doc():
    with Host() as host:
        listed = [command for command in host.call("Host.ListCommands")["commands"] if command["name"].startswith("Host.")]
    prose, _ = split_host_commands_doc()
    with open(HOST_COMMANDS_DOC, "w", encoding="utf-8") as file:
        file.write(prose + render_host_commands(listed))


if __name__ == "__main__":
    if sys.argv[1:] == ["--write-host-commands"]:
        write_host_commands_doc()
    else:
        unittest.main()
