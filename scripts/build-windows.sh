#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kelvorn for 64-bit Windows on Debian with MinGW-w64 and makes
# Kelvorn-<version>-win64.zip (the portable program) and
# Kelvorn-<version>-setup.exe (an NSIS installer).
#
# Debian has no Qt, SDL2 or SDL2_mixer for MinGW, so their Debian sources are
# built once into a cache outside the repository, one folder per version:
#   KELVORN_WIN_CACHE  the cache (default ~/.cache/kelvorn-win64)
#   KELVORN_WIN_JOBS   parallel jobs for those builds (default 8)
#   KELVORN_WIN_BUILD  the game's build folder (default build-win64/)
#   KELVORN_WIN_TESTS  ON to build the tests too (scripts/test-windows.sh)
# With --libraries only the cached libraries are made.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${KELVORN_WIN_CACHE:-$HOME/.cache/kelvorn-win64}"
JOBS="${KELVORN_WIN_JOBS:-8}"
BUILD="${KELVORN_WIN_BUILD:-$ROOT/build-win64}"
TESTS="${KELVORN_WIN_TESTS:-OFF}"
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
TRIPLET=x86_64-w64-mingw32
SRC="$CACHE/src"

"$ROOT/scripts/install-deps.sh" --windows "$SRC"

# The Debian version of a fetched source, e.g. 6.4.2+dfsg-10.
source_version() { sed -n 's/^Version: //p' "$SRC/$1"/*.dsc | head -n1; }

# Bump a recipe when its options change, so that a new folder is built.
QT_PREFIX="$CACHE/qtbase-$(source_version qt6-base)-r1"
SDL_PREFIX="$CACHE/sdl2-$(source_version libsdl2)-$(source_version libsdl2-mixer)-r1"

# A finished build leaves a stamp; a folder without one is built anew.
build_qt() {
  [ -e "$QT_PREFIX/.complete" ] && return 0
  echo "build-windows: building qtbase into $QT_PREFIX (about 10 minutes at $JOBS jobs)"
  local work="$CACHE/work/qtbase"
  rm -rf "$work" "$QT_PREFIX"
  mkdir -p "$work"
  cp -a "$SRC/qt6-base/unpacked" "$work/src"
  # Debian's source leaves out the tablet headers, hence no tablet events.
  patch -d "$work/src" -p1 -s < "$ROOT/scripts/windows/qtbase-without-opengl.patch"
  cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_glib=OFF -DFEATURE_system_zlib=ON -DFEATURE_tabletevent=OFF \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; exit 1; }
  cmake --build "$work/build" -j "$JOBS" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
  cmake --install "$work/build" >/dev/null
  touch "$QT_PREFIX/.complete"
  rm -rf "$work"
}

build_sdl() {
  [ -e "$SDL_PREFIX/.complete" ] && return 0
  echo "build-windows: building SDL2 and SDL2_mixer into $SDL_PREFIX"
  local work="$CACHE/work/sdl"
  rm -rf "$work" "$SDL_PREFIX"
  mkdir -p "$work"
  local common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$SDL_PREFIX" -DCMAKE_FIND_ROOT_PATH="$SDL_PREFIX")
  cmake -S "$SRC/libsdl2/unpacked" -B "$work/sdl2" "${common[@]}" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF >"$work/sdl2.log" 2>&1 \
    || { tail -n 40 "$work/sdl2.log"; exit 1; }
  cmake --build "$work/sdl2" -j "$JOBS" >>"$work/sdl2.log" 2>&1 || { tail -n 40 "$work/sdl2.log"; exit 1; }
  cmake --install "$work/sdl2" >/dev/null
  # Wave and MIDI are all the game plays; MIDI goes through Windows' own
  # synthesiser (no FluidSynth for MinGW in Debian).
  cmake -S "$SRC/libsdl2-mixer/unpacked" -B "$work/mixer" "${common[@]}" \
    -DCMAKE_PREFIX_PATH="$SDL_PREFIX" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MIDI=ON -DSDL2MIXER_MIDI_NATIVE=ON \
    -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_MIDI_TIMIDITY=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OGG=OFF -DSDL2MIXER_CMD=OFF >"$work/mixer.log" 2>&1 \
    || { tail -n 40 "$work/mixer.log"; exit 1; }
  cmake --build "$work/mixer" -j "$JOBS" >>"$work/mixer.log" 2>&1 || { tail -n 40 "$work/mixer.log"; exit 1; }
  cmake --install "$work/mixer" >/dev/null
  touch "$SDL_PREFIX/.complete"
  rm -rf "$work"
}

build_sdl &
sdl_job=$!
build_qt
wait "$sdl_job"
if [ "${1:-}" = "--libraries" ]; then exit 0; fi

# ---- The game
VERSION="$(sed -n 's/^project(Kelvorn VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$QT_PREFIX;$SDL_PREFIX" \
  -DCMAKE_FIND_ROOT_PATH="$QT_PREFIX;$SDL_PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/windows/wine-run.sh" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKELVORN_BUILD_TESTS="$TESTS" -DKELVORN_BUILD_BENCH=OFF -DKELVORN_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# ---- The program's folder: the install, then every DLL it needs
STAGE="$BUILD/stage/Kelvorn-$VERSION"
rm -rf "$BUILD/stage"
cmake --install "$BUILD" --prefix "$STAGE" >/dev/null
mkdir -p "$STAGE/platforms" "$STAGE/styles"
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$STAGE/platforms/"
cp "$QT_PREFIX"/plugins/styles/*.dll "$STAGE/styles/" 2>/dev/null || rmdir "$STAGE/styles"
# Qt's own texts (its buttons and dialogs) in the game's languages: Debian's
# translations, the same files on every system.
mkdir -p "$STAGE/translations"
for code in it de fr es; do cp "/usr/share/qt6/translations/qtbase_$code.qm" "$STAGE/translations/"; done

GCC_DIR="$(dirname "$("$TRIPLET-g++-posix" -print-libgcc-file-name)")"
DLL_DIRS=("$QT_PREFIX/bin" "$SDL_PREFIX/bin" "$GCC_DIR" "/usr/$TRIPLET/lib")
# The DLLs a file imports that are not the system's, found in DLL_DIRS.
imports() { "$TRIPLET-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
find_dll() {
  local d
  for d in "${DLL_DIRS[@]}"; do
    # Import names are matched without regard to case, as Windows does.
    local f
    f="$(find "$d" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)"
    if [ -n "$f" ]; then echo "$f"; return; fi
  done
}
# The audio libraries and the network library are loaded at run time, not
# imported: named here.
queue=("$STAGE/kelvorn.exe" "$STAGE/kelvorn_net.dll" "$STAGE"/platforms/*.dll "$STAGE"/styles/*.dll "$SDL_PREFIX/bin/SDL2.dll" "$SDL_PREFIX/bin/SDL2_mixer.dll")
cp "$SDL_PREFIX/bin/SDL2.dll" "$SDL_PREFIX/bin/SDL2_mixer.dll" "$STAGE/"
while [ ${#queue[@]} -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  [ -e "$file" ] || continue
  while read -r dll; do
    [ -e "$STAGE/$dll" ] && continue
    src="$(find_dll "$dll")"
    [ -n "$src" ] || continue  # one of Windows' own
    cp "$src" "$STAGE/$dll"
    queue+=("$STAGE/$dll")
  done < <(imports "$file")
done
find "$STAGE" \( -iname '*.exe' -o -iname '*.dll' \) -print0 | xargs -0 "$TRIPLET-strip" --strip-unneeded

# ---- The zip and the installer
ZIP="$BUILD/Kelvorn-$VERSION-win64.zip"
SETUP="$BUILD/Kelvorn-$VERSION-setup.exe"
rm -f "$ZIP" "$SETUP"
(cd "$BUILD/stage" && zip -q -r -X "$ZIP" "Kelvorn-$VERSION")
# The installer's file list, and the uninstaller's: it removes what it
# installed and nothing else (the user's Kelvorn.ini stays).
NSH="$BUILD/stage/files.nsh"
{
  echo '!macro KelvornInstallFiles'
  (cd "$STAGE" && find . -type d | sort) | while read -r d; do
    rel="${d#./}"; [ "$d" = . ] && rel=""
    echo "  SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
    (cd "$STAGE/$d" && find . -maxdepth 1 -type f | sort) | while read -r f; do
      echo "  File \"$STAGE/${rel:+$rel/}${f#./}\""
    done
  done
  echo '!macroend'
  echo '!macro KelvornUninstallFiles'
  (cd "$STAGE" && find . -type f | sort) | while read -r f; do
    rel="${f#./}"; echo "  Delete \"\$INSTDIR\\${rel//\//\\}\""
  done
  (cd "$STAGE" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    rel="${d#./}"; echo "  RMDir \"\$INSTDIR\\${rel//\//\\}\""
  done
  echo '!macroend'
} >"$NSH"
makensis -V2 -NOCD -DVERSION="$VERSION" -DSTAGE="$STAGE" -DOUTFILE="$SETUP" \
  -DICON="$ROOT/resources/icons/windows/kelvorn.ico" -DLICENSE="$ROOT/LICENSE" -DFILES="$NSH" \
  "$ROOT/scripts/windows/kelvorn.nsi"
# What the Windows tests need to find (scripts/test-windows.sh).
cat >"$BUILD/windows-env.sh" <<ENV
KELVORN_WIN_DLL_DIRS='$BUILD/app:$QT_PREFIX/bin:$SDL_PREFIX/bin:$GCC_DIR:/usr/$TRIPLET/lib'
KELVORN_WIN_QT_PLUGINS='$QT_PREFIX/plugins'
KELVORN_WIN_ZIP='$ZIP'
KELVORN_WIN_SETUP='$SETUP'
ENV
echo "build-windows: $ZIP"
echo "build-windows: $SETUP"
