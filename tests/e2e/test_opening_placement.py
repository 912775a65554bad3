"""Openings made by a script over HTTP on the sample project: CreateOpenings cuts a 0.6 by 0.8
opening into the ground floor slab in one undoable step, PlaceOpenings places one with settings of
its own while the Opening tool keeps its settings, and SetOpeningDefault changes the tool's
settings (all of them or, when one is refused, none) without an undoable step."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

SLAB = {"guid": "BACDBB57-8DCF-47C7-B634-2447E47C5645"}
SYMBOL = "3F6B2A1C-7D4E-4C8B-9A15-6E2D0B7C5A31"


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


def extent(polygon):
    xs = [point["x"] for point in polygon]
    ys = [point["y"] for point in polygon]
    return max(xs) - min(xs), max(ys) - min(ys)


class OpeningPlacementTest(HostTestCase):

    def setUp(self):
        start = self.tool_settings()
        # The tool's settings are no model change, so no undo takes them back: put them back here.
        self.addCleanup(self.host.execute_ok, "SetOpeningDefault", {
            "extrusionParameters": start["extrusionParameters"],
            "floorPlanParameters": {"floorPlanDisplayMode": start["floorPlanParameters"]["floorPlanDisplayMode"]}})
        self.addCleanup(self.host.call, "Host.ClearFaults")

    def tool_settings(self):
        return self.host.execute_ok("GetOpeningDefault", {})

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def details_of(self, element_id):
        answer = self.host.execute_ok("GetOpeningDetails", {"elements": [{"elementId": element_id}]})
        return answer["openings"][0]

    def test_create_openings_cuts_a_rectangle_into_the_slab_in_one_step(self):
        steps_before = self.undo_titles()
        answer = self.host.execute_ok("CreateOpenings", {"openingsData": [
            {"ownerElementId": SLAB, "basePoint": p3(6, 4, 0), "width": 0.6, "height": 0.8},
            {"ownerElementId": SLAB, "basePoint": p3(7, 4, 0), "width": 0.6},
        ]})
        created, refused = answer["elements"]
        self.assertEqual(refused, {"error": {"code": BAD_PARAMETERS,
                                             "message": "Both 'width' and 'height' are required to create an opening."}})
        self.assertEqual(self.undo_titles(), steps_before + ["Create Openings"])

        details = self.details_of(created["elementId"])
        self.assertTrue(details["exists"])
        self.assertEqual(details["parentElementId"], SLAB)
        self.assertIn({"elementId": SLAB}, details["cutElements"])
        polygon = details["geometry"]["polygon"]
        self.assertEqual(len(polygon), 4, polygon)
        width, height = extent(polygon)
        self.assertAlmostEqual(width, 0.6, places=6)
        self.assertAlmostEqual(height, 0.8, places=6)

    def test_place_openings_uses_its_own_settings_and_leaves_the_tools(self):
        before = self.tool_settings()
        steps_before = self.undo_titles()
        answer = self.host.execute_ok("PlaceOpenings", {"openingsData": [
            {"parentElementId": SLAB, "point": p3(6, 1, 0.5),
             "extrusionParameters": {"width": 0.5, "height": 0.7, "linkedStatus": "NotLinked"},
             "floorPlanParameters": {"cutSymbolLibPartId": SYMBOL}},
            {"parentElementId": SLAB, "point": p3(7, 1, 0)},
        ]})
        own, plain = answer["elements"]
        self.assertEqual(self.undo_titles(), steps_before + ["Place Opening", "Place Opening"])

        details = self.details_of(own["elementId"])
        self.assertEqual(details["parentElementId"], SLAB)
        # Moved onto the slab's top, whatever height the point was given at.
        self.assertAlmostEqual(details["geometry"]["anchorPoint"]["z"], 0.0, places=6)
        self.assertEqual((details["extrusionParameters"]["width"], details["extrusionParameters"]["height"]), (0.5, 0.7))
        width, height = extent(details["geometry"]["polygon"])
        self.assertAlmostEqual(width, 0.5, places=6)
        self.assertAlmostEqual(height, 0.7, places=6)
        floor_plan = self.host.execute_ok("GetOpeningFloorPlanParameters", {"elements": [own]})
        self.assertEqual(floor_plan["openings"][0]["floorPlanParameters"]["cutSymbolLibPartId"], SYMBOL)

        # The next item started from the tool's settings again, and the tool kept them.
        plain_parameters = self.details_of(plain["elementId"])["extrusionParameters"]
        self.assertEqual(plain_parameters, before["extrusionParameters"])
        self.assertEqual(self.tool_settings(), before)

    def test_set_opening_default_changes_what_get_opening_default_answers_without_a_step(self):
        steps_before = self.undo_titles()
        answer = self.host.execute_ok("SetOpeningDefault", {
            "extrusionParameters": {"linkedStatus": "NotLinked", "width": 0.4, "height": 1.1, "constraint": "Free"},
            "floorPlanParameters": {"floorPlanDisplayMode": "Projected"}})
        self.assertEqual(answer, {"elementType": "Opening"})
        settings = self.tool_settings()
        self.assertEqual({key: settings["extrusionParameters"][key] for key in ("linkedStatus", "width", "height", "constraint")},
                         {"linkedStatus": "NotLinked", "width": 0.4, "height": 1.1, "constraint": "Free"})
        self.assertEqual(settings["floorPlanParameters"]["floorPlanDisplayMode"], "Projected")
        self.assertEqual(self.undo_titles(), steps_before)

        # A new opening of the tool comes with the new size.
        placed = self.host.execute_ok("PlaceOpenings", {"openingsData": [{"parentElementId": SLAB, "point": p3(8, 1, 0)}]})
        width, height = extent(self.details_of(placed["elements"][0]["elementId"])["geometry"]["polygon"])
        self.assertAlmostEqual(width, 0.4, places=6)
        self.assertAlmostEqual(height, 1.1, places=6)

    def test_a_refused_setting_changes_none_of_the_tools_settings(self):
        before = self.tool_settings()
        self.host.call("Host.InjectFault", {"function": "ACAPI::Element::ModifiableOpeningExtrusionParameters::SetHeight",
                                            "code": BAD_PARAMETERS})
        answer = self.host.execute_ok("SetOpeningDefault", {"extrusionParameters": {"constraint": "Free", "height": 0.5}})
        self.assertEqual(answer["error"]["code"], BAD_PARAMETERS, answer)
        self.assertTrue(answer["error"]["message"].startswith("Failed to set the height of the opening: "), answer)
        self.assertEqual(self.tool_settings(), before)


if __name__ == "__main__":
    unittest.main()
