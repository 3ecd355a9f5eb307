# `cmake --install` puts molvex, its man page, the copyright and changelog, and MOLVEX.COM
# with its DOS documentation under the prefix (cpack -G DEB packages the same).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/man_page.cmake)

# The man page, with the version and the paths of the configured prefix in it: in the build
# tree for `man ./build/molvex.1`, and compressed at build time as Debian ships man pages,
# for an install under that prefix. An install under another prefix makes it for that one,
# straight under the prefix (cmake/scripts/install_man_page.cmake): an install writes
# nothing in the build tree, which the user installing may not be able to write.
man_page(${PROJECT_SOURCE_DIR}/doc/molvex.1.in ${PROJECT_BINARY_DIR}/molvex.1 ${PROJECT_VERSION}
         ${CMAKE_INSTALL_FULL_DATADIR} ${MOLVEX_DOS})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/molvex.1.in)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/molvex.1.gz
    COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/molvex.1 > ${PROJECT_BINARY_DIR}/molvex.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/molvex.1 VERBATIM)
add_custom_target(molvex_man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/molvex.1.gz)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/doc/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/changelog VERBATIM)
add_custom_target(molvex_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)

install(TARGETS molvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "set(SOURCE ${PROJECT_SOURCE_DIR}/doc/molvex.1.in)
              set(VERSION ${PROJECT_VERSION})
              set(DATADIR ${CMAKE_INSTALL_DATADIR})
              set(MANDIR ${CMAKE_INSTALL_MANDIR})
              set(DOS ${MOLVEX_DOS})
              set(BUILT_PAGE ${PROJECT_BINARY_DIR}/molvex.1.gz)
              set(BUILT_PREFIX ${CMAKE_INSTALL_PREFIX})
              include(${CMAKE_CURRENT_LIST_DIR}/scripts/install_man_page.cmake)")
install(FILES doc/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(MOLVEX_DOS)
    # The DOS texts, as the DOS archive holds them (cmake/dos_archives.cmake).
    install(FILES ${MOLVEX_COM} ${dos-archive_TEXTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/molvex)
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
