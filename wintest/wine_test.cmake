# What every tree of Windows test programs shares: GoogleTest from Debian's
# sources, built with this toolchain, and the way a test program is made
# and registered.

set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# pellamor_wine_test(target args...): static, so that the program imports
# only KERNEL32 and msvcrt, and one test per program, since under qemu each
# Wine start costs time.  CTest runs it through the toolchain's emulator.
function(pellamor_wine_test target)
  target_link_options(${target} PRIVATE -static)
  add_test(NAME ${target} COMMAND ${target} ${ARGN})
endfunction()
