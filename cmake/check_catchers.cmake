# Fails the web build when a function named to catch exceptions is no
# longer defined in the library by that link name (a signature changed):
# its catch would silently stop working. Run with -DNM=, -DLIBRARY= and
# -DNAMES= (link names separated by commas; main lives in the program).
execute_process(COMMAND "${NM}" --defined-only "${LIBRARY}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${LIBRARY}: ${errors}")
endif()
string(REPLACE "," ";" names "${NAMES}")
foreach(name IN LISTS names)
  if(name STREQUAL "main")
    continue()
  endif()
  string(FIND "${symbols}" " ${name}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The web edition catches exceptions in ${name}, which ${LIBRARY} "
      "does not define: give ZORVA_WEB_CATCHERS in CMakeLists.txt the function's new link name.")
  endif()
endforeach()
