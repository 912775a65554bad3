"""The JSON interface's envelope and its refusals, over HTTP."""

import json
import os
import tempfile
import threading
import unittest

from orvak_host import BAD_PARAMETERS, NAMESPACE, HostTestCase, ac_version


def command_id(name, namespace=NAMESPACE):
    return {"addOnCommandId": {"commandNamespace": namespace, "commandName": name}}


class JsonInterfaceTest(HostTestCase):

    def assert_error(self, answer, code=None, mentions=None):
        self.assertIs(answer.get("succeeded"), False, answer)
        self.assertEqual(set(answer), {"succeeded", "error"}, answer)
        self.assertIsInstance(answer["error"]["code"], int)
        self.assertTrue(answer["error"]["message"], answer)
        if code is not None:
            self.assertEqual(answer["error"]["code"], code, answer)
        if mentions is not None:
            self.assertIn(mentions, answer["error"]["message"], answer)

    def test_is_alive_and_product_info(self):
        self.assertEqual(self.host.request("API.IsAlive"), {"succeeded": True, "result": {"isAlive": True}})
        info = self.host.call("API.GetProductInfo", {})
        self.assertEqual(info["version"], ac_version())
        self.assertIsInstance(info["buildNumber"], int)
        self.assertEqual(info["languageCode"], "INT")

    def test_add_on_command_availability(self):
        cases = [
            (NAMESPACE, "GenerateDocumentation", True),
            ("OrvakCommand", "NoSuchCommand", False),
            ("OtherNamespace", "GenerateDocumentation", False),
        ]
        for namespace, name, available in cases:
            with self.subTest(namespace=namespace, name=name):
                result = self.host.call("API.IsAddOnCommandAvailable", command_id(name, namespace))
                self.assertEqual(result, {"available": available})

    def test_bad_requests_are_answered_and_the_host_keeps_serving(self):
        cases = [
            (b"this is not json", "not valid JSON"),
            (b"", "not valid JSON"),
            (b"[1, 2]", "JSON object"),
            (b"{}", "command"),
            (b'{"parameters": {}}', "command"),
            (b'{"command": "API.NoSuchCommand"}', "API.NoSuchCommand"),
            (b'{"command": "API.IsAlive", "parameters": 5}', "parameters"),
            (b'{"command": "API.ExecuteAddOnCommand"}', "addOnCommandId"),
            (b'{"command": "API.ExecuteAddOnCommand", "parameters": {"addOnCommandId": {"commandNamespace": "OrvakCommand"}}}', "commandName"),
            (b'{"command": "API.IsAddOnCommandAvailable", "parameters": {}}', "addOnCommandId"),
            (json.dumps({"command": "API.ExecuteAddOnCommand", "parameters": command_id("NoSuchCommand")}).encode(), "NoSuchCommand"),
            (json.dumps({"command": "API.ExecuteAddOnCommand",
                         "parameters": {**command_id("GenerateDocumentation"), "addOnCommandParameters": [1]}}).encode(),
             "addOnCommandParameters"),
        ]
        for body, mentions in cases:
            with self.subTest(body=body[:80]):
                self.assert_error(self.host.post(body), mentions=mentions)
        self.assertEqual(self.host.call("API.IsAlive"), {"isAlive": True})

    def test_generate_documentation_input_schema_refusals(self):
        folder = tempfile.mkdtemp(dir=self.host.work_folder)
        cases = [
            ({}, "destinationFolder"),
            ({"destinationFolder": folder, "extra": 1}, "extra"),
            ({"destinationFolder": ""}, "destinationFolder"),
            ({"destinationFolder": 7}, "destinationFolder"),
        ]
        for parameters, mentions in cases:
            with self.subTest(parameters=parameters):
                self.assert_error(self.host.execute("GenerateDocumentation", parameters), BAD_PARAMETERS, mentions)
        self.assertEqual(os.listdir(folder), [], "the command ran on refused parameters")
        self.assertEqual(self.host.execute_ok("GenerateDocumentation", {"destinationFolder": folder}), {"success": True})

    def test_any_path_and_concurrent_clients(self):
        self.assertEqual(self.host.post(b'{"command": "API.IsAlive"}', path="/some/path")["result"], {"isAlive": True})
        answers = []
        lock = threading.Lock()

        def client():
            for _ in range(10):
                answer = self.host.request("API.IsAlive")
                with lock:
                    answers.append(answer)

        threads = [threading.Thread(target=client) for _ in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(answers, [{"succeeded": True, "result": {"isAlive": True}}] * 80)


if __name__ == "__main__":
    unittest.main()
