# tarn_add_test(): the one way a test is registered with ctest.
#
#   tarn_add_test(<source> [LINKS <target>...] [DEFINITIONS <name=value>...]
#                 [DEPENDS <target>...] [LABELS <label>...]
#                 [ENVIRONMENT <name=value>...])
#     builds tests/<folder>/<Name>_test.cpp into the program <Name>_test and
#     registers it under that name; cross-built for Windows, ctest runs it
#     through the emulator (Wine).
#   tarn_add_test(NAME <name> COMMAND <command>... [DEPENDS <target>...]
#                 [LABELS <label>...] [ENVIRONMENT <name=value>...])
#     registers a test that runs a command (a script over built programs).
#
# Every test is labelled with its folder under tests/ and the LABELS given;
# each label also gets a target tests_<label> that builds the programs and
# dependencies of the tests carrying it, so a CI stage builds exactly what
# `ctest -L <label>` runs (see tarn_add_label_targets).
function(tarn_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg ""
    "NAME" "COMMAND;LINKS;LABELS;DEFINITIONS;ENVIRONMENT;DEPENDS")
  set(needs ${arg_DEPENDS})
  if(arg_NAME)
    set(name ${arg_NAME})
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    set(source ${arg_UNPARSED_ARGUMENTS})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
    if(arg_DEPENDS)
      add_dependencies(${name} ${arg_DEPENDS})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    list(APPEND needs ${name})
    get_filename_component(folder ${source} DIRECTORY)
  endif()
  get_filename_component(folder ${folder} NAME)
  set(labels ${folder} ${arg_LABELS})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  foreach(label IN LISTS labels)
    set_property(GLOBAL APPEND PROPERTY TARN_TESTS_NEED_${label} ${needs})
    set_property(GLOBAL APPEND PROPERTY TARN_TEST_LABELS ${label})
  endforeach()
endfunction()

# tarn_add_label_targets(): called once every test is registered.
function(tarn_add_label_targets)
  get_property(labels GLOBAL PROPERTY TARN_TEST_LABELS)
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    get_property(needs GLOBAL PROPERTY TARN_TESTS_NEED_${label})
    add_custom_target(tests_${label})
    if(needs)
      add_dependencies(tests_${label} ${needs})
    endif()
  endforeach()
endfunction()
