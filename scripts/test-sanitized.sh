#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with the address, leak and undefined-behaviour
# sanitizers into build-asan/ and runs every test there, headless. Any
# finding fails the test that made it. Extra arguments go to ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KELVORN_BUILD_DIR:-$ROOT/build-asan}"
JOBS="${KELVORN_JOBS:-$(nproc)}"

"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORN_SANITIZE=ON \
  -DKELVORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
# The tests read the game's texts in English, whatever the user's locale
# (the language tests set theirs themselves).
export LC_ALL=C.UTF-8
unset LANGUAGE
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Qt and the system libraries keep no frame pointers: for whole stacks in a
# leak report, run with ASAN_OPTIONS=fast_unwind_on_malloc=0 (about three
# times as long). Options given so are added to these.
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/sanitizer-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" "$@"
