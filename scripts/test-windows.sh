#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests for 64-bit Windows (scripts/build-windows.sh)
# and runs them under Wine: every test program once, then the portable zip's
# program played on a virtual display, then the installer installed and
# uninstalled silently. Ends with one line: "windows: N passed, N failed,
# N skipped" (test cases, and the two desktop checks).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export KELVORN_WIN_BUILD="${KELVORN_WIN_BUILD:-$ROOT/build-win64}"
BUILD="$KELVORN_WIN_BUILD"
KELVORN_WIN_TESTS=ON "$ROOT/scripts/build-windows.sh"
# shellcheck source=/dev/null
source "$BUILD/windows-env.sh"
export KELVORN_WIN_DLL_DIRS KELVORN_WIN_QT_PLUGINS
export WINEDEBUG=-all
# A prefix of the build's own, made once.
export WINEPREFIX="$BUILD/wineprefix"
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  echo "test-windows: making the Wine prefix"
  wineboot -i >/dev/null 2>&1 </dev/null
fi
# One server for the whole run, with Wine's own services up before any test:
# started by a test, they would hold its output open after it ends.
wineserver -p >/dev/null 2>&1 </dev/null || true  # already up after wineboot
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null

rm -rf "$BUILD/test-results"
mkdir -p "$BUILD/test-results"
status=0
# Port 1024 is the program's own: as for ./scripts/test.sh, a caller that
# shares the machine holds /tmp/kelvorn-port1024.lock around the whole run.
(cd "$BUILD" && ctest --output-on-failure -j "${KELVORN_WIN_JOBS:-6}") || status=1

desktop_passed=0
desktop_failed=0
if "$ROOT/tests/desktop/windows_zip_play.sh" "$KELVORN_WIN_ZIP" "$BUILD/zip-played.png"; then
  desktop_passed=$((desktop_passed + 1))
else
  desktop_failed=$((desktop_failed + 1)); status=1
fi
if "$ROOT/tests/desktop/windows_installer.sh" "$KELVORN_WIN_SETUP"; then
  desktop_passed=$((desktop_passed + 1))
else
  desktop_failed=$((desktop_failed + 1)); status=1
fi

# The test cases from the programs' reports; a program without one failed.
/usr/bin/python3 - "$BUILD" "$desktop_passed" "$desktop_failed" <<'PY' || status=1
import glob, os, sys
import xml.etree.ElementTree as ET
build, dpass, dfail = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
passed = failed = skipped = 0
programs = sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(build, "test_*.exe")))
for name in programs:
    report = os.path.join(build, "test-results", name + ".xml")
    if not os.path.exists(report):
        print("test-windows: %s left no report" % name)
        failed += 1
        continue
    for case in ET.parse(report).getroot().iter("testcase"):
        if case.find("failure") is not None:
            failed += 1
        elif case.find("skipped") is not None or case.get("result") == "skipped":
            skipped += 1
            reason = case.find("skipped").get("message", "") if case.find("skipped") is not None else ""
            print("skipped on Windows: %s.%s: %s" % (case.get("classname"), case.get("name"),
                                                     reason.splitlines()[-1] if reason else ""))
        else:
            passed += 1
passed += dpass
failed += dfail
print("windows: %d passed, %d failed, %d skipped" % (passed, failed, skipped))
sys.exit(1 if failed else 0)
PY
exit "$status"
