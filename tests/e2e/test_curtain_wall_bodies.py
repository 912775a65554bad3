"""The sample's curtain wall in 3D over HTTP: 6 m along x from (12, 0), 3 m high on the ground
floor, three panels along and two up (2 × 1.5 m each, glass 0.024 thick) and 17 frames of
0.05 × 0.05 m. Its bodies are its frames' and panels', its box and its parts' boxes are those
bodies in project coordinates, a panel's exposed area is its slab's faces, and all of it follows a
move of the curtain wall, its undo and its redo. The whole wall and its segment are measured and
collide through their parts' bodies, and a created wall's frames are as wide and deep as the frame
class of the Curtain Wall tool's cells."""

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


U_CURTAIN_WALL = {"guid": "C0A1C0A2-0000-4000-8000-000000000000"}
U_JUNCTION = {"guid": "C0A1C0A3-0000-4000-8000-000000000001"}
U_ACCESSORY = {"guid": "C0A1C0A3-0000-4000-8000-000000000002"}
# The U's junction: the default 0.1 m cube about the top of its first segment's middle mullion
# (23, 4, 3); the accessory up that mullion (3 m), 0.05 across it and 0.02 out from its face at
# y = 3.975 (the segment faces -y).
U_JUNCTION_BOX = {"xMin": 22.95, "xMax": 23.05, "yMin": 3.95, "yMax": 4.05, "zMin": 2.95, "zMax": 3.05}
U_ACCESSORY_BOX = {"xMin": 22.975, "xMax": 23.025, "yMin": 3.955, "yMax": 3.975, "zMin": 0.0, "zMax": 3.0}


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

    def test_the_sample_junction_and_accessory_sit_on_their_frames(self):
        wall, junction, accessory = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(U_CURTAIN_WALL, U_JUNCTION, U_ACCESSORY)})[
            "geometries3D"]
        [junction_body], [accessory_body] = junction["bodies"], accessory["bodies"]
        self.assertAlmostEqual(volume(junction_body), 0.1 ** 3, places=12)
        self.assertAlmostEqual(volume(accessory_body), 3.0 * 0.05 * 0.02, places=12)
        # The wall's bodies end with its junction's, then its accessory's.
        self.assertEqual(wall["bodies"][-2:], [junction_body, accessory_body])
        self.assert_box(self.boxes(U_JUNCTION)[0], U_JUNCTION_BOX)
        self.assert_box(self.boxes(U_ACCESSORY)[0], U_ACCESSORY_BOX)
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": U_CURTAIN_WALL, "moveVector": {"x": 1.0, "y": 2.0, "z": 0.5}}]})
        self.assertTrue(moved["executionResults"][0]["success"])
        try:
            junction, accessory = self.boxes(U_JUNCTION, U_ACCESSORY)
            self.assert_box(junction, shifted(U_JUNCTION_BOX, 1.0, 2.0, 0.5))
            self.assert_box(accessory, shifted(U_ACCESSORY_BOX, 1.0, 2.0, 0.5))
        finally:
            self.host.call("Host.Undo")
        self.assert_box(self.boxes(U_JUNCTION)[0], U_JUNCTION_BOX)

    def created(self, command, key, item):
        answer = self.host.execute_ok(command, {key: [item]})["elements"][0]
        self.assertIn("elementId", answer, answer)
        return answer["elementId"]

    def exposed(self, element_id, covers):
        [item] = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": items(element_id), "coverElements": items(*covers)})[
            "surfaceQuantitiesOfElements"]
        return sum(surface["exposedArea"] for surface in item["surfaces"])

    def test_the_wall_and_its_segment_are_measured_through_their_parts(self):
        # Panels 6 × (2 × 2 × 1.5 + 2 × 3.5 × 0.024), vertical frames 8 × (4 × 1.5 × 0.05 + 2 × 0.05²),
        # horizontal ones 9 × (4 × 2 × 0.05 + 2 × 0.05²).
        whole = 6 * 6.168 + 8 * 0.305 + 9 * 0.405
        # A box flush with the frames' faces at y = 0.025, over x 11..19 and z 0..3: it covers the
        # vertical frames' faces (8 × 0.05 × 1.5) and the horizontal ones' within z 0..3
        # (3 × 2 × (0.025 + 0.05 + 0.025)).
        covered = 8 * 0.05 * 1.5 + 3 * 2 * 0.1
        morph = self.created("CreateMorphs", "morphsData", {"basePoint": {"x": 11.0, "y": 0.025, "z": 0.0}, "size": {"x": 8.0, "y": 0.3, "z": 3.0}})
        try:
            box = self.boxes(morph)[0]["boundingBox3D"]
            self.assertEqual([round(box[k], 9) for k in ("xMin", "yMin", "zMin", "xMax", "yMax", "zMax")], [11.0, 0.025, 0.0, 19.0, 0.325, 3.0])
            for element_id in (CURTAIN_WALL, SEGMENT):
                self.assertAlmostEqual(self.exposed(element_id, []), whole, places=9)
                self.assertAlmostEqual(self.exposed(element_id, [morph]), whole - covered, places=9)
                # Neither the wall nor its parts cover the wall.
                self.assertAlmostEqual(self.exposed(element_id, [morph, CURTAIN_WALL, sample_parts("CurtainWallPanel")[0]]), whole - covered,
                                       places=9)
            parts = sample_parts("CurtainWallFrame") + sample_parts("CurtainWallPanel")
            self.assertAlmostEqual(sum(self.exposed(part, [morph]) for part in parts), whole - covered, places=9)
            # The wall covers the box through its frames.
            self.assertAlmostEqual(self.exposed(morph, []) - self.exposed(morph, [CURTAIN_WALL]), covered, places=9)

            # Touching is no collision by volume; with the surface check it is.
            collisions = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(morph), "elementsGroup2": items(CURTAIN_WALL)})
            self.assertEqual(collisions, {"collisions": []})
            collisions = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(morph), "elementsGroup2": items(CURTAIN_WALL),
                                                                "settings": {"volumeTolerance": 0.001, "performSurfaceCheck": True,
                                                                             "surfaceTolerance": 0.001}})
            self.assertEqual([(c["elementId1"], c["elementId2"]) for c in collisions["collisions"]], [(morph, CURTAIN_WALL)])
        finally:
            self.host.call("Host.Undo")

    def test_a_wall_through_the_curtain_wall_collides_with_it_and_its_segment(self):
        # Across the middle column at x = 15, 0.2 thick: through its two panels and three frames.
        wall = self.created("CreateWalls", "wallsData", {"begCoordinate": {"x": 15.0, "y": -1.0}, "endCoordinate": {"x": 15.0, "y": 1.0},
                                                         "thickness": 0.2, "height": 3.0, "zCoordinate": 0.0, "floorIndex": 0})
        try:
            first_panel = sample_parts("CurtainWallPanel")[0]
            collisions = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(wall),
                                                                "elementsGroup2": items(CURTAIN_WALL, SEGMENT, first_panel)})["collisions"]
            self.assertEqual([(c["elementId1"], c["elementId2"], c["hasBodyCollision"]) for c in collisions],
                             [(wall, CURTAIN_WALL, True), (wall, SEGMENT, True)])
            # A curtain wall is one element with its segment and parts.
            collisions = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(CURTAIN_WALL), "elementsGroup2": items(SEGMENT, first_panel)})
            self.assertEqual(collisions, {"collisions": []})
        finally:
            self.host.call("Host.Undo")

    def test_a_created_walls_frames_are_as_wide_and_deep_as_the_tools_frame_class(self):
        # The Curtain Wall tool's cells give every frame its "Mullion" class, 0.05 m wide and 0.15 m deep.
        wall = self.created("CreateCurtainWalls", "curtainWallsData", {"coordinates": [{"x": 40.0, "y": 20.0}, {"x": 46.0, "y": 20.0}],
                                                                        "zCoordinate": 0.0, "floorIndex": 0, "height": 3.0})
        steps = 1
        try:
            frames = self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": items(wall)})["subelements"][0]["cWallFrames"]
            frame_ids = [frame["elementId"] for frame in frames]
            self.assertTrue(frame_ids)
            details = self.host.execute_ok("GetDetailsOfElements", {"elements": items(*frame_ids)})["detailsOfElements"]
            for frame_id, item, detail in zip(frame_ids, self.boxes(*frame_ids), details):
                box = item["boundingBox3D"]
                along_x = box["xMax"] - box["xMin"] > 0.5
                self.assertAlmostEqual(box["yMax"] - box["yMin"], 0.15, places=9, msg=frame_id)
                self.assertAlmostEqual((box["zMax"] - box["zMin"]) if along_x else (box["xMax"] - box["xMin"]), 0.05, places=9, msg=frame_id)
                self.assertEqual(detail["details"]["className"], "Mullion")
                contour = detail["details"]["frameContour"]
                self.assertAlmostEqual(contour["a1"] + contour["a2"], 0.05, places=9)
                self.assertAlmostEqual(contour["b1"] + contour["b2"], 0.15, places=9)
            # The unit's first column given the tool's own class 1 for its left frames: the
            # verticals on its lines (every other one from the start, 7 along 6 m) become "Generic",
            # 0.05 m deep, and stay the elements they were; the others stay "Mullion".
            answer = self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [
                {"elementId": wall, "cells": [{"columnIndex": 0, "rowIndex": 0, "leftFrameClassIndex": 1}]}]})
            steps += 1
            self.assertEqual(answer, {"executionResults": [{"success": True}]})
            after = self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": items(wall)})["subelements"][0]["cWallFrames"]
            self.assertEqual([frame["elementId"] for frame in after], frame_ids)
            details = self.host.execute_ok("GetDetailsOfElements", {"elements": items(*frame_ids)})["detailsOfElements"]
            vertical_names = [(round(d["details"]["begCoordinate"]["x"], 6), d["details"]["className"]) for d in details
                              if abs(d["details"]["begCoordinate"]["x"] - d["details"]["endCoordinate"]["x"]) < 1e-9]
            lines = [40.0 + 2 * (k // 2) + (4 / 3 if k % 2 else 0.0) for k in range(7)]
            self.assertEqual(sorted(vertical_names), [(round(x, 6), "Mullion" if k % 2 else "Generic") for k, x in enumerate(lines)])
            for frame_id, item, detail in zip(frame_ids, self.boxes(*frame_ids), details):
                depth = 0.05 if detail["details"]["className"] == "Generic" else 0.15
                self.assertAlmostEqual(item["boundingBox3D"]["yMax"] - item["boundingBox3D"]["yMin"], depth, places=9, msg=frame_id)
        finally:
            for _ in range(steps):
                self.host.call("Host.Undo")


if __name__ == "__main__":
    unittest.main()
