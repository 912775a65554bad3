"""The robustness harness over HTTP: a share of its generated cases and injected faults reach the
add-on through a running archicad-host, as a user's script would send them."""

import subprocess
import unittest

from orvak_host import Host, setting

SEED = "20261227"


class RobustnessOverHttpTest(unittest.TestCase):

    def test_generated_inputs_and_faults_over_http(self):
        with Host() as host:
            run = subprocess.run(
                [setting("ORVAK_HARNESS"), "--http", str(host.port), "--valid", "1", "--faults", "8", "--seed", SEED],
                capture_output=True, text=True, timeout=840)
        self.assertEqual(run.returncode, 0, run.stdout[-6000:] + run.stderr[-2000:])
        self.assertIn(" 0 findings", run.stdout)


if __name__ == "__main__":
    unittest.main()
