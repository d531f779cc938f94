# The Windows installer, made by `cpack -G NSIS` in a Windows build folder
# (Debian's nsis package provides makensis). It installs what the install
# rules put in place, tarnlib.exe with the sample library beside it, adds a
# Start-menu shortcut that opens the window, and registers an uninstaller
# (Add or Remove Programs, and Uninstall.exe in the installation folder).
# Included by cmake/Package.cmake before include(CPack).
set(TARN_WIN32_DIR ${CMAKE_CURRENT_LIST_DIR})

set(CPACK_NSIS_PACKAGE_NAME "Tarn Library")
set(CPACK_NSIS_DISPLAY_NAME "Tarn Library ${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "TarnLib")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "TarnLib")
set(CPACK_NSIS_MUI_ICON ${TARN_WIN32_DIR}/tarnlib.ico)
set(CPACK_NSIS_MUI_UNIICON ${TARN_WIN32_DIR}/tarnlib.ico)
# The shortcut runs tarnlib.exe with no arguments: the window on the sample
# library. The folder is where the install rules put the program.
set(TARN_WINDOWS_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
  "Folder of tarnlib.exe inside a Windows installation")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${TARN_WINDOWS_PROGRAM_DIR})
set(CPACK_PACKAGE_EXECUTABLES "tarnlib;Tarn Library")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${TARN_WINDOWS_PROGRAM_DIR}\\\\tarnlib.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The licence page shows the README (the project ships no separate licence
# text); CPack's default would show CMake's own.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/README.md)
