"""Errors of a bake and the Debian programs it calls."""

import os
import shutil
import subprocess

# The Debian package that brings each program, so that a missing one can be named in the error.
PACKAGES = {
    "rsvg-convert": "librsvg2-bin",
    "pngtopnm": "netpbm",
    "pnmtojpeg": "netpbm",
    "fluidsynth": "fluidsynth",
    "espeak-ng": "espeak-ng",
    "sox": "sox",
    "lame": "lame",
}

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class BakeError(Exception):
    """A bake that cannot go on, told as the source file and the reason."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}" if source else reason)
        self.source = source
        self.reason = reason


def find(program):
    path = shutil.which(program)
    if path is None:
        raise BakeError(None, f"{program} is missing: install the Debian package {PACKAGES.get(program, program)}")
    return path


def stamp(path):
    """What changes when a tool or data file is upgraded; cheaper than asking for a version."""
    try:
        st = os.stat(path)
    except OSError:
        return None
    return [st.st_size, st.st_mtime_ns]


def run(args, source, stdin=None):
    """Runs a program and gives its standard output; a failure names the source that was being baked."""
    args = [find(args[0])] + [str(a) for a in args[1:]]
    proc = subprocess.run(args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        message = proc.stderr.decode(errors="replace").strip().splitlines()
        detail = message[-1] if message else f"exit status {proc.returncode}"
        raise BakeError(source, f"{os.path.basename(args[0])} failed: {detail}")
    return proc.stdout
