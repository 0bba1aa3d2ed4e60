# Helpers shared by every test folder. The tests are built when GoogleTest is installed
# (scripts/setup-tests.sh installs it); without it the programs, the tool and the content
# build alone, and VIVOVOZ_TESTS is off.
find_package(GTest QUIET)
if(GTest_FOUND)
  include(GoogleTest)
  set(VIVOVOZ_TESTS ON)
else()
  set(VIVOVOZ_TESTS OFF)
  message(STATUS "GoogleTest not found: building without the tests (scripts/setup-tests.sh installs it)")
endif()

# vivovoz_add_gtest(NAME SOURCES... LIBS libs... [LABELS l...])
# One GoogleTest executable, its cases registered with CTest one by one. Only called where
# VIVOVOZ_TESTS is on.
function(vivovoz_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
