# molvex for any Linux: the archive molvex-VERSION-linux-CPU.tar.gz (the target
# linux-archive), a folder of that name holding the static molvex, its man page, README and
# LICENSE; and linux-archives, which makes it, and where the host's tree cross-builds for
# aarch64 (-DMOLVEX_AARCH64=ON), that tree's archive, arm64 Debian package and aarch64 RPM
# too.
get_target_property(sanitized molvex_host_flags MOLVEX_SANITIZED)
if(sanitized)
    return()  # no static molvex (terminal/CMakeLists.txt)
endif()

# The archive. Its man page names no MOLVEX.COM, which the archive does not hold.
set(MOLVEX_LINUX_ARCHIVE_NAME molvex-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(folder ${PROJECT_BINARY_DIR}/${MOLVEX_LINUX_ARCHIVE_NAME})
set(MOLVEX_LINUX_ARCHIVE ${folder}.tar.gz)
include(${CMAKE_CURRENT_LIST_DIR}/man_page.cmake)
man_page(${PROJECT_SOURCE_DIR}/doc/molvex.1.in ${folder}/molvex.1 ${PROJECT_VERSION} "" OFF)
add_custom_target(linux-archive
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:molvex_static> ${PROJECT_SOURCE_DIR}/README.md
            ${PROJECT_SOURCE_DIR}/LICENSE ${folder}/
    COMMAND ${CMAKE_COMMAND} -E rm -f ${MOLVEX_LINUX_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}
            ${CMAKE_COMMAND} -E tar czf ${MOLVEX_LINUX_ARCHIVE} ${MOLVEX_LINUX_ARCHIVE_NAME}
    BYPRODUCTS ${MOLVEX_LINUX_ARCHIVE} VERBATIM)
add_dependencies(linux-archive molvex_static)

if(NOT MOLVEX_AARCH64)
    add_custom_target(linux-archives DEPENDS linux-archive)
    return()
endif()
# The RPM where rpmbuild is (Debian's rpm), which cpack -G RPM runs.
find_program(MOLVEX_RPMBUILD rpmbuild)
set(generators DEB)
if(MOLVEX_RPMBUILD)
    list(APPEND generators RPM)
endif()
get_target_property(aarch64_folder molvex_aarch64 MOLVEX_BUILD_FOLDER)
add_custom_target(linux-archives
    COMMAND ${CMAKE_COMMAND} --build ${aarch64_folder} --target linux-archive
    COMMAND ${CMAKE_COMMAND} -E chdir ${aarch64_folder} ${CMAKE_CPACK_COMMAND} -G "${generators}"
    VERBATIM)
add_dependencies(linux-archives linux-archive molvex_aarch64)
