# Runs one end-to-end script test: cmake -DCONFIG=<file> -P script-test.cmake. The config
# (written by vellicor_script_test) sets PROGRAM, ARGS, SCRIPT, EXPECTED, CLOCK, FILES,
# OUTPUT, TEST_ENV and WORK. The program runs under its script with a fresh home in WORK; its
# transcript must equal EXPECTED byte for byte, its standard output OUTPUT (when given), and
# its exit code must match the transcript.
# VELLICOR_UPDATE_EXPECTED=1 in the environment writes the transcript to EXPECTED instead.
cmake_minimum_required(VERSION 3.20)
include(${CONFIG})

set(home ${WORK}/home)
set(driveC ${home}/drive_c)
set(transcript ${WORK}/transcript.txt)

function(expand text out)
  string(REPLACE "@HOME@" "${home}" text "${text}")
  string(REPLACE "@DRIVE_C@" "${driveC}" text "${text}")
  string(REPLACE "@WORK@" "${WORK}" text "${text}")
  string(REPLACE "@EMPTY@" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A fresh drive C: as the first run makes it, with the test's files on top.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${driveC}/vqhome)
file(WRITE ${driveC}/vq9.cfg "C\r\n")
if(FILES)
  file(COPY ${FILES}/ DESTINATION ${driveC})
endif()

# Only the test decides the settings: none leaks in from the caller's environment (every
# VELLICOR_ variable, whatever its name: a new setting cannot be forgotten here).
execute_process(COMMAND ${CMAKE_COMMAND} -E environment OUTPUT_VARIABLE caller_environment)
string(REGEX MATCHALL "(^|\n)VELLICOR_[A-Z0-9_]*=" caller_settings "${caller_environment}")
foreach(setting IN LISTS caller_settings)
  string(REGEX REPLACE "^\n?(VELLICOR_[A-Z0-9_]*)=$" "\\1" name "${setting}")
  if(NOT name STREQUAL "VELLICOR_UPDATE_EXPECTED")
    unset(ENV{${name}})
  endif()
endforeach()
foreach(name COMSPEC XDG_DATA_HOME)
  unset(ENV{${name}})
endforeach()
set(ENV{VELLICOR_HOME} ${home})
set(ENV{VELLICOR_SCRIPT} ${SCRIPT})
set(ENV{VELLICOR_SCRIPT_OUT} ${transcript})
set(ENV{VELLICOR_CLOCK} "${CLOCK}")
set(ENV{TZ} UTC)
foreach(item IN LISTS TEST_ENV)
  string(FIND "${item}" "=" equals)
  string(SUBSTRING "${item}" 0 ${equals} name)
  math(EXPR start "${equals} + 1")
  string(SUBSTRING "${item}" ${start} -1 value)
  expand("${value}" value)
  string(REPLACE "@SEMI@" ";" value "${value}")
  set(ENV{${name}} "${value}")
endforeach()
# Each argument as a bracket argument of its own, so that an empty one ('') is passed too
# (an expanded list would drop it).
set(command "[==[${PROGRAM}]==]")
foreach(arg IN LISTS ARGS)
  expand("${arg}" arg)
  string(APPEND command " [==[${arg}]==]")
endforeach()

cmake_language(EVAL CODE "execute_process(COMMAND ${command}
  WORKING_DIRECTORY [==[${driveC}]==]
  INPUT_FILE /dev/null
  OUTPUT_VARIABLE programOut ERROR_VARIABLE programErr
  RESULT_VARIABLE code
  TIMEOUT 60)")
if(NOT EXISTS ${transcript})
  message(FATAL_ERROR "no transcript (exit ${code})\n${programOut}${programErr}")
endif()

if("$ENV{VELLICOR_UPDATE_EXPECTED}" STREQUAL "1")
  file(COPY_FILE ${transcript} ${EXPECTED})
  message(STATUS "updated ${EXPECTED}")
  if(OUTPUT)
    file(WRITE ${OUTPUT} "${programOut}")
    message(STATUS "updated ${OUTPUT}")
  endif()
  return()
endif()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "${EXPECTED} does not exist; make it with VELLICOR_UPDATE_EXPECTED=1 "
                      "and check it by eye")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${transcript}
  RESULT_VARIABLE differ)
if(differ)
  # The diff goes straight to the test's output, unwrapped.
  execute_process(COMMAND diff -u --label expected --label transcript ${EXPECTED} ${transcript})
  message(FATAL_ERROR "the transcript differs from ${EXPECTED} (diff above; "
                      "VELLICOR_UPDATE_EXPECTED=1 ctest -R <test> takes the new one)")
endif()

if(OUTPUT)
  if(NOT EXISTS ${OUTPUT})
    message(FATAL_ERROR "${OUTPUT} does not exist; make it with VELLICOR_UPDATE_EXPECTED=1")
  endif()
  file(READ ${OUTPUT} expectedOut)
  if(NOT programOut STREQUAL expectedOut)
    message(FATAL_ERROR "the standard output differs from ${OUTPUT}:\n${programOut}")
  endif()
endif()

# The last line names the exit: a number, or the word of a script's own end.
file(STRINGS ${transcript} lines)
list(GET lines -1 last)
set(expectedCode "")
if(last MATCHES "^exit ([0-9]+)$")
  set(expectedCode ${CMAKE_MATCH_1})
elseif(last STREQUAL "exit ended")
  set(expectedCode 0)
elseif(last STREQUAL "exit script-error")
  set(expectedCode 2)
elseif(last STREQUAL "exit script-ended")
  set(expectedCode 3)
endif()
if(NOT "${code}" STREQUAL "${expectedCode}")
  message(FATAL_ERROR "exit code ${code}, but the transcript ends with \"${last}\"\n"
                      "${programOut}${programErr}")
endif()
