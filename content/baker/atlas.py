"""Atlases: several pictures packed into pages, and the skeleton that shows them."""

import base64
import math

import formats
import pictures
import sources
from schema import Invalid
from tools import BakeError

PADDING = 2
# Clear pixels kept around what a trimmed region shows, so that linear sampling at its edges reads what it read
# before the trim.
TRIM_MARGIN = 1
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


def _page_svg(size, places, rendered, kept):
    images = []
    for name, (x, y) in sorted(places.items()):
        png, (w, h) = rendered[name]
        left, top, kw, kh = kept[name]
        data = base64.b64encode(png).decode("ascii")
        image = f'<image width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>'
        # The kept rectangle of the picture, cut out by a viewport of its own.
        images.append(f'<svg x="{x}" y="{y}" width="{kw}" height="{kh}" viewBox="{left} {top} {kw} {kh}">{image}</svg>')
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
    skeleton = None
    if "skeleton" in plan:
        skeleton = sources.load_json(plan["skeleton"]["from"], plan["skeleton"]["shown"], colors)
    rendered = _render_regions(plan, work, colors)
    whole = _meshed_regions(skeleton)
    kept = {name: _kept(png, size, source, name in whole) for name, (png, size) in rendered.items()}
    try:
        pages = pack({name: (w, h) for name, (_, _, w, h) in kept.items()})
    except ValueError as e:
        raise BakeError(source, str(e))
    doc = {"format": "atlas", "version": 1, "pages": []}
    for index, (size, places) in enumerate(pages):
        name = page_file(plan["out"], index)
        text = _page_svg(size, places, rendered, kept)
        png = pictures.rasterise(text, work.scratch(f"page-{index}.svg"), source)
        work.write(page_out(plan["out"], index), pictures.strip_png(png, source))
        regions = [_region_entry(n, xy, rendered[n][1], kept[n]) for n, xy in sorted(places.items())]
        doc["pages"].append({"file": name, "size": list(size), "filter": "linear", "wrap": "clamp", "regions": regions})
    regions = formats.atlas(doc)
    work.write(plan["out"], sources.dump(doc))
    if skeleton is not None:
        _skeleton(plan, work, skeleton, regions)


def _region_entry(name, xy, size, kept):
    left, top, w, h = kept
    entry = {"name": name, "xy": list(xy), "size": [w, h]}
    if [w, h] != list(size):
        entry["orig"], entry["offset"] = list(size), [left, top]
    return entry


def _kept(png, size, source, whole):
    """The rectangle of a picture that a region keeps, (left, top, width, height): its pixels that are not fully
    transparent and a clear margin around them, so that the quad drawn covers only those. A picture with nothing
    to show keeps one clear pixel; one that a mesh shows is kept whole, since a mesh's coordinates may reach into
    any part of it."""
    w, h = size
    if whole:
        return 0, 0, w, h
    box = pictures.alpha_box(png, source)
    if box is None:
        return 0, 0, 1, 1
    x0, y0, x1, y1 = box
    x0, y0 = max(0, x0 - TRIM_MARGIN), max(0, y0 - TRIM_MARGIN)
    x1, y1 = min(w, x1 + TRIM_MARGIN), min(h, y1 + TRIM_MARGIN)
    return x0, y0, x1 - x0, y1 - y0


def _meshed_regions(doc):
    names = set()
    skins = doc.get("skins") if isinstance(doc, dict) else None
    for by_slot in skins.values() if isinstance(skins, dict) else []:
        for attachments in by_slot.values() if isinstance(by_slot, dict) else []:
            for name, a in attachments.items() if isinstance(attachments, dict) else []:
                if isinstance(a, dict) and a.get("kind") in ("mesh", "weightedMesh"):
                    names.add(a.get("region", name))
    return names


def _skeleton(plan, work, doc, regions):
    shown = plan["skeleton"]["shown"]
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
