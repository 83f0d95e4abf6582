#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Debian package from the build into a scratch folder and has
# lintian, Debian's own check, look at it: no error and no warning may remain
# (an override names its reason beside it). Skipped (77) without lintian.
# Usage: lintian_test.sh <cpack> <build folder>
set -euo pipefail
cpack="$1"
build="$2"
command -v lintian >/dev/null || { echo "lintian is not installed (package lintian)"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(find "$work" -maxdepth 1 -name 'kelvorn_*.deb' -print -quit)"
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
# Root is what CI runs as; lintian says so on its error stream, not as a tag.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.log"
grep -v '^running with root privileges' "$work/lintian.err" >&2 || true
[ "$status" = 0 ] || { echo "FAIL: lintian reports errors or warnings on $(basename "$deb")"; exit 1; }
echo "lintian: $(basename "$deb") has no error and no warning"
