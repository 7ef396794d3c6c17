# The typed argument view rejects an identifier its table does not declare at
# compile time: the probe compiles as it stands and fails with the unknown
# identifier switched on.
set(probe ${CMAKE_CURRENT_LIST_DIR}/arg_view_probe.cpp)
set(flags -std=c++20 -fsyntax-only -I${VEXO_SOURCE_DIR}/engine ${probe})
execute_process(COMMAND ${CXX} ${flags} RESULT_VARIABLE known ERROR_VARIABLE knownErr)
if(NOT known EQUAL 0)
  message(FATAL_ERROR "the probe with a known identifier does not compile:\n${knownErr}")
endif()
execute_process(COMMAND ${CXX} -DVEXO_UNKNOWN_IDENTIFIER ${flags} RESULT_VARIABLE unknown ERROR_VARIABLE unknownErr)
if(unknown EQUAL 0)
  message(FATAL_ERROR "an unknown identifier compiled")
endif()
if(NOT unknownErr MATCHES "UnknownArgument")
  message(FATAL_ERROR "the unknown identifier failed for another reason:\n${unknownErr}")
endif()
