#!/usr/bin/env bash
# The header check must fail on a header that needs an include it lacks and
# pass on headers that carry their own.
set -u
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/base" "$tree/products"
printf '#pragma once\n#include <string>\ninline std::string name() { return "truck"; }\n' > "$tree/engine/base/Name.h"
printf '#pragma once\n#include "engine/base/Name.h"\ninline size_t nameLength() { return name().size(); }\n' > "$tree/products/Uses.h"
"$check" "$tree" >/dev/null || { echo "headers that compile alone failed"; exit 1; }
printf '#pragma once\ninline std::vector<int> none() { return {}; }\n' > "$tree/products/Alone.h"
out=$("$check" "$tree") && { echo "a planted header without its include passed"; exit 1; }
grep -qx 'products/Alone.h does not compile on its own' <<<"$out" || { echo "unexpected report: $out"; exit 1; }
echo "ok"
