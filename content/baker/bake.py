#!/usr/bin/env python3
"""Bakes the content pack: content/ sources in, the files the game loads out.

    bake.py [--content DIR] [--pack DIR] [-j N] [-v]

Incremental (only what changed is made again), parallel, deterministic and atomic: every output is made in a
work folder and renamed into the pack whole, and a failure names the source and the reason and leaves no
output of that source behind.
"""

import argparse
import os
import shutil
import sys
import tempfile
import threading
import time
import traceback
from concurrent.futures import ThreadPoolExecutor

import palette
import recipes
import state as states
from tools import BakeError

HERE = os.path.dirname(os.path.abspath(__file__))
# The game looks a name up under these folders of the pack before the pack itself.
SEARCH_PATHS = ("ui/", "content/", "studio/", "sound/", "particle/")


class Work:
    """A job's private folder: scratch files, and its outputs until they are renamed into the pack."""

    def __init__(self, root):
        self.dir = tempfile.mkdtemp(dir=root)
        self.written = {}

    def scratch(self, name):
        return os.path.join(self.dir, "scratch-" + name)

    def target(self, out):
        path = os.path.join(self.dir, f"out-{len(self.written)}")
        self.written[out] = path
        return path

    def write(self, out, data):
        with open(self.target(out), "wb") as f:
            f.write(data)

    def commit(self, pack):
        for out, path in self.written.items():
            final = os.path.join(pack, out)
            os.makedirs(os.path.dirname(final), exist_ok=True)
            os.replace(path, final)

    def discard(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class Bake:
    """One run over the whole content folder."""

    def __init__(self, content, pack, workers, verbose, out=sys.stdout, err=sys.stderr):
        self.content = os.path.abspath(content)
        self.pack = os.path.abspath(pack)
        self.state_dir = os.path.join(os.path.dirname(self.pack), f".{os.path.basename(self.pack)}-baker")
        self.workers = workers
        self.verbose = verbose
        self.out, self.err = out, err
        self.colors = {}
        self.declared = {}
        self.failures = []
        self.warnings = []
        self.baked = 0
        self.lock = threading.Lock()

    def note_references(self, plan, named, relative):
        """Files that a layout, armature or particle file names and that no recipe makes are worth a warning."""
        folder = plan["out"].rsplit("/", 1)[0] + "/" if relative and "/" in plan["out"] else ""
        prefixes = ("",) if relative else SEARCH_PATHS + ("",)
        for name in named:
            if not any(prefix + folder + name in self.declared for prefix in prefixes):
                with self.lock:
                    self.warnings.append(f"{plan['shown']}: names {folder + name}, which no recipe makes")

    def run(self):
        started = time.monotonic()
        with states.Lock(self.state_dir):
            try:
                jobs = self._load_jobs()
            except BakeError as e:
                self._report([str(e)], started)
                return 1
            self._bake(jobs)
        self._report(self.failures, started, len(jobs))
        return 1 if self.failures else 0

    def _load_jobs(self):
        self.colors = palette.load(os.path.join(self.content, "palette.json"), "content/palette.json")
        jobs = []
        for path in recipes.find(self.content):
            recipe, doc = recipes.load(path, self.content, self.colors)
            jobs += recipes.jobs(recipe, doc, self.colors)
        self._check_outputs(jobs)
        return jobs

    def _check_outputs(self, jobs):
        icon_folders = {j.icon_folder for j in jobs} - {None}
        for job in jobs:
            for out in job.outs:
                if out in self.declared:
                    raise BakeError(job.shown, f"{out} is also made from {self.declared[out].shown}")
                self.declared[out] = job
                folder = out.rsplit("/", 1)[0]
                inside = [f for f in icon_folders if out.startswith(f + "/")]
                if inside and folder != job.icon_folder:
                    raise BakeError(job.shown, f"{out} lies in the icon folder {inside[0]}, which holds only icons")

    def _bake(self, jobs):
        work_root = os.path.join(self.state_dir, "work")
        shutil.rmtree(work_root, ignore_errors=True)
        os.makedirs(work_root)
        state = states.State(self.state_dir)
        baker = states.baker_digest(HERE)
        keys = {job.outs[0]: state.key(job, self.colors, baker) for job in jobs}
        self._remove_stale(state, {job.outs[0] for job in jobs})
        todo = [job for job in jobs if not state.up_to_date(job.outs[0], keys[job.outs[0]], self.pack)]
        todo.sort(key=lambda j: (j.kind not in ("tune", "voice", "atlas"), j.outs[0]))
        with ThreadPoolExecutor(max_workers=self.workers) as pool:
            for job in todo:
                pool.submit(self._make, job, keys[job.outs[0]], state, work_root)
        self._tidy_icon_folders(jobs)
        state.save()

    def _make(self, job, key, state, work_root):
        work = Work(work_root)
        try:
            job.make(job.plan, work, self)
            self._check_written(job, work)
            with self.lock:
                # Files made again are replaced by the rename; only those the job no longer makes go first.
                self._delete([out for out in state.forget(job.outs[0]) if out not in work.written])
                work.commit(self.pack)
                state.record(job.outs[0], key, list(work.written), self.pack)
                self.baked += 1
            if self.verbose:
                print(f"baked {', '.join(work.written)}", file=self.out)
        except BakeError as e:
            self._fail(job, state, str(e) if e.source else f"{job.shown}: {e.reason}")
        except Exception as e:  # a fault of the baker itself; still name the source that met it
            detail = traceback.format_exc() if self.verbose else f"{type(e).__name__}: {e}"
            self._fail(job, state, f"{job.shown}: the baker failed: {detail}")
        finally:
            work.discard()

    def _check_written(self, job, work):
        for out in job.outs:
            if out not in work.written:
                raise BakeError(job.shown, f"made no {out}")
        for out in work.written:
            other = self.declared.get(out)
            if other is not None and other is not job:
                raise BakeError(job.shown, f"{out} is also made from {other.shown}")

    def _fail(self, job, state, message):
        with self.lock:
            self.failures.append(message)
            self._delete(state.forget(job.outs[0]))

    def _remove_stale(self, state, current):
        for job_id in [j for j in state.jobs if j not in current]:
            self._delete(state.forget(job_id))

    def _delete(self, outs):
        for out in outs:
            path = os.path.join(self.pack, out)
            try:
                os.remove(path)
            except OSError:
                continue
            folder = os.path.dirname(path)
            while folder != self.pack and not os.listdir(folder):
                os.rmdir(folder)
                folder = os.path.dirname(folder)

    def _tidy_icon_folders(self, jobs):
        """The game counts the files of an icon folder, so anything else found there goes."""
        expected = {}
        for job in jobs:
            if job.icon_folder:
                expected.setdefault(job.icon_folder, set()).add(job.outs[0].rsplit("/", 1)[1])
        for folder, names in expected.items():
            path = os.path.join(self.pack, folder)
            for name in os.listdir(path) if os.path.isdir(path) else []:
                if name not in names:
                    stray = os.path.join(path, name)
                    shutil.rmtree(stray) if os.path.isdir(stray) else os.remove(stray)

    def _report(self, failures, started, total=0):
        for warning in sorted(self.warnings):
            print(f"warning: {warning}", file=self.err)
        for failure in sorted(failures):
            print(f"error: {failure}", file=self.err)
        seconds = time.monotonic() - started
        verdict = f", {len(failures)} failed" if failures else ""
        print(f"content: {self.baked} baked, {total - self.baked - len(self.failures)} up to date{verdict} "
              f"({seconds:.2f} s)", file=self.out)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Bakes the content pack.")
    parser.add_argument("--content", default=os.path.dirname(HERE), help="the content sources (default: content/)")
    parser.add_argument("--pack", default=os.path.join(os.path.dirname(os.path.dirname(HERE)), "build", "content"),
                        help="where the pack goes (default: build/content)")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1, help="parallel jobs (default: cores)")
    parser.add_argument("-v", "--verbose", action="store_true", help="name every output as it is baked")
    args = parser.parse_args(argv)
    if args.jobs < 1:
        parser.error("-j needs at least 1")
    return Bake(args.content, args.pack, args.jobs, args.verbose).run()


if __name__ == "__main__":
    sys.exit(main())
