# The module check, end to end: a small project whose operator layer has
# family folders as the engine has (two families, a shared frame folder, a
# composite family and a family with one composite file, the registry's files
# beside them), built with the program's own layer functions. A family's
# include of another family, in every spelling, and the shared folder's
# include of a family must fail the build with a message naming the file and
# the include; a composite includes the families it names and no other.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -DGENERATOR=<gen>
#         -DCXX=<compiler> -P modules_test.cmake

cmake_minimum_required(VERSION 3.25)
set(src ${WORK_DIR}/src)
set(bin ${WORK_DIR}/bin)
file(REMOVE_RECURSE ${WORK_DIR})

file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(ModuleFixture CXX)
include(\"${VEXO_SOURCE_DIR}/cmake/Toolchain.cmake\")
include(\"${VEXO_SOURCE_DIR}/cmake/Layers.cmake\")
vexo_engine_layer(base RANK 0 ROOT engine FOLDERS base)
vexo_engine_layer(ops RANK 1 ROOT engine FOLDERS ops LINKS base)
vexo_layer_modules(ops FOLDER ops SHARED frame COMPOSITES \"mix=left\" \"right/right_mix.cpp=left\")
vexo_layers_cover(engine)
")

# One source and one header per folder (folder:name), and the lines each
# source includes in every build.
set(folders base:base ops/left:left ops/right:right ops/frame:frame ops/mix:mix ops/right:right_mix)
set(includes_left "base/base.h;ops/frame/frame.h;ops/families.h;../frame/frame.h")
set(includes_right "ops/frame/frame.h;ops/right/right_mix.h")
set(includes_right_mix "ops/left/left.h")
set(includes_mix "ops/left/left.h;../left/left.h;ops/frame/frame.h")
set(includes_frame "base/base.h;ops/families.h")
function(write_fixture file extra)
  file(WRITE ${src}/engine/ops/families.h "#pragma once\nint Registered();\n")
  set(registry "#include \"ops/families.h\"\n#include \"ops/left/left.h\"\n#include \"ops/right/right.h\"\n")
  file(WRITE ${src}/engine/ops/registry.cpp "${registry}int Registered() { return left() + right(); }\n")
  foreach(pair IN LISTS folders)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 path)
    list(GET pair 1 name)
    file(WRITE ${src}/engine/${path}/${name}.h "#pragma once\nint ${name}();\n")
    set(body "#include \"${path}/${name}.h\"\n")
    foreach(include IN LISTS includes_${name})
      string(APPEND body "#include \"${include}\"\n")
    endforeach()
    if("engine/${path}/${name}.cpp" STREQUAL "${file}")
      string(APPEND body "${extra}\n")
    endif()
    string(APPEND body "int ${name}() { return 1; }\n")
    file(WRITE ${src}/engine/${path}/${name}.cpp "${body}")
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/fixture_build.cmake)

write_fixture("" "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
build(TRUE "" "own folder, frame, registry, lower layer and named composite includes")

# file | added line | expected message. Each added include compiles, so only
# the check can fail the build.
set(cases
  "engine/ops/left/left.cpp|#include \"ops/right/right.h\"|engine/ops/left/left.cpp: #include \"ops/right/right.h\" (it belongs to the module right)"
  "engine/ops/left/left.cpp|#include \"../right/right.h\"|engine/ops/left/left.cpp: #include \"../right/right.h\" (it belongs to the module right)"
  "engine/ops/left/left.cpp|  #  include <ops/mix/mix.h>|engine/ops/left/left.cpp: #include \"ops/mix/mix.h\" (it belongs to the module mix)"
  # The shared folder includes no family.
  "engine/ops/frame/frame.cpp|#include \"ops/left/left.h\"|engine/ops/frame/frame.cpp: #include \"ops/left/left.h\" (it belongs to the module left)"
  # A composite includes the families it names and no other.
  "engine/ops/mix/mix.cpp|#include \"ops/right/right.h\"|engine/ops/mix/mix.cpp: #include \"ops/right/right.h\" (it belongs to the module right)"
  # A composite file does not open its family to the other files.
  "engine/ops/right/right.cpp|#include \"ops/left/left.h\"|engine/ops/right/right.cpp: #include \"ops/left/left.h\" (it belongs to the module left)"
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
