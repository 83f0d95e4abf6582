#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game closed in the middle goes on at the next start, on a virtual X
# display: two rows played and half a third by keyboard, the window closed
# as its close button does, the program started again; the third row is
# then finished and scored, and the kept game holds the same first rows
# with the third after them. The second close is Ctrl+Q.
# Usage: resume_game.sh <program folder>
set -euo pipefail
app="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/"
cp "$(dirname "$0")/close_window.py" "$work/"
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=8\r\n' > "$work/Kelvorn.ini"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT
start() {
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./kelvorn &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
  xdotool windowfocus --sync "$win"
}
ended() { timeout 20 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done"; pid=""; }
rows() { grep -c '^ROW ' Kelvorn.sav || true; }
until_rows() { timeout 10 bash -c "until [ \"\$(grep -c '^ROW ' Kelvorn.sav 2>/dev/null)\" = $1 ]; do sleep 0.1; done"; }
keys() { xdotool key --delay 40 "$@"; }

start
# A slip taken back with Ctrl+Z on the way.
keys 1 2 3 5 ctrl+z 4 Return
until_rows 1
keys 5 6 7 8 Return
until_rows 2
keys 1 2
python3 close_window.py "$win"
ended
cat Kelvorn.sav
grep '^ROW ' Kelvorn.sav > rows-before.txt
[ "$(grep '^CURRENT ' Kelvorn.sav)" = "CURRENT 1 2 0 0" ]
grep -q '^ROW 1 2 3 4 KEYS' Kelvorn.sav

start
# The third row goes on from its two pegs.
keys Right Right 3 4 Return
until_rows 3
keys ctrl+q
ended
cat Kelvorn.sav
grep '^ROW ' Kelvorn.sav | head -n 2 | diff - rows-before.txt
grep -q '^ROW 1 2 3 4 KEYS' Kelvorn.sav
grep -q '^ROW 5 6 7 8 KEYS' Kelvorn.sav
grep '^ROW ' Kelvorn.sav | sed -n 3p | grep -q "^ROW 1 2 3 4 KEYS"
# The settings file holds no trace of the game.
! grep -qi 'ROW\|SECRET' Kelvorn.ini
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work"
