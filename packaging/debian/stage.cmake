# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed the program into its staging folder.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

# The documents that a Debian package carries beside the program's own.
file(COPY ${CPACK_KITEBAG_DEBIAN_DOCS} DESTINATION ${staged}/share/doc/${CPACK_PACKAGE_NAME})

# The package depends on fonts-liberation2, so its copy of Liberation Sans
# points at that package's files instead of duplicating them.
set(fontdir ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KITEBAG_FONT_DIR})
file(RELATIVE_PATH target ${fontdir} ${CPACK_KITEBAG_SYSTEM_FONT_DIR})
file(GLOB fonts RELATIVE ${staged}/${CPACK_KITEBAG_FONT_DIR} ${staged}/${CPACK_KITEBAG_FONT_DIR}/*.ttf)
foreach(font IN LISTS fonts)
    file(REMOVE ${staged}/${CPACK_KITEBAG_FONT_DIR}/${font})
    file(CREATE_LINK ${target}/${font}
         ${staged}/${CPACK_KITEBAG_FONT_DIR}/${font} SYMBOLIC)
endforeach()
