# The source checks' tests (*_test.cmake) run their check with this: the
# check ${script} on the files of ${WORK_DIR} named, as the build runs it
# (a list file, a stamp); `rc` and `out` (its messages) come back.
#   include(source_check_runner.cmake); run_check(<name> <file>...)
function(run_check name)
  file(WRITE ${WORK_DIR}/${name}.txt "")
  foreach(file IN LISTS ARGN)
    file(APPEND ${WORK_DIR}/${name}.txt "${WORK_DIR}/${file}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIST=${WORK_DIR}/${name}.txt -DSTAMP=${WORK_DIR}/${name}.stamp
                          -P ${script}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()
