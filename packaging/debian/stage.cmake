# Run by cpack after it installed the program into its staging folder: adds
# the documents a Debian package carries beside the program's own.
file(INSTALL ${CPACK_KITEBAG_DEBIAN_DOCS}
     DESTINATION ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME})
message(STATUS "vars: ${CPACK_TEMPORARY_INSTALL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}")
