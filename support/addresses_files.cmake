# Address parsing and file utilities, and their tests and those of the code
# page they read text in.
target_sources(support PRIVATE address.cpp file_utils.cpp)

# address_test, file_utils_test and codepage_test run against the library
# as shipped; file_load_test builds loadFile on a scripted stand-in of the
# file services, to reach sizes and failures no real file gives.  The heap
# seam of the tests goes in front of the library's where memory must run
# out.  Under Wine they run in code page 932, so that lead bytes are real
# there too.
support_test_program(address_test tests/address_test.cpp tests/heap_failure.cpp tests/printable.cpp)
support_test_program(file_utils_test tests/file_utils_test.cpp tests/temp_folder.cpp tests/printable.cpp)
support_test_program(codepage_test tests/codepage_test.cpp tests/printable.cpp)

add_executable(file_load_test tests/file_load_test.cpp tests/file_services_script.cpp tests/heap_failure.cpp
                              tests/printable.cpp file_utils.cpp ${support_codepage_source})
target_include_directories(file_load_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The rest of what the test's own objects do not define (the block pool
# behind the heap seam) comes from the library.
target_link_libraries(file_load_test PRIVATE support)
support_test_register(file_load_test)
