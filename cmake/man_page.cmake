# The man page from doc/molvex.1.in: the version and the installed paths put in, and the
# lines between .\" {dos and .\" dos} left out when the build makes no MOLVEX.COM. Run at
# configure time for the build tree's page and at install time for the prefix's.
# man_page(IN OUT VERSION DATADIR DOS)
function(man_page in out version datadir dos)
    file(READ ${in} text)
    if(NOT dos)
        string(REGEX REPLACE "\\.\\\\\" {dos\n[^{]*\\.\\\\\" dos}\n" "" text "${text}")
    endif()
    set(PROJECT_VERSION ${version})
    set(CMAKE_INSTALL_FULL_DATADIR ${datadir})
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE ${out} "${text}")
endfunction()
