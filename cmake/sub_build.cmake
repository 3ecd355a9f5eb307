# The builds that the host's tree makes of other trees, each configured with a toolchain file
# of its own in a folder of the host's build, so that no setting of one reaches another.
include(ExternalProject)

# What the host's tree reads of a build it makes, as the properties of its target.
define_property(TARGET PROPERTY MOLVEX_BUILD_FOLDER BRIEF_DOCS "The folder of the host's build the tree is built in")
define_property(TARGET PROPERTY MOLVEX_PROGRAM BRIEF_DOCS "The program the tree makes, for the host's tests and packages")

# molvex_require_program(VARIABLE PROGRAM WHY): VARIABLE, where PROGRAM is; the configure step
# stops, saying WHY it is needed and what installs it, where it is not.
function(molvex_require_program variable program why)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${why} needs ${program} (scripts/install-deps.sh installs it)")
    endif()
endfunction()

# molvex_sub_build(TARGET FOLDER TOOLCHAIN [SOURCE_DIR DIR] [PROGRAM FILE] [ARGUMENTS...]): the
# target TARGET configures and builds the project in DIR (this tree, unless given) in FOLDER
# of the host's build with cmake/toolchains/TOOLCHAIN.cmake, at every build of the host's
# tree, so that what it makes is never stale. FILE, relative to FOLDER unless a full path, is
# the program it makes. ARGUMENTS go on to ExternalProject_Add after the toolchain file: more
# -D settings first, then any of its own keywords (CMAKE_CACHE_ARGS, BUILD_BYPRODUCTS).
function(molvex_sub_build target folder toolchain)
    cmake_parse_arguments(PARSE_ARGV 3 sub "" "SOURCE_DIR;PROGRAM" "")
    if(NOT sub_SOURCE_DIR)
        set(sub_SOURCE_DIR ${PROJECT_SOURCE_DIR})
    endif()
    set(binary_dir ${PROJECT_BINARY_DIR}/${folder})
    ExternalProject_Add(${target}
        SOURCE_DIR ${sub_SOURCE_DIR}
        BINARY_DIR ${binary_dir}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${toolchain}.cmake
                   ${sub_UNPARSED_ARGUMENTS})
    cmake_path(ABSOLUTE_PATH sub_PROGRAM BASE_DIRECTORY ${binary_dir})
    set_target_properties(${target} PROPERTIES MOLVEX_BUILD_FOLDER ${binary_dir} MOLVEX_PROGRAM "${sub_PROGRAM}")
endfunction()
