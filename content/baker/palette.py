"""Colour placeholders: `{{name}}` in a source is replaced by a colour of the palette or of the recipe."""

import json
import re

from tools import BakeError

PLACEHOLDER = re.compile(r"\{\{\s*([A-Za-z][A-Za-z0-9_-]*)\s*\}\}")
HEX_COLOR = re.compile(r"^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$")


def names_in(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def _refuse_repeats(pairs):
    names = [name for name, _ in pairs]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        raise ValueError(f"a colour is named twice: {', '.join(repeated)}")
    return dict(pairs)


def load(path, shown_as):
    try:
        with open(path, encoding="utf-8") as f:
            colors = json.load(f, object_pairs_hook=_refuse_repeats)["colors"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise BakeError(shown_as, f"cannot read the palette: {e}")
    if not isinstance(colors, dict):
        raise BakeError(shown_as, '"colors" must be an object of names and colours')
    for name, value in colors.items():
        if not isinstance(value, str) or not HEX_COLOR.match(value):
            raise BakeError(shown_as, f'colour "{name}" must be written #rrggbb or #rrggbbaa, not {value!r}')
    return colors


def resolve(name, overrides, colors):
    """The colour of one placeholder, or None when nobody defines it.

    A recipe may map a name to a colour ("#aabbcc") or to a palette name. Mapping a name to a palette family
    ("dress": "mint") also maps its tones, so "dress_shade" becomes "mint_shade": one line recolours a whole drawing.
    """
    if name in overrides:
        value = overrides[name]
        return value if value.startswith("#") else colors.get(value)
    base, _, tone = name.rpartition("_")
    if base in overrides and not overrides[base].startswith("#"):
        return colors.get(f"{overrides[base]}_{tone}")
    return colors.get(name)


def resolve_all(names, overrides, colors, source):
    resolved = {}
    for name in names:
        value = resolve(name, overrides, colors)
        if value is None:
            raise BakeError(source, f"unknown colour {{{{{name}}}}}: add it to content/palette.json or to the recipe")
        resolved[name] = value
    return resolved


def substitute(text, resolved):
    return PLACEHOLDER.sub(lambda m: resolved[m.group(1)], text)


def check_overrides(overrides, colors, source):
    if not isinstance(overrides, dict):
        raise BakeError(source, '"colors" must map placeholder names to colours or palette names')
    for name, value in overrides.items():
        if not isinstance(value, str) or not (HEX_COLOR.match(value) or value in colors or _is_family(value, colors)):
            raise BakeError(source, f'colour override "{name}": {value!r} is neither #rrggbb nor a palette name')


def _is_family(value, colors):
    return any(key.startswith(value + "_") for key in colors)
