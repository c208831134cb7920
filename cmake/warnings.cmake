# Project-wide warnings; -Werror is left to the developer's own builds.
function(pellamor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Windows test programs: static, so that they import only KERNEL32 and msvcrt.
function(pellamor_wine_test target)
  target_link_options(${target} PRIVATE -static)
  # One process per test program: under qemu each Wine start costs time.
  add_test(NAME ${target} COMMAND ${target} ${ARGN})
endfunction()
