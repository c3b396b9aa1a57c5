# Compiler settings shared by every target of our own.
function(fiskaro_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    # GCC 12 reports std::optional members falsely as maybe uninitialised.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# A library target of one subsystem folder; sources are given relative to the folder.
function(fiskaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  fiskaro_target_options(${name})
endfunction()
