# Decoding what a message holds: bodies by their transfer encoding, header
# text with its encoded words, parameter values, and charsets made UTF-8
# through the system's converter (iconv natively, the Windows converter in
# the Windows build), with their tests.
if(WIN32)
  set(support_charset_system_source charset_system_win32.cpp)
else()
  set(support_charset_system_source charset_system_native.cpp)
endif()
target_sources(support PRIVATE byte_builder.cpp utf8_text.cpp charset_names.cpp charset_convert.cpp
                               ${support_charset_system_source} base64_decoder.cpp quoted_printable_decoder.cpp
                               body_decode.cpp header_decode.cpp parameter_value.cpp)

support_test_program(support_decode_tests
  tests/body_decode_test.cpp
  tests/header_decode_test.cpp
  tests/parameter_value_test.cpp
  tests/charset_convert_test.cpp
  tests/heap_failure.cpp
  tests/printable.cpp)
