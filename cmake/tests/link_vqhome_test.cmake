# Tests cmake/LinkVqhome.cmake on a prefix and homes of its own:
#   cmake -DWORK=<scratch folder> -P link_vqhome_test.cmake
set(script "${CMAKE_CURRENT_LIST_DIR}/../LinkVqhome.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/prefix/bin")
foreach(program vq910 vq9cl vq9kb vq9fm peruso)
  file(WRITE "${WORK}/prefix/bin/${program}" "")
endforeach()

function(link_into home)
  set(ENV{VELLICOR_HOME} "${home}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${WORK}/prefix -P ${script}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the link script failed for ${home}")
  endif()
endfunction()

function(fail what)
  message(FATAL_ERROR "expected: ${what}")
endfunction()

# A first install makes drive C: as a first run would, and links what is installed.
link_into("${WORK}/fresh")
file(READ "${WORK}/fresh/drive_c/vq9.cfg" config_hex HEX)
if(NOT (config_hex STREQUAL "430d0a"))
  fail("vq9.cfg holds C and CR LF")
endif()
foreach(program vq910 vq9cl vq9fm)
  if(NOT (IS_SYMLINK "${WORK}/fresh/drive_c/vqhome/${program}"))
    fail("${program} linked")
  endif()
endforeach()
file(READ_SYMLINK "${WORK}/fresh/drive_c/vqhome/peruso" target)
if(NOT (target STREQUAL "${WORK}/prefix/bin/peruso"))
  fail("peruso linked to the prefix")
endif()
file(READ_SYMLINK "${WORK}/fresh/drive_c/vqhome/vq9kb" target)
if(NOT (target STREQUAL "${WORK}/prefix/bin/vq9kb"))
  fail("vq9kb linked to the prefix")
endif()
if(NOT (NOT EXISTS "${WORK}/fresh/drive_c/vqhome/vq9av"))
  fail("nothing linked that is not installed")
endif()

# An existing drive C: without vqhome stays exactly as it is.
file(MAKE_DIRECTORY "${WORK}/bare/drive_c")
link_into("${WORK}/bare")
if(NOT (NOT EXISTS "${WORK}/bare/drive_c/vqhome"))
  fail("no vqhome made in an existing drive C:")
endif()
if(NOT (NOT EXISTS "${WORK}/bare/drive_c/vq9.cfg"))
  fail("no vq9.cfg made in an existing drive C:")
endif()

# A file of the user's in vqhome is kept; an old link is renewed.
file(MAKE_DIRECTORY "${WORK}/used/drive_c/vqhome")
file(WRITE "${WORK}/used/drive_c/vqhome/peruso" "mine")
file(CREATE_LINK "/nowhere" "${WORK}/used/drive_c/vqhome/vq9cl" SYMBOLIC)
link_into("${WORK}/used")
file(READ "${WORK}/used/drive_c/vqhome/peruso" kept)
if(NOT (kept STREQUAL "mine"))
  fail("the user's file kept")
endif()
file(READ_SYMLINK "${WORK}/used/drive_c/vqhome/vq9cl" renewed)
if(NOT (renewed STREQUAL "${WORK}/prefix/bin/vq9cl"))
  fail("the old link renewed")
endif()

# A staged install touches no home.
set(ENV{DESTDIR} "${WORK}/stage")
link_into("${WORK}/staged")
unset(ENV{DESTDIR})
if(NOT (NOT EXISTS "${WORK}/staged"))
  fail("a staged install makes no drive C:")
endif()

# A prefix given relative to where the install runs gives links to the absolute path.
set(ENV{VELLICOR_HOME} "${WORK}/relative")
execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=prefix -P ${script}
                WORKING_DIRECTORY ${WORK})
file(READ_SYMLINK "${WORK}/relative/drive_c/vqhome/vq910" relative_link)
if(NOT (relative_link STREQUAL "${WORK}/prefix/bin/vq910"))
  fail("an absolute link from a relative prefix, not ${relative_link}")
endif()

file(REMOVE_RECURSE "${WORK}")
