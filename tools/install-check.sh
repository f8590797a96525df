#!/usr/bin/env bash
# Installs a build into a scratch prefix, checks what a desktop and a
# packager read (the menu entry, the AppStream file, icons, manual page,
# licence) and draws the start menu with the installed program: it finds its
# data there, prints nothing, and draws the same picture as the build
# tree's program.
#   tools/install-check.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install-check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
icons=share/icons/hicolor
for f in bin/puddlemoor share/applications/puddlemoor.desktop share/metainfo/puddlemoor.metainfo.xml \
         $icons/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/puddlemoor.png $icons/scalable/apps/puddlemoor.svg \
         share/man/man6/puddlemoor.6 share/doc/puddlemoor/LICENSE share/doc/puddlemoor/README.md \
         share/puddlemoor/Resources/Scale2/texture1.plist share/puddlemoor/Resources/Scale2/texture1.rgba.lz4; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done

# Clean means no line at all, not only no error.
out="$(desktop-file-validate "$prefix/share/applications/puddlemoor.desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out="$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/puddlemoor.metainfo.xml" 2>&1)" ||
  fail "appstreamcli validate: $out"
grep -q "Validation was successful.$" <<<"$out" || fail "appstreamcli validate: $out"
echo "install-check: desktop-file-validate and appstreamcli validate find nothing"

# Libraries the program opens with dlopen: dpkg-shlibdeps cannot see them,
# so a package must depend on them by hand.
opened="$(strings "$prefix/bin/puddlemoor" | grep -E '^lib(curl|SDL2_mixer)[^ ]*\.so(\.[0-9]+)*$' | sort -u)"
[ "$(wc -l <<<"$opened")" -eq 2 ] || fail "expected libcurl and SDL2_mixer among the libraries opened at run time: $opened"
echo "install-check: opened at run time, not linked (a package depends on them):" $opened

cd "$prefix"
export ASAN_OPTIONS=detect_leaks=0
err="$(timeout 120 "$prefix/bin/puddlemoor" --headless --frames 460 --data-dir "$prefix/store" --screenshot menu.png 2>&1 >out.txt)" ||
  fail "the installed program failed: $err"
[ -z "$err" ] || fail "the installed program complained: $err"
[ ! -s out.txt ] || fail "the installed program printed: $(cat out.txt)"
timeout 120 "$build/puddlemoor" --headless --frames 460 --data-dir "$prefix/store-build" --screenshot built.png 2>/dev/null
cmp -s menu.png built.png || fail "the installed program drew another menu than the build's"
echo "install-check: the installed program draws the menu"
echo "install-check: installed files:"
find "$prefix" -path "$prefix/share/puddlemoor/Resources" -prune -o -type f -printf '  %P\n' | grep -v '^  \(menu\|built\).png$\|^  out.txt$\|^  store' | sort
echo "  share/puddlemoor/Resources/: $(find "$prefix/share/puddlemoor/Resources" -type f | wc -l) files"
