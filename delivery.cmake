# What is delivered: `cmake --install` puts molvex, its man page, and MOLVEX.COM with its
# DOS documentation under the prefix; `cpack -G DEB` makes the Debian package of the same;
# the dos-archive target makes molvex-<version>-dos.zip for DOS users, freedos-package
# molvex-<version>-freedos.zip for FreeDOS's package tools.
include(GNUInstallDirs)

# The man page, with the version and the paths of the configured prefix in it: in the build
# tree for `man ./build/molvex.1`, and compressed at build time as Debian ships man pages,
# for an install under that prefix. An install under another prefix makes it for that one,
# straight under the prefix (doc/install_man.cmake): an install writes nothing in the build
# tree, which the user installing may not be able to write.
include(doc/man_page.cmake)
man_page(${CMAKE_SOURCE_DIR}/doc/molvex.1.in ${CMAKE_BINARY_DIR}/molvex.1 ${PROJECT_VERSION}
         ${CMAKE_INSTALL_FULL_DATADIR} ${MOLVEX_DOS})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/molvex.1.in)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/molvex.1.gz
    COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/molvex.1 > ${CMAKE_BINARY_DIR}/molvex.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/molvex.1 VERBATIM)
add_custom_target(molvex_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/molvex.1.gz)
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
              set(BUILT_PAGE ${CMAKE_BINARY_DIR}/molvex.1.gz)
              set(BUILT_PREFIX ${CMAKE_INSTALL_PREFIX})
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

# Last of the install rules: CMake ends every install by writing the list of the files it
# installed (install_manifest.txt) into the build tree, which fails, after every file is in
# place, for a user who cannot write that tree (one built by root). For that user alone the
# list is left out, with a note, and the install succeeds; a tree the user can write gets it
# as always. The rule redefines file() for what remains of the install script: only CMake's
# own closing steps.
install(CODE "set(MOLVEX_BUILD_TREE ${CMAKE_BINARY_DIR})")
install(CODE [[
    execute_process(COMMAND test -w "${MOLVEX_BUILD_TREE}" RESULT_VARIABLE unwritable)
    if(unwritable)
        macro(file mode path)
            get_filename_component(molvex_written_dir "${path}" DIRECTORY)
            get_filename_component(molvex_written_name "${path}" NAME)
            if("${mode}" STREQUAL "WRITE" AND molvex_written_dir STREQUAL MOLVEX_BUILD_TREE
               AND molvex_written_name MATCHES "^install_manifest.*\.txt$")
                message(STATUS "Not written: ${path} (the build tree is not writable)")
            else()
                _file(${ARGV})
            endif()
        endmacro()
    endif()
]])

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
