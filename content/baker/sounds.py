"""Music and effects from our scores through FluidSynth, voice lines through espeak-ng; levelled with sox and
encoded with LAME. Every run is repeatable: sox seeds nothing at random (-R) and never dithers (-D)."""

import wave

import score as scores
import svg
from tools import SOUND_FONT, BakeError, run

SAMPLE_RATE = 44100
# Peak levels in dBFS: voices stand out, effects sit under them, music stays furthest back; nothing clips.
LEVELS = {"voice": -1.0, "effect": -3.0, "music": -9.0}
BITRATES = {"voice": 64, "effect": 96, "music": 128}
SILENCE = "-50d"


def seconds(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()


def _sox(args, source):
    run(["sox", "-R", "-D", "-V1"] + args, source)


def _encode(level_wav, plan, work, kind):
    out = plan["out"]
    if out.endswith(".wav"):
        with open(level_wav, "rb") as f:
            work.write(out, f.read())
        return
    mode = "m" if plan.get("channels", 2 if kind == "music" else 1) == 1 else "j"
    bitrate = plan.get("bitrate", BITRATES[kind])
    run(["lame", "--quiet", "--noreplaygain", "-b", bitrate, "-m", mode, level_wav, work.target(out)], plan["shown"])


def _channels(plan, kind):
    return ["remix", "-"] if plan.get("channels", 2 if kind == "music" else 1) == 1 else []


def tune(plan, work):
    """A score played by the synthesiser; loops are cut to their length with the reverb tail folded over the start."""
    source = plan["shown"]
    try:
        parsed = scores.parse(svg.read(plan["from"], source))
    except scores.ScoreError as e:
        raise BakeError(source, str(e))
    kind = "music" if parsed.loop else "effect"
    mid, raw = work.scratch("tune.mid"), work.scratch("raw.wav")
    with open(mid, "wb") as f:
        f.write(scores.midi(parsed))
    run(["fluidsynth", "-n", "-i", "-q", "-g", "0.6", "-r", SAMPLE_RATE, "-F", raw, SOUND_FONT, mid], source)
    level = work.scratch("level.wav")
    gain = ["gain", "-n", plan.get("level", LEVELS[kind])]
    if parsed.loop:
        _fold_tail(raw, parsed.seconds, work, source)
        _sox([work.scratch("folded.wav"), level] + _channels(plan, kind) + gain, source)
    else:
        trim_end = ["reverse", "silence", "1", "0.01", SILENCE, "reverse"]
        _sox([raw, level] + _channels(plan, kind) + trim_end + gain, source)
    _encode(level, plan, work, kind)


def _fold_tail(raw, length, work, source):
    """What rings on past the loop's end is mixed into its start, so the loop joins without a cut-off tail."""
    head, tail, folded = work.scratch("head.wav"), work.scratch("tail.wav"), work.scratch("folded.wav")
    _sox([raw, head, "pad", "0", f"{length:.6f}", "trim", "0", f"{length:.6f}"], source)
    if seconds(raw) <= length + 0.001:
        _sox([head, folded], source)
        return
    _sox([raw, tail, "trim", f"{length:.6f}"], source)
    _sox(["-m", "-v", "1", head, "-v", "1", tail, folded, "trim", "0", f"{length:.6f}"], source)


def voice(plan, work):
    """A spoken line, trimmed of the silence around it; a line longer than its scene allows fails the bake."""
    source = plan["shown"]
    raw, level = work.scratch("voice.wav"), work.scratch("level.wav")
    args = ["espeak-ng", "-v", plan.get("voice", "en-us+f3"), "-s", plan.get("speed", 150),
            "-p", plan.get("pitch", 60), "-w", raw, "--stdin"]
    run(args, source, stdin=plan["say"].encode("utf-8"))
    trim = ["silence", "1", "0.02", SILENCE, "reverse", "silence", "1", "0.02", SILENCE, "reverse"]
    _sox([raw, level] + trim + ["pad", "0.05", "0.05", "gain", "-n", plan.get("level", LEVELS["voice"])], source)
    length = seconds(level)
    if "seconds" in plan and length > plan["seconds"]:
        raise BakeError(source, f'"{plan["say"]}" lasts {length:.2f} s, longer than its {plan["seconds"]} s')
    _encode(level, plan, work, "voice")
