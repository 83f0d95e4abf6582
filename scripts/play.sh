#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
exec "$BUILD/app/kelvorn" "$@"
