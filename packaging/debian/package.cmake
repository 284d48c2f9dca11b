# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A Debian package of the installed program: `cpack --preset deb` after the
# release build writes it into build/release.

set(CPACK_PACKAGE_NAME zarvo-kite-bag)
set(CPACK_PACKAGE_VENDOR "The Zarvo Kite Bag project")
set(CPACK_PACKAGE_CONTACT "The Zarvo Kite Bag project <maintainers@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.com)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kite bag sewing calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zarvo Kite Bag helps a kite flyer sew a cylindrical drawstring bag for a
kite. Two sliders set the diameter of the opening and the length of the bag,
in centimetres or inches; the program gives the size of fabric to cut, the
size of the finished bag and the length of drawstring cord, on five
illustrated instruction pages that can be printed.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, as dpkg-shlibdeps finds them, and the face
# the pages are laid out in (the program's own copy is only a fallback).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Runs the program natively on a Wayland desktop without XWayland; Qt's own
# translations, for its standard buttons and the file dialog in the user's
# language (the program's are compiled in).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# Debian's copyright file, in its machine-readable format, and a changelog:
# written here, added to the package only (see stage.cmake).
function(kitebag_licence_paragraph file out)
    file(READ ${file} text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n\n+" "\n.\n" text "${text}")
    string(REGEX REPLACE "\n" "\n " text "${text}")
    set(${out} " ${text}" PARENT_SCOPE)
endfunction()
kitebag_licence_paragraph(${PROJECT_SOURCE_DIR}/LICENSE KITEBAG_EXPAT_TEXT)
kitebag_licence_paragraph(${PROJECT_SOURCE_DIR}/packaging/fonts/LiberationSans-OFL.txt
                          KITEBAG_OFL_TEXT)
set(debian ${PROJECT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${debian}/copyright @ONLY)
string(TIMESTAMP KITEBAG_BUILD_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${debian}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${debian}/changelog COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${debian}/changelog.gz ${debian}/changelog.Debian.gz)
set(CPACK_KITEBAG_FONT_DIR ${KITEBAG_FONT_DIR})
set(CPACK_KITEBAG_SYSTEM_FONT_DIR ${KITEBAG_FONT_SOURCE})
set(CPACK_KITEBAG_DEBIAN_DOCS ${debian}/copyright ${debian}/changelog.Debian.gz)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stage.cmake)

include(CPack)
