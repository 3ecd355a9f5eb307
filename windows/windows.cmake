# MOLVEX.EXE, the prompt for the Windows console, and its archive: built when the tree is
# configured with windows/mingw-w64.cmake.
add_executable(molvex_exe
    windows/main.cpp
    windows/runtime_failures.cpp
    windows/console.cpp
    windows/console_front_end.cpp
    windows/console_keys.cpp
    windows/console_screen.cpp
    windows/system_clock.cpp)
set_target_properties(molvex_exe PROPERTIES OUTPUT_NAME MOLVEX SUFFIX .EXE)
target_compile_options(molvex_exe PRIVATE -Wall -Wextra)
target_link_libraries(molvex_exe PRIVATE molvex_windows_records molvex_console_base_code_page)
# Static: the program needs no DLL beyond KERNEL32 and the C runtime Windows ships
# (msvcrt). Unused code and the symbol table left out, for size.
target_link_options(molvex_exe PRIVATE -static -s -Wl,--gc-sections)

# The console's code page as a run's base: a library, so that the program holds it, and
# code page 437 behind it, only once it asks for it.
add_library(molvex_console_base_code_page STATIC windows/console_base_code_page.cpp)
target_compile_options(molvex_console_base_code_page PRIVATE -Wall -Wextra)
target_link_libraries(molvex_console_base_code_page PUBLIC molvex_host_code_page)

# The archive for Windows users: the same documentation as DOS users get.
include(doc/dos_archive.cmake)
molvex_dos_archive(windows-archive $<TARGET_FILE:molvex_exe> MOLVEX.EXE molvex_exe ${CMAKE_BINARY_DIR}/windows
                   ${CMAKE_BINARY_DIR}/molvex-${PROJECT_VERSION}-windows.zip ALL)

# For the wine tests: a program that takes the console over, then fails in the C++ runtime.
add_executable(console_probe tests/windows/console_probe.cpp windows/console.cpp windows/runtime_failures.cpp)
set_target_properties(console_probe PROPERTIES OUTPUT_NAME CONPROBE SUFFIX .EXE)
target_include_directories(console_probe PRIVATE ${CMAKE_SOURCE_DIR})
target_link_options(console_probe PRIVATE -static -s)
