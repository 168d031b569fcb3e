# Run at install time (install(SCRIPT)): links the suite's installed programs into the
# vqhome folder of the installing user's drive C:, where the hand-overs look for them.
#
# Drive C: is $VELLICOR_HOME/drive_c, by default under $XDG_DATA_HOME/vellicor (or
# ~/.local/share/vellicor), as the programs themselves find it. A drive C: that does not
# exist yet is made as a first run makes it (vq9.cfg holding C, an empty vqhome); an
# existing one is never changed except for the links in its vqhome, and only when that
# folder exists. A file in vqhome that is not a link is left alone. Nothing is linked for a
# staged install (DESTDIR set) or with VELLICOR_LINK_VQHOME=off.

include(${CMAKE_CURRENT_LIST_DIR}/ProgramTable.cmake)
vellicor_read_programs(${CMAKE_CURRENT_LIST_DIR}/../programs.txt)

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "vqhome: staged install (DESTDIR), no links made")
  return()
endif()
if("$ENV{VELLICOR_LINK_VQHOME}" STREQUAL "off")
  message(STATUS "vqhome: VELLICOR_LINK_VQHOME=off, no links made")
  return()
endif()

set(home "$ENV{VELLICOR_HOME}")
if(home STREQUAL "")
  set(xdg "$ENV{XDG_DATA_HOME}")
  if(xdg MATCHES "^/")
    set(home "${xdg}/vellicor")
  elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(home "$ENV{HOME}/.local/share/vellicor")
  else()
    message(STATUS "vqhome: no VELLICOR_HOME and no HOME, no links made")
    return()
  endif()
endif()
if(NOT home MATCHES "^/")
  message(STATUS "vqhome: VELLICOR_HOME \"${home}\" is not an absolute path, no links made")
  return()
endif()

set(drive_c "${home}/drive_c")
set(vqhome "${drive_c}/vqhome")
if(NOT IS_DIRECTORY "${drive_c}")
  file(MAKE_DIRECTORY "${vqhome}")
  file(WRITE "${drive_c}/vq9.cfg" "C\r\n")
  message(STATUS "vqhome: made drive C: at ${drive_c}")
elseif(NOT IS_DIRECTORY "${vqhome}")
  message(STATUS "vqhome: ${drive_c} has no vqhome folder; left as it is, no links made")
  return()
endif()

# The links must hold even when the prefix was given relative to where the install ran.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${prefix}")
  get_filename_component(prefix "${prefix}" ABSOLUTE)  # against the working directory
endif()

foreach(program IN LISTS VELLICOR_PROGRAMS)
  set(target "${prefix}/bin/${program}")
  set(link "${vqhome}/${program}")
  if(NOT EXISTS "${target}")
    continue()
  endif()
  if(IS_SYMLINK "${link}")
    file(REMOVE "${link}")
  elseif(EXISTS "${link}")
    message(STATUS "vqhome: ${link} is not a link; left as it is")
    continue()
  endif()
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  message(STATUS "vqhome: ${link} -> ${target}")
endforeach()
