#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip's program under Wine on a virtual X display: unpacked into
# a folder of its own, started, a row played and scored by keys, closed as
# the window manager's close button does; then "Kelvorn.ini" must stand
# beside the program with the game size it was played at.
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
# Four pegs from six colours: a row is four keys.
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=6\r\n' > "$app/Kelvorn.ini"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
app="$1"; here="$2"; shot="$3"
cd "$app"
# Only this program's own libraries: no WINEPATH from the tests' runs.
env -u WINEPATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy wine ./kelvorn.exe >"$app/../wine.log" 2>&1 &
pid=$!
win=$(timeout 60 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
xdotool windowfocus --sync "$win"
sleep 1
# Row 1: four colours and Return; the score box of a win may follow.
xdotool key --delay 80 1 2 3 4 Return
sleep 2
if [ -n "$shot" ]; then import -window root "$shot" || true; fi
# A win's box would sit before the close: Return dismisses it.
if xdotool search --name "^Kelvorn Network$" >/dev/null 2>&1; then xdotool key Return; sleep 1; fi
python3 "$here/close_window.py" "$win"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end when closed"; exit 1; }
exit 0
INNER
chmod +x "$work/run.sh"
rm -f "$app/Kelvorn.ini.played"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/run.sh" "$app" "$here" "$shot"
ini="$app/Kelvorn.ini"
[ -f "$ini" ] || { echo "FAIL: no Kelvorn.ini beside the program"; exit 1; }
cat "$ini"
grep -q '^PEGS=4' "$ini" && grep -q '^COLORS=6' "$ini" && grep -q '^WIDTH=' "$ini" && grep -q '^HEIGHT=' "$ini" ||
  { echo "FAIL: Kelvorn.ini lacks what shut-down writes"; exit 1; }
echo "the zip's program played, closed and wrote Kelvorn.ini beside itself"
