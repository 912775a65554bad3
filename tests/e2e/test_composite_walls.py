"""A composite wall is as thick as its composite, over HTTP on the sample project: a thickness in
the request is a basic wall's only, a wall without one takes its composite's skins, the volumes of
the wall and its skins follow from them, and a changed composite changes its walls, undo or not."""

import unittest

from orvak_host import SavedSampleTestCase

CONCRETE = {"guid": "8596D814-2815-4709-BCA1-649F160C8448"}     # building material 1
BRICK_CAVITY = {"guid": "6FCB4CCD-A408-449B-AF8E-E4E32AA42AEE"}  # composite 1: 0.12 + 0.06 + 0.12


def point(x, y):
    return {"x": x, "y": y}


class CompositeWallsTest(SavedSampleTestCase):

    def composite(self, name, thicknesses, overwrite=None):
        line = next(header["attributeId"] for header in
                    self.host.execute_ok("GetAttributesByType", {"attributeType": "Line"})["attributes"])
        skins = [{"type": kind, "buildingMaterialId": {"attributeId": CONCRETE}, "framePen": 1, "thickness": thickness}
                 for kind, thickness in zip(["Finish", "Other", "Core"], thicknesses)]
        item = {"name": name, "useWith": ["Wall"], "skins": skins, "separators": [{"lineTypeId": {"attributeId": line}, "linePen": 1}] * 4}
        parameters = {"compositeDataArray": [item]}
        if overwrite is not None:
            item["attributeId"] = overwrite
            parameters["overwriteExisting"] = True
        [entry] = self.host.execute_ok("CreateComposites", parameters)["attributeIds"]
        self.assertIn("attributeId", entry, entry)
        return entry["attributeId"]

    def thickness(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})["record"]["thickness"]

    def quantities(self, element_id):
        [entry] = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": element_id}]})["quantitiesOfElements"]
        return entry

    def test_walls_take_their_composites_thickness(self):
        plaster_block = self.composite("Plaster Block Concrete 350", [0.02, 0.13, 0.20])
        answer = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(0, 40), "endCoordinate": point(10, 40), "height": 3.0, "compositeId": plaster_block},
            {"begCoordinate": point(0, 45), "endCoordinate": point(10, 45), "height": 3.0, "compositeId": BRICK_CAVITY, "thickness": 0.2},
            {"begCoordinate": point(0, 50), "endCoordinate": point(10, 50), "height": 3.0, "structureType": "Basic", "thickness": 0.2},
        ]})
        own, cavity, basic = (entry["elementId"] for entry in answer["elements"])
        self.assertAlmostEqual(self.thickness(own), 0.35)
        self.assertAlmostEqual(self.thickness(cavity), 0.3)
        self.assertAlmostEqual(self.thickness(basic), 0.2)

        # 10 m long, 3 m high: each skin is 30 m2 of its thickness.
        measured = self.quantities(own)
        self.assertAlmostEqual(measured["quantities"]["volume"], 10.0 * 3.0 * 0.35)
        for skin, thickness in zip(measured["composites"], [0.02, 0.13, 0.20]):
            self.assertAlmostEqual(skin["volume"], 30.0 * thickness)

        # A thickness asked of a composite wall is not the wall's; a basic wall takes it.
        changed = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [
            {"elementId": cavity, "thickness": 0.4}, {"elementId": basic, "thickness": 0.4}]})
        self.assertEqual(changed, {"executionResults": [{"success": True}] * 2})
        self.assertAlmostEqual(self.thickness(cavity), 0.3)
        self.assertAlmostEqual(self.thickness(basic), 0.4)

        # The composite's core grows by 5 cm: its wall with it, and an undo of the step before keeps it so.
        self.composite("Plaster Block Concrete 350", [0.02, 0.13, 0.25], overwrite=plaster_block)
        self.assertAlmostEqual(self.thickness(own), 0.40)
        self.assertAlmostEqual(self.quantities(own)["quantities"]["volume"], 10.0 * 3.0 * 0.40)
        self.host.call("Host.Undo")
        self.assertAlmostEqual(self.thickness(basic), 0.2)
        self.assertAlmostEqual(self.thickness(own), 0.40)


if __name__ == "__main__":
    unittest.main()
