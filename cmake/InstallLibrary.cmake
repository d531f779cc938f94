# tarncore for other programs (the "dev" component): the layer headers under
# include/tarn/<layer>/, the static libraries, a CMake package TarnCore with
# the imported targets Tarn::core and Tarn::<layer>, and tarncore.pc.
include(CMakePackageConfigHelpers)

set(TARN_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/tarn)
set(TARN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TarnCore)
set(TARN_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Bottom to top; the link order of a static link is the reverse.
set(TARN_EXPORTED_LAYERS)
foreach(layer IN LISTS TARN_LAYERS)
  set_target_properties(tarn_${layer} PROPERTIES EXPORT_NAME ${layer})
  list(APPEND TARN_EXPORTED_LAYERS tarn_${layer})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer}/
    DESTINATION ${TARN_INCLUDE_DIR}/${layer} COMPONENT dev
    FILES_MATCHING PATTERN "*.h")
endforeach()
set_target_properties(tarncore PROPERTIES EXPORT_NAME core)
# The headers are C++20; a consumer's own standard setting may be older.
target_compile_features(tarncore INTERFACE cxx_std_20)

install(TARGETS ${TARN_EXPORTED_LAYERS} tarncore EXPORT TarnCoreTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT TarnCoreTargets NAMESPACE Tarn::
  DESTINATION ${TARN_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TarnCoreConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TarnCoreConfig.cmake
  INSTALL_DESTINATION ${TARN_CMAKE_DIR})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/TarnCoreConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TarnCoreConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/TarnCoreConfigVersion.cmake
  DESTINATION ${TARN_CMAKE_DIR} COMPONENT dev)

# The .pc file finds its prefix from its own folder, so one file serves
# /usr, /usr/local and a temporary prefix alike. ICU is a plain Requires, not
# Requires.private: the libraries are static, so every link needs it.
file(RELATIVE_PATH TARN_PC_TO_PREFIX
  /prefix/${TARN_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" TARN_PC_TO_PREFIX "${TARN_PC_TO_PREFIX}")
set(TARN_PC_LIBS)
set(layers_top_down ${TARN_LAYERS})
list(REVERSE layers_top_down)
foreach(layer IN LISTS layers_top_down)
  string(APPEND TARN_PC_LIBS " -ltarn_${layer}")
endforeach()
string(APPEND TARN_PC_LIBS "${TARN_PC_EXTRA_LIBS}")  # -luring, see walk/
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarncore.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/tarncore.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarncore.pc
  DESTINATION ${TARN_PKGCONFIG_DIR} COMPONENT dev)
