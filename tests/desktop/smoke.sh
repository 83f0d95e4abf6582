#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, from a program folder of its
# own holding the shipped skins, and checks that the main window comes up at
# the base skin's size with its caption, then stays up; a game that has not
# gone on the network has not loaded the network library or Qt Network.
# Usage: smoke.sh <program folder>
set -euo pipefail
app="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./kelvorn &
pid=$!
win=$(timeout 20 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
geometry=$(xdotool getwindowgeometry --shell "$win")
eval "$geometry"
sleep 1
kill -0 "$pid"
if grep -E 'libQt6Network|libkelvorn_net' "/proc/$pid/maps" >/dev/null; then
  echo "the network library was loaded at start-up"
  kill "$pid"
  exit 1
fi
kill "$pid"
wait "$pid" || true
echo "window ${WIDTH}x${HEIGHT}"
# Without a window manager there is no frame: the client is the outer size
# of the base skin's background.
[ "$WIDTH" = 478 ] && [ "$HEIGHT" = 512 ]
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$work"
