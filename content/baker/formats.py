"""Our file formats, checked: layouts (.csb), skeletons (.json), atlases (.atlas), armatures (.ExportJson) and
particles (.plist). docs/content.md describes each; the tables here are the same description in code."""

from schema import Invalid, at, check, increasing, unique

MAX_FRAME = 60 * 600
MAX_TIME = 600.0
MAX_KEYS = 10000
MAX_VERTICES = 4096
MAX_PIXELS = 8192


def frame_keys(value):
    return ("list", {"frame": ("int", 0, MAX_FRAME), "value": value, "ease?": "ease"}, MAX_KEYS)


def time_keys(value):
    return ("list", {"time": ("num", 0, MAX_TIME), "value": value, "ease?": "ease"}, MAX_KEYS)


def _keys_in_order(tracks, field, where):
    for name, keys in tracks.items():
        increasing(keys, field, at(where, name))


# Layouts ---------------------------------------------------------------------------------------------------

WIDGET_TYPES = ("Node", "Sprite", "ImageView", "Button", "CheckBox", "Panel", "ScrollView", "ListView")

WIDGET = {
    "type": ("enum",) + WIDGET_TYPES,
    "name?": "str",
    "tag?": "int",
    "position?": "vec2",
    "anchor?": "vec2",
    "size?": ("tuple", ("num", 0, 1e5), ("num", 0, 1e5)),
    "scale?": "vec2",
    "rotation?": "num",
    "visible?": "bool",
    "opacity?": ("int", 0, 255),
    "color?": "color",
    "z?": "int",
    "touch?": "bool",
    "pin?": {"left?": "num", "right?": "num", "top?": "num", "bottom?": "num", "percentX?": "num", "percentY?": "num"},
    "sound?": "path",
    "keys?": {
        "offset?": frame_keys("vec2"),
        "scale?": frame_keys("vec2"),
        "rotation?": frame_keys("num"),
        "opacity?": frame_keys(("int", 0, 255)),
        "visible?": frame_keys("bool"),
    },
    "children?": ("list", "widget", 1000),
}

SCROLLING = {"direction?": ("enum", "vertical", "horizontal", "both"), "bounce?": "bool", "clip?": "bool",
             "backgroundImage?": "path"}

WIDGET_EXTRAS = {
    "Node": {},
    "Sprite": {"image": "path"},
    "ImageView": {"image?": "path"},
    "Button": {"images": {"normal": "path", "pressed?": "path", "disabled?": "path"}, "enabled?": "bool"},
    "CheckBox": {
        "images": {"background": "path", "backgroundSelected?": "path", "cross": "path",
                   "backgroundDisabled?": "path", "crossDisabled?": "path"},
        "selected?": "bool",
        "enabled?": "bool",
    },
    "Panel": {"backgroundColor?": "color", "backgroundImage?": "path", "clip?": "bool"},
    "ScrollView": {**SCROLLING, "inner?": "size"},
    "ListView": {**SCROLLING, "direction?": ("enum", "vertical", "horizontal"), "itemMargin?": ("num", 0, 1e4)},
}


def widget(value, where, table):
    if not isinstance(value, dict) or "type" not in value:
        raise Invalid(where, "a widget must be an object with a type")
    check(value["type"], WIDGET["type"], at(where, "type"))
    check(value, {**WIDGET, **WIDGET_EXTRAS[value["type"]]}, where, table)
    if "sound" in value and not value.get("name"):
        raise Invalid(at(where, "sound"), 'a widget with a sound needs a name: its sound lives in "<name>_Audio"')
    _keys_in_order(value.get("keys", {}), "frame", at(where, "keys"))


LAYOUT = {
    "format": ("const", "layout"),
    "version": ("const", 1),
    "size?": "size",
    "root": "widget",
    "animations?": ("list", {"name": "name", "from": ("int", 0, MAX_FRAME), "to": ("int", 0, MAX_FRAME)}, 500),
}


def layout(doc):
    check(doc, LAYOUT, "", {"widget": widget})
    animations = doc.get("animations", [])
    unique(animations, "name", "animations", "animation")
    for i, animation in enumerate(animations):
        if animation["to"] < animation["from"]:
            raise Invalid(at(at("animations", i), "to"), "ends before it starts")
    return list(_layout_files(doc["root"]))


def _layout_files(w):
    for key in ("image", "backgroundImage", "sound"):
        if key in w:
            yield w[key]
    yield from w.get("images", {}).values()
    for child in w.get("children", []):
        yield from _layout_files(child)


# Skeletons -------------------------------------------------------------------------------------------------

BONE = {"name": "name", "parent?": "name", "x?": "num", "y?": "num", "rotation?": "num", "scale?": "vec2",
        "length?": ("num", 0, 1e5)}
SLOT = {"name": "name", "bone": "name", "color?": "color", "attachment?": "name",
        "blend?": ("enum", "normal", "additive", "multiply", "screen")}
INFLUENCE = ("tuple", "name", "num", "num", ("num", 0, 1))
MESH = {"region?": "name", "uvs": ("list", ("num", 0, 1), 2 * MAX_VERTICES),
        "triangles": ("list", ("int", 0, MAX_VERTICES), 3 * MAX_VERTICES), "color?": "color"}
ATTACHMENTS = {
    "region": {"region?": "name", "x?": "num", "y?": "num", "rotation?": "num", "scale?": "vec2", "size": "size",
               "color?": "color"},
    "mesh": {**MESH, "vertices": ("list", "num", 2 * MAX_VERTICES)},
    "weightedMesh": {**MESH, "vertices": ("list", ("list", INFLUENCE, 8), MAX_VERTICES)},
    "boundingBox": {"vertices": ("list", "num", 2 * MAX_VERTICES)},
}


def attachment(value, where, table):
    kind = value.get("kind") if isinstance(value, dict) else None
    if kind not in ATTACHMENTS:
        raise Invalid(at(where, "kind"), "expected one of " + ", ".join(ATTACHMENTS))
    check(value, {"kind": "str", **ATTACHMENTS[kind]}, where, table)


SKELETON = {
    "format": ("const", "skeleton"),
    "version": ("const", 1),
    "bones": ("list", BONE, 1000),
    "slots": ("list", SLOT, 1000),
    "skins": ("map", ("map", ("map", attachment, 200), 1000), 200),
    "animations?": ("map", {
        "bones?": ("map", {"rotate?": time_keys("num"), "translate?": time_keys("vec2"), "scale?": time_keys("vec2")},
                   1000),
        "slots?": ("map", {"color?": time_keys("color"), "attachment?": time_keys(("either", "name", "null"))}, 1000),
    }, 500),
}


def parents_first(bones, where):
    """Each bone's parent must come before it: that rules out unknown parents and cycles in one pass."""
    if bones and "parent" in bones[0]:
        raise Invalid(at(at(where, 0), "parent"), "the first bone is the root and has no parent")
    seen = set()
    for i, bone in enumerate(bones):
        if bone["name"] in seen:
            raise Invalid(at(where, i), f'a second bone named "{bone["name"]}"')
        parent = bone.get("parent")
        if i > 0 and parent is None:
            raise Invalid(at(where, i), "only the first bone may be without a parent")
        if parent is not None and parent not in seen:
            names = {b["name"] for b in bones}
            reason = "is the bone itself" if parent == bone["name"] else (
                "comes after this bone" if parent in names else "is not a bone")
            raise Invalid(at(at(where, i), "parent"), f'"{parent}" {reason}')
        seen.add(bone["name"])
    return seen


def skeleton(doc, regions=None):
    """Checks a skeleton; with the atlas's regions at hand, also that every picture it names is there."""
    check(doc, SKELETON)
    if not doc["bones"]:
        raise Invalid("bones", "a skeleton needs at least its root bone")
    bones = parents_first(doc["bones"], "bones")
    slots = {s["name"]: s for s in doc["slots"]}
    unique(doc["slots"], "name", "slots", "slot")
    for i, slot in enumerate(doc["slots"]):
        if slot["bone"] not in bones:
            raise Invalid(at(at("slots", i), "bone"), f'"{slot["bone"]}" is not a bone')
    if "default" not in doc["skins"]:
        raise Invalid("skins", 'there must be a skin named "default"')
    for skin, by_slot in doc["skins"].items():
        for slot, attachments in by_slot.items():
            where = at(at("skins", skin), slot)
            if slot not in slots:
                raise Invalid(where, f'"{slot}" is not a slot')
            for name, a in attachments.items():
                _attachment_fits(a, at(where, name), bones, regions, name)
    for i, slot in enumerate(doc["slots"]):
        if "attachment" in slot and slot["attachment"] not in doc["skins"]["default"].get(slot["name"], {}):
            raise Invalid(at(at("slots", i), "attachment"), f'"{slot["attachment"]}" is not in the default skin')
    for name, animation in doc.get("animations", {}).items():
        _animation_fits(animation, at("animations", name), bones, slots, doc["skins"])


def _attachment_fits(a, where, bones, regions, name):
    kind = a["kind"]
    if kind == "boundingBox":
        _even(a["vertices"], at(where, "vertices"), 6)
        return
    if regions is not None and a.get("region", name) not in regions:
        raise Invalid(at(where, "region"), f'"{a.get("region", name)}" is not in the atlas')
    if kind == "region":
        return
    _even(a["uvs"], at(where, "uvs"), 6)
    count = len(a["uvs"]) // 2
    wanted = count if kind == "weightedMesh" else 2 * count
    if len(a["vertices"]) != wanted:
        raise Invalid(at(where, "vertices"), f"holds {len(a['vertices'])} entries; the {count} uvs need {wanted}")
    if len(a["triangles"]) % 3 or not a["triangles"]:
        raise Invalid(at(where, "triangles"), "must hold whole triangles, three indices each")
    for i, index in enumerate(a["triangles"]):
        if index >= count:
            raise Invalid(at(at(where, "triangles"), i), f"vertex {index} is out of range (0 to {count - 1})")
    if kind == "weightedMesh":
        for i, influences in enumerate(a["vertices"]):
            _weights_fit(influences, at(at(where, "vertices"), i), bones)


def _weights_fit(influences, where, bones):
    if not influences:
        raise Invalid(where, "a vertex needs at least one bone")
    for j, (bone, _, _, _) in enumerate(influences):
        if bone not in bones:
            raise Invalid(at(where, j), f'"{bone}" is not a bone')
    if abs(sum(w for *_, w in influences) - 1.0) > 0.01:
        raise Invalid(where, "the weights must add up to 1")


def _even(values, where, least):
    if len(values) % 2 or len(values) < least:
        raise Invalid(where, f"must hold x, y pairs, at least {least // 2} of them")


def _animation_fits(animation, where, bones, slots, skins):
    for bone, tracks in animation.get("bones", {}).items():
        if bone not in bones:
            raise Invalid(at(at(where, "bones"), bone), "is not a bone")
        _keys_in_order(tracks, "time", at(at(where, "bones"), bone))
    for slot, tracks in animation.get("slots", {}).items():
        here = at(at(where, "slots"), slot)
        if slot not in slots:
            raise Invalid(here, "is not a slot")
        _keys_in_order(tracks, "time", here)
        known = {n for skin in skins.values() for n in skin.get(slot, {})}
        for i, key in enumerate(tracks.get("attachment", [])):
            if key["value"] is not None and key["value"] not in known:
                raise Invalid(at(at(at(here, "attachment"), i), "value"), f'"{key["value"]}" is in no skin of this slot')


# Atlases ---------------------------------------------------------------------------------------------------

PIXELS = ("int", 0, MAX_PIXELS)
ATLAS = {
    "format": ("const", "atlas"),
    "version": ("const", 1),
    "pages": ("list", {
        "file": "path",
        "size": ("tuple", ("int", 1, MAX_PIXELS), ("int", 1, MAX_PIXELS)),
        "filter?": ("enum", "linear", "nearest"),
        "wrap?": ("enum", "clamp", "repeat"),
        "regions": ("list", {
            "name": "name",
            "xy": ("tuple", PIXELS, PIXELS),
            "size": ("tuple", ("int", 1, MAX_PIXELS), ("int", 1, MAX_PIXELS)),
            "orig?": ("tuple", ("int", 1, MAX_PIXELS), ("int", 1, MAX_PIXELS)),
            "offset?": ("tuple", PIXELS, PIXELS),
            "rotate?": "bool",
        }, 10000),
    }, 64),
}


def atlas(doc):
    """Checks an atlas and gives its regions by name, each with its untrimmed size."""
    check(doc, ATLAS)
    regions = {}
    for p, page in enumerate(doc["pages"]):
        for r, region in enumerate(page["regions"]):
            where = at(at(at("pages", p), "regions"), r)
            if region["name"] in regions:
                raise Invalid(where, f'a second region named "{region["name"]}"')
            _region_fits(region, page["size"], where)
            regions[region["name"]] = region.get("orig", region["size"])
    return regions


def _region_fits(region, page_size, where):
    w, h = region["size"]
    stored = (h, w) if region.get("rotate") else (w, h)
    if region["xy"][0] + stored[0] > page_size[0] or region["xy"][1] + stored[1] > page_size[1]:
        raise Invalid(where, "reaches past the edge of its page")
    orig = region.get("orig", region["size"])
    offset = region.get("offset", [0, 0])
    if offset[0] + w > orig[0] or offset[1] + h > orig[1]:
        raise Invalid(where, "its offset and size reach past its original size")


# Armatures -------------------------------------------------------------------------------------------------

ARMATURE = {
    "format": ("const", "armature"),
    "version": ("const", 1),
    "armatures": ("list", {
        "name": "name",
        "bones": ("list", {
            "name": "name", "parent?": "name", "x?": "num", "y?": "num", "rotation?": "num", "scale?": "vec2",
            "z?": "int", "display?": ("int", -1, 63),
            "displays?": ("list", {"image": "path", "x?": "num", "y?": "num", "rotation?": "num", "scale?": "vec2",
                                   "anchor?": "vec2"}, 64),
        }, 1000),
        "movements?": ("list", {
            "name": "name",
            "frames": ("int", 1, MAX_FRAME),
            "loop?": "bool",
            "bones?": ("map", {
                "rotate?": frame_keys("num"), "translate?": frame_keys("vec2"), "scale?": frame_keys("vec2"),
                "opacity?": frame_keys(("int", 0, 255)), "display?": frame_keys(("int", -1, 63)),
            }, 1000),
            "events?": ("list", {"frame": ("int", 0, MAX_FRAME), "name": "name"}, 1000),
        }, 500),
    }, 100),
}


def armature(doc):
    check(doc, ARMATURE)
    unique(doc["armatures"], "name", "armatures", "armature")
    files = []
    for i, one in enumerate(doc["armatures"]):
        where = at("armatures", i)
        bones = {b["name"]: b for b in one["bones"]}
        parents_first(one["bones"], at(where, "bones"))
        for j, bone in enumerate(one["bones"]):
            _display_fits(bone.get("display"), bone, at(at(at(where, "bones"), j), "display"))
            files += [d["image"] for d in bone.get("displays", [])]
        unique(one.get("movements", []), "name", at(where, "movements"), "movement")
        for j, movement in enumerate(one.get("movements", [])):
            _movement_fits(movement, at(at(where, "movements"), j), bones)
    return files


def _display_fits(index, bone, where):
    count = len(bone.get("displays", []))
    if index is None:
        return
    if not (index == -1 or index < count):
        raise Invalid(where, f"display {index} is out of range: the bone has {count} (-1 hides it)")


def _movement_fits(movement, where, bones):
    last = movement["frames"]
    for name, tracks in movement.get("bones", {}).items():
        here = at(at(where, "bones"), name)
        if name not in bones:
            raise Invalid(here, "is not a bone")
        _keys_in_order(tracks, "frame", here)
        for track, keys in tracks.items():
            if keys and keys[-1]["frame"] > last:
                raise Invalid(at(here, track), f"has a key after the movement's last frame ({last})")
        for i, key in enumerate(tracks.get("display", [])):
            _display_fits(key["value"], bones[name], at(at(at(here, "display"), i), "value"))
    for i, event in enumerate(movement.get("events", [])):
        if event["frame"] > last:
            raise Invalid(at(at(where, "events"), i), f"comes after the movement's last frame ({last})")


# Particles -------------------------------------------------------------------------------------------------

SPREAD = ("tuple", "num", ("num", 0, 1e6))
PARTICLES = {
    "format": ("const", "particles"),
    "version": ("const", 1),
    "texture": "path",
    "maxParticles": ("int", 1, 5000),
    "duration?": ("num", 0.001, 3600),
    "emissionRate?": ("num", 0, 1e5),
    "life": ("tuple", ("num", 0.001, 600), ("num", 0, 600)),
    "angle?": SPREAD,
    "speed?": SPREAD,
    "gravity?": "vec2",
    "radialAccel?": SPREAD,
    "tangentialAccel?": SPREAD,
    "startSize": ("tuple", ("num", 0, 4096), ("num", 0, 4096)),
    "endSize?": ("tuple", ("num", 0, 4096), ("num", 0, 4096)),
    "startSpin?": SPREAD,
    "endSpin?": SPREAD,
    "startColor": "color",
    "startColorVar?": "color",
    "endColor": "color",
    "endColorVar?": "color",
    "sourceVar?": ("tuple", ("num", 0, 1e5), ("num", 0, 1e5)),
    "blend?": ("enum", "normal", "additive"),
    "positionType?": ("enum", "free", "relative", "grouped"),
}


def particles(doc):
    check(doc, PARTICLES)
    if doc["life"][1] >= doc["life"][0]:
        raise Invalid("life", "its spread must be smaller than the life itself, or particles would never live")
    return [doc["texture"]]
