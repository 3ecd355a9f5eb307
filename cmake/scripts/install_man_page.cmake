# Run by `cmake --install` (and so by cpack): the man page, compressed as Debian ships man
# pages, with the paths of the prefix it is installed under. Takes SOURCE, VERSION, DATADIR
# and MANDIR (relative to the prefix), DOS, BUILT_PAGE and BUILT_PREFIX, the page the build
# made and the prefix it names, from the install code that includes it. Under that prefix
# the built page is installed; under another, the page is made in its place under the prefix
# (DESTDIR included), never in the build tree, which may be read-only.
set(directory ${CMAKE_INSTALL_PREFIX}/${MANDIR}/man1)
if(CMAKE_INSTALL_PREFIX STREQUAL BUILT_PREFIX)
    file(INSTALL ${BUILT_PAGE} DESTINATION ${directory})
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../man_page.cmake)
set(page $ENV{DESTDIR}${directory}/molvex.1)
message(STATUS "Installing: ${page}.gz")
man_page(${SOURCE} ${page} ${VERSION} ${CMAKE_INSTALL_PREFIX}/${DATADIR} ${DOS})
execute_process(COMMAND gzip -9 -n -f ${page} COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${page}.gz)
