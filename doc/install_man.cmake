# Run by `cmake --install` (and so by cpack): the man page with the paths of the prefix it
# is installed under, compressed as Debian ships man pages. Takes SOURCE, VERSION, DATADIR
# and MANDIR (relative to the prefix), DOS and BINARY_DIR, the build tree where the page is
# made (never the directory the install runs in, which may be read-only), from the install
# code that includes it.
include(${CMAKE_CURRENT_LIST_DIR}/man_page.cmake)
set(page ${BINARY_DIR}/molvex.1.installed)
man_page(${SOURCE} ${page} ${VERSION} ${CMAKE_INSTALL_PREFIX}/${DATADIR} ${DOS})
execute_process(COMMAND gzip -9 -n -f ${page} COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${page}.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${MANDIR}/man1 RENAME molvex.1.gz)
