"""Property objects of the old listing over HTTP on the sample project: a wall linked by criteria
and the wall tool's default with its individual part; the individual part removed in one undo step,
read back, and brought back by the undo."""

import unittest

from orvak_host import SavedSampleTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
INTERIOR_WALL = {"guid": "53D1255E-3AD1-4898-B10F-7D64CDBA7392"}
NULL_GUID = "00000000-0000-0000-0000-000000000000"
WALL_LISTING = {"libraryPartIndex": 19, "name": "Wall Listing 30", "guid": "5A3C9E10-7B42-4F1D-8C6E-2D9B0A4F7E31"}
# Its unique id does not read as guids, so its guid is the null guid's text.
FINISH_LISTING = {"libraryPartIndex": 20, "name": "Finish Listing 30", "guid": NULL_GUID}


class PropertyObjectsTest(SavedSampleTestCase):

    def linked(self, *items):
        return self.host.execute_ok("GetLinkedPropertyObjectsOfElements", {"elements": list(items)})["linkedPropertyObjectsOfElements"]

    def test_wall_and_wall_default_links(self):
        wall, default = self.linked({"elementId": SOUTH_WALL}, {"elementType": "Wall"})
        self.assertEqual(wall, {"linkByCriteria": True, "individualLibraryPartIndex": 0,
                                "criteriaPropertyObjects": [WALL_LISTING, FINISH_LISTING]})
        self.assertEqual(default, {"linkByCriteria": True, "individualLibraryPartIndex": 19,
                                   "individualLibraryPartName": "Wall Listing 30",
                                   "individualLibraryPartGuid": WALL_LISTING["guid"],
                                   "criteriaPropertyObjects": [WALL_LISTING, FINISH_LISTING]})
        objects = self.host.execute_ok("GetPropertyObjectsOfElements", {"elements": [{"elementId": SOUTH_WALL}]})
        self.assertEqual([o["isIndividuallyAssigned"] for o in objects["propertyObjectsOfElements"][0]["propertyObjects"]], [False, False])

    def test_removing_the_individual_part_is_one_undo_step(self):
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        answer = self.host.execute_ok("SetLinkedPropertyObjectsOfElements", {"elementsWithLinkedPropertyObjects": [
            {"elementType": "Wall", "individualLibraryPartIndex": 0},
            {"elementId": INTERIOR_WALL, "individualLibraryPartIndex": 20}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}, {"success": True}]})
        undo_steps = self.host.call("Host.GetUndoSteps")["steps"]
        self.assertEqual(len(undo_steps), steps + 1)
        self.assertEqual(undo_steps[-1]["title"], "SetLinkedPropertyObjectsOfElementsCommand")

        default, interior = self.linked({"elementType": "Wall"}, {"elementId": INTERIOR_WALL})
        self.assertEqual(default, {"linkByCriteria": True, "individualLibraryPartIndex": 0,
                                   "criteriaPropertyObjects": [WALL_LISTING, FINISH_LISTING]})
        self.assertEqual(interior["individualLibraryPartIndex"], 20)
        self.assertEqual(interior["individualLibraryPartGuid"], NULL_GUID)
        descriptors = self.host.execute_ok("GetDescriptorsOfElements", {"elements": [{"elementId": INTERIOR_WALL}]})
        self.assertEqual(descriptors["descriptorsOfElements"], [{"descriptors": [
            dict(FINISH_LISTING, setIndex=0, index=1, status="Local")]}])

        self.assertEqual(self.host.call("Host.Undo")["undone"], "SetLinkedPropertyObjectsOfElementsCommand")
        default, interior = self.linked({"elementType": "Wall"}, {"elementId": INTERIOR_WALL})
        self.assertEqual(default["individualLibraryPartIndex"], 19)
        self.assertEqual(interior, {"linkByCriteria": False, "individualLibraryPartIndex": 0, "criteriaPropertyObjects": []})

    def test_a_refused_step_is_an_error(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060388 - 2**32})
        answer = self.host.execute_ok("SetLinkedPropertyObjectsOfElements", {"elementsWithLinkedPropertyObjects": [{"elementType": "Wall"}]})
        self.assertEqual(answer, {"error": {"code": 0x81060388 - 2**32, "message": "Failed to open an undoable command."}})


if __name__ == "__main__":
    unittest.main()
