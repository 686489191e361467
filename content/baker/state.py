"""What the last bake left: the key of every job with the outputs it wrote, and the digests of source files.

A job's key is a digest of everything that decides its bytes: the baker's own code, the tools it calls, its
recipe entry, its sources and the colours they use. A job whose key and outputs are as the last bake left them
is up to date; checking that costs a stat of each file, so a bake with nothing to do stays well under a second.
"""

import fcntl
import hashlib
import json
import os
import shutil

import palette
import svg
import tools

VERSION = 1


def _digest(data):
    return hashlib.sha256(data).hexdigest()


class State:
    def __init__(self, folder):
        self.folder = folder
        self.path = os.path.join(folder, "state.json")
        self.jobs = {}
        self.files = {}
        self.stamps = {}
        self.touched = set()
        self._load()

    def _load(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                doc = json.load(f)
            if doc.get("version") == VERSION:
                self.jobs, self.files = doc["jobs"], doc["files"]
        except (OSError, ValueError, KeyError, TypeError):
            pass  # a damaged or missing state only costs a full bake

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            files = {p: info for p, info in self.files.items() if p in self.touched}
            json.dump({"version": VERSION, "jobs": self.jobs, "files": files}, f, separators=(",", ":"))
        os.replace(tmp, self.path)

    def file_info(self, path):
        """Digest, colour names and included parts of a source file; read again only when its stat changed."""
        self.touched.add(path)
        try:
            st = os.stat(path)
        except OSError:
            return None
        cached = self.files.get(path)
        if cached and cached[0] == st.st_mtime_ns and cached[1] == st.st_size:
            return cached
        with open(path, "rb") as f:
            data = f.read()
        text = data.decode("utf-8", errors="replace")
        info = [st.st_mtime_ns, st.st_size, _digest(data), palette.names_in(text), svg.includes_in(text)]
        self.files[path] = info
        return info

    def _closure(self, path, seen):
        if path in seen:
            return
        seen.append(path)
        info = self.file_info(path)
        for part in info[4] if info else []:
            self._closure(os.path.normpath(os.path.join(os.path.dirname(path), part)), seen)

    def _sources(self, job, colors):
        described = []
        for path, overrides in job.drawings:
            files = []
            self._closure(path, files)
            names = sorted({n for f in files for n in (self.file_info(f) or [0, 0, 0, []])[3]})
            described.append({
                "files": [[f, (self.file_info(f) or [0, 0, "missing"])[2]] for f in files],
                "colors": {n: palette.resolve(n, overrides, colors) for n in names},
            })
        described += [[f, (self.file_info(f) or [0, 0, "missing"])[2]] for f in job.files]
        return described

    def stamp(self, tool):
        if tool not in self.stamps:
            where = tool if os.path.isabs(tool) else (shutil.which(tool) or tool)
            self.stamps[tool] = tools.stamp(where)
        return self.stamps[tool]

    def key(self, job, colors, baker):
        doc = {
            "baker": baker,
            "tools": [[t, self.stamp(t)] for t in job.tools],
            "kind": job.kind,
            "plan": job.plan,
            "sources": self._sources(job, colors),
        }
        return _digest(json.dumps(doc, sort_keys=True, default=str).encode("utf-8"))

    def up_to_date(self, job_id, key, pack):
        entry = self.jobs.get(job_id)
        if not entry or entry["key"] != key:
            return False
        for out, (size, mtime) in entry["outs"].items():
            try:
                st = os.stat(os.path.join(pack, out))
            except OSError:
                return False
            if st.st_size != size or st.st_mtime_ns != mtime:
                return False
        return True

    def record(self, job_id, key, outs, pack):
        recorded = {}
        for out in outs:
            st = os.stat(os.path.join(pack, out))
            recorded[out] = [st.st_size, st.st_mtime_ns]
        self.jobs[job_id] = {"key": key, "outs": recorded}

    def forget(self, job_id):
        return self.jobs.pop(job_id, {"outs": {}})["outs"]


def baker_digest(folder):
    """The baker's own code is part of every key: a change to it bakes everything again."""
    h = hashlib.sha256()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py"):
            with open(os.path.join(folder, name), "rb") as f:
                h.update(name.encode() + b"\0" + f.read())
    return h.hexdigest()


class Lock:
    """Builds of two presets may start the baker at once; the second waits and then finds nothing to do."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.file = open(os.path.join(folder, "lock"), "w")

    def __enter__(self):
        fcntl.flock(self.file, fcntl.LOCK_EX)
        return self

    def __exit__(self, *exc):
        fcntl.flock(self.file, fcntl.LOCK_UN)
        self.file.close()
