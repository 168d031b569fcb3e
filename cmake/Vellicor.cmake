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

# vellicor_program_info(TARGET NAME): the program's name, the suite's version and its --help
# text (man/NAME.txt for a program of programs.txt; a line for examples and tests' programs)
# built into TARGET.
function(vellicor_program_info target name)
  set(PROGRAM_NAME ${name})
  if(name IN_LIST VELLICOR_PROGRAMS)
    set(HELP_SOURCE ${PROJECT_SOURCE_DIR}/man/${name}.txt)
    file(READ ${HELP_SOURCE} HELP_TEXT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HELP_SOURCE})
  else()  # an example or a test's program: no manual page
    set(HELP_TEXT "Usage: ${name}\nNot a program of the suite: see its folder's README.\n")
    set(HELP_SOURCE "no help text")
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_program_info.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_info.cpp.in ${generated} @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()

# vellicor_program(NAME SOURCES ... LIBS ...): an installed program under its lower-case name.
function(vellicor_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  vellicor_program_info(${name} ${name})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# vellicor_tests(PREFIX TESTS tests/a_test.cpp ... LIBS x y): each listed test file is one
# test executable PREFIX_<file name without .cpp>, e.g. console_number_text_test.
function(vellicor_tests prefix)
  cmake_parse_arguments(T "" "" "TESTS;LIBS" ${ARGN})
  foreach(source IN LISTS T_TESTS)
    get_filename_component(name ${source} NAME_WE)
    vellicor_test(${prefix}_${name} SOURCES ${source} LIBS ${T_LIBS})
  endforeach()
endfunction()

# The folders list their files by hand (a forgotten file is found by tools/check-conventions.sh).
function(vellicor_tests_in)
  message(FATAL_ERROR "vellicor_tests_in is gone: list the files, "
                      "vellicor_tests(PREFIX TESTS tests/a_test.cpp ... LIBS ...)")
endfunction()

# vellicor_script_test(NAME PROGRAM target SCRIPT file [EXPECTED file] [CLOCK "YYYY-MM-DD
#   HH:MM:SS"] [FILES dir] [OUTPUT file] [ARGS arg ...] [ENV NAME=VALUE ...]): runs the program
# under its script with a fresh VELLICOR_HOME and TZ=UTC and compares the transcript with
# EXPECTED (default: SCRIPT with .expected for its extension) byte for byte, and its
# standard output with OUTPUT when that is given. FILES is copied onto
# drive C:. In ARGS and ENV, @HOME@, @DRIVE_C@ and @WORK@ name the run's folders; an argument
# @EMPTY@ is an empty one (''); in ENV, @SEMI@ stands for ";". See docs/testing.md.
function(vellicor_script_test name)
  if(NOT VELLICOR_TESTS)
    return()
  endif()
  cmake_parse_arguments(S "" "PROGRAM;SCRIPT;EXPECTED;CLOCK;FILES;OUTPUT" "ARGS;ENV" ${ARGN})
  if(NOT S_PROGRAM OR NOT S_SCRIPT)
    message(FATAL_ERROR "vellicor_script_test(${name}): PROGRAM and SCRIPT are required")
  endif()
  get_filename_component(script ${S_SCRIPT} ABSOLUTE)
  if(S_EXPECTED)
    get_filename_component(expected ${S_EXPECTED} ABSOLUTE)
  else()
    get_filename_component(dir ${script} DIRECTORY)
    get_filename_component(stem ${script} NAME_WLE)
    set(expected ${dir}/${stem}.expected)
  endif()
  if(NOT S_CLOCK)
    set(S_CLOCK "1992-01-01 09:00:00")
  endif()
  set(files "")
  if(S_FILES)
    get_filename_component(files ${S_FILES} ABSOLUTE)
  endif()
  set(output "")
  if(S_OUTPUT)
    get_filename_component(output ${S_OUTPUT} ABSOLUTE)
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/script-tests/${name})
  set(content "set(PROGRAM [==[$<TARGET_FILE:${S_PROGRAM}>]==])\n")
  string(APPEND content "set(SCRIPT [==[${script}]==])\nset(EXPECTED [==[${expected}]==])\n")
  string(APPEND content "set(CLOCK [==[${S_CLOCK}]==])\nset(FILES [==[${files}]==])\n")
  string(APPEND content "set(OUTPUT [==[${output}]==])\n")
  string(APPEND content "set(WORK [==[${work}]==])\nset(ARGS)\nset(TEST_ENV)\n")
  foreach(arg IN LISTS S_ARGS)
    string(APPEND content "list(APPEND ARGS [==[${arg}]==])\n")
  endforeach()
  foreach(item IN LISTS S_ENV)
    string(APPEND content "list(APPEND TEST_ENV [==[${item}]==])\n")
  endforeach()
  file(GENERATE OUTPUT ${work}.cmake CONTENT "${content}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DCONFIG=${work}.cmake -P ${PROJECT_SOURCE_DIR}/tools/script-test.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS script)
endfunction()

# vellicor_program_folder(NAME SOURCES a.cpp ... [TESTS tests/x_test.cpp ...]
#   [LIBS a ...] [TEST_LIBS c ...] [RUN_BY_TESTS stem ...]): a program's folder. SOURCES (all
# but main.cpp) are the library NAME_lib, linking LIBS, so that the tests can link it;
# main.cpp is the installed program NAME; each file of TESTS is a test executable
# NAME_<file stem> linking NAME_lib and TEST_LIBS. The tests named in RUN_BY_TESTS (file
# stems, e.g. end_to_end_test) run the built program, so they are built after it.
#
#   vellicor_program_folder(vq9cl
#     SOURCES calendar.cpp menu_table.cpp vq9cl.cpp
#     TESTS tests/calendar_test.cpp tests/menu_loop_test.cpp
#     LIBS vellicor_toolkit TEST_LIBS vellicor_testing)
function(vellicor_program_folder name)
  cmake_parse_arguments(F "" "" "SOURCES;TESTS;LIBS;TEST_LIBS;RUN_BY_TESTS" ${ARGN})
  if(NOT F_SOURCES)
    file(GLOB found RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM found main.cpp)
    message(FATAL_ERROR "vellicor_program_folder(${name}): list the sources, "
                        "SOURCES ${found} (and TESTS tests/..._test.cpp)")
  endif()
  add_library(${name}_lib STATIC ${F_SOURCES})
  target_link_libraries(${name}_lib PUBLIC ${F_LIBS})
  vellicor_program(${name} SOURCES main.cpp LIBS ${name}_lib vellicor_launch)
  vellicor_tests(${name} TESTS ${F_TESTS} LIBS ${name}_lib ${F_TEST_LIBS})
  if(VELLICOR_TESTS)
    foreach(stem IN LISTS F_RUN_BY_TESTS)
      add_dependencies(${name}_${stem} ${name})
    endforeach()
  endif()
endfunction()
