"""The robustness harness over HTTP: a share of its generated cases and injected faults, and the
corpus entries of its commands, reach the add-on through a running archicad-host, as a user's
script would send them.

ORVAK_HARNESS_SHARD ("K/N", "0/1" unless given) names the share of the command table: ctest runs
the shares side by side, each with a host of its own."""

import os
import subprocess
import unittest

from orvak_host import Host, HostError, setting

SEED = "20261227"
RUN_TIMEOUT = 840
# The inputs that once showed a fault, replayed through the host too.
CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "robustness", "corpus")


class RobustnessOverHttpTest(unittest.TestCase):

    def test_generated_inputs_and_faults_over_http(self):
        shard = os.environ.get("ORVAK_HARNESS_SHARD", "0/1")
        run = None
        try:
            with Host() as host:
                run = subprocess.run(
                    [setting("ORVAK_HARNESS"), "--http", str(host.port), "--valid", "1", "--faults", "8", "--seed", SEED,
                     "--shard", shard, "--corpus", CORPUS],
                    capture_output=True, text=True, timeout=RUN_TIMEOUT)
        except HostError:
            # A harness that gave up on a call leaves the host busy with it, so the host does not stop
            # in time either: the harness's own account of what it gave up on comes first.
            if run is not None and run.returncode != 0:
                self.fail(run.stdout[-6000:] + run.stderr[-2000:])
            raise
        self.assertEqual(run.returncode, 0, run.stdout[-6000:] + run.stderr[-2000:])
        self.assertIn(" 0 findings", run.stdout)
        # The harness's figures per command group, for the test budget.
        print("\n".join(line for line in run.stdout.splitlines() if line.startswith("robustness:")))


if __name__ == "__main__":
    unittest.main()
