"""The photo booth's pictures, sounds and particles in the baked pack: every name the booth and its layouts ask
for, at the sizes they are laid out for. Run after a bake; MAKEOVER_PACK names the pack (default build/content)."""

import functools
import json
import os
import struct
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.environ.get("MAKEOVER_PACK", os.path.join(HERE, "..", "..", "build", "content"))
ITEMS = range(1, 9)

UI = ["btn_photo", "btn_bg", "tabs", "bg2", "bg3", "bg_on", "photobox", "save", "map", "close", "bar",
      "btn_frame", "btn_sticker", "btn_text"]
EFFECTS = ["star_fall", "golden_powder", "g_powder", "fireworks", "heart", "silver_powder_new"]
PATHS = (
    ["content/bg/2.jpg", "content/guide/4.png", "ui/studio_ui/public/public_btn_next.png"]
    + [f"content/photo/ui/{name}.png" for name in UI]
    + [f"content/photo/{kind}/{n}.png" for kind in ("biankuang", "tiezhi", "wenzi") for n in ITEMS]
    + [f"content/photoUI/{kind}/{n}.png" for kind in ("biankuang", "tiezhi", "wenzi") for n in ITEMS]
    + ["particle/photo_photo.plist"] + [f"particle/photo_{effect}.plist" for effect in EFFECTS]
    + ["sound/story/photo.mp3", "sound/bgm/photo and voting.mp3", "sound/ui/button_camera.mp3",
       "sound/ui/button_common2.mp3", "sound/ui/magic.wav"]
)


def in_pack(name):
    return os.path.join(PACK, name)


def png_size(name):
    with open(in_pack(name), "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


@functools.lru_cache(maxsize=None)
def png_rows(name):
    """The unfiltered rows of an 8-bit RGBA PNG, top first."""
    with open(in_pack(name), "rb") as f:
        data = f.read()
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    assert (depth, kind) == (8, 6), f"{name} is not 8-bit RGBA"
    idat, at = b"", 8
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        if tag == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride = zlib.decompress(idat), width * 4
    rows, previous = [], bytearray(stride)
    for row in range(height):
        line = raw[row * (stride + 1):(row + 1) * (stride + 1)]
        kind, line = line[0], bytearray(line[1:])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append(line)
        previous = line
    return rows


def png_alpha(name, x, y):
    return png_rows(name)[y][x * 4 + 3]


class PhotoPackTest(unittest.TestCase):
    def test_every_name_the_booth_asks_for_is_in_the_pack(self):
        missing = [name for name in PATHS if not os.path.isfile(in_pack(name))]
        self.assertEqual(missing, [])

    def test_pictures_fit_the_places_laid_out_for_them(self):
        # name, the (min, max) width and height it may have
        cases = [("content/photo/ui/photobox.png", (472, 472), (780, 780)),
                 ("content/photo/ui/btn_photo.png", (110, 130), (110, 130)),
                 # the row of items hangs 20 below the shelf's top and is 80 tall: 120 puts it in the middle
                 ("content/photo/ui/bar.png", (640, 720), (120, 120)),
                 ("content/photo/ui/bg_on.png", (96, 96), (96, 96))]
        cases += [(f"content/photo/ui/bg{n}.png", (96, 96), (96, 96)) for n in (2, 3)]
        cases += [(f"content/photo/biankuang/{n}.png", (480, 480), (680, 680)) for n in ITEMS]
        cases += [(f"content/photo/tiezhi/{n}.png", (120, 180), (100, 180)) for n in ITEMS]
        cases += [(f"content/photo/wenzi/{n}.png", (200, 250), (60, 140)) for n in ITEMS]
        # the row lines its cells up by their tops, so every icon is as tall as the row
        cases += [(f"content/photoUI/{kind}/{n}.png", (1, 160), (80, 80))
                  for kind in ("biankuang", "tiezhi", "wenzi") for n in ITEMS]
        for name, (least_w, most_w), (least_h, most_h) in cases:
            with self.subTest(name):
                width, height = png_size(name)
                self.assertTrue(least_w <= width <= most_w, f"{width} wide")
                self.assertTrue(least_h <= height <= most_h, f"{height} high")

    def test_icon_folders_hold_their_eight_icons_and_nothing_else(self):
        for kind in ("biankuang", "tiezhi", "wenzi"):
            with self.subTest(kind):
                found = sorted(os.listdir(in_pack(f"content/photoUI/{kind}")))
                self.assertEqual(found, sorted(f"{n}.png" for n in ITEMS))

    def test_frames_are_clear_where_the_heroine_stands_and_closed_at_the_edges(self):
        # the frame shows x 17..477 of its picture on every screen shape: its band must be there, its middle clear
        for n in ITEMS:
            name = f"content/photo/biankuang/{n}.png"
            with self.subTest(name):
                self.assertEqual(png_alpha(name, 247, 340), 0)
                self.assertEqual(png_alpha(name, 247, 600), 0)
                for x, y in [(20, 340), (474, 340), (247, 4), (247, 676)]:
                    self.assertGreater(png_alpha(name, x, y), 200, f"no band at ({x}, {y})")

    def test_the_flash_is_short_and_ends(self):
        with open(in_pack("particle/photo_photo.plist"), encoding="utf-8") as f:
            flash = json.load(f)
        self.assertIn("duration", flash)
        self.assertLessEqual(flash["duration"] + flash["life"][0] + flash["life"][1], 1.0)

    def test_effect_textures_are_in_the_pack(self):
        for effect in ["photo"] + EFFECTS:
            name = f"particle/photo_{effect}.plist"
            with self.subTest(name):
                with open(in_pack(name), encoding="utf-8") as f:
                    texture = json.load(f)["texture"]
                self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(in_pack(name)), texture)), texture)


if __name__ == "__main__":
    unittest.main()
