#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Called by install-deps.sh --windows: fetches Debian's sources of the libraries
# the Windows build compiles itself (Debian ships them for Linux only) into
# DEST, once. Adds a deb-src entry for bookworm main when none is there.
set -euo pipefail
DEST="${1:?usage: install-deps-windows.sh SOURCE-FOLDER}"
SOURCES=(qt6-base libsdl2 libsdl2-mixer)

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
APT_WAIT=(-o DPkg::Lock::Timeout=900)

list=/etc/apt/sources.list.d/kelvorn-deb-src.sources
if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
  echo "install-deps-windows: adding a deb-src entry for bookworm main"
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
    'Suites: bookworm' 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${SUDO[@]}" tee "$list" >/dev/null
  "${SUDO[@]}" apt-get "${APT_WAIT[@]}" update -q
fi

mkdir -p "$DEST"
cd "$DEST"
for s in "${SOURCES[@]}"; do
  # One finished unpack per source package, marked when complete.
  if [ -e "$s.fetched" ]; then continue; fi
  rm -rf "$s" && mkdir "$s"
  (cd "$s" && apt-get source -q --download-only "$s" >/dev/null && \
    dpkg-source --no-check -x ./*.dsc unpacked >/dev/null)
  touch "$s.fetched"
done
