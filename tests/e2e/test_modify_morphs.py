"""ModifyMorphs over HTTP on the sample project: a quarter turn about the vertical axis."""

import unittest

from orvak_host import HostTestCase

MORPH = "A46E73C0-FD3B-4C61-B70A-338D27BF9B7A"


class ModifyMorphsTest(HostTestCase):

    def transform(self):
        record = self.host.call("Host.GetElementRecord", {"elementId": {"guid": MORPH}})["record"]
        return record["tranmat"]

    def test_a_quarter_turn_puts_the_local_x_axis_onto_the_global_y_axis(self):
        before = self.transform()
        answer = self.host.execute_ok("ModifyMorphs", {"morphsWithDetails": [
            {"elementId": {"guid": MORPH}, "rotationDegreesZ": 90},
        ]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        after = self.transform()
        # The matrix is 3 x 4 row by row: the local x axis is its first column.
        local_x = [after[0], after[4], after[8]]
        for got, expected in zip(local_x, [0.0, 1.0, 0.0]):
            self.assertAlmostEqual(got, expected)
        # The placement origin does not move.
        self.assertEqual([after[3], after[7], after[11]], [before[3], before[7], before[11]])


if __name__ == "__main__":
    unittest.main()
