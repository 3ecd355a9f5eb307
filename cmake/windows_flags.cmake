# What MOLVEX.EXE compiles and links with, for its size: the whole tree cross-built for
# Windows takes these flags (the root includes this file there, before any target).
# Nothing in the program catches an exception or asks a type at run time,
# and host/runtime_failures.cpp ends the program where the runtime would throw; without
# unwind tables, the unwinder stays out, and no static of the program needs a guard.
# Optimized across files at the link, the program loses a quarter of its code: most of the
# host layer's small functions are called from one place.
add_compile_options(-fno-exceptions -fno-asynchronous-unwind-tables
                    "$<$<COMPILE_LANGUAGE:CXX>:-fno-rtti;-fno-threadsafe-statics>")
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
