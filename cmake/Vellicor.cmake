# vellicor_test(NAME SOURCES a.cpp b.cpp LIBS x y): one GoogleTest executable registered with CTest.
function(vellicor_test name)
  if(NOT VELLICOR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VELLICOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELLICOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Named "<executable>.<suite>.<test>", so that ctest -R <prefix> picks a folder's tests.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 30
                       PROPERTIES ENVIRONMENT "TZ=UTC")
endfunction()

# vellicor_program(NAME SOURCES ... LIBS ...): an installed program under its lower-case name.
function(vellicor_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# vellicor_tests_in(PREFIX LIBS a b): each *_test.cpp of the calling folder's tests/ is one
# test executable PREFIX_<file>, so that adding a test file needs no edit here.
function(vellicor_tests_in prefix)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    vellicor_test(${prefix}_${name} SOURCES ${source} LIBS ${T_LIBS})
  endforeach()
endfunction()
