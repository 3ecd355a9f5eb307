# The Debian package, molvex_VERSION_ARCH.deb (cmake/packages.cmake includes it). Its
# description is the shared one, after the summary.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Cross-built (cmake/toolchains/aarch64-linux-gnu.cmake), the package is for the toolchain's
# architecture, and dpkg-shlibdeps finds the C library the cross compiler links against
# (Debian's libc6-arm64-cross) under the toolchain's root.
if(MOLVEX_DEBIAN_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MOLVEX_DEBIAN_ARCHITECTURE})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_FIND_ROOT_PATH}/lib)
endif()
