# Not a toolchain file itself: what the cross toolchain files beside it share. A GNU cross
# compiler for the triplet MOLVEX_TRIPLET (set before this is included), as Debian installs
# one: its compilers named after the triplet, and its libraries and headers found only
# under /usr/<triplet>, while the host's programs still run as the host's.
set(CMAKE_C_COMPILER ${MOLVEX_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MOLVEX_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${MOLVEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
