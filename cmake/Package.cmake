# The Debian package of the suite (cpack -G DEB in the build folder): the programs, their
# manual pages, and README and licence under /usr/share/doc/vellicor.
include(GNUInstallDirs)

# The maintainer named in the package and its changelog; a release build names a real
# address (-DVELLICOR_MAINTAINER="Name <address>"), which lintian asks for.
set(VELLICOR_MAINTAINER "Vellicor maintainers <vellicor@localhost>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence as Debian's machine-readable copyright file: the header, then LICENSE's text
# as the licence paragraph (each line indented, an empty line as " .").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: vellicor\n\n"
     "Files: *\n"
     "Copyright: 2026 The Vellicor authors\n"
     "License: Expat\n ${licence}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian's changelog, compressed as Debian keeps it.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog
               @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
                   COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/debian/changelog >
                           ${PROJECT_BINARY_DIR}/debian/changelog.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The desktop entry: vq910 in a terminal, found in a desktop's menu.
install(FILES ${PROJECT_SOURCE_DIR}/vellicor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellicor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DOS-era text-mode utilities rebuilt for the Linux terminal")
# Lines of at most 80 characters, as Debian's control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Nine text-mode utility programs from the DOS era and their main shell vq910,
running natively in a terminal on a small stand-in PC: unit conversions and
calendars, keyboard settings, disk image formatting, an archive viewer, a world
clock, a numeric converter, a file viewer, a source printer and a disk-wide file
search.")
set(CPACK_PACKAGE_CONTACT "${VELLICOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (ncursesw, libdate-tz) found by dpkg-shlibdeps; the time
# zone database that vq9wc reads through libdate-tz named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
set(CPACK_STRIP_FILES ON)
# Staged through DESTDIR into /usr, so that the install step links nothing into the vqhome
# of whoever builds the package.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
