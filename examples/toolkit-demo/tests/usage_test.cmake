# Bad command lines of toolkit-demo: each gives the usage text on standard error, nothing on
# standard output and exit code 2, before any screen starts.
set(cases "" "nosuch" "setdate|1|2|3|4" "picklist|3|x|1|1|1|1|1|1|Y|T" "editline|5|1|-3|-14|-1|P"
    "viewlist|1|1|1|1|1|1|1|1|99999|T" "readdir|P|N|5|6")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" arguments "${case}")
  execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE /dev/null
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "usage: toolkit-demo")
    message(FATAL_ERROR "toolkit-demo ${arguments}: exit ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
endforeach()
