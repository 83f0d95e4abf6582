#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Escape closes what the keys opened, on a virtual X display with no window
# manager to hand the keys over: F1's Help window takes the keys as it
# opens, so that Escape closes it at once; the network set-up dialog,
# opened from the menu, takes Escape as its Cancel; Ctrl+Q then closes the
# game.
# Usage: escape_closes.sh <program folder>
set -euo pipefail
app="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/"
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=8\r\n' > "$work/Kelvorn.ini"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./kelvorn &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
shown() { timeout 10 xdotool search --sync --onlyvisible --name "$1" >/dev/null; }
gone() { timeout 10 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done"; }
keys() { xdotool key --delay 40 "$@"; }

xdotool windowfocus --sync "$win"
keys F1
shown "^Help - Kelvorn$"
# No focus given by hand: the new window has it.
timeout 10 bash -c 'until [ "$(xdotool getwindowfocus getwindowname)" = "Help - Kelvorn" ]; do sleep 0.1; done'
keys Escape
gone "^Help - Kelvorn$"

# The menu by its key; Network Game is its third item.
xdotool windowfocus --sync "$win"
keys shift+F10
sleep 0.5
keys Down Down Down Return
shown "^Network Game$"
keys Escape
gone "^Network Game$"
# Cancelled: not a network game, so the caption stays.
xdotool search --onlyvisible --name "^Kelvorn - Network!! - ver\. 1\.5$" >/dev/null

xdotool windowfocus --sync "$win"
keys ctrl+q
timeout 20 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done"
trap - EXIT
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work"
