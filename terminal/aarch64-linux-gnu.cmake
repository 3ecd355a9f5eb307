# Cross-builds the native molvex for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=terminal/aarch64-linux-gnu.cmake
# (MOLVEX.COM, for the package, comes from the host's g++ in its real-mode build as ever.)
# The host's build does so itself in build/aarch64/ (terminal/linux_archives.cmake).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MOLVEX_CROSS aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/../debian_cross.cmake)
# Debian's package architecture, for the .deb, and where dpkg-shlibdeps finds the C library
# that the cross compiler links against (libc6-arm64-cross).
set(MOLVEX_DEBIAN_ARCHITECTURE arm64)
set(MOLVEX_CROSS_LIBRARIES /usr/${MOLVEX_CROSS}/lib)
