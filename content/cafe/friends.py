#!/usr/bin/env python3
"""Builds the café's two friends as skeletons, from the heroine's parts, and their atlas entries in pack.json.

    content/cafe/friends.py           # rewrites left.skeleton.json, right.skeleton.json and pack.json
    content/cafe/friends.py --check   # fails, naming the file, when one of them is not what the parts make

The friends are the heroine's rig with their own hair, skin and clothes colours (the same friends as on the home
screen), standing full length. The scene places each skeleton's origin 600 points below the design area, so the
figure stands SOLES_AT above it. Their animations: `m1` a bouncy walk and `m2` a chatty wave (both loop cleanly
and end in the setup pose), `m3` a one-off jump of surprise. Standard library only.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HEROINE = os.path.join(HERE, "..", "cast", "heroine")
sys.path.insert(0, HEROINE)

import rig  # noqa: E402

SOLES_AT = 700  # the design area's y 100, above the banner
FIGURE_SCALE = 1.15  # of the full-length heroine's size, as the café is a closer view

FRIENDS = [
    {
        "side": "left",
        "note": "the friend with the bun and freckles",
        "replace": {"hair_back": "../home/friends/bun_back.svg", "hair_front": "../home/friends/bun_front.svg"},
        "add": {"cheeks": ["../home/friends/freckles.svg"]},
        "colors": {"skin": "skin_tan", "hair": "hair_auburn", "rose": "mint", "lilac": "gold", "bow": "rose",
                   "iris": "#8a6a3e", "iris_shade": "#5a3f22", "iris_highlight": "#d6bb8a"},
    },
    {
        "side": "right",
        "note": "the tall friend with the two puffs of curls",
        "replace": {"hair_back": "../home/friends/puffs_back.svg", "hair_front": "../home/friends/puffs_front.svg"},
        "add": {},
        "colors": {"skin": "skin_deep", "hair": "hair_black", "rose": "lilac", "lilac": "mint", "band": "gold",
                   "iris": "#6a4a34", "iris_shade": "#3e2818", "iris_highlight": "#b8906e", "lip": "#c9707e",
                   "lip_shade": "#a2505f", "lip_highlight": "#e39aa6", "lip_outline": "#7e3a48"},
    },
]
HIDDEN = {"hair_locks"}


def heroine_file(file, here=HERE):
    return os.path.relpath(os.path.join(HEROINE, file), here).replace(os.sep, "/")


def region(figure, part, file, name, here=HERE):
    """A drawing shown on a part's canvas at the figure's scale, with a rim of rig.RIM_PIXELS. The drawing shares
    the part's coordinates, though its own viewBox may frame another window of them; its name is relative to
    `here`, the folder of the recipe that bakes it."""
    s = rig.size_of(figure.canvas_map(part))
    canvas = rig.viewbox(figure.parts.by_name[part]["file"])
    vb = rig.viewbox(os.path.relpath(os.path.join(here, file), HEROINE))
    rim = rig.RIM_PIXELS / s - rig.DRAWN_RIM
    box = [vb[0] - rim, vb[1] - rim, vb[2] + 2 * rim, vb[3] + 2 * rim]
    width, height = math.ceil(box[2] * s - 1e-6), math.ceil(box[3] * s - 1e-6)
    cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
    crop = [cx - width / s / 2, cy - height / s / 2, width / s, height / s]
    entry = {"name": name, "from": file, "scale": s, "crop": crop, "size": (width, height)}
    return entry, [crop[0] - canvas[0], crop[1] - canvas[1], crop[2], crop[3]]


def build(parts, friend, here=HERE, figure_scale=FIGURE_SCALE, soles_at=SOLES_AT):
    """A friend's skeleton, without animations, and its regions. `friend` may also name, in `hide`, parts she
    goes without, and in `shut`, added drawings that start hidden for an animation to show."""
    home = rig.home_figure(parts)
    k = rig.size_of(home.placement) * figure_scale
    shoes = parts.by_name["shoes"]
    _, soles = rig.apply(parts.world("shoes"), shoes["size"][0] / 2, shoes["size"][1] - rig.DRAWN_RIM)
    placement = rig.mul(rig.move(0, soles_at), rig.mul(rig.scale(k, -k), rig.move(0, -soles)))
    hidden = HIDDEN.union(friend.get("hide", ()))
    shown = [n for n in parts.order if n not in hidden]
    figure = rig.Figure(parts, placement, shown)
    bones, worlds = rig.bones_of(figure, {b[0] for b in rig.BONES})
    regions, slots = {}, []

    def add_slot(slot_name, part, file):
        key = os.path.splitext(os.path.basename(file))[0]
        entry, box = region(figure, part, file, key, here)
        if regions.setdefault(key, entry) != entry:
            raise ValueError(f"{file} is shown at two scales")
        bone = rig.PART_BONES.get(part, "head")
        attachment = figure.attachment(figure.canvas_map(part), worlds[bone], box, entry["size"], key)
        slot = {"name": slot_name, "bone": bone}
        slots.append((slot, slot_name, attachment, slot_name not in shut))

    shut = {rig.CLOSED_EYES}.union(friend.get("shut", ()))
    for name in shown:
        file = friend["replace"].get(name) or heroine_file(parts.by_name[name]["file"], here)
        add_slot(name, name, file)
        for extra in friend["add"].get(name, []):
            add_slot(os.path.splitext(os.path.basename(extra))[0], name, extra)
    return rig.skeleton(bones, slots, {}), regions


# Animations ------------------------------------------------------------------------------------------------

def keys(track, ease="sineInOut"):
    return [{"time": t, "value": v, "ease": ease} for t, v in track]


def walk():
    """A bouncy walk on the spot: two steps a second, arms swinging against the legs."""
    step = 0.25
    times = [i * step for i in range(5)]
    swing = [0, 1, 0, -1, 0]
    return {
        "bones": {
            "root": {"translate": keys([(t, [0, 10 * abs(s) if i % 2 else 0]) for i, (t, s) in
                                        enumerate(zip(times, swing))])},
            "leg_left": {"rotate": keys([(t, 7 * s) for t, s in zip(times, swing)])},
            "leg_right": {"rotate": keys([(t, -7 * s) for t, s in zip(times, swing)])},
            "arm_left_upper": {"rotate": keys([(t, -9 * s) for t, s in zip(times, swing)])},
            "arm_right_upper": {"rotate": keys([(t, 9 * s) for t, s in zip(times, swing)])},
            "head": {"rotate": keys([(t, 2 * s) for t, s in zip(times, swing)])},
        },
    }


def wave():
    """Chatting: she lifts her hand, waves twice, tilts her head and blinks, then lowers her arm again."""
    return {
        "bones": {
            "arm_right_upper": {"rotate": keys([(0, 0), (0.4, 128), (1.6, 128), (2.0, 0)])},
            "arm_right_lower": {"rotate": keys([(0, 0), (0.4, 20), (0.7, -10), (1.0, 20), (1.3, -10), (1.6, 20),
                                                (2.0, 0)])},
            "head": {"rotate": keys([(0, 0), (0.5, -4), (1.5, 3), (2.0, 0)])},
            "torso": {"translate": keys([(0, [0, 0]), (1.0, [0, 3]), (2.0, [0, 0])])},
        },
        "slots": {rig.CLOSED_EYES: {"attachment": rig.blink_keys([(1.1, 0.12)])}},
    }


def surprise():
    """A jump of surprise: a crouch, both arms flung up, a hop, and back to standing."""
    return {
        "bones": {
            "root": {"translate": keys([(0, [0, 0]), (0.15, [0, -8]), (0.4, [0, 36]), (0.65, [0, 0]),
                                        (0.8, [0, 10]), (1.0, [0, 0])], "quadOut")},
            "arm_left_upper": {"rotate": keys([(0, 0), (0.3, -140), (0.8, -140), (1.2, 0)])},
            "arm_right_upper": {"rotate": keys([(0, 0), (0.3, 140), (0.8, 140), (1.2, 0)])},
            "arm_left_lower": {"rotate": keys([(0, 0), (0.3, 25), (0.8, 25), (1.2, 0)])},
            "arm_right_lower": {"rotate": keys([(0, 0), (0.3, -25), (0.8, -25), (1.2, 0)])},
            "head": {"rotate": keys([(0, 0), (0.3, 5), (0.9, 5), (1.2, 0)])},
        },
        "slots": {rig.CLOSED_EYES: {"attachment": rig.blink_keys([(0.1, 0.25)])}},
    }


def animations():
    return {"m1": walk(), "m2": wave(), "m3": surprise()}


# Files -----------------------------------------------------------------------------------------------------

def skeleton_text(doc):
    anims = doc.pop("animations")
    doc["animations"] = {"animation": {}}
    text = rig.skeleton_text(doc)
    body = ",\n".join(f"    {json.dumps(name)}: " + json.dumps(rig.rounded(a), separators=(", ", ": "))
                      for name, a in anims.items())
    return text.replace('  "animations": {\n    "animation": {\n\n    }\n  }\n}\n', '  "animations": {\n' + body + "\n  }\n}\n")


def outputs():
    with open(os.path.join(HEROINE, "parts.json"), encoding="utf-8") as f:
        parts = rig.Parts(json.load(f))
    files, atlases = {}, []
    for friend in FRIENDS:
        doc, regions = build(parts, friend)
        doc["animations"] = animations()
        name = f"{friend['side']}.skeleton.json"
        files[name] = skeleton_text(doc)
        entries = []
        for r in sorted(regions.values(), key=lambda r: r["name"]):
            entries.append({"name": r["name"], "from": r["from"], "scale": r["scale"], "crop": r["crop"],
                            "colors": friend["colors"]})
        atlases.append({"out": f"animation/cafe/{friend['side']}/skeleton.atlas", "skeleton": name,
                        "regions": rig.rounded_regions(entries)})
    path = os.path.join(HERE, "pack.json")
    pack = json.load(open(path, encoding="utf-8")) if os.path.exists(path) else {}
    pack["atlases"] = atlases
    files["pack.json"] = rig.pack_text(pack)
    return files


def main(argv):
    return rig.write_generated(outputs, HERE, "content/cafe",
                               "not what the heroine's parts make; run content/cafe/friends.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
