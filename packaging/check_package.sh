#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package, its desktop entry and its AppStream metainfo
# the way a distribution does: lintian (no error, no warning but the false
# positives named below and in the README), desktop-file-validate and
# appstreamcli validate on the files as the package installs them.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
deb="$1"
id=io.github.pigtailguild.PigTailGuild
lintian --fail-on error,warning "$deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$id.metainfo.xml"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-noto-cjk' || { echo "the package does not depend on fonts-noto-cjk"; exit 1; }
echo "check_package: $(basename "$deb") passes lintian, desktop-file-validate and appstreamcli"
