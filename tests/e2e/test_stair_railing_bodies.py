"""The 3D bodies of stairs and railings over HTTP: a stair of 10 risers of 0.18 m and treads of
0.28 m, 1.2 m wide, answers its risers, treads and structure as closed bodies whose volume and box
are computed by hand, and a railing its posts at its height; both boxes follow a move, its undo and
its redo; a railing across the stair collides with it and a section shows both; the sample's stair
and railing have boxes of their own."""

import unittest

from orvak_host import HostTestCase, SavedSampleTestCase

SAMPLE_STAIR = {"guid": "9692E1F6-DC6F-46E7-B8BB-7A0B501C8E42"}	# (1, 7.1) -> (4, 7.1), 1 m wide, 3 m high
SAMPLE_RAILING = {"guid": "AAD7A29E-9FC5-4BC9-8C1A-A8E4FB16E3B3"}	# (1, 6.6) -> (4, 6.6), 1.1 m high

# Treads 0.04 thick, risers 0.02 thick under each tread's front (the last one on the top tread's
# rear), a structure 0.15 thick plumb whose top runs through the treads' rear lower edges.
# Treads 9 x 0.28 x 1.2 x 0.04 = 0.12096; risers 9 x 0.02 x 1.2 x 0.14 + 0.02 x 1.2 x 0.18 = 0.03456;
# structure 1.2 x (0.15 x (2.52 - 0.04 / (0.18 / 0.28)) - 0.15^2 / (2 x 0.18 / 0.28)) = 0.4214.
STAIR_VOLUME = 0.57692
STAIR_BOX = {"xMin": 30.0, "xMax": 32.52, "yMin": 19.4, "yMax": 20.6, "zMin": 0.0, "zMax": 1.8}
# Posts 0.05 square at the nodes (30, 25), (32, 25), (32, 26.5), square to the leg they start (the
# last to the leg it ends); each leg's handrails reach 0.095 to either side of it.
RAILING_BOX = {"xMin": 29.975, "xMax": 32.095, "yMin": 24.905, "yMax": 26.525, "zMin": 0.0, "zMax": 1.1}


def items(*ids):
    return [{"elementId": i} for i in ids]


def point(x, y):
    return {"x": x, "y": y}


def signed_volume(body):
    """Sum over the faces of the divergence theorem's share: positive for a body whose faces turn outward."""
    vertices = [(v["x"], v["y"], v["z"]) for v in body["vertices"]]
    volume = 0.0
    for polygon in body["polygons"]:
        ids = polygon["vertexIds"]
        a = vertices[ids[0]]
        for b, c in zip((vertices[i] for i in ids[1:-1]), (vertices[i] for i in ids[2:])):
            volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6
    return volume


def box_of(body):
    axes = {"x": [v["x"] for v in body["vertices"]], "y": [v["y"] for v in body["vertices"]], "z": [v["z"] for v in body["vertices"]]}
    return {key: (min if key.endswith("Min") else max)(axes[key[0]]) for key in STAIR_BOX}


def shifted(box, dx, dy, dz):
    return {key: value + {"x": dx, "y": dy, "z": dz}[key[0]] for key, value in box.items()}


class StairRailingBodiesTest(HostTestCase):

    def create(self, command, field, item):
        entry = self.host.execute_ok(command, {field: [item]})["elements"][0]
        self.assertIn("elementId", entry)
        self.addCleanup(self.host.execute, "DeleteElements", {"elements": [entry]})
        return entry["elementId"]

    def bodies(self, element_id):
        return self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(element_id)})["geometries3D"][0]["bodies"]

    def box(self, element_id):
        return self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(element_id)})["boundingBoxes3D"][0]["boundingBox3D"]

    def assertBox(self, actual, expected):
        # A stair's box comes from its bodies' bounds, which the 3D model keeps in single precision.
        self.assertEqual(list(actual), list(expected))
        for key in expected:
            self.assertAlmostEqual(actual[key], expected[key], delta=1e-5, msg=key)

    def assertClosed(self, body):
        walked = set()
        for polygon in body["polygons"]:
            ids = polygon["vertexIds"]
            for edge in zip(ids, ids[1:] + ids[:1]):
                self.assertNotIn(edge, walked)
                walked.add(edge)
        self.assertTrue(all((b, a) in walked for a, b in walked))
        self.assertGreater(signed_volume(body), 0.0)

    def move_undo_redo(self, element_id, expected):
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": element_id, "moveVector": {"x": 1.0, "y": -2.0, "z": 0.5}}]})
        self.assertEqual(moved["executionResults"], [{"success": True}])
        self.assertBox(self.box(element_id), shifted(expected, 1.0, -2.0, 0.5))
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})
        self.assertBox(self.box(element_id), expected)
        self.host.call("Host.Redo")
        self.assertBox(self.box(element_id), shifted(expected, 1.0, -2.0, 0.5))
        self.host.call("Host.Undo")

    def test_a_stair_answers_its_risers_treads_and_structure(self):
        stair = self.create("CreateStairs", "stairsData", {
            "baseLinePoints": [point(30, 20), point(32.52, 20)], "zCoordinate": 0.0, "totalHeight": 1.8, "flightWidth": 1.2,
            "stepNum": 10, "riserHeight": 0.18, "treadDepth": 0.28})
        bodies = self.bodies(stair)
        self.assertEqual(len(bodies), 10 + 9 + 1)
        for body in bodies:
            self.assertClosed(body)
        self.assertAlmostEqual(sum(signed_volume(b) for b in bodies), STAIR_VOLUME, places=9)
        risers, treads = bodies[:10], bodies[10:19]
        # Tread k lies k risers up; riser k stands k - 1 goings along.
        self.assertEqual([round(box_of(t)["zMax"], 9) for t in treads], [round(0.18 * k, 9) for k in range(1, 10)])
        self.assertEqual([round(box_of(r)["xMin"], 9) for r in risers[:9]], [round(30 + 0.28 * k, 9) for k in range(9)])
        self.assertBox(self.box(stair), STAIR_BOX)
        self.move_undo_redo(stair, STAIR_BOX)

    def test_a_railing_answers_a_post_at_every_node_at_its_height(self):
        railing = self.create("CreateRailings", "railingsData", {
            "coordinates": [point(30, 25), point(32, 25), point(32, 26.5)], "height": 1.1, "bottomOffset": 0.0})
        bodies = self.bodies(railing)
        for body in bodies:
            self.assertClosed(body)
        posts = bodies[:3]
        self.assertEqual([(round(b["xMin"], 9), round(b["yMin"], 9), round(b["zMin"], 9), round(b["zMax"], 9)) for b in map(box_of, posts)],
                         [(29.975, 24.975, 0.0, 1.1), (31.975, 24.975, 0.0, 1.1), (31.975, 26.475, 0.0, 1.1)])
        # Per leg its panel, toprail and a handrail on either side.
        self.assertEqual(len(bodies), 3 + 2 * 4)
        self.assertBox(self.box(railing), RAILING_BOX)
        self.move_undo_redo(railing, RAILING_BOX)

    def test_a_railing_across_a_stair_collides_with_its_structure(self):
        stair = self.create("CreateStairs", "stairsData", {
            "baseLinePoints": [point(30, 20), point(32.52, 20)], "zCoordinate": 0.0, "totalHeight": 1.8, "flightWidth": 1.2,
            "stepNum": 10, "riserHeight": 0.18, "treadDepth": 0.28})
        # At x 31 its panel, 0.01 thick, passes through the 0.15 waist: 0.0018 m3, over the 0.001 tolerance.
        across = self.create("CreateRailings", "railingsData", {"coordinates": [point(31, 19), point(31, 21)], "height": 1.1})
        beside = self.create("CreateRailings", "railingsData", {"coordinates": [point(30, 21), point(32, 21)], "height": 1.1})
        collisions = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(stair), "elementsGroup2": items(across, beside)})
        self.assertEqual(collisions["collisions"], [{"elementId1": stair, "elementId2": across, "hasBodyCollision": True,
                                                     "hasClearanceCollision": False}])

        # A section looking north from y 18 to 20.5 shows the stair's flight and the railing across it.
        section = self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": point(29, 18), "endCoordinate": point(34, 18), "depth": 2.5, "name": "Stair"}]})["elements"][0]
        self.addCleanup(self.host.execute, "DeleteElements", {"elements": [section]})
        record = self.host.call("Host.GetElementRecord", {"elementId": section["elementId"]})["record"]
        listed = self.host.execute_ok("GetSectionElements", {"databases": [{"databaseId": {"guid": record["databaseID"]}}]})
        owners = {item["ownerElementId"]["guid"] for item in listed["sectionElements"]}
        self.assertEqual(owners, {stair["guid"], across["guid"]})

    def test_the_sample_stair_and_railing_have_boxes_of_their_bodies(self):
        answer = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(SAMPLE_STAIR, SAMPLE_RAILING)})["boundingBoxes3D"]
        self.assertBox(answer[0]["boundingBox3D"], {"xMin": 1.0, "xMax": 4.0, "yMin": 6.6, "yMax": 7.6, "zMin": 0.0, "zMax": 3.0})
        self.assertBox(answer[1]["boundingBox3D"], {"xMin": 0.975, "xMax": 4.025, "yMin": 6.505, "yMax": 6.695, "zMin": 0.0, "zMax": 1.1})
        self.assertEqual(len(self.bodies(SAMPLE_STAIR)), 18 + 17 + 1)


class StairHiddenIn3DTest(SavedSampleTestCase):
    """Each test starts on the sample reopened: the 3D window's renovation filter is its own again."""

    def test_a_stair_the_3d_window_hides_keeps_the_box_of_its_bodies(self):
        stair = self.host.execute_ok("CreateStairs", {"stairsData": [{
            "baseLinePoints": [point(30, 20), point(32.52, 20)], "zCoordinate": 0.0, "totalHeight": 1.8, "flightWidth": 1.2,
            "stepNum": 10, "riserHeight": 0.18, "treadDepth": 0.28}]})["elements"][0]["elementId"]
        category = next(entry for entry in self.host.execute_ok("GetElementCategories")["categories"] if entry["type"] == "RenovationStatus")
        demolished = next(value["categoryValueId"] for value in category["values"] if value["name"] == "To Be Demolished")
        answer = self.host.execute_ok("SetCategoryValuesOfElements", {"elementCategoryValues": [
            {"elementId": stair, "type": "RenovationStatus", "categoryValueId": demolished}]})
        self.assertEqual(answer["executionResults"], [{"success": True}])
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.host.execute_ok("SetActiveRenovationFilter", {"name": "New Construction"}), {"success": True})
        geometry = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(stair)})["geometries3D"][0]
        self.assertEqual(geometry, {"bodies": []})
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(stair)})["boundingBoxes3D"][0]
        self.assertEqual({key: round(value, 9) for key, value in box["boundingBox3D"].items()}, STAIR_BOX)


if __name__ == "__main__":
    unittest.main()
