option(FISKARO_PCH "Precompile the common headers of every target with many sources" OFF)

# With FISKARO_PCH, a target of twelve or more sources compiles cmake/CommonHeaders.h once (and
# GoogleTest's header where it links it) instead of parsing them again in every file. Off by
# default, so that a file missing an include of its own still fails in a developer's build.
function(fiskaro_precompile target)
  if(NOT FISKARO_PCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 12)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/CommonHeaders.h
    $<$<IN_LIST:testsupport,$<TARGET_PROPERTY:${target},LINK_LIBRARIES>>:<gtest/gtest.h$<ANGLE-R>>)
endfunction()

# Compiler settings shared by every target of our own.
function(fiskaro_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    # GCC 12 reports std::optional members falsely as maybe uninitialised.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  fiskaro_precompile(${target})
endfunction()

# A library target of one subsystem folder; sources are given relative to the folder.
function(fiskaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  fiskaro_target_options(${name})
endfunction()
