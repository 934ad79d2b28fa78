#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one driver script with the browser version under Node and, when the
# desktop game is given, with it too: the output and the exit status must be
# the same, line for line.
set -uo pipefail
web="$1"; desktop="$2"; script="$3"
runner="$(dirname "$0")/../run_script.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$runner" "$web" "$script" >"$out/web" 2>"$out/web.err"
echo "exit $?" >>"$out/web"
if [ -z "$desktop" ]; then
  cat "$out/web" "$out/web.err"
  grep -qx "exit 0" "$out/web"
  exit
fi
"$runner" "$desktop" "$script" >"$out/desktop" 2>/dev/null
echo "exit $?" >>"$out/desktop"
if ! diff -u "$out/desktop" "$out/web"; then
  cat "$out/web.err"
  exit 1
fi
