#!/usr/bin/env python3
"""Runs every timing and memory measurement of the game and prints each figure beside its budget.

    python3 tools/bench/report.py [--build build/release] [--runs 5] [--frames 600] [--changes 200]

Each ratio comes from this one run: the game and its bare SDL floor are measured side by side, on the
same offscreen video driver. See docs/benchmarks.md for what each line means.
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MB = 1024 * 1024

rows = []


def row(name, value, unit, budget, ok, note=""):
    rows.append((name, value, unit, budget, ok, note))
    mark = "PASS" if ok else "MISS"
    print(f"  {mark}  {name:<46} {value:>10.3f} {unit:<3} budget {budget}{('  ' + note) if note else ''}", flush=True)


def environment():
    env = dict(os.environ)
    env["SDL_VIDEODRIVER"] = "offscreen"
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


def spawn_until_ready(command, stop, timeout=60):
    """Seconds from spawn to the child's "ready" line, and its peak resident memory in bytes."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=environment())
    ready = None
    for line in child.stdout:
        if line.strip() == b"ready":
            ready = time.perf_counter() - start
            break
        if time.perf_counter() - start > timeout:
            break
    if stop:
        child.send_signal(signal.SIGTERM)  # the window's quit: the game ends in order
    try:
        _, status, usage = wait4(child, timeout)
    finally:
        child.stdout.close()
    if ready is None:
        raise RuntimeError(f"{command[0]} never said it was ready (status {status})")
    return ready, usage.ru_maxrss * 1024


def wait4(child, timeout):
    deadline = time.monotonic() + timeout
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            child.returncode = status
            return pid, status, usage
        if time.monotonic() > deadline:
            child.kill()
        time.sleep(0.01)


def start_up(build, runs):
    print("Start-up: process start to the first screen that takes touches", flush=True)
    bare, game, bare_rss = [], [], []
    for _ in range(runs):
        seconds, rss = spawn_until_ready([os.path.join(build, "bare_sdl"), "window"], stop=False)
        bare.append(seconds)
        bare_rss.append(rss)
        with tempfile.TemporaryDirectory() as data:
            seconds, _ = spawn_until_ready(
                [os.path.join(build, "findling"), "--report-ready", "--data-dir", data, "--size", "720x1280",
                 "--language", "zh"], stop=True)
        game.append(seconds)
    b, g = statistics.median(bare), statistics.median(game)
    print(f"        bare SDL window first frame {b * 1000:.1f} ms, game first screen {g * 1000:.1f} ms "
          f"(medians of {runs})", flush=True)
    row("start-up / bare window", g / b, "x", "<= 1.5", g / b <= 1.5)
    return max(bare_rss)


def screens(build, frames, changes, bare_rss):
    print("Busiest screens (offscreen window, every frame drawn)", flush=True)
    with tempfile.TemporaryDirectory() as quads:
        command = [os.path.join(build, "bench_screens"), "--quads", quads, "--frames", str(frames),
                   "--changes", str(changes)]
        child = subprocess.Popen(command, stdout=subprocess.PIPE, env=environment())
        figures = [json.loads(line) for line in child.stdout if line.startswith(b"{")]
        _, status, usage = wait4(child, 3600)
        child.stdout.close()
        peak = usage.ru_maxrss * 1024
        floor_peak = 0
        for f in figures:
            if f["figure"] != "screen":
                continue
            mode = f["mode"]
            if "error" in f:
                row(f"{mode}: reached", 0, "", "reached", False, f["error"])
                continue
            print(f"        {mode}: {f['scene']}, {f['quads']} quads", flush=True)
            row(f"{mode}: frame up to the draw list, mean", f["list_mean_ms"], "ms", "<= 0.5", f["list_mean_ms"] <= 0.5)
            row(f"{mode}: frame up to the draw list, p99", f["list_p99_ms"], "ms", "<= 2", f["list_p99_ms"] <= 2)
            floor = subprocess.Popen(
                [os.path.join(build, "bare_sdl"), "quads", os.path.join(quads, mode + ".quads"), str(frames)],
                stdout=subprocess.PIPE, env=environment())
            bare = json.loads(floor.stdout.read())
            _, _, floor_usage = wait4(floor, 3600)
            floor.stdout.close()
            floor_peak = max(floor_peak, floor_usage.ru_maxrss * 1024)
            ratio = f["drawn_mean_ms"] / bare["mean_ms"]
            row(f"{mode}: drawn frame / bare SDL quads", ratio, "x", "<= 1.25", ratio <= 1.25,
                f"{f['drawn_mean_ms']:.2f} ms against {bare['mean_ms']:.2f} ms")
        print("Memory and scene changes", flush=True)
        above = (peak - bare_rss) / MB
        row("peak memory above the bare window", above, "MB", "<= 120", above <= 120,
            f"{peak / MB:.0f} MB against {bare_rss / MB:.0f} MB")
        # The offscreen driver's own memory grows with every frame drawn, in the bare quads program too,
        # so this line holds the game against the largest bare quads run of the same frames.
        above = (peak - floor_peak) / MB
        row("peak memory above the bare quads, same frames", above, "MB", "<= 120", above <= 120,
            f"{peak / MB:.0f} MB against {floor_peak / MB:.0f} MB")
        for f in figures:
            if f["figure"] != "scene_changes":
                continue
            if "error" in f:
                row("scene changes", 0, "", "made", False, f["error"])
                continue
            first, last = f["after_first_round"], f["after_last"]
            grown = {k: last[k] - first[k] for k in first if last.get(k) != first[k]}
            note = "unchanged" if not grown else "grew: " + ", ".join(f"{k} {v:+d}" for k, v in grown.items())
            row(f"live counts after {f['changes']} scene changes", len(grown), "", "0 grown", not grown,
                note + f" ({json.dumps(last)})")
        if status != 0:
            print(f"        bench_screens ended with status {status}", flush=True)


def benchmarks(build):
    print("Save store and level entry (Google Benchmark)", flush=True)
    out = subprocess.run([os.path.join(build, "bench"), "--benchmark_format=json"], env=environment(),
                         check=True, capture_output=True).stdout
    benches = json.loads(out)["benchmarks"]
    found = {b["name"].split("/")[0]: b for b in benches}

    def ms(b):
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}[b["time_unit"]]
        return b["real_time"] * scale

    read = ms(found["BM_ReadSavedInt"]) * 1000
    row("reading a saved value", read, "us", "<= 1", read <= 1)
    write, bare = ms(found["BM_ImmediateWriteOfFullSave"]), ms(found["BM_BareDurableReplace"])
    budget = 2 * bare + 1
    row("immediate full-save write", write, "ms", f"<= {budget:.2f} (2 x {bare:.2f} + 1)", write <= budget)
    # Each big map is its own benchmark, named after the map.
    entries = [(found["BM_EnterKitchen"], "hidden-object level", 250)]
    entries += [(b, "big map " + b["name"].split("/")[1], 500) for b in benches
                if b["name"].startswith("BM_EnterBigMap/")]
    for b, label, enter_budget in entries:
        for run, enter, frame in (("first", "first_enter_ms", "first_worst_frame_ms"),
                                  ("worst later", "worst_enter_ms", "worst_frame_ms")):
            row(f"{label}: cell to built level ({run} entry)", b[enter], "ms", f"<= {enter_budget}",
                b[enter] <= enter_budget)
            row(f"{label}: longest frame meanwhile ({run} entry)", b[frame], "ms", "<= 16", b[frame] <= 16)
    busy = found.get("BM_BusyScreenFrame")
    if busy:
        print(f"        (synthetic busy screen of 500 objects, up to the draw list: {ms(busy):.3f} ms)", flush=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build", "release"))
    parser.add_argument("--runs", type=int, default=5, help="start-ups timed of each program")
    parser.add_argument("--frames", type=int, default=600, help="frames measured on each screen")
    parser.add_argument("--changes", type=int, default=200, help="scene changes made")
    args = parser.parse_args()
    bare_rss = start_up(args.build, args.runs)
    screens(args.build, args.frames, args.changes, bare_rss)
    benchmarks(args.build)
    missed = [r for r in rows if not r[4]]
    print(f"{len(rows) - len(missed)} of {len(rows)} within budget" + (f"; missed: " + ", ".join(r[0] for r in missed)
                                                                        if missed else ""))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
