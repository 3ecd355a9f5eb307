# MOLVEX.EXE, the prompt for the Windows console, and its archive: built when the tree is
# configured with windows/mingw-w64.cmake.
add_executable(molvex_exe
    windows/main.cpp
    windows/terminate.cpp
    windows/console.cpp
    windows/console_code_page.cpp
    windows/console_keys.cpp
    windows/console_screen.cpp
    windows/system_clock.cpp)
set_target_properties(molvex_exe PROPERTIES OUTPUT_NAME MOLVEX SUFFIX .EXE)
target_compile_options(molvex_exe PRIVATE -Wall -Wextra)
target_link_libraries(molvex_exe PRIVATE molvex_windows_records molvex_core molvex_virtual)
# Static: the program needs no DLL beyond KERNEL32 and the C runtime Windows ships
# (msvcrt). Unused code and the symbol table left out, for size.
target_link_options(molvex_exe PRIVATE -static -s -Wl,--gc-sections)

set(MOLVEX_EXE $<TARGET_FILE:molvex_exe>)
set(windows_texts)
foreach(name MOLVEX.TXT EXAMPLE.BAT)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/windows/${name}
        COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/doc/${name} -DOUT=${CMAKE_BINARY_DIR}/windows/${name}
                -P ${CMAKE_SOURCE_DIR}/doc/dos_text.cmake
        DEPENDS ${CMAKE_SOURCE_DIR}/doc/${name} ${CMAKE_SOURCE_DIR}/doc/dos_text.cmake VERBATIM)
    list(APPEND windows_texts ${CMAKE_BINARY_DIR}/windows/${name})
endforeach()
add_custom_target(molvex_windows_files ALL DEPENDS ${windows_texts})

set(archive ${CMAKE_BINARY_DIR}/molvex-${PROJECT_VERSION}-windows.zip)
add_custom_target(windows-archive ALL
    COMMAND ${CMAKE_COMMAND} -E copy ${MOLVEX_EXE} ${CMAKE_BINARY_DIR}/windows/MOLVEX.EXE
    COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/windows
            ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip MOLVEX.EXE MOLVEX.TXT EXAMPLE.BAT
    BYPRODUCTS ${archive} VERBATIM)
add_dependencies(windows-archive molvex_exe molvex_windows_files)
