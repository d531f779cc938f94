# The packages, made by cpack in a build folder: on Windows a ZIP of the
# program, the sample library and the README (`cpack -G ZIP`); on Linux
# the Debian packages (`cpack -G DEB`):
#   tarnlib          the program, its window module, sample library, menu
#                    entry, icons, AppStream data, man page and completion;
#   libtarncore-dev  headers, static libraries, CMake package and tarncore.pc.
set(CPACK_PACKAGE_NAME tarnlib)
set(CPACK_PACKAGE_VENDOR "TarnLib developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Whoever builds packages for others gives their own name and address with
# -DTARN_PACKAGE_MAINTAINER="Name <address>".
set(TARN_PACKAGE_MAINTAINER "TarnLib developers <tarnlib@localhost>"
  CACHE STRING "Maintainer field of the Debian packages")
set(CPACK_PACKAGE_CONTACT "${TARN_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
# No package-wide summary: each component's description starts with its own
# one-line summary, which CPack would otherwise replace.

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_COMPONENTS_ALL runtime)
  # The installer's settings (cpack -G NSIS).
  include(${PROJECT_SOURCE_DIR}/win32/NsisPackage.cmake)
  include(CPack)
  return()
endif()

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Run-time dependencies come from the binaries themselves (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME tarnlib)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "catalogue of a C/C++ class library kept as a folder tree
TarnLib lists every header, source, project and library file of a class
library kept below an include directory, with its entry folder, its name,
the version the file declares in its own text, its last-write date and its
size. A window narrows the list by category and entry, sorts it by any
column and counts marked rows; `tarnlib --list` prints the same rows as
TSV, CSV or JSON for scripts. A sample library is included.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libtarncore-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libicu-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "TarnLib's text toolkit (tarncore) as static libraries
tarncore is the code TarnLib is built on: the LibString heap string with a
printf-style formatter, a scanf-style scanning engine, code-page-1251
character classes, a quoted-literal reader, token skipping, %macro%
expansion and converters for sizes, numbers in words, Roman numerals,
dates, hex, percent-encoding and GUIDs. This package holds the headers,
the static libraries, the CMake package TarnCore (Tarn::core) and the
pkg-config file tarncore.pc.")

include(CPack)
