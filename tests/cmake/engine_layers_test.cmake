# The engine's layer check, end to end: a small project of four layers built
# with the engine's own layer functions. Every include of a higher layer or a
# sibling, in every spelling, must fail the build with a message naming the
# file and the include; downward includes build; a folder in no layer fails
# the configure step.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -DGENERATOR=<gen>
#         -DCXX=<compiler> -P engine_layers_test.cmake

cmake_minimum_required(VERSION 3.25)
set(src ${WORK_DIR}/src)
set(bin ${WORK_DIR}/bin)
file(REMOVE_RECURSE ${WORK_DIR})

file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(LayerFixture CXX)
include(${VEXO_SOURCE_DIR}/cmake/Toolchain.cmake)
include(${VEXO_SOURCE_DIR}/cmake/EngineLayers.cmake)
vexo_engine_layer(low RANK 0 FOLDERS low FILES base.h)
vexo_engine_layer(mid RANK 1 FOLDERS mid LINKS low)
vexo_engine_layer(left RANK 2 FOLDERS left LINKS mid)
vexo_engine_layer(right RANK 2 FOLDERS right LINKS mid)
vexo_engine_layers_cover(\${CMAKE_CURRENT_SOURCE_DIR})
")

# One source and one header per layer; `extra` is the line a case adds to `file`.
function(write_fixture file extra)
  file(WRITE ${src}/base.h "#pragma once\ninline int Base() { return 1; }\n")
  foreach(layer IN ITEMS low mid left right)
    file(WRITE ${src}/${layer}/${layer}.h "#pragma once\nint ${layer}();\n")
    set(body "#include \"${layer}/${layer}.h\"\n#include <vector>\n#include \"base.h\"\n")
    if(layer STREQUAL "mid")
      string(APPEND body "#include \"low/low.h\"\n#include \"../low/low.h\"\n#include \"mid.h\"\n")
    endif()
    if("${layer}/${layer}.cpp" STREQUAL "${file}")
      string(APPEND body "${extra}\n")
    endif()
    string(APPEND body "int ${layer}() { return Base(); }\n")
    file(WRITE ${src}/${layer}/${layer}.cpp "${body}")
  endforeach()
endfunction()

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

write_fixture("" "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
build(TRUE "" "downward, own and system includes")

# file | added line | expected message
set(cases
  "low/low.cpp|#include \"mid/mid.h\"|low/low.cpp: #include \"mid/mid.h\""
  "mid/mid.cpp|  #  include <left/left.h>|mid/mid.cpp: #include \"left/left.h\""
  "mid/mid.cpp|#include \"../right/right.h\"|mid/mid.cpp: #include \"../right/right.h\""
  "left/left.cpp|#include \"right/right.h\"|left/left.cpp: #include \"right/right.h\""
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 message)
  write_fixture("${file}" "${line}")
  build(FALSE "${message}" "${file}: ${line}")
endforeach()

write_fixture("" "")
build(TRUE "" "the fixed tree builds again")

file(WRITE ${src}/stray/stray.h "#pragma once\n")
build(FALSE "stray belongs to no engine layer" "a folder in no layer")
