#!/usr/bin/env python3
"""Writes the baby's skeleton for the feeding scene from the places and poses named here.

    content/food/baby/baby.py           # rewrites baby.skeleton.json
    content/food/baby/baby.py --check   # fails when baby.skeleton.json is not what this file makes

The baby sits behind the table, her origin 160 points below the design area (where the scene stands her), so that
her romper's top (`dress`, the apron's target) lies over the design area's y 385..625 and her mouth's frame
`1/mouth_1` over y 632..722. Every mouth shares that frame, so the place where food is taken does not move as she
chews. Animations: `daiji` the looped idle (a breath, a sway of the head, a blink), `chi` chewing and `chi2`
drinking (both looped), `jujue` a shake of the head, once. Each keys the eyes and the mouth at its start, so that
none keeps the face of the one before. Standard library only.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "cast", "heroine"))

import rig  # noqa: E402

MIRROR = [-1, 1]
BONES = [
    {"name": "root", "x": 0, "y": 0},
    {"name": "body", "parent": "root", "x": 0, "y": 540},
    {"name": "head", "parent": "body", "x": 0, "y": 250},
    {"name": "arm_left", "parent": "body", "x": -96, "y": 205, "rotation": 9},
    {"name": "arm_right", "parent": "body", "x": 96, "y": 205, "rotation": -9},
]

# Slots in drawing order: (slot, bone, attachment, region, x, y, mirrored). A slot with more pictures lists
# them in FACES.
SLOTS = [
    ("hair_back", "head", "hair_back", "hair_back", 0, 154, False),
    ("body", "body", "body", "body", 0, -70, False),
    ("dress", "body", "dress", "dress", 0, 125, False),
    ("apron", "body", "apron", "apron", 0, 85, False),
    ("arm_left", "arm_left", "arm_left", "arm", 0, -85, False),
    ("arm_right", "arm_right", "arm_right", "arm", 0, -85, True),
    ("ear_left", "head", "ear_left", "ear", -122, 100, False),
    ("ear_right", "head", "ear_right", "ear", 122, 100, True),
    ("head", "head", "head", "head", 0, 112, False),
    ("cheeks", "head", "cheeks", "cheeks", 0, 67, False),
    ("eyes", "head", "eyes", "eyes", 0, 115, False),
    ("nose", "head", "nose", "nose", 0, 77, False),
    ("1/mouth_1", "head", "1/mouth_1", "mouth_smile", 0, 47, False),
    ("hair_front", "head", "hair_front", "hair_front", 0, 206, False),
]
EYES, MOUTH = "eyes", "1/mouth_1"
FACES = {
    EYES: {"eyes_closed": "eyes_closed"},
    MOUTH: {"mouth_open": "mouth_open", "mouth_chew": "mouth_chew", "mouth_suck": "mouth_suck",
            "mouth_pout": "mouth_pout"},
}


def keys(*pairs, ease="sineInOut"):
    return [{"time": t, "value": v, "ease": ease} for t, v in pairs]


def face(eyes, mouth):
    """What the eyes and the mouth show over an animation: lists of (time, attachment)."""
    return {EYES: {"attachment": [{"time": t, "value": v} for t, v in eyes]},
            MOUTH: {"attachment": [{"time": t, "value": v} for t, v in mouth]}}


def animations():
    idle = {
        "bones": {
            "body": {"scale": keys((0, [1, 1]), (1.5, [1.015, 1.025]), (3, [1, 1]))},
            "head": {"rotate": keys((0, 0), (0.75, 3), (1.5, 0), (2.25, -3), (3, 0))},
            "arm_left": {"rotate": keys((0, 0), (1.5, -3), (3, 0))},
            "arm_right": {"rotate": keys((0, 0), (1.5, 3), (3, 0))},
        },
        "slots": face([(0, "eyes"), (2.4, "eyes_closed"), (2.55, "eyes"), (3, "eyes")], [(0, MOUTH), (3, MOUTH)]),
    }
    chewing = {
        "bones": {
            "head": {"rotate": keys((0, 0), (0.2, -2), (0.4, 0), (0.6, 2), (0.8, 0)),
                     "translate": keys((0, [0, 0]), (0.2, [0, -5]), (0.4, [0, 0]), (0.6, [0, -5]), (0.8, [0, 0]))},
            "arm_left": {"rotate": keys((0, 0), (0.4, 6), (0.8, 0))},
            "arm_right": {"rotate": keys((0, 0), (0.4, -6), (0.8, 0))},
        },
        "slots": face([(0, "eyes_closed"), (0.8, "eyes_closed")],
                      [(0, "mouth_open"), (0.2, "mouth_chew"), (0.4, "mouth_open"), (0.6, "mouth_chew"),
                       (0.8, "mouth_open")]),
    }
    drinking = {
        "bones": {
            "head": {"translate": keys((0, [0, 0]), (0.5, [0, 4]), (1, [0, 0]))},
            "body": {"scale": keys((0, [1, 1]), (0.5, [1.01, 1.02]), (1, [1, 1]))},
        },
        "slots": face([(0, "eyes_closed"), (1, "eyes_closed")], [(0, "mouth_suck"), (1, "mouth_suck")]),
    }
    refusing = {
        "bones": {
            "head": {"rotate": keys((0, 0), (0.2, 12), (0.45, -12), (0.7, 12), (0.95, -12), (1.2, 0), (1.6, 0))},
            "arm_left": {"rotate": keys((0, 0), (0.3, -12), (1.2, -12), (1.6, 0))},
            "arm_right": {"rotate": keys((0, 0), (0.3, 12), (1.2, 12), (1.6, 0))},
        },
        "slots": face([(0, "eyes_closed"), (1.2, "eyes"), (1.6, "eyes")], [(0, "mouth_pout"), (1.6, "mouth_pout")]),
    }
    return {"daiji": idle, "chi": chewing, "chi2": drinking, "jujue": refusing}


def skeleton():
    slots, skin = [], {}
    for name, bone, attachment, region, x, y, mirrored in SLOTS:
        slots.append({"name": name, "bone": bone, "attachment": attachment})
        place = {"kind": "region", "region": region, "x": x, "y": y}
        if mirrored:
            place["scale"] = MIRROR
        skin[name] = {attachment: place}
        for other, other_region in FACES.get(name, {}).items():
            skin[name][other] = dict(place, region=other_region)
    return {"format": "skeleton", "version": 1, "bones": BONES, "slots": slots, "skins": {"default": skin},
            "animations": animations()}


def outputs():
    return {"baby.skeleton.json": json.dumps(skeleton(), indent=1) + "\n"}


def main(argv):
    return rig.write_generated(outputs, HERE, "content/food/baby",
                               "not what baby.py makes; run content/food/baby/baby.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
