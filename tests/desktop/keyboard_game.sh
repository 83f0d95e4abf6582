#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by keyboard alone on a virtual X display: the main
# window with a known combination (board_play_window), colour keys, the
# arrows, Backspace and Return, until the win box comes up.
# Usage: keyboard_game.sh <board_play_window> <program folder>
set -euo pipefail
tool="$1"
app="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/Skins" "$work/"
cp "$tool" "$work/board_play_window"
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=8\r\n' > "$work/Kelvorn.ini"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
# The combination: lime, aqua, navy, red.
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./board_play_window "$1" 3 1 8 2 > boxes.txt &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
xdotool windowfocus --sync "$win"
keys() { xdotool key --delay 40 "$@"; }
# Row 1: four colours, one slip mended with Backspace, then scored.
keys 1 2 3 5 BackSpace 4 Return
# Row 2: the cursor moved with End, Left and Home before the colours go in.
keys End 8 Home 2 Right 1 Return
# Row 3: the combination.
keys 3 1 8 2 Return
timeout 10 bash -c 'until grep -q "You Win!!" boxes.txt; do sleep 0.2; done'
cat boxes.txt
# The win box, and no box before it.
[ "$(cat boxes.txt)" = "You Win!!" ]
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work"
