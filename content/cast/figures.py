#!/usr/bin/env python3
"""Writes the drawings of the heroine and her friends in other poses, from her parts and figures.json.

    content/cast/figures.py           # rewrites every figure that figures.json lists
    content/cast/figures.py --check   # fails, naming the file, when one is not what the parts make

A figure pastes each of the heroine's parts, in her drawing order, with the transform that puts it where
parts.json attaches it, so the friends and the story's pictures follow her whenever a part moves. figures.json
gives, for each figure:

- `file`: the drawing written, relative to this folder; `note`: what it shows, written into it.
- `canvas`: [x, y, w, h] in the space of her body drawings (the torso's pivot at 0, 0; y down).
- `from`, `to`: keep only the parts from `from` up to, not including, `to` in drawing order (both optional),
  so that a picture can slot something of its own between them (a blink over the eyes).
- `hide`: parts left out. `replace`: a part drawn by another file, relative to the figure, in the same
  canvas as the part it replaces. `add`: files pasted right after a part, in that part's canvas.
- `turn`: setup rotations that differ from parts.json (degrees, clockwise). `legs`: how much longer the legs
  are; the feet and shoes move down with them.

Standard library only; the transforms come from the rig's own part tree.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HEROINE = os.path.join(HERE, "heroine")
sys.path.insert(0, HEROINE)

import rig  # noqa: E402

NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
LEG_REACH = 374  # from the hip pivot to the ankle along a leg drawing, in body units


def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def matrix(m):
    return "matrix(" + " ".join(number(v) for v in m) + ")"


def placements(entry):
    """Every part the figure shows, with its drawing's transform into the figure's space, in drawing order."""
    with open(os.path.join(HEROINE, "parts.json"), encoding="utf-8") as f:
        doc = json.load(f)
    for part in doc["parts"]:
        if part["name"] in entry.get("turn", {}):
            part["rotation"] = entry["turn"][part["name"]]
    parts = rig.Parts(doc)
    named = set(entry.get("hide", [])).union(entry.get("turn", {}), entry.get("replace", {}), entry.get("add", {}))
    unknown = named - set(parts.by_name)
    if unknown:
        raise ValueError(f"{entry['file']}: no part named {', '.join(sorted(unknown))}")
    order = parts.order
    start = order.index(entry["from"]) if "from" in entry else 0
    end = order.index(entry["to"]) if "to" in entry else len(order)
    legs = entry.get("legs", 1.0)
    placed = []
    for name in order[start:end]:
        if name in entry.get("hide", []):
            continue
        part = parts.by_name[name]
        world = parts.world(name)
        if name.startswith("leg_"):
            px, py = part["pivot"]
            world = rig.mul(world, rig.mul(rig.move(px, py), rig.mul(rig.scale(1, legs), rig.move(-px, -py))))
        elif name.startswith("foot_") or name == "shoes":
            world = rig.mul(rig.move(0, (legs - 1) * LEG_REACH), world)
        box = rig.viewbox(part["file"])
        placed.append((name, part["file"], rig.mul(world, rig.move(-box[0], -box[1]))))
    return placed


def figure_text(entry, source="content/cast/figures.py from figures.json"):
    """The figure's drawing; `source` is what wrote it, named in the drawing so that nobody edits it by hand."""
    folder = os.path.dirname(os.path.join(HERE, entry["file"]))
    to_heroine = os.path.relpath(HEROINE, folder).replace(os.sep, "/")
    x, y, w, h = entry["canvas"]
    box = " ".join(number(v) for v in (x, y, w, h))
    lines = [f'<svg {NAMESPACES} width="{number(w)}" height="{number(h)}" viewBox="{box}">',
             f"  <!-- {entry['note']} Written by {source}; edit those, not this. -->"]
    for name, file, m in placements(entry):
        drawn = entry.get("replace", {}).get(name, f"{to_heroine}/{file}")
        lines.append(f'  <g transform="{matrix(m)}">{{{{> {drawn}}}}}</g>')
        for extra in entry.get("add", {}).get(name, []):
            lines.append(f'  <g transform="{matrix(m)}">{{{{> {extra}}}}}</g>')
    return "\n".join(lines + ["</svg>"]) + "\n"


def outputs():
    with open(os.path.join(HERE, "figures.json"), encoding="utf-8") as f:
        entries = json.load(f)["figures"]
    return {entry["file"]: figure_text(entry) for entry in entries}


def main(argv):
    return rig.write_generated(outputs, HERE, "content/cast/figures.json",
                               "not what the heroine's parts make; run content/cast/figures.py", argv,
                               errors=(ValueError, KeyError))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
