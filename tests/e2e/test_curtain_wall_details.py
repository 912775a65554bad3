"""GetDetailsOfElements over HTTP for the sample's curtain wall: the wall, its segment, frames and
panels, and a panel whose curtain wall is missing from the opened project file."""

import json
import os
import shutil
import tempfile
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")

DETAIL_FIELDS = {
    "CurtainWall": ["height", "actualHeight", "angle", "flipped"],
    "CurtainWallSegment": ["begCoordinate", "endCoordinate", "extrusionVector", "gridOrigin", "gridAngle"],
    "CurtainWallFrame": ["begCoordinate", "endCoordinate", "orientationVector", "panelConnectionHole", "frameContour",
                         "segmentIndex", "className", "type"],
    "CurtainWallPanel": ["polygonCoordinates", "frames", "isHidden", "isDegenerate", "segmentIndex", "className"],
}


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def guids_of(project, element_type):
    return [element["guid"] for element in project["elements"] if element["type"] == element_type]


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def same_point(a, b):
    return all(abs(a[axis] - b[axis]) < 0.001 for axis in ("x", "y", "z"))


class CurtainWallDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.sample = read_sample()

    def details_of(self, guids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list(guids), "fields": ["type", "details"]})
        return answer["detailsOfElements"]

    def test_the_four_types_answer_their_details_in_order(self):
        for element_type, fields in DETAIL_FIELDS.items():
            with self.subTest(type=element_type):
                entry = self.details_of(guids_of(self.sample, element_type)[:1])[0]
                self.assertEqual(entry["type"], element_type)
                self.assertEqual(list(entry["details"]), fields)

    def test_every_panel_runs_round_its_four_frames_in_contour_order(self):
        panels = guids_of(self.sample, "CurtainWallPanel")
        self.assertEqual(len(panels), 12)  # the screen's six and the three-segment wall's six
        frames = {guid: entry["details"] for guid, entry in zip(guids_of(self.sample, "CurtainWallFrame"),
                                                                 self.details_of(guids_of(self.sample, "CurtainWallFrame")))}
        for guid, entry in zip(panels, self.details_of(panels)):
            with self.subTest(panel=guid):
                points = entry["details"]["polygonCoordinates"]
                refs = entry["details"]["frames"]
                self.assertEqual(len(points), 5)
                self.assertEqual(points[0], points[-1])
                self.assertEqual(len(refs), 4)
                for index, ref in enumerate(refs):
                    frame = frames[ref["elementId"]["guid"]]
                    ends = (frame["begCoordinate"], frame["endCoordinate"])
                    run = (points[index], points[index + 1])
                    self.assertTrue((same_point(ends[0], run[0]) and same_point(ends[1], run[1])) or
                                    (same_point(ends[0], run[1]) and same_point(ends[1], run[0])), index)


class PanelWithoutItsCurtainWallTest(HostTestCase):
    """The sample saved without its curtain wall element: the panels stay, their owner is gone."""

    @classmethod
    def setUpClass(cls):
        folder = tempfile.mkdtemp(prefix="orvak-e2e-cw-")
        cls.addClassCleanup(shutil.rmtree, folder, True)
        project = read_sample()
        cls.curtain_wall = guids_of(project, "CurtainWall")[0]
        project["elements"] = [element for element in project["elements"] if element["guid"] != cls.curtain_wall]
        cls.panels = guids_of(project, "CurtainWallPanel")
        path = os.path.join(folder, "WithoutCurtainWall.json")
        with open(path, "w", encoding="utf-8") as file:
            json.dump(project, file)
        cls.host_options = {"extra_args": ["--project", path]}
        super().setUpClass()

    def test_a_panel_answers_empty_lists_and_its_other_fields(self):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list(self.panels[:1] + [self.curtain_wall]),
                                                               "fields": ["details"]})
        panel, wall = answer["detailsOfElements"]
        self.assertEqual(panel["details"], {"polygonCoordinates": [], "frames": [], "isHidden": False,
                                            "isDegenerate": False, "segmentIndex": 0, "className": "Glass"})
        self.assertIn("error", wall)


if __name__ == "__main__":
    unittest.main()
