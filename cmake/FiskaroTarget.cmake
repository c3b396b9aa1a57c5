option(FISKARO_PCH "Precompile the common headers once and share them among the larger targets" OFF)

# With FISKARO_PCH, cmake/CommonHeaders.h is compiled once for all libraries and once for the
# test programs (with GoogleTest's header), and every target of twelve or more sources reuses
# that header instead of parsing the same headers again in every file: targets of one kind
# compile with the same flags, so one precompiled header serves them all and the build folder
# holds two of them instead of one per target. A folder names the anchor its targets reuse in
# FISKARO_PCH_FROM; empty gives a target its own. Off by default, so that a file missing an
# include of its own still fails in a developer's build.
set(FISKARO_PCH_FROM fiskaro_pch_libs)

# The target whose precompiled header the targets of one kind reuse; LINKS give it their flags.
function(fiskaro_pch_anchor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  if(NOT FISKARO_PCH)
    return()
  endif()
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/PchAnchor.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  fiskaro_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/CommonHeaders.h ${ARG_HEADERS})
endfunction()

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
  if(FISKARO_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${FISKARO_PCH_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/CommonHeaders.h
      $<$<IN_LIST:testsupport,$<TARGET_PROPERTY:${target},LINK_LIBRARIES>>:<gtest/gtest.h$<ANGLE-R>>)
  endif()
endfunction()

# The warnings every target of our own compiles with.
function(fiskaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    # GCC 12 reports std::optional members falsely as maybe uninitialised.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# Compiler settings shared by every target of our own.
function(fiskaro_target_options target)
  fiskaro_warnings(${target})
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
