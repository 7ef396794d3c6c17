# The operator cell check, end to end: a planted operator that reads and
# writes cells of its block by number, directly, through an alias of the
# value rows or in a block of its own, must fail the check with each file,
# line and statement; the same operator reading through its table, other
# members named p, and numbered cells named only in comments, pass.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -P operator_cells_test.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(script ${VEXO_SOURCE_DIR}/cmake/check_operator_cells.cmake)

file(WRITE ${WORK_DIR}/planted.cpp "#include \"mp_params.h\"

int MP_calcPixelPlanted(MP_Params* params) {
  const float amount = params->p[1][0];
  params -> p [2][0] = amount; float* row = params->p[3];
  const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
  MP_Params block{};
  block.p[0][0] = p[4][0];
  return int(amount + row[0]);
}
")
file(WRITE ${WORK_DIR}/sound.cpp "#include \"framework/operator_args_view.h\"
#include \"operators/planted/planted_args.h\"

/* Not params->p[1][0] nor
   params->p[2]: */
int MP_calcPixelSound(MP_Params* params) {
  // params->p[1][0] is the amount.
  const MP_ArgView<MP_PlantedArgs> args(params);
  MP_ArgBlock<MP_PlantedArgs>(params).set<\"strength\">(args.get<\"amount\">());
  const float* row = params->previewp[0];
  struct Sums { float p, w; } m{1.0f, 2.0f};
  const float* q = &m.p;
  return int(args.get<\"amount\">() + row[0] + params->lumr + m.p * q[0]);
}
")
file(WRITE ${WORK_DIR}/planted.h "inline float Cell(const MP_Params* p, int row) {
  return p->
      p[row][0];
}
")

include(${CMAKE_CURRENT_LIST_DIR}/source_check_runner.cmake)

run_check(sound sound.cpp)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK_DIR}/sound.stamp)
  message(FATAL_ERROR "the sound source failed the check:\n${out}")
endif()
run_check(planted sound.cpp planted.cpp planted.h)
if(rc EQUAL 0 OR EXISTS ${WORK_DIR}/planted.stamp)
  message(FATAL_ERROR "the planted numbered cells passed the check")
endif()
foreach(expected "planted.cpp:4: const float amount = params->p[1][0];"
                 "planted.cpp:5: params -> p [2][0] = amount; float* row = params->p[3];"
                 "planted.cpp:6: const float(*p)[MP_MAX_PARAMETERSETS] = params->p;"
                 "planted.cpp:8: block.p[0][0] = p[4][0];"
                 "planted.h:2: return p->")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's message does not name \"${expected}\":\n${out}")
  endif()
endforeach()
# One report a line, however many cells it reads.
string(REGEX MATCHALL "planted\\.cpp:5:" reports "${out}")
list(LENGTH reports count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "line 5 was reported ${count} times:\n${out}")
endif()
if(out MATCHES "sound\\.cpp")
  message(FATAL_ERROR "the check named the sound source:\n${out}")
endif()
message(STATUS "the planted numbered cells fail the check:\n${out}")
