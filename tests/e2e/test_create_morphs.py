"""A morph script over HTTP on the sample project: a box, a frustum and a body with a hole and a
wire edge are created, read back with GetDetailsOfElements, and each body read back builds the
same morph again."""

import unittest

from orvak_host import GENERAL_FAILURE, HostTestCase


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


# A 4 × 4 × 1 slab-like solid whose top has a square hole through to the bottom, and one wire edge
# standing up from a corner: 16 vertices, 4 + 4 side faces, the top and bottom with a hole each
# and the four inner walls of the hole.
def holed_block():
    outer = [(0, 0), (4, 0), (4, 4), (0, 4)]
    inner = [(1, 1), (3, 1), (3, 3), (1, 3)]
    vertices = [p3(x, y, 0) for x, y in outer] + [p3(x, y, 1) for x, y in outer] + \
        [p3(x, y, 0) for x, y in inner] + [p3(x, y, 1) for x, y in inner] + [p3(0, 0, 3)]
    polygons = [
        {"vertexIds": [0, 3, 2, 1], "holes": [{"vertexIds": [8, 9, 10, 11]}]},      # bottom, seen from below
        {"vertexIds": [4, 5, 6, 7], "holes": [{"vertexIds": [12, 15, 14, 13]}]},    # top
    ]
    for i in range(4):
        j = (i + 1) % 4
        polygons.append({"vertexIds": [i, j, j + 4, i + 4]})                       # outer sides
        polygons.append({"vertexIds": [8 + j, 8 + i, 12 + i, 12 + j]})             # the hole's walls
    return {"bodyType": "Solid", "edgeDefault": "HardVisible", "vertices": vertices, "polygons": polygons,
            "wireEdges": [{"vertexIds": [0, 16]}]}


class CreateMorphsTest(HostTestCase):

    def details_of(self, element_ids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": element_ids, "fields": ["details"]})
        return [entry["details"] for entry in answer["detailsOfElements"]]

    def create(self, items):
        answer = self.host.execute_ok("CreateMorphs", {"morphsData": items})
        self.assertEqual(len(answer["elements"]), len(items), answer)
        for entry in answer["elements"]:
            self.assertIn("elementId", entry, answer)
        return [entry for entry in answer["elements"]]

    def assert_same_body(self, first, second):
        for key in ("bodyType", "edgeDefault", "isClosed", "vertices", "polygons"):
            self.assertEqual(first.get(key), second.get(key), key)
        self.assertEqual(first.get("wireEdges"), second.get("wireEdges"))

    def test_box_frustum_and_holed_body_read_back_in_the_shape_they_were_made_from(self):
        surface = {"guid": "81EBC741-B6F8-4987-94A7-DA70219CFB65"}
        created = self.create([
            {"basePoint": p3(20, 0, 0), "size": p3(2, 1, 3), "surfaceId": surface},
            {"basePoint": p3(25, 0, 0), "size": p3(1, 1, 1), "topExpansion": 0.5, "cutFillPen": 300},
            {"basePoint": p3(30, 0, 0.5), "body": holed_block()},
        ])
        box, frustum, block = self.details_of(created)

        self.assertEqual(box["origin"], p3(20, 0, 0))
        self.assertEqual(box["surfaceId"]["guid"].upper(), surface["guid"])
        self.assertEqual(len(box["body"]["vertices"]), 8)
        self.assertEqual([face.get("surfaceId", {}).get("guid", "").upper() for face in box["body"]["polygons"]], [surface["guid"]] * 6)
        self.assertTrue(box["body"]["isClosed"])
        self.assertNotIn("edgeOverrides", box["body"])
        self.assertNotIn("wireEdges", box["body"])

        self.assertEqual(frustum["cutFillPen"], 300)
        top = [v for v in frustum["body"]["vertices"] if v["z"] == 1]
        self.assertEqual(sorted((v["x"], v["y"]) for v in top), [(-0.5, -0.5), (-0.5, 1.5), (1.5, -0.5), (1.5, 1.5)])

        self.assertEqual(block["origin"], p3(30, 0, 0.5))
        self.assertEqual(block["body"]["bodyType"], "Solid")
        self.assertEqual(block["body"]["polygons"][0]["holes"], [{"vertexIds": [8, 9, 10, 11]}])
        self.assertEqual(block["body"]["wireEdges"], [{"vertexIds": [0, 16]}])

        # Each body read back, sent back unchanged, builds the same morph.
        again = self.create([{"basePoint": details["origin"], "body": details["body"]} for details in (box, frustum, block)])
        for first, second in zip((box, frustum, block), self.details_of(again)):
            self.assert_same_body(first["body"], second["body"])
            self.assertEqual(second["origin"], first["origin"])

    def test_the_home_story_follows_the_base_point_unless_given(self):
        between, given = self.create([
            {"basePoint": p3(40, 0, 4.5), "size": p3(1, 1, 1)},
            {"basePoint": p3(42, 0, 4.5), "size": p3(1, 1, 1), "floorIndex": 0},
        ])
        for entry, story in ((between, 1), (given, 0)):
            record = self.host.call("Host.GetElementRecord", {"elementId": entry["elementId"]})
            self.assertEqual(record["floorInd"], story)
            self.assertEqual(record["record"]["tranmat"][11], 4.5)  # the translation keeps the z

    def test_a_refused_body_is_answered_in_its_place(self):
        answer = self.host.execute_ok("CreateMorphs", {"morphsData": [
            {"basePoint": p3(0, 0, 0), "body": {"vertices": [p3(0, 0, 0), p3(1, 0, 0), p3(0, 1, 0)], "polygons": [{"vertexIds": [0, 1, 2]}]}},
            {"basePoint": p3(0, 0, 0), "size": p3(1, 1, 1)},
        ]})
        self.assertEqual(answer["elements"][0], {"error": {"code": GENERAL_FAILURE,
                                                           "message": "A Solid Morph body needs at least 4 vertices and 4 faces to form a closed volume."}})
        self.assertIn("elementId", answer["elements"][1])


if __name__ == "__main__":
    unittest.main()
