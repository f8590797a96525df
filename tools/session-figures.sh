#!/usr/bin/env bash
# The figures in the README's last section, measured on a Release build:
# start-up (program start to the end of the first frame, headless),
# frame costs over the scripted first session (home and back included),
# and peak memory.
# Usage: tools/session-figures.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
if [[ ! -x "$build/puddlemoor" || ! -x "$build/tests/bench_session_frames" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target puddlemoor bench_session_frames
fi
game="$build/puddlemoor"
scripts=(--touch-script "$root/tests/scripts/first-session.touch" --touch-script "$root/tests/scripts/home-and-back.touch")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy

# Wall time of a headless run, in ms: the median of five on fresh stores.
runs_ms() {
  local times=()
  for i in 1 2 3 4 5; do
    rm -rf "$scratch/store"; mkdir -p "$scratch/store"
    local t0 t1
    t0=$(date +%s%N)
    "$game" --headless --seed 1 --data-dir "$scratch/store" "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "start-up, program start to the end of the first frame: $(runs_ms --frames 1) ms (median of 5)"
echo "first session, home and back, 1300 frames headless: $(runs_ms --frames 1300 "${scripts[@]}") ms (median of 5)"
rm -rf "$scratch/store"; mkdir -p "$scratch/store"
/usr/bin/time -o "$scratch/peak" -f %M "$game" --headless --data-dir "$scratch/store" --frames 1300 --seed 1 \
  "${scripts[@]}" --screenshot "$scratch/end.png" >/dev/null 2>&1
peak=$(tail -1 "$scratch/peak")
echo "peak memory (RSS) of the session with a screenshot drawn: $(( peak / 1024 )) MiB"
"$build/tests/bench_session_frames" --benchmark_counters_tabular=true
