#!/usr/bin/env bash
# Fails when a source file includes a folder above its own layer.
# Layers, lowest first: engine < platform < framework < products < stations
# < people < the game scene < the hints < app.
# Usage: check-layers.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

rank() {
  case "$1" in
    engine/*) echo 0 ;;
    platform/*) echo 1 ;;
    framework/*) echo 2 ;;
    products/*) echo 3 ;;
    stations/*) echo 4 ;;
    people/*) echo 5 ;;
    scene/*) echo 6 ;;
    tutorial/*) echo 7 ;;
    app/*) echo 8 ;;
    *) echo "" ;;
  esac
}

bad=0
while IFS= read -r file; do
  own=$(rank "$file")
  [ -n "$own" ] || continue
  while IFS= read -r inc; do
    theirs=$(rank "$inc")
    if [ -n "$theirs" ] && [ "$theirs" -gt "$own" ]; then
      echo "$file includes \"$inc\", a layer above its own"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find engine platform framework products stations people scene tutorial app \
           -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
[ "$bad" -eq 0 ] && echo "layers: no file includes a layer above its own"
exit "$bad"
