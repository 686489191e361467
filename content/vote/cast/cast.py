#!/usr/bin/env python3
"""Builds the voting show's people from the heroine's parts: the compere's skeleton and the five contestants.

    content/vote/cast/cast.py           # rewrites compere.skeleton.json, p1.svg .. p5.svg and pack.json
    content/vote/cast/cast.py --check   # fails, naming the file, when one of them is not what the parts make

Six people of the heroine's make and size, each with her own hair, skin, eyes, outfit and height. The compere
is a skeleton, rigged like the café's friends (content/cafe/friends.py) at the dressed heroine's own scale and
standing on her floor: her soles are rig.SOLES_AT above the origin, as the heroine's are. She holds a microphone
near her chin; `daiji` breathes and blinks, `2` talks into the microphone. Both loop and start and end in the
setup pose. The contestants are drawings pasted by content/cast/figures.py and baked at the heroine's scale, so
that a picture centred at CONTESTANT_Y stands her soles on the floor line of the model beside her.
Standard library only.
"""

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CAST = os.path.join(HERE, "..", "..", "cast")
sys.path.insert(0, os.path.join(CAST, "heroine"))
sys.path.insert(0, CAST)
sys.path.insert(0, os.path.join(HERE, "..", "..", "cafe"))

import figures  # noqa: E402
import friends  # noqa: E402
import rig  # noqa: E402

# Where the show stands them: the dressed model's skeleton origin at y MODEL_Y of the design area, so her soles
# (and the floor line) at MODEL_Y + rig.SOLES_AT; each contestant's picture centred at y CONTESTANT_Y.
MODEL_Y = -90
CONTESTANT_Y = 430
PICTURE = (300, 700)  # points; tall enough that a centred picture reaches down below the floor line
BELOW_SOLES = 10  # points of the picture below her soles, for the shoes' rim

WARDROBE = "../../wardrobe"
HAIR = "../../hair/styles"

# Skin tones beyond the palette's three; a hex override maps no tones, so each names all four.
PORCELAIN = {"skin": "#fde4d6", "skin_shade": "#f2c2ad", "skin_highlight": "#fff5ee", "skin_outline": "#cf9683"}
HONEY = {"skin": "#d9a27a", "skin_shade": "#c08662", "skin_highlight": "#efc4a2", "skin_outline": "#98613f"}
ESPRESSO = {"skin": "#8a5638", "skin_shade": "#6e4029", "skin_highlight": "#b27a58", "skin_outline": "#4e2a18"}
WARM_BLUSH = {"blush": "#e27a62"}  # the palette's pink blush turns grey on deep skin


def eyes(iris, shade, highlight):
    return {"iris": iris, "iris_shade": shade, "iris_highlight": highlight}


# One a contestant, pN. `hair` replaces hair_front with a whole style drawn in the face space (front and back in
# one, like the wardrobe's styles) or, with `hair_back`, a front and a back of her own. Outfits are the
# wardrobe's cuts in body space. The figure draws `top` before `skirt`, so a top and a bottom worn together go
# in the other way round: the bottom on the top's place and the top over it, as the wardrobe layers them.
CONTESTANTS = [
    {
        "note": "Contestant 1: long blonde waves, a sky-blue party dress with gold trim and ballet flats, waving.",
        "replace": {"hair_front": f"{HAIR}/1.svg", "skirt": f"{WARDROBE}/dress/party.svg",
                    "shoes": f"{WARDROBE}/shoes/ballet.svg"},
        "hide": ["top"],
        "turn": {"arm_right_upper": -128, "arm_right_lower": -34},
        "legs": 1.02,
        "colors": {**PORCELAIN, "hair": "hair_blonde", "cloth": "sky", "trim": "gold",
                   **eyes("#5a8fc8", "#345f94", "#a9cdf0")},
    },
    {
        "note": "Contestant 2: small, with auburn plaits and freckles, a coral tee over a denim skirt, hand on hip.",
        "replace": {"hair_front": f"{HAIR}/3.svg", "top": "../../cast/heroine/skirt.svg",
                    "skirt": f"{WARDROBE}/top/tee.svg", "shoes": f"{WARDROBE}/shoes/sneaker.svg"},
        "add": {"cheeks": ["../../home/friends/freckles.svg"]},
        "turn": {"arm_left_upper": 30, "arm_left_lower": -95},
        "legs": 0.95,
        "colors": {"skin": "skin_tan", "hair": "hair_auburn", "cloth": "coral", "trim": "snow", "lilac": "denim",
                   "mint": "gold", **eyes("#6f8f4a", "#4a6630", "#b6cf8e")},
    },
    {
        "note": "Contestant 3: a dark curly bob with a gold band, a mint tiered dress and sandals, waving with her "
                "left hand.",
        "replace": {"hair_front": f"{HAIR}/4.svg", "skirt": f"{WARDROBE}/dress/tiered.svg",
                    "shoes": f"{WARDROBE}/shoes/sandal.svg"},
        "hide": ["top"],
        "turn": {"arm_left_upper": 128, "arm_left_lower": 34},
        "legs": 1.0,
        "colors": {**HONEY, "hair": "#4e3022", "hair_shade": "#341e14", "hair_highlight": "#80563e",
                   "hair_outline": "#24140c", "lilac": "gold", "rose": "mint", "cloth": "mint", "trim": "rose",
                   **eyes("#7a4e2c", "#4e2e16", "#c49a70")},
    },
    {
        "note": "Contestant 4: tall, a high black bun with a gold bow and a long lilac ball gown.",
        "replace": {"hair_front": f"{HAIR}/2.svg", "skirt": f"{WARDROBE}/dress/gown.svg",
                    "shoes": f"{WARDROBE}/shoes/maryjane.svg"},
        "hide": ["top"],
        "turn": {"arm_left_upper": 14, "arm_right_upper": -14},
        "legs": 1.05,
        "colors": {"skin": "skin_deep", **WARM_BLUSH, "hair": "hair_black", "rose": "gold", "cloth": "lilac",
                   "trim": "snow",
                   "lip": "#c9707e", "lip_shade": "#a2505f", "lip_highlight": "#e39aa6", "lip_outline": "#7e3a48",
                   **eyes("#5c3a26", "#382012", "#a47c5e")},
    },
    {
        "note": "Contestant 5: a pink high ponytail with a mint scrunchie, a golden sundress and boots, hand on hip.",
        "replace": {"hair_back": "pony_back.svg", "hair_front": "pony_front.svg",
                    "skirt": f"{WARDROBE}/dress/sundress.svg", "shoes": f"{WARDROBE}/shoes/boot.svg"},
        "hide": ["top"],
        "turn": {"arm_right_upper": -30, "arm_right_lower": 95},
        "legs": 0.99,
        "colors": {"hair": "#f29ab8", "hair_shade": "#d4708f", "hair_highlight": "#ffc9dc", "hair_outline": "#a2456a",
                   "band": "mint", "cloth": "gold", "trim": "snow", **eyes("#8a5aa8", "#5e3480", "#c9a6e0")},
    },
]
HIDDEN = ["eyes_closed", "hair_locks"]

# The compere: a sleek black bob with a gold clip, a violet show jacket with gold lapels and a bow tie over navy
# trousers and boots, a microphone in her right hand. The trousers stand on the top's place so that the jacket,
# added after it, covers their waistband; the skirt goes.
COMPERE = {
    "note": "the compere",
    "replace": {"hair_back": "bob_back.svg", "hair_front": "bob_front.svg", "top": f"{WARDROBE}/botum/jeans.svg",
                "shoes": f"{WARDROBE}/shoes/boot.svg"},
    "add": {"top": ["jacket.svg"], "hand_right": ["microphone.svg"], "lips": ["../../story/mouth_oh.svg"]},
    "hide": ["skirt"],
    "shut": ["mouth_oh"],
    "colors": {**ESPRESSO, **WARM_BLUSH, "hair": "hair_black", "clip": "gold", "jacket": "violet", "lapel": "gold",
               "tie": "cherry", "cloth": "navy", "trim": "gold", "band": "gold", "lip": "#c9707e",
               "lip_shade": "#a2505f", "lip_highlight": "#e39aa6", "lip_outline": "#7e3a48",
               **eyes("#5c3a26", "#382012", "#a47c5e")},
}
# Her setup pose: the right forearm bent up so that the microphone stands just below her chin.
COMPERE_POSE = {"arm_right_upper": 14, "arm_right_lower": 134}
MOUTH = "mouth_oh"


# The contestants --------------------------------------------------------------------------------------------

def contestant_figure(number, person, k):
    """The figures.py entry of contestant `number`: her canvas framed so that, baked at k pixels a body unit and
    centred at CONTESTANT_Y, her soles land on the floor line."""
    legs = person.get("legs", 1.0)
    soles = heroine_soles() + (legs - 1) * figures.LEG_REACH
    width, height = PICTURE[0] / k, PICTURE[1] / k
    floor = MODEL_Y + rig.SOLES_AT
    bottom = soles + (floor - (CONTESTANT_Y - PICTURE[1] / 2)) / k
    entry = {"file": os.path.relpath(os.path.join(HERE, f"p{number}.svg"), CAST).replace(os.sep, "/"),
             "note": person["note"], "canvas": [-width / 2, bottom - height, width, height],
             "hide": HIDDEN + person.get("hide", []), "replace": person["replace"], "legs": legs}
    for key in ("add", "turn"):
        if key in person:
            entry[key] = person[key]
    return entry


def heroine_soles():
    with open(os.path.join(CAST, "heroine", "parts.json"), encoding="utf-8") as f:
        parts = rig.Parts(json.load(f))
    shoes = parts.by_name["shoes"]
    return rig.apply(parts.world("shoes"), shoes["size"][0] / 2, shoes["size"][1] - rig.DRAWN_RIM)[1]


# The compere's animations -----------------------------------------------------------------------------------

IDLE_SECONDS = 4.0
TALK_SECONDS = 2.4
# Mouth open (start, length) while she talks: uneven, as syllables are.
SYLLABLES = [(0.1, 0.16), (0.36, 0.12), (0.6, 0.2), (0.95, 0.14), (1.2, 0.18), (1.5, 0.1), (1.7, 0.22)]


def keys(track, ease="sineInOut"):
    return [{"time": t, "value": v, "ease": ease} for t, v in track]


def idle():
    """Breathing twice, a slow sway of the head with the hair trailing it, and one blink."""
    t = IDLE_SECONDS
    return {
        "bones": {
            "torso": {"translate": keys([(0, [0, 0]), (t / 4, [0, 1.2]), (t / 2, [0, 0]), (3 * t / 4, [0, 1.2]),
                                         (t, [0, 0])])},
            "head": {"rotate": keys([(0, 0), (t / 4, 1.5), (3 * t / 4, -1.5), (t, 0)])},
            "hair": {"rotate": keys([(0, 0), (t / 3, -0.5), (5 * t / 6, 0.5), (t, 0)])},
            "arm_left_upper": {"rotate": keys([(0, 0), (t / 4, -0.8), (t / 2, 0), (3 * t / 4, -0.8), (t, 0)])},
        },
        "slots": {rig.CLOSED_EYES: {"attachment": rig.blink_keys([(2.6, 0.14)])}},
    }


def talk():
    """Talking into the microphone: her mouth opens and shuts in syllables, the microphone bobs with her words,
    her head nods and her free hand opens towards the audience and comes back."""
    t = TALK_SECONDS
    mouth = [{"time": 0, "value": None}]
    for start, length in SYLLABLES:
        mouth += [{"time": start, "value": MOUTH}, {"time": start + length, "value": None}]
    return {
        "bones": {
            "head": {"rotate": keys([(0, 0), (0.3, -2.5), (0.8, 1.5), (1.3, -2), (1.9, 2), (t, 0)])},
            "torso": {"translate": keys([(0, [0, 0]), (0.6, [0, 2]), (1.2, [0, 0]), (1.8, [0, 2]), (t, [0, 0])])},
            "arm_right_lower": {"rotate": keys([(0, 0), (0.4, -4), (0.9, 2), (1.4, -3), (1.9, 2), (t, 0)])},
            "arm_left_upper": {"rotate": keys([(0, 0), (0.6, -10), (1.6, -10), (t, 0)])},
            "arm_left_lower": {"rotate": keys([(0, 0), (0.6, -36), (1.0, -26), (1.3, -38), (1.6, -36), (t, 0)])},
        },
        "slots": {MOUTH: {"attachment": mouth}},
    }


# Files ------------------------------------------------------------------------------------------------------

def compere(parts_doc):
    doc = copy.deepcopy(parts_doc)
    for part in doc["parts"]:
        part["rotation"] = COMPERE_POSE.get(part["name"], part.get("rotation"))
        if part["rotation"] is None:
            del part["rotation"]
    skeleton, regions = friends.build(rig.Parts(doc), COMPERE, HERE, 1.0, rig.SOLES_AT)
    skeleton["animations"] = {"daiji": idle(), "2": talk()}
    entries = [{"name": r["name"], "from": r["from"], "scale": r["scale"], "crop": r["crop"],
                "colors": COMPERE["colors"]} for r in sorted(regions.values(), key=lambda r: r["name"])]
    atlas = {"out": "animation/compere/skeleton.atlas", "skeleton": "compere.skeleton.json",
             "regions": rig.rounded_regions(entries)}
    return friends.skeleton_text(skeleton), atlas


def outputs():
    with open(os.path.join(CAST, "heroine", "parts.json"), encoding="utf-8") as f:
        parts_doc = json.load(f)
    k = rig.size_of(rig.home_figure(rig.Parts(parts_doc)).placement)
    files, pictures = {}, []
    for number, person in enumerate(CONTESTANTS, start=1):
        entry = contestant_figure(number, person, k)
        files[f"p{number}.svg"] = figures.figure_text(entry, "content/vote/cast/cast.py")
        pictures.append({"out": f"content/vote/p{number}.png", "from": f"p{number}.svg", "scale": round(k, 6),
                         "colors": person["colors"]})
    files["compere.skeleton.json"], atlas = compere(parts_doc)
    files["pack.json"] = rig.pack_text({"pictures": pictures, "atlases": [atlas]})
    return files


def main(argv):
    return rig.write_generated(outputs, HERE, "content/vote/cast",
                               "not what the heroine's parts make; run content/vote/cast/cast.py", argv,
                               errors=(ValueError, KeyError))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
