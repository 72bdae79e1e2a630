#!/usr/bin/env python3
"""Start-up of the game executable as a player meets it: the wall time from launching it, with a fresh store,
to its first "Screen:" line, and the peak resident memory of a whole demo run. Pinned to one core; medians of
the runs.

Usage: bench/first_screen.py [game executable] [core] [runs]
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

game = sys.argv[1] if len(sys.argv) > 1 else "build/default/apps/game"
core = sys.argv[2] if len(sys.argv) > 2 else "3"
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 21


def play(store_dir, frames):
    """Runs the game on a fresh store; answers the seconds to its first screen line and its peak kB."""
    shutil.rmtree(store_dir, ignore_errors=True)
    os.mkdir(store_dir)
    command = ["taskset", "-c", core, game, "--store", os.path.join(store_dir, "s.db")]
    if frames:
        command += ["--frames", str(frames)]
    start = time.perf_counter()
    first = None
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        for line in process.stdout:
            if first is None and line.startswith(b"Screen:"):
                first = time.perf_counter() - start
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    if first is None:
        sys.exit(f"{game} printed no screen line")
    return first, usage.ru_maxrss


with tempfile.TemporaryDirectory() as folder:
    store = os.path.join(folder, "store")
    firsts = [play(store, 1)[0] for _ in range(runs)]
    peaks = [play(store, 0)[1] for _ in range(max(3, runs // 4))]
print(f"first screen: {statistics.median(firsts) * 1e3:.2f} ms (median of {len(firsts)}, "
      f"min {min(firsts) * 1e3:.2f} ms)")
print(f"peak resident memory of the demo run: {statistics.median(peaks) / 1024:.1f} MB "
      f"(median of {len(peaks)})")
