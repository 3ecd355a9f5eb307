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
    # The DOS texts, as the DOS archive holds them (cmake/dos_packages.cmake).
    get_target_property(com molvex_com MOLVEX_PROGRAM)
    get_target_property(dos_texts dos-archive_files MOLVEX_TEXTS)
    install(FILES ${com} ${dos_texts} DESTINATION ${CMAKE_INSTALL_DATADIR}/molvex)
endif()

# An install by a user who cannot write the build tree (one built by root). CMake ends every
# install by writing the list of the files it installed, install_manifest.txt, into the build
# tree, and no setting of CMake 3.25 moves or skips it: for that user the install would fail
# once every file is in place. So, for that user alone, the install script ends after the last
# of the project's rules, the list left out with a note; a tree the user can write gets it as
# always. This leans on how CMake 3.25 and 3.31 (Debian 12's and 13's) write cmake_install.cmake:
# the subfolders' scripts included where their add_subdirectory() stands and, after the last
# rule, only the manifest (3.31 also writes install_local_manifest.txt there, for a local-only
# install). Another CMake may end its script otherwise, so the rule is made for those alone:
# read the cmake_install.cmake of a newer one before widening the range
# (tests/install/unprivileged_install.sh shows whether the install works).
function(molvex_install_without_manifest_where_unwritable)
    install(CODE "set(MOLVEX_BUILD_TREE ${PROJECT_BINARY_DIR})")
    install(CODE [[
        execute_process(COMMAND test -w "${MOLVEX_BUILD_TREE}" RESULT_VARIABLE unwritable)
        if(unwritable)
            message(STATUS "Not written: ${MOLVEX_BUILD_TREE}/install_manifest.txt (the build tree is not writable)")
            return()
        endif()
    ]])
endfunction()
if(CMAKE_VERSION VERSION_LESS 3.32)
    # The last rule of all: deferred to the end of the root's CMakeLists.txt, after every
    # add_subdirectory().
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL molvex_install_without_manifest_where_unwritable)
endif()
