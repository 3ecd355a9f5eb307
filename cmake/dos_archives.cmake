# The zips for DOS and Windows users: molvex-<version>-dos.zip (the target dos-archive) and,
# in the Windows tree, molvex-<version>-windows.zip (windows-archive); and FreeDOS's package,
# molvex-<version>-freedos.zip (freedos-package), for its package tools.

# molvex_dos_archive(NAME PROGRAM FILE_NAME TARGET DIR ARCHIVE [ALL]): MOLVEX.TXT and
# EXAMPLE.BAT in DIR with 8.3 names and CR LF line ends (code page 437: the sources are
# ASCII), made by the target NAME_files; and the target NAME, which copies PROGRAM (built by
# TARGET) beside them as FILE_NAME and zips the three as ARCHIVE. Each generated file belongs
# to one target, and the others depend on that target: a makefile generator would otherwise
# build it twice at once. NAME_TEXTS, in the caller's scope, lists the two texts.
function(molvex_dos_archive name program program_name target dir archive)
    set(texts)
    foreach(text MOLVEX.TXT EXAMPLE.BAT)
        add_custom_command(OUTPUT ${dir}/${text}
            COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/doc/${text} -DOUT=${dir}/${text}
                    -P ${PROJECT_SOURCE_DIR}/cmake/scripts/dos_text.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/doc/${text} ${PROJECT_SOURCE_DIR}/cmake/scripts/dos_text.cmake VERBATIM)
        list(APPEND texts ${dir}/${text})
    endforeach()
    add_custom_target(${name}_files ALL DEPENDS ${texts})
    add_custom_target(${name} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E copy ${program} ${dir}/${program_name}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
        COMMAND ${CMAKE_COMMAND} -E chdir ${dir}
                ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip ${program_name} MOLVEX.TXT EXAMPLE.BAT
        BYPRODUCTS ${archive} VERBATIM)
    add_dependencies(${name} ${target} ${name}_files)
    set(${name}_TEXTS ${texts} PARENT_SCOPE)
endfunction()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    molvex_dos_archive(windows-archive $<TARGET_FILE:molvex_exe> MOLVEX.EXE molvex_exe ${PROJECT_BINARY_DIR}/windows
                       ${PROJECT_BINARY_DIR}/molvex-${PROJECT_VERSION}-windows.zip ALL)
    return()
endif()
if(NOT MOLVEX_DOS)
    return()
endif()

molvex_dos_archive(dos-archive ${MOLVEX_COM} MOLVEX.COM molvex_com ${PROJECT_BINARY_DIR}/dos
                   ${PROJECT_BINARY_DIR}/molvex-${PROJECT_VERSION}-dos.zip)

# The FreeDOS package holds the source tree: in a git checkout, the files git tracks
# (cmake/scripts/freedos_package.cmake).
find_package(Git QUIET)
set(package ${PROJECT_BINARY_DIR}/molvex-${PROJECT_VERSION}-freedos.zip)
add_custom_target(freedos-package
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${PROJECT_BINARY_DIR}/freedos
            -DCOM=${MOLVEX_COM} -DTEXTS=${PROJECT_BINARY_DIR}/dos -DVERSION=${PROJECT_VERSION}
            -DGIT=${GIT_EXECUTABLE} -DOUT=${package}
            -P ${PROJECT_SOURCE_DIR}/cmake/scripts/freedos_package.cmake
    BYPRODUCTS ${package} VERBATIM)
add_dependencies(freedos-package molvex_com dos-archive_files)
