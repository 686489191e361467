"""Pictures: an SVG drawing rasterised to PNG, or to JPEG for opaque backgrounds."""

import struct

import svg
from tools import BakeError, run

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Only what decoding needs: dropping the rest (time, background hints) keeps the bytes the same from bake to bake.
KEPT_CHUNKS = {b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"}
JPEG_QUALITY = 90


def rasterise(svg_text, work_file, source):
    """PNG bytes of an SVG text, written next to the job's other temporary files."""
    with open(work_file, "w", encoding="utf-8") as f:
        f.write(svg_text)
    return run(["rsvg-convert", "--format", "png", work_file], source)


def strip_png(data, source):
    if not data.startswith(PNG_SIGNATURE):
        raise BakeError(source, "the rasteriser gave no PNG")
    kept = [PNG_SIGNATURE]
    at = len(PNG_SIGNATURE)
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        chunk_end = at + 12 + length
        if data[at + 4 : at + 8] in KEPT_CHUNKS:
            kept.append(data[at:chunk_end])
        at = chunk_end
    return b"".join(kept)


def alpha_box(png, source):
    """The smallest rectangle (x0, y0, x1, y1), ends excluded, holding every pixel of a PNG whose alpha is not 0;
    None when there is none."""
    pgm = run(["pngtopnm", "-alpha"], source, stdin=png)
    fields, at = [], 0
    while len(fields) < 4:  # P5, width, height, maxval, each after white space and comments
        while pgm[at : at + 1].isspace():
            at += 1
        if pgm[at : at + 1] == b"#":
            at = pgm.index(b"\n", at)
            continue
        end = at
        while not pgm[end : end + 1].isspace():
            end += 1
        fields.append(pgm[at:end])
        at = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise BakeError(source, "the alpha of a picture did not read back")
    width, height = int(fields[1]), int(fields[2])
    alpha = pgm[at + 1 : at + 1 + width * height]
    rows = [alpha[y * width : (y + 1) * width] for y in range(height)]
    shown = [y for y, row in enumerate(rows) if row.count(0) != width]
    if not shown:
        return None
    left = min(width - len(rows[y].lstrip(b"\0")) for y in shown)
    right = max(len(rows[y].rstrip(b"\0")) for y in shown)
    return left, shown[0], right, shown[-1] + 1


def to_jpeg(png, source, quality):
    pixmap = run(["pngtopnm", "-mix", "-background", "#ffffff"], source, stdin=png)
    return run(["pnmtojpeg", f"--quality={quality}", "--optimize"], source, stdin=pixmap)


def prepared(plan, colors):
    """The SVG text of a picture entry, ready to rasterise, and the pixel size it will have."""
    return svg.prepared(
        plan["svg"], plan["shown"], plan.get("colors", {}), colors, plan.get("crop"), plan.get("size"), plan.get("scale")
    )


def picture(plan, work, colors):
    """Bakes one picture entry into the job's work folder."""
    source = plan["shown"]
    text, _ = prepared(plan, colors)
    png = strip_png(rasterise(text, work.scratch("picture.svg"), source), source)
    out = plan["out"]
    data = to_jpeg(png, source, plan.get("quality", JPEG_QUALITY)) if out.endswith(".jpg") else png
    work.write(out, data)
