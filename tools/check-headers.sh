#!/usr/bin/env bash
# Fails when a header does not compile on its own: each one is compiled as
# the only line of a file, in parallel.
# Usage: check-headers.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
cxx="${CXX:-c++}"
# The tests' and benchmarks' headers read the folders their targets are given.
flags="-std=c++20 -fsyntax-only -I$root -I/usr/include/chipmunk
  -DPUDDLEMOOR_SOURCE_DIR=\"\" -DPUDDLEMOOR_BINARY_DIR=\"\"
  -DPUDDLEMOOR_BENCH_SOURCE_DIR=\"\" -DPUDDLEMOOR_BENCH_BINARY_DIR=\"\"
  $(pkg-config --cflags sdl2 SDL2_mixer tinyxml2 sqlite3 RapidJSON libcurl liblz4 cairo freetype2 2>/dev/null || true)"
# The machine is shared: at most eight compilers at once.
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
export cxx flags
out=$(mktemp)
trap 'rm -f "$out"' EXIT
{ find engine platform framework products stations people scene tutorial app tests tools \
    -type f -name '*.h' 2>/dev/null || true; } | sort |
  xargs -r -P "$jobs" -I{} sh -c '
    printf "#include \"%s\"\n" "$1" | $cxx $flags -x c++ - -o /dev/null 2>/dev/null ||
      echo "$1 does not compile on its own"' _ {} >"$out"
if [ -s "$out" ]; then
  sort "$out"
  exit 1
fi
echo "headers: every header compiles on its own"
