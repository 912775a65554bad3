"""The sample's curtain wall in 3D over HTTP: 6 m along x from (12, 0), 3 m high on the ground
floor, three panels along and two up (2 × 1.5 m each, glass 0.024 thick) and 17 frames of
0.05 × 0.05 m. Its bodies are its frames' and panels', its box and its parts' boxes are those
bodies in project coordinates, a panel's exposed area is its slab's faces, and all of it follows a
move of the curtain wall, its undo and its redo."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
CURTAIN_WALL = {"guid": "C0A1C0A1-0000-4000-8000-000000000000"}
SEGMENT = {"guid": "C0A1C0A1-0000-4000-8000-000000000001"}
WHOLE_BOX = {"xMin": 11.975, "xMax": 18.025, "yMin": -0.025, "yMax": 0.025, "zMin": -0.025, "zMax": 3.025}
# The first panel: along x from 12 to 14, 0.012 each side of the grid plane, up to 1.5.
FIRST_PANEL_BOX = {"xMin": 12.0, "xMax": 14.0, "yMin": -0.012, "yMax": 0.012, "zMin": 0.0, "zMax": 1.5}


def items(*ids):
    return [{"elementId": element_id} for element_id in ids]


def sample_parts(element_type):
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        elements = json.load(file)["elements"]
    return [{"guid": e["guid"]} for e in elements if e["type"] == element_type and e["record"].get("owner") == CURTAIN_WALL["guid"]]


def shifted(box, dx, dy, dz):
    return {key: value + {"x": dx, "y": dy, "z": dz}[key[0]] for key, value in box.items()}


def volume(body):
    """The divergence theorem over the faces' fans: positive for outward faces."""
    v = [(p["x"], p["y"], p["z"]) for p in body["vertices"]]
    total = 0.0
    for polygon in body["polygons"]:
        ids = polygon["vertexIds"]
        o = v[ids[0]]
        for a, b in zip(ids[1:], ids[2:]):
            a, b = v[a], v[b]
            total += (o[0] * (a[1] * b[2] - a[2] * b[1]) - o[1] * (a[0] * b[2] - a[2] * b[0]) + o[2] * (a[0] * b[1] - a[1] * b[0])) / 6
    return total


class CurtainWallBodiesTest(HostTestCase):

    def boxes(self, *ids):
        return self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(*ids)})["boundingBoxes3D"]

    def assert_box(self, item, expected):
        self.assertIn("boundingBox3D", item)
        for key, value in expected.items():
            self.assertAlmostEqual(item["boundingBox3D"][key], value, places=9, msg=key)

    def test_the_wall_answers_the_bodies_of_its_frames_and_panels(self):
        frames, panels = sample_parts("CurtainWallFrame"), sample_parts("CurtainWallPanel")
        self.assertEqual((len(frames), len(panels)), (17, 6))
        wall, segment, panel = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(CURTAIN_WALL, SEGMENT, panels[0])})["geometries3D"]
        self.assertEqual(len(wall["bodies"]), 23)
        self.assertEqual(segment, {"bodies": []})	# only the hierarchical owner answers its parts' bodies
        [body] = panel["bodies"]
        self.assertEqual((len(body["vertices"]), len(body["polygons"])), (8, 6))
        self.assertAlmostEqual(volume(body), 2.0 * 1.5 * 0.024, places=12)
        # The wall lists its frames' bodies, then its panels', in memo order.
        self.assertEqual(wall["bodies"][17], body)
        # 8 vertical frames 1.5 m long and 9 horizontal ones 2 m long, each 0.05 × 0.05.
        frame_volumes = sorted(round(volume(b), 12) for b in wall["bodies"][:17])
        self.assertEqual(frame_volumes, [0.00375] * 8 + [0.005] * 9)

    def test_boxes_of_the_wall_its_segment_and_a_panel_have_their_bodies_height(self):
        panel = sample_parts("CurtainWallPanel")[0]
        wall, segment, first = self.boxes(CURTAIN_WALL, SEGMENT, panel)
        self.assert_box(wall, WHOLE_BOX)
        self.assert_box(segment, WHOLE_BOX)
        self.assert_box(first, FIRST_PANEL_BOX)

    def test_a_panels_exposed_area_is_its_two_faces_and_its_edges(self):
        panel = sample_parts("CurtainWallPanel")[0]
        [item] = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": items(panel), "coverElements": []})["surfaceQuantitiesOfElements"]
        area = sum(surface["exposedArea"] for surface in item["surfaces"])
        self.assertAlmostEqual(area, 2 * 2.0 * 1.5 + 2 * (2.0 + 1.5) * 0.024, places=9)

    def test_bodies_and_boxes_follow_a_move_its_undo_and_its_redo(self):
        panel = sample_parts("CurtainWallPanel")[0]
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": CURTAIN_WALL, "moveVector": {"x": 1.0, "y": 2.0, "z": 0.5}}]})
        self.assertTrue(moved["executionResults"][0]["success"])
        try:
            wall, first = self.boxes(CURTAIN_WALL, panel)
            self.assert_box(wall, shifted(WHOLE_BOX, 1.0, 2.0, 0.5))
            self.assert_box(first, shifted(FIRST_PANEL_BOX, 1.0, 2.0, 0.5))
            self.host.call("Host.Undo")
            wall, first = self.boxes(CURTAIN_WALL, panel)
            self.assert_box(wall, WHOLE_BOX)
            self.assert_box(first, FIRST_PANEL_BOX)
            self.host.call("Host.Redo")
            wall, first = self.boxes(CURTAIN_WALL, panel)
            self.assert_box(wall, shifted(WHOLE_BOX, 1.0, 2.0, 0.5))
        finally:
            self.host.call("Host.Undo")
        self.assert_box(self.boxes(CURTAIN_WALL)[0], WHOLE_BOX)


if __name__ == "__main__":
    unittest.main()
