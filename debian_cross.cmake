# What every cross toolchain file of the tree shares: Debian's cross compiler for the
# triplet MOLVEX_CROSS (set before this is included), and its libraries and headers found
# only under /usr/<triplet>, the host's programs still run as the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${MOLVEX_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${MOLVEX_CROSS}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${MOLVEX_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
