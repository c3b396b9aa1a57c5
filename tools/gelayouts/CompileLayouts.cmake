# Compiles every generated page source in SOURCES with MMFTOOL into OUTPUT (GE15GHC.mmf.txt
# becomes GE15GHC.MMF).
file(GLOB sources ${SOURCES}/*.mmf.txt)
file(MAKE_DIRECTORY ${OUTPUT})
foreach(source ${sources})
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE "\\.mmf\\.txt$" "" stem ${name})
  string(TOUPPER ${stem} stem)
  execute_process(COMMAND ${MMFTOOL} compile ${source} ${OUTPUT}/${stem}.MMF RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "mmftool failed on ${source}")
  endif()
endforeach()
