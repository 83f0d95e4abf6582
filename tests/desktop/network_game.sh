#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A network game of the real program on one virtual X display, played as
# three people would: the host "Anna" and the guests "Bruna" and "Carlo",
# each from a program folder of its own, on 127.0.0.1 and port 1024.
# Everything is done with the mouse and the keyboard; what each player sees
# is read from the screen (the board's pixels) and, for the messages
# windows, by selecting the log and copying it.
#
# Bruna chats, then plays twelve empty rows and loses: her board shows the
# combination, which Carlo then scores in one row. Checked: the win box at
# all three, each sentence once in every log, the host's New Game disabled
# until both guests have pressed OK and enabled after, and the farewell at
# both guests when the host's window is closed.
#
# Usage: network_game.sh <program folder> <kelvorn_board_points> [screenshot folder]
# Exits 77 (skipped) without xvfb-run, xdotool or python3, or when port 1024
# stays held by another program.
set -euo pipefail
app="$1"
points="$2"
shots="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"

for tool in xvfb-run xdotool python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "network_game: skipped, $tool is missing"
    exit 77
  fi
done

# Another program may hold the port for a while (another test, say).
port_free() {
  python3 - <<'PY'
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
try:
    s.bind(("0.0.0.0", 1024))
except OSError:
    sys.exit(1)
PY
}
if ! timeout 60 bash -c "until $(declare -f port_free); port_free; do sleep 1; done"; then
  echo "network_game: skipped, port 1024 is held by another program"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for who in anna bruna carlo; do
  mkdir "$work/$who"
  cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/$who/"
done
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  command -v import >/dev/null || { echo "network_game: no screenshots, ImageMagick's import is missing"; shots=""; }
fi

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
work="$1" points="$2" shots="$3" here="$4"
peek() { python3 "$here/x11_peek.py" "$@"; }
fail() {
  echo "network_game: $*" >&2
  if [ -n "$shots" ]; then import -window root "$shots/failure.png" || true; fi
  exit 1
}
shot() {
  # What was painted last reaches the screen.
  sleep 0.3
  if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi
}
# Waits up to $1 seconds for a condition given as a shell text.
wait_for() {
  local t="$1" what="$2" cond="$3"
  local end=$((SECONDS + t))
  until eval "$cond"; do
    [ "$SECONDS" -lt "$end" ] || fail "gave up waiting for $what"
    sleep 0.1
  done
}

declare -A pid main
start() {
  (cd "$work/$1" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec ./kelvorn) &
  pid[$1]=$!
}
# Whatever ended the script, no player's program outlives it (one that does
# not end on TERM within a few seconds is killed).
cleanup() {
  for who in "${!pid[@]}"; do kill "${pid[$who]}" 2>/dev/null || true; done
  for _ in $(seq 30); do
    local alive=0
    for who in "${!pid[@]}"; do kill -0 "${pid[$who]}" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && return
    sleep 0.1
  done
  for who in "${!pid[@]}"; do kill -9 "${pid[$who]}" 2>/dev/null || true; done
}
trap cleanup EXIT
# The program's windows on the screen, with a given caption.
windows() { xdotool search --all --onlyvisible --pid "${pid[$1]}" --name "$2" 2>/dev/null || true; }
count() { windows "$1" "$2" | wc -l; }
shown() { windows "$1" "" | wc -l; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# A program whose window was closed ends by itself, and cleanly.
ended() {
  wait_for 20 "$1 to end" "! kill -0 ${pid[$1]} 2>/dev/null"
  local status=0
  wait "${pid[$1]}" || status=$?
  unset "pid[$1]"
  [ "$status" -eq 0 ] || fail "$1 ended with status $status"
}

for who in anna bruna carlo; do start "$who"; done
# Side by side, each with room for its messages window at its right edge.
declare -A at=([anna]="0 0" [carlo]="760 0" [bruna]="0 560")
for who in anna bruna carlo; do
  wait_for 20 "the main window of $who" "[ \$(count $who '^Kelvorn - Network!! - ver\. 1\.5$') -eq 1 ]"
  main[$who]=$(windows "$who" '^Kelvorn - Network!! - ver\. 1\.5$')
  xdotool windowmove "${main[$who]}" ${at[$who]}
done
geometry "${main[anna]}"
[ "$WIDTH" = 478 ] && [ "$HEIGHT" = 512 ] || fail "the base skin's window is ${WIDTH}x${HEIGHT}"
eval "$("$points" 478 512 8 12)"

# A right click on the board opens the popup menu; a key chooses in it.
popup() {
  local n; n=$(shown "$1")
  xdotool mousemove --window "${main[$1]}" 150 150 click 3
  # A machine busy with the sanitized suite can be slow to open it.
  wait_for 30 "the popup menu of $1" "[ \$(shown $1) -eq $((n + 1)) ]"
}
choose() {
  local n; n=$(shown "$1")
  xdotool key "$2"
  wait_for 30 "the popup menu of $1 to close" "[ \$(shown $1) -eq $((n - 1)) ]"
}

# The set-up dialog, filled in by clicks at its designed places.
setup() {
  local who="$1" role="$2" nick="$3" server="${4:-}"
  # The menu closes as the dialog opens.
  popup "$who"; xdotool key g
  wait_for 10 "the set-up dialog of $who" "[ \$(count $who '^Network Game$') -eq 1 ]"
  local dialog; dialog=$(windows "$who" '^Network Game$')
  geometry "$dialog"
  local dx=$X dy=$Y
  if [ "$role" = server ]; then xdotool mousemove $((dx + 26)) $((dy + 34)) click 1; fi
  xdotool mousemove $((dx + 218)) $((dy + 94)) click 1 type "$nick"
  if [ -n "$server" ]; then xdotool mousemove $((dx + 218)) $((dy + 126)) click 1 type "$server"; fi
  shot "setup-$who"
  xdotool mousemove $((dx + 197)) $((dy + 164)) click 1
  wait_for 10 "the messages window of $who" "[ \$(count $who '^Messages$') -eq 1 ]"
  # The caption names the player, this machine's address and the host's.
  caption_pattern="^Kelvorn - Network!! - \\($nick\\) \\[IP:[0-9.]*\\] \\[Srv:${server//./\\.}\\]\$"
  wait_for 10 "the caption of $who to name $nick" \
    "[[ \"\$(xdotool getwindowname ${main[$who]})\" =~ \$caption_pattern ]]"
}

# The whole log of a messages window: clicked, selected and copied. The
# clipboard is emptied first, so that the text read is this copy's.
log_of() {
  local m; m=$(windows "$1" '^Messages$')
  geometry "$m"
  peek clear-clipboard
  xdotool mousemove $((X + 100)) $((Y + 150)) click 1 key ctrl+a ctrl+c
  local text="" end=$((SECONDS + 10))
  until text=$(peek clipboard) && [ -n "$text" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "nothing was copied from the log of $1"
    sleep 0.1
  done
  printf '%s\n' "$text"
}
# Waits until a line stands in a log exactly n times.
lines_in() { log_of "$1" | grep -cxF -- "$2" || true; }
expect_line() {
  local who="$1" line="$2" n="$3"
  wait_for 10 "\"$line\" $n time(s) in the log of $who" "[ \$(lines_in $who \"$line\") -eq $n ]"
}

# The host, then both guests.
setup anna server Anna
for who in bruna carlo; do
  setup "$who" client "${who^}" 127.0.0.1
  expect_line "$who" "Connected to: localhost" 1
  expect_line "$who" "Waiting for Start..." 1
done
expect_line anna "New Client connection: 127.0.0.1" 2
expect_line anna "Select New Game to Start Network Game!!" 2
shot 01-connected
# A guest's menu, to look at: no game items.
popup bruna
shot 01-guest-menu
choose bruna Escape

# A chat line from a guest reaches everybody once, its sender through the
# host's relay.
geometry "$(windows bruna '^Messages$')"
xdotool mousemove $((X + 110)) $((Y + 323)) click 1 type "hello from Bruna"
xdotool key Return
for who in anna bruna carlo; do expect_line "$who" "Bruna: hello from Bruna" 1; done

# The host starts the game: one combination for everybody.
popup anna; choose anna n
for who in anna bruna carlo; do expect_line "$who" "SYSTEM: -- NEW Game Started!! --" 1; done
shot 02-game-started

# The information box of a player, its OK button at its lower right.
box() { windows "$1" '^Kelvorn Network$'; }
press_ok() {
  local b; b=$(box "$1")
  geometry "$b"
  xdotool mousemove $((X + WIDTH - 52)) $((Y + HEIGHT - 23)) click 1
  wait_for 10 "the box of $1 to close" "[ \$(count $1 '^Kelvorn Network$') -eq 0 ]"
}

# Bruna scores twelve empty rows, the button climbing a row each time.
for r in $(seq 0 11); do
  xdotool mousemove --window "${main[bruna]}" "$exec_X" $((exec_Y - r * row_step)) click 1
done
wait_for 10 "the loss box of Bruna" "[ \$(count bruna '^Kelvorn Network$') -eq 1 ]"
shot 03-bruna-lost
# A box blocks its own program's windows: Bruna's log is read once it is closed.
press_ok bruna
for who in anna bruna carlo; do expect_line "$who" "Bruna has Lost!!" 1; done

# Her board shows the combination; Carlo picks each colour from his palette
# and presses it into his first row.
args=()
for c in $(seq 1 8); do args+=("${secret_X[$c]}" "${secret_Y[$c]}"); done
# The reveal row is white until the combination is painted into it.
wait_for 10 "Bruna's board to show the combination" "! peek pixel ${main[bruna]} ${args[*]} | grep -q FFFFFF"
read -r -a secret <<<"$(peek pixel "${main[bruna]}" "${args[@]}")"
args=()
for i in $(seq 1 12); do args+=("${palette_X[$i]}" "${palette_Y[$i]}"); done
read -r -a palette <<<"$(peek pixel "${main[carlo]}" "${args[@]}")"
args=()
for c in $(seq 1 8); do
  index=0
  for i in $(seq 1 12); do [ "${palette[$((i - 1))]}" = "${secret[$((c - 1))]}" ] && index=$i; done
  [ "$index" -gt 0 ] || fail "peg $c of the combination (${secret[$((c - 1))]}) is no colour of the palette"
  xdotool mousemove --window "${main[carlo]}" "${palette_X[$index]}" "${palette_Y[$index]}" click 1 \
          mousemove --window "${main[carlo]}" "${hole_X[$c]}" "${hole_Y[$c]}" click 1
  args+=("${hole_X[$c]}" "${hole_Y[$c]}")
done
wait_for 10 "Carlo's row to hold the combination" "[ \"\$(peek pixel ${main[carlo]} ${args[*]})\" = \"${secret[*]}\" ]"
shot 04-carlo-row-filled
xdotool mousemove --window "${main[carlo]}" "$exec_X" "$exec_Y" click 1

# The win box everywhere (its sentence goes to the log once it is closed).
for who in anna bruna carlo; do
  wait_for 10 "the win box of $who" "[ \$(count $who '^Kelvorn Network$') -eq 1 ]"
done
shot 05-win-boxes

# The host's New Game waits for both guests' OK.
press_ok anna
expect_line anna "Carlo is the Winner!!" 1
# Presses the New Game key in the host's menu, then Escape: a disabled item
# does not take its key, and the menu closes on Escape instead. An enabled
# one starts a game, which the host's log shows at once.
new_game_enabled() {
  local line="SYSTEM: -- NEW Game Started!! --" before
  before=$(lines_in anna "$line")
  popup anna
  shot "$1"
  xdotool key n Escape
  wait_for 10 "the host's popup menu to close" "[ \$(shown anna) -eq 2 ]"
  [ "$(lines_in anna "$line")" -gt "$before" ]
}
new_game_enabled 06-host-menu-before-any-ok && fail "the host's New Game is enabled before any guest's OK"
press_ok bruna
expect_line bruna "Carlo is the Winner!!" 1
new_game_enabled 07-host-menu-after-one-ok && fail "the host's New Game is enabled after one guest's OK of two"
press_ok carlo
expect_line carlo "Carlo is the Winner!!" 1
# The acknowledgement has to reach the host first: the item comes back
# within a moment.
wait_for 10 "the host's New Game to be enabled after both OKs" "new_game_enabled 08-host-menu-after-both-oks"
for who in anna bruna carlo; do
  expect_line "$who" "SYSTEM: -- NEW Game Started!! --" 2
  expect_line "$who" "Carlo is the Winner!!" 1
  expect_line "$who" "Bruna has Lost!!" 1
  expect_line "$who" "Bruna: hello from Bruna" 1
done
shot 09-next-game

# The host closes its window: both guests read the farewell and get the
# game items back.
python3 "$here/close_window.py" "${main[anna]}"
ended anna
for who in bruna carlo; do expect_line "$who" "WARNING: Server Disconnected!" 1; done
popup bruna
shot 10-guest-menu-after-farewell
# Now a host without guests, she starts a game of her own.
choose bruna n
expect_line bruna "SYSTEM: -- NEW Game Started!! --" 3
for who in bruna carlo; do
  log_of "$who" > "$work/$who.log"
  echo "== the log of $who"; cat "$work/$who.log"; echo
done
for who in bruna carlo; do
  python3 "$here/close_window.py" "${main[$who]}"
  ended "$who"
done
echo "network_game: played to a win"
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1800x1100x24" "$work/run.sh" "$work" "$points" "$shots" "$here"
