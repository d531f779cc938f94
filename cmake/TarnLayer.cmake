# The layer libraries and the rule that picks each platform's sources.
#
# A file named Foo_posix.cpp is built only for Linux, Foo_win32.cpp only for
# Windows, and every other .cpp for both; they sit beside the shared,
# platform-free header Foo.h. The choice is made here, by name, so that no
# source above platform/ needs an #ifdef to pick its platform.
include(GNUInstallDirs)

# tarn_platform_sources(<var> <dir> [EXCLUDE <file>...]): the .cpp and .h
# files of <dir> that this platform builds, without the named files.
function(tarn_platform_sources out_var dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  foreach(file IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${dir}/${file})
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# tarn_add_layer(<layer> [LINKS <target>...] [EXCLUDE <file>...]): the static
# library tarn_<layer> from the current folder's sources. Whatever links it
# gets C++20, includes written from the layer folder ("<layer>/X.h", from the
# source root in a build, from include/tarn when installed) and the layers
# below that it links.
function(tarn_add_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;EXCLUDE")
  tarn_platform_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}
    EXCLUDE ${arg_EXCLUDE})
  add_library(tarn_${layer} STATIC ${sources})
  target_compile_features(tarn_${layer} PUBLIC cxx_std_20)
  target_include_directories(tarn_${layer} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tarn>)
  target_link_libraries(tarn_${layer} PUBLIC ${arg_LINKS})
endfunction()
