# The toolchain of the real-mode build (pc/dos/CMakeLists.txt): GCC on this machine, made to
# emit 16-bit code by cmake/real_mode_flags.cmake, with nothing of the host's system (no C
# library, no executable linked: ld links the programs with pc/dos/com.ld). The host's build
# passes the compiler it found (cmake/real_mode.cmake).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_CXX_COMPILER g++)
endif()
if(NOT CMAKE_ASM_COMPILER)
    set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
endif()
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
