#!/usr/bin/env python3
"""Writes the wardrobe's recipe, pack.json, from wardrobe.json.

    content/wardrobe/wardrobe.py           # rewrites pack.json
    content/wardrobe/wardrobe.py --check   # fails when pack.json is not what wardrobe.json makes

Each category draws each of its cuts once, as CATEGORY/CUT.svg with `cloth` and `trim` colours; its items are
every cut in the first colourway, then every cut in the next, and so on, so that neighbours in the grid differ
in cut. Item n is the picture content/dress_big/CATEGORY/n.png, exactly the size of the dressed figure's slot
(every cut of a category shares the frame of the first: content/cast/heroine/rig.py builds the slot from it),
and its icon content/dress/CATEGORY/n.png shows the cut's `icon` rectangle of it. Worn together, a top and a
bottom must not melt into one: every top's cloth and every bottom's cloth differ in lightness by at least
MIN_CONTRAST (a ratio of relative luminances, as for text on a background). Standard library only.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PALETTE = os.path.join(HERE, "..", "palette.json")
# The categories worn one over the other, whose cloths must stand apart.
WORN_TOGETHER = ("top", "botum")
MIN_CONTRAST = 1.4


def frame(file):
    with open(os.path.join(HERE, file), encoding="utf-8") as f:
        root = re.search(r"<svg\b[^>]*>", f.read()).group(0)
    return tuple(re.search(rf'\b{key}="([^"]+)"', root).group(1) for key in ("width", "height", "viewBox"))


def items(category):
    """(drawing, colours, icon crop) of each item of a category, in item order."""
    for cloth, trim in category["colourways"]:
        for cut, crop in category["cuts"].items():
            yield f"{category['name']}/{cut}.svg", {"cloth": cloth, "trim": trim}, crop


def luminance(color):
    def linear(channel):
        v = int(color[channel:channel + 2], 16) / 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    return 0.2126 * linear(1) + 0.7152 * linear(3) + 0.0722 * linear(5)


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def check_contrast(doc, colors):
    """Raises ValueError naming the first top and bottom cloths that are too close in lightness."""
    cloths = {c["name"]: [cloth for cloth, _ in c["colourways"]] for c in doc["categories"]}
    upper, lower = WORN_TOGETHER
    for top in cloths.get(upper, []):
        for bottom in cloths.get(lower, []):
            ratio = contrast(colors[top], colors[bottom])
            if ratio < MIN_CONTRAST:
                raise ValueError(f"a {top} {upper} and a {bottom} {lower} melt into one (contrast {ratio:.2f}, "
                                 f"at least {MIN_CONTRAST} needed)")


def recipe(doc):
    pictures, icons = [], []
    for category in doc["categories"]:
        name = category["name"]
        made = list(items(category))
        frames = {frame(file) for file, _, _ in made}
        if len(frames) != 1:
            raise ValueError(f"the cuts of {name} do not share one frame: {sorted(frames)}")
        for n, (file, colors, _) in enumerate(made, 1):
            pictures.append({"out": f"content/dress_big/{name}/{n}.png", "from": file, "colors": colors})
        icons.append({"folder": f"content/dress/{name}", "size": doc["iconSize"],
                      "items": [{"from": file, "colors": colors, "crop": crop} for file, colors, crop in made]})
    return {"pictures": pictures, "icons": icons}


def text(doc):
    def entries(key, values):
        return f'  "{key}": [\n' + ",\n".join("    " + json.dumps(v, separators=(", ", ": ")) for v in values) + "\n  ]"

    made = recipe(doc)
    icon_lines = []
    for icon in made["icons"]:
        rows = ",\n".join("        " + json.dumps(i, separators=(", ", ": ")) for i in icon["items"])
        icon_lines.append(f'    {{"folder": {json.dumps(icon["folder"])}, "size": {json.dumps(icon["size"])}, '
                          f'"items": [\n{rows}\n    ]}}')
    return "{\n" + entries("pictures", made["pictures"]) + ',\n  "icons": [\n' + ",\n".join(icon_lines) + "\n  ]\n}\n"


def main(argv):
    with open(os.path.join(HERE, "wardrobe.json"), encoding="utf-8") as f:
        doc = json.load(f)
    try:
        with open(PALETTE, encoding="utf-8") as f:
            check_contrast(doc, json.load(f)["colors"])
        made = text(doc)
    except (ValueError, KeyError, OSError) as e:
        print(f"error: content/wardrobe/wardrobe.json: {e}", file=sys.stderr)
        return 1
    path = os.path.join(HERE, "pack.json")
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old == made:
        return 0
    if "--check" in argv:
        print("error: content/wardrobe/pack.json: not what wardrobe.json makes; run content/wardrobe/wardrobe.py",
              file=sys.stderr)
        return 1
    with open(path, "w", encoding="utf-8") as f:
        f.write(made)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
