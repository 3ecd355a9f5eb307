# The RPM, molvex-VERSION-RELEASE.CPU.rpm (cmake/packages.cmake includes it), for Fedora, RHEL
# and openSUSE: the files of the Debian package, requiring what rpmbuild finds the program
# needs (the C library), and owning only its own folders.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# The CPU the tree builds for: the toolchain's when cross-built (aarch64), which rpm names as
# CMake does.
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
# Installed where it says, not under another prefix (CPack's default for an RPM): its man page
# names /usr/share/molvex/MOLVEX.COM.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# RPM summaries start with a capital, Debian synopses do not: the shared summary, capitalized.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 initial)
string(TOUPPER "${initial}" initial)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest)
set(CPACK_RPM_PACKAGE_SUMMARY "${initial}${rest}")
unset(initial)
unset(rest)
# CPack's RPM generator takes no CPACK_PACKAGE_DESCRIPTION of its own accord.
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The folders every system has (the filesystem package owns them) stay out of the file list.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1)
# The packager; no /usr/lib/.build-id links, which serve debug information that the stripped
# program has none of (the Debian package holds none); and rpmbuild's passes over the files
# with the toolchain's strip and objdump, which read a cross-built program.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _build_id_links none
%define __strip ${CMAKE_STRIP}
%define __objdump ${CMAKE_OBJDUMP}")
