#!/usr/bin/env bash
# Installs a build into a scratch prefix and draws the start menu with the
# installed program: it finds its data there, prints nothing, and draws the
# same picture as the build tree's program.
#   tools/install-check.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install-check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/puddlemoor share/applications/puddlemoor.desktop share/icons/hicolor/256x256/apps/puddlemoor.png \
         share/puddlemoor/Resources/Scale2/texture1.plist share/puddlemoor/Resources/Scale2/texture1.rgba.lz4; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done

cd "$prefix"
export ASAN_OPTIONS=detect_leaks=0
err="$("$prefix/bin/puddlemoor" --headless --frames 460 --data-dir "$prefix/store" --screenshot menu.png 2>&1 >out.txt)" ||
  fail "the installed program failed: $err"
[ -z "$err" ] || fail "the installed program complained: $err"
[ ! -s out.txt ] || fail "the installed program printed: $(cat out.txt)"
"$build/puddlemoor" --headless --frames 460 --data-dir "$prefix/store-build" --screenshot built.png 2>/dev/null
cmp -s menu.png built.png || fail "the installed program drew another menu than the build's"
echo "install-check: the installed program draws the menu"
