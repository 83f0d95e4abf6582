#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, silent (/S): the program, its libraries, the
# Skins and the uninstaller land under Program Files, the Start-menu entry
# and the uninstall entry appear; the uninstaller (/S) takes them away again.
# Usage: windows_installer.sh <setup.exe>   (WINEPREFIX names the Wine prefix)
set -euo pipefail
setup="$1"
export WINEDEBUG="${WINEDEBUG:--all}"
unset WINEPATH QT_PLUGIN_PATH
fail() { echo "FAIL: $*"; exit 1; }
c="$(winepath -u 'C:\' 2>/dev/null)"
c="${c%/}"
prog="$c/Program Files/Kelvorn"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvorn.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvorn'

wine "$setup" /S
# The installer hands over to no other process: it is done when it returns.
[ -f "$prog/kelvorn.exe" ] || fail "no kelvorn.exe in $prog"
[ -f "$prog/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$prog/platforms/qwindows.dll" ] || fail "no Windows platform plugin"
[ -f "$prog/Qt6Widgets.dll" ] && [ -f "$prog/SDL2_mixer.dll" ] && [ -f "$prog/libstdc++-6.dll" ] || fail "libraries missing"
[ -f "$prog/Skins/base/back.bmp" ] || fail "no base skin"
[ -f "$menu" ] || fail "no Start-menu entry at $menu"
wine reg query "$key" /v DisplayName 2>/dev/null | grep -q Kelvorn || fail "no uninstall entry"
echo "installed: $(find "$prog" -type f | wc -l) files, Start-menu entry, uninstall entry"

# The user's own file beside the program is left to the user.
printf '[MAIN]\r\nPEGS=5\r\n' > "$prog/Kelvorn.ini"
wine "$prog/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there: wait for it.
for _ in $(seq 1 150); do [ -e "$prog/Uninstall.exe" ] || break; sleep 0.2; done
[ ! -e "$prog/kelvorn.exe" ] || fail "kelvorn.exe left behind"
[ ! -e "$prog/Uninstall.exe" ] || fail "the uninstaller left itself behind"
[ ! -e "$prog/Skins" ] || fail "Skins left behind"
[ ! -e "$menu" ] || fail "the Start-menu entry left behind"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry left behind"
[ "$(ls -A "$prog")" = "Kelvorn.ini" ] || fail "left in $prog: $(ls -A "$prog" | tr '\n' ' ')"
rm -rf "$prog"
echo "uninstalled: everything but the user's Kelvorn.ini is gone"
