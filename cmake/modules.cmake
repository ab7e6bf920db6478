# larkspire_module(<name> [USES <target>...] [PRIVATELY <target>...])
#
# Makes a library of the current folder, less its main.cpp. Its headers are included as "<name>/...", through a
# link that only its users can see, so an include that goes against the architecture does not build.
function(larkspire_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/main\\.cpp$")

  set(includes ${CMAKE_BINARY_DIR}/modules/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includes}/${name} SYMBOLIC)

  add_library(larkspire_${name} STATIC ${sources})
  add_library(larkspire::${name} ALIAS larkspire_${name})
  target_include_directories(larkspire_${name} PUBLIC ${includes})
  target_link_libraries(larkspire_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()

set(larkspire_test_headers
    <gmock/gmock.h>
    <gtest/gtest.h>
    <algorithm>
    <chrono>
    <filesystem>
    <functional>
    <map>
    <memory>
    <optional>
    <random>
    <string>
    <variant>
    <vector>)

# larkspire_tests(<name> USES <target>... [TIMEOUT <seconds>] [OPTIMISED] [PLAIN_HEADERS])
#
# Makes one test program of the current folder. Its tests carry <name> as their CTest label; each may take 600
# seconds, or the TIMEOUT given. The code under test is optimised as the app is; the tests' own code is optimised
# less, as it is compiled far more often than it runs, unless OPTIMISED says that the tests themselves do heavy work.
# The common headers come precompiled, unless PLAIN_HEADERS says otherwise.
function(larkspire_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED;PLAIN_HEADERS" "TIMEOUT" "USES")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 600)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)

  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock_main)
  # GoogleTest's and the standard library's headers are most of what each test file parses.
  if(NOT arg_PLAIN_HEADERS)
    target_precompile_headers(${name}_tests PRIVATE ${larkspire_test_headers})
  endif()
  if(NOT arg_OPTIMISED AND NOT LARKSPIRE_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${name}_tests PRIVATE -O1)
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS ${name} TIMEOUT ${arg_TIMEOUT})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, one level down.
function(larkspire_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
