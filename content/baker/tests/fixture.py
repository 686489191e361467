"""A small content folder written to a temporary place, and a way to bake it."""

import io
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bake  # noqa: E402

PALETTE = {
    "colors": {
        "rose": "#f4a7b9", "rose_shade": "#d97b93", "rose_highlight": "#fde1e8",
        "mint": "#a8e0c8", "mint_shade": "#72bfa0", "mint_highlight": "#e0f7ec",
    }
}

BADGE = """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<circle cx="32" cy="32" r="28" fill="{{badge}}" stroke="{{badge_shade}}" stroke-width="3"/>
{{> shine.svg}}
</svg>
"""
SHINE = """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<ellipse cx="24" cy="22" rx="8" ry="5" fill="{{badge_highlight}}"/></svg>
"""


class Content:
    """A content folder and its pack, both in a temporary directory that goes when the test ends."""

    def __init__(self, test, files, recipe, folder="home"):
        self._tmp = tempfile.TemporaryDirectory()
        test.addCleanup(self._tmp.cleanup)
        self.root = os.path.join(self._tmp.name, "content")
        self.pack = os.path.join(self._tmp.name, "build", "content")
        self.folder = folder
        self.write("palette.json", json.dumps(PALETTE), top=True)
        for name, text in files.items():
            self.write(name, text)
        self.recipe(recipe)

    def write(self, name, text, top=False):
        path = os.path.join(self.root, name) if top else os.path.join(self.root, self.folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text if isinstance(text, str) else json.dumps(text))

    def recipe(self, doc):
        self.write("pack.json", doc)

    def bake(self, pack=None, jobs=2):
        out, err = io.StringIO(), io.StringIO()
        code = bake.Bake(self.root, pack or self.pack, jobs, False, out, err).run()
        self.out, self.err = out.getvalue(), err.getvalue()
        return code

    def path(self, out, pack=None):
        return os.path.join(pack or self.pack, out)

    def read(self, out, pack=None):
        with open(self.path(out, pack), "rb") as f:
            return f.read()

    def files(self, pack=None):
        root = pack or self.pack
        found = []
        for folder, _, names in os.walk(root):
            found += [os.path.relpath(os.path.join(folder, n), root) for n in names]
        return sorted(found)

    def stamps(self):
        return {f: os.stat(self.path(f)).st_mtime_ns for f in self.files()}

    def work_left(self):
        work = os.path.join(os.path.dirname(self.pack), ".content-baker", "work")
        return os.listdir(work) if os.path.isdir(work) else []


def layout():
    return {
        "format": "layout", "version": 1, "size": [640, 960],
        "root": {"type": "Node", "name": "root", "children": [
            {"type": "Button", "name": "btn_play", "position": [320, 300], "images": {"normal": "content/home/badge.png"},
             "sound": "sound/tap.mp3", "pin": {"bottom": 40},
             "keys": {"scale": [{"frame": 0, "value": [0, 0], "ease": "backOut"}, {"frame": 20, "value": [1, 1]}]}},
            {"type": "CheckBox", "name": "cb_music", "images": {"background": "a.png", "cross": "b.png"}},
        ]},
        "animations": [{"name": "in", "from": 0, "to": 20}, {"name": "standby", "from": 21, "to": 80}],
    }


def skeleton():
    return {
        "format": "skeleton", "version": 1,
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 50}, {"name": "head", "parent": "body"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "badge"}, {"name": "face", "bone": "head"}],
        "skins": {"default": {
            "body": {"badge": {"kind": "region"}},
            "face": {
                "skin": {"kind": "mesh", "region": "badge", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                         "vertices": [0, 0, 10, 0, 0, 10]},
                "cheek": {"kind": "weightedMesh", "region": "badge", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                          "vertices": [[["head", 0, 0, 1]], [["head", 9, 0, 0.5], ["body", 9, 0, 0.5]],
                                       [["body", 0, 9, 1]]]},
                "hit": {"kind": "boundingBox", "vertices": [0, 0, 10, 0, 0, 10]},
            },
        }},
        "animations": {"idle": {
            "bones": {"body": {"rotate": [{"time": 0, "value": 0, "ease": "sineInOut"}, {"time": 1, "value": 5}]}},
            "slots": {"face": {"attachment": [{"time": 0, "value": "skin"}, {"time": 0.5, "value": None}]}},
        }},
    }


def armature():
    return {
        "format": "armature", "version": 1,
        "armatures": [{"name": "hand", "bones": [
            {"name": "arm", "displays": [{"image": "arm.png"}]},
            {"name": "finger", "parent": "arm", "x": 20, "displays": [{"image": "finger.png"}], "display": 0},
        ], "movements": [{"name": "tap", "frames": 30, "loop": False,
                          "bones": {"finger": {"rotate": [{"frame": 0, "value": 0}, {"frame": 30, "value": -20}],
                                               "display": [{"frame": 15, "value": -1}]}},
                          "events": [{"frame": 15, "name": "touch"}]}]}],
    }


def particles():
    return {
        "format": "particles", "version": 1, "texture": "spark.png", "maxParticles": 40,
        "life": [1.0, 0.3], "angle": [90, 30], "speed": [120, 20], "gravity": [0, -60],
        "startSize": [24, 6], "endSize": [4, 2], "startColor": "#f4a7b9", "endColor": "#ffffff00", "blend": "additive",
    }


def table():
    return {
        "columns": ["tag", "defaultImg", "page", "dragPoint"],
        "defaults": {"page": 1},
        "rows": [{"tag": "cream", "defaultImg": "spa/tool/cream.png", "dragPoint": [0.5, 0]},
                 {"tag": "towel", "defaultImg": "spa/tool/towel.png", "page": 2}],
    }


SCORE = "tempo 160\npart celesta\n  C5:1/2 G5\n"
LOOP = "tempo 240\nbeats 4\nloop\npart marimba\n  C5 E5 G5 E5\n"


def everything():
    """Sources and a recipe with one output of every kind."""
    files = {
        "badge.svg": BADGE, "shine.svg": SHINE, "tap.score": SCORE, "loop.score": LOOP,
        "menu.layout.json": json.dumps(layout()), "model.skeleton.json": json.dumps(skeleton()),
        "hand.armature.json": json.dumps(armature()), "spark.particles.json": json.dumps(particles()),
        "tools.table.json": json.dumps(table()),
    }
    recipe = {
        "pictures": [{"out": "content/home/badge.png", "from": "badge.svg", "colors": {"badge": "rose"}},
                     {"out": "content/bg/home.jpg", "from": "badge.svg", "colors": {"badge": "mint"}, "size": [48, 72]}],
        "icons": [{"folder": "dress/dress/icon", "size": [32, 32], "colors": {"badge": "mint"},
                   "items": ["badge.svg", {"from": "badge.svg", "crop": [0, 0, 32, 32], "colors": {"badge": "rose"}}]}],
        "atlases": [{"out": "animation/home/skeleton.atlas", "skeleton": "model.skeleton.json",
                     "regions": [{"name": "badge", "from": "badge.svg", "colors": {"badge": "rose"}},
                                 {"name": "small", "from": "badge.svg", "colors": {"badge": "mint"}, "scale": 0.5}]}],
        "sounds": [{"out": "sound/tap.mp3", "from": "tap.score"}, {"out": "bgm/home.wav", "from": "loop.score"}],
        "voices": [{"out": "sound/hello.mp3", "say": "Hello!", "seconds": 2}],
        "tables": [{"out": "spa/tool/SpaConfig0001.csv", "from": "tools.table.json"}],
        "layouts": [{"out": "studio/ui/empty.csb", "from": "menu.layout.json"}],
        "armatures": [{"out": "animation/hand/hand.ExportJson", "from": "hand.armature.json"}],
        "particles": [{"out": "content/home/play_sparkle.plist", "from": "spark.particles.json"}],
    }
    return files, recipe
