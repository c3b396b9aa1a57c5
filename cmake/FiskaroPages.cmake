# Compiles every page source (*.mmf.txt) below source_root with mmftool into out_root at the
# same relative path, named in upper case with the extension .MMF
# (GE/BMP15_jur/GE15GHA.mmf.txt becomes GE/BMP15_jur/GE15GHA.MMF); a page is compiled again
# when its source or the tool changes. The target builds them all; with INSTALL the pages are
# installed in the same layout.
function(fiskaro_compile_pages target source_root out_root)
  cmake_parse_arguments(ARG "INSTALL" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_root}/*.mmf.txt)
  set(outputs)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${source_root} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    get_filename_component(name ${relative} NAME)
    string(REGEX REPLACE "\\.mmf\\.txt$" "" stem ${name})
    string(TOUPPER ${stem} stem)
    cmake_path(APPEND out_root ${folder} OUTPUT_VARIABLE out_folder)
    set(output ${out_folder}/${stem}.MMF)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out_folder}
                       COMMAND mmftool compile ${source} ${output}
                       DEPENDS ${source} mmftool
                       COMMENT "Compiling page description ${relative}")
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

# Compiles every position source (*.pos.txt) below source_root with postool into out_root in
# the same way (GE/BMP15_jur/GE15GHA.pos.txt becomes GE/BMP15_jur/GE15GHA.POS).
function(fiskaro_compile_positions target source_root out_root)
  cmake_parse_arguments(ARG "INSTALL" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_root}/*.pos.txt)
  set(outputs)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${source_root} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    get_filename_component(name ${relative} NAME)
    string(REGEX REPLACE "\\.pos\\.txt$" "" stem ${name})
    string(TOUPPER ${stem} stem)
    cmake_path(APPEND out_root ${folder} OUTPUT_VARIABLE out_folder)
    set(output ${out_folder}/${stem}.POS)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out_folder}
                       COMMAND postool compile ${source} ${output}
                       DEPENDS ${source} postool
                       COMMENT "Compiling position file ${relative}")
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
