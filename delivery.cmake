# What is delivered: `cmake --install` puts molvex, its man page, and MOLVEX.COM with its
# DOS documentation under the prefix; `cpack -G DEB` makes the Debian package of the same;
# the dos-archive target makes molvex-<version>-dos.zip for DOS users, freedos-package
# molvex-<version>-freedos.zip for FreeDOS's package tools.
include(GNUInstallDirs)

# The man page, with the version and the paths in it: in the build tree for `man
# ./build/molvex.1`, and made again at install time for the prefix it goes under.
include(doc/man_page.cmake)
man_page(${CMAKE_SOURCE_DIR}/doc/molvex.1.in ${CMAKE_BINARY_DIR}/molvex.1 ${PROJECT_VERSION}
         ${CMAKE_INSTALL_FULL_DATADIR} ${MOLVEX_DOS})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/molvex.1.in)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/doc/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/changelog VERBATIM)
add_custom_target(molvex_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)

install(TARGETS molvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "set(SOURCE ${CMAKE_SOURCE_DIR}/doc/molvex.1.in)
              set(VERSION ${PROJECT_VERSION})
              set(DATADIR ${CMAKE_INSTALL_DATADIR})
              set(MANDIR ${CMAKE_INSTALL_MANDIR})
              set(DOS ${MOLVEX_DOS})
              set(BINARY_DIR ${CMAKE_BINARY_DIR})
              include(${CMAKE_SOURCE_DIR}/doc/install_man.cmake)")
install(FILES doc/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The DOS files and archive.
if(MOLVEX_DOS)
    include(doc/dos_archive.cmake)
    molvex_dos_archive(dos-archive ${MOLVEX_COM} MOLVEX.COM molvex_com ${CMAKE_BINARY_DIR}/dos
                       ${CMAKE_BINARY_DIR}/molvex-${PROJECT_VERSION}-dos.zip)
    install(FILES ${MOLVEX_COM} ${dos-archive_TEXTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/molvex)

    set(package ${CMAKE_BINARY_DIR}/molvex-${PROJECT_VERSION}-freedos.zip)
    add_custom_target(freedos-package
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/freedos
                -DCOM=${MOLVEX_COM} -DTEXTS=${CMAKE_BINARY_DIR}/dos -DVERSION=${PROJECT_VERSION} -DOUT=${package}
                -P ${CMAKE_SOURCE_DIR}/doc/freedos_package.cmake
        BYPRODUCTS ${package} VERBATIM)
    add_dependencies(freedos-package molvex_com dos-archive_files)
endif()

# The Debian package: cpack -G DEB in the build tree.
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
# Cross-built (terminal/aarch64-linux-gnu.cmake), the package is for the toolchain's
# architecture, and dpkg-shlibdeps finds the C library the cross compiler links against
# (Debian's libc6-arm64-cross) where the toolchain file says.
if(MOLVEX_DEBIAN_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MOLVEX_DEBIAN_ARCHITECTURE})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${MOLVEX_CROSS_LIBRARIES})
endif()
if(MOLVEX_DOS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION " The package also holds MOLVEX.COM,
the same prompt for MS-DOS batch files, with its documentation.")
endif()
include(CPack)
