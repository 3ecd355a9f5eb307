# molvex_library(NAME SOURCES...): a static library of the host's build from the sources (paths
# relative to the folder that calls it), with the tree's root on its include path, as every
# #include names its folder (#include "pc/pc.h"), and the warnings every library compiles
# with. What it links comes after it, in a plain target_link_libraries.
function(molvex_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
