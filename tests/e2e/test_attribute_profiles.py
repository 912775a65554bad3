"""Profiles over HTTP on the sample project, as a script that derives a profile reads them: a new
profile made from the sample I-beam with one skin changed and one skin added lists the beam's skins
with the change, the added skin with an edge per vertex, and the beam's modifier with the length
its geometry gives."""

import math
import unittest

from orvak_host import HostTestCase

BEAM = {"guid": "7EF411E1-1487-40DF-922B-677BD44E7D29"}
WEB_SKIN = "5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A21"
# The sample's web: 7 mm thick, between the flanges 15 mm from the section's bottom and top.
WEB = [(-0.0035, 0.015), (0.0035, 0.015), (0.0035, 0.185), (-0.0035, 0.185)]
TRIANGLE = [{"x": 0.0, "y": 0.25}, {"x": 0.1, "y": 0.25}, {"x": 0.05, "y": 0.3}]


def foot_on_line(point, a, b):
    """The foot of the perpendicular from point onto the line through a and b."""
    vx, vy = b[0] - a[0], b[1] - a[1]
    t = ((point[0] - a[0]) * vx + (point[1] - a[1]) * vy) / (vx * vx + vy * vy)
    return a[0] + t * vx, a[1] + t * vy


class AttributeProfilesTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")

    def profiles(self, attribute_id, fields):
        return self.host.execute_ok("GetProfiles", {"attributeIds": [{"attributeId": attribute_id}], "fields": fields})["profiles"]

    def test_a_profile_made_from_the_beam_keeps_its_skins_and_modifier(self):
        [beam] = self.profiles(BEAM, ["skins", "skinOutlines"])
        web = next(skin for skin in beam["skins"] if skin["skinId"] == WEB_SKIN)
        # The outline as stored: a placeholder, the four corners, the closing copy.
        self.assertEqual([(c["x"], c["y"]) for c in web["outlineCoords"][1:5]], WEB)

        [created] = self.host.execute_ok("CreateProfiles", {"profileDataArray": [{
            "name": "Steel I-Beam 200 with a plate",
            "sourceAttributeId": {"attributeId": BEAM},
            "skinOverrides": [{"skinId": WEB_SKIN, "contourPen": 7, "edgeOverrides": [{"edgeIndex": 2, "pen": 5}]}],
            "newSkins": [{"contours": [{"polygonCoordinates": TRIANGLE}], "isCore": False}]}]})["attributeIds"]
        self.assertIn("attributeId", created)

        [profile] = self.profiles(created["attributeId"], ["beamType", "coluType", "profileModifiers", "skins", "height"])
        self.assertTrue(profile["beamType"] and profile["coluType"])
        self.assertEqual([skin["skinId"] for skin in profile["skins"][:3]], [skin["skinId"] for skin in beam["skins"]])
        for source, copied in zip(beam["skins"], profile["skins"]):
            changed = copied["skinId"] == WEB_SKIN
            self.assertEqual(copied["contourPen"], 7 if changed else source["contourPen"])
            self.assertEqual([edge["pen"] for edge in copied["edges"]],
                             [5 if changed and i == 2 else edge["pen"] for i, edge in enumerate(source["edges"])])
        added = profile["skins"][3]
        self.assertEqual(len(added["edges"]), len(TRIANGLE) + 2)
        self.assertTrue(added["isFinish"])
        self.assertAlmostEqual(profile["height"], 0.3, places=12)

        # The web thickness runs from the web's lower left corner to its right edge's line.
        foot = foot_on_line(WEB[0], WEB[1], WEB[2])
        thickness = math.hypot(foot[0] - WEB[0][0], foot[1] - WEB[0][1])
        [modifier] = profile["profileModifiers"]
        self.assertEqual(modifier["name"], "Web Thickness")
        self.assertAlmostEqual(modifier["value"], thickness, places=12)


if __name__ == "__main__":
    unittest.main()
