#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Hints sub-menu on the real program, on a virtual X display, as a user
# uses it: the popup menu by a right click and its access keys, a suggestion
# scored with OK, the computer finishing an 8-peg 12-colour game, a revealed
# peg, a game given up, and the Statistics window after each; the STATS
# section of the settings file is checked at the end.
# Usage: hints_menu.sh <program folder> [screenshot folder]
set -euo pipefail
app="$1"
shots="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/"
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
# Runs a command, then waits until the program shows n windows on the
# screen (the main window, each open menu, each box).
until_windows() {
  local n="$1"
  shift
  "$@"
  timeout 10 bash -c "until [ \$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l) -eq $n ]; do sleep 0.05; done"
}
shot() {
  # What was painted last reaches the screen.
  sleep 0.3
  if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi
}
# A box or window of the program, once it is on the screen.
shown() { timeout "$2" xdotool search --sync --onlyvisible --name "$1" >/dev/null; }
gone() { timeout 10 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done"; }
# The popup menu, then its Hints sub-menu, each waited for.
popup() { until_windows 2 xdotool mousemove $((wx + 150)) $((wy + 150)) click 3; }
hints() { popup; until_windows 3 xdotool key t; }
# An item of an open menu: the menus close.
choose() { until_windows 1 xdotool key "$1"; }
# ExecButton beside row 1 of the base skin's window.
ok() { xdotool mousemove $((wx + 300)) $((wy + 398)) click 1; }

until_windows 1 true
hints; shot 01-hints-menu
choose s; shot 02-suggestion-in-row-1
ok; shot 03-row-1-scored
hints; shot 04-hints-menu-after-row-1
choose f
shown "^Kelvorn Network$" 30
shot 05-the-computer-finished
xdotool key Return; gone "^Kelvorn Network$"
hints; xdotool key t
shown "^Statistics$" 10
shot 06-statistics
xdotool key Escape; gone "^Statistics$"

# A new game with one peg revealed, left for a third, given up.
popup; choose n
hints; choose r; shot 07-one-peg-revealed
popup; choose n
hints; xdotool key g
shown "^Kelvorn Network$" 10
shot 08-given-up
xdotool key Return; gone "^Kelvorn Network$"
hints; xdotool key t
shown "^Statistics$" 10
shot 09-statistics-after-give-up
xdotool key Escape; gone "^Statistics$"
kill "$pid"; wait "$pid" || true
trap - EXIT

# The computer's game counted apart as assisted, the game left for a new
# one not at all, the one given up as played and lost.
grep -a '^P8C12D1=' Kelvorn.ini
[ "$(grep -a '^P8C12D1=' Kelvorn.ini | tr -d '\r')" = "P8C12D1=1,0,0,0,1" ]
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work" "$shots"
