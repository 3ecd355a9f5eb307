# The Debian package: cpack -G DEB in the build tree, of what the install rules install.
set(CPACK_PACKAGE_NAME molvex)
set(CPACK_PACKAGE_VENDOR "The Molvex developers")
set(CPACK_PACKAGE_CONTACT "Molvex developers <developers@molvex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "molvex parks the terminal's cursor at a row and column, waits without echo
until one of the listed keys is typed, and exits with that key's position in
the list, for shell scripts to read as $?.")
# Cross-built (cmake/toolchains/aarch64-linux-gnu.cmake), the package is for the toolchain's
# architecture, and dpkg-shlibdeps finds the C library the cross compiler links against
# (Debian's libc6-arm64-cross) under the toolchain's root.
if(MOLVEX_DEBIAN_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MOLVEX_DEBIAN_ARCHITECTURE})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_FIND_ROOT_PATH}/lib)
endif()
if(MOLVEX_DOS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION " The package also holds MOLVEX.COM,
the same prompt for MS-DOS batch files, with its documentation.")
endif()
include(CPack)
