#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (no tests, no benchmarks), and
# starts it.
KELVORN_TARGETS=(kelvorn kelvorn_skins)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
exec "$BUILD/app/kelvorn" "$@"
