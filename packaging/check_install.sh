#!/usr/bin/env bash
# Installs the built game into a fresh prefix and runs the installed copy:
# headless through a short driver script, and (desktop builds) drawing the
# title from the installed pictures, with one of them taken away to show
# that those are the pictures it reads.
# Usage: check_install.sh BUILD_DIR BINDIR DATADIR DESKTOP(0|1)
set -euo pipefail
build="$1"; bindir="$2"; datadir="$3"; desktop="$4"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
game="$prefix/usr/$bindir/pigtail"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }

printf 'wait 0.5\nexpect START\ntap button_Start\nexpect-scene EventForm\nquit\n' > "$prefix/script.txt"
"$game" --headless --data-dir "$prefix/save" --lang en --seed 1 --script "$prefix/script.txt"

[ "$desktop" = 1 ] || exit 0
share="$prefix/usr/$datadir"
for f in applications/pigtail.desktop icons/hicolor/128x128/apps/pigtail.png pigtail/generated/MainTitle/title_back.png; do
  [ -f "$share/$f" ] || { echo "not installed: $share/$f"; exit 1; }
done
grep -qx 'Exec=pigtail' "$share/applications/pigtail.desktop"
grep -qx 'Icon=pigtail' "$share/applications/pigtail.desktop"

rm "$share/pigtail/generated/MainTitle/title_back.png"
printf 'wait 0.2\nscreenshot %s\nquit\n' "$prefix/title.png" > "$prefix/shot.txt"
# The drivers SDL loads keep a few kilobytes past their unload (see
# tests/sdl/TestEnvironment.cpp): no leak report for this run.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --offscreen --data-dir "$prefix/save2" --lang en --seed 1 \
  --script "$prefix/shot.txt" 2> "$prefix/log" >/dev/null
[ -s "$prefix/title.png" ] || { echo "no title drawn"; cat "$prefix/log"; exit 1; }
grep -q 'no picture for sprite "MainTitle/title_back"' "$prefix/log" || {
  echo "the installed game did not read its installed pictures"; cat "$prefix/log"; exit 1; }
