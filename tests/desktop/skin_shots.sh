#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real program in each shipped skin at 478x512, 800x600
# and 1400x1000, each checked for its panels under the holes, its tiled
# background and the absence of seams.
# Usage: skin_shots.sh <program folder> <kelvorn_shot_check> <folder for the shots>
# Ends as skipped (77) when the virtual display or a capture tool is missing.
set -uo pipefail
app="$1"
check="$2"
shots="$3"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps.sh)"; exit 77; }
done
if ! command -v import >/dev/null && ! command -v xwd >/dev/null; then
  echo "SKIP: neither import nor xwd to capture with (scripts/install-deps.sh --with-desktop-tools)"
  exit 77
fi
mkdir -p "$shots"
failed=0
for skin in base Ocean Neon; do
  for size in 478x512 800x600 1400x1000; do
    out="$shots/$skin-$size.png"
    if ! "$root/tools/screenshot.sh" --app "$app" --skin "$skin" --size "$size" "$out" >/dev/null; then
      echo "FAIL: no screenshot of $skin at $size"
      failed=1
      continue
    fi
    "$check" "$out" "$app/Skins/$skin" || failed=1
  done
done
exit $failed
