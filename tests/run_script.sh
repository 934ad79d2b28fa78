#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one driver script headless on a fresh save folder. A line
# "# args: ..." in the script adds options (e.g. --lang ja --now ...).
set -euo pipefail
game="$1"; script="$2"
args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# shellcheck disable=SC2086
"$game" --headless --data-dir "$dir" $args --script "$script"
