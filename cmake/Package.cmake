# The Debian package of the suite (cpack -G DEB in the build folder): the programs, their
# manual pages, and README and licence under /usr/share/doc/vellicor.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
          RENAME copyright)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellicor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DOS-era text-mode utilities rebuilt for the Linux terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Eight text-mode utility programs from the DOS era and their main shell vq910, running \
natively in a terminal on a small stand-in PC: unit conversions and calendars, keyboard \
settings, disk image formatting, an archive viewer, a world clock, a file viewer, a source \
printer and a disk-wide file search.")
set(CPACK_PACKAGE_CONTACT "Vellicor maintainers <vellicor@localhost>")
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
