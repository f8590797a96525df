#!/usr/bin/env bash
# The layer check must fail on an upward include and pass on a downward one.
set -u
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/framework" "$tree/app" "$tree/scene" "$tree/tutorial"
echo '#include "engine/base/Log.h"' > "$tree/framework/Down.cpp"
echo '#include "tutorial/TutorialManager.h"' > "$tree/scene/Views.cpp"
echo '#include "scene/Hand.h"' > "$tree/tutorial/Hints.cpp"
"$check" "$tree" >/dev/null || { echo "a tree without upward includes failed"; exit 1; }
echo '#include "app/GameApplication.h"' > "$tree/framework/Up.cpp"
out=$("$check" "$tree") && { echo "a planted upward include passed"; exit 1; }
grep -q 'framework/Up.cpp includes "app/GameApplication.h"' <<<"$out" || { echo "unexpected report: $out"; exit 1; }
echo "ok"
