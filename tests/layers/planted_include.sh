#!/usr/bin/env bash
# The layer check must fail on an upward include and pass on a downward one.
set -u
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/framework" "$tree/app" "$tree/scene" "$tree/tutorial" "$tree/engine/actions" "$tree/engine/scene"
echo '#include "engine/base/Log.h"' > "$tree/framework/Down.cpp"
echo '#include "engine/scene/Node.h"' > "$tree/engine/actions/Down.cpp"
echo '#include "scene/Hand.h"' > "$tree/tutorial/Hints.cpp"
echo '#include "tutorial/TutorialManager.h"' > "$tree/app/Compose.cpp"
"$check" "$tree" >/dev/null || { echo "a tree without upward includes failed"; exit 1; }
echo '#include "app/GameApplication.h"' > "$tree/framework/Up.cpp"
out=$("$check" "$tree") && { echo "a planted upward include passed"; exit 1; }
grep -q 'framework/Up.cpp includes "app/GameApplication.h"' <<<"$out" || { echo "unexpected report: $out"; exit 1; }
# The scene and the hints no longer share a layer: the scene may not look up.
rm "$tree/framework/Up.cpp"
echo '#include "tutorial/TutorialManager.h"' > "$tree/scene/Views.cpp"
out=$("$check" "$tree") && { echo "a scene including the hints passed"; exit 1; }
grep -q 'scene/Views.cpp includes "tutorial/TutorialManager.h"' <<<"$out" || { echo "unexpected report: $out"; exit 1; }
# Inside the engine too: the node tree may not reach the Director.
rm "$tree/scene/Views.cpp"
echo '#include "engine/app/Director.h"' > "$tree/engine/scene/Up.cpp"
out=$("$check" "$tree") && { echo "a planted upward engine include passed"; exit 1; }
grep -qx 'engine/scene/Up.cpp includes "engine/app/Director.h", a layer above its own' <<<"$out" || { echo "unexpected report: $out"; exit 1; }
echo "ok"
