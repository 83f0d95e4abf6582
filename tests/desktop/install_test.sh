#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built tree into a scratch DESTDIR and checks what a desktop
# expects of it: the program's folder with the shipped skins, the launcher as
# a relative link to the program, the icons at their sizes, and a desktop
# entry and metainfo that their validators accept. With an X server at hand
# the installed program is started through the launcher and must come up at
# the base skin's size: it found its Skins through the link.
# A missing validator skips its check; the test then ends as skipped (77)
# after every other check has passed.
# Usage: install_test.sh <cmake> <build folder> <source folder>
set -euo pipefail
cmake="$1"
build="$2"
source="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }
root="$work/root/usr"
app_id=org.dravolen.Kelvorn

[ -x "$root/lib/kelvorn/kelvorn" ] || fail "no program in lib/kelvorn"
[ -f "$root/lib/kelvorn/lib/libkelvorn_net.so" ] || fail "no network library in lib/kelvorn/lib"
if ldd "$root/lib/kelvorn/lib/libkelvorn_net.so" | grep -q "not found"; then fail "the network library needs a library that is missing"; fi
diff -r "$source/resources/skins" "$root/lib/kelvorn/Skins" || fail "the installed Skins differ from the shipped ones"

launcher="$root/games/kelvorn"
[ -L "$launcher" ] || fail "games/kelvorn is not a symbolic link"
[ "$(readlink "$launcher")" = "../lib/kelvorn/kelvorn" ] || fail "games/kelvorn points to $(readlink "$launcher")"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$root/lib/kelvorn/kelvorn")" ] || fail "games/kelvorn does not reach the program"

desktop="$root/share/applications/$app_id.desktop"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
exec_cmd="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$root/games/$exec_cmd" ] || fail "the desktop entry runs '$exec_cmd', which is not installed in games"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"

icon="$(sed -n 's/^Icon=//p' "$desktop")"
for n in 16 22 24 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${n}x${n}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon '$icon'"
  # width and height of the PNG header, big-endian, at bytes 16 to 23
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$n $n" ] || fail "the ${n}x${n} icon is ${w}x${h}"
done

skipped=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  skipped+=("desktop-file-validate (package desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
  # no network here: the metainfo's links are not fetched
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  skipped+=("appstreamcli (package appstream)")
fi

if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
# the user's own folders stay out of it
export HOME="$2" XDG_CONFIG_HOME="$2/config" XDG_DATA_HOME="$2/data"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$1" &
pid=$!
win=$(timeout 20 xdotool search --sync --name "^Kelvorn - Network!! - ver\. 1\.5$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
kill -0 "$pid"
kill "$pid"
wait "$pid" || true
echo "${WIDTH}x${HEIGHT}"
INNER
  chmod +x "$work/run.sh"
  mkdir "$work/home"
  size="$(xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run.sh" "$launcher" "$work/home" | tail -n 1)"
  # without a window manager the client is the base background's own size
  [ "$size" = 478x512 ] || fail "started through the launcher, the window is $size, not the base skin's 478x512"
else
  skipped+=("the start through the launcher (xvfb-run, xdotool)")
fi

if [ ${#skipped[@]} -gt 0 ]; then
  printf 'SKIP: not checked, missing: %s\n' "${skipped[@]}"
  exit 77
fi
echo "installed tree, launcher, icons, desktop entry and metainfo all check out"
