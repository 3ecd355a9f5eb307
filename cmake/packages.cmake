# The Linux packages, of what the install rules install: cpack -G DEB and cpack -G RPM in the
# build tree. What both say of molvex is here, once; what each format adds is in its file.
set(CPACK_PACKAGE_NAME molvex)
set(CPACK_PACKAGE_VENDOR "The Molvex developers")
set(CPACK_PACKAGE_CONTACT "Molvex developers <developers@molvex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 79 characters, as both formats want them.
set(CPACK_PACKAGE_DESCRIPTION "molvex parks the terminal's cursor at a row and column, waits without echo
until one of the listed keys is typed, and exits with that key's position in
the list, for shell scripts to read as $?.")
if(MOLVEX_DOS)
    string(APPEND CPACK_PACKAGE_DESCRIPTION " The package also holds MOLVEX.COM,
the same prompt for MS-DOS batch files, with its documentation.")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/rpm_package.cmake)
include(CPack)
