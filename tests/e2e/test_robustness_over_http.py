"""The robustness harness over HTTP: a share of its generated cases and injected faults reach the
add-on through a running archicad-host, as a user's script would send them."""

import contextlib
import subprocess
import unittest

from orvak_host import Host, setting

SEED = "20261227"
# Each share of the command table goes to a host of its own, side by side.
SHARDS = 4


class RobustnessOverHttpTest(unittest.TestCase):

    def test_generated_inputs_and_faults_over_http(self):
        with contextlib.ExitStack() as stack:
            hosts = [stack.enter_context(Host()) for _ in range(SHARDS)]
            runs = [subprocess.Popen(
                [setting("ORVAK_HARNESS"), "--http", str(host.port), "--valid", "1", "--faults", "8", "--seed", SEED,
                 "--shard", "%d/%d" % (index, SHARDS)],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) for index, host in enumerate(hosts)]
            outputs = [run.communicate(timeout=840) for run in runs]
        for run, (stdout, stderr) in zip(runs, outputs):
            self.assertEqual(run.returncode, 0, stdout[-6000:] + stderr[-2000:])
            self.assertIn(" 0 findings", stdout)


if __name__ == "__main__":
    unittest.main()
