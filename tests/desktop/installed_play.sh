#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a user meets it: installed into a scratch DESTDIR,
# its folder read-only, started through the games/kelvorn link by an ordinary
# user on a virtual display. It must find its Skins through the link (the
# window opens at the base skin's size), play a game to its end box, keep
# its settings in the user's configuration folder (started from the file
# shipped beside the program) and read them back at the next start, never
# writing into its own folder.
#
# Root writes into read-only folders, so as root the game is played as the
# user "nobody" (setpriv); without setpriv the test is skipped (77), as it
# is without xvfb-run, xdotool or python3.
# Usage: installed_play.sh <cmake> <build folder>
set -euo pipefail
cmake="$1"
build="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh)"
done
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || skip "running as root, and no setpriv to play as an ordinary user"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }
app="$work/root/usr/lib/kelvorn"
# A settings file shipped beside the program: the user's file starts as it.
printf '[MAIN]\r\nPEGS=6\r\nCOLORS=10\r\n' >"$app/Kelvorn.ini"
chmod -R a-w "$app"
before="$(ls -la "$app")"
home="$work/home"
mkdir "$home"
cp "$here/close_window.py" "$work/"
if [ ${#run_as[@]} -gt 0 ]; then
  chown 65534:65534 "$home"
  chmod 755 "$work"
fi

cat >"$work/play.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
launcher="$1"
work="$2"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
caption='^Kelvorn - Network!! - ver\. 1\.5$'
start() {
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$launcher" 2>>"$work/home/stderr.log" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
  [ -n "$win" ] || { echo "no main window"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "size ${WIDTH}x${HEIGHT}"
}
stop() {
  python3 "$work/close_window.py" "$win"
  timeout 20 tail --pid="$pid" -f /dev/null || { echo "the window did not close"; exit 1; }
  wait "$pid" || true
}
click() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}

start
# The layout at a client area of 478 x 512 (no window manager, no frame):
# palette disc 1 at 0,470 (46 x 37); the guess holes of row 1 at top 387,
# 21 x 30, 36 apart; ExecButton at 291,388 (21 x 23), one row (29) higher
# after each scored row.
click 23 488
for c in 0 1 2 3 4 5; do click $((10 + 36 * c)) 402; done
for row in $(seq 0 11); do click 301 $((399 - 29 * row)); done
# The end of the game: its box, over the board.
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvorn Network$' | head -n 1)
[ -n "$box" ] || { echo "no end-of-game box"; exit 1; }
echo "game over box shown"
python3 "$work/close_window.py" "$box"
timeout 20 bash -c "while xdotool search --onlyvisible --name '^Kelvorn Network\$' >/dev/null; do sleep 0.1; done"
xdotool windowsize "$win" 600 560
timeout 20 bash -c "until xdotool getwindowgeometry '$win' | grep -q 'Geometry: 600x560'; do sleep 0.1; done"
stop
start
stop
INNER
chmod +x "$work/play.sh"

"${run_as[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" "$work/play.sh" "$work/root/usr/games/kelvorn" "$work" \
  >"$work/play.log" 2>&1 || { cat "$work/play.log" "$home/stderr.log" 2>/dev/null; fail "the game did not play through"; }
grep -v XDG_RUNTIME "$work/play.log" || true

sizes="$(grep '^size ' "$work/play.log" | tr '\n' ' ')"
[ "$sizes" = "size 478x512 size 600x560 " ] ||
  fail "window sizes were '$sizes': first the base skin's (its Skins found through the link), then the size it was closed at"
grep -q '^game over box shown$' "$work/play.log" || fail "no game was played to its end"

ini="$home/config/kelvorn/Kelvorn.ini"
[ -f "$ini" ] || fail "no settings file in the user's configuration folder"
grep -q '^PEGS=6' "$ini" || fail "the user's file did not start as the one beside the program: $(cat "$ini")"
grep -q '^WIDTH=600' "$ini" && grep -q '^HEIGHT=560' "$ini" || fail "the window size was not stored: $(cat "$ini")"
[ "$(ls -la "$app")" = "$before" ] || fail "the program's folder changed"
echo "installed and read-only: played, settings kept in $ini and read back"
