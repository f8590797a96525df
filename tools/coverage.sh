#!/usr/bin/env bash
# Line coverage of the code by the whole test suite: a gcov build in
# build/coverage (no sanitizers), every test run once, then the covered share
# of each folder and the game lines that no test runs.
# A maintainer's tool: it fails on a broken build, never on a figure.
# Usage: tools/coverage.sh [BUILD_DIR]   (default build/coverage; JOBS=8)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/coverage}"
jobs="${JOBS:-8}"

# Only this tool reads gcov's files: gcovr is not in packages.txt, and CI
# does not install it.
"$root/tools/setup.sh" gcovr

flags="-O0 -g --coverage"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Coverage \
  -DCMAKE_C_FLAGS_COVERAGE="$flags" -DCMAKE_CXX_FLAGS_COVERAGE="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS_COVERAGE=--coverage -DCMAKE_SHARED_LINKER_FLAGS_COVERAGE=--coverage >/dev/null
cmake --build "$build" -j"$jobs"
# Counts from an earlier run would add up with this one's.
find "$build" -name '*.gcda' -delete
(cd "$build" && SDL_AUDIODRIVER=dummy ctest -j"$jobs" --timeout 600 --output-on-failure >"$build/ctest.log" 2>&1) ||
  echo "some tests failed (see $build/ctest.log); the figures are those of this run"
grep -E "tests passed|tests failed" "$build/ctest.log" || true

# The figures are about every folder of the project but the tests, the test
# harness and the tools.
report="$build/coverage.json"
(cd "$build" && gcovr --root "$root" --object-directory "$build" \
  --exclude "$root/tests/" --exclude "$root/engine/testing/" --exclude "$root/tools/" \
  --json "$report" --txt "$build/coverage.txt" -j "$jobs" >/dev/null)

python3 "$root/tools/coverage_report.py" "$report"
echo "(per file, with branches: $build/coverage.txt)"
