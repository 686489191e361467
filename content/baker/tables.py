"""Tool tables: a readable JSON source baked into the CSV that the game's reader takes.

The reader splits rows at carriage returns, has no escapes for quotes, and takes a cell in quotes as one cell
even when it holds commas; so every row ends in CR LF, a cell holding a comma or a brace is quoted, and a cell
that would need a quote or a line break inside cannot be written at all.
"""

import sources
from schema import Invalid, at, check, unique
from tools import BakeError

CELL = ("either", "str", "num", "vec2")
TABLE = {
    "columns": ("list", "name", 200),
    "defaults?": ("map", CELL, 200),
    "rows": ("list", ("map", CELL, 200), 5000),
}


def cell_text(value, where):
    if isinstance(value, list):
        text = "{" + ",".join(_number(v) for v in value) + "}"
    elif isinstance(value, (int, float)):
        text = _number(value)
    else:
        text = value
    if '"' in text or "\r" in text or "\n" in text:
        raise Invalid(where, "a cell cannot hold a quote or a line break: the game's reader has no escapes")
    return f'"{text}"' if "," in text or "{" in text else text


def _number(value):
    return str(int(value)) if float(value).is_integer() else repr(float(value))


def check_table(doc):
    check(doc, TABLE)
    columns = doc["columns"]
    unique(columns, None, "columns", "column")
    for i, name in enumerate(columns):
        if any(c in name for c in ',"{\r\n'):
            raise Invalid(at("columns", i), "a column name cannot hold a comma, a quote, a brace or a line break")
    for where, cells in [("defaults", doc.get("defaults", {}))] + [(at("rows", i), r) for i, r in enumerate(doc["rows"])]:
        for key in cells:
            if key not in columns:
                raise Invalid(at(where, key), "is not one of the columns")


def csv_bytes(doc):
    check_table(doc)
    defaults = doc.get("defaults", {})
    lines = [",".join(cell_text(c, at("columns", i)) for i, c in enumerate(doc["columns"]))]
    for i, row in enumerate(doc["rows"]):
        cells = {**defaults, **row}
        lines.append(",".join(cell_text(cells.get(c, ""), at(at("rows", i), c)) for c in doc["columns"]))
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def make(plan, work, bake):
    doc = sources.load_json(plan["from"], plan["shown"], bake.colors)
    try:
        data = csv_bytes(doc)
    except Invalid as e:
        raise BakeError(plan["shown"], str(e))
    work.write(plan["out"], data)
