#!/usr/bin/env python3
"""Writes the nail branch's drawings, its recipe and the hand armature from one description of the hand.

The hand's fingers (FINGERS) place the bare nails in hand.svg, the care layers over them and the armature's nail
bones, so that a design rendered for a finger lands on that finger's nail. Run it after changing anything here;
`--check` fails when the written files are not what it would write.
"""
import json, math, os, random, sys
OUT = os.path.dirname(os.path.abspath(__file__))
WRITTEN = {}
def w(path, text):
    WRITTEN[path] = text.strip() + "\n"
def svg(wd, ht, body, note):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{wd}" height="{ht}" viewBox="0 0 {wd} {ht}">\n  <!-- {note} -->\n{body}\n</svg>'

# ---------- the hand (canvas 560 x 840, y down) ----------
# each finger: tip (x, y), lean in degrees (clockwise), width, length to its base
FINGERS = [  # thumb, index, middle, ring, little
    ("thumb", (58, 486), -44, 86, 290),
    ("index", (172, 70), -4, 76, 330),
    ("middle", (282, 32), 0, 80, 334),
    ("ring", (410, 78), 5, 76, 330),
    ("little", (488, 262), 12, 64, 220),
]
# the display's scale on each nail bone; the bare nail in the picture is the round form at that scale
SCALE = {"thumb": 0.26, "index": 0.23, "middle": 0.24, "ring": 0.23, "little": 0.19}
NAIL_LEN = {k: round(270 * v) for k, v in SCALE.items()}
def finger_shape(tip, lean, wd, ln, cls=""):
    x, y = tip
    return (f'<g transform="translate({x} {y}) rotate({lean})"><rect x="{-wd/2}" y="0" width="{wd}" height="{ln}" '
            f'rx="{wd/2}" {cls}/></g>')
PALM = ("M136 426C136 396 150 378 180 374L470 390C516 394 540 432 536 476C532 520 518 600 494 660"
        "C474 710 462 760 460 960L190 960C190 830 180 780 160 730C140 680 132 560 136 392Z")
def hand_body(nails):
    # each finger reaches well into the palm, so that no seam shows where they meet
    shapes = "".join(finger_shape(t, l, wd, ln + 80) for _, t, l, wd, ln in FINGERS)
    out = [f'''  <defs>
    <linearGradient id="nh-skin" gradientUnits="userSpaceOnUse" x1="90" y1="0" x2="540" y2="0">
      <stop offset="0" stop-color="{{{{skin_highlight}}}}"/>
      <stop offset="0.45" stop-color="{{{{skin}}}}"/>
      <stop offset="1" stop-color="{{{{skin_shade}}}}"/>
    </linearGradient>
    <linearGradient id="nh-cuff" gradientUnits="userSpaceOnUse" x1="0" y1="800" x2="0" y2="960">
      <stop offset="0" stop-color="{{{{lilac_highlight}}}}"/>
      <stop offset="1" stop-color="{{{{lilac_shade}}}}"/>
    </linearGradient>
  </defs>
  <!-- the outline: every part drawn fat in the outline colour, then the skin over it, so only the edge shows -->
  <g fill="{{{{skin_outline}}}}" stroke="{{{{skin_outline}}}}" stroke-width="8" stroke-linejoin="round">
    {shapes}
    <path d="{PALM}"/>
  </g>
  <g fill="url(#nh-skin)">
    {shapes}
    <path d="{PALM}"/>
  </g>''']
    # creases between the fingers and the knuckles
    out.append('''  <g fill="none" stroke="{{skin_shade}}" stroke-width="4" stroke-linecap="round">
    <path d="M226 404C228 390 230 380 232 372"/>
    <path d="M338 408C338 396 340 386 342 378"/>
    <path d="M448 422C450 410 452 402 456 394"/>
    <path d="M176 600C200 586 214 566 220 540"/>
  </g>
  <g fill="none" stroke="{{skin_shade}}" stroke-width="3" stroke-linecap="round" opacity="0.8">''')
    for name, t, l, wd, ln in FINGERS:
        a = math.radians(l)
        for k, f in ((0.42, 0.30), (0.66, 0.36)):
            if name == "thumb" and k > 0.5: continue
            d = ln * k * (0.8 if name == "little" else 1)
            cx, cy = t[0] - math.sin(a) * d, t[1] + math.cos(a) * d
            hw = wd * f
            out.append(f'    <path d="M{cx-hw:.1f} {cy:.1f}Q{cx:.1f} {cy+5:.1f} {cx+hw:.1f} {cy:.1f}" transform="rotate({l} {cx:.1f} {cy:.1f})"/>')
    out.append('  </g>')
    out.append('''  <!-- soft light down the back of the hand -->
  <path d="M200 400C270 390 340 398 410 410C390 500 370 600 340 680C300 640 240 550 200 400Z" fill="{{skin_highlight}}" opacity="0.35"/>
  <ellipse cx="260" cy="660" rx="40" ry="26" fill="{{blush}}" opacity="0.12"/>
  <!-- her sleeve -->
  <path d="M172 820C256 804 376 804 466 820L480 960L160 960Z" fill="url(#nh-cuff)" stroke="{{lilac_outline}}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M176 834C256 818 376 818 462 834" fill="none" stroke="{{snow}}" stroke-width="6" stroke-dasharray="2 14" stroke-linecap="round"/>''')
    if nails:
        out.append('  <!-- the bare nails: a pink bed, a pale half-moon and a shine -->')
        for name, t, l, wd, ln in FINGERS:
            cx, cy = nail_pos(name)
            nl = NAIL_LEN[name]; nw = wd * 0.6
            out.append(f'''  <g transform="rotate({l} {cx:.1f} {cy:.1f})">
    <rect x="{cx-nw/2:.1f}" y="{cy-nl/2:.1f}" width="{nw:.1f}" height="{nl}" rx="{nw/2:.1f}" fill="{{{{rose_highlight}}}}" stroke="{{{{nude_shade}}}}" stroke-width="3"/>
    <ellipse cx="{cx:.1f}" cy="{cy+nl/2-9:.1f}" rx="{nw*0.34:.1f}" ry="6" fill="{{{{snow}}}}" opacity="0.7"/>
    <path d="M{cx-nw*0.22:.1f} {cy-nl*0.3:.1f}V{cy+nl*0.1:.1f}" stroke="{{{{snow_highlight}}}}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
  </g>''')
    return "\n".join(out)
def nail_pos(name):
    for n, t, l, wd, ln in FINGERS:
        if n == name:
            d = 8 + NAIL_LEN[name] / 2
            a = math.radians(l)
            return (t[0] - math.sin(a) * d, t[1] + math.cos(a) * d)
w("art/hand.svg", svg(560, 960, hand_body(True),
  "A child's right hand from the back, fingers up, with bare pink nails and a lilac sleeve. Centred on the hand "
  "scene's armature origin; the rings sit on the ring, index and middle finger."))

# ---------- the care layers, on the same canvas as the hand ----------
def spots():
    # all above y 620: the tool tray covers the hand below that, and a spot there could be neither seen nor
    # found, while it still counts against the wash
    pts = [(250, 470, 34), (330, 540, 26), (210, 580, 26), (420, 490, 28), (390, 585, 28), (290, 605, 14),
           (465, 560, 20), (175, 495, 18), (340, 445, 16)]
    s = []
    for x, y, r in pts:
        s.append(f'<path d="M{x-r} {y}C{x-r} {y-r*0.9} {x-r*0.2} {y-r*1.1} {x+r*0.3} {y-r*0.8}C{x+r*1.1} {y-r*0.6} {x+r*1.1} {y+r*0.5} {x+r*0.4} {y+r*0.8}C{x-r*0.3} {y+r*1.1} {x-r} {y+r*0.6} {x-r} {y}Z"/>')
        s.append(f'<circle cx="{x+r*1.3:.0f}" cy="{y-r*0.9:.0f}" r="{r*0.28:.0f}"/>')
    return "\n    ".join(s)
w("art/care_1.svg", svg(560, 960, f'''  <g fill="{{{{cocoa}}}}" opacity="0.82">
    {spots()}
  </g>
  <g fill="{{{{cocoa_shade}}}}" opacity="0.7">
    <circle cx="240" cy="462" r="9"/><circle cx="412" cy="500" r="8"/><circle cx="382" cy="578" r="9"/><circle cx="218" cy="588" r="8"/>
  </g>''', "Muddy play spots on the back of the hand, for the spray to wash off. No channel is zero, so every spot counts."))
def long_tips():
    s = []
    for name, t, l, wd, ln in FINGERS:
        cx, cy = nail_pos(name)
        nl = NAIL_LEN[name]; nw = wd * 0.6
        top = cy - nl / 2
        s.append(f'''  <g transform="rotate({l} {cx:.1f} {cy:.1f})">
    <path d="M{cx-nw/2:.1f} {top+14:.1f}C{cx-nw/2:.1f} {top-20:.1f} {cx-nw*0.3:.1f} {top-32:.1f} {cx-nw*0.1:.1f} {top-29:.1f}L{cx:.1f} {top-21:.1f}L{cx+nw*0.15:.1f} {top-32:.1f}C{cx+nw*0.4:.1f} {top-29:.1f} {cx+nw/2:.1f} {top-18:.1f} {cx+nw/2:.1f} {top+14:.1f}Z" fill="{{{{cream}}}}" stroke="{{{{cream_outline}}}}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M{cx-nw*0.3:.1f} {top-2:.1f}Q{cx:.1f} {top-10:.1f} {cx+nw*0.3:.1f} {top-2:.1f}" fill="none" stroke="{{{{cream_shade}}}}" stroke-width="3" stroke-linecap="round"/>
  </g>''')
    return "\n".join(s)
w("art/care_2.svg", svg(560, 960, long_tips(), "Overgrown, ragged nail tips above every fingertip, for the clipper to trim."))
def old_polish():
    s = []
    for name, t, l, wd, ln in FINGERS:
        cx, cy = nail_pos(name)
        nl = NAIL_LEN[name]; nw = wd * 0.6 + 4
        s.append(f'''  <g transform="rotate({l} {cx:.1f} {cy:.1f})">
    <path d="M{cx-nw/2:.1f} {cy+nl/2-6:.1f}V{cy-nl/2+nw/2:.1f}A{nw/2:.1f} {nw/2:.1f} 0 0 1 {cx+nw/2:.1f} {cy-nl/2+nw/2:.1f}V{cy+nl*0.1:.1f}L{cx+nw*0.2:.1f} {cy+nl*0.2:.1f}L{cx+nw*0.3:.1f} {cy+nl*0.36:.1f}L{cx:.1f} {cy+nl/2-2:.1f}Z" fill="{{{{plum}}}}" stroke="{{{{plum_outline}}}}" stroke-width="2"/>
    <circle cx="{cx-nw*0.1:.1f}" cy="{cy-nl*0.12:.1f}" r="{nw*0.12:.1f}" fill="{{{{plum_highlight}}}}"/>
  </g>''')
    return "\n".join(s)
w("art/care_3.svg", svg(560, 960, old_polish(), "Old, chipped plum polish on every nail, for the remover pad to wipe away."))

# ---------- care tools, all one size (150 x 150) ----------
w("art/tool_spray.svg", svg(150, 150, '''  <!-- nozzle top left: the tool paints from (30, 30) -->
  <g stroke="{{sky_outline}}" stroke-width="4" stroke-linejoin="round">
    <rect x="24" y="22" width="22" height="16" rx="4" fill="{{snow_shade}}"/>
    <path d="M46 20H86V52H58Z" fill="{{snow}}"/>
    <path d="M86 30H102V42H86Z" fill="{{snow_shade}}"/>
    <rect x="60" y="52" width="26" height="12" fill="{{sky_shade}}"/>
    <path d="M52 64H96C112 64 120 76 120 92V132C120 140 114 146 106 146H42C34 146 28 140 28 132V92C28 76 38 64 52 64Z" fill="{{sky}}"/>
  </g>
  <path d="M40 96H108V124H40Z" fill="{{snow}}" opacity="0.85"/>
  <path d="M60 104C66 98 74 98 74 106C74 98 84 98 88 104C90 112 74 120 74 120C74 120 58 112 60 104Z" fill="{{berry}}"/>
  <path d="M40 80C44 72 50 70 56 70" fill="none" stroke="{{snow_highlight}}" stroke-width="5" stroke-linecap="round"/>
  <g fill="{{sky_highlight}}"><circle cx="14" cy="18" r="5"/><circle cx="8" cy="34" r="4"/><circle cx="18" cy="8" r="3"/></g>''',
  "The cleaning spray: a sky-blue bottle with a heart label, its nozzle at the top left."))
def clipper(shut):
    lever = "M30 118L122 64" if shut else "M30 118L122 40"
    return f'''  <!-- the cutting edge is the bottom left corner, where the tool paints -->
  <g stroke="{{{{snow_outline}}}}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">
    <path d="M20 124L118 100C130 97 134 110 124 114L30 138C22 140 16 130 20 124Z" fill="{{{{snow_shade}}}}"/>
    <path d="M20 124L112 {88 if shut else 80}C124 {84 if shut else 76} 130 {96 if shut else 88} 120 {100 if shut else 94}Z" fill="{{{{snow}}}}"/>
    <path d="{lever}" fill="none" stroke="{{{{berry_outline}}}}" stroke-width="16"/>
    <path d="{lever}" fill="none" stroke="{{{{berry}}}}" stroke-width="10"/>
    <circle cx="88" cy="{94 if shut else 90}" r="7" fill="{{{{gold}}}}" stroke="{{{{gold_outline}}}}"/>
  </g>
  <path d="M24 126L{'20 122' if shut else '16 116'}" stroke="{{{{snow_outline}}}}" stroke-width="3"/>'''
w("art/tool_clipper_open.svg", svg(150, 150, clipper(False), "The nail clipper, open; its lever is berry pink."))
w("art/tool_clipper_shut.svg", svg(150, 150, clipper(True), "The nail clipper, pressed shut: the second frame of its snip."))
PAD = '''  <g transform="translate(75 75)">
    <circle r="52" fill="{{snow_shade}}"/>
    <circle r="48" fill="{{snow}}" stroke="{{snow_outline}}" stroke-width="3"/>
    <path d="M-30 -12C-24 -26 -8 -34 8 -32" fill="none" stroke="{{snow_highlight}}" stroke-width="6" stroke-linecap="round"/>
    <g fill="{{snow_shade}}"><circle cx="-14" cy="10" r="4"/><circle cx="12" cy="-4" r="4"/><circle cx="20" cy="20" r="4"/><circle cx="-4" cy="28" r="3"/></g>
    <path d="M10 30C24 26 34 14 36 0" fill="none" stroke="{{rose}}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
  </g>'''
w("art/tool_pad.svg", svg(150, 150, PAD, "A round cotton pad, damp with rose remover: the third care tool and the remover's tip."))
w("art/tray.svg", svg(760, 190, '''  <path d="M20 40C20 26 30 18 44 18H716C730 18 740 26 740 40V190H20Z" fill="{{rose_highlight}}" stroke="{{rose_outline}}" stroke-width="5"/>
  <path d="M20 60H740" stroke="{{rose_shade}}" stroke-width="4"/>
  <path d="M44 18H716C730 18 740 26 740 40V60H20V40C20 26 30 18 44 18Z" fill="{{rose}}"/>
  <g fill="{{snow}}" opacity="0.7"><circle cx="80" cy="39" r="6"/><circle cx="680" cy="39" r="6"/></g>
  <path d="M240 120H520" stroke="{{rose_shade}}" stroke-width="6" stroke-linecap="round" opacity="0.5"/>''',
  "The tray along the bottom that the care tools rest on."))
w("art/nailbg.svg", svg(720, 1140, '''  <defs>
    <linearGradient id="nb-wall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{{lilac_highlight}}"/>
      <stop offset="1" stop-color="{{rose_highlight}}"/>
    </linearGradient>
  </defs>
  <rect width="720" height="1140" fill="url(#nb-wall)"/>
  <g fill="{{snow}}" opacity="0.45">
    <path d="M0 0H60V1140H0Z"/><path d="M120 0H180V1140H120Z"/><path d="M240 0H300V1140H240Z"/><path d="M360 0H420V1140H360Z"/><path d="M480 0H540V1140H480Z"/><path d="M600 0H660V1140H600Z"/>
  </g>
  <g fill="{{rose}}" opacity="0.35">
    <path d="M90 140C90 128 106 126 108 138C110 126 126 128 126 140C126 154 108 164 108 164C108 164 90 154 90 140Z"/>
    <path d="M570 240C570 228 586 226 588 238C590 226 606 228 606 240C606 254 588 264 588 264C588 264 570 254 570 240Z"/>
    <path d="M630 760C630 748 646 746 648 758C650 746 666 748 666 760C666 774 648 784 648 784C648 784 630 774 630 760Z"/>
    <path d="M40 680C40 668 56 666 58 678C60 666 76 668 76 680C76 694 58 704 58 704C58 704 40 694 40 680Z"/>
  </g>
  <path d="M0 930C200 900 520 900 720 930V1140H0Z" fill="{{peach_highlight}}"/>
  <path d="M0 930C200 900 520 900 720 930" fill="none" stroke="{{peach_shade}}" stroke-width="6"/>''',
  "The nail salon's wall: lilac-to-rose stripes with pale hearts and a peach counter. Opaque: it hides the scene below."))

# ---------- the finger close-up (374 x 760); the nail's clip region is (60, -65)..(300, 315) ----------
w("art/finger.svg", svg(374, 760, '''  <defs>
    <linearGradient id="nf-skin" gradientUnits="userSpaceOnUse" x1="40" y1="0" x2="330" y2="0">
      <stop offset="0" stop-color="{{skin_highlight}}"/>
      <stop offset="0.45" stop-color="{{skin}}"/>
      <stop offset="1" stop-color="{{skin_shade}}"/>
    </linearGradient>
  </defs>
  <path d="M42 760V150C42 60 104 4 180 4C256 4 318 60 318 150V760Z" fill="url(#nf-skin)" stroke="{{skin_outline}}" stroke-width="6"/>
  <path d="M74 150C76 96 108 50 150 36" fill="none" stroke="{{skin_highlight}}" stroke-width="12" stroke-linecap="round" opacity="0.8"/>
  <!-- the skin fold round the nail's base -->
  <path d="M74 262C110 296 250 296 286 262" fill="none" stroke="{{skin_shade}}" stroke-width="8" stroke-linecap="round"/>
  <g fill="none" stroke="{{skin_shade}}" stroke-width="6" stroke-linecap="round">
    <path d="M110 450Q180 468 250 450"/><path d="M126 476Q180 488 234 476"/>
    <path d="M120 680Q180 694 240 680"/>
  </g>
  <ellipse cx="180" cy="600" rx="70" ry="40" fill="{{blush}}" opacity="0.1"/>''',
  "One fingertip up close, where a nail is designed; the nail itself is drawn by the nail form over the skin."))
w("art/nail_rect.svg", svg(240, 380, '  <rect width="240" height="380" fill="{{snow}}"/>', "The paint canvas's shape: the whole nail area."))
w("art/brush48.svg", svg(48, 48, '  <circle cx="24" cy="24" r="24" fill="{{snow_highlight}}"/>', "A solid round brush, hard edged."))
w("art/clear.svg", svg(8, 8, '  <rect width="8" height="8" fill="{{snow}}" opacity="0"/>', "No sticker: a clear picture."))
w("art/guide_quan.svg", svg(240, 380, '''  <path d="M24 130C24 56 70 12 120 12C170 12 216 56 216 130V318C216 348 194 368 164 368H76C46 368 24 348 24 318Z" fill="{{snow_highlight}}" opacity="0.62"/>
  <path d="M24 130C24 56 70 12 120 12C170 12 216 56 216 130V318C216 348 194 368 164 368H76C46 368 24 348 24 318Z" fill="none" stroke="{{berry}}" stroke-width="6" stroke-dasharray="18 14" stroke-linecap="round"/>
  <g fill="{{gold_highlight}}"><path d="M204 20L209 34L223 39L209 44L204 58L199 44L185 39L199 34Z"/><path d="M36 330L39 339L48 342L39 345L36 354L33 345L24 342L33 339Z"/></g>''',
  "The first nail form, the size of the nail's canvas: opaque enough inside to mask the paint, and, pulsing on the hand, the glowing outline of a nail that asks to be tapped."))
w("art/nail_shadow.svg", svg(200, 250, '''  <path d="M34 230C26 170 30 90 52 30" fill="none" stroke="{{snow_highlight}}" stroke-width="18" stroke-linecap="round" opacity="0.45"/>
  <circle cx="70" cy="26" r="8" fill="{{snow_highlight}}" opacity="0.7"/>
  <path d="M170 60C178 110 178 170 168 230" fill="none" stroke="{{ink}}" stroke-width="16" stroke-linecap="round" opacity="0.08"/>''',
  "The nail's gloss: a bright streak on the left, a faint shade on the right. Drawn over the design."))
w("art/remover.svg", svg(170, 250, '''  <g stroke="{{rose_outline}}" stroke-width="4" stroke-linejoin="round">
    <rect x="62" y="16" width="46" height="40" rx="8" fill="{{snow}}"/>
    <path d="M56 56H114C132 56 140 70 140 88V170H30V88C30 70 38 56 56 56Z" fill="{{rose_highlight}}"/>
    <path d="M36 120H134V168H36Z" fill="{{rose}}" stroke="none" opacity="0.8"/>
    <path d="M6 200C6 186 14 180 26 180H144C156 180 164 186 164 200V214C164 234 150 246 130 246H40C20 246 6 234 6 214Z" fill="{{lilac}}"/>
  </g>
  <path d="M44 80C48 72 54 68 62 68" fill="none" stroke="{{snow_highlight}}" stroke-width="5" stroke-linecap="round"/>
  <path d="M72 96H98" stroke="{{rose_outline}}" stroke-width="4" stroke-linecap="round"/>''',
  "The polish remover: a rose bottle on a lilac dish, where its cotton pad rests."))
w("art/pointer.svg", svg(110, 160, '''  <g transform="translate(-30 -8)">
{{> ../../cast/hand/hand.svg}}
  </g>''', "The pointing hand that zig-zags down the nail; its fingertip near the top left corner."))

# ---------- nail forms (240 x 380, the cuticle always at y 330) ----------
FORMS = {
    1: ("round", "M22 330V150C22 96 66 60 120 60C174 60 218 96 218 150V330Z"),
    2: ("square", "M22 330V88C22 70 32 60 50 60H190C208 60 218 70 218 88V330Z"),
    3: ("almond", "M22 330V170C22 110 80 40 120 24C160 40 218 110 218 170V330Z"),
    4: ("oval", "M22 330V130C22 50 66 14 120 14C174 14 218 50 218 130V330Z"),
}
for i, (name, d) in FORMS.items():
    w(f"art/form_{name}.svg", svg(240, 380, f'''  <path d="{d}" fill="{{{{rose_highlight}}}}" stroke="{{{{nude}}}}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M44 324C60 292 180 292 196 324Z" fill="{{{{snow}}}}" opacity="0.75"/>''',
      f"A bare {name} nail: the stencil of that form and the nail shown under the paint."))
w("art/nail_display.svg", svg(240, 580, '''  <g transform="translate(0 200)">
{{> form_round.svg}}
  </g>''', "The hand's nail before a design is put on it: the render's size, the nail in its lower part."))

# ---------- panel ----------
def tab(icon, note, below=0):
    # `below`: clear room under the circle, where a paged bar puts its dots
    return svg(120, 120 + below, f'''  <circle cx="60" cy="60" r="54" fill="{{{{tab}}}}" stroke="{{{{tab_outline}}}}" stroke-width="5"/>
  <circle cx="60" cy="60" r="44" fill="{{{{tab_highlight}}}}" opacity="0.5"/>
{icon}''', note)
TOOL_TAB_BELOW = 22  # the design panel's page dots are 32 high and its tools stand 10 above the bar's foot
BOTTLE_ICON = '''  <g stroke="{{ink}}" stroke-width="3" stroke-linejoin="round">
    <rect x="48" y="20" width="24" height="30" rx="5" fill="{{ink_highlight}}"/>
    <path d="M44 50H76C86 50 92 58 92 68V88C92 96 86 100 78 100H42C34 100 28 96 28 88V68C28 58 34 50 44 50Z" fill="{{polish}}"/>
  </g>
  <path d="M38 66C40 60 44 58 48 58" fill="none" stroke="{{snow_highlight}}" stroke-width="5" stroke-linecap="round"/>'''
w("art/tab_polish.svg", tab(BOTTLE_ICON.replace("{{polish}}", "{{berry}}"), "Tool tab: plain polish.", TOOL_TAB_BELOW))
w("art/tab_glitter.svg", tab(BOTTLE_ICON.replace("{{polish}}", "{{violet}}") + '''
  <g fill="{{gold_highlight}}"><circle cx="50" cy="80" r="4"/><circle cx="66" cy="70" r="3"/><circle cx="72" cy="88" r="4"/><path d="M88 22L91 30L99 33L91 36L88 44L85 36L77 33L85 30Z"/></g>''',
  "Tool tab: glitter and patterns.", TOOL_TAB_BELOW))
w("art/tab_sticker.svg", tab('''  <path d="M60 96C60 96 26 74 26 50C26 36 36 28 46 28C54 28 58 34 60 38C62 34 66 28 74 28C84 28 94 36 94 50C94 74 60 96 60 96Z" fill="{{cherry}}" stroke="{{cherry_outline}}" stroke-width="4"/>
  <path d="M80 56L94 60L86 72Z" fill="{{snow}}" stroke="{{snow_outline}}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M40 44C42 38 46 36 50 36" fill="none" stroke="{{snow_highlight}}" stroke-width="4" stroke-linecap="round"/>''',
  "Tool tab: stickers.", TOOL_TAB_BELOW))
w("art/tab_file.svg", tab('''  <path d="M42 100V54C42 34 50 22 60 22C70 22 78 34 78 54V100Z" fill="{{rose_highlight}}" stroke="{{nude}}" stroke-width="5"/>
  <path d="M50 52C50 40 54 32 60 30" fill="none" stroke="{{snow_highlight}}" stroke-width="5" stroke-linecap="round"/>''', "Category tab: nail forms."))
w("art/tab_ring.svg", tab('''  <circle cx="60" cy="70" r="26" fill="none" stroke="{{gold_outline}}" stroke-width="12"/>
  <circle cx="60" cy="70" r="26" fill="none" stroke="{{gold}}" stroke-width="7"/>
  <path d="M60 26L74 40L60 52L46 40Z" fill="{{sky_highlight}}" stroke="{{sky_outline}}" stroke-width="3" stroke-linejoin="round"/>''', "Category tab: rings."))
w("art/apply_all.svg", svg(110, 110, '''  <circle cx="55" cy="55" r="50" fill="{{mint}}" stroke="{{mint_outline}}" stroke-width="5"/>
  <g stroke="{{mint_outline}}" stroke-width="3" fill="{{snow}}">
    <rect x="20" y="40" width="14" height="30" rx="7"/><rect x="36" y="28" width="14" height="36" rx="7"/>
    <rect x="52" y="24" width="14" height="38" rx="7"/><rect x="68" y="32" width="14" height="34" rx="7"/>
  </g>
  <g fill="{{berry}}"><rect x="23" y="43" width="8" height="12" rx="4"/><rect x="39" y="31" width="8" height="12" rx="4"/><rect x="55" y="27" width="8" height="12" rx="4"/><rect x="71" y="35" width="8" height="12" rx="4"/></g>
  <path d="M34 84L48 94L78 70" fill="none" stroke="{{snow}}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>''',
  "Apply to all: four painted nails and a tick."))
w("art/polish.svg", svg(240, 380, '''  <defs>
    <linearGradient id="np-coat" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{{polish_highlight}}"/>
      <stop offset="0.35" stop-color="{{polish}}"/>
      <stop offset="1" stop-color="{{polish_shade}}"/>
    </linearGradient>
  </defs>
  <rect width="240" height="380" fill="url(#np-coat)"/>''', "A coat of plain polish over the whole nail area."))
w("art/polish_icon.svg", svg(83, 83, '''  <g stroke="{{polish_outline}}" stroke-width="3" stroke-linejoin="round">
    <rect x="30" y="6" width="23" height="26" rx="5" fill="{{ink_highlight}}"/>
    <path d="M26 32H57C68 32 74 40 74 50V68C74 75 69 79 62 79H21C14 79 9 75 9 68V50C9 40 15 32 26 32Z" fill="{{polish}}"/>
  </g>
  <path d="M18 48C20 42 24 40 28 40" fill="none" stroke="{{snow_highlight}}" stroke-width="5" stroke-linecap="round"/>''',
  "A polish bottle in its colour."))
rng = random.Random(7)
def glitter():
    s = [f'<circle cx="{rng.uniform(0,240):.0f}" cy="{rng.uniform(0,380):.0f}" r="{rng.choice([3,4,5,6]):.0f}" fill="{{{{{c}}}}}"/>' for c in
         [rng.choice(["gold_highlight", "snow_highlight", "sky_highlight", "rose_highlight"]) for _ in range(90)]]
    return "\n  ".join(s)
PATTERNS = {
    "glitter": ('''  <rect width="240" height="380" fill="{{violet}}"/>
  <rect width="240" height="380" fill="{{lilac}}" opacity="0.4"/>
  ''' + glitter(), "Violet glitter."),
    "dots": ('''  <defs><pattern id="pd-dots" width="40" height="40" patternUnits="userSpaceOnUse">
    <rect width="40" height="40" fill="{{mint}}"/><circle cx="10" cy="10" r="7" fill="{{snow}}"/><circle cx="30" cy="30" r="7" fill="{{snow}}"/>
  </pattern></defs>
  <rect width="240" height="380" fill="url(#pd-dots)"/>''', "Mint with white polka dots."),
    "stripes": ('''  <defs><pattern id="ps-stripes" width="48" height="48" patternUnits="userSpaceOnUse" patternTransform="rotate(30)">
    <rect width="48" height="48" fill="{{rose}}"/><rect width="16" height="48" fill="{{snow}}"/><rect x="24" width="6" height="48" fill="{{berry}}"/>
  </pattern></defs>
  <rect width="240" height="380" fill="url(#ps-stripes)"/>''', "Candy stripes, rose, white and berry."),
    "ombre": ('''  <defs><linearGradient id="po-fade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{{sky}}"/><stop offset="0.5" stop-color="{{lilac}}"/><stop offset="1" stop-color="{{rose}}"/>
  </linearGradient></defs>
  <rect width="240" height="380" fill="url(#po-fade)"/>
  <g fill="{{snow_highlight}}" opacity="0.8"><circle cx="60" cy="90" r="4"/><circle cx="170" cy="150" r="5"/><circle cx="110" cy="230" r="3"/><circle cx="80" cy="300" r="4"/></g>''',
      "A sky-to-rose sunset fade with a few sparkles."),
    "hearts": ('''  <defs><pattern id="ph-hearts" width="60" height="60" patternUnits="userSpaceOnUse">
    <rect width="60" height="60" fill="{{rose_highlight}}"/>
    <path d="M15 20C15 14 23 13 24 19C25 13 33 14 33 20C33 27 24 32 24 32C24 32 15 27 15 20Z" fill="{{cherry}}"/>
    <path d="M45 50C45 44 53 43 54 49C55 43 63 44 63 50C63 57 54 62 54 62C54 62 45 57 45 50Z" fill="{{berry}}"/>
    <path d="M-15 50C-15 44 -7 43 -6 49C-5 43 3 44 3 50C3 57 -6 62 -6 62C-6 62 -15 57 -15 50Z" fill="{{berry}}"/>
  </pattern></defs>
  <rect width="240" height="380" fill="url(#ph-hearts)"/>''', "Little red and berry hearts on pale pink."),
    "stars": ('''  <defs><pattern id="pt-stars" width="64" height="64" patternUnits="userSpaceOnUse">
    <rect width="64" height="64" fill="{{navy}}"/>
    <path d="M20 8L24 18L34 19L26 25L29 35L20 29L11 35L14 25L6 19L16 18Z" fill="{{gold}}"/>
    <circle cx="50" cy="46" r="3" fill="{{snow_highlight}}"/><circle cx="44" cy="16" r="2" fill="{{snow_highlight}}"/>
  </pattern></defs>
  <rect width="240" height="380" fill="url(#pt-stars)"/>''', "Gold stars in a navy night."),
}
for name, (body, note) in PATTERNS.items():
    w(f"art/pattern_{name}.svg", svg(240, 380, body, note + " It fills the nail area; painting reveals it."))
STICKERS = {
    "heart": ('''  <path d="M120 262C120 262 50 220 50 160C50 128 72 112 94 112C108 112 116 120 120 130C124 120 132 112 146 112C168 112 190 128 190 160C190 220 120 262 120 262Z" fill="{{cherry}}" stroke="{{snow}}" stroke-width="8"/>
  <path d="M76 150C78 138 86 130 96 128" fill="none" stroke="{{cherry_highlight}}" stroke-width="8" stroke-linecap="round"/>''', "a red heart"),
    "star": ('''  <path d="M120 104L142 158L198 162L154 196L170 252L120 220L70 252L86 196L42 162L98 158Z" fill="{{gold}}" stroke="{{snow}}" stroke-width="8" stroke-linejoin="round"/>
  <circle cx="104" cy="176" r="6" fill="{{ink}}"/><circle cx="136" cy="176" r="6" fill="{{ink}}"/>
  <path d="M108 196Q120 206 132 196" fill="none" stroke="{{ink}}" stroke-width="4" stroke-linecap="round"/>''', "a smiling gold star"),
    "flower": ('''  <g stroke="{{snow}}" stroke-width="6" fill="{{rose}}">
    <circle cx="120" cy="138" r="30"/><circle cx="162" cy="170" r="30"/><circle cx="146" cy="218" r="30"/><circle cx="94" cy="218" r="30"/><circle cx="78" cy="170" r="30"/>
  </g>
  <circle cx="120" cy="182" r="22" fill="{{gold}}" stroke="{{gold_outline}}" stroke-width="4"/>''', "a rose flower with a gold heart"),
    "butterfly": ('''  <g stroke="{{snow}}" stroke-width="6">
    <path d="M118 180C90 120 40 120 44 160C46 186 80 190 118 184Z" fill="{{sky}}"/>
    <path d="M122 180C150 120 200 120 196 160C194 186 160 190 122 184Z" fill="{{sky}}"/>
    <path d="M118 190C90 200 66 228 84 244C100 256 114 226 118 196Z" fill="{{lilac}}"/>
    <path d="M122 190C150 200 174 228 156 244C140 256 126 226 122 196Z" fill="{{lilac}}"/>
  </g>
  <rect x="114" y="150" width="12" height="90" rx="6" fill="{{ink}}"/>
  <path d="M116 152Q106 128 96 124M124 152Q134 128 144 124" fill="none" stroke="{{ink}}" stroke-width="4" stroke-linecap="round"/>
  <g fill="{{snow_highlight}}"><circle cx="74" cy="158" r="8"/><circle cx="166" cy="158" r="8"/></g>''', "a sky butterfly"),
    "rainbow": ('''  <g fill="none" stroke-linecap="round" stroke-width="16">
    <path d="M50 230A70 70 0 0 1 190 230" stroke="{{cherry}}"/><path d="M66 230A54 54 0 0 1 174 230" stroke="{{gold}}"/>
    <path d="M82 230A38 38 0 0 1 158 230" stroke="{{mint_shade}}"/><path d="M98 230A22 22 0 0 1 142 230" stroke="{{sky_shade}}"/>
  </g>
  <g fill="{{snow}}" stroke="{{snow_outline}}" stroke-width="3"><path d="M30 236C30 222 46 218 54 226C60 214 82 218 80 234C90 236 88 250 78 250H38C28 250 26 240 30 236Z"/>
  <path d="M160 236C160 222 176 218 184 226C190 214 212 218 210 234C220 236 218 250 208 250H168C158 250 156 240 160 236Z"/></g>''', "a rainbow between two clouds"),
    "cherry": ('''  <path d="M98 206C104 160 120 130 150 110M146 210C142 170 146 140 150 110" fill="none" stroke="{{mint_outline}}" stroke-width="6" stroke-linecap="round"/>
  <path d="M150 110C166 100 184 104 188 118C172 124 158 120 150 110Z" fill="{{mint}}" stroke="{{mint_outline}}" stroke-width="3"/>
  <circle cx="96" cy="222" r="30" fill="{{cherry}}" stroke="{{snow}}" stroke-width="6"/>
  <circle cx="150" cy="226" r="30" fill="{{cherry}}" stroke="{{snow}}" stroke-width="6"/>
  <g fill="{{cherry_highlight}}"><circle cx="84" cy="210" r="7"/><circle cx="138" cy="214" r="7"/></g>''', "two cherries"),
}
for name, (body, note) in STICKERS.items():
    w(f"art/sticker_{name}.svg", svg(240, 380, body, f"A sticker of {note}, in the middle of the nail."))

# ---------- rings (placed on a finger at their centre) ----------
def ring(top, note):
    return svg(96, 84, f'''  <path d="M10 58C10 48 28 42 48 42C68 42 86 48 86 58C86 70 68 76 48 76C28 76 10 70 10 58Z" fill="none" stroke="{{{{band_outline}}}}" stroke-width="14"/>
  <path d="M10 58C10 48 28 42 48 42C68 42 86 48 86 58C86 70 68 76 48 76C28 76 10 70 10 58Z" fill="none" stroke="{{{{band}}}}" stroke-width="9"/>
  <path d="M16 64C24 72 40 74 48 74" fill="none" stroke="{{{{band_highlight}}}}" stroke-width="3" stroke-linecap="round"/>
{top}''', note)
w("art/ring_round.svg", ring('''  <circle cx="48" cy="40" r="20" fill="{{band}}" stroke="{{band_outline}}" stroke-width="4"/>
  <circle cx="48" cy="38" r="14" fill="{{gem}}" stroke="{{gem_outline}}" stroke-width="3"/>
  <path d="M40 32L46 28" stroke="{{snow_highlight}}" stroke-width="4" stroke-linecap="round"/>''', "A ring with a round stone."))
w("art/ring_heart.svg", ring('''  <path d="M48 66C48 66 22 50 22 32C22 22 30 16 37 16C43 16 46 20 48 24C50 20 53 16 59 16C66 16 74 22 74 32C74 50 48 66 48 66Z" fill="{{gem}}" stroke="{{gem_outline}}" stroke-width="4"/>
  <path d="M32 30C33 25 36 22 40 22" fill="none" stroke="{{snow_highlight}}" stroke-width="4" stroke-linecap="round"/>''', "A ring with a heart stone."))
w("art/ring_flower.svg", ring('''  <g fill="{{gem}}" stroke="{{gem_outline}}" stroke-width="3">
    <circle cx="48" cy="18" r="11"/><circle cx="66" cy="32" r="11"/><circle cx="59" cy="52" r="11"/><circle cx="37" cy="52" r="11"/><circle cx="30" cy="32" r="11"/>
  </g>
  <circle cx="48" cy="36" r="9" fill="{{band}}" stroke="{{band_outline}}" stroke-width="3"/>''', "A ring with a flower of stones."))

# ---------- particles ----------
w("art/sparkle.svg", svg(32, 32, '''  <path d="M16 0L19 13L32 16L19 19L16 32L13 19L0 16L13 13Z" fill="{{snow_highlight}}"/>
  <circle cx="16" cy="16" r="4" fill="{{gold_highlight}}"/>''', "A four-pointed sparkle."))
w("art/star.svg", svg(32, 32, '''  <path d="M16 1L20 11L31 12L22 19L25 30L16 24L7 30L10 19L1 12L12 11Z" fill="{{gold_highlight}}" stroke="{{gold}}" stroke-width="2" stroke-linejoin="round"/>''',
  "A small gold star."))
w("art/table3.svg", svg(640, 180, '''  <path d="M10 30C10 18 18 10 30 10H610C622 10 630 18 630 30V170H10Z" fill="{{cream}}" stroke="{{cream_outline}}" stroke-width="5"/>
  <path d="M10 44H630" stroke="{{rose}}" stroke-width="8"/>''', "An item shelf."))
w("art/tool_bar.svg", svg(800, 150, '''  <path d="M40 20H760C782 20 796 34 796 56V150H4V56C4 34 18 20 40 20Z" fill="{{snow}}" stroke="{{lilac_outline}}" stroke-width="5" opacity="0.95"/>
  <path d="M4 56C4 34 18 20 40 20H760C782 20 796 34 796 56" fill="none" stroke="{{lilac}}" stroke-width="10"/>''', "The tool bar along the bottom."))
w("art/item_bar.svg", svg(720, 110, '''  <path d="M0 6H690C706 6 716 16 716 32V78C716 94 706 104 690 104H0Z" fill="{{rose_highlight}}" stroke="{{rose_outline}}" stroke-width="5"/>
  <path d="M0 20H700" stroke="{{snow}}" stroke-width="4" stroke-dasharray="4 12" stroke-linecap="round"/>''', "The item bar that slides in from the left."))

# ---------- the recipe and the armature ----------
N = "content/nailpreset"
pics = []
def p(out, src, **kw): pics.append(dict(out=out, **{"from": "art/" + src}, **kw))
for out in [f"{N}/hand.png", f"{N}/hand1.png", "animation/nail/nailpreset/hand.png"]: p(out, "hand.svg")
for i in (1, 2, 3): p(f"{N}/{i}.png", f"care_{i}.svg")
p("content/bg/nailbg.png", "nailbg.svg")
p("ui/studio_ui/hand/1.png", "tray.svg")
p(f"{N}/ui/1_s.png", "tool_spray.svg"); p(f"{N}/ui/2_s.png", "tool_clipper_open.svg")
p(f"{N}/ui/2_s1.png", "tool_clipper_shut.svg"); p(f"{N}/ui/3_s.png", "tool_pad.svg")
p(f"{N}/finger.png", "finger.svg"); p(f"{N}/scrrible_rect.png", "nail_rect.svg")
p(f"{N}/guide_quan.png", "guide_quan.svg"); p(f"{N}/nail_shadow.png", "nail_shadow.svg")
p(f"{N}/sticker_alpha.png", "clear.svg"); p(f"{N}/ui/makeup_remover_d.png", "remover.svg")
p(f"{N}/ui/guide_2.png", "pointer.svg"); p("content/brush_solid/solid_brush_48.png", "brush48.svg")
SEL = {"tab": "berry"}; OFF = {"tab": "snow"}
for prefix, src in [("nail_polish_1_", "tab_polish.svg"), ("nail_polish_2_", "tab_glitter.svg"), ("fingernail_", "tab_sticker.svg")]:
    p(f"{N}/ui/{prefix}s.png", src, colors=SEL); p(f"{N}/ui/{prefix}d.png", src, colors=OFF)
p(f"{N}/ui/apply to all.png", "apply_all.svg")
p(f"{N}/ui/nail_file_d.png", "tab_file.svg", colors={"tab": "rose"})
p(f"{N}/ui/ring_d.png", "tab_ring.svg", colors={"tab": "sky"})
p("ui/studio_ui/public/table3.png", "table3.svg")
p("ui/studio_ui/pic/public_btn_photo.png", "../../ui/kit/btn_camera.svg", colors={"btn": "berry"})
p(f"{N}/ui/tool_bar.png", "tool_bar.svg"); p(f"{N}/ui/item_bar.png", "item_bar.svg")
p("animation/nail/nailpreset/nail.png", "nail_display.svg")
p("particle/nail/sparkle.png", "sparkle.svg"); p("particle/nail/star.png", "star.svg")
POLISH = ["cherry", "rose", "coral", "violet", "mint", "sky"]
icons = []
def icon_set(folder, items, **kw): icons.append(dict(folder=folder, items=items, **kw))
for i, c in enumerate(POLISH, 1): p(f"{N}/bottle_1/{i}.png", "polish.svg", colors={"polish": c})
icon_set(f"{N}/bottle_1/icon", [{"from": "art/polish_icon.svg", "colors": {"polish": c}} for c in POLISH])
PAT = list(PATTERNS); STK = list(STICKERS); FORMS = [f[0] for f in FORMS.values()]
for i, n in enumerate(PAT, 1): p(f"{N}/bottle_2/{i}.png", f"pattern_{n}.svg")
icon_set(f"{N}/bottle_2/icon", [f"art/pattern_{n}.svg" for n in PAT], crop=[20, 90, 200, 200], size=[83, 83])
for i, n in enumerate(STK, 1): p(f"{N}/sticker/{i}.png", f"sticker_{n}.svg")
icon_set(f"{N}/sticker/icon", [f"art/sticker_{n}.svg" for n in STK], crop=[20, 90, 200, 200], size=[83, 83])
for i, n in enumerate(FORMS, 1): p(f"{N}/nail_file/{i}_1.png", f"form_{n}.svg")
# Each form in a square around the nail, so that the tallest stays inside the cell's box.
icon_set(f"{N}/nail_file/icon", [f"art/form_{n}.svg" for n in FORMS], crop=[-95, -38, 430, 430], size=[83, 83], colors={"rose_highlight": "rose", "nude": "berry_outline"})
RINGS = [("round", "gold", "sky"), ("round", "pearl", "rose"), ("round", "snow", "violet"), ("round", "gold", "cherry"),
         ("heart", "gold", "berry"), ("heart", "snow", "sky"), ("heart", "pearl", "mint"), ("heart", "gold", "lilac"),
         ("flower", "gold", "rose")]
for i, (shape, band, gem) in enumerate(RINGS, 1): p(f"{N}/ring/{i}.png", f"ring_{shape}.svg", colors={"band": band, "gem": gem})
# The ring stands in a square around its middle, with room left so that its band stays inside the cell's box.
icon_set(f"{N}/ring/icon", [{"from": f"art/ring_{s}.svg", "colors": {"band": b, "gem": g}} for s, b, g in RINGS], crop=[-16, -22, 128, 128], size=[83, 83])
sounds = [
    {"out": "sound/bgm/makeup.mp3", "from": "sounds/makeup.score"},
    {"out": "sound/tool/paint_use.mp3", "from": "sounds/paint_use.score", "level": -8},
    {"out": "sound/tools/select7.mp3", "from": "sounds/select7.score"},
    {"out": "sound/tools/slide_in_2.mp3", "from": "sounds/slide_in.score", "level": -6},
    {"out": "sound/ui/public/button_camera.mp3", "from": "sounds/camera.score"},
]
def v(out, say, seconds=2, pitch=68): return dict(out=out, say=say, pitch=pitch, speed=140, seconds=seconds)
voices = [v("sound/nail/Nail Guide.mp3", "Let's make her hands soft and pretty!", seconds=4),
          v("sound/nail/mojia.mp3", "Spray them clean!"),
          v("sound/nail/zhijiadao.mp3", "Snip, snip! Trim the nails!", seconds=3),
          v("sound/nail/xiejia.mp3", "Wipe the old polish away!", seconds=3)]
for name in ["2 - good choice!", "3 - I love it!", "4 - good choice!", "5 - I love it!", "7 - so cute!", "8 - so cute!", "10 - Fantastic!", "11 - Perfect!"]:
    say = name.split(" - ")[1]; say = say[0].upper() + say[1:]
    voices.append(v(f"sound/side/{name}.mp3", say, pitch=62 + len(say) % 8))
pack = {"pictures": pics, "icons": icons, "sounds": sounds, "voices": voices,
        "armatures": [{"out": "animation/nail/nailpreset/nail.ExportJson", "from": "nail.armature.json"}],
        "particles": [{"out": "particle/nail_touch.plist", "from": "nail_touch.particles.json"},
                      {"out": "particle/dress.plist", "from": "dress.particles.json"}]}
def dump(o):
    lines = ["{"]
    keys = list(o)
    for k in keys:
        lines.append(f'  "{k}": [')
        items = [("    " + json.dumps(e, ensure_ascii=False)) for e in o[k]]
        lines.append(",\n".join(items)); lines.append("  ]" + ("," if k != keys[-1] else ""))
    lines.append("}"); return "\n".join(lines) + "\n"
WRITTEN["pack.json"] = dump(pack)
# the armature: hand_1 at the origin, the nail bones at the nails of the hand picture (y up, origin at its centre)
bones = [{"name": "hand_1", "x": 0, "y": 0, "z": 0, "displays": [{"image": "hand.png"}]}]
SCALE = SCALE
for k, (name, tip, lean, wd, ln) in enumerate(FINGERS, 1):
    cx, cy = nail_pos(name)
    s = SCALE[name]
    bones.append({"name": f"f_nail_{k}", "parent": "hand_1", "x": round(cx - 280, 2), "y": round(480 - cy, 2),
                  "rotation": -lean, "scale": [s, s], "z": k, "displays": [{"image": "nail.png", "y": 100}]})
arm = {"format": "armature", "version": 1, "armatures": [{"name": "nail", "bones": bones, "movements": []}]}
WRITTEN["nail.armature.json"] = json.dumps(arm, indent=2) + "\n"


def main():
    stale = [path for path, text in WRITTEN.items()
             if not os.path.exists(os.path.join(OUT, path)) or open(os.path.join(OUT, path)).read() != text]
    if "--check" in sys.argv[1:]:
        for path in stale:
            print(f"nails.py: {path} is not what the table writes; run content/nailpreset/nails.py")
        return 1 if stale else 0
    for path in stale:
        target = os.path.join(OUT, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as out:
            out.write(WRITTEN[path])
    return 0


if __name__ == "__main__":
    sys.exit(main())
