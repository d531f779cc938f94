# The Windows installer, a 64-bit Unicode one, made by `cpack -G NSIS` in a
# Windows build folder (Debian's nsis package provides makensis; CI checks
# the result with scripts/check_installer.sh). It installs what the install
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
# The licence page shows a plain-text notice: what is installed and that
# no licence has been stated (the project has none to show); CPack's
# default would show CMake's own licence, and Markdown shows as markup.
set(CPACK_RESOURCE_FILE_LICENSE ${TARN_WIN32_DIR}/InstallerNotice.txt)
# A 64-bit Unicode installer (NSIS's amd64-unicode stubs, which Debian's
# nsis carries): it runs where 32-bit programs cannot, sees the 64-bit
# registry and installs below the 64-bit Program Files.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The target must be stated before the script stores anything, and cpack
# has no setting that gets it there (it replaces CPACK_NSIS_DEFINES when it
# packs components, and splits makensis's arguments at every blank). So the
# installer's script is CMake's own template with that one line added,
# found first through the module path.
set(TARN_NSIS_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/nsis-template)
set(template_file ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
if(NOT EXISTS ${template_file})
  set(template_file ${CMAKE_ROOT}/Modules/NSIS.template.in)
endif()
file(READ ${template_file} template)
string(REPLACE "@CPACK_NSIS_DEFINES@"
  "  Target amd64-unicode\n@CPACK_NSIS_DEFINES@" template "${template}")
if(NOT template MATCHES "Target amd64-unicode")
  message(FATAL_ERROR "CMake's NSIS template (${template_file}) has no "
    "place for the installer's 64-bit target")
endif()
file(WRITE ${TARN_NSIS_TEMPLATE_DIR}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${TARN_NSIS_TEMPLATE_DIR})
