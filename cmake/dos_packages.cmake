# MOLVEX.COM for DOS users: the archive molvex-<version>-dos.zip (the target dos-archive) and
# FreeDOS's package, molvex-<version>-freedos.zip (freedos-package), for its package tools.
if(NOT MOLVEX_DOS)
    return()
endif()
get_target_property(com molvex_com MOLVEX_PROGRAM)
molvex_dos_archive(dos-archive ${com} MOLVEX.COM molvex_com ${PROJECT_BINARY_DIR}/dos
                   ${PROJECT_BINARY_DIR}/molvex-${PROJECT_VERSION}-dos.zip)

# The FreeDOS package holds the source tree: in a git checkout, the files git tracks
# (cmake/scripts/freedos_package.cmake).
find_package(Git QUIET)
set(package ${PROJECT_BINARY_DIR}/molvex-${PROJECT_VERSION}-freedos.zip)
add_custom_target(freedos-package
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${PROJECT_BINARY_DIR}/freedos
            -DCOM=${com} -DTEXTS=${PROJECT_BINARY_DIR}/dos -DVERSION=${PROJECT_VERSION}
            -DGIT=${GIT_EXECUTABLE} -DOUT=${package}
            -P ${PROJECT_SOURCE_DIR}/cmake/scripts/freedos_package.cmake
    BYPRODUCTS ${package} VERBATIM)
add_dependencies(freedos-package molvex_com dos-archive_files)
