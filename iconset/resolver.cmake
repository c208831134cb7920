# The resolver's tests: its table natively, and the shipped module's export
# under the 32-bit loader.  The resolver itself is linked into the module
# by the frame.
if(PELLAMOR_ROLE STREQUAL "native")
  add_executable(resolver_test tests/resolver_test.cpp resolver.cpp)
  target_include_directories(resolver_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/../frame)
  target_link_libraries(resolver_test PRIVATE GTest::gtest_main)
  pellamor_warnings(resolver_test)
  add_test(NAME resolver_test COMMAND resolver_test)
elseif(PELLAMOR_ROLE STREQUAL "wintests")
  add_executable(resolver_export_test tests/resolver_export_test.cpp)
  target_include_directories(resolver_export_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/../frame/tests)
  target_link_libraries(resolver_export_test PRIVATE wine_test_main)
  pellamor_host_exports(resolver_export_test)
  pellamor_warnings(resolver_export_test)
  pellamor_wine_test(resolver_export_test ${PELLAMOR_DLL})
endif()
