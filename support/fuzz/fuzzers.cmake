# Fuzz targets for every entry point that takes outside text: the parser,
# the round trip, address lists, file names, and lookups and edits on parsed
# trees.  Each runs for a bounded time as a test of the sanitizer build; the
# corpus it grows stays in the build tree, where scripts/fuzz.sh carries on
# with it.
if(NOT PELLAMOR_SANITIZE)
  return()
endif()

# support_fuzzer(NAME SOURCES... SEEDS dirs... [DICTIONARY file] [SECONDS n])
# SECONDS is how long the test run fuzzes, 20 unless given.
function(support_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DICTIONARY;SECONDS" "SOURCES;SEEDS")
  if(NOT arg_SECONDS)
    set(arg_SECONDS 20)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE support)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
  pellamor_warnings(${name})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(dictionary)
  if(arg_DICTIONARY)
    set(dictionary -dict=${arg_DICTIONARY})
  endif()
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${arg_SECONDS} -timeout=10 -rss_limit_mb=2048 ${dictionary} ${corpus}
            ${arg_SEEDS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# The parser and the round trip start from every message fixture.
support_fuzzer(mime_parse_fuzz
  SOURCES fuzz/parse_fuzz.cpp tests/tree_check.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/mime.dict
  SECONDS 30)
support_fuzzer(mime_roundtrip_fuzz
  SOURCES fuzz/roundtrip_fuzz.cpp tests/tree_check.cpp tests/part_view.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/mime.dict)
support_fuzzer(address_fuzz
  SOURCES fuzz/address_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/address)
support_fuzzer(filename_fuzz
  SOURCES fuzz/filename_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/filename)
# The heap seam of the tests goes in front of the library's, so that edits
# can be made to run out of memory.
support_fuzzer(mime_edit_fuzz
  SOURCES fuzz/edit_fuzz.cpp tests/header_reading.cpp tests/heap_failure.cpp tests/part_view.cpp tests/printable.cpp tests/tree_check.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/mime.dict)
# The decoders: bodies by transfer encoding, header text, charsets and
# parameter values, each also against an encoder of its own.
support_fuzzer(transfer_decode_fuzz
  SOURCES fuzz/transfer_decode_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/transfer
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/decode.dict)
support_fuzzer(header_decode_fuzz
  SOURCES fuzz/header_decode_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/header
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/decode.dict)
support_fuzzer(charset_fuzz
  SOURCES fuzz/charset_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/charset)
support_fuzzer(parameter_value_fuzz
  SOURCES fuzz/parameter_value_fuzz.cpp tests/printable.cpp
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/parameter
  DICTIONARY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/decode.dict)
