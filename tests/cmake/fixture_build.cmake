# build(<expect_success> <expected_text> <what>): builds the fixture project in
# ${bin} and fails the test unless the build passes, or fails with the
# expected text in its output. Shared by the layer and module checks' tests.
function(build expect_success expected_text what)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${bin} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(expect_success AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: the build failed:\n${out}")
  endif()
  if(NOT expect_success)
    if(rc EQUAL 0)
      message(FATAL_ERROR "${what}: the build passed")
    endif()
    # CMake wraps long messages at path-dependent places: compare with the
    # white space folded.
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
    string(FIND "${flat}" "${expected_text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: the build failed without \"${expected_text}\":\n${out}")
    endif()
  endif()
  message(STATUS "${what}: as expected")
endfunction()
