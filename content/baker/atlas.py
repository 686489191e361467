"""Atlases: several pictures packed into pages, and the skeleton that shows them."""

import base64
import math

import formats
import pictures
import sources
from schema import Invalid
from tools import BakeError

PADDING = 2
# Pages no wider than 1024 and just taller than the tallest region: a model comes in several pages, which a scene
# decodes side by side.
MAX_PAGE = (1024, 1248)


def _power_of_two(n):
    return 1 << max(0, math.ceil(math.log2(max(1, n))))


def pack(sizes, max_page=MAX_PAGE, padding=PADDING):
    """Shelf packing, tallest first and then by name, so the same pictures always land in the same places.

    Every region keeps `padding` clear pixels around it so that linear sampling never picks up a neighbour.
    Gives the pages as [(width, height), {name: (x, y)}].
    """
    cells = {name: (w + 2 * padding, h + 2 * padding) for name, (w, h) in sizes.items()}
    for name, (w, h) in cells.items():
        if w > max_page[0] or h > max_page[1]:
            raise ValueError(f'region "{name}" ({w - 2 * padding} x {h - 2 * padding}) does not fit on a page')
    area = sum(w * h for w, h in cells.values())
    widest = max((w for w, _ in cells.values()), default=1)
    width = min(max_page[0], max(_power_of_two(widest), _power_of_two(math.sqrt(area))))
    pages = []
    places, x, y, shelf = {}, 0, 0, 0
    for name in sorted(cells, key=lambda n: (-cells[n][1], -cells[n][0], n)):
        w, h = cells[name]
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        if y + h > max_page[1]:
            pages.append(((width, y), places))
            places, x, y, shelf = {}, 0, 0, 0
        places[name] = (x + padding, y + padding)
        x, shelf = x + w, max(shelf, h)
    if places:
        pages.append(((width, y + shelf), places))
    return pages


def page_out(atlas_out, index):
    folder = atlas_out.rsplit("/", 1)[0] + "/" if "/" in atlas_out else ""
    return folder + page_file(atlas_out, index)


def page_file(atlas_out, index):
    stem = atlas_out.rsplit("/", 1)[-1].rsplit(".", 1)[0]
    return f"{stem}.png" if index == 0 else f"{stem}{index + 1}.png"


def _page_svg(size, places, rendered):
    images = []
    for name, (x, y) in sorted(places.items()):
        png, (w, h) = rendered[name]
        data = base64.b64encode(png).decode("ascii")
        images.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{size[0]}" height="{size[1]}">' + "".join(images) + "</svg>"
    )


def _render_regions(plan, work, colors):
    rendered = {}
    for region in plan["regions"]:
        text, size = pictures.prepared(region, colors)
        png = pictures.rasterise(text, work.scratch(f"region-{len(rendered)}.svg"), region["shown"])
        rendered[region["name"]] = (pictures.strip_png(png, region["shown"]), size)
    return rendered


def make(plan, work, colors):
    """Bakes the pages, the atlas and, when the entry has one, the skeleton."""
    source = plan["shown"]
    rendered = _render_regions(plan, work, colors)
    try:
        pages = pack({name: size for name, (_, size) in rendered.items()})
    except ValueError as e:
        raise BakeError(source, str(e))
    doc = {"format": "atlas", "version": 1, "pages": []}
    for index, (size, places) in enumerate(pages):
        name = page_file(plan["out"], index)
        text = _page_svg(size, places, rendered)
        png = pictures.rasterise(text, work.scratch(f"page-{index}.svg"), source)
        work.write(page_out(plan["out"], index), pictures.strip_png(png, source))
        regions = [{"name": n, "xy": list(xy), "size": list(rendered[n][1])} for n, xy in sorted(places.items())]
        doc["pages"].append({"file": name, "size": list(size), "filter": "linear", "wrap": "clamp", "regions": regions})
    regions = formats.atlas(doc)
    work.write(plan["out"], sources.dump(doc))
    if "skeleton" in plan:
        _skeleton(plan, work, colors, regions)


def _skeleton(plan, work, colors, regions):
    shown = plan["skeleton"]["shown"]
    doc = sources.load_json(plan["skeleton"]["from"], shown, colors)
    _fill_region_sizes(doc, regions)
    try:
        formats.skeleton(doc, regions)
    except Invalid as e:
        raise BakeError(shown, str(e))
    work.write(plan["skeleton"]["out"], sources.dump(doc))


def _fill_region_sizes(doc, regions):
    """A region attachment may leave out its size: it then has the size of its picture."""
    skins = doc.get("skins") if isinstance(doc, dict) else None
    for by_slot in skins.values() if isinstance(skins, dict) else []:
        for attachments in by_slot.values() if isinstance(by_slot, dict) else []:
            for name, a in attachments.items() if isinstance(attachments, dict) else []:
                if isinstance(a, dict) and a.get("kind") == "region" and "size" not in a:
                    region = regions.get(a.get("region", name))
                    if region is not None:
                        a["size"] = list(region)
