#!/usr/bin/env python3
"""Exec to first frame and peak memory of the game, beside an SDL2 floor.

Runs, alternating in each round so that both see the same machine load:
  - the floor: an SDL2 program that opens a GL window with stencil and shows
    one cleared frame (compiled here from --peer-dir/firstframe.c);
  - the game in a window, from exec to its log line "Host: first frame on
    screen" (after the first buffer swap);
  - the game headless (--headless --frames 1), from exec to "Host: first
    frame done".
Then the peak resident memory (the kernel's maxrss of the process) of the
game playing from the splash into the game scene: in a window for about 600
frames (10 s at 60 frames a second, then closed as a player would), and
headless for exactly 600 frames with the same taps.

With --sprites: SDL2's own batched GL renderer drawing 2,000 rotated,
tinted sprites in a window (--peer-dir/sdl_sprites.c, 300 frames), beside
our renderer drawing the same scene offscreen (tests/bench_render_sprites,
BM_PeerSpriteScene), alternating; prints both frame times and the ratio.

Windows open on an Xvfb display of its own. Prints the medians. Use a
Release build: tools/measure_startup.py --build build/release; give --build
twice (before, after) to compare two builds in the same rounds.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# From the splash into the game: the EU notice's "accept", then a hero's play
# button, in design points of the default 1136 x 640 frame.
TOUCHES = "330:333,89;400:357,27"
PLAY_FRAMES = 600
FIRST_FRAME_WINDOW = "Host: first frame on screen"
FIRST_FRAME_HEADLESS = "Host: first frame done"
FIRST_FRAME_PEER = "first frame after"


def start_xvfb():
    for number in range(91, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return xvfb, f":{number}"
            if xvfb.poll() is not None:
                break
            time.sleep(0.05)
        xvfb.kill()
        xvfb.wait()
    sys.exit("measure_startup: no Xvfb display could be started (install xvfb)")


def time_to_line(command, marker, env, keep_running=0.0):
    """Seconds from exec to the first output line holding `marker`, and the
    process's peak memory in kB. A process still running then is closed
    with SIGTERM (SDL turns it into a quit) after `keep_running` seconds."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    # A program that never prints the line is stopped, not waited for.
    watchdog = threading.Timer(30.0 + keep_running, process.kill)
    watchdog.start()
    elapsed = None
    for raw in process.stdout:
        if marker in raw.decode(errors="replace"):
            elapsed = time.perf_counter() - start
            break
    if keep_running > 0 and elapsed is not None:
        time.sleep(keep_running)
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    # Drain what is left so the process never blocks on a full pipe.
    for _ in process.stdout:
        pass
    _, status, usage = os.wait4(process.pid, 0)
    watchdog.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    if elapsed is None:
        sys.exit(f"measure_startup: {command[0]} never printed '{marker}' (exit {process.returncode})")
    return elapsed, usage.ru_maxrss


def compare_sprites(args, builds, work):
    source = os.path.join(args.peer_dir, "sdl_sprites.c")
    if not os.path.exists(source):
        sys.exit(f"measure_startup: no {source}")
    peer = os.path.join(work, "sdl_sprites")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["cc", source, *flags, "-lGL", "-o", peer], check=True)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    theirs, ours = [], [[] for _ in builds]
    try:
        for _ in range(args.runs):
            out = subprocess.run([peer, "2000", "300"], capture_output=True, text=True, env=env).stdout
            theirs.append(float(out.split(",")[-1].split()[0]))
            for build, times in zip(builds, ours):
                bench = os.path.join(build, "tests", "bench_render_sprites")
                out = subprocess.run([bench, "--benchmark_filter=BM_PeerSpriteScene", "--benchmark_format=csv"],
                                     capture_output=True, text=True).stdout
                row = [line for line in out.splitlines() if line.startswith('"BM_PeerSpriteScene')][0]
                times.append(float(row.split(",")[2]))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    median = statistics.median
    print(f"medians of {args.runs} rounds, 2,000 rotated tinted sprites at 852 x 640")
    print(f"  SDL2's batched GL renderer, window: {median(theirs):6.2f} ms a frame")
    for build, times in zip(builds, ours):
        print(f"  {build}: {median(times):6.2f} ms a frame, {median(times) / median(theirs):.2f} x SDL2's")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", action="append", help="a build folder (default build/release); may repeat")
    parser.add_argument("--runs", type=int, default=7, help="rounds of first-frame runs (default 7)")
    parser.add_argument("--memory-runs", type=int, default=3, help="rounds of memory runs (default 3)")
    parser.add_argument("--sprites", action="store_true", help="only the 2,000-sprite comparison")
    peer_dir = next((d for d in (os.path.join(root, "..", "shared", "peer"),
                                  os.path.join(root, "..", "..", "shared", "peer")) if os.path.isdir(d)), "")
    parser.add_argument("--peer-dir", default=peer_dir,
                        help="folder with the SDL2 floor program firstframe.c")
    args = parser.parse_args()

    builds = args.build or [os.path.join(root, "build", "release")]
    games = [os.path.join(build, "puddlemoor") for build in builds]
    for game in games:
        if not os.access(game, os.X_OK):
            sys.exit(f"measure_startup: no game at {game}")
    work = tempfile.mkdtemp(prefix="measure_startup.")
    peer = None
    source = os.path.join(args.peer_dir, "firstframe.c")
    if os.path.exists(source):
        peer = os.path.join(work, "firstframe")
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                               check=True).stdout.split()
        subprocess.run(["cc", source, *flags, "-lGL", "-o", peer], check=True)
    else:
        print(f"(no {source}: the SDL2 floor is left out)")

    if args.sprites:
        compare_sprites(args, builds, work)
        return
    xvfb, display = start_xvfb()
    # The first-frame lines are debug lines: printed when verbose.
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", PUDDLEMOOR_VERBOSE="1")
    headless_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    headless_env["PUDDLEMOOR_VERBOSE"] = "1"
    floor = {"ms": [], "kb": []}
    results = [{"window": [], "headless": [], "window_kb": [], "headless_kb": []} for _ in games]
    try:
        def data_dir(name):
            path = os.path.join(work, name)
            shutil.rmtree(path, ignore_errors=True)
            return path

        for _ in range(args.runs):
            if peer:
                seconds, kb = time_to_line([peer], FIRST_FRAME_PEER, env)
                floor["ms"].append(seconds * 1000.0)
                floor["kb"].append(kb)
            for game, result in zip(games, results):
                seconds, _ = time_to_line([game, "--data-dir", data_dir("window"), "--seed", "1"],
                                          FIRST_FRAME_WINDOW, env)
                result["window"].append(seconds * 1000.0)
                seconds, _ = time_to_line([game, "--headless", "--frames", "1", "--data-dir", data_dir("headless"),
                                           "--seed", "1"], FIRST_FRAME_HEADLESS, headless_env)
                result["headless"].append(seconds * 1000.0)
        for _ in range(args.memory_runs):
            for game, result in zip(games, results):
                _, kb = time_to_line([game, "--data-dir", data_dir("play"), "--seed", "1", "--touch", TOUCHES],
                                     FIRST_FRAME_WINDOW, env, keep_running=PLAY_FRAMES / 60.0)
                result["window_kb"].append(kb / 1024.0)
                _, kb = time_to_line([game, "--headless", "--frames", str(PLAY_FRAMES), "--data-dir",
                                      data_dir("play2"), "--seed", "1", "--touch", TOUCHES], FIRST_FRAME_HEADLESS,
                                     headless_env)
                result["headless_kb"].append(kb / 1024.0)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    median = statistics.median
    print(f"medians of {args.runs} rounds (first frame) and {args.memory_runs} rounds (peak memory)")
    if peer:
        print(f"  SDL2 floor (GL window, one cleared frame): {median(floor['ms']):7.1f} ms, "
              f"peak {median(floor['kb']) / 1024.0:.1f} MB")
    for game, result in zip(games, results):
        window = median(result["window"])
        print(f"  {game}")
        line = f"    exec to first frame, window:   {window:7.1f} ms"
        if peer:
            line += f"  (floor + {window - median(floor['ms']):.1f} ms)"
        print(line)
        print(f"    exec to first frame, headless: {median(result['headless']):7.1f} ms")
        print(f"    peak memory, {PLAY_FRAMES} frames splash to game scene, window:   "
              f"{median(result['window_kb']):6.1f} MB")
        print(f"    peak memory, {PLAY_FRAMES} frames splash to game scene, headless: "
              f"{median(result['headless_kb']):6.1f} MB")


if __name__ == "__main__":
    main()
