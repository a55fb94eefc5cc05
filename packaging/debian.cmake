# The Debian package: `cpack` in a build folder (scripts/package.sh makes a
# release build for it) writes tarvelo_VERSION_ARCH.deb. Everything comes
# from the install rules; what only a package carries (the copyright file, the
# changelog, the compressed manual pages) is added to the staging folder by
# completa_pacchetto.cmake.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvelo developers")
set(CPACK_PACKAGE_CONTACT "Tarvelo developers <tarvelo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages, as dpkg-shlibdeps finds them in the binaries (the
# graphs' module brings the charts and SVG ones).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the standard dialogs' buttons) in Italian, and a native
# window on a Wayland desktop; the program runs without either.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Debian takes the description in English; its Italian is in the metainfo
# and the desktop entry, which the software centres and menus read.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[simulation of two bodies in a box for physics lessons
Tarvelo simulates, in real time, two circular bodies moving in a box: they
bounce off the walls, collide, slow down under viscous friction, pull each
other and may be joined by a spring. The motion is shown as an animation with
the arrows of position, velocity and acceleration, as numbers and as graphs
of the energies and the momentum.
.
Lessons are kept as .tarvelo scenario files; ten examples come with it. A run
can be recorded as a CSV table, and tarvelo-sim simulates without windows and
writes the table, for exercises and comparisons.
.
The program and its manual pages speak Italian and English.]=])

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/completa_pacchetto.cmake)
# Read by that script, which runs inside cpack.
set(CPACK_TARVELO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

include(CPack)
