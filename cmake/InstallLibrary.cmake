# tarncore for other programs (the "dev" component): the layer headers under
# include/tarn/<layer>/, the static libraries, a CMake package TarnCore with
# the imported targets Tarn::core and Tarn::<layer>, and tarncore.pc.
include(CMakePackageConfigHelpers)

set(TARN_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/tarn)
set(TARN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TarnCore)
set(TARN_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# tarn_public_headers(<var> <layer>): the layer's headers without its
# internal ones (tarn_add_layer's INTERNAL list).
function(tarn_public_headers out_var layer)
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/${layer}/*.h)
  get_target_property(internal tarn_${layer} TARN_INTERNAL_HEADERS)
  foreach(header IN LISTS internal)
    list(REMOVE_ITEM headers ${layer}/${header})
  endforeach()
  set(${out_var} ${headers} PARENT_SCOPE)
endfunction()

# Bottom to top; the link order of a static link is the reverse. Only the
# public headers are installed, and each must include nothing but public
# headers, or a consumer's build would break on a missing file.
set(TARN_EXPORTED_LAYERS)
set(TARN_PUBLIC_HEADERS)
foreach(layer IN LISTS TARN_LAYERS)
  set_target_properties(tarn_${layer} PROPERTIES EXPORT_NAME ${layer})
  list(APPEND TARN_EXPORTED_LAYERS tarn_${layer})
  tarn_public_headers(headers ${layer})
  list(APPEND TARN_PUBLIC_HEADERS ${headers})
  foreach(header IN LISTS headers)
    install(FILES ${PROJECT_SOURCE_DIR}/${header}
      DESTINATION ${TARN_INCLUDE_DIR}/${layer} COMPONENT dev)
  endforeach()
endforeach()
foreach(header IN LISTS TARN_PUBLIC_HEADERS)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes
    REGEX "^#include \"[a-z]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included IN_LIST TARN_PUBLIC_HEADERS)
      message(FATAL_ERROR
        "${header} is installed but includes ${included}, which is not")
    endif()
  endforeach()
endforeach()
set_target_properties(tarncore PROPERTIES EXPORT_NAME core)
# The headers are C++20; a consumer's own standard setting may be older.
target_compile_features(tarncore INTERFACE cxx_std_20)

install(TARGETS ${TARN_EXPORTED_LAYERS} tarncore EXPORT TarnCoreTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT TarnCoreTargets NAMESPACE Tarn::
  DESTINATION ${TARN_CMAKE_DIR} COMPONENT dev)

# ICU is the Linux platform layer's; Windows builds use the system's own
# services, which the compiler links by default.
if(WIN32)
  set(TARN_CONFIG_DEPENDENCIES "")
  set(TARN_PC_REQUIRES "")
else()
  set(TARN_CONFIG_DEPENDENCIES "find_dependency(ICU COMPONENTS uc i18n)")
  set(TARN_PC_REQUIRES "icu-uc icu-i18n")
endif()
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
