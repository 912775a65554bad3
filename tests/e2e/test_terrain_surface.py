"""A site job over HTTP: terrains made with CreateMeshes from survey points are read back through
their 3D bodies, level dimensions and collisions. The surface runs through every point given, so
a ridge of nine points, a level line from edge to edge and a 20 x 20 survey grid have the top
areas, volumes and cuts worked out by hand and by summing the grid's cells here; a level
dimension on them reads the surface's height; a slab 0.33 m above the survey collides with
nothing, and one 0.33 m into it does."""

import math
import unittest

from orvak_host import HostTestCase


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


def survey_height(x, y):
    return 3 + 1.5 * math.sin(x / 5) + 0.05 * y + 0.5 * math.cos(y / 3)


GRID = list(range(0, 40, 2))


def survey_mesh():
    """The outline through the grid's boundary points counter-clockwise, each inner row a level line."""
    last = GRID[-1]
    ring = [(x, 0) for x in GRID[:-1]] + [(last, y) for y in GRID[:-1]] + \
           [(x, last) for x in reversed(GRID[1:])] + [(0, y) for y in reversed(GRID[1:])]
    rows = [{"coordinates": [p3(x, y, survey_height(x, y)) for x in GRID[1:-1]]} for y in GRID[1:-1]]
    return {"skirtType": "SolidBodyWithSkirt", "skirtLevel": 1.0,
            "polygonCoordinates": [p3(x, y, survey_height(x, y)) for x, y in ring], "sublines": rows}


RIDGE_OUTLINE = [p3(0, 0, 0), p3(1, 0, 1), p3(2, 0, 0), p3(2, 1, 0), p3(2, 2, 0), p3(1, 2, 1), p3(0, 2, 0), p3(0, 1, 0)]


def ridge_mesh(ridges):
    return {"skirtType": "SolidBodyWithSkirt", "skirtLevel": 1.0, "ridges": ridges,
            "polygonCoordinates": RIDGE_OUTLINE, "sublines": [{"coordinates": [p3(1, 1, 1)]}]}


def minus(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def newell(points):
    n = [0.0, 0.0, 0.0]
    for a, b in zip(points, points[1:] + points[:1]):
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    return n


def body_figures(bodies):
    """The area of the faces turned upwards, the enclosed volume (divergence theorem) and the vertices."""
    top = volume = 0.0
    vertices = []
    for body in bodies:
        points = [(v["x"], v["y"], v["z"]) for v in body["vertices"]]
        vertices += points
        for polygon in body["polygons"]:
            contours = [polygon["vertexIds"]] + [h["vertexIds"] for h in polygon.get("holes", [])]
            normal = [0.0, 0.0, 0.0]
            for contour in contours:
                part = newell([points[i] for i in contour])
                normal = [normal[k] + part[k] for k in range(3)]
            area = math.sqrt(sum(c * c for c in normal)) / 2
            if normal[2] > 1e-9:
                top += area
            first = points[contours[0][0]]
            volume += sum(normal[k] * first[k] for k in range(3)) / 6
    return top, volume, vertices


class TerrainSurfaceTest(HostTestCase):

    def create_mesh(self, item):
        answer = self.host.execute_ok("CreateMeshes", {"meshesData": [item]})
        self.assertIn("elementId", answer["elements"][0], answer)
        mesh = answer["elements"][0]["elementId"]
        self.addCleanup(self.host.call, "Host.Undo")
        return mesh

    def figures_of(self, element):
        geometry = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": element}]})["geometries3D"][0]
        return body_figures(geometry["bodies"])

    def level_shown(self, mesh, x, y):
        created = self.host.execute_ok("CreateLevelDimensions", {"levelDimensionsData": [
            {"position": {"x": x, "y": y}, "parentElementId": mesh}]})["elements"][0]["elementId"]
        self.addCleanup(self.host.call, "Host.Undo")
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": created}]})
        return details["detailsOfElements"][0]["details"]["level"]

    def test_a_ridge_of_nine_points_is_two_planes_meeting_along_its_crest(self):
        for ridges in ("AllSharp", "AllSmooth", "UserDefined"):
            with self.subTest(ridges=ridges):
                mesh = self.create_mesh(ridge_mesh(ridges))
                # Halfway up the western slope.
                self.assertAlmostEqual(self.level_shown(mesh, 0.5, 1.0), 0.5, places=9)
                top, volume, vertices = self.figures_of(mesh)
                # z = 1 - |x - 1| over 2 x 2: two slopes of 1 x 2 x sqrt(2); the skirt a metre below 0.
                self.assertAlmostEqual(top, 4 * math.sqrt(2), places=9)
                self.assertAlmostEqual(volume, 2 * 2 * 1.0 + 2.0, places=9)
                self.assertIn((1.0, 1.0, 1.0), vertices)

    def test_the_survey_grid_is_the_surface_through_its_four_hundred_points(self):
        mesh = self.create_mesh(survey_mesh())
        # The middle of the cell from (4, 4) to (6, 6), the mean of its corners.
        expected = sum(survey_height(x, y) for x in (4, 6) for y in (4, 6)) / 4
        self.assertAlmostEqual(expected, 4.442, places=3)
        self.assertAlmostEqual(self.level_shown(mesh, 5.0, 5.0), expected, places=9)
        top, volume, vertices = self.figures_of(mesh)
        # z = f(x) + g(y) makes each grid cell a plane: its area is half the cross product of its
        # diagonals, its volume over the skirt (a metre below 0) four times its mean height plus 1.
        cells_area = cells_volume = 0.0
        for x0, x1 in zip(GRID, GRID[1:]):
            for y0, y1 in zip(GRID, GRID[1:]):
                corner = {(x, y): (x, y, survey_height(x, y)) for x in (x0, x1) for y in (y0, y1)}
                d1 = minus(corner[(x1, y1)], corner[(x0, y0)])
                d2 = minus(corner[(x0, y1)], corner[(x1, y0)])
                cells_area += math.sqrt(sum(c * c for c in cross(d1, d2))) / 2
                cells_volume += 4 * (sum(c[2] for c in corner.values()) / 4 + 1.0)
        self.assertAlmostEqual(top, cells_area, places=6)
        self.assertAlmostEqual(volume, cells_volume, places=6)
        self.assertAlmostEqual(top, 1487.6, delta=0.05)
        self.assertAlmostEqual(volume, 7363.8, delta=0.05)
        on_top = {(round(x, 9), round(y, 9)): z for x, y, z in vertices if z > 0}
        for x in GRID:
            for y in GRID:
                self.assertAlmostEqual(on_top[(x, y)], survey_height(x, y), places=9)

    def test_a_level_line_from_edge_to_edge_is_a_ridge_across_the_mesh(self):
        # 10 x 10 from x = 300, 0 along its south edge and 2 along its north edge, a level line at 3
        # across its middle from the west edge to the east edge: two planes meeting along the whole
        # line. Turned about its south-west corner, the line's ends lie on the edges only to a
        # rounding; the figures stay.
        for degrees in (0, 30, 60, 77):
            with self.subTest(degrees=degrees):
                turn = math.radians(degrees)

                def at(x, y, z):
                    return (300 + x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn), z)

                mesh = self.create_mesh({
                    "skirtType": "SolidBodyWithSkirt", "skirtLevel": 1.0,
                    "polygonCoordinates": [p3(*at(0, 0, 0)), p3(*at(10, 0, 0)), p3(*at(10, 10, 2)), p3(*at(0, 10, 2))],
                    "sublines": [{"coordinates": [p3(*at(0, 5, 3)), p3(*at(5, 5, 3)), p3(*at(10, 5, 3))]}]})
                top, volume, vertices = self.figures_of(mesh)
                # The slopes rise 3 over 5 and fall 1 over 5; the solid reaches a metre below 0.
                self.assertAlmostEqual(top, 10 * math.sqrt(34) + 10 * math.sqrt(26), places=9)
                self.assertAlmostEqual(volume, 50 * 1.5 + 50 * 2.5 + 100 * 1.0, places=9)
                rounded = {tuple(round(c, 6) + 0.0 for c in v) for v in vertices}
                for x, z in ((0, 3), (5, 3), (10, 3), (0, -1), (10, -1)):	# the line, and the skirt below its ends
                    self.assertIn(tuple(round(c, 6) + 0.0 for c in at(x, 5, z)), rounded)
                # Above 2.5 from 25/6 m north of the south edge to 7.5 m.
                level = {"basePoint": p3(0, 0, 2.5), "axisX": p3(1, 0, 0), "axisY": p3(0, 1, 0), "axisZ": p3(0, 0, 1)}
                cut = self.host.execute_ok("GetCutPolygonsOfElements", {"elements": [{"elementId": mesh}], "cutPlane": level})
                self.assertAlmostEqual(cut["cutPolygons"][0]["bodies"][0]["area"], 10 * (7.5 - 25 / 6), places=9)

    def test_a_slab_above_the_survey_does_not_collide_with_it_and_one_in_it_does(self):
        mesh = self.create_mesh(survey_mesh())
        # Over the cells from (16, 16) to (20, 20), planes whose highest point is a corner.
        highest = max(survey_height(x, y) for x in (16, 18, 20) for y in (16, 18, 20))
        outline = [{"x": 16, "y": 16}, {"x": 20, "y": 16}, {"x": 20, "y": 20}, {"x": 16, "y": 20}]
        slab = self.host.execute_ok("CreateSlabs", {"slabsData": [{"level": 20.0, "thickness": 0.3, "polygonCoordinates": outline}]})
        slab = slab["elements"][0]["elementId"]
        self.addCleanup(self.host.call, "Host.Undo")
        bottom = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": slab}]})["boundingBoxes3D"][0]["boundingBox3D"]["zMin"]
        for depth, collides in ((0.33, False), (-0.33, True)):
            with self.subTest(depth=depth):
                moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
                    {"elementId": slab, "moveVector": {"x": 0.0, "y": 0.0, "z": highest + depth - bottom}}]})
                self.assertTrue(moved["executionResults"][0]["success"], moved)
                self.addCleanup(self.host.call, "Host.Undo")
                bottom = highest + depth
                answer = self.host.execute_ok("GetCollisions", {"elementsGroup1": [{"elementId": mesh}], "elementsGroup2": [{"elementId": slab}]})
                self.assertEqual(len(answer["collisions"]), 1 if collides else 0, answer)


if __name__ == "__main__":
    unittest.main()
