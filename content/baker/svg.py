"""SVG sources: included parts, colour placeholders, and the root element's size, viewBox and crop."""

import os
import re
import xml.etree.ElementTree as ET

import palette
from tools import BakeError

INCLUDE = re.compile(r"\{\{>\s*([^}\s]+)\s*\}\}")
ROOT_TAG = re.compile(r"<svg\b[^>]*>", re.S)
ATTRIBUTE = re.compile(r"""([A-Za-z_:][\w:.-]*)\s*=\s*("[^"]*"|'[^']*')""")
LENGTH = re.compile(r"^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")
MAX_SIDE = 4096


def includes_in(text):
    return INCLUDE.findall(text)


def read(path, shown_as):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise BakeError(shown_as, f"cannot read: {e}")


def expand(path, shown_as, stack=()):
    """The source with every `{{> part.svg}}` replaced by that part's drawing (its root's children)."""
    if path in stack:
        raise BakeError(shown_as, "includes itself: " + " > ".join(os.path.basename(p) for p in stack + (path,)))
    text = read(path, shown_as)
    folder = os.path.dirname(path)

    def paste(match):
        part = os.path.normpath(os.path.join(folder, match.group(1)))
        if not os.path.isfile(part):
            raise BakeError(shown_as, f"included part {match.group(1)} does not exist")
        return _inner(expand(part, shown_as, stack + (path,)), shown_as)

    return INCLUDE.sub(paste, text)


def _inner(text, shown_as):
    """A part's children wrapped in a group that carries the part's namespace declarations."""
    root = ROOT_TAG.search(text)
    end = text.rfind("</svg>")
    if root is None or end < root.end():
        raise BakeError(shown_as, "an included part must be a whole <svg> file")
    namespaces = " ".join(f"{k}={v}" for k, v in ATTRIBUTE.findall(root.group(0)) if k.startswith("xmlns"))
    return f"<g {namespaces}>{text[root.end():end]}</g>"


def root_attributes(text, shown_as):
    root = ROOT_TAG.search(text)
    if root is None:
        raise BakeError(shown_as, "has no <svg> element")
    return root, {k: v[1:-1] for k, v in ATTRIBUTE.findall(root.group(0))}


def _length(value, shown_as, what):
    match = LENGTH.match(value or "")
    if match is None:
        raise BakeError(shown_as, f"the root {what} {value!r} must be a number of pixels")
    return float(match.group(1))


def geometry(text, shown_as):
    """The drawing's viewBox (x, y, w, h) and its intrinsic size in pixels."""
    _, attrs = root_attributes(text, shown_as)
    box = None
    if "viewBox" in attrs:
        try:
            box = [float(v) for v in attrs["viewBox"].replace(",", " ").split()]
        except ValueError:
            box = []
        if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
            raise BakeError(shown_as, f"the root viewBox {attrs['viewBox']!r} must be four numbers")
    if "width" in attrs and "height" in attrs:
        size = (_length(attrs["width"], shown_as, "width"), _length(attrs["height"], shown_as, "height"))
    elif box:
        size = (box[2], box[3])
    else:
        raise BakeError(shown_as, "the root needs a width and a height, or a viewBox")
    return box or [0.0, 0.0, size[0], size[1]], size


def shaped(text, shown_as, crop=None, size=None, scale=None):
    """The text with a root sized for the output, and that size in whole pixels.

    A crop is a viewBox rectangle: the output shows only that part. A size fits the drawing into that many
    pixels, keeping its proportions and centring it, as SVG does by default.
    """
    box, natural = geometry(text, shown_as)
    if crop is not None:
        pixels_per_unit = (natural[0] / box[2], natural[1] / box[3])
        box = list(crop)
        natural = (crop[2] * pixels_per_unit[0], crop[3] * pixels_per_unit[1])
    if size is not None:
        width, height = size
    else:
        factor = scale if scale is not None else 1.0
        width, height = round(natural[0] * factor), round(natural[1] * factor)
    if not (1 <= width <= MAX_SIDE and 1 <= height <= MAX_SIDE):
        raise BakeError(shown_as, f"an output of {width} x {height} pixels is out of range (1 to {MAX_SIDE})")
    root, attrs = root_attributes(text, shown_as)
    attrs.update(width=str(width), height=str(height), viewBox=" ".join(_number(v) for v in box))
    tag = "<svg " + " ".join(f'{k}="{v}"' for k, v in attrs.items()) + ">"
    return text[: root.start()] + tag + text[root.end() :], (width, height)


def _number(value):
    return f"{value:g}"


def prepared(path, shown_as, overrides, colors, crop=None, size=None, scale=None):
    """The SVG text ready for the rasteriser: parts pasted in, colours filled in, root sized; and its pixel size."""
    text = expand(path, shown_as)
    text = palette.substitute(text, palette.resolve_all(palette.names_in(text), overrides, colors, shown_as))
    try:
        ET.fromstring(text.encode("utf-8"))
    except ET.ParseError as e:
        raise BakeError(shown_as, f"is not well-formed SVG: {e}")
    return shaped(text, shown_as, crop, size, scale)
