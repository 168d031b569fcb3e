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
# text (man/NAME.txt, or a line that points to the manual page) built into TARGET.
function(vellicor_program_info target name)
  set(PROGRAM_NAME ${name})
  set(HELP_SOURCE ${PROJECT_SOURCE_DIR}/man/${name}.txt)
  if(EXISTS ${HELP_SOURCE})
    file(READ ${HELP_SOURCE} HELP_TEXT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HELP_SOURCE})
  else()
    set(HELP_TEXT "Usage: ${name}\nSee the manual page: man ${name}\n")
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

# vellicor_script_test(NAME PROGRAM target SCRIPT file [EXPECTED file] [CLOCK "YYYY-MM-DD
#   HH:MM:SS"] [FILES dir] [ARGS arg ...] [ENV NAME=VALUE ...]): runs the program under its
# script with a fresh VELLICOR_HOME and TZ=UTC and compares the transcript with EXPECTED
# (default: SCRIPT with .expected for its extension) byte for byte. FILES is copied onto
# drive C:. In ARGS and ENV, @HOME@, @DRIVE_C@ and @WORK@ name the run's folders; in ENV,
# @SEMI@ stands for ";". See docs/testing.md.
function(vellicor_script_test name)
  if(NOT VELLICOR_TESTS)
    return()
  endif()
  cmake_parse_arguments(S "" "PROGRAM;SCRIPT;EXPECTED;CLOCK;FILES" "ARGS;ENV" ${ARGN})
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
  set(work ${CMAKE_CURRENT_BINARY_DIR}/script-tests/${name})
  set(content "set(PROGRAM [==[$<TARGET_FILE:${S_PROGRAM}>]==])\n")
  string(APPEND content "set(SCRIPT [==[${script}]==])\nset(EXPECTED [==[${expected}]==])\n")
  string(APPEND content "set(CLOCK [==[${S_CLOCK}]==])\nset(FILES [==[${files}]==])\n")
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

# vellicor_program_folder(NAME LIBS a b TEST_LIBS c d [RUN_BY_TESTS stem ...]): a program's
# folder. Every *.cpp in it but main.cpp is the library NAME_lib (linking LIBS), so that the
# tests can link it; main.cpp is the installed program NAME; each tests/*_test.cpp is a test
# executable linking NAME_lib and TEST_LIBS. The tests named in RUN_BY_TESTS (file stems,
# e.g. end_to_end_test) run the built program, so they are built after it.
function(vellicor_program_folder name)
  cmake_parse_arguments(F "" "" "LIBS;TEST_LIBS;RUN_BY_TESTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_lib STATIC ${sources})
  target_link_libraries(${name}_lib PUBLIC ${F_LIBS})
  if(TARGET vellicor_launch)
    vellicor_program(${name} SOURCES main.cpp LIBS ${name}_lib vellicor_launch)
  endif()
  vellicor_tests_in(${name} LIBS ${name}_lib ${F_TEST_LIBS})
  foreach(stem ${F_RUN_BY_TESTS})
    if(TARGET ${name} AND TARGET ${name}_${stem})
      add_dependencies(${name}_${stem} ${name})
    endif()
  endforeach()
endfunction()
