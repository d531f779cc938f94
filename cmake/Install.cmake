# Where an installation puts the program, its sample library, its menu entry
# and its icons.
include(GNUInstallDirs)
set(TARN_APP_DIR ${PROJECT_SOURCE_DIR}/app)
install(TARGETS tarnlib RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/include/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnlib/include OPTIONAL)
install(FILES ${TARN_APP_DIR}/tarnlib.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARN_APP_DIR}/icons/tarnlib-32.xpm
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tarnlib.xpm)
install(FILES ${TARN_APP_DIR}/icons/tarnlib-16.xpm
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME tarnlib.xpm)

