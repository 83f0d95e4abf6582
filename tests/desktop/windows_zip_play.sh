#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip's program under Wine on a virtual X display: unpacked into
# a folder of its own, started, rows played and scored by keys until the
# game's end box comes up, the network set-up opened and cancelled (the
# network library beside the program loads), closed as the window manager's
# close button does;
# then "Kelvorn.ini" must stand beside the program with the game size it was
# played at.
# Usage: windows_zip_play.sh <zip> [screenshot.png]
set -euo pipefail
zip="$1"
shot="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
app="$(find "$work" -maxdepth 2 -iname kelvorn.exe -printf '%h\n' -quit)"
[ -n "$app" ] || { echo "FAIL: no kelvorn.exe in $zip"; exit 1; }
[ ! -e "$app/Kelvorn.ini" ] || { echo "FAIL: the zip ships a Kelvorn.ini"; exit 1; }
# Wine's session belongs to the display it started on: a server left running
# from before would show the window elsewhere.
wineserver -k >/dev/null 2>&1 || true

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
app="$1"; here="$2"; shot="$3"
cd "$app"
# Four pegs from six colours: a row is four keys. The music is a skin's wave
# file: Wine on a machine without a sequencer has no MIDI device, and the
# base skin's MIDI tune would greet the player with a box saying so.
wave="$(winepath -w "$app/Skins/Ocean/Audio.wav" 2>/dev/null)"
printf '[SKIN]\r\nMIDI=%s\r\n[MAIN]\r\nPEGS=4\r\nCOLORS=6\r\n' "$wave" > "$app/Kelvorn.ini"
# Only this program's own libraries: no WINEPATH from the tests' runs.
env -u WINEPATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy wine ./kelvorn.exe >"$app/../wine.log" 2>&1 &
pid=$!
win=$(timeout 60 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
# The first frame is up a moment after the window maps.
sleep 3
xdotool windowfocus --sync "$win"
# Rows of four colours, each scored with Return, until the game's end shows
# its box (a win or, after row 12, the loss): proof that the rows scored.
box=""
for row in $(seq 1 12); do
  xdotool key --delay 80 1 2 3 4 Return
  for _ in $(seq 1 10); do
    box=$(xdotool search --name "^Kelvorn Network$" 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] && break
done
[ -n "$shot" ] && import -window root "$shot" 2>/dev/null || true
[ -n "$box" ] || { echo "FAIL: twelve rows played by keys, and no end-of-game box"; exit 1; }
echo "the game ended after row $row with its box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 1
# The network set-up, from the menu that Shift+F10 opens (Windows hands it
# over as a request for the context menu): its dialog shows this machine's
# address, which only the network library beside the program can tell.
xdotool windowfocus --sync "$win"
xdotool key shift+F10
sleep 1
xdotool key g
dialog=""
for _ in $(seq 1 50); do
  dialog=$(xdotool search --name "^Network Game$" 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.2
done
[ -n "$dialog" ] || { [ -n "$shot" ] && import -window root "$shot" 2>/dev/null; echo "FAIL: Network Game did not open its set-up dialog"; exit 1; }
echo "the network set-up dialog came up"
# A press on the dialog gives it the keys (Wine with no window manager
# does not move them by focus alone), then Escape is Cancel.
xdotool mousemove --window "$dialog" 150 10 click 1
sleep 0.5
xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --name "^Network Game$" >/dev/null 2>&1 || break
  sleep 0.2
done
if xdotool search --name "^Network Game$" >/dev/null 2>&1; then echo "FAIL: Escape left the set-up dialog open"; exit 1; fi
python3 "$here/close_window.py" "$win"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end when closed"; wineserver -k; exit 1; }
wineserver -k >/dev/null 2>&1 || true
exit 0
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/run.sh" "$app" "$here" "$shot"
ini="$app/Kelvorn.ini"
[ -f "$ini" ] || { echo "FAIL: no Kelvorn.ini beside the program"; exit 1; }
cat "$ini"
grep -q '^PEGS=4' "$ini" && grep -q '^COLORS=6' "$ini" && grep -q '^WIDTH=' "$ini" && grep -q '^HEIGHT=' "$ini" ||
  { echo "FAIL: Kelvorn.ini lacks what shut-down writes"; exit 1; }
echo "the zip's program played, closed and wrote Kelvorn.ini beside itself"
