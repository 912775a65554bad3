"""CreateColumns and CreateSlabs over HTTP on the sample project: the stored records and memos,
the item errors in place, the undo steps, and what the JSON interface refuses up front."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

IRREGULAR_POLYGON = -2130313102  # 0x81060072
UNKNOWN_GUID = "0BADF00D-0000-4000-8000-000000000001"
CONCRETE = {"guid": "8596D814-2815-4709-BCA1-649F160C8448"}     # building material 1
BRICK_CAVITY = {"guid": "6FCB4CCD-A408-449B-AF8E-E4E32AA42AEE"}  # composite 1
STEEL_BEAM = {"guid": "7EF411E1-1487-40DF-922B-677BD44E7D29"}    # profile 1


def square(size, x=0.0, y=0.0):
    return [{"x": x, "y": y}, {"x": x + size, "y": y}, {"x": x + size, "y": y + size}, {"x": x, "y": y + size}]


def error(code, message):
    return {"error": {"code": code, "message": message}}


class CreateColumnsSlabsTest(HostTestCase):

    def record_of(self, entry):
        self.assertIn("elementId", entry)
        return self.host.call("Host.GetElementRecord", {"elementId": entry["elementId"]})

    def last_undo_title(self):
        return self.host.call("Host.GetUndoSteps")["steps"][-1]["title"]

    def listed(self, element_type):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return {item["elementId"]["guid"] for item in answer["elements"]}

    def test_a_slab_with_a_hole_is_stored_outline_first_on_the_story_of_its_level(self):
        slab = {"level": 3.5, "compositeId": BRICK_CAVITY, "referencePlaneLocation": "CoreBottom",
                "polygonCoordinates": square(4.0) + [{"x": 0.0, "y": 0.0}],
                "holes": [{"polygonOutline": [{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 2, "y": 2}],
                           "polygonArcs": [{"begIndex": 0, "endIndex": 1, "arcAngle": 1.0}]}]}
        entry = self.host.execute_ok("CreateSlabs", {"slabsData": [slab]})["elements"][0]
        self.assertEqual(self.last_undo_title(), "Create Slab")
        self.assertIn(entry["elementId"]["guid"], self.listed("Slab"))
        record = self.record_of(entry)
        self.assertEqual((record["floorInd"], record["record"]["level"]), (1, 0.5))
        self.assertEqual(record["record"]["poly"], {"nCoords": 9, "nSubPolys": 2, "nArcs": 1})
        self.assertEqual(record["memo"]["pends"], [0, 5, 9])
        self.assertEqual(record["memo"]["parcs"], [[6, 7, 1.0]])
        self.assertEqual(record["memo"]["coords"][5], [0.0, 0.0])
        self.assertEqual(record["memo"]["coords"][9], [1.0, 1.0])

    def test_slab_item_errors_come_back_in_place(self):
        # Both pass the schema's three-point minimum and are two points once closed.
        closed_segment = [{"x": 0.5, "y": 0.5}, {"x": 1, "y": 0.5}, {"x": 0.5, "y": 0.5}]
        closed_triangle = [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 0}]
        items = [
            {"level": 0.0, "polygonCoordinates": square(2.0)},
            {"level": 0.0, "polygonCoordinates": square(2.0), "holes": [{"polygonCoordinates": closed_segment}]},
            {"level": 0.0, "polygonCoordinates": square(2.0), "structureType": "Basic", "compositeId": BRICK_CAVITY},
            {"level": 0.0, "polygonCoordinates": square(2.0), "buildingMaterialId": CONCRETE, "compositeId": BRICK_CAVITY},
            {"level": 0.0, "polygonCoordinates": square(2.0), "compositeId": {"guid": UNKNOWN_GUID}},
            {"level": 0.0, "polygonCoordinates": closed_triangle},
        ]
        before = self.listed("Slab")
        elements = self.host.execute_ok("CreateSlabs", {"slabsData": items})["elements"]
        self.assertIn("elementId", elements[0])
        self.assertEqual(elements[1:], [
            error(BAD_PARAMETERS, "Invalid slab geometry: Invalid hole at index 0: the hole outline must contain at least 3 coordinates."),
            error(BAD_PARAMETERS, "'structureType=Basic' cannot be combined with 'compositeId' or 'profileId'."),
            error(BAD_PARAMETERS, "Only one of 'buildingMaterialId', 'compositeId' or 'profileId' may be provided at a time."),
            error(BAD_PARAMETERS, "Invalid attribute reference in 'compositeId'."),
            error(IRREGULAR_POLYGON, "Failed to create new Slab"),
        ])
        self.assertEqual(self.listed("Slab") - before, {elements[0]["elementId"]["guid"]})

    def test_columns_take_story_cross_section_and_slant_from_the_item(self):
        items = [
            {"coordinates": {"x": 1.0, "y": 2.0, "z": 4.0}, "height": 2.0, "profileId": STEEL_BEAM, "circleBased": True,
             "slantAngle": 0.3, "isSlanted": False, "coreAnchor": "TopLeft", "id": "C-NEW"},
            {"coordinates": {"x": 0.0, "y": 0.0, "z": 0.0}, "buildingMaterialId": {"guid": UNKNOWN_GUID}},
            {"coordinates": {"x": 0.0, "y": 0.0, "z": 0.0}, "profileId": CONCRETE},
        ]
        elements = self.host.execute_ok("CreateColumns", {"columnsData": items})["elements"]
        self.assertEqual(self.last_undo_title(), "Create Column")
        self.assertEqual(elements[1:], [error(BAD_PARAMETERS, "Invalid attribute reference in 'buildingMaterialId'."),
                                        error(BAD_PARAMETERS, "Invalid attribute reference in 'profileId'.")])
        record = self.record_of(elements[0])
        column = record["record"]
        self.assertEqual(record["floorInd"], 1)
        self.assertEqual(record["memo"]["elemInfoString"], "C-NEW")
        self.assertEqual((column["origoPos"], column["bottomOffset"], column["height"]), ([1.0, 2.0], 1.0, 2.0))
        self.assertEqual((column.get("isSlanted", False), column["slantAngle"]), (False, 0.3))
        segment = record["memo"]["columnSegments"][0]["assemblySegmentData"]
        self.assertEqual(segment.get("circleBased", False), False)
        self.assertEqual((segment["modelElemStructureType"], segment["profileAttr"]), (2, 1))

    def test_a_column_stands_centred_on_its_point_unless_its_anchor_says_otherwise(self):
        rows = [
            ({}, [100.85, 101.15, 100.85, 101.15]),
            ({"coreAnchor": "TopLeft"}, [101.0, 101.3, 100.7, 101.0]),
            ({"coreAnchor": "BottomRight"}, [100.7, 101.0, 101.0, 101.3]),
        ]
        for anchor, expected in rows:
            with self.subTest(anchor=anchor):
                entry = self.host.execute_ok("CreateColumns", {"columnsData": [
                    {"coordinates": {"x": 101.0, "y": 101.0, "z": 0.0}, **anchor}]})["elements"][0]
                self.assertIn("elementId", entry, entry)
                box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [entry]})["boundingBoxes3D"][0]["boundingBox3D"]
                self.assertEqual([round(box[key], 6) for key in ("xMin", "xMax", "yMin", "yMax")], expected)

    def test_the_interface_refuses_what_the_schemas_bound(self):
        at = {"x": 0.0, "y": 0.0, "z": 0.0}
        refused = [
            ("CreateColumns", {"columnsData": [{"coordinates": at, "coreAnchor": "Middle"}]}),
            ("CreateColumns", {"columnsData": [{"coordinates": at, "floorIndex": 40000}]}),
            ("CreateColumns", {"columnsData": [{"coordinates": {"x": 0.0, "y": 0.0}}]}),
            ("CreateColumns", {"columnsData": [{"coordinates": at, "width": 0.0}]}),
            ("CreateSlabs", {"slabsData": [{"level": 0.0, "polygonCoordinates": square(1.0), "structureType": "Profile"}]}),
            ("CreateSlabs", {"slabsData": [{"level": 0.0, "polygonCoordinates": square(1.0), "referencePlaneLocation": "top"}]}),
            ("CreateSlabs", {"slabsData": [{"level": 0.0, "polygonCoordinates": square(1.0)[:2]}]}),
            ("CreateSlabs", {"slabsData": [{"polygonCoordinates": square(1.0)}]}),
            ("CreateSlabs", {"slabsData": [{"level": 0.0, "polygonCoordinates": square(1.0), "floorIndex": -32769}]}),
            ("CreateSlabs", {"slabs": []}),
        ]
        for command, parameters in refused:
            with self.subTest(parameters=parameters):
                answer = self.host.execute(command, parameters)
                self.assertFalse(answer["succeeded"], answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)


if __name__ == "__main__":
    unittest.main()
