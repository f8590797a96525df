#!/usr/bin/env python3
"""Prints line coverage per folder and the game lines no test runs, from
gcovr's JSON report (tools/coverage.sh writes it)."""

import collections
import json
import sys


def ranges(numbers):
    """[3, 4, 5, 9] -> "3-5,9"."""
    out = []
    for n in numbers:
        if out and out[-1][1] == n - 1:
            out[-1][1] = n
        else:
            out.append([n, n])
    return ",".join(f"{a}" if a == b else f"{a}-{b}" for a, b in out)


def read(path):
    by_file = collections.defaultdict(lambda: collections.defaultdict(int))
    for f in json.load(open(path))["files"]:
        # The build reaches the engine's headers through a link of its own.
        name = f["file"].split("include-engine/", 1)[-1]
        counts = by_file[name]
        for line in f["lines"]:
            if not line.get("gcovr/noncode"):
                # A line inlined or instantiated twice is run if any copy is.
                counts[line["line_number"]] += line["count"]
    files = []
    for name, counts in by_file.items():
        missed = sorted(n for n, c in counts.items() if c == 0)
        files.append((name, len(counts), len(counts) - len(missed), missed))
    return sorted(files)


def main():
    files = read(sys.argv[1])
    folders = collections.defaultdict(lambda: [0, 0])
    for name, total, covered, _ in files:
        parts = name.split("/")
        # A room and its families apiece: stations/ and stations/popcorn/.
        for depth in range(1, len(parts)):
            key = "/".join(parts[:depth]) + "/"
            folders[key][0] += total
            folders[key][1] += covered

    print("\nLine coverage per folder (lines some test runs / lines):")
    for key in sorted(folders):
        total, covered = folders[key]
        if total:
            pad = "  " * (key.count("/") - 1)
            print(f"  {pad}{key:<{34 - len(pad)}} {100.0 * covered / total:5.1f}%  {covered:6d} / {total}")
    total = sum(f[1] for f in files)
    covered = sum(f[2] for f in files)
    if total:
        print(f"  {'all':<34} {100.0 * covered / total:5.1f}%  {covered:6d} / {total}")

    print("\nGame lines no test runs (file: lines):")
    for name, _, _, missed in files:
        if missed and not name.startswith("engine/"):
            print(f"  {name}: {ranges(missed)}")


if __name__ == "__main__":
    main()
