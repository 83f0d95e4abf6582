# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the two commands of the README: install what is missing, then
# configure and build into build/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KELVORN_BUILD_DIR:-$ROOT/build}"
# A command may add options of its own to the configuration.
if [ -z "${KELVORN_CMAKE_ARGS+set}" ]; then KELVORN_CMAKE_ARGS=(); fi
# and build only some targets (none named: everything).
if [ -z "${KELVORN_TARGETS+set}" ]; then KELVORN_TARGETS=(); fi

"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${KELVORN_CMAKE_ARGS[@]}" >/dev/null
if [ ${#KELVORN_TARGETS[@]} -gt 0 ]; then
  cmake --build "$BUILD" --target "${KELVORN_TARGETS[@]}"
else
  cmake --build "$BUILD"
fi
