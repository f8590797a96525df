#!/usr/bin/env python3
"""Exec to first frame and peak memory of the game, beside SDL2 floors.

Runs, alternating in each round so that all see the same machine load:
  - the floor: an SDL2 program that opens a GL window with stencil and shows
    one cleared frame (tools/peers/window_floor.c, compiled here);
  - the quad floor: the same, then a texture the size of the game's sheet
    uploaded and one blended quad drawn from it with a GLSL shader
    (tools/peers/quad_floor.c);
  - the game in a window, from exec to its log line "Host: first frame on
    screen" (after the first buffer swap);
  - the game headless (--headless --frames 1), from exec to "Host: first
    frame done".
Each window program runs twice a round: with Mesa's shader cache warm (a
cache folder of its own, filled by an untimed run first) and cold (an empty
cache folder, as on a player's first launch: MESA_SHADER_CACHE_DIR).
Then the peak resident memory (the kernel's maxrss of the process) of the
game playing from the splash into the game scene: in a window for about 600
frames (10 s at 60 frames a second, then closed as a player would), and
headless for exactly 600 frames with the same taps.

With --sprites: SDL2's own batched GL renderer drawing 2,000 rotated,
tinted sprites in a window (tools/peers/sdl_sprites.c, 300 frames), beside
our renderer drawing the same scene in a window too and offscreen
(tests/bench_render_sprites, BM_PeerSpriteSceneWindow and
BM_PeerSpriteScene), alternating; prints the frame times and the ratios.

Windows open on an Xvfb display of its own. Prints the medians. Use a
Release build: tools/measure_startup.py --build build/release; give --build
twice (before, after) to compare two builds in the same rounds.
"""

import argparse
import os
import re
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
PEERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "peers")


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


def build_peer(name, work):
    """Compiles tools/peers/NAME.c into the work folder; its path."""
    source = os.path.join(PEERS, name + ".c")
    if not os.path.exists(source):
        sys.exit(f"measure_startup: no {source}")
    peer = os.path.join(work, name)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["cc", "-O2", source, *flags, "-lGL", "-o", peer], check=True)
    return peer


def sheet_size(build):
    """The pixel size of the build's sheet at scale 2 (the quad floor's texture)."""
    plist = os.path.join(build, "Resources", "Scale2", "texture1.plist")
    try:
        with open(plist, encoding="utf-8") as f:
            sizes = re.findall(r"<key>size</key>\s*<string>\{(\d+),(\d+)\}</string>", f.read())
        return sizes[-1] if sizes else ("4096", "1024")
    except OSError:
        return ("4096", "1024")


def bench_row(bench, name, env):
    """The real time in ms of one benchmark row of a Google benchmark program."""
    out = subprocess.run([bench, f"--benchmark_filter={name}$", "--benchmark_format=csv"], capture_output=True,
                         text=True, env=env).stdout
    rows = [line for line in out.splitlines() if line.startswith(f'"{name}')]
    fields = rows[0].split(",") if rows else []
    if len(fields) < 3 or not fields[2]:
        sys.exit(f"measure_startup: {bench} gave no time for {name}: {rows[0] if rows else 'no row'}")
    return float(fields[2])


def compare_sprites(args, builds, work):
    peer = build_peer("sdl_sprites", work)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    offscreen_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    theirs = []
    window = [[] for _ in builds]
    offscreen = [[] for _ in builds]
    try:
        for _ in range(args.runs):
            out = subprocess.run([peer, "2000", "300"], capture_output=True, text=True, env=env).stdout
            theirs.append(float(out.split(",")[-1].split()[0]))
            for build, shown, hidden in zip(builds, window, offscreen):
                bench = os.path.join(build, "tests", "bench_render_sprites")
                shown.append(bench_row(bench, "BM_PeerSpriteSceneWindow/2000/real_time", env))
                hidden.append(bench_row(bench, "BM_PeerSpriteScene/2000/real_time", offscreen_env))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    median = statistics.median
    print(f"medians of {args.runs} rounds, 2,000 rotated tinted sprites at 852 x 640, load {load()}")
    print(f"  SDL2's batched GL renderer, window: {median(theirs):6.2f} ms a frame")
    for build, shown, hidden in zip(builds, window, offscreen):
        print(f"  {build}: window {median(shown):6.2f} ms a frame, {median(shown) / median(theirs):.2f} x SDL2's; "
              f"offscreen {median(hidden):6.2f} ms, {median(hidden) / median(theirs):.2f} x")


def load():
    return " ".join(f"{v:.1f}" for v in os.getloadavg())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", action="append", help="a build folder (default build/release); may repeat")
    parser.add_argument("--runs", type=int, default=7, help="rounds of first-frame runs (default 7)")
    parser.add_argument("--memory-runs", type=int, default=3, help="rounds of memory runs (default 3)")
    parser.add_argument("--sprites", action="store_true", help="only the 2,000-sprite comparison")
    args = parser.parse_args()

    builds = args.build or [os.path.join(root, "build", "release")]
    games = [os.path.join(build, "puddlemoor") for build in builds]
    for game in games:
        if not os.access(game, os.X_OK):
            sys.exit(f"measure_startup: no game at {game}")
    work = tempfile.mkdtemp(prefix="measure_startup.")
    if args.sprites:
        compare_sprites(args, builds, work)
        return
    floor_peer = build_peer("window_floor", work)
    quad_peer = [build_peer("quad_floor", work), *sheet_size(builds[0])]
    xvfb, display = start_xvfb()
    # The first-frame lines are debug lines: printed when verbose.
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", PUDDLEMOOR_VERBOSE="1")
    headless_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    headless_env["PUDDLEMOOR_VERBOSE"] = "1"
    floor = {"warm": [], "kb": [], "cold": []}
    quad = {"warm": [], "cold": []}
    results = [{"warm": [], "cold": [], "headless": [], "window_kb": [], "headless_kb": []} for _ in games]
    try:
        def data_dir(name):
            path = os.path.join(work, name)
            shutil.rmtree(path, ignore_errors=True)
            return path

        def cache_env(name, cold):
            """A shader cache folder of the program's own: emptied when cold."""
            path = os.path.join(work, "shader-cache-" + name)
            if cold:
                shutil.rmtree(path, ignore_errors=True)
            os.makedirs(path, exist_ok=True)
            return dict(env, MESA_SHADER_CACHE_DIR=path)

        def first_frame(name, command, marker, into):
            """Times a window program with its shader cache warm, then empty,
            into into["warm"] and into["cold"] (ms), every game run on an
            empty store; the warm run's peak memory in kB."""
            seconds, kb = time_to_line(command(), marker, cache_env(name, cold=False))
            into["warm"].append(seconds * 1000.0)
            seconds, _ = time_to_line(command(), marker, cache_env(name + "-cold", cold=True))
            into["cold"].append(seconds * 1000.0)
            return kb

        programs = [("floor", [floor_peer], FIRST_FRAME_PEER), ("quad", quad_peer, FIRST_FRAME_PEER)]
        programs += [(f"game{i}", [game, "--data-dir", data_dir("warmup"), "--seed", "1"], FIRST_FRAME_WINDOW)
                     for i, game in enumerate(games)]
        for name, command, marker in programs:
            time_to_line(command, marker, cache_env(name, cold=True))

        for _ in range(args.runs):
            floor["kb"].append(first_frame("floor", lambda: [floor_peer], FIRST_FRAME_PEER, floor))
            first_frame("quad", lambda: quad_peer, FIRST_FRAME_PEER, quad)
            for i, (game, result) in enumerate(zip(games, results)):
                first_frame(f"game{i}", lambda: [game, "--data-dir", data_dir("window"), "--seed", "1"],
                            FIRST_FRAME_WINDOW, result)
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
    print(f"medians of {args.runs} rounds (first frame) and {args.memory_runs} rounds (peak memory), "
          f"load {load()}")
    print(f"  SDL2 floor (GL window, one cleared frame): {median(floor['warm']):7.1f} ms warm, "
          f"{median(floor['cold']):7.1f} ms cold, peak {median(floor['kb']) / 1024.0:.1f} MB")
    print(f"  SDL2 quad floor (+ a {quad_peer[1]} x {quad_peer[2]} texture, one shaded quad): "
          f"{median(quad['warm']):7.1f} ms warm, {median(quad['cold']):7.1f} ms cold")
    for game, result in zip(games, results):
        window = median(result["warm"])
        cold = median(result["cold"])
        print(f"  {game}")
        print(f"    exec to first frame, window:   {window:7.1f} ms  (floor + {window - median(floor['warm']):.1f}, "
              f"quad floor + {window - median(quad['warm']):.1f} ms)")
        print(f"    the same, empty shader cache:  {cold:7.1f} ms  (floor + {cold - median(floor['cold']):.1f}, "
              f"quad floor + {cold - median(quad['cold']):.1f} ms)")
        print(f"    exec to first frame, headless: {median(result['headless']):7.1f} ms")
        print(f"    peak memory, {PLAY_FRAMES} frames splash to game scene, window:   "
              f"{median(result['window_kb']):6.1f} MB")
        print(f"    peak memory, {PLAY_FRAMES} frames splash to game scene, headless: "
              f"{median(result['headless_kb']):6.1f} MB")


if __name__ == "__main__":
    main()
