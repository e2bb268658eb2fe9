# cmake -DSOURCE_DIR=<source tree> -P CheckRefusesBadIncludes.cmake
# The layer check run over a small tree (fixture/) with four includes against the layers and
# some that follow them: it must fail and name exactly the four.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/fixture -P ${SOURCE_DIR}/cmake/CheckLayers.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with includes against the layers:\n${output}")
endif()
set(expected
  "engine/Director.cpp: includes \"app/Program.h\""
  "services/Store.h: includes \"app/Program.h\""
  "host/Bundle.cpp: includes \"CCNode.h\""
  "net/Session.cpp: includes \"../engine/nodes/CCNode.h\""
  "4 include\\(s\\) against the layers")
foreach(line ${expected})
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the layer check did not report ${line}:\n${output}")
  endif()
endforeach()
message(STATUS "the layer check refuses exactly the includes against the layers")
