#!/usr/bin/env bash
# The long random play: 10^6 touch events (eight seeded shards in parallel)
# through every screen of the sanitizer build, every rule checked after every
# frame. Usage: tools/random-play.sh [EVENTS] [SEED]   (defaults 1000000, 1)
# The same SEED plays the same game again; the test run uses seed 0.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
events="${1:-1000000}"
seed="${2:-1}"
build="${PUDDLEMOOR_BUILD_DIR:-$root/build/debug}"
if [[ ! -x "$build/tests/test_session" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" -j"$(nproc)" --target test_session
fi
shards=8
per=$(( (events + shards - 1) / shards ))
echo "random play: $events events in $shards shards of $per, seed $seed"
source "$root/tools/sanitizer-env.sh"
cd "$build"
PUDDLEMOOR_RANDOM_EVENTS="$per" PUDDLEMOOR_RANDOM_SEED="$seed" SDL_AUDIODRIVER=dummy \
  ctest -j"$shards" -R 'RandomPlay' --output-on-failure --timeout 0
