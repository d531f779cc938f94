# Where an installation puts the program, its window module, its sample
# library, its menu entry, icons, AppStream data, man page and completion.
# Everything here is the "runtime" component (the tarnlib package); the
# library for other programs is cmake/InstallLibrary.cmake ("dev").
# On Windows an installation is the program, the sample library, the
# README and the Windows user's page (`cpack -G ZIP`), laid out as on Linux: bin\tarnlib.exe finds
# share\tarnlib\include beside its own folder.
include(GNUInstallDirs)
set(TARN_APP_DIR ${PROJECT_SOURCE_DIR}/app)
set(TARN_APP_ID io.github.tarnlib.TarnLib)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME runtime)

if(TARGET tarnlib)
  install(TARGETS tarnlib RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT runtime)
endif()
# The window is loaded by tarnlib from its private folder, never linked.
if(TARGET tarnlib_window)
  install(TARGETS tarnlib_window LIBRARY
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarnlib COMPONENT runtime)
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/include/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnlib/include COMPONENT runtime
  OPTIONAL)

if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .
    COMPONENT runtime)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/windows.md DESTINATION docs
    COMPONENT runtime)
  include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
  return()
endif()

# Menu entry, AppStream data and icons: the scalable picture, PNGs for every
# size a desktop asks for, and the two XPMs that the window itself draws.
install(FILES ${TARN_APP_DIR}/tarnlib.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
install(FILES ${TARN_APP_DIR}/${TARN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT runtime)
install(FILES ${TARN_APP_DIR}/icons/tarnlib.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT runtime)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${TARN_APP_DIR}/icons/tarnlib-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME tarnlib.png COMPONENT runtime)
endforeach()
foreach(size 16 32)
  install(FILES ${TARN_APP_DIR}/icons/tarnlib-${size}.xpm
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME tarnlib.xpm COMPONENT runtime)
endforeach()

# Man pages are installed compressed, as Debian's policy asks; man reads
# both forms, so the plain page serves where gzip is missing.
set(TARN_MAN_PAGE ${PROJECT_SOURCE_DIR}/man/tarnlib.1)
find_program(TARN_GZIP gzip)
if(TARN_GZIP)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/tarnlib.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${TARN_GZIP} -9n -c ${TARN_MAN_PAGE} > ${CMAKE_BINARY_DIR}/man/tarnlib.1.gz
    DEPENDS ${TARN_MAN_PAGE} VERBATIM)
  add_custom_target(tarnlib_man ALL DEPENDS ${CMAKE_BINARY_DIR}/man/tarnlib.1.gz)
  set(TARN_MAN_PAGE ${CMAKE_BINARY_DIR}/man/tarnlib.1.gz)
endif()
install(FILES ${TARN_MAN_PAGE}
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

# bash-completion loads completions on demand from its completions folder;
# ask its pkg-config file where that is, relative to its own prefix, so that
# the same place is used below our prefix.
set(TARN_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_program(TARN_PKG_CONFIG pkg-config)
if(TARN_PKG_CONFIG)
  execute_process(
    COMMAND ${TARN_PKG_CONFIG} --variable=completionsdir bash-completion
    OUTPUT_VARIABLE completions_dir OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  execute_process(COMMAND ${TARN_PKG_CONFIG} --variable=prefix bash-completion
    OUTPUT_VARIABLE completions_prefix OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(completions_dir AND completions_prefix
     AND completions_dir MATCHES "^${completions_prefix}/(.+)$")
    set(TARN_COMPLETION_DIR ${CMAKE_MATCH_1})
  endif()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/completion/tarnlib
  DESTINATION ${TARN_COMPLETION_DIR} COMPONENT runtime)

include(${CMAKE_CURRENT_LIST_DIR}/InstallLibrary.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
