# Address parsing and file utilities, and their tests.
target_sources(support PRIVATE address.cpp file_utils.cpp)

if(NOT PELLAMOR_ROLE MATCHES "^(native|sanitize|wintests)$")
  return()
endif()

# address_test and file_utils_test run against the library as shipped;
# file_load_test builds loadFile on a scripted stand-in of the file services,
# to reach sizes and failures no real file gives.
add_executable(address_test tests/address_test.cpp tests/printable.cpp)
target_link_libraries(address_test PRIVATE support GTest::gtest_main)

add_executable(file_utils_test tests/file_utils_test.cpp tests/temp_folder.cpp tests/printable.cpp)
target_link_libraries(file_utils_test PRIVATE support GTest::gtest_main)

add_executable(file_load_test tests/file_load_test.cpp tests/file_services_script.cpp tests/printable.cpp file_utils.cpp
                              ${support_codepage_source})
target_include_directories(file_load_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(file_load_test PRIVATE GTest::gtest_main)

foreach(test address_test file_utils_test file_load_test)
  pellamor_warnings(${test})
  if(PELLAMOR_ROLE STREQUAL "wintests")
    # Code page 932 under Wine, so that lead bytes are real there too.
    pellamor_wine_test(${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "PELLAMOR_LOCALE=ja_JP.UTF-8")
  else()
    add_test(NAME ${test} COMMAND ${test})
  endif()
endforeach()
