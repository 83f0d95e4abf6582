# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game like any desktop program, and its Debian package.
#
#   <prefix>/lib/kelvorn/kelvorn         the program, and beside it
#   <prefix>/lib/kelvorn/lib/libkelvorn_net.so  its network library, loaded on use
#   <prefix>/lib/kelvorn/Skins/...       the shipped skins
#   <prefix>/games/kelvorn               -> ../lib/kelvorn/kelvorn
#   <prefix>/share/man/man6/kelvorn.6.gz the manual page
#   <prefix>/share/doc/kelvorn/          copyright and changelog
#   <prefix>/share/applications/         the desktop entry
#   <prefix>/share/icons/hicolor/        the emblem at the theme's sizes
#   <prefix>/share/metainfo/             the AppStream metainfo
#
# The program looks for its Skins beside itself, so it keeps a folder of its
# own under lib/ and games/ (where the FHS and Debian put games' programs) only holds a relative link to it: the tree works
# under any prefix and inside a DESTDIR.

# On Windows the program's folder is the whole install: the program, its
# Skins and the licence; scripts/build-windows.sh adds the libraries.
if(WIN32)
  install(TARGETS kelvorn RUNTIME DESTINATION .)
  install(FILES $<TARGET_FILE:kelvorn_net> DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/skins/ DESTINATION Skins)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  return()
endif()

set(KELVORN_APP_ID org.dravolen.Kelvorn)
set(KELVORN_INSTALL_APP_DIR lib/kelvorn)
set(KELVORN_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS kelvorn RUNTIME DESTINATION ${KELVORN_INSTALL_APP_DIR})
# A folder below the program's: a library straight under lib/kelvorn would be
# taken for a system one (the package would call ldconfig for it).
install(TARGETS kelvorn_net LIBRARY DESTINATION ${KELVORN_INSTALL_APP_DIR}/lib)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/skins/
  DESTINATION ${KELVORN_INSTALL_APP_DIR}/Skins)

# The launcher: a symbolic link made at configure time and installed as a link.
set(KELVORN_LAUNCHER ${CMAKE_CURRENT_BINARY_DIR}/launcher/kelvorn)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${KELVORN_INSTALL_APP_DIR}/kelvorn ${KELVORN_LAUNCHER} SYMBOLIC)
install(FILES ${KELVORN_LAUNCHER} DESTINATION games)

# The manual page and the changelog go compressed, as Debian's policy asks;
# -n leaves the time out, so that every build packs the same bytes.
find_program(KELVORN_GZIP gzip REQUIRED)
set(KELVORN_PACKED ${CMAKE_CURRENT_BINARY_DIR}/packed)
add_custom_command(
  OUTPUT ${KELVORN_PACKED}/kelvorn.6.gz ${KELVORN_PACKED}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/man/kelvorn.6
          ${PROJECT_SOURCE_DIR}/resources/debian/changelog ${KELVORN_PACKED}/
  COMMAND ${KELVORN_GZIP} -9nf ${KELVORN_PACKED}/kelvorn.6 ${KELVORN_PACKED}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/man/kelvorn.6 ${PROJECT_SOURCE_DIR}/resources/debian/changelog
  VERBATIM)
add_custom_target(kelvorn_packed_docs ALL DEPENDS ${KELVORN_PACKED}/kelvorn.6.gz ${KELVORN_PACKED}/changelog.gz)
install(FILES ${KELVORN_PACKED}/kelvorn.6.gz DESTINATION share/man/man6)
install(FILES ${KELVORN_PACKED}/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
  DESTINATION share/doc/kelvorn)

install(FILES ${KELVORN_DESKTOP_DIR}/${KELVORN_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${KELVORN_DESKTOP_DIR}/${KELVORN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons)

# cpack -G DEB in the build folder: kelvorn_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvorn)
set(CPACK_PACKAGE_VENDOR DRAVOLEN)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "DRAVOLEN <info@dravolen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game of coloured pegs")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvorn hides a row of four to eight coloured pegs; find it in twelve
guesses from the black and red key pegs that score each row. Skins, looping
background music and a game for the local network come with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DRAVOLEN <info@dravolen.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from dpkg-shlibdeps; the soundfont is
# only ever opened as a file, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The audio libraries are loaded when the first tune plays, not linked, so
# the computed dependencies cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont, libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), libfluidsynth3")
# Qt's own texts (Yes, No, the file dialogs) in the player's language; the
# game's own translations are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
