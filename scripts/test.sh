#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless.
# The tests' build treats every compiler warning as an error.
KELVORN_CMAKE_ARGS=(-DKELVORN_WARNINGS_AS_ERRORS=ON)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export QT_QPA_PLATFORM=offscreen
# The tests read the game's texts in English, whatever the user's locale
# (the language tests set theirs themselves).
export LC_ALL=C.UTF-8
unset LANGUAGE
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
