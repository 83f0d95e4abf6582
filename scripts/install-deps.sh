#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the game and the tests
# need and this machine lacks. The only place anything gets installed.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools
  # The translations: lupdate and lrelease for our own, and Qt's own texts
  # (its buttons and dialogs) in the same languages.
  qt6-l10n-tools qt6-translations-l10n
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  xvfb xauth xdotool
  # The start-up benchmark's probe watches windows through xcb.
  libxcb1-dev
  fonts-dejavu-core
  # Faces metric-compatible with the windows' Times New Roman and Arial.
  fonts-liberation
  python3
  # The desktop test that reads the board as a screen reader does, over the
  # accessibility bus (at-spi) of a D-Bus session.
  at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
  # Installing and packaging: the validators of the desktop entry and the
  # metainfo, and dpkg-shlibdeps for the .deb's dependencies.
  appstream desktop-file-utils dpkg-dev
  # The .deb's own check for what a distribution would accept.
  lintian
)

# Building for Windows (scripts/build-windows.sh): the MinGW toolchain, Wine to
# run what it builds, NSIS for the installer, and the sources of Qt, SDL2 and
# SDL2_mixer, which Debian has for Linux only (see install-deps-windows.sh).
WINDOWS=0
if [ "${1:-}" = "--windows" ]; then
  WINDOWS=1
  shift
  PACKAGES+=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis zip unzip
    dpkg-dev xvfb xauth xdotool
  )
fi

# Tools for looking at the game as a person would under Xvfb (screenshots,
# a window manager for real frames); only with --with-desktop-tools.
DESKTOP_TOOLS=(x11-apps imagemagick openbox)
if [ "${1:-}" = "--with-desktop-tools" ]; then
  PACKAGES+=("${DESKTOP_TOOLS[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  if [ "$WINDOWS" = 1 ]; then exec "$(dirname "$0")/install-deps-windows.sh" "$@"; fi
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install running on the machine holds dpkg's lock: wait for it.
APT_WAIT=(-o DPkg::Lock::Timeout=900)
"${SUDO[@]}" apt-get "${APT_WAIT[@]}" update -q
"${SUDO[@]}" apt-get "${APT_WAIT[@]}" install -y -q --no-install-recommends "${missing[@]}"
if [ "$WINDOWS" = 1 ]; then exec "$(dirname "$0")/install-deps-windows.sh" "$@"; fi
