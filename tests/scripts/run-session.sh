#!/usr/bin/env bash
# Plays touch scripts headless on a fresh store and checks what the store and
# the log hold afterwards.
#   run-session.sh PUDDLEMOOR FRAMES [--script FILE]... [--expect KEY=VALUE]...
#                  [--log TEXT]... [--no-log TEXT]...
set -euo pipefail
game="$1" frames="$2"
shift 2
args=() expects=() logs=() nologs=()
while (($#)); do
  case "$1" in
    --script) args+=(--touch-script "$2") ;;
    --expect) expects+=("$2") ;;
    --log) logs+=("$2") ;;
    --no-log) nologs+=("$2") ;;
    *) echo "run-session.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done
command -v sqlite3 >/dev/null || { echo "run-session.sh: the sqlite3 command is missing" >&2; exit 2; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# The same seed gives the same gift, customers and orders on every run.
"$game" --headless --verbose --frames "$frames" --size 426x320 --seed 1 --data-dir "$dir/store" "${args[@]}" >"$dir/log" 2>&1 ||
  { tail -20 "$dir/log"; echo "the game ended with an error" >&2; exit 1; }

failed=0
for e in "${expects[@]}"; do
  key="${e%%=*}" want="${e#*=}"
  got="$(sqlite3 "$dir/store/settings.sqlite" "select value from settings where key = '$key'")"
  if [[ "$got" != "$want" ]]; then
    echo "store: $key is '$got', expected '$want'" >&2
    failed=1
  fi
done
for line in "${logs[@]}"; do
  grep -qF -- "$line" "$dir/log" || { echo "log: no line '$line'" >&2; failed=1; }
done
for line in "${nologs[@]}"; do
  ! grep -qF -- "$line" "$dir/log" || { echo "log: unexpected line '$line'" >&2; failed=1; }
done
exit "$failed"
