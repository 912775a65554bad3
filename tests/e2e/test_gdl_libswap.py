"""ChangeLibraryPartOfElements over HTTP on the sample project: a window moved to the other window
part by its guid keeps its width, height and the frame width it had, under the new part's spelling."""

import unittest

from orvak_host import HostTestCase

SAMPLE_WINDOW = "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"
FIXED_WINDOW_PART = "6A7B8C9D-0E1F-4A2B-8C3D-4E5F60718293"  # "Window Fixed 30", main guid


def element(guid):
    return {"elementId": {"guid": guid}}


class ChangeLibraryPartTest(HostTestCase):

    def details_of(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid)], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def parameters_of(self, guid):
        answer = self.host.execute_ok("GetGDLParametersOfElements", {"elements": [element(guid)]})
        return {p["name"]: p for p in answer["gdlParametersOfElements"][0]["parameters"]}

    def test_a_window_moved_to_another_window_part_by_guid_keeps_its_size(self):
        before = self.details_of(SAMPLE_WINDOW)
        frame = self.parameters_of(SAMPLE_WINDOW)["Frame_Width"]["value"]
        self.assertNotEqual(before["libPart"]["ownUnID"]["guid"].upper(), FIXED_WINDOW_PART)

        answer = self.host.execute_ok("ChangeLibraryPartOfElements", {"elementsWithLibraryPart": [{
            "elementId": {"guid": SAMPLE_WINDOW},
            "libraryPart": {"guid": "{" + FIXED_WINDOW_PART.lower() + "}"},
        }]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        after = self.details_of(SAMPLE_WINDOW)
        self.assertEqual(after["libPart"]["name"], "Window Fixed 30")
        self.assertEqual(after["libPart"]["ownUnID"]["guid"].upper(), FIXED_WINDOW_PART)
        self.assertAlmostEqual(after["width"], before["width"])
        self.assertAlmostEqual(after["height"], before["height"])
        parameters = self.parameters_of(SAMPLE_WINDOW)
        self.assertAlmostEqual(parameters["A"]["value"], before["width"])
        self.assertAlmostEqual(parameters["B"]["value"], before["height"])
        self.assertAlmostEqual(parameters["frame_width"]["value"], frame)
        self.assertNotIn("Frame_Width", parameters)


if __name__ == "__main__":
    unittest.main()
