#!/usr/bin/env python3
"""Builds the heroine's skeletons, and their atlas entries in pack.json, from parts.json.

    content/cast/heroine/rig.py           # rewrites the skeletons, her dressed hair picture and pack.json
    content/cast/heroine/rig.py --check   # fails, naming the file, when one of them is not what the parts make

Every bone and attachment is worked out from the parts' pivots, so moving a part or redrawing it on another
canvas is one edit in parts.json (or the SVG) and one run of this script. Standard library only.

Both skeletons keep bone and skeleton scale at 1: a part drawn smaller is baked smaller instead, each with a
transparent rim of about RIM_PIXELS and a whole number of pixels, so that a point is a pixel.
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RIM_PIXELS = 30
DRAWN_RIM = 30  # the rim every part's SVG canvas already has around its drawing, in its own units

# The make-up window: the game captures x -5..507, y 200..712 of the design area with the close-up standing at
# (320, -600), so this is the face space (x right, y down, 512 x 512) on the screen.
FACE_WINDOW = 512
MAKE_STANDS_AT = (320, -600)
WINDOW_TOP_LEFT = (-5, 712)
PAINTABLE = (0, 305, 507, 712)  # x0, y0, x1, y1 on the design area; the tray covers what lies below
SHOWN_BELOW = 89  # a 9:16 frame shows this much of the design area's surroundings below y 0
CUT_MARGIN = 8  # face units kept past that edge, so that sampling never reaches the cut
FACE_CANVAS = "head"  # the part whose canvas origin the face space is measured from (its viewBox)

# Full length. The face on her make-up quad is this many points across; the body follows at the scale that
# makes the two faces one. Her soles stand this high above the skeleton's origin, so that the shoes show above
# the banner wherever a scene puts her (the lowest is 90 below the design area).
MAKEUP_QUAD = 160
SOLES_AT = 180

# Paint slots of the close-up: each covers its region of the face plus a rim, in face space [x, y, w, h].
PAINT_SLOTS = [
    ("modle/shadow", [76, 12, 360, 395]),
    ("modle/highlight", [76, 12, 360, 395]),
    ("modle/blush", [86, 250, 340, 120]),
    ("modle/eyeline", [80, 170, 352, 160]),
    ("modle/brow", [100, 150, 312, 100]),
    ("modle/lip", [188, 304, 136, 96]),
    ("modle/eyeshadow", [80, 150, 352, 170]),
    ("modle/eyelash", [70, 150, 372, 180]),
]

# Bones: name, parent, the part whose pivot it sits on (None: the skeleton's origin).
BONES = [
    ("root", None, None),
    ("hips", "root", "torso"),
    ("torso", "hips", "torso"),
    ("neck", "torso", "neck"),
    ("head", "neck", "head"),
    ("hair", "head", "hair_back"),
    ("arm_left_upper", "torso", "arm_left_upper"),
    ("arm_left_lower", "arm_left_upper", "arm_left_lower"),
    ("hand_left", "arm_left_lower", "hand_left"),
    ("arm_right_upper", "torso", "arm_right_upper"),
    ("arm_right_lower", "arm_right_upper", "arm_right_lower"),
    ("hand_right", "arm_right_lower", "hand_right"),
    ("leg_left", "hips", "leg_left"),
    ("foot_left", "leg_left", "foot_left"),
    ("leg_right", "hips", "leg_right"),
    ("foot_right", "leg_right", "foot_right"),
]

# The bone each part hangs on; parts not named here hang on the head.
PART_BONES = {
    "torso": "torso", "neck": "neck", "top": "torso", "skirt": "hips", "shoes": "root",
    "hair_back": "hair", "hair_locks": "hair",
    **{f"{limb}_{side}{end}": f"{limb}_{side}{end}" for side in ("left", "right")
       for limb, end in (("arm", "_upper"), ("arm", "_lower"), ("hand", ""), ("leg", ""), ("foot", ""))},
}
# The close-up ends at the shoulders; these parts lie wholly below anything a frame shows.
BELOW_THE_CLOSE_UP = {"hand_left", "hand_right", "leg_left", "leg_right", "foot_left", "foot_right", "shoes"}
CLOSED_EYES = "eyes_closed"
# Make-up lies over the features and under the fringe: its slots follow this part.
PAINT_AFTER = "brow_right"
# Contact lenses: one quad over both irises, in face space, drawn over the irises and under the catch lights,
# lids and lashes (both eyes' whites and irises come before either eye's lid in the drawing order).
LENS_SLOT = ("modle/contact_lens", [128, 202, 256, 112])
LENS_AFTER = "eye_right_iris"

# The spa close-up: the face at the make-up size, standing at (120, 200), with face space's origin at SPA_FACE_AT
# of the design area, so that the face lies inside x 200..500, y 400..800. Her hair is tucked under a towel
# band and a towel wraps her shoulders; the arms and the dress stay under it.
SPA_STANDS_AT = (120, 200)
SPA_FACE_AT = (94, 816)
SPA_LEFT_OUT = {"hair_front", "hair_locks", "top", "skirt", "arm_left_upper", "arm_right_upper", "arm_left_lower",
                "arm_right_lower"}
# Drawings of her spa look, each in the space of the part named (its viewBox is in that part's coordinates), on
# a bone, drawn after the part given. They are parts for the rig like any other.
SPA_PARTS = [
    ("spa_towel", "spa/towel.svg", "top", "torso", "neck"),
    ("spa_band", "spa/band.svg", "head", "head", "brow_right"),
    # a soft sheen that shows once she is clean, then what the treatments take away; all on the head, over the
    # features and under the band
    ("spa_glow", "spa/glow.svg", "head", "head", "cheeks"),
    ("blackeye2", "spa/dark_circles.svg", "head", "head", "eyes_closed"),
    ("dirty2", "spa/dirt.svg", "head", "head", "brow_right"),
    ("freckles2", "spa/blackheads.svg", "head", "head", "dirty2"),
    ("acne4", "spa/spot_left.svg", "head", "head", "freckles2"),
    ("acne5", "spa/spot_right.svg", "head", "head", "acne4"),
    ("acne6", "spa/spot_brow.svg", "head", "head", "acne5"),
    ("liphair2", "spa/lip_fuzz.svg", "head", "head", "acne6"),
    ("mixbrow3", "spa/stray_brow_left.svg", "head", "head", "liphair2"),
    ("mixbrow4", "spa/stray_brow_right.svg", "head", "head", "mixbrow3"),
    # what the tools put on, in front of the band
    ("nosepaste2", "spa/nose_strip.svg", "head", "head", "spa_band"),
    ("dropwater", "spa/drops.svg", "head", "head", "nosepaste2"),
]
SPA_SHOWN_CLEAR = {"dropwater"}  # shown, at alpha 0, for the game to fade in
# Slots the tools paint or lather, transparent quads of the size of their target picture (its viewBox, in face
# space), drawn after the slot given.
SPA_TARGETS = "../../spa/art/targets/"
SPA_PAINT_SLOTS = [
    ("facial_mask2", "wipe.svg", "mixbrow4"),
    ("1", "cream_white.svg", "facial_mask2"),
    ("2", "cream_pink.svg", "1"),
    ("3", "cream_pearl.svg", "2"),
    ("mask", "facial_mask.svg", "3"),
    ("washing_position2", "face_foam.svg", "dropwater"),
    ("bubblerange2", "hair_foam.svg", "washing_position2"),
]
# The rect logics find a slot by its quad grown this much to the right and up; these must stay apart when grown.
RECT_GROWTH = 50
SPA_APART = [("acne4", "acne5", "acne6"), ("mixbrow3", "mixbrow4")]
# Dressed: the full length with the wardrobe's slots in place of the base outfit and of the three hair parts.
# Each slot shows a frame of its own, in the body drawings' space or in the face space, that every item of its
# category fills (content/wardrobe/wardrobe.json lists the items; its first drawing of a category gives the frame).
WARDROBE = os.path.join(HERE, "..", "..", "wardrobe")
DRESS_REPLACES = {"top", "skirt", "shoes", "hair_back", "hair_locks", "hair_front"}
# slot: its bone, the part whose canvas space its frame is drawn in
DRESS_SLOTS = {
    "socks": ("root", "torso"), "shoes": ("root", "torso"), "botum": ("hips", "torso"), "top": ("torso", "torso"),
    "dress": ("torso", "torso"), "necklace": ("torso", "torso"), "hair": ("head", "head"),
    "earring": ("head", "head"), "bag": ("torso", "torso"),
}
# Where they go in the drawing order: right after these parts, in this order. Socks under shoes under the bottom
# under the top under the dress, all of them under the forearms and hands; the hair over the face and body, the
# earrings over the hair and the bag in front of everything.
DRESS_AFTER = {
    "foot_right": ["socks", "shoes"],
    "arm_right_upper": ["botum", "top", "dress", "necklace"],
    PAINT_AFTER: ["model/makeup", "dress/modle/makeup", "hair", "earring", "bag"],
}
MAKEUP_QUADS = {"model/makeup": "makeup", "dress/modle/makeup": "dress_makeup"}
# Her own hair as one picture in front of her: the back hair where the body does not cover it, the locks where
# the head does not, and the fringe. Written by this script; its frame is the hair styles' frame.
DRESS_HAIR = "hair_full.svg"
HAIR_FRAME = [-64, -96, 640, 832]
HAIR_BEHIND_BODY = ["torso", "neck", "arm_left_upper", "arm_right_upper"]
HAIR_BEHIND_HEAD = ["ear_left", "ear_right", "head"]
DRESS_SECONDS = 4.0

IDLE_SECONDS = 8.0
BREATH_SECONDS = 4.0
BLINKS = [(2.6, 0.12), (6.9, 0.12)]  # start and length, seconds
CLOSE_UP_BLINK = (1.6, 0.2)


# Affine maps [a, b, c, d, e, f]: x' = a x + c y + e, y' = b x + d y + f -------------------------------------

def mul(m, n):
    return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3],
            m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]]


def move(x, y):
    return [1, 0, 0, 1, x, y]


def scale(sx, sy):
    return [sx, 0, 0, sy, 0, 0]


def turn(degrees):
    r = math.radians(degrees)
    return [math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0]


def inverse(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return [ia, ib, ic, id_, -(ia * e + ic * f), -(ib * e + id_ * f)]


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def size_of(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


# Parts ------------------------------------------------------------------------------------------------------

def viewbox(file):
    with open(os.path.join(HERE, file), encoding="utf-8") as f:
        root = re.search(r"<svg\b[^>]*>", f.read()).group(0)
    return [float(v) for v in re.search(r'viewBox="([^"]+)"', root).group(1).replace(",", " ").split()]


class Parts:
    """parts.json: each part's canvas (x right, y down) placed in the torso's space, pivot on attach point."""

    def __init__(self, doc):
        self.by_name = {p["name"]: p for p in doc["parts"]}
        self.order = doc["order"]
        self._world = {}

    def world(self, name):
        """Part canvas -> the torso pivot's space (units of the body drawing, y down)."""
        if name not in self._world:
            p = self.by_name[name]
            s = p.get("scale", 1)
            local = mul(move(*p.get("attach", [0, 0])), turn(p.get("rotation", 0)))
            local = mul(mul(local, scale(-s if p.get("flipX") else s, s)), move(-p["pivot"][0], -p["pivot"][1]))
            self._world[name] = mul(self.world(p["parent"]), local) if "parent" in p else local
        return self._world[name]

    def face_space(self):
        """Face space (the face drawings' own coordinates, the make-up picture's pixels) -> the torso's space."""
        vb = viewbox(self.by_name[FACE_CANVAS]["file"])
        return mul(self.world(FACE_CANVAS), move(-vb[0], -vb[1]))

    def face_scale(self):
        return size_of(self.face_space())


class Figure:
    """One skeleton: where the torso's space lands in skeleton space (points, y up) and what it shows."""

    def __init__(self, parts, placement, parts_shown, lowest_face_y=None):
        self.parts = parts
        self.placement = placement
        self.parts_shown = parts_shown
        self.lowest_face_y = lowest_face_y
        self.regions = {}

    def canvas_map(self, name):
        return mul(self.placement, self.parts.world(name))

    def bone_world(self, part):
        if part is None:
            return [1, 0, 0, 1, 0, 0]
        m = self.canvas_map(part)
        px, py = self.parts.by_name[part]["pivot"]
        x, y = apply(m, px, py)
        s = size_of(m)
        # canvas y runs down and skeleton y up, so the turn is read from the flipped map's first column
        return mul(move(x, y), turn(math.degrees(math.atan2(m[1] / s, m[0] / s))))

    def region_of(self, name):
        """The part's region: its drawing at this figure's scale, cropped to a rim of RIM_PIXELS."""
        p = self.parts.by_name[name]
        file = p["file"]
        key = os.path.splitext(file)[0]
        s = size_of(self.canvas_map(name))
        vb = viewbox(file)
        rim = RIM_PIXELS / s - DRAWN_RIM
        box = [vb[0] - rim, vb[1] - rim, vb[2] + 2 * rim, vb[3] + 2 * rim]
        if self.lowest_face_y is not None:
            box = self._cut_below(name, box, vb)
        width, height = math.ceil(box[2] * s - 1e-6), math.ceil(box[3] * s - 1e-6)
        cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
        crop = [cx - width / s / 2, cy - height / s / 2, width / s, height / s]
        region = {"name": key, "from": file, "scale": s, "crop": crop, "size": (width, height)}
        if self.regions.setdefault(key, region) != region:
            raise ValueError(f"{file} is shown at two scales; give one of them a file of its own")
        return region, [crop[0] - vb[0], crop[1] - vb[1], crop[2], crop[3]]

    def _cut_below(self, name, box, vb):
        """Keeps the canvas only down to where it leaves the lowest frame."""
        to_face = mul(inverse(self.parts.face_space()), self.parts.world(name))
        from_face = inverse(to_face)
        cut = max(apply(from_face, fx, self.lowest_face_y)[1] for fx in (0, FACE_WINDOW)) + vb[1]
        bottom = min(box[1] + box[3], cut)
        if bottom <= box[1]:
            raise ValueError(f"{name} lies wholly below the close-up")
        return [box[0], box[1], box[2], bottom - box[1]]

    def attachment(self, canvas_map, bone_world, canvas_box, size, region=None):
        """A region attachment showing the rectangle [x, y, w, h] of a canvas, size pixels, on a bone."""
        m = canvas_map
        s = size_of(m)
        x0, y0, w, h = canvas_box
        cx, cy = apply(m, x0 + w / 2, y0 + h / 2)
        local = mul(inverse(bone_world), [m[0] / s, m[1] / s, -m[2] / s, -m[3] / s, cx, cy])
        a, b, c, d, x, y = local
        det = a * d - b * c
        flipped = det < 0
        if flipped:
            a, b = -a, -b
        if abs(math.hypot(a, b) - 1) > 1e-6 or abs(abs(det) - 1) > 1e-6:
            raise ValueError(f"a picture is skewed or scaled on its bone: {local}")
        result = {"kind": "region"}
        if region is not None:
            result["region"] = region
        result.update(x=x, y=y)
        rotation = math.degrees(math.atan2(b, a))
        if abs(rotation) > 1e-9:
            result["rotation"] = rotation
        if flipped:
            result["scale"] = [-1, 1]
        result["size"] = list(size)
        return result


# The two skeletons -----------------------------------------------------------------------------------------

def home_figure(parts):
    k = MAKEUP_QUAD / FACE_WINDOW / parts.face_scale()
    shoes = parts.by_name["shoes"]
    _, soles = apply(parts.world("shoes"), shoes["size"][0] / 2, shoes["size"][1] - DRAWN_RIM)
    placement = mul(move(0, SOLES_AT), mul(scale(k, -k), move(0, -soles)))
    return Figure(parts, placement, list(parts.order))


def make_figure(parts):
    x0, y0 = WINDOW_TOP_LEFT
    face_to_skeleton = mul(move(x0 - MAKE_STANDS_AT[0], y0 - MAKE_STANDS_AT[1]), scale(1, -1))
    placement = mul(face_to_skeleton, inverse(parts.face_space()))
    lowest = y0 + SHOWN_BELOW + CUT_MARGIN  # face y of the design area's y -SHOWN_BELOW, and a little more
    shown = [n for n in parts.order if n not in BELOW_THE_CLOSE_UP]
    return Figure(parts, placement, shown, lowest_face_y=lowest)


def bones_of(figure, names):
    worlds, bones = {}, []
    for name, parent, part in BONES:
        if name not in names:
            continue
        worlds[name] = figure.bone_world(part)
        local = worlds[name] if parent is None else mul(inverse(worlds[parent]), worlds[name])
        bone = {"name": name}
        if parent is not None:
            bone["parent"] = parent
        bone.update(x=local[4], y=local[5])
        rotation = math.degrees(math.atan2(local[1], local[0]))
        if abs(rotation) > 1e-9:
            bone["rotation"] = rotation
        bones.append(bone)
    return bones, worlds


def bones_holding(part_names):
    parents = {name: parent for name, parent, _ in BONES}
    needed = set()
    for bone in {PART_BONES.get(n, "head") for n in part_names}:
        while bone is not None and bone not in needed:
            needed.add(bone)
            bone = parents[bone]
    return needed


def part_slot(figure, worlds, name):
    bone = PART_BONES.get(name, "head")
    region, box = figure.region_of(name)
    shared = None if region["name"] == name else region["name"]
    attachment = figure.attachment(figure.canvas_map(name), worlds[bone], box, region["size"], shared)
    return {"name": name, "bone": bone}, name, attachment


def face_slot(figure, worlds, slot, face_box, region_name):
    """A slot over a rectangle of face space, on the head, showing a transparent picture of its own."""
    face = mul(figure.placement, figure.parts.face_space())
    width, height = round(face_box[2] * size_of(face)), round(face_box[3] * size_of(face))
    figure.regions[region_name] = {"name": region_name, "from": "blank.svg", "size": (width, height)}
    shared = None if region_name == slot else region_name
    attachment = figure.attachment(face, worlds["head"], face_box, (width, height), shared)
    return {"name": slot, "bone": "head"}, slot, attachment


def skeleton(bones, slots, animation):
    doc = {"format": "skeleton", "version": 1, "bones": bones, "slots": [], "skins": {"default": {}},
           "animations": {"animation": animation}}
    for slot, attachment_name, attachment, shown in slots:
        if shown:
            slot["attachment"] = attachment_name
        doc["slots"].append(slot)
        doc["skins"]["default"].setdefault(slot["name"], {})[attachment_name] = attachment
    return doc


def build_home(parts):
    figure = home_figure(parts)
    bones, worlds = bones_of(figure, {b[0] for b in BONES})
    slots = []
    for name in figure.parts_shown:
        slot, attachment_name, attachment = part_slot(figure, worlds, name)
        slots.append((slot, attachment_name, attachment, name != CLOSED_EYES))
        if name == PAINT_AFTER:
            slots.append(face_slot(figure, worlds, "model/makeup", [0, 0, FACE_WINDOW, FACE_WINDOW], "makeup")
                         + (True,))
    return figure, skeleton(bones, slots, idle_animation())


def build_make(parts):
    figure = make_figure(parts)
    bones, worlds = bones_of(figure, bones_holding(figure.parts_shown))
    slots = []
    for name in figure.parts_shown:
        slot, attachment_name, attachment = part_slot(figure, worlds, name)
        slots.append((slot, attachment_name, attachment, name != CLOSED_EYES))
        if name == CLOSED_EYES:
            # the game fades this one in itself, so it starts shown but transparent
            close = {"name": "close_eye", "bone": slot["bone"], "color": "#ffffff00"}
            slots.append((close, attachment_name, attachment, True))
        if name == LENS_AFTER:
            lens, box = LENS_SLOT
            slots.append(face_slot(figure, worlds, lens, box, lens) + (True,))
        if name == PAINT_AFTER:
            slots += [face_slot(figure, worlds, slot, box, slot) + (True,) for slot, box in PAINT_SLOTS]
    doc = skeleton(bones, slots, blink_animation())
    check_make_geometry(doc)
    return figure, doc


def spa_figure(parts):
    for name, file, space_of, bone, _ in SPA_PARTS:
        vb, own = viewbox(parts.by_name[space_of]["file"]), viewbox(file)
        parts.by_name[name] = {"name": name, "file": file, "size": own[2:], "parent": space_of,
                               "pivot": [vb[0] - own[0], vb[1] - own[1]]}
        PART_BONES.setdefault(name, bone)
    x0, y0 = SPA_FACE_AT
    face_to_skeleton = mul(move(x0 - SPA_STANDS_AT[0], y0 - SPA_STANDS_AT[1]), scale(1, -1))
    placement = mul(face_to_skeleton, inverse(parts.face_space()))
    lowest = y0 + SHOWN_BELOW + CUT_MARGIN
    shown = [n for n in parts.order if n not in BELOW_THE_CLOSE_UP and n not in SPA_LEFT_OUT]
    for name, _, _, _, after in SPA_PARTS:
        shown.insert(shown.index(after) + 1, name)
    return Figure(parts, placement, shown, lowest_face_y=lowest)


def build_spa(parts):
    figure = spa_figure(parts)
    bones, worlds = bones_of(figure, bones_holding(figure.parts_shown))
    slots = []
    for name in figure.parts_shown:
        slot, attachment_name, attachment = part_slot(figure, worlds, name)
        if name in SPA_SHOWN_CLEAR:
            slot["color"] = "#ffffff00"
        slots.append((slot, attachment_name, attachment, name != CLOSED_EYES))
        if name == CLOSED_EYES:
            close = {"name": "close_eye", "bone": slot["bone"], "color": "#ffffff00"}
            slots.append((close, attachment_name, attachment, True))
    for slot_name, target, after in SPA_PAINT_SLOTS:
        box = viewbox(SPA_TARGETS + target)
        at = [s[0]["name"] for s in slots].index(after) + 1
        slots.insert(at, face_slot(figure, worlds, slot_name, box, slot_name) + (True,))
    doc = skeleton(bones, slots, blink_animation())
    check_spa_geometry(doc)
    return figure, doc
def wardrobe_frames():
    """Each category's frame (the root of its first cut's drawing) and its setup picture: its first item for the
    base outfit, nothing for the rest."""
    with open(os.path.join(WARDROBE, "wardrobe.json"), encoding="utf-8") as f:
        doc = json.load(f)
    frames = {"hair": {"from": DRESS_HAIR, "box": HAIR_FRAME, "worn": True}}
    for category in doc["categories"]:
        name = category["name"]
        file = os.path.join(WARDROBE, name, next(iter(category["cuts"])) + ".svg")
        cloth, trim = category["colourways"][0]
        frames[name] = {"from": os.path.relpath(file, HERE).replace(os.sep, "/"), "box": viewbox(file),
                        "size": drawn_size(file), "worn": name in doc["worn"],
                        "colors": {"cloth": cloth, "trim": trim}}
    return frames


def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def drawn_size(file):
    with open(file, encoding="utf-8") as f:
        root = re.search(r"<svg\b[^>]*>", f.read()).group(0)
    return [float(re.search(rf'\b{side}="([0-9.]+)"', root).group(1)) for side in ("width", "height")]


def wardrobe_slot(figure, worlds, slot, frame):
    bone, canvas = DRESS_SLOTS[slot]
    vb = viewbox(figure.parts.by_name[canvas]["file"])
    m = mul(figure.canvas_map(canvas), move(-vb[0], -vb[1]))
    x, y, w, h = frame["box"]
    size = (round(w * size_of(m)), round(h * size_of(m)))
    if "size" in frame and list(size) != frame["size"]:
        raise ValueError(f"{frame['from']} is {frame['size']} pixels; its frame shows {list(size)} at her scale")
    if abs(size[0] - w * size_of(m)) > 1e-3 or abs(size[1] - h * size_of(m)) > 1e-3:
        raise ValueError(f"the frame of {slot} is no whole number of pixels at her scale")
    region = {"name": slot, "from": frame["from"] if frame["worn"] else "blank.svg", "size": size}
    if frame["worn"] and "colors" in frame:
        region["colors"] = frame["colors"]
    figure.regions[slot] = region
    return {"name": slot, "bone": bone}, slot, figure.attachment(m, worlds[bone], frame["box"], size)


def build_dress(parts):
    figure = home_figure(parts)
    figure.parts_shown = [n for n in parts.order if n not in DRESS_REPLACES]
    frames = wardrobe_frames()
    needed = bones_holding(figure.parts_shown) | bones_holding_bones(b for b, _ in DRESS_SLOTS.values())
    bones, worlds = bones_of(figure, needed)
    slots = []
    for name in figure.parts_shown:
        slot, attachment_name, attachment = part_slot(figure, worlds, name)
        slots.append((slot, attachment_name, attachment, name != CLOSED_EYES))
        for extra in DRESS_AFTER.get(name, []):
            if extra in MAKEUP_QUADS:
                quad = [0, 0, FACE_WINDOW, FACE_WINDOW]
                slots.append(face_slot(figure, worlds, extra, quad, MAKEUP_QUADS[extra]) + (True,))
            else:
                slots.append(wardrobe_slot(figure, worlds, extra, frames[extra]) + (True,))
    return figure, skeleton(bones, slots, dress_animation())


def bones_holding_bones(names):
    parents = {name: parent for name, parent, _ in BONES}
    needed = set()
    for bone in names:
        while bone is not None and bone not in needed:
            needed.add(bone)
            bone = parents[bone]
    return needed


def dress_hair_text(parts):
    """Her three hair parts as one drawing in the face space, cut where her body and head lie in front of them."""
    to_face = inverse(parts.face_space())

    def placed(name):
        p = parts.by_name[name]
        vb = viewbox(p["file"])
        return p["file"], mul(to_face, mul(parts.world(name), move(-vb[0], -vb[1])))

    def matrix(m):
        return "matrix(" + " ".join(number(v) for v in m) + ")"

    def pasted(names, indent):
        lines, seen = [], {}
        for name in names:
            file, m = placed(name)
            if file in seen:
                lines.append(f'{indent}<use xlink:href="#hair-full-{seen[file]}" transform="{matrix(m)}"/>')
                continue
            seen[file] = name
            lines.append(f'{indent}<g transform="{matrix(m)}"><g id="hair-full-{name}">{{{{> {file}}}}}</g></g>')
        return lines

    x, y, w, h = HAIR_FRAME
    s = MAKEUP_QUAD / FACE_WINDOW
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{round(w * s)}" height="{round(h * s)}" viewBox="{x} {y} {w} {h}">',
        "  <!-- Her own hair as the dressed figure's one hair picture, in front of her. Written by rig.py from",
        "       parts.json; edit the hair parts, not this. -->",
        "  <defs>",
        '    <filter id="hair-full-shape" x="0" y="0" width="1" height="1" filterUnits="objectBoundingBox">',
        '      <feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/>',
        "    </filter>",
        f'    <mask id="hair-full-head-mask" maskUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}">',
        f'      <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ffffff"/>',
        '      <g id="hair-full-head-shape" filter="url(#hair-full-shape)">',
        *pasted(HAIR_BEHIND_HEAD, "        "),
        "      </g>",
        "    </mask>",
        f'    <mask id="hair-full-body-mask" maskUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}">',
        f'      <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ffffff"/>',
        '      <g filter="url(#hair-full-shape)">',
        *pasted(HAIR_BEHIND_BODY, "        "),
        "      </g>",
        '      <use xlink:href="#hair-full-head-shape"/>',
        "    </mask>",
        "  </defs>",
        '  <g mask="url(#hair-full-body-mask)">{{> hair_back.svg}}</g>',
        '  <g mask="url(#hair-full-head-mask)">{{> hair_locks.svg}}</g>',
        "  {{> hair_front.svg}}",
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


# Animations ------------------------------------------------------------------------------------------------

def swing(extremes, ease="sineInOut"):
    """Keys that swing between extremes; with sineInOut between two extremes the motion is a pure sine."""
    return [{"time": time, "value": value, "ease": ease} for time, value in extremes]


def blink_keys(blinks):
    # the eyes are open from the start: before its first key a track holds that key's value
    keys = [{"time": 0, "value": None}]
    for start, length in blinks:
        keys += [{"time": start, "value": CLOSED_EYES}, {"time": start + length, "value": None}]
    return keys


def idle_animation():
    """Breathing, a slow sway of the head with the hair a little behind it, and two blinks. Every track ends
    where it starts at IDLE_SECONDS, so the loop is seamless; nothing that code sets is keyed."""
    breaths = [(i * BREATH_SECONDS / 2, i % 2) for i in range(round(2 * IDLE_SECONDS / BREATH_SECONDS) + 1)]
    quarter = IDLE_SECONDS / 4
    return {
        "bones": {
            "torso": {"translate": swing([(t, [0, 1.2 * inhaled]) for t, inhaled in breaths])},
            "arm_left_upper": {"rotate": swing([(t, -0.6 * inhaled) for t, inhaled in breaths])},
            "arm_right_upper": {"rotate": swing([(t, 0.6 * inhaled) for t, inhaled in breaths])},
            # a sine from its zero: sineOut up to the extreme, sineIn back down
            "head": {"rotate": [{"time": i * quarter, "value": [0, 1.4, 0, -1.4, 0][i], "ease": "sineOut" if i % 2 == 0
                                 else "sineIn"} for i in range(5)]},
            # the hair turns against the head a quarter turn behind it, so that it trails the sway
            "hair": {"rotate": swing([(0, -0.6), (2 * quarter, 0.6), (4 * quarter, -0.6)])},
        },
        "slots": {CLOSED_EYES: {"attachment": blink_keys(BLINKS)}},
    }


def dress_animation():
    """Played once as the wardrobe opens: a breath, a small turn of the head and a blink, ending as she stood.
    Her arms stay still, so that what she holds stays in her hand."""
    half = DRESS_SECONDS / 2
    return {
        "bones": {
            "torso": {"translate": swing([(0, [0, 0]), (half, [0, 1.2]), (DRESS_SECONDS, [0, 0])])},
            "head": {"rotate": swing([(0, 0), (half, 1.4), (DRESS_SECONDS, 0)])},
        },
        "slots": {CLOSED_EYES: {"attachment": blink_keys([BLINKS[0]])}},
    }


def blink_animation():
    """The close-up holds still for painting: one slow blink as the scene opens, then nothing."""
    return {"slots": {CLOSED_EYES: {"attachment": blink_keys([CLOSE_UP_BLINK])}}}


def check_make_geometry(doc):
    """Places the close-up as the game does and checks every paint slot against the window it must lie in."""
    bones = {}
    for b in doc["bones"]:
        local = mul(move(b.get("x", 0), b.get("y", 0)), turn(b.get("rotation", 0)))
        bones[b["name"]] = mul(bones[b["parent"]], local) if "parent" in b else mul(move(*MAKE_STANDS_AT), local)
    left, bottom, right, top = PAINTABLE
    for slot, _ in PAINT_SLOTS:
        a = doc["skins"]["default"][slot][slot]
        w, h = a["size"]
        m = mul(bones["head"], mul(move(a["x"], a["y"]), turn(a.get("rotation", 0))))
        for cx, cy in ((-w / 2, -h / 2), (w / 2, -h / 2), (-w / 2, h / 2), (w / 2, h / 2)):
            x, y = apply(m, cx, cy)
            if not (left - 1e-6 <= x <= right + 1e-6 and bottom - 1e-6 <= y <= top + 1e-6):
                raise ValueError(f"{slot} reaches ({x:.1f}, {y:.1f}), outside the paintable part of the window")


def slot_quads(doc, stands_at):
    """Each region slot's quad on the design area, [left, bottom, right, top], as the game draws it."""
    bones = {}
    for b in doc["bones"]:
        local = mul(move(b.get("x", 0), b.get("y", 0)), turn(b.get("rotation", 0)))
        bones[b["name"]] = mul(bones[b["parent"]], local) if "parent" in b else mul(move(*stands_at), local)
    quads = {}
    for slot in doc["slots"]:
        name = slot["name"]
        attachments = doc["skins"]["default"].get(name, {})
        a = attachments.get(slot.get("attachment"))
        if not a:
            continue
        w, h = a["size"]
        sx, sy = a.get("scale", [1, 1])
        m = mul(bones[slot["bone"]], mul(move(a["x"], a["y"]), mul(turn(a.get("rotation", 0)), scale(sx, sy))))
        points = [apply(m, cx, cy) for cx, cy in ((-w / 2, -h / 2), (w / 2, -h / 2), (-w / 2, h / 2), (w / 2, h / 2))]
        quads[name] = [min(p[0] for p in points), min(p[1] for p in points), max(p[0] for p in points),
                       max(p[1] for p in points)]
    return quads


def check_spa_geometry(doc):
    """The slots a rect logic tells apart must not meet once grown to the right and up."""
    quads = slot_quads(doc, SPA_STANDS_AT)
    for group in SPA_APART:
        for i, first in enumerate(group):
            for second in group[i + 1:]:
                a, b = quads[first], quads[second]
                if (a[0] < b[2] + RECT_GROWTH and b[0] < a[2] + RECT_GROWTH and a[1] < b[3] + RECT_GROWTH
                        and b[1] < a[3] + RECT_GROWTH):
                    raise ValueError(f"{first} and {second} are too close for the rect logics to tell apart")


# Files -----------------------------------------------------------------------------------------------------

def rounded(value):
    if isinstance(value, float):
        r = round(value, 3)
        return int(r) if r == int(r) else r
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def skeleton_text(doc):
    def line(v):
        return json.dumps(rounded(v), separators=(", ", ": "))

    def keyed(tracks):
        return ",\n".join(f"        {json.dumps(n)}: {line(t)}" for n, t in tracks.items())

    skins = ",\n".join(
        f'      {json.dumps(slot)}: {{' + ", ".join(f"{json.dumps(n)}: {line(a)}" for n, a in atts.items()) + "}"
        for slot, atts in doc["skins"]["default"].items())
    animations = []
    for name, anim in doc["animations"].items():
        parts = [f'      "{kind}": {{\n{keyed(anim[kind])}\n      }}' for kind in ("bones", "slots") if kind in anim]
        animations.append(f'    {json.dumps(name)}: {{\n' + ",\n".join(parts) + "\n    }")
    return (
        '{\n  "format": "skeleton",\n  "version": 1,\n'
        '  "bones": [\n    ' + ",\n    ".join(line(b) for b in doc["bones"]) + "\n  ],\n"
        '  "slots": [\n    ' + ",\n    ".join(line(s) for s in doc["slots"]) + "\n  ],\n"
        '  "skins": {\n    "default": {\n' + skins + "\n    }\n  },\n"
        '  "animations": {\n' + ",\n".join(animations) + "\n  }\n}\n"
    )


def atlas_entry(out, skeleton_file, figure):
    regions = []
    for r in sorted(figure.regions.values(), key=lambda r: r["name"]):
        entry = {"name": r["name"], "from": r["from"]}
        if "crop" not in r:
            entry["size"] = list(r["size"])
            if "colors" in r:
                entry["colors"] = r["colors"]
        elif abs(r["scale"] - 1) > 1e-9 or any(abs(a - b) > 1e-9 for a, b in zip(r["crop"], viewbox(r["from"]))):
            entry.update(scale=r["scale"], crop=r["crop"])
        regions.append(entry)
    return {"out": out, "skeleton": skeleton_file, "regions": rounded_regions(regions)}


def rounded_regions(regions):
    # The crop keeps six decimals so that its pixel size comes out whole after the baker's rounding.
    def exact(v):
        return round(v, 6) if isinstance(v, float) else v

    return [{k: ([exact(x) for x in v] if k == "crop" else exact(v) if k == "scale" else v) for k, v in r.items()}
            for r in regions]


def pack_text(doc):
    lines = []
    for key, entries in doc.items():
        if key != "atlases":
            lines.append(f"  {json.dumps(key)}: " + json.dumps(entries, indent=2).replace("\n", "\n  "))
            continue
        atlases = []
        for a in entries:
            regions = ",\n        ".join(json.dumps(r, separators=(", ", ": ")) for r in a["regions"])
            atlases.append(f'    {{\n      "out": {json.dumps(a["out"])},\n      "skeleton": {json.dumps(a["skeleton"])},\n'
                           f'      "regions": [\n        {regions}\n      ]\n    }}')
        lines.append('  "atlases": [\n' + ",\n".join(atlases) + "\n  ]")
    return "{\n" + ",\n".join(lines) + "\n}\n"


SKELETONS = [
    ("home.skeleton.json", "animation/home/skeleton.atlas", build_home),
    ("make.skeleton.json", "animation/make/skeleton.atlas", build_make),
    ("dress.skeleton.json", "animation/dress/skeleton.atlas", build_dress),
    ("spa.skeleton.json", "animation/spa/skeleton.atlas", build_spa),
]


def outputs():
    with open(os.path.join(HERE, "parts.json"), encoding="utf-8") as f:
        parts = Parts(json.load(f))
    files, atlases = {DRESS_HAIR: dress_hair_text(parts)}, []
    for file, atlas_out, build in SKELETONS:
        figure, doc = build(parts)
        files[file] = skeleton_text(doc)
        atlases.append(atlas_entry(atlas_out, file, figure))
    pack_path = os.path.join(HERE, "pack.json")
    pack = {}
    if os.path.exists(pack_path):
        with open(pack_path, encoding="utf-8") as f:
            pack = json.load(f)
    ours = {a["out"] for a in atlases}
    pack["atlases"] = [a for a in pack.get("atlases", []) if a["out"] not in ours] + atlases
    files["pack.json"] = pack_text(pack)
    return files


CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))


def write_generated(outputs, here, source, remedy, argv, errors=(ValueError,)):
    """What the content generators share: writes each file that `outputs()` makes (named relative to `here`) where
    it differs from what is there, or, given --check, only names the files that differ. Returns the exit status."""
    try:
        made = outputs()
    except errors as e:
        print(f"error: {source}: {e}", file=sys.stderr)
        return 1
    stale = []
    for file, text in made.items():
        path = os.path.normpath(os.path.join(here, file))
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if "--check" in argv:
            stale.append(os.path.relpath(path, CONTENT))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for file in stale:
        print(f"error: content/{file}: {remedy}", file=sys.stderr)
    return 1 if stale else 0


def main(argv):
    return write_generated(outputs, HERE, "content/cast/heroine",
                           "not what parts.json makes; run content/cast/heroine/rig.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
