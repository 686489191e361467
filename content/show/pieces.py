#!/usr/bin/env python3
"""Writes the twenty tiles of the music sheet, music/1.svg .. music/20.svg: four staves of five tiles, read left
to right, top to bottom. Each tile carries its piece of the five staff lines, so the sheet joins up when it is
complete, and one symbol: a clef at the start of every staff, notes after it. Run it after changing a tile."""
import pathlib

HERE = pathlib.Path(__file__).parent
SIZE = 100
LINES = [30, 40, 50, 60, 70]  # staff lines, top to bottom
COLOURS = ["rose", "sky", "mint", "gold", "violet", "coral", "teal", "berry"]

# Each staff: the clef, then four notes as (kind, staff position); position 0 is the bottom line, 1 the space
# above it, and so on.
STAVES = [
    [("quarter", 2), ("quarter", 4), ("eighths", 3), ("half", 5)],
    [("eighth", 1), ("quarter", 3), ("half", 2), ("eighths", 5)],
    [("half", 4), ("eighths", 2), ("quarter", 6), ("eighth", 3)],
    [("eighths", 4), ("quarter", 1), ("eighth", 5), ("whole", 2)],
]


def y_of(position):
    return LINES[-1] - position * 5


def clef(colour):
    return (f'<path d="M52 86C40 86 38 74 46 72C54 70 56 80 50 82M50 86V16C50 8 62 8 60 20C58 32 36 40 36 56'
            f'C36 68 48 72 56 68C66 62 62 48 52 48C42 48 40 60 48 62" fill="none" stroke="{{{{{colour}_outline}}}}"'
            f' stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


def head(x, y, colour, hollow=False):
    fill = "#ffffff" if hollow else f"{{{{{colour}}}}}"
    return (f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6.5" transform="rotate(-20 {x} {y})" fill="{fill}"'
            f' stroke="{{{{{colour}_outline}}}}" stroke-width="3"/>')


def stem(x, y, colour):
    return f'<path d="M{x + 8} {y - 2}V{y - 38}" stroke="{{{{{colour}_outline}}}}" stroke-width="3.5" stroke-linecap="round"/>'


def note(kind, position, colour):
    y = y_of(position)
    if kind == "whole":
        return head(50, y, colour, hollow=True)
    if kind == "half":
        return head(50, y, colour, hollow=True) + stem(50, y, colour)
    if kind == "quarter":
        return head(50, y, colour) + stem(50, y, colour)
    if kind == "eighth":
        return (head(46, y, colour) + stem(46, y, colour) +
                f'<path d="M54 {y - 38}C64 {y - 30} 68 {y - 24} 62 {y - 12}" fill="none" '
                f'stroke="{{{{{colour}_outline}}}}" stroke-width="3.5" stroke-linecap="round"/>')
    # two beamed eighths
    left, right = y + 4, y - 4
    return (head(32, left, colour) + stem(32, left, colour) + head(62, right, colour) + stem(62, right, colour) +
            f'<path d="M40 {left - 38}L70 {right - 38}" stroke="{{{{{colour}_outline}}}}" stroke-width="7"/>')


def tile(number, symbol):
    lines = "".join(f'<path d="M0 {y}H{SIZE}"/>' for y in LINES)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- Tile {number} of the music sheet; written by pieces.py. -->\n'
            f'  <rect x="2" y="2" width="96" height="96" rx="14" fill="{{{{cream_highlight}}}}" '
            f'stroke="{{{{cocoa_highlight}}}}" stroke-width="3"/>\n'
            f'  <g stroke="{{{{cocoa}}}}" stroke-width="2" opacity="0.75">{lines}</g>\n'
            f'  {symbol}\n</svg>\n')


def main():
    number = 0
    for row, staff in enumerate(STAVES):
        number += 1
        (HERE / "music" / f"{number}.svg").write_text(tile(number, clef(COLOURS[row % len(COLOURS)])))
        for column, (kind, position) in enumerate(staff):
            number += 1
            colour = COLOURS[(row * 4 + column) % len(COLOURS)]
            (HERE / "music" / f"{number}.svg").write_text(tile(number, note(kind, position, colour)))


if __name__ == "__main__":
    main()
