# How the host's libraries and programs compile, as interface libraries they link, and the
# function that makes each library.

# What the programs' code compiles with: nothing in them catches an exception, and no static
# of theirs is made by two threads at once. So the C++ runtime's machinery for those stays
# out of them, and out of their start-up (a program ends itself where the runtime would
# throw: host/runtime_failures.cpp). The type information stays: the tests that link
# these libraries, which keep their own flags, check virtual calls against it under UBSan.
add_library(molvex_program_flags INTERFACE)
target_compile_options(molvex_program_flags INTERFACE -fno-exceptions
                       "$<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>")

# Flags for the host targets alone: real-mode code never takes them. Whether they sanitize is
# the target's property MOLVEX_SANITIZED, for what a sanitized build leaves out.
add_library(molvex_host_flags INTERFACE)
define_property(TARGET PROPERTY MOLVEX_SANITIZED
                BRIEF_DOCS "Whether the host's targets are built with the sanitizers")
if(MOLVEX_SANITIZE OR MOLVEX_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(molvex_host_flags INTERFACE ${sanitizers})
    target_link_options(molvex_host_flags INTERFACE ${sanitizers})
    set_target_properties(molvex_host_flags PROPERTIES MOLVEX_SANITIZED ON)
else()
    set_target_properties(molvex_host_flags PROPERTIES MOLVEX_SANITIZED OFF)
endif()
if(MOLVEX_FUZZ)
    target_compile_options(molvex_host_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# molvex_library(NAME [OBJECT] SOURCES...): a static library (or, with OBJECT, objects that
# each program holds whatever it references) of the host's build from the sources (paths
# relative to the folder that calls it), with the tree's root on its include path, as every
# #include names its folder (#include "pc/pc.h"), and the warnings and program flags every
# library compiles with. What it links comes after it, in a plain target_link_libraries.
function(molvex_library name)
    cmake_parse_arguments(PARSE_ARGV 1 library OBJECT "" "")
    if(library_OBJECT)
        add_library(${name} OBJECT ${library_UNPARSED_ARGUMENTS})
    else()
        add_library(${name} STATIC ${library_UNPARSED_ARGUMENTS})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE molvex_program_flags)
endfunction()

# The core (text/, console/, command/): freestanding C++, no heap, no exceptions, the very
# same sources the real-mode build compiles into MOLVEX.COM (cmake/real_mode.cmake). On the
# host it calls the PC's services as the seam implements them on the virtual PC (molvex_seam,
# pc/virtual/). molvex_core links each part of it.
add_library(molvex_core INTERFACE)
define_property(TARGET PROPERTY MOLVEX_CORE_PARTS BRIEF_DOCS "The core's libraries, one for each folder")

# molvex_core_library(NAME SOURCES...): a part of the core, from its folder's sources.
function(molvex_core_library name)
    molvex_library(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -ffreestanding -fno-exceptions -fno-rtti
                           -fno-threadsafe-statics -Werror)
    target_link_libraries(${name} PUBLIC molvex_host_flags molvex_seam)
    target_link_libraries(molvex_core INTERFACE ${name})
    set_property(TARGET molvex_core APPEND PROPERTY MOLVEX_CORE_PARTS ${name})
endfunction()

# molvex_core_sources(VARIABLE): the core's sources, every part's, as full paths in the order
# of their names, whatever order the parts were made in: the real-mode build compiles them
# as one unit, in this order.
function(molvex_core_sources variable)
    get_target_property(parts molvex_core MOLVEX_CORE_PARTS)
    set(sources)
    foreach(part IN LISTS parts)
        get_target_property(folder ${part} SOURCE_DIR)
        get_target_property(part_sources ${part} SOURCES)
        list(TRANSFORM part_sources PREPEND ${folder}/)
        list(APPEND sources ${part_sources})
    endforeach()
    list(SORT sources)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
