import copy
import unittest

from tests import fixture  # noqa: F401  (puts the baker on the path)

import formats  # noqa: E402
from schema import Invalid  # noqa: E402


def edited(doc, change):
    doc = copy.deepcopy(doc)
    change(doc)
    return doc


def atlas():
    return {"format": "atlas", "version": 1, "pages": [{"file": "skeleton.png", "size": [128, 64], "regions": [
        {"name": "badge", "xy": [2, 2], "size": [60, 60]},
        {"name": "eye", "xy": [66, 2], "size": [20, 30], "orig": [24, 34], "offset": [2, 2], "rotate": True}]}]}


def sized_skeleton():
    doc = fixture.skeleton()
    doc["skins"]["default"]["body"]["badge"]["size"] = [64, 64]
    return doc


def first_widget(doc):
    return doc["root"]["children"][0]


class FormatTest(unittest.TestCase):
    """Each good document passes; each broken one fails at the place that is wrong."""

    CHECKERS = {
        "layout": (formats.layout, fixture.layout),
        "skeleton": (lambda d: formats.skeleton(d, {"badge": [64, 64]}), sized_skeleton),
        "atlas": (formats.atlas, atlas),
        "armature": (formats.armature, fixture.armature),
        "particles": (formats.particles, fixture.particles),
    }

    BROKEN = [
        ("layout", lambda d: first_widget(d).update(type="Label"), "root.children[0].type", "expected one of"),
        ("layout", lambda d: first_widget(d).update(opacity=300), "root.children[0].opacity", "out of range"),
        ("layout", lambda d: first_widget(d).update(image="x.png"), "root.children[0].image", "not a known field"),
        ("layout", lambda d: first_widget(d)["images"].pop("normal"), "root.children[0].images.normal", "missing"),
        ("layout", lambda d: first_widget(d)["keys"]["scale"].reverse(), "root.children[0].keys.scale[1].frame",
         "later than"),
        ("layout", lambda d: first_widget(d)["keys"]["scale"][0].update(ease="wobble"),
         "root.children[0].keys.scale[0].ease", "an ease"),
        ("layout", lambda d: d["animations"][1].update(name="in"), "animations[1]", "a second animation"),
        ("layout", lambda d: d["animations"][0].update({"from": 30}), "animations[0].to", "ends before it starts"),
        ("layout", lambda d: d["root"].update(children=[{"type": "Node"}] * 1001), "root.children", "more than 1000"),
        ("skeleton", lambda d: d["bones"].reverse(), "bones[0].parent", "the first bone is the root"),
        ("skeleton", lambda d: d["bones"][1].update(parent="head"), "bones[1].parent", '"head" comes after'),
        ("skeleton", lambda d: d["bones"][1].update(parent="neck"), "bones[1].parent", '"neck" is not a bone'),
        ("skeleton", lambda d: d["slots"][0].update(bone="tail"), "slots[0].bone", "is not a bone"),
        ("skeleton", lambda d: d["slots"][1].update(attachment="nose"), "slots[1].attachment", "not in the default"),
        ("skeleton", lambda d: d["skins"]["default"]["body"]["badge"].update(region="gone"),
         "skins.default.body.badge.region", "not in the atlas"),
        ("skeleton", lambda d: d["skins"]["default"]["face"]["skin"].update(triangles=[0, 1, 3]),
         "skins.default.face.skin.triangles[2]", "out of range"),
        ("skeleton", lambda d: d["skins"]["default"]["face"]["skin"]["vertices"].pop(),
         "skins.default.face.skin.vertices", "need 6"),
        ("skeleton", lambda d: d["skins"]["default"]["face"]["cheek"]["vertices"][1][0].__setitem__(3, 0.9),
         "skins.default.face.cheek.vertices[1]", "add up to 1"),
        ("skeleton", lambda d: d["skins"]["default"]["face"]["hit"].update(kind="circle"),
         "skins.default.face.hit.kind", "expected one of"),
        ("skeleton", lambda d: d["animations"]["idle"]["slots"]["face"]["attachment"][0].update(value="hat"),
         "animations.idle.slots.face.attachment[0].value", "in no skin"),
        ("skeleton", lambda d: d["skins"].update(party=d["skins"].pop("default")), "skins", "named \"default\""),
        ("atlas", lambda d: d["pages"][0]["regions"][1].update(xy=[100, 2]), "pages[0].regions[1]", "past the edge"),
        ("atlas", lambda d: d["pages"][0]["regions"][1].update(offset=[5, 2]), "pages[0].regions[1]",
         "past its original size"),
        ("atlas", lambda d: d["pages"][0]["regions"][1].update(name="badge"), "pages[0].regions[1]", "a second region"),
        ("armature", lambda d: d["armatures"][0]["bones"][0].update(parent="finger"), "armatures[0].bones[0].parent",
         "the first bone is the root"),
        ("armature", lambda d: d["armatures"][0]["bones"][1].update(display=1), "armatures[0].bones[1].display",
         "out of range"),
        ("armature", lambda d: d["armatures"][0]["movements"][0]["events"][0].update(frame=31),
         "armatures[0].movements[0].events[0]", "after the movement's last frame"),
        ("armature", lambda d: d["armatures"][0]["movements"][0]["bones"].update(thumb={}),
         "armatures[0].movements[0].bones.thumb", "is not a bone"),
        ("particles", lambda d: d.update(life=[1, 2]), "life", "never live"),
        ("particles", lambda d: d.update(startColor="pink"), "startColor", "a colour"),
        ("particles", lambda d: d.pop("texture"), "texture", "missing"),
        ("particles", lambda d: d.update(texture="../../etc/passwd"), "texture", "a relative file name"),
    ]

    def test_good_documents_pass(self):
        for name, (checker, good) in self.CHECKERS.items():
            with self.subTest(format=name):
                checker(good())

    def test_broken_documents_fail_where_they_are_wrong(self):
        for name, change, where, reason in self.BROKEN:
            checker, good = self.CHECKERS[name]
            with self.subTest(format=name, where=where):
                with self.assertRaises(Invalid) as caught:
                    checker(edited(good(), change))
                self.assertEqual(caught.exception.where, where)
                self.assertIn(reason, caught.exception.reason)

    def test_a_layout_tells_the_files_it_names(self):
        self.assertEqual(sorted(formats.layout(fixture.layout())),
                         ["a.png", "b.png", "content/home/badge.png", "sound/tap.mp3"])


if __name__ == "__main__":
    unittest.main()
