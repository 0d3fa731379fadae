#!/usr/bin/env bash
# Installs the build as a package would (DESTDIR, prefix /usr), makes the installed tree read-only and
# uses it as a new user would: `lookup bank` from /, with an empty home. The look-up must work, write
# nothing (not into the tree, not into the home) and print nothing on standard error. The desktop entry
# and the metainfo must pass Debian's validators.
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$work/dest" "$cmake" --install "$build" --prefix /usr >/dev/null
tree="$work/dest/usr"
for file in bin/orvo-dictionary \
            share/orvo-dictionary/system/Win2sys.dll share/orvo-dictionary/windows/Fonts/ZD3.ttf \
            share/orvo-dictionary/Pictures/about.bmp share/orvo-dictionary/Abbr1.txt \
            share/orvo-dictionary/Dictionary.hlp share/applications/orvo-dictionary.desktop \
            share/metainfo/orvo-dictionary.metainfo.xml share/icons/hicolor/48x48/apps/orvo-dictionary.png \
            share/icons/hicolor/256x256/apps/orvo-dictionary.png share/man/man1/orvo-dictionary.1; do
    [ -s "$tree/$file" ] || fail "$file was not installed"
done
[ -L "$tree/share/orvo-dictionary/windows/Fonts/symbol.ttf" ] || fail "symbol.ttf is not a link to the system font"
for history in EnglishList TamilList; do
    [ ! -e "$tree/share/orvo-dictionary/$history" ] || fail "$history is installed; it belongs to each user"
done

chmod -R a-w "$tree"
snapshot() { (cd "$tree" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)
home="$work/home"
mkdir "$home"
status=0
(cd / && env -i HOME="$home" PATH=/usr/bin:/bin "$tree/bin/orvo-dictionary" lookup bank \
    >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 0 ] || fail "lookup bank exited with $status: $(cat "$work/err")"
grep -q 'bank(2)' "$work/out" || fail "lookup bank did not list bank(2)"
grep -q 'வங்கி' "$work/out" || fail "lookup bank printed no Unicode Tamil"
[ ! -s "$work/err" ] || fail "lookup bank wrote to standard error: $(cat "$work/err")"
[ "$(snapshot)" = "$before" ] || fail "the installed tree changed"
[ -z "$(ls -A "$home")" ] || fail "lookup wrote into the home: $(cd "$home" && find .)"

desktop-file-validate "$tree/share/applications/orvo-dictionary.desktop"
# The component is named after the program: the project has no domain of its own to write in reverse.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$tree/share/metainfo/orvo-dictionary.metainfo.xml" >/dev/null
echo "install test: installed, read-only, looked up bank from /, validated"
