# Compiles every readable source (*.<suffix>.txt) below source_root with tool into out_root at
# the same relative path, named in upper case with the extension <EXT>; a file is compiled
# again when its source or the tool changes. The target builds them all; with INSTALL the
# files are installed in the same layout; EXCLUDE leaves out the sources whose path matches
# the regular expression.
function(fiskaro_compile_sources target tool suffix ext what source_root out_root)
  cmake_parse_arguments(ARG "INSTALL" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_root}/*.${suffix}.txt)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(outputs)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${source_root} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    get_filename_component(name ${relative} NAME)
    string(REGEX REPLACE "\\.${suffix}\\.txt$" "" stem ${name})
    string(TOUPPER ${stem} stem)
    cmake_path(APPEND out_root ${folder} OUTPUT_VARIABLE out_folder)
    set(output ${out_folder}/${stem}.${ext})
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out_folder}
                       COMMAND ${tool} compile ${source} ${output}
                       DEPENDS ${source} ${tool}
                       COMMENT "Compiling ${what} ${relative}")
    list(APPEND outputs ${output})
    if(ARG_INSTALL)
      if(folder STREQUAL "")
        set(folder .)
      endif()
      install(FILES ${output} DESTINATION ${folder})
    endif()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# Page descriptions: GE/BMP15_jur/GE15GHA.mmf.txt becomes GE/BMP15_jur/GE15GHA.MMF.
function(fiskaro_compile_pages target source_root out_root)
  fiskaro_compile_sources(${target} mmftool mmf MMF "page description" ${source_root} ${out_root} ${ARGN})
endfunction()

# Position files: GE/BMP15_jur/GE15GHA.pos.txt becomes GE/BMP15_jur/GE15GHA.POS.
function(fiskaro_compile_positions target source_root out_root)
  fiskaro_compile_sources(${target} postool pos POS "position file" ${source_root} ${out_root} ${ARGN})
endfunction()
