"""A façade script over HTTP on the sample project: CreateCurtainWalls with a pattern unit and its
cells, the grid laid out by the pattern and read back through the element details, the item that
fails in place, and what the schema keeps out."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase


def point(x, y):
    return {"x": x, "y": y}


class CreateCurtainWallsTest(HostTestCase):

    def listed(self, element_type):
        return [item["elementId"] for item in self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]]

    def details_of(self, ids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": i} for i in ids], "fields": ["details"]})
        return [entry["details"] for entry in answer["detailsOfElements"]]

    def test_a_facade_with_a_pattern_and_cells(self):
        panels_before = self.listed("CurtainWallPanel")
        answer = self.host.execute_ok("CreateCurtainWalls", {"curtainWallsData": [
            {   # Along the south side of the house: 1.5 m glass and 0.5 m opaque columns, two rows.
                "coordinates": [point(0, -1), point(10, -1)], "zCoordinate": 0.0, "height": 3.0, "id": "CW-FACADE",
                "primaryPattern": {"sizes": [1.5, 0.5], "logic": "FixedSizes", "flexibleIndices": [0, 0]},
                "secondaryPattern": {"sizes": [1.0, 2.0]},
                "cells": [{"columnIndex": 1, "rowIndex": 0, "panelClassIndex": 2},
                          {"columnIndex": 1, "rowIndex": 1, "panelClassIndex": 2, "crossingFrameType": "FromBottomLeftToTopRight"}],
            },
            {"coordinates": [point(0, -3), point(4, -3)], "cells": [{"columnIndex": 0, "rowIndex": 1}]},
            {"coordinates": [point(0, -5), point(0, -5), point(3, -5)]},
        ]})
        elements = answer["elements"]
        self.assertEqual(len(elements), 3, answer)
        self.assertIn("elementId", elements[0])
        self.assertEqual(elements[1], {"error": {"code": BAD_PARAMETERS,
                                                 "message": "cells[0].rowIndex must be between 0 and 0 (the pattern has 1 rows)."}})
        self.assertEqual(elements[2], {"error": {"code": BAD_PARAMETERS,
                                                 "message": "Zero-length segment: coordinates[0] and coordinates[1] are identical."}})
        self.assertIn(elements[0]["elementId"], self.listed("CurtainWall"))

        # Five units of 2 m along 10 m, two rows up: 20 new panels, those of the unit's second
        # column named after panel class 2.
        new_panels = [panel for panel in self.listed("CurtainWallPanel") if panel not in panels_before]
        self.assertEqual(len(new_panels), 20)
        names = [details["className"] for details in self.details_of(new_panels)]
        self.assertEqual(names[:10], ["Glass", "Opaque"] * 5)
        self.assertEqual(names[10:], ["Glass", "Opaque"] * 5)
        wall = self.details_of([elements[0]["elementId"]])[0]
        self.assertAlmostEqual(wall["height"], 3.0)

    def test_the_interface_refuses_what_the_schema_does_not_allow(self):
        for item in ({"coordinates": [point(0, 0)]},
                     {"coordinates": [point(0, 0), point(1, 0)], "layerIndex": 1},
                     {"coordinates": [point(0, 0), point(1, 0)], "height": 0.0},
                     {"coordinates": [point(0, 0), point(1, 0)], "primaryPattern": {"sizes": []}},
                     {"coordinates": [point(0, 0), point(1, 0)], "primaryPattern": {"sizes": [1], "logic": "Even"}},
                     {"coordinates": [point(0, 0), point(1, 0)], "cells": [{"columnIndex": 0, "rowIndex": 0, "color": 1}]}):
            with self.subTest(item=item):
                answer = self.host.execute("CreateCurtainWalls", {"curtainWallsData": [item]})
                self.assertFalse(answer["succeeded"], answer)


if __name__ == "__main__":
    unittest.main()
