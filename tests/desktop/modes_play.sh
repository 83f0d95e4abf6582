#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way of the Mode sub-menu played through on the real program, on a
# virtual X display, by menu keys and the keyboard alone: the game of the
# day (finished by the computer, its result copied and read back from the
# clipboard), two players (the Look away page, a combination set, found,
# the next round's page), and the computer guessing a combination the
# program scores, then one the player scores row by row.
# Usage: modes_play.sh <program folder> [screenshot folder]
set -euo pipefail
app="$1"
shots="${2:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/Skins" "$work/"
cp "$here/x11_peek.py" "$work/"
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=6\r\n' > "$work/Kelvorn.ini"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  command -v import >/dev/null || shots=""
fi

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
shots="$2"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./kelvorn &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
visible() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
until_windows() {
  local n="$1"
  shift
  "$@"
  timeout 10 bash -c "until [ \$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l) -eq $n ]; do sleep 0.05; done"
}
shot() {
  sleep 0.3
  if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi
}
shown() { timeout "$2" xdotool search --sync --onlyvisible --name "$1" >/dev/null; }
gone() { timeout 10 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done"; }
# A key to the window that has the focus now (a box, a dialog, the board).
keys() { xdotool key --delay 60 "$@"; }
popup() { until_windows 2 xdotool mousemove $((wx + 150)) $((wy + 150)) click 3; }
mode() { popup; until_windows 3 xdotool key m; }
hints() { popup; until_windows 3 xdotool key t; }
choose() { xdotool key "$1"; }
box() { shown "^Kelvorn Network$" "$1"; }
# Closes the box on the screen; another box may follow at once.
close_box() {
  local id
  id=$(xdotool search --onlyvisible --name "^Kelvorn Network$" | head -n 1)
  keys Return
  timeout 10 bash -c "while xdotool search --onlyvisible --name '^Kelvorn Network$' | grep -qx '$id'; do sleep 0.1; done"
}

until_windows 1 true

# ---- The game of the day, finished by the computer, then copied.
mode; shot 01-mode-menu
until_windows 1 choose d
grep -a -q '^MODE=DAILY' Kelvorn.ini
hints; until_windows 1 choose f
box 30; shot 02-day-won; close_box
grep -a '^P4C6D1=' Kelvorn.ini
grep -a -q "^P4C6D1=$(date -u +%F),1," Kelvorn.ini
python3 x11_peek.py clear-clipboard
mode; until_windows 1 choose r
text="$(python3 x11_peek.py clipboard)"
printf '%s\n' "$text"
case "$(printf '%s\n' "$text" | head -n 1)" in
  "Kelvorn $(date -u +%F) 4 pegs, 6 colours "[1-5]"/12") ;;
  *) echo "unexpected headline"; exit 1 ;;
esac
[ "$(printf '%s\n' "$text" | tail -n 1)" = "⬛⬛⬛⬛" ]
mode; until_windows 1 choose p
[ "$(python3 x11_peek.py clipboard | tail -n 1)" = "BBBB" ]
# A new game that day shows the day's game again, closed, and says so.
xdotool windowfocus --sync "$win"; keys ctrl+n
box 10; shot 03-day-shown-again; close_box

# ---- Two players: the Look away page, the combination 1 1 1 1 set, found.
mode; xdotool key t
shown "^Two players$" 10; shot 04-look-away
keys Return            # the setter is ready
sleep 0.5; shot 05-setting
keys Return            # OK: the combination as it stands
box 10; close_box      # "Player 2: your turn to guess."
xdotool windowfocus --sync "$win"
keys 1 1 1 1 Return
box 10; shot 06-found; close_box   # You Win!!
box 10; shot 07-scores; close_box  # the scores, and the roles swap
shown "^Two players$" 10; shot 08-next-look-away
keys Escape            # no combination set this round
box 10; close_box
grep -a -q '^MODE=TWO' Kelvorn.ini

# ---- The computer guesses; the program scores every row.
mode; xdotool key y
shown "^You hide, the computer guesses$" 10
keys Down Tab Down Down Tab Down Down Down alt+p; shot 09-hide-set
keys Return
box 20; shot 10-computer-found; close_box

# ---- Again, the player scoring each row: the combination left at
# 1 1 1 1, the opening 1 1 2 3 scored with two black key pegs by the keys
# B B, the rest with the program's help.
xdotool windowfocus --sync "$win"; keys ctrl+n
shown "^You hide, the computer guesses$" 10
keys Return
shown "^Score row 1$" 10
keys b b; shot 11-score-row-1-by-keys
keys Return
for row in 2 3 4 5 6; do
  if xdotool search --onlyvisible --name "^Kelvorn Network$" >/dev/null; then break; fi
  shown "^Score row $row$" 10
  keys alt+p
  sleep 0.2
done
box 10; shot 12-found-by-hand-scores; close_box
kill "$pid"; wait "$pid" || true
trap - EXIT
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work" "$shots"
