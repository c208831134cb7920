# Text primitives, owned string lists and the MIME part tree: parser,
# lookup, header editing and serializer, with their tests (the fuzzers are
# in fuzz/fuzzers.cmake).
#
# Test programs: support_test_program(NAME SOURCE...) builds one GoogleTest
# program against the support library and registers it for the tree at
# hand: as a plain test natively and under the sanitizers, and for Windows
# as a static program run under Wine with a double-byte ANSI code page (932)
# active; natively the library's stand-in for that code page is chosen.
# support_test_register(NAME) does the second half for a program built
# otherwise.  Each support/*.cmake file makes its own programs with
# them; they are defined here, and this file is included first.

function(support_test_register name)
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/double_byte_code_page.cpp)
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SUPPORT_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures")
  pellamor_warnings(${name})
  if(PELLAMOR_WINE)
    pellamor_wine_test(${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "PELLAMOR_LOCALE=ja_JP.UTF-8" TIMEOUT 600)
  else()
    find_package(Threads REQUIRED)
    target_link_libraries(${name} PRIVATE Threads::Threads)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

function(support_test_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE support)
  support_test_register(${name})
endfunction()

target_sources(support PRIVATE alloc.cpp block_pool.cpp text.cpp string_list.cpp heap_copy.cpp open_boundaries.cpp mime_parameters.cpp
                               content_type.cpp mime_parse.cpp)

if(PELLAMOR_SANITIZE)
  # Coverage feedback for the fuzzers must come from the library itself.
  target_compile_options(support PRIVATE -fsanitize=fuzzer-no-link)
endif()

set(mime_test_sources
  tests/heap_failure.cpp
  tests/block_pool_test.cpp
  tests/text_find_test.cpp
  tests/text_read_line_test.cpp
  tests/text_parameter_test.cpp
  tests/mime_parameters_test.cpp
  tests/text_separator_test.cpp
  tests/string_list_test.cpp
  tests/heap_resize_test.cpp
  tests/mime_parse_test.cpp
  tests/mime_fixture_test.cpp
  tests/mime_deep_test.cpp
  tests/mime_memory_test.cpp
  tests/mime_watch_test.cpp
  tests/mime_long_line_test.cpp
  tests/fixtures.cpp
  tests/printable.cpp
  tests/tree_check.cpp
  tests/part_view.cpp
  tests/stack_thread.cpp)
support_test_program(support_mime_tests ${mime_test_sources})
