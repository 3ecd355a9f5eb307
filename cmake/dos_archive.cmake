# The zips for DOS and Windows users, made by molvex_dos_archive(): molvex-<version>-dos.zip
# (the target dos-archive, cmake/dos_packages.cmake) and, in the Windows tree,
# molvex-<version>-windows.zip (windows-archive, windows/CMakeLists.txt).
define_property(TARGET PROPERTY MOLVEX_TEXTS BRIEF_DOCS "The DOS texts an archive's files target makes")

# molvex_dos_archive(NAME PROGRAM FILE_NAME TARGET DIR ARCHIVE [ALL]): MOLVEX.TXT and
# EXAMPLE.BAT in DIR with 8.3 names and CR LF line ends (code page 437: the sources are
# ASCII), made by the target NAME_files; and the target NAME, which copies PROGRAM (built by
# TARGET) beside them as FILE_NAME and zips the three as ARCHIVE. Each generated file belongs
# to one target, and the others depend on that target: a makefile generator would otherwise
# build it twice at once. NAME_files's property MOLVEX_TEXTS lists the two texts.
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
    set_target_properties(${name}_files PROPERTIES MOLVEX_TEXTS "${texts}")
endfunction()
