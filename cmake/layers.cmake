# How the code is cut into targets.

# What every target compiles against, and the precompiled header that they all share.
add_library(quindle_common INTERFACE)
target_include_directories(quindle_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quindle_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quindle_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(quindle_precompiled PRIVATE quindle_common)
target_precompile_headers(quindle_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# Sets `result` to every source file below the given folders.
function(quindle_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quindle_layer(<name> [FOLDERS <folder>...] [SOURCES <file>...] [ON <layer>...] [USES <library>...])
#
# A layer stands ON lower layers and privately USES third-party libraries. Its objects are linked
# whole, because components register themselves and may be named only by a template.
function(quindle_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;ON;USES")
  if(arg_FOLDERS)
    quindle_sources(sources ${arg_FOLDERS})
  endif()
  add_library(${name} OBJECT ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC quindle_common ${arg_ON} PRIVATE ${arg_USES})
  target_sources(${name} INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  target_precompile_headers(${name} REUSE_FROM quindle_precompiled)
endfunction()
