# Lookup by type, header editing, opening the messages inside message parts
# and the serializer: the resize seam they grow their blocks through, their
# tests, the round trips over message fixtures.
target_sources(support PRIVATE mime_lookup.cpp mime_headers.cpp mime_message.cpp mime_serialize.cpp heap_resize.cpp)

support_test_program(support_serialize_tests
  tests/mime_lookup_test.cpp
  tests/mime_headers_test.cpp
  tests/header_reading.cpp
  tests/part_view.cpp
  tests/mime_message_test.cpp
  tests/mime_serialize_test.cpp
  tests/mime_write_test.cpp
  tests/roundtrip_test.cpp
  tests/serialize_memory_test.cpp
  tests/heap_failure.cpp
  tests/fixtures.cpp
  tests/stack_thread.cpp
  tests/tree_check.cpp
  tests/printable.cpp)
