# What only the browser version builds lies in folders named browser/.
if(NOT EMSCRIPTEN)
  list(APPEND moss_sources_left_out "/browser/")
endif()

# Sets `result` to the C++ sources below `folder`, without a program's main.cpp, and without what the build
# leaves out: moss_sources_left_out is a list of patterns.
function(moss_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(pattern IN LISTS moss_sources_left_out)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of a source's time in the compiler goes to the same standard headers. Compiling them ahead pays from a
# handful of sources on.
function(moss_precompile target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count GREATER 4)
    target_precompile_headers(${target} PRIVATE <algorithm> <cmath> <filesystem> <functional> <map> <memory> <optional>
                              <set> <span> <string> <unordered_map> <variant> <vector> <glm/vec2.hpp> ${ARGN})
    # With these precompiled, GCC 12 warns of impossible copies inside std::string.
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
  endif()
endfunction()

# Makes the library moss_<folder> of a folder. USES is what its headers need, HIDES what only its sources do;
# EXCEPT names subfolders that are libraries of their own (race/level is moss_race_level).
function(moss_library folder)
  cmake_parse_arguments(ARG "" "" "USES;HIDES;EXCEPT" ${ARGN})
  string(REPLACE "/" "_" library moss_${folder})
  moss_sources(sources ${folder})
  foreach(subfolder IN LISTS ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${subfolder}/[^/]*$")
  endforeach()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${library} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
  moss_precompile(${library})
endfunction()

# Makes the test program <folder>_tests of a folder below tests/.
function(moss_tests folder)
  moss_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_compile_options(${folder}_tests PRIVATE -O0) # Tests spend their time in the compiler otherwise.
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  moss_precompile(${folder}_tests <gmock/gmock.h>)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()

# Lets the target's sources include each text file, named from the project's root, as a string literal: NAME.inc.
function(moss_embed target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  foreach(source ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
    file(READ ${PROJECT_SOURCE_DIR}/${source} text)
    cmake_path(GET source STEM name)
    file(CONFIGURE OUTPUT ${folder}/${name}.inc CONTENT "R\"text(@text@)text\"\n" @ONLY)
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
