import json
import os
import struct
import unittest

import pictures
from tests import fixture
from tests.fixture import Content


def png_chunks(data):
    chunks, at = [], 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        chunks.append(data[at + 4 : at + 8].decode())
        at += 12 + length
    return chunks


class WholeBakeTest(unittest.TestCase):
    def test_the_same_sources_bake_to_the_same_bytes(self):
        content = Content(self, *fixture.everything())
        other = os.path.join(os.path.dirname(content.pack), "again")
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.bake(pack=other), 0, content.err)
        files = content.files()
        self.assertEqual(files, content.files(other))
        self.assertIn("animation/home/skeleton.png", files)
        for name in files:
            with self.subTest(name=name):
                self.assertEqual(content.read(name), content.read(name, other))

    def test_pictures_carry_nothing_but_their_pixels(self):
        content = Content(self, *fixture.everything())
        self.assertEqual(content.bake(), 0, content.err)
        for name in ("content/home/badge.png", "animation/home/skeleton.png", "dress/dress/icon/1.png"):
            self.assertEqual(set(png_chunks(content.read(name))) - {"IDAT"}, {"IHDR", "IEND"}, name)
        self.assertTrue(content.read("content/bg/home.jpg").startswith(b"\xff\xd8"))

    def test_a_skeleton_gets_the_sizes_of_its_atlas_regions(self):
        content = Content(self, *fixture.everything())
        self.assertEqual(content.bake(), 0, content.err)
        atlas = json.loads(content.read("animation/home/skeleton.atlas"))
        regions = {r["name"]: r for page in atlas["pages"] for r in page["regions"]}
        self.assertEqual(regions["small"]["size"], [32, 32])
        skeleton = json.loads(content.read("animation/home/skeleton.json"))
        self.assertEqual(skeleton["skins"]["default"]["body"]["badge"]["size"], [64, 64])


class AtlasTrimTest(unittest.TestCase):
    DOT = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
<rect x="10" y="5" width="10" height="10" fill="#ff0000"/></svg>
"""
    NOTHING = """<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"></svg>
"""

    def test_a_region_keeps_its_pixels_and_a_clear_one_around_them_but_a_meshed_one_stays_whole(self):
        files = {"dot.svg": self.DOT, "nothing.svg": self.NOTHING,
                 "model.skeleton.json": json.dumps(fixture.skeleton())}
        recipe = {"atlases": [
            {"out": "a/one.atlas", "regions": ["dot.svg", "nothing.svg"]},
            {"out": "b/model.atlas", "skeleton": "model.skeleton.json",
             "regions": [{"name": "badge", "from": "dot.svg"}]}]}
        content = Content(self, files, recipe)
        self.assertEqual(content.bake(), 0, content.err)
        regions = {r["name"]: r for page in json.loads(content.read("a/one.atlas"))["pages"] for r in page["regions"]}
        dot, nothing = regions["dot"], regions["nothing"]
        self.assertEqual((dot["size"], dot["orig"], dot["offset"]), ([12, 12], [40, 30], [9, 4]))
        self.assertEqual((nothing["size"], nothing["orig"], nothing["offset"]), ([1, 1], [24, 24], [0, 0]))
        # The kept pixels are the picture's own, where the region says, inside their clear margin.
        x, y = dot["xy"]
        self.assertEqual(pictures.alpha_box(content.read("a/one.png"), "page"), (x + 1, y + 1, x + 11, y + 11))

        meshed = json.loads(content.read("b/model.atlas"))["pages"][0]["regions"][0]
        self.assertEqual((meshed["size"], "orig" in meshed), ([40, 30], False))
        skeleton = json.loads(content.read("b/model.json"))
        self.assertEqual(skeleton["skins"]["default"]["body"]["badge"]["size"], [40, 30])


class IncrementalTest(unittest.TestCase):
    def setUp(self):
        files = {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE, "plain.svg": fixture.SHINE.replace(
            "{{badge_highlight}}", "{{mint}}"), "tools.table.json": json.dumps(fixture.table())}
        recipe = {
            "pictures": [{"out": "a.png", "from": "badge.svg", "colors": {"badge": "rose"}},
                         {"out": "b.png", "from": "plain.svg"}],
            "tables": [{"out": "t.csv", "from": "tools.table.json"}],
        }
        self.content = Content(self, files, recipe)
        self.assertEqual(self.content.bake(), 0, self.content.err)

    def rebaked(self):
        before = self.content.stamps()
        self.assertEqual(self.content.bake(), 0, self.content.err)
        after = self.content.stamps()
        return sorted(f for f in after if before.get(f) != after[f])

    def test_nothing_changed_bakes_nothing(self):
        self.assertEqual(self.rebaked(), [])
        self.assertIn("0 baked, 3 up to date", self.content.out)

    def test_only_what_a_change_reaches_is_baked_again(self):
        palette = json.loads(json.dumps(fixture.PALETTE))
        palette["colors"]["rose_highlight"] = "#ffffff"
        cases = [
            ("an included part", lambda: self.content.write("shine.svg", fixture.SHINE + "\n"), ["a.png"]),
            ("a colour the picture uses", lambda: self.content.write("palette.json", palette, top=True), ["a.png"]),
            ("a colour nobody uses", lambda: self.content.write("palette.json", {"colors": {
                **palette["colors"], "gold": "#f0d080"}}, top=True), []),
            ("a table", lambda: self.content.write("tools.table.json", {**fixture.table(), "rows": []}), ["t.csv"]),
        ]
        for what, change, expected in cases:
            with self.subTest(change=what):
                change()
                self.assertEqual(self.rebaked(), expected)

    def test_an_output_spoilt_in_the_pack_is_baked_again(self):
        with open(self.content.path("t.csv"), "ab") as f:
            f.write(b"x")
        self.assertEqual(self.rebaked(), ["t.csv"])

    def test_an_output_dropped_from_its_recipe_leaves_the_pack(self):
        self.content.recipe({"pictures": [{"out": "b.png", "from": "plain.svg"}]})
        self.assertEqual(self.content.bake(), 0, self.content.err)
        self.assertEqual(self.content.files(), ["b.png"])


class BrokenSourceTest(unittest.TestCase):
    CASES = [
        ("badge.svg", fixture.BADGE.replace("{{badge}}", "{{nosuch}}"), "unknown colour {{nosuch}}"),
        ("badge.svg", fixture.BADGE.replace("</svg>", ""), "not well-formed SVG"),
        ("tap.score", "part celesta\n  H5\n", "line 2: 'H5' is not a note"),
        ("menu.layout.json", '{"format": "layout", ', "not valid JSON"),
        ("menu.layout.json", {**fixture.layout(), "root": {"type": "Sprite"}}, "root.image: is missing"),
        ("model.skeleton.json", {**fixture.skeleton(), "bones": [{"name": "root"}, {"name": "a", "parent": "a"}]},
         'bones[1].parent: "a" is the bone itself'),
        ("hand.armature.json", {"format": "armature", "version": 2, "armatures": []}, "version: expected 1"),
        ("spark.particles.json", {**fixture.particles(), "maxParticles": 10 ** 9}, "maxParticles: 1000000000 is out"),
        ("tools.table.json", {**fixture.table(), "rows": [{"tag": 'say "hi"'}]}, "cannot hold a quote"),
    ]

    def test_a_broken_source_is_named_and_leaves_no_output(self):
        files, recipe = fixture.everything()
        made_by = {"badge.svg": "content/home/badge.png", "tap.score": "sound/tap.mp3",
                   "menu.layout.json": "studio/ui/empty.csb", "model.skeleton.json": "animation/home/skeleton.json",
                   "hand.armature.json": "animation/hand/hand.ExportJson",
                   "spark.particles.json": "content/home/play_sparkle.plist",
                   "tools.table.json": "spa/tool/SpaConfig0001.csv"}
        for name, broken, reason in self.CASES:
            with self.subTest(source=name, reason=reason):
                content = Content(self, files, recipe)
                self.assertEqual(content.bake(), 0, content.err)
                content.write(name, broken)
                self.assertEqual(content.bake(), 1)
                self.assertIn(f"content/home/{name}: ", content.err)
                self.assertIn(reason, content.err)
                self.assertFalse(os.path.exists(content.path(made_by[name])))
                self.assertEqual(content.work_left(), [])
                content.write(name, files[name])
                self.assertEqual(content.bake(), 0, content.err)
                self.assertTrue(os.path.exists(content.path(made_by[name])))

    def test_a_broken_recipe_is_named_and_touches_nothing(self):
        content = Content(self, {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE},
                          {"pictures": [{"out": "a.png", "from": "badge.svg", "colors": {"badge": "rose"}}]})
        self.assertEqual(content.bake(), 0, content.err)
        content.recipe({"pictures": [{"out": "a.gif", "from": "badge.svg"}]})
        self.assertEqual(content.bake(), 1)
        self.assertIn("content/home/pack.json: pictures[0].out: must end in .png or .jpg", content.err)
        self.assertEqual(content.files(), ["a.png"])

    def test_a_palette_that_names_a_colour_twice_fails(self):
        content = Content(self, {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE},
                          {"pictures": [{"out": "a.png", "from": "badge.svg", "colors": {"badge": "rose"}}]})
        colors = json.dumps(fixture.PALETTE["colors"])[1:-1]
        content.write("palette.json", '{"colors": {' + colors + ', "rose": "#ff0000"}}', top=True)
        self.assertEqual(content.bake(), 1)
        self.assertIn("a colour is named twice: rose", content.err)

    def test_two_recipes_may_not_make_the_same_file(self):
        content = Content(self, {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE},
                          {"pictures": [{"out": "a.png", "from": "badge.svg", "colors": {"badge": "rose"}}]})
        content.folder = "spa"
        content.write("badge.svg", fixture.BADGE)
        content.recipe({"pictures": [{"out": "a.png", "from": "badge.svg", "colors": {"badge": "mint"}}]})
        self.assertEqual(content.bake(), 1)
        self.assertIn("a.png is also made from content/", content.err)


class TableTest(unittest.TestCase):
    def test_rows_end_in_cr_lf_and_braced_cells_are_quoted(self):
        doc = {"columns": ["tag", "defaultImg", "page", "dragPoint", "note"], "defaults": {"page": 1},
               "rows": [{"tag": "cream", "defaultImg": "spa/tool/cream.png", "dragPoint": [0.5, 0]},
                        {"tag": "towel", "page": 2, "dragPoint": "{1,0.25}", "note": "soft, warm"}]}
        content = Content(self, {"t.table.json": json.dumps(doc)}, {"tables": [{"out": "t.csv", "from": "t.table.json"}]})
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.read("t.csv"), b'tag,defaultImg,page,dragPoint,note\r\n'
                                                b'cream,spa/tool/cream.png,1,"{0.5,0}",\r\n'
                                                b'towel,,2,"{1,0.25}","soft, warm"\r\n')

    def test_a_cell_under_no_column_fails(self):
        doc = {"columns": ["tag"], "rows": [{"tag": "a", "tga": "b"}]}
        content = Content(self, {"t.table.json": json.dumps(doc)}, {"tables": [{"out": "t.csv", "from": "t.table.json"}]})
        self.assertEqual(content.bake(), 1)
        self.assertIn("rows[0].tga: is not one of the columns", content.err)


class IconFolderTest(unittest.TestCase):
    def icons(self, count):
        return {"icons": [{"folder": "dress/top/icon", "size": [24, 24], "colors": {"badge": "rose"},
                           "items": ["badge.svg"] * count}]}

    def test_icons_are_numbered_from_one_and_nothing_else_stays(self):
        content = Content(self, {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE}, self.icons(3))
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.files(), ["dress/top/icon/1.png", "dress/top/icon/2.png", "dress/top/icon/3.png"])
        with open(content.path("dress/top/icon/notes.txt"), "w") as f:
            f.write("left here by hand")
        content.recipe(self.icons(2))
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.files(), ["dress/top/icon/1.png", "dress/top/icon/2.png"])

    def test_nothing_else_may_be_baked_into_an_icon_folder(self):
        recipe = {**self.icons(1), "pictures": [{"out": "dress/top/icon/frame.png", "from": "badge.svg",
                                                 "colors": {"badge": "mint"}}]}
        content = Content(self, {"badge.svg": fixture.BADGE, "shine.svg": fixture.SHINE}, recipe)
        self.assertEqual(content.bake(), 1)
        self.assertIn("lies in the icon folder dress/top/icon", content.err)


class FileTest(unittest.TestCase):
    PAGE = "<!doctype html>\r\n<p>Caf\u00e9 \u2014 nothing is sent.</p>\n"

    def test_a_file_is_copied_byte_for_byte_and_follows_its_source(self):
        content = Content(self, {"page.html": self.PAGE}, {"files": [{"out": "content/privacy/page.html",
                                                                      "from": "page.html"}]})
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.read("content/privacy/page.html"), self.PAGE.encode("utf-8"))
        content.write("page.html", "<p>changed</p>")
        self.assertEqual(content.bake(), 0, content.err)
        self.assertEqual(content.read("content/privacy/page.html"), b"<p>changed</p>")

    def test_a_missing_file_is_named_and_leaves_no_output(self):
        content = Content(self, {}, {"files": [{"out": "content/privacy/page.html", "from": "gone.html"}]})
        self.assertEqual(content.bake(), 1)
        self.assertIn("content/home/gone.html: cannot read", content.err)
        self.assertEqual(content.files(), [])


if __name__ == "__main__":
    unittest.main()
