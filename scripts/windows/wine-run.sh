#!/usr/bin/env bash
# Runs a Windows program under Wine with the cross-built libraries on its
# search path: the emulator of the Windows build's tests.
#   KELVORN_WIN_DLL_DIRS  Linux folders holding the DLLs, ':'-separated
#   WINEPREFIX            the Wine prefix (scripts/test-windows.sh makes one)
set -euo pipefail
to_windows() { local p="${1//\//\\}"; printf 'Z:%s' "$p"; }
dirs=()
IFS=: read -r -a linux_dirs <<<"${KELVORN_WIN_DLL_DIRS:-}"
for d in "${linux_dirs[@]}"; do [ -n "$d" ] && dirs+=("$(to_windows "$d")"); done
WINEPATH="$(IFS=';'; echo "${dirs[*]}")"
export WINEPATH
export WINEDEBUG="${WINEDEBUG:--all}"
if [ -n "${KELVORN_WIN_QT_PLUGINS:-}" ]; then
  QT_PLUGIN_PATH="$(to_windows "$KELVORN_WIN_QT_PLUGINS")"
  export QT_PLUGIN_PATH
fi
exec wine "$@"
