#!/usr/bin/env bash
# Fails when a source file includes a folder above its own layer.
# Layers, lowest first: engine < platform < framework < products < stations
# < people < the game scene < the hints < app.
# Inside the engine, modules are layered the same way: base < store < the
# node tree (scene) and audio < actions, input and physics < app (the
# Director) < render and net < the test harness.
# Usage: check-layers.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

# One awk pass over every file: a fork per include takes seconds.
{ find engine platform framework products stations people scene tutorial app \
    -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null || true; } | sort |
  xargs -r awk '
    function rank(path) {
      if (path ~ /^engine\/base\//) return 0
      if (path ~ /^engine\/store\//) return 1
      if (path ~ /^engine\/(scene|audio)\//) return 2
      if (path ~ /^engine\/(actions|input|physics)\//) return 3
      if (path ~ /^engine\/app\//) return 4
      if (path ~ /^engine\/(render|net)\//) return 5
      if (path ~ /^engine\//) return 6
      if (path ~ /^platform\//) return 11
      if (path ~ /^framework\//) return 12
      if (path ~ /^products\//) return 13
      if (path ~ /^stations\//) return 14
      if (path ~ /^people\//) return 15
      if (path ~ /^scene\//) return 16
      if (path ~ /^tutorial\//) return 17
      if (path ~ /^app\//) return 18
      return -1
    }
    FNR == 1 { own = rank(FILENAME) }
    own >= 0 && /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
      inc = $0
      sub(/^[^"]*"/, "", inc)
      sub(/".*/, "", inc)
      theirs = rank(inc)
      if (theirs > own) {
        printf "%s includes \"%s\", a layer above its own\n", FILENAME, inc
        bad = 1
      }
    }
    END {
      if (bad) exit 1
      print "layers: no file includes a layer above its own"
    }' || exit 1
