"""Readable JSON sources: colour placeholders filled in, duplicate keys refused, and the compact form we bake."""

import json

import palette
import svg
from schema import Invalid
from tools import BakeError


def _no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    for key in keys:
        if keys.count(key) > 1:
            raise ValueError(f'the key "{key}" appears twice in one object')
    return dict(pairs)


def load_json(path, shown_as, colors, overrides=None):
    text = svg.read(path, shown_as)
    text = palette.substitute(text, palette.resolve_all(palette.names_in(text), overrides or {}, colors, shown_as))
    try:
        return json.loads(text, object_pairs_hook=_no_duplicates)
    except RecursionError:
        raise BakeError(shown_as, "is nested too deeply")
    except ValueError as e:
        raise BakeError(shown_as, f"is not valid JSON: {e}")


def dump(doc):
    return json.dumps(doc, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def checked(path, shown_as, colors, checker):
    """Loads a source and checks it against its format; gives the document and the files it names."""
    doc = load_json(path, shown_as, colors)
    try:
        named = checker(doc)
    except Invalid as e:
        raise BakeError(shown_as, str(e))
    return doc, named or []
