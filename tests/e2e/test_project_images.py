"""Window images over HTTP on the sample project: the floor plan and the 3D window saved as image
files in each format, and the 3D window's image as base64 text, as a user's script sees them."""

import base64
import os
import shutil
import struct
import tempfile
import unittest
import zlib

from orvak_host import HostTestCase, ac_version

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
NOT_AVAILABLE = -2130312313  # 0x81060387
GENERAL = -2130313215  # 0x81060001


def png_chunks(data):
    at = len(PNG_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def png_pixels(data):
    """Width, height and the rows of an 8-bit RGB or RGBA PNG, unfiltered."""
    chunks = list(png_chunks(data))
    width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
    assert depth == 8 and colour in (2, 6), (depth, colour)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            a = row[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + a) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + b) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


class ProjectImagesTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.folder = tempfile.mkdtemp(prefix="orvak-images-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_the_floor_plan_as_a_png_with_its_zoom_and_rotation(self):
        view = self.host.call("Host.GetViewWindow")
        answer = self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("plan.png")})
        self.assertEqual(answer["imageFilePath"], self.path("plan.png"))
        self.assertEqual(answer["rotation"], 0.0)
        for key in ("xMin", "yMin", "xMax", "yMax"):
            self.assertAlmostEqual(answer["zoom"][key], view["zoom"][key])
        width, height, _, rows = png_pixels(self.read("plan.png"))
        self.assertEqual((width, height), (view["width"], view["height"]))
        colours = {row[x:x + 3] for row in rows for x in range(0, len(row), 3)}
        self.assertIn(b"\xff\xff\xff", colours)
        self.assertGreater(len(colours), 1, "the sample's elements are drawn")

    def test_each_format_writes_its_own_file(self):
        signatures = {"png": PNG_SIGNATURE, "jpg": b"\xff\xd8\xff", "bmp": b"BM", "tiff": b"II*\x00", "gif": b"GIF8"}
        for fmt, signature in signatures.items():
            for depth in ("blackAndWhite", "256Colors", "trueColorWithAlpha"):
                with self.subTest(format=fmt, colorDepth=depth):
                    name = f"{fmt}-{depth}.image"
                    self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path(name), "format": fmt,
                                                                      "colorDepth": depth, "dithered": True})
                    self.assertTrue(self.read(name).startswith(signature))
        # An existing file is overwritten, here as a black and white PNG of one bit a pixel.
        self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("png-256Colors.image"), "format": "png",
                                                          "colorDepth": "blackAndWhite"})
        header = next(png_chunks(self.read("png-256Colors.image")))[1]
        self.assertEqual(header[8:10], b"\x01\x03")

    def test_the_entire_drawing_is_not_the_zoom(self):
        self.host.call("Host.SetViewWindow", {"width": 400, "height": 300, "zoom": {"xMin": 500.0, "yMin": 500.0, "xMax": 540.0, "yMax": 530.0}})
        self.addCleanup(self.host.call, "Host.SetViewWindow", {"width": 1000, "height": 700,
                                                                "zoom": {"xMin": -10.0, "yMin": -10.0, "xMax": 40.0, "yMax": 25.0}})
        self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("away.png")})
        _, _, _, rows = png_pixels(self.read("away.png"))
        self.assertEqual({row for row in rows}, {b"\xff" * 1200}, "nothing lies in that zoom")
        self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("whole.png"), "entireDrawing": True})
        width, height, _, rows = png_pixels(self.read("whole.png"))
        self.assertNotEqual((width, height), (400, 300))
        self.assertGreater(len({row for row in rows}), 1)

    def test_the_3d_window_answers_only_the_path(self):
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        answer = self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("model.gif")})
        self.assertEqual(answer, {"imageFilePath": self.path("model.gif")})
        self.assertTrue(self.read("model.gif").startswith(b"GIF8"))

    def test_a_refused_save_writes_nothing(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_ProjectOperation_Save", "code": GENERAL})
        answer = self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("no.png")})
        self.assertEqual(answer["error"]["code"], GENERAL)
        answer = self.host.execute_ok("SaveCurrentWindowAsImage", {"imageFilePath": self.path("folder/that/is/missing.png")})
        self.assertEqual(answer["error"]["code"], GENERAL)
        self.assertEqual(os.listdir(self.folder), [])

    def test_the_3d_window_image_as_one_line_of_base64(self):
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        answer = self.host.execute_ok("GetCurrentViewImage")
        if ac_version() < 30:
            self.assertEqual(answer, {"error": {"code": NOT_AVAILABLE, "message": "Available from Archicad 30."}})
            return
        self.assertNotIn("\n", answer["image"])
        self.assertNotIn("\r", answer["image"])
        data = base64.b64decode(answer["image"], validate=True)
        width, height, _, rows = png_pixels(data)
        self.assertEqual((width, height), (answer["width"], answer["height"]))
        self.assertGreater(len(set(rows)), 1, "the model's bodies are drawn")
        jpg = self.host.execute_ok("GetCurrentViewImage", {"format": "jpg"})
        self.assertTrue(base64.b64decode(jpg["image"]).startswith(b"\xff\xd8\xff"))

    def test_the_photo_rendering_window_before_any_rendering(self):
        answer = self.host.execute_ok("GetCurrentViewImage", {"source": "RenderingWindow"})
        if ac_version() < 30:
            self.assertEqual(answer["error"]["code"], NOT_AVAILABLE)
            return
        self.assertEqual(answer, {"error": {"code": GENERAL, "message":
                                            "The PhotoRendering window has no image: the window is not open, or it has not been rendered yet."}})


if __name__ == "__main__":
    unittest.main()
