# The table of programs (programs.txt at the root), read by the build and by the install
# step's vqhome links (a script, where old policies hold: so no local variable here is
# named like a kind). Include this file, then call vellicor_read_programs(TABLE).
#
# vellicor_read_programs(TABLE) sets, in the caller's scope:
#   VELLICOR_PROGRAMS      the suite's programs (full-screen and console), in table order
#   VELLICOR_FULL_SCREEN   the full-screen ones
#   VELLICOR_CONSOLE       the console ones
#   VELLICOR_EXAMPLES      the example programs (folder examples/NAME)
function(vellicor_read_programs table)
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(programs_all "")
  set(programs_full "")
  set(programs_console "")
  set(programs_examples "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([A-Za-z0-9_-]+)[ \t]+([a-z-]+)" matched "${line}")
    if(NOT matched)
      string(STRIP "${line}" stripped)
      if(NOT stripped STREQUAL "")
        message(FATAL_ERROR "${table}: a line must start with a name and a kind: \"${line}\"")
      endif()
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(kind ${CMAKE_MATCH_2})
    if(kind STREQUAL "full-screen")
      list(APPEND programs_all ${name})
      list(APPEND programs_full ${name})
    elseif(kind STREQUAL "console")
      list(APPEND programs_all ${name})
      list(APPEND programs_console ${name})
    elseif(kind STREQUAL "example")
      list(APPEND programs_examples ${name})
    else()
      message(FATAL_ERROR "${table}: ${name} has the kind \"${kind}\"; "
                          "the kinds are full-screen, console and example")
    endif()
  endforeach()
  set(VELLICOR_PROGRAMS ${programs_all} PARENT_SCOPE)
  set(VELLICOR_FULL_SCREEN ${programs_full} PARENT_SCOPE)
  set(VELLICOR_CONSOLE ${programs_console} PARENT_SCOPE)
  set(VELLICOR_EXAMPLES ${programs_examples} PARENT_SCOPE)
endfunction()

# vellicor_check_programs(SOURCE_DIR): configuring stops with a message naming what is
# missing when a listed program lacks its folder, its manual page or its --help text.
function(vellicor_check_programs source)
  foreach(name IN LISTS VELLICOR_PROGRAMS)
    foreach(needed ${name}/CMakeLists.txt man/${name}.1 man/${name}.txt)
      if(NOT EXISTS ${source}/${needed})
        message(FATAL_ERROR "programs.txt lists ${name}, but ${needed} does not exist: "
                            "a program needs its folder, man/${name}.1 and man/${name}.txt")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS VELLICOR_EXAMPLES)
    if(NOT EXISTS ${source}/examples/${name}/CMakeLists.txt)
      message(FATAL_ERROR "programs.txt lists the example ${name}, but "
                          "examples/${name}/CMakeLists.txt does not exist")
    endif()
  endforeach()
endfunction()
