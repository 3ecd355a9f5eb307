# Run by `cmake --install` (and so by cpack): the man page with the paths of the prefix it
# is installed under, compressed as Debian ships man pages. Takes SOURCE, VERSION and
# DATADIR (relative to the prefix) from the install code that includes it.
set(PROJECT_VERSION ${VERSION})
set(CMAKE_INSTALL_FULL_DATADIR ${CMAKE_INSTALL_PREFIX}/${DATADIR})
set(page ${CMAKE_CURRENT_BINARY_DIR}/molvex.1.installed)
configure_file(${SOURCE} ${page} @ONLY)
execute_process(COMMAND gzip -9 -n -f ${page} COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${page}.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${MANDIR}/man1 RENAME molvex.1.gz)
