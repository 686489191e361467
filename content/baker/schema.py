"""A small table-driven checker for JSON documents.

A rule is one of:
  "num" "int" "bool" "str" "name" "path" "file" "color" "vec2" "size" "ease" "null" "any"   (see BASIC)
  a name registered in a table passed to check()                                 a rule defined elsewhere
  ("int", lo, hi) ("num", lo, hi)                                               bounded numbers
  ("enum", a, b, ...)  ("const", v)                                              fixed choices
  ("list", rule, most)  ("map", rule, most)                                      arrays, and objects of free keys
  ("tuple", rule, rule, ...)  ("either", rule, rule)                             fixed arrays, alternatives
  {"key": rule, "key?": rule}                                                    an object; "?" marks optional keys
  a function (value, where, table)                                              a check written by hand
"""

import math
import re

from palette import HEX_COLOR

EASES = (
    "linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut",
    "backIn", "backOut", "backInOut", "bounceOut",
)
NAME = re.compile(r"^[^\x00-\x1f]+$")


class Invalid(Exception):
    def __init__(self, where, reason):
        super().__init__(f"{where or 'top'}: {reason}")
        self.where = where
        self.reason = reason


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def _path_ok(v):
    return isinstance(v, str) and v != "" and not v.startswith("/") and "\\" not in v and ".." not in v.split("/")


BASIC = {
    "num": (is_number, "a number"),
    "int": (lambda v: isinstance(v, int) and not isinstance(v, bool), "a whole number"),
    "bool": (lambda v: isinstance(v, bool), "true or false"),
    "str": (lambda v: isinstance(v, str), "a text"),
    "name": (lambda v: isinstance(v, str) and bool(NAME.match(v)), "a name"),
    "path": (_path_ok, "a relative file name"),
    "file": (lambda v: isinstance(v, str) and v != "" and not v.startswith("/"), "a file name"),
    "color": (lambda v: isinstance(v, str) and bool(HEX_COLOR.match(v)), "a colour #rrggbb or #rrggbbaa"),
    "vec2": (lambda v: isinstance(v, list) and len(v) == 2 and all(map(is_number, v)), "two numbers [x, y]"),
    "size": (lambda v: isinstance(v, list) and len(v) == 2 and all(is_number(x) and x > 0 for x in v),
             "two positive numbers [w, h]"),
    "ease": (lambda v: v in EASES, "an ease: " + ", ".join(EASES)),
    "null": (lambda v: v is None, "null"),
    "any": (lambda v: True, "anything"),
}


def describe(v):
    text = repr(v) if not isinstance(v, (dict, list)) else type(v).__name__.replace("dict", "an object").replace(
        "list", "an array")
    return text if len(text) < 40 else text[:37] + "..."


def at(where, key):
    return f"{where}[{key}]" if isinstance(key, int) else (f"{where}.{key}" if where else key)


def check(value, rule, where="", table=None):
    table = table or {}
    if callable(rule):
        rule(value, where, table)
    elif isinstance(rule, str):
        if rule in BASIC:
            test, wanted = BASIC[rule]
            if not test(value):
                raise Invalid(where, f"expected {wanted}, got {describe(value)}")
        else:
            check(value, table[rule], where, table)
    elif isinstance(rule, dict):
        _object(value, rule, where, table)
    else:
        FORMS[rule[0]](value, rule[1:], where, table)


def _object(value, rule, where, table):
    if not isinstance(value, dict):
        raise Invalid(where, f"expected an object, got {describe(value)}")
    fields = {k.rstrip("?"): (k.endswith("?"), s) for k, s in rule.items()}
    for key in value:
        if key not in fields:
            raise Invalid(at(where, key), "is not a known field here (known: " + ", ".join(fields) + ")")
    for key, (optional, sub) in fields.items():
        if key in value:
            check(value[key], sub, at(where, key), table)
        elif not optional:
            raise Invalid(at(where, key), "is missing")


def _bounded(kind):
    def form(value, args, where, table):
        check(value, kind, where, table)
        lo, hi = args
        if not lo <= value <= hi:
            raise Invalid(where, f"{value} is out of range ({lo} to {hi})")

    return form


def _enum(value, args, where, table):
    if value not in args:
        raise Invalid(where, f"expected one of {', '.join(map(str, args))}, got {describe(value)}")


def _const(value, args, where, table):
    if value != args[0]:
        raise Invalid(where, f"expected {args[0]!r}, got {describe(value)}")


def _list(value, args, where, table):
    sub, most = args
    if not isinstance(value, list):
        raise Invalid(where, f"expected an array, got {describe(value)}")
    if len(value) > most:
        raise Invalid(where, f"holds {len(value)} entries, more than {most}")
    for i, item in enumerate(value):
        check(item, sub, at(where, i), table)


def _map(value, args, where, table):
    sub, most = args
    if not isinstance(value, dict):
        raise Invalid(where, f"expected an object, got {describe(value)}")
    if len(value) > most:
        raise Invalid(where, f"holds {len(value)} entries, more than {most}")
    for key, item in value.items():
        check(key, "name", at(where, key), table)
        check(item, sub, at(where, key), table)


def _tuple(value, args, where, table):
    if not isinstance(value, list) or len(value) != len(args):
        raise Invalid(where, f"expected an array of {len(args)}, got {describe(value)}")
    for i, (item, sub) in enumerate(zip(value, args)):
        check(item, sub, at(where, i), table)


def _either(value, args, where, table):
    for sub in args[:-1]:
        try:
            check(value, sub, where, table)
            return
        except Invalid:
            pass
    check(value, args[-1], where, table)


FORMS = {
    "int": _bounded("int"),
    "num": _bounded("num"),
    "enum": _enum,
    "const": _const,
    "list": _list,
    "map": _map,
    "tuple": _tuple,
    "either": _either,
}


def unique(items, key, where, what):
    seen = set()
    for i, item in enumerate(items):
        name = item[key] if isinstance(item, dict) else item
        if name in seen:
            raise Invalid(at(where, i), f'a second {what} named "{name}"')
        seen.add(name)
    return seen


def increasing(keys, field, where):
    for i in range(1, len(keys)):
        if not keys[i][field] > keys[i - 1][field]:
            raise Invalid(at(at(where, i), field), f"must be later than the key before it ({keys[i - 1][field]})")
