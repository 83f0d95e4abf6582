#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way of the Mode sub-menu played through on the real program, on a
# virtual X display, by menu keys and the keyboard alone: the game of the
# day (finished by the computer, its result copied and read back from the
# clipboard), two players (the Look away page, a combination set, found,
# the next round's page), and the computer guessing a combination set on
# the reveal row by the mouse and scored by the program, then one set by
# the keys and scored by the player on the board, row by row.
# Usage: modes_play.sh <program folder> <kelvorn_board_points> [screenshot folder]
set -euo pipefail
app="$1"
points="$2"
shots="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/"
cp "$points" "$work/board_points"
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
# Where the palette, row 1's holes and the reveal row stand (client coordinates).
eval "$(./board_points "$WIDTH" "$HEIGHT" 4 6)"
peek() { python3 x11_peek.py "$@"; }
# Waits until the computer has played a row (its first hole no longer the
# empty white) or a box has come.
played() {
  local y=$((hole_Y[1] - ($1 - 1) * row_step)) end=$((SECONDS + 10))
  until ! peek pixel "$win" "${hole_X[1]}" "$y" | grep -q FFFFFF ||
        xdotool search --onlyvisible --name "^Kelvorn Network$" >/dev/null; do
    [ "$SECONDS" -lt "$end" ] || { echo "row $1 was not played"; exit 1; }
    sleep 0.1
  done
}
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

# ---- The computer guesses; the program scores every row. The combination
# 6 5 4 4 is set on the reveal row: a palette disc, then a shape pressed.
mode; until_windows 1 choose e      # Let the program score every row
mode; until_windows 1 choose y
grep -a -q '^MODE=HIDE' Kelvorn.ini
set_to=(0 6 5 4 4)
for c in 1 2 3 4; do
  p=${set_to[$c]}
  xdotool mousemove --window "$win" "${palette_X[$p]}" "${palette_Y[$p]}" click 1 \
          mousemove --window "$win" "${secret_X[$c]}" "${secret_Y[$c]}" click 1
done
sleep 0.3
shown_at=()
for c in 1 2 3 4; do shown_at+=("${secret_X[$c]}" "${secret_Y[$c]}"); done
! peek pixel "$win" "${shown_at[@]}" | grep -q FFFFFF
shot 09-hide-set
xdotool windowfocus --sync "$win"; keys Return
box 20; shot 10-computer-found; close_box

# ---- Again, the player scoring each row on the board: the combination
# 1 1 1 1 set by the colour keys, the opening (two pegs of colour 1) scored
# with two black key pegs by the keys B B, the rest by the program (P).
mode; until_windows 1 choose e      # the rows scored by hand again
xdotool windowfocus --sync "$win"; keys ctrl+n
keys 1 1 1 1 Return
played 1
keys b b; shot 11-score-row-1-by-keys
keys Return
for row in 2 3 4 5 6 7; do
  played "$row"
  if xdotool search --onlyvisible --name "^Kelvorn Network$" >/dev/null; then break; fi
  keys p
done
box 10; shot 12-found-by-hand-scores; close_box
kill "$pid"; wait "$pid" || true
trap - EXIT
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work" "$shots"
