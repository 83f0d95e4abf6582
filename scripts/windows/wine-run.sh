#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# A test program that crashes under Wine can still end with 0: its report,
# written only at a finished run, is what tells.
report=""
for a in "$@"; do
  case "$a" in --gtest_output=xml:*) report="${a#--gtest_output=xml:}" ;; esac
done
if [ -z "$report" ]; then exec wine "$@"; fi
rm -f "$report"
status=0
wine "$@" || status=$?
if [ "$status" = 0 ] && [ ! -s "$report" ]; then
  echo "wine-run: $1 ended without its report $report (it crashed)" >&2
  status=1
fi
exit "$status"
