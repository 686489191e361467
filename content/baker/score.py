"""Our score format, and the standard MIDI file that the synthesiser plays from it.

    # A comment starts with # at the start of a word and runs to the end of its line.
    tempo 132                 quarter-note beats a minute (120 when left out)
    beats 8                   the tune's length in beats (the longest part when left out)
    loop                      music that repeats: cut to exactly `beats`, its reverb tail laid over its start
    part marimba velocity 96 pan -0.3 reverb 40 gate 0.9
      C5:1/2 E5 G5 | [C4 E4 G4]:2 r:1 C6!120

A part names an instrument (a name below, a General MIDI program 0-127, or `drums`) and sounds from time 0.
A note is a pitch (C4 is middle C; # and b alter it), a MIDI key 0-127, or a drum name in a drum part; a chord
is pitches in brackets; `r` rests. `:` gives the length in beats (a number or a fraction; the last one given
when left out) and `!` the loudness 1-127 (the part's velocity when left out). Bar lines `|` are for the eye.
"""

import re
import struct
from fractions import Fraction

INSTRUMENTS = {
    "piano": 0, "brightpiano": 1, "electricpiano": 4, "harpsichord": 6, "celesta": 8, "glockenspiel": 9,
    "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14, "dulcimer": 15, "organ": 19,
    "accordion": 21, "harmonica": 22, "nylonguitar": 24, "guitar": 25, "bass": 32, "fingerbass": 33,
    "pickedbass": 34, "fretless": 35, "slapbass": 36, "synthbass": 38, "violin": 40, "viola": 41, "cello": 42,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slowstrings": 49, "choir": 52, "voice": 53,
    "trumpet": 56, "trombone": 57, "tuba": 58, "mutedtrumpet": 59, "horn": 60, "brass": 61, "saxophone": 65,
    "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74, "panflute": 75,
    "whistle": 78, "ocarina": 79, "squarelead": 80, "pad": 88, "warmpad": 89, "halo": 94, "sparkle": 98,
    "sitar": 104, "banjo": 105, "kalimba": 108, "steeldrum": 114, "woodblock": 115, "taiko": 116,
    "synthdrum": 118, "breath": 121, "seashore": 122, "bird": 123, "applause": 126,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "tomlow": 41, "hat": 42, "tom": 45, "openhat": 46,
    "tomhigh": 50, "crash": 49, "ride": 51, "tambourine": 54, "splash": 55, "cowbell": 56, "bongo": 60,
    "bongolow": 61, "conga": 63, "shaker": 70, "whistleshort": 71, "guiro": 73, "claves": 75, "woodblock": 76,
    "woodblocklow": 77, "triangle": 81, "chimes": 84, "castanets": 85,
}
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [c for c in range(16) if c != DRUM_CHANNEL]
NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
TOKEN = re.compile(r"\[[^\]]*\]\S*|\S+")
EVENT = re.compile(r"^(?P<pitch>\[[^\]]*\]|[^:!\[\]]+)(?::(?P<beats>[0-9./]+))?(?:!(?P<velocity>\d+))?$")
COMMENT = re.compile(r"(^|\s)#.*$")
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
OPTIONS = {"velocity": (1, 127, 90), "pan": (-1, 1, 0), "reverb": (0, 127, 40), "gate": (0.05, 1, 0.92)}


class ScoreError(Exception):
    def __init__(self, line, reason):
        super().__init__(f"line {line}: {reason}")


class Part:
    def __init__(self, program, drums, options):
        self.program = program
        self.drums = drums
        self.options = options
        self.notes = []  # (start beat, beats, key, velocity)
        self.at = Fraction(0)
        self.last_beats = Fraction(1)


class Score:
    def __init__(self):
        self.tempo = 120.0
        self.beats = None
        self.loop = False
        self.parts = []

    @property
    def length_beats(self):
        return self.beats if self.beats is not None else max((p.at for p in self.parts), default=Fraction(0))

    @property
    def seconds(self):
        return float(self.length_beats) * 60.0 / self.tempo


def _number(text, line, lo, hi, what):
    try:
        value = float(text)
    except ValueError:
        raise ScoreError(line, f"{what} must be a number, not {text!r}")
    if not lo <= value <= hi:
        raise ScoreError(line, f"{what} {text} is out of range ({lo} to {hi})")
    return value


def _beats(text, line, most=64):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(line, f"the length {text!r} is not a number of beats")
    if not 0 < value <= most:
        raise ScoreError(line, f"the length {text} is out of range")
    return value


def _key(text, part, line):
    if part.drums and text.lower() in DRUMS:
        return DRUMS[text.lower()]
    if text.isdigit():
        key = int(text)
    else:
        match = NOTE.match(text)
        if match is None:
            raise ScoreError(line, f"{text!r} is not a note" + (" or a drum" if part.drums else ""))
        step, accidental, octave = match.groups()
        key = 12 * (int(octave) + 1) + STEPS[step.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
    if not 0 <= key <= 127:
        raise ScoreError(line, f"{text} is outside the keyboard")
    return key


def _event(token, part, line):
    match = EVENT.match(token)
    if match is None:
        raise ScoreError(line, f"cannot read {token!r}")
    if match.group("beats"):
        part.last_beats = _beats(match.group("beats"), line)
    velocity = part.options["velocity"]
    if match.group("velocity"):
        velocity = _number(match.group("velocity"), line, 1, 127, "a loudness")
    pitch = match.group("pitch")
    if pitch != "r":
        names = pitch[1:-1].split() if pitch.startswith("[") else [pitch]
        if not names:
            raise ScoreError(line, "an empty chord")
        for name in names:
            part.notes.append((part.at, part.last_beats, _key(name, part, line), int(velocity)))
    part.at += part.last_beats


def _part(words, line):
    if len(words) < 2:
        raise ScoreError(line, "a part needs an instrument")
    instrument = words[1].lower()
    drums = instrument == "drums"
    if drums:
        program = 0
    elif instrument.isdigit() and int(instrument) < 128:
        program = int(instrument)
    elif instrument in INSTRUMENTS:
        program = INSTRUMENTS[instrument]
    else:
        raise ScoreError(line, f"unknown instrument {words[1]!r}")
    options = {name: default for name, (_, _, default) in OPTIONS.items()}
    rest = words[2:]
    if len(rest) % 2:
        raise ScoreError(line, "part options come in pairs: velocity 90 pan 0 reverb 40 gate 0.9")
    for name, value in zip(rest[::2], rest[1::2]):
        if name not in OPTIONS:
            raise ScoreError(line, f"unknown part option {name!r}")
        lo, hi, _ = OPTIONS[name]
        options[name] = _number(value, line, lo, hi, name)
    return Part(program, drums, options)


def parse(text):
    score = Score()
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.sub("", raw)
        words = [w for w in line.split() if w != "|"]
        if not words:
            continue
        head = words[0].lower()
        if head == "tempo" and len(words) == 2:
            score.tempo = _number(words[1], number, 20, 300, "the tempo")
        elif head == "beats" and len(words) == 2:
            score.beats = _beats(words[1], number, most=4096)
        elif head == "loop" and len(words) == 1:
            score.loop = True
        elif head == "part":
            score.parts.append(_part(words, number))
            if sum(not p.drums for p in score.parts) > len(MELODIC_CHANNELS):
                raise ScoreError(number, f"more than {len(MELODIC_CHANNELS)} instrument parts")
        elif not score.parts:
            raise ScoreError(number, "notes before the first part")
        else:
            for token in TOKEN.findall(line):
                if token != "|":
                    _event(token, score.parts[-1], number)
    if not any(p.notes for p in score.parts):
        raise ScoreError(0, "the score has no notes")
    return score


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _channels(score):
    melodic = iter(MELODIC_CHANNELS)
    return [DRUM_CHANNEL if p.drums else next(melodic) for p in score.parts]


def midi(score):
    """A format 0 MIDI file: set-up at time 0, then every note on and off in time order."""
    events = [(0, 0, b"\xff\x51\x03" + round(60_000_000 / score.tempo).to_bytes(3, "big"))]
    for part, channel in zip(score.parts, _channels(score)):
        pan = max(0, min(127, round(64 + part.options["pan"] * 63)))
        setup = [0xC0 | channel, part.program, 0xB0 | channel, 7, 100, 0xB0 | channel, 10, pan,
                 0xB0 | channel, 91, int(part.options["reverb"])]
        events.append((0, 1, bytes(setup[:2])))
        events += [(0, 1, bytes(setup[i:i + 3])) for i in (2, 5, 8)]
        for start, beats, key, velocity in part.notes:
            on = round(start * TICKS_PER_BEAT)
            off = on + max(1, round(beats * TICKS_PER_BEAT * Fraction(part.options["gate"])))
            events.append((on, 3, bytes([0x90 | channel, key, velocity])))
            events.append((off, 2, bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda e: (e[0], e[1]))
    track, now = bytearray(), 0
    for tick, _, data in events:
        track += _vlq(tick - now) + data
        now = tick
    track += _vlq(0) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)
