# Lookup by type, header editing and the serializer: the resize seam they
# grow their blocks through, their tests, the round trips over message
# fixtures and the round-trip fuzzer.
target_sources(support PRIVATE mime_lookup.cpp mime_headers.cpp mime_serialize.cpp heap_resize.cpp)

if(NOT PELLAMOR_ROLE MATCHES "^(native|sanitize|wintests)$")
  return()
endif()

support_test_program(support_serialize_tests
  tests/mime_lookup_test.cpp
  tests/mime_headers_test.cpp
  tests/mime_serialize_test.cpp
  tests/mime_write_test.cpp
  tests/roundtrip_test.cpp
  tests/serialize_memory_test.cpp
  tests/heap_failure.cpp
  tests/stack_thread.cpp
  tests/tree_check.cpp
  tests/printable.cpp)
target_compile_definitions(support_serialize_tests PRIVATE
  ROUNDTRIP_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures/roundtrip")

if(PELLAMOR_ROLE STREQUAL "sanitize")
  add_executable(mime_roundtrip_fuzz fuzz/roundtrip_fuzz.cpp tests/tree_check.cpp tests/printable.cpp)
  target_compile_options(mime_roundtrip_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(mime_roundtrip_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(mime_roundtrip_fuzz PRIVATE support)
  pellamor_warnings(mime_roundtrip_fuzz)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/mime_roundtrip_fuzz_corpus)
  file(MAKE_DIRECTORY ${corpus})
  # Seeds: every message fixture of the library, the parser's too.
  add_test(NAME mime_roundtrip_fuzz
    COMMAND mime_roundtrip_fuzz -max_total_time=20 -timeout=10 -rss_limit_mb=2048
            -dict=${CMAKE_CURRENT_SOURCE_DIR}/fuzz/mime.dict
            ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures)
  set_tests_properties(mime_roundtrip_fuzz PROPERTIES TIMEOUT 300)
endif()
