# 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, for the native molvex, its static
# archive and its Debian package:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# (MOLVEX.COM, for the package, comes from the host's g++ in its real-mode build as ever.)
# The host's tree makes this build in build/aarch64/ with -DMOLVEX_AARCH64=ON.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MOLVEX_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/gnu_cross.cmake)
# Debian's package architecture, for the .deb (declared in the root CMakeLists.txt).
set(MOLVEX_DEBIAN_ARCHITECTURE arm64)
