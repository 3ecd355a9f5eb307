# What the programs' code compiles with: nothing in them catches an exception, and no static
# of theirs is made by two threads at once. So the C++ runtime's machinery for those stays
# out of them, and out of their start-up (a program ends itself where the runtime would
# throw: host/runtime_failures.cpp). The type information stays: the tests that link
# these libraries, which keep their own flags, check virtual calls against it under UBSan.
set(MOLVEX_PROGRAM_FLAGS -fno-exceptions "$<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>")

# molvex_library(NAME SOURCES...): a static library of the host's build from the sources (paths
# relative to the folder that calls it), with the tree's root on its include path, as every
# #include names its folder (#include "pc/pc.h"), and the warnings and program flags every
# library compiles with. What it links comes after it, in a plain target_link_libraries.
function(molvex_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -Wall -Wextra ${MOLVEX_PROGRAM_FLAGS})
endfunction()
