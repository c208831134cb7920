# Project-wide warnings; -Werror is left to the developer's own builds.
function(pellamor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
