# The documentation a DOS or Windows user gets, and the zip it ships in.
#
# molvex_dos_archive(NAME PROGRAM FILE_NAME TARGET DIR ARCHIVE [ALL]): MOLVEX.TXT and
# EXAMPLE.BAT in DIR with 8.3 names and CR LF line ends (code page 437: the sources are
# ASCII), made by the target NAME_files; and the target NAME, which copies PROGRAM (built by
# TARGET) beside them as FILE_NAME and zips the three as ARCHIVE. Each generated file belongs to one target, and the
# others depend on that target: a makefile generator would otherwise build it twice at once.
function(molvex_dos_archive name program program_name target dir archive)
    set(texts)
    foreach(text MOLVEX.TXT EXAMPLE.BAT)
        add_custom_command(OUTPUT ${dir}/${text}
            COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/doc/${text} -DOUT=${dir}/${text}
                    -P ${CMAKE_SOURCE_DIR}/doc/dos_text.cmake
            DEPENDS ${CMAKE_SOURCE_DIR}/doc/${text} ${CMAKE_SOURCE_DIR}/doc/dos_text.cmake VERBATIM)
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
