#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built game into a fresh prefix and runs the installed copy:
# headless through a short driver script, and (desktop builds) drawing the
# title from the installed pictures, with one of them taken away to show
# that those are the pictures it reads.
# Usage: check_install.sh BUILD_DIR BINDIR DATADIR GAME_DATADIR DESKTOP(0|1)
# (the last three as configured, relative to the prefix: e.g. games, share,
# share/games/pigtail for Debian's games layout)
set -euo pipefail
build="$1"; bindir="$2"; datadir="$3"; gamedata="$4"; desktop="$5"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
game="$prefix/usr/$bindir/pigtail"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }
share="$prefix/usr/$datadir"
for f in doc/pigtail/LICENSE doc/pigtail/CREDITS.md doc/pigtail/copyright doc/pigtail/changelog.gz man/man6/pigtail.6.gz; do
  [ -f "$share/$f" ] || { echo "not installed: $share/$f"; exit 1; }
done
"$game" --version | grep -q '^pigtail (Pig'"'"'s Tail Guild) '

printf 'wait 0.5\nexpect START\ntap button_Start\nexpect-scene EventForm\nquit\n' > "$prefix/script.txt"
"$game" --headless --data-dir "$prefix/save" --lang en --seed 1 --script "$prefix/script.txt"

[ "$desktop" = 1 ] || exit 0
id=io.github.pigtailguild.PigTailGuild
pictures="$prefix/usr/$gamedata/generated"
for f in "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
         "$share/icons/hicolor/scalable/apps/$id.svg" "$pictures/MainTitle/title_back.png"; do
  [ -f "$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x$size/apps/$id.png" ] || { echo "no $size px icon"; exit 1; }
done
[ ! -e "$pictures/.stamp" ] || { echo "the build's stamp was installed"; exit 1; }
grep -qx 'Exec=pigtail' "$share/applications/$id.desktop"
grep -qx "Icon=$id" "$share/applications/$id.desktop"

rm "$pictures/MainTitle/title_back.png"
printf 'wait 0.2\nscreenshot %s\nquit\n' "$prefix/title.png" > "$prefix/shot.txt"
# The drivers SDL loads keep a few kilobytes past their unload (see
# tests/sdl/TestEnvironment.cpp): no leak report for this run.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --offscreen --data-dir "$prefix/save2" --lang en --seed 1 \
  --script "$prefix/shot.txt" 2> "$prefix/log" >/dev/null
[ -s "$prefix/title.png" ] || { echo "no title drawn"; cat "$prefix/log"; exit 1; }
grep -q 'no picture for sprite "MainTitle/title_back"' "$prefix/log" || {
  echo "the installed game did not read its installed pictures"; cat "$prefix/log"; exit 1; }
