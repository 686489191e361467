"""Recipes: each content folder's pack.json lists the outputs it makes, their pack paths and their sources.

    {
      "pictures":  [{"out": "content/home/play.png", "from": "play.svg", "size": [200, 200], "colors": {"btn": "mint"}}],
      "icons":     [{"folder": "dress/dress/icon", "size": [96, 96], "items": ["dress1.svg", {"from": "dress2.svg"}]}],
      "atlases":   [{"out": "animation/home/skeleton.atlas", "regions": ["head.svg"], "skeleton": "home.skeleton.json"}],
      "sounds":    [{"out": "sound/play.mp3", "from": "play.score"}],
      "voices":    [{"out": "sound/title.wav", "say": "Hello!", "seconds": 3}],
      "tables":    [{"out": "spa/tool/SpaConfig0001.csv", "from": "spa.table.json"}],
      "layouts":   [{"out": "ui/popup.csb", "from": "popup.layout.json"}],
      "armatures": [{"out": "animation/hand/hand.ExportJson", "from": "hand.armature.json"}],
      "particles": [{"out": "content/home/play_sparkle.plist", "from": "sparkle.particles.json"}],
      "files":     [{"out": "content/privacy/privacy.html", "from": "privacy.html"}]
    }

docs/content.md describes every field.
"""

import os

import atlas
import formats
import palette
import pictures
import sounds
import sources
import tables
from schema import Invalid, at, check
from tools import SOUND_FONT, BakeError

COLORS = ("map", "str", 200)
SHAPE = {
    "size?": ("tuple", ("int", 1, 4096), ("int", 1, 4096)),
    "scale?": ("num", 0.01, 16),
    "crop?": ("tuple", "num", "num", ("num", 0.001, 1e6), ("num", 0.001, 1e6)),
    "colors?": COLORS,
}
DRAWING = {"from": "file", **SHAPE}
ENCODING = {"level?": ("num", -40, 0), "bitrate?": ("enum", 32, 48, 64, 96, 128, 160, 192), "channels?": ("enum", 1, 2)}
DATA = {"out": "path", "from": "file"}
RECIPE = {
    "pictures?": ("list", {"out": "path", **DRAWING, "quality?": ("int", 10, 100)}, 10000),
    "icons?": ("list", {"folder": "path", **SHAPE, "items": ("list", ("either", "file", DRAWING), 1000)}, 1000),
    "atlases?": ("list", {"out": "path", "regions": ("list", ("either", "file", {"name?": "name", **DRAWING}), 5000),
                          "skeleton?": "file"}, 1000),
    "sounds?": ("list", {"out": "path", "from": "file", **ENCODING}, 5000),
    "voices?": ("list", {"out": "path", "say": "name", "voice?": "name", "speed?": ("int", 80, 400),
                         "pitch?": ("int", 0, 99), "seconds?": ("num", 0.1, 60), **ENCODING}, 5000),
    "tables?": ("list", DATA, 1000),
    "layouts?": ("list", DATA, 1000),
    "armatures?": ("list", DATA, 1000),
    "particles?": ("list", DATA, 1000),
    "files?": ("list", DATA, 1000),
}
EXTENSIONS = {
    "pictures": (".png", ".jpg"), "atlases": (".atlas",), "sounds": (".mp3", ".wav"), "voices": (".mp3", ".wav"),
    "tables": (".csv",), "layouts": (".csb",), "armatures": (".ExportJson",), "particles": (".plist",),
}
TOOLS = {
    "picture": ["rsvg-convert", "pngtopnm", "pnmtojpeg"], "atlas": ["rsvg-convert"],
    "tune": ["fluidsynth", "sox", "lame", SOUND_FONT], "voice": ["espeak-ng", "sox", "lame"],
}
CHECKERS = {"layouts": formats.layout, "armatures": formats.armature, "particles": formats.particles}


class Job:
    """One unit of baking: the outputs it writes, what decides their bytes, and how to make them."""

    def __init__(self, kind, outs, shown, plan, make, drawings=(), files=()):
        self.kind = kind
        self.outs = outs  # the first names the job
        self.shown = shown
        self.plan = plan
        self.make = make
        self.drawings = list(drawings)  # (source, colour overrides): sources whose colour names count
        self.files = list(files)  # further sources, read as they are
        self.tools = TOOLS.get(kind, [])
        self.icon_folder = None


class Recipe:
    def __init__(self, path, content):
        self.path = path
        self.folder = os.path.dirname(path)
        self.content = content
        self.shown = self.relative(path)

    def relative(self, path):
        return os.path.relpath(path, os.path.dirname(self.content)).replace(os.sep, "/")

    def source(self, name, where):
        path = os.path.normpath(os.path.join(self.folder, name))
        if os.path.commonpath([path, self.content]) != self.content:
            raise BakeError(self.shown, f"{where}: {name} lies outside the content folder")
        return path


def find(content):
    found = []
    for folder, dirs, files in os.walk(content):
        dirs[:] = sorted(d for d in dirs if d != "baker" and not d.startswith("."))
        if "pack.json" in files:
            found.append(os.path.join(folder, "pack.json"))
    return sorted(found)


def load(path, content, colors):
    recipe = Recipe(path, content)
    doc = sources.load_json(path, recipe.shown, colors)
    try:
        check(doc, RECIPE)
        _check_extensions(doc)
    except Invalid as e:
        raise BakeError(recipe.shown, str(e))
    return recipe, doc


def _check_extensions(doc):
    for group, allowed in EXTENSIONS.items():
        for i, entry in enumerate(doc.get(group, [])):
            if not entry["out"].endswith(allowed):
                raise Invalid(at(at(group, i), "out"), f"must end in {' or '.join(allowed)}")


def jobs(recipe, doc, colors):
    made = []
    for i, entry in enumerate(doc.get("pictures", [])):
        made.append(_picture_job(recipe, entry, at("pictures", i), colors, entry["out"]))
    for i, entry in enumerate(doc.get("icons", [])):
        made += _icon_jobs(recipe, entry, at("icons", i), colors)
    for i, entry in enumerate(doc.get("atlases", [])):
        made.append(_atlas_job(recipe, entry, at("atlases", i), colors))
    for i, entry in enumerate(doc.get("sounds", [])):
        made.append(_tune_job(recipe, entry, at("sounds", i)))
    for entry in doc.get("voices", []):
        plan = {**entry, "shown": recipe.shown}
        made.append(Job("voice", [entry["out"]], recipe.shown, plan, lambda s, work, bake: sounds.voice(s, work)))
    for i, entry in enumerate(doc.get("tables", [])):
        made.append(_data_job(recipe, entry, at("tables", i), "table", tables.make))
    for group, checker in CHECKERS.items():
        for i, entry in enumerate(doc.get(group, [])):
            made.append(_data_job(recipe, entry, at(group, i), group, _checked_maker(checker)))
    for i, entry in enumerate(doc.get("files", [])):
        made.append(_file_job(recipe, entry, at("files", i)))
    return made


def _drawing(recipe, entry, where, colors, shape=None):
    """What a picture is made of; an icon folder's shape is the default for its items."""
    entry = {"from": entry} if isinstance(entry, str) else entry
    merged = {**(shape or {}), **entry}
    plan = {k: merged[k] for k in ("size", "scale", "crop", "colors", "quality") if k in merged}
    plan["svg"] = recipe.source(merged["from"], where)
    plan["shown"] = recipe.relative(plan["svg"])
    try:
        palette.check_overrides(plan.get("colors", {}), colors, recipe.shown)
    except BakeError as e:
        raise BakeError(recipe.shown, f"{where}: {e.reason}")
    return plan


def _bake_picture(plan, work, bake):
    pictures.picture(plan, work, bake.colors)


def _picture_job(recipe, entry, where, colors, out, shape=None):
    plan = {**_drawing(recipe, entry, where, colors, shape), "out": out}
    return Job("picture", [out], plan["shown"], plan, _bake_picture, [(plan["svg"], plan.get("colors", {}))])


def _icon_jobs(recipe, entry, where, colors):
    shape = {k: entry[k] for k in ("size", "scale", "crop", "colors") if k in entry}
    folder = entry["folder"].rstrip("/")
    made = []
    for n, item in enumerate(entry["items"], 1):
        job = _picture_job(recipe, item, at(at(where, "items"), n - 1), colors, f"{folder}/{n}.png", shape)
        job.icon_folder = folder
        made.append(job)
    return made


def _region_name(region, plan):
    if isinstance(region, dict) and "name" in region:
        return region["name"]
    return os.path.splitext(os.path.basename(plan["svg"]))[0]


def _atlas_job(recipe, entry, where, colors):
    regions = []
    for j, region in enumerate(entry["regions"]):
        plan = _drawing(recipe, region, at(at(where, "regions"), j), colors)
        plan["name"] = _region_name(region, plan)
        if any(r["name"] == plan["name"] for r in regions):
            raise BakeError(recipe.shown, f'{at(at(where, "regions"), j)}: a second region named "{plan["name"]}"')
        regions.append(plan)
    plan = {"out": entry["out"], "shown": recipe.shown, "regions": regions}
    outs = [entry["out"], atlas.page_out(entry["out"], 0)]
    drawings = [(r["svg"], r.get("colors", {})) for r in regions]
    if "skeleton" in entry:
        path = recipe.source(entry["skeleton"], at(where, "skeleton"))
        out = entry["out"][: -len(".atlas")] + ".json"
        plan["skeleton"] = {"from": path, "shown": recipe.relative(path), "out": out}
        outs.append(out)
        drawings.append((path, {}))
    return Job("atlas", outs, recipe.shown, plan, lambda s, work, bake: atlas.make(s, work, bake.colors), drawings)


def _tune_job(recipe, entry, where):
    plan = {**entry, "from": recipe.source(entry["from"], where)}
    plan["shown"] = recipe.relative(plan["from"])
    return Job("tune", [entry["out"]], plan["shown"], plan, lambda s, work, bake: sounds.tune(s, work),
               files=[plan["from"]])


def _data_job(recipe, entry, where, kind, make):
    path = recipe.source(entry["from"], where)
    plan = {"out": entry["out"], "from": path, "shown": recipe.relative(path)}
    return Job(kind, [entry["out"]], plan["shown"], plan, make, [(path, {})])


def _file_job(recipe, entry, where):
    """A file the game reads as it is, such as a page it opens: copied byte for byte."""
    plan = {"out": entry["out"], "from": recipe.source(entry["from"], where)}
    plan["shown"] = recipe.relative(plan["from"])
    return Job("file", [entry["out"]], plan["shown"], plan, _copy, files=[plan["from"]])


def _copy(plan, work, bake):
    try:
        with open(plan["from"], "rb") as f:
            work.write(plan["out"], f.read())
    except OSError as e:
        raise BakeError(plan["shown"], f"cannot read: {e.strerror}")


def _checked_maker(checker):
    def make(plan, work, bake):
        doc, named = sources.checked(plan["from"], plan["shown"], bake.colors, checker)
        bake.note_references(plan, named, relative=checker is not formats.layout)
        work.write(plan["out"], sources.dump(doc))

    return make
