# molvex for any Linux: a static molvex (build/static/molvex) and its archive,
# molvex-VERSION-linux-CPU.tar.gz, a folder of that name holding molvex, its man page, README
# and LICENSE (the target linux-archive). The host's build also cross-builds the tree for
# aarch64 in build/aarch64/ with terminal/aarch64-linux-gnu.cmake, where Debian's
# g++-aarch64-linux-gnu is installed, and linux-archives makes both archives and the arm64
# Debian package there.

# A sanitized build links nothing statically (the sanitizers' runtimes are shared ones).
if(MOLVEX_SANITIZE OR MOLVEX_FUZZ)
    return()
endif()

# The same program as molvex, the C library linked in too: it needs no shared library, so
# it runs on any Linux of its CPU, whatever C library that has, or none.
get_target_property(molvex_sources molvex SOURCES)
get_target_property(molvex_libraries molvex LINK_LIBRARIES)
add_executable(molvex_static ${molvex_sources})
target_link_libraries(molvex_static PRIVATE ${molvex_libraries})
target_link_options(molvex_static PRIVATE -static -s)
set_target_properties(molvex_static PROPERTIES OUTPUT_NAME molvex RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/static)

# The archive. Its man page names no MOLVEX.COM, which the archive does not hold.
set(MOLVEX_LINUX_ARCHIVE_NAME molvex-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(folder ${CMAKE_BINARY_DIR}/${MOLVEX_LINUX_ARCHIVE_NAME})
set(MOLVEX_LINUX_ARCHIVE ${folder}.tar.gz)
man_page(${CMAKE_SOURCE_DIR}/doc/molvex.1.in ${folder}/molvex.1 ${PROJECT_VERSION} "" OFF)
add_custom_target(linux-archive
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:molvex_static> ${CMAKE_SOURCE_DIR}/README.md
            ${CMAKE_SOURCE_DIR}/LICENSE ${folder}/
    COMMAND ${CMAKE_COMMAND} -E rm -f ${MOLVEX_LINUX_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
            ${CMAKE_COMMAND} -E tar czf ${MOLVEX_LINUX_ARCHIVE} ${MOLVEX_LINUX_ARCHIVE_NAME}
    BYPRODUCTS ${MOLVEX_LINUX_ARCHIVE} VERBATIM)
add_dependencies(linux-archive molvex_static)

if(CMAKE_CROSSCOMPILING)
    return()
endif()

# From the host's build: the tree cross-built for aarch64, for its archive and package.
option(MOLVEX_CROSS "Cross-build molvex for aarch64, and the s390x test build, where Debian's cross compilers are" ON)
find_program(MOLVEX_AARCH64_CXX aarch64-linux-gnu-g++)
if(MOLVEX_CROSS AND NOT MOLVEX_AARCH64_CXX)
    message(STATUS "molvex not built for aarch64: it needs g++-aarch64-linux-gnu (scripts/install-deps.sh)")
endif()
if(NOT MOLVEX_CROSS OR NOT MOLVEX_AARCH64_CXX)
    add_custom_target(linux-archives DEPENDS linux-archive)
    return()
endif()
include(ExternalProject)
set(MOLVEX_AARCH64_DIR ${CMAKE_BINARY_DIR}/aarch64)
ExternalProject_Add(molvex_aarch64
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${MOLVEX_AARCH64_DIR}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/terminal/aarch64-linux-gnu.cmake
               -DCMAKE_BUILD_TYPE=Release -DMOLVEX_TESTS=OFF -DMOLVEX_WINDOWS=OFF
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
set(MOLVEX_AARCH64_STATIC ${MOLVEX_AARCH64_DIR}/static/molvex)
add_custom_target(linux-archives
    COMMAND ${CMAKE_COMMAND} --build ${MOLVEX_AARCH64_DIR} --target linux-archive
    COMMAND ${CMAKE_COMMAND} -E chdir ${MOLVEX_AARCH64_DIR} ${CMAKE_CPACK_COMMAND} -G DEB
    VERBATIM)
add_dependencies(linux-archives linux-archive molvex_aarch64)
