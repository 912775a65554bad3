"""The command list generator: a group split by capability registers its rows in the order its
Order.json gives, and the build stops on an order that misses a command, names one twice or names
one that no capability lists."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(__file__), "..", "..", "archicad-addon", "Tools", "GenerateCommands.py")


def entry(name):
    return {"name": name, "version": "1.0.0", "description": name + " does its work."}


class GenerateCommandsTest(unittest.TestCase):
    def generate(self, order, capabilities):
        """Runs the generator on one group "Tools" split into the given capabilities."""
        self.lists = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.lists, True)
        self.out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.out, True)
        with open(os.path.join(self.lists, "Groups.json"), "w") as f:
            json.dump([{"name": "Tool Commands", "folder": "Tools"}], f)
        os.mkdir(os.path.join(self.lists, "Tools"))
        with open(os.path.join(self.lists, "Tools", "Order.json"), "w") as f:
            json.dump({"group": "Tool Commands", "order": order}, f)
        for capability, names in capabilities.items():
            with open(os.path.join(self.lists, "Tools", capability + ".json"), "w") as f:
                json.dump({"group": "Tool Commands", "capability": capability, "commands": [entry(n) for n in names]}, f)
        return subprocess.run([sys.executable, GENERATOR, self.lists, self.out], capture_output=True, text=True)

    def read(self, path):
        with open(os.path.join(self.out, path)) as f:
            return f.read()

    def test_rows_follow_the_order_across_capabilities(self):
        run = self.generate(["Cut", "Glue", "Paint"], {"Shaping": ["Paint", "Cut"], "Joining": ["Glue"]})
        self.assertEqual(run.returncode, 0, run.stderr)
        rows = self.read("Commands/Tools/ToolsCommandRows.cpp")
        self.assertLess(rows.index("RegisterCommand<CutCommand>"), rows.index("RegisterCommand<GlueCommand>"))
        self.assertLess(rows.index("RegisterCommand<GlueCommand>"), rows.index("RegisterCommand<PaintCommand>"))
        # Each capability declares only its own classes.
        shaping = self.read("Commands/Tools/Shaping/ShapingCommands.hpp")
        self.assertIn("class CutCommand", shaping)
        self.assertNotIn("class GlueCommand", shaping)
        self.assertIn("&GetToolsCommandRows", self.read("Framework/CommandTable.cpp"))

    def test_a_faulty_order_stops_the_build(self):
        cases = [
            ("a command missing", ["Cut"], {"Shaping": ["Cut", "Paint"]}, "lacks Paint"),
            ("a name twice", ["Cut", "Paint", "Cut"], {"Shaping": ["Cut", "Paint"]}, "names Cut twice"),
            ("a name no capability lists", ["Cut", "Saw"], {"Shaping": ["Cut"]}, "names Saw, which no capability"),
            ("a command in two capabilities", ["Cut"], {"Shaping": ["Cut"], "Joining": ["Cut"]}, "listed twice"),
        ]
        for title, order, capabilities, message in cases:
            with self.subTest(title):
                run = self.generate(order, capabilities)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.out, "Framework", "CommandTable.cpp")))


if __name__ == "__main__":
    unittest.main()
