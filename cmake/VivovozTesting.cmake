# Helpers shared by every test folder.
find_package(GTest REQUIRED)
include(GoogleTest)

# vivovoz_add_gtest(NAME SOURCES... LIBS libs... [LABELS l...])
# One GoogleTest executable, its cases registered with CTest one by one.
function(vivovoz_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
