#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless.
# The tests' build treats every compiler warning as an error.
KELVORN_CMAKE_ARGS=(-DKELVORN_WARNINGS_AS_ERRORS=ON)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
