# The message support library's build trees: the library and its tests in
# each; natively also mimetree and the benchmarks, or, with
# PELLAMOR_SANITIZE, the fuzzers.
option(PELLAMOR_SANITIZE "build the tests and fuzzers with AddressSanitizer and UBSan (clang)" OFF)
if(PELLAMOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

add_subdirectory(support)
if(NOT WIN32 AND NOT PELLAMOR_SANITIZE)
  add_subdirectory(tools/mimetree)
  add_subdirectory(bench)
endif()
