#!/usr/bin/env python3
"""Writes the make-up pack's recipes from the looks listed here: every colour of every category, its picture on
the face and its icon in the item grid, and the tools that put them on.

    content/makeup/looks.py           # rewrites face/pack.json and tools/pack.json
    content/makeup/looks.py --check   # fails, naming the file, when one of them is not what this table makes

A look is drawn once, in face space, with the colour names tint, tint_shade, tint_highlight and tint_outline;
each colour is a palette family, so a recipe line recolours the whole drawing. Every picture on the face has
exactly the size of its slot on the make-up skeleton (content/cast/heroine/rig.py), and a category's icons are
numbered as its pictures are. Standard library only.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cast", "heroine"))

import rig  # noqa: E402

BROWS = ["hair", "hair_blonde", "hair_black", "hair_auburn", "taupe", "plum"]
LINERS = ["ink", "hair", "navy", "plum", "teal", "violet"]
SHADOWS = ["rose", "peach", "lilac", "sky", "mint", "gold"]
BLUSHES = ["rose", "coral", "peach", "berry", "lip", "cherry"]
LENSES = ["sky", "mint", "violet", "hair", "gold", "rose"]
LIPSTICKS = ["rose", "coral", "cherry", "berry", "plum", "nude", "peach", "violet"]
GLOSSES = ["rose", "peach", "coral", "cherry", "berry", "plum", "lilac", "gold"]
LASH_COLOURS = ["ink", "hair", "navy", "plum"]  # the four mascara pots, in tray order
LASH_STYLES = ["lashes_natural", "lashes_long", "lashes_full", "lashes_doll"]  # the four wands, in tray order

# Grid categories: the tool's category, the look it paints, its icon and its colours.
GRID = [
    ("contact_lens", "lens", "icon_lens", LENSES),
    ("brow", "brow_natural", "icon_pencil", BROWS),
    ("brow2", "brow_straight", "icon_pencil", BROWS),
    ("brow3", "brow_arch", "icon_pencil", BROWS),
    ("brow4", "brow_bold", "icon_pencil", BROWS),
    ("eyeline", "liner_thin", "icon_liner", LINERS),
    ("eyeline2", "liner_wing", "icon_liner", LINERS),
    ("eyeline3", "liner_smoky", "icon_liner", LINERS),
    ("eyeline4", "liner_graphic", "icon_liner", LINERS),
    ("eyeshadow", "shadow_wash", "icon_pan", SHADOWS),
    ("eyeshadow2", "shadow_smoky", "icon_pan", SHADOWS),
    ("blush", "blush_apple", "icon_blush", BLUSHES),
    ("blush2", "blush_sweep", "icon_blush", BLUSHES),
    ("blush3", "blush_band", "icon_blush", BLUSHES),
    ("blush4", "blush_hearts", "icon_blush", BLUSHES),
]
# Looks without a grid: one picture each, or one per tool.
SINGLE = [
    ("content/makeup/shadow/1.png", "contour", "nude"),
    ("content/makeup/highlight/1.png", "glow", "pearl"),
    ("content/makeup/eyelash/1.png", LASH_STYLES[0], LASH_COLOURS[0]),
]
LIP_LOOKS = [("lipstick", "lipstick", LIPSTICKS), ("gloss", "gloss", GLOSSES)]

# The slot each look is painted on: its drawing frames exactly that slot's rectangle of face space.
LOOK_SLOTS = {
    "lens": "modle/contact_lens", "contour": "modle/shadow", "glow": "modle/highlight", "lipstick": "modle/lip",
    "gloss": "modle/lip", "../../cast/heroine/lips": "modle/lip",
    **{look: "modle/brow" for look in ("brow_natural", "brow_straight", "brow_arch", "brow_bold")},
    **{look: "modle/eyeline" for look in ("liner_thin", "liner_wing", "liner_smoky", "liner_graphic")},
    **{look: "modle/eyeshadow" for look in ("shadow_wash", "shadow_smoky")},
    **{look: "modle/blush" for look in ("blush_apple", "blush_sweep", "blush_band", "blush_hearts")},
    **{look: "modle/eyelash" for look in LASH_STYLES},
}
# Brushes whose one dab covers a whole slot: its size, framed anywhere.
SLOT_BRUSHES = {"lip_cover": "modle/lip"}
WIDEST_TOOL = 76  # tray tools and grid icons


def picture(out, look, colour):
    return {"out": out, "from": f"{look}.svg", "colors": {"tint": colour}}


def face_recipe():
    pictures, icons = [], []
    for category, look, icon, colours in GRID:
        for n, colour in enumerate(colours, 1):
            pictures.append(picture(f"content/makeup/{category}/{n}.png", look, colour))
        icons.append({"folder": f"content/makeup/{category}/icon",
                      "items": [{"from": f"{icon}.svg", "colors": {"tint": c}} for c in colours]})
    for category, look, colours in LIP_LOOKS:
        for n, colour in enumerate(colours, 1):
            pictures.append(picture(f"content/makeup/{category}/{n}.png", look, colour))
    for out, look, colour in SINGLE:
        pictures.append(picture(out, look, colour))
    for c, colour in enumerate(LASH_COLOURS, 1):
        for s, look in enumerate(LASH_STYLES, 1):
            pictures.append(picture(f"content/makeup/eyelash/{c}/{s}.png", look, colour))
    # the bare lips the lip canvas starts from are her own, drawn once with the heroine
    pictures.append({"out": "content/makeup/mouth/1.png", "from": "../../cast/heroine/lips.svg"})
    pictures.append({"out": "content/111.png", "from": "lip_cover.svg"})
    return {"pictures": pictures, "icons": icons}


# Tools: (picture in the pack, drawing, colours). In use, the point that touches the face is at the bottom of the
# picture, where the tool's response point is: a tool picked up whole is its drawing turned tip down (the "_s"
# file), an applicator is drawn tip down.
def tool(out, drawing, colours=None):
    entry = {"out": out, "from": f"{drawing}.svg"}
    if colours:
        entry["colors"] = colours
    return entry


def held(out_stem, drawing, colours=None, in_use=None):
    """A tool at rest and in use: by default its drawing turned tip down, or a drawing of its own."""
    return [tool(f"{out_stem}.png", drawing, colours), tool(f"{out_stem}_s.png", in_use or f"{drawing}_s", colours)]


BROW_PENCILS = ["pencil_slim", "pencil_angled", "pencil_spoolie", "pencil_crayon"]
LINER_PENS = ["liner_pen", "liner_brush", "liner_kohl", "liner_marker"]
PALETTES = [("palette_round", "brush_shadow"), ("palette_square", "sponge_tip")]
BLUSHERS = [("blusher_round", "rose"), ("blusher_heart", "coral"), ("blusher_square", "peach"), ("blusher_flower", "berry")]
TUBES = ["rose", "gold", "lilac", "mint"]  # lipstick cases, round the eight shades in turn


def tools_recipe():
    root = "content/makeup"
    pictures = []
    pictures += held(f"{root}/tool/pre/1_1", "contour_stick")
    pictures += held(f"{root}/tool/pre/2_1", "highlighter")
    pictures += held(f"{root}/tool/pre/3_1", "sponge")
    pictures += [tool(f"{root}/tool/pre/4_1.png", "powder_compact"), tool(f"{root}/tool/pre/4_1_s.png", "powder_puff")]
    pictures += held(f"{root}/tool/1_1", "lens_solution")
    pictures += [tool(f"{root}/1/contact_lens_case_d.png", "lens_case_closed"),
                 tool(f"{root}/1/contact_lens_case_u.png", "lens_case_open")]
    for i, drawing in enumerate(BROW_PENCILS, 1):
        pictures += held(f"{root}/tool/2_{i}", drawing)
    for i, drawing in enumerate(LINER_PENS, 1):
        pictures += held(f"{root}/tool/3_{i}", drawing)
    for i, (drawing, applicator) in enumerate(PALETTES, 1):
        pictures += [tool(f"{root}/tool/4_{i}.png", drawing), tool(f"{root}/tool/4_{i}_s.png", applicator)]
    for i, (drawing, colour) in enumerate(BLUSHERS, 1):
        pictures += [tool(f"{root}/tool/5_{i}.png", drawing, {"tint": colour}),
                     tool(f"{root}/tool/5_{i}_s.png", "blush_brush", {"tint": colour})]
    for c, colour in enumerate(LASH_COLOURS, 1):
        pictures.append(tool(f"{root}/tool/6_{c}.png", "mascara_pot", {"tint": colour}))
        pictures.append(tool(f"{root}/6/{c}/d.png", "mascara_tube", {"tint": colour}))
        for s in range(1, len(LASH_STYLES) + 1):
            pictures.append(tool(f"{root}/6/{c}/{s}.png", f"mascara_wand_{s}", {"tint": colour}))
    for i, colour in enumerate(LIPSTICKS, 1):
        pictures += held(f"{root}/tool/7_{i}", "lipstick_tube", {"tint": colour, "case": TUBES[(i - 1) % len(TUBES)]})
    for i, colour in enumerate(GLOSSES, 1):
        pictures += held(f"{root}/tool/8_{i}", "gloss_tube", {"tint": colour}, in_use="gloss_wand")
    return {"pictures": pictures}


def recipe_text(doc):
    lines = []
    for key, entries in doc.items():
        body = ",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries)
        lines.append(f'  {json.dumps(key)}: [\n{body}\n  ]')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def canvas(file):
    """The width, height and viewBox of a drawing's root."""
    with open(file, encoding="utf-8") as f:
        root = re.search(r"<svg\b[^>]*>", f.read()).group(0)
    width, height = (float(re.search(rf'\b{k}="([0-9.]+)"', root).group(1)) for k in ("width", "height"))
    return width, height, [float(v) for v in re.search(r'viewBox="([^"]+)"', root).group(1).split()]


def check_drawings(face, tools):
    """Every look frames its slot's rectangle at one pixel a point; every tool and icon fits the tray."""
    slots = dict(rig.PAINT_SLOTS + [rig.LENS_SLOT])
    for entry in face["pictures"]:
        look = os.path.splitext(entry["from"])[0]
        slot = LOOK_SLOTS.get(look) or SLOT_BRUSHES.get(look)
        if slot is None:
            raise ValueError(f"face/{entry['from']}: no slot is named for this look")
        box = slots[slot]
        width, height, view = canvas(os.path.join(HERE, "face", entry["from"]))
        if [width, height] != box[2:] or (look in LOOK_SLOTS and view != box):
            raise ValueError(f"face/{entry['from']} frames {view} at {width:g} x {height:g}, "
                             f"not {slot}'s {box}")
    drawn = [("face", item["from"]) for icons in face["icons"] for item in icons["items"]]
    drawn += [("tools", entry["from"]) for entry in tools["pictures"]]
    for folder, file in drawn:
        width = canvas(os.path.join(HERE, folder, file))[0]
        if width > WIDEST_TOOL:
            raise ValueError(f"{folder}/{file} is {width:g} wide, wider than a tray's {WIDEST_TOOL}")


def outputs():
    face, tools = face_recipe(), tools_recipe()
    check_drawings(face, tools)
    return {"face/pack.json": recipe_text(face), "tools/pack.json": recipe_text(tools)}


def main(argv):
    return rig.write_generated(outputs, HERE, "content/makeup", "not what looks.py makes; run content/makeup/looks.py",
                               argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
