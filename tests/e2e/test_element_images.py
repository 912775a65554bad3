"""Element previews and room images over HTTP on the sample project: each answer is one line of
base64 text; a PNG is decoded here (its chunks read, its pixels inflated with zlib and unfiltered)
to check its size and what it shows, a JPEG by its markers."""

import base64
import struct
import unittest
import zlib

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
LIVING_ROOM = {"guid": "A0C8536E-626F-40A3-95F2-A985DBA32EE1"}
WHITE = (255, 255, 255, 255)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA or RGB PNG without interlacing."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        at += 12 + length
    width, height, depth, color_type, _, _, interlace = header
    assert depth == 8 and color_type in (2, 6) and interlace == 0, header
    channels = 4 if color_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            row[i] = (row[i] + predictor) & 0xFF
        pixels = [tuple(row[i:i + channels]) + ((255,) if channels == 3 else ()) for i in range(0, stride, channels)]
        rows.append(pixels)
        previous = row
    return width, height, rows


class ElementImagesTest(HostTestCase):

    def image_bytes(self, command, parameters, field):
        text = self.host.execute_ok(command, parameters)[field]
        self.assertNotIn("\n", text)
        return base64.b64decode(text, validate=True)

    def test_preview_image_is_a_png_showing_the_element(self):
        for image_type in ("3D", "2D", "Section"):
            with self.subTest(image_type):
                data = self.image_bytes("GetElementPreviewImage", {"elementId": SOUTH_WALL, "imageType": image_type}, "previewImage")
                width, height, rows = decode_png(data)
                self.assertEqual((width, height), (128, 128))
                drawn = sum(1 for row in rows for pixel in row if pixel != WHITE)
                self.assertGreater(drawn, 100)
                self.assertEqual(rows[0][0], WHITE)

    def test_preview_of_its_own_size_and_as_jpeg(self):
        data = self.image_bytes("GetElementPreviewImage", {"elementId": SOUTH_WALL, "width": 40, "height": 30}, "previewImage")
        self.assertEqual(decode_png(data)[:2], (40, 30))
        data = self.image_bytes("GetElementPreviewImage", {"elementId": SOUTH_WALL, "format": "jpg"}, "previewImage")
        self.assertEqual(data[:2], b"\xff\xd8")
        self.assertEqual(data[-2:], b"\xff\xd9")

    def test_room_image_on_white_and_on_red(self):
        width, height, rows = decode_png(self.image_bytes("GetRoomImage", {"zoneId": LIVING_ROOM}, "roomImage"))
        self.assertEqual((width, height), (256, 256))
        self.assertEqual(rows[0][0], WHITE)
        self.assertNotEqual(rows[128][128], WHITE)
        _, _, red = decode_png(self.image_bytes("GetRoomImage", {"zoneId": LIVING_ROOM, "backgroundColor": {"red": 1}}, "roomImage"))
        self.assertEqual(red[0][0], (255, 0, 0, 255))
        self.assertEqual(red[128][128], rows[128][128])
        jpeg = self.image_bytes("GetRoomImage", {"zoneId": LIVING_ROOM, "format": "jpg"}, "roomImage")
        self.assertEqual(jpeg[:2], b"\xff\xd8")

    def test_sizes_out_of_range_are_refused_by_the_schema(self):
        for parameters in ({"width": 0}, {"height": 4097}):
            with self.subTest(parameters):
                answer = self.host.execute("GetRoomImage", dict({"zoneId": LIVING_ROOM}, **parameters))
                self.assertFalse(answer.get("succeeded", True), answer)

    def test_room_image_of_a_wall_is_an_error(self):
        answer = self.host.execute_ok("GetRoomImage", {"zoneId": SOUTH_WALL})
        self.assertEqual(answer["error"]["message"], "Failed to get room image.")


if __name__ == "__main__":
    unittest.main()
