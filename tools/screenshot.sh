#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a PNG screenshot of the game's main window on a virtual X display.
#
#   tools/screenshot.sh [--skin NAME] [--size WxH] [--app FOLDER] OUTPUT.png
#
# --skin  a shipped skin (base, Ocean, Neon): its pictures and tune are named
#         in the settings file the game starts with, as if chosen from the menu
# --size  the window's outer size (the settings' WIDTH and HEIGHT); without it
#         the skin's own size
# --app   the program's folder (default: build/app, or $KELVORN_BUILD_DIR/app)
# --keys  keys typed into the window before the shot, as xdotool names them
#         ("1 2 3 4 Return" plays a row), to show a game under way
#
# The game runs from a scratch copy of its folder, so the real settings file
# is never touched. There is no window manager: the window has no frame and
# the picture is its client area. Needs xvfb-run and xdotool, and ImageMagick's
# import or x11-apps' xwd (scripts/install-deps.sh --with-desktop-tools).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${KELVORN_BUILD_DIR:-$ROOT/build}/app"
skin=""
size=""
keys=""
out=""
usage() {
  sed -n '5,13s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --skin) skin="${2:?}"; shift 2 ;;
    --size) size="${2:?}"; shift 2 ;;
    --app) app="${2:?}"; shift 2 ;;
    --keys) keys="${2:?}"; shift 2 ;;
    -h|--help) usage ;;
    -*) echo "screenshot: unknown option $1" >&2; usage ;;
    *) [ -z "$out" ] || usage; out="$1"; shift ;;
  esac
done
[ -n "$out" ] || usage
[ -x "$app/kelvorn" ] || { echo "screenshot: no program at $app/kelvorn (build first)" >&2; exit 1; }
if [ -n "$size" ] && ! [[ "$size" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "screenshot: --size wants WIDTHxHEIGHT, e.g. 800x600" >&2
  exit 2
fi
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
if ! command -v import >/dev/null && ! command -v xwd >/dev/null; then
  echo "screenshot: neither import nor xwd (scripts/install-deps.sh --with-desktop-tools)" >&2
  exit 1
fi
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/app" "$work/home"
cp -r "$app/kelvorn" "$app/libkelvorn_net.so" "$app/Skins" "$work/app/"

ini="$work/app/Kelvorn.ini"
: >"$ini"
if [ -n "$skin" ]; then
  dir="$work/app/Skins/$skin"
  [ -d "$dir" ] || { echo "screenshot: no skin '$skin' in $app/Skins" >&2; exit 1; }
  printf '[SKIN]\r\nNAME=%s\r\n' "$skin" >>"$ini"
  for pair in BACK:back.bmp EXEC:exec.bmp EXECX:execX.bmp KEXEC:Kexec.bmp KEXECX:KexecX.bmp MIDI:Audio.wav MIDI:Audio.mid; do
    key="${pair%%:*}"
    file="$dir/${pair#*:}"
    if [ -f "$file" ] && ! grep -q "^$key=" "$ini"; then
      printf '%s=%s\r\n' "$key" "$file" >>"$ini"
    fi
  done
fi
screen="1600x1200"
if [ -n "$size" ]; then
  printf '[MAIN]\r\nWIDTH=%s\r\nHEIGHT=%s\r\n' "${size%x*}" "${size#*x}" >>"$ini"
  sw=$(( ${size%x*} > 1600 ? ${size%x*} : 1600 ))
  sh=$(( ${size#*x} > 1200 ? ${size#*x} : 1200 ))
  screen="${sw}x${sh}"
fi

cat >"$work/shot.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
work="$1"
out="$2"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
cd "$work/app"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./kelvorn &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
if [ -s "$work/keys.txt" ]; then
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  # shellcheck disable=SC2046
  xdotool key --window "$win" --delay 40 $(cat "$work/keys.txt")
fi
capture() {
  if command -v import >/dev/null; then
    import -window "$win" "png:$1"
  else
    xwd -silent -id "$win" | python3 "$work/xwd2png.py" >"$1"
  fi
}
# One colour all over is a window not painted yet (the black root shows
# through it); the board never is. Known only where ImageMagick counts.
unpainted() {
  command -v convert >/dev/null || return 1
  [ "$(convert "$1" -format '%k' info: 2>/dev/null)" = 1 ]
}
# the window is painted once two captures in a row are the same
capture "$work/a.png"
for _ in $(seq 1 50); do
  capture "$work/b.png"
  if cmp -s "$work/a.png" "$work/b.png" && ! unpainted "$work/b.png"; then
    cp "$work/b.png" "$out"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    echo "screenshot: ${WIDTH}x${HEIGHT} window saved to $out"
    exit 0
  fi
  mv "$work/b.png" "$work/a.png"
done
echo "screenshot: the window kept changing; nothing saved" >&2
exit 1
INNER

# XWD (ZPixmap, 24 or 32 bits per pixel) to PNG, for machines without ImageMagick.
cat >"$work/xwd2png.py" <<'PY'
import struct, sys, zlib
d = sys.stdin.buffer.read()
f = struct.unpack('>25I', d[:100])
head, w, h, bpp, bpl, ncolors = f[0], f[4], f[5], f[11], f[12], f[19]
big = f[7] == 1  # byte order: most significant byte first
masks = f[14:17]
if bpp not in (24, 32):
    sys.exit('xwd2png: %d bits per pixel' % bpp)
pix = d[head + ncolors * 12:]
step = bpp // 8
shifts = [(m & -m).bit_length() - 1 for m in masks]
raw = bytearray()
for y in range(h):
    raw.append(0)
    row = pix[y * bpl:y * bpl + w * step]
    for x in range(w):
        v = int.from_bytes(row[x * step:(x + 1) * step], 'big' if big else 'little')
        raw += bytes(((v & m) >> s) & 255 for m, s in zip(masks, shifts))
def chunk(t, b):
    return struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
sys.stdout.buffer.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                        + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))
PY
printf '%s' "$keys" >"$work/keys.txt"
chmod +x "$work/shot.sh"
xvfb-run -a -s "-screen 0 ${screen}x24" "$work/shot.sh" "$work" "$out"
