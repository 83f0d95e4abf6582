#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads and plays the board through the desktop's accessibility bus (at-spi)
# on a virtual X display with a D-Bus session of its own: the main window
# with a known combination (board_play_window), played to a win by
# screen_reader.py. Skipped (77) where the bus or its Python binding is
# missing.
# Usage: screen_reader.sh <board_play_window> <program folder>
set -euo pipefail
tool="$1"
app="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! command -v dbus-run-session >/dev/null ||
   ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "no accessibility bus here"; exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$app/Skins" "$work/"
cp "$tool" "$work/board_play_window"
printf '[MAIN]\r\nPEGS=4\r\nCOLORS=8\r\n' > "$work/Kelvorn.ini"

cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
cd "\$1"
$launcher --launch-immediately &
bus=\$!
# The combination: lime, aqua, navy, red. The bridge is on as a screen
# reader would turn it on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./board_play_window "\$1" 3 1 8 2 > boxes.txt &
pid=\$!
trap 'kill "\$pid" "\$bus" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/screen_reader.py" boxes.txt
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$work/run.sh" "$work" 2>&1 |
  { grep -v "fd limit\|XDG_RUNTIME_DIR\|Activating service\|Successfully activated\|SpiRegistry" || true; }
