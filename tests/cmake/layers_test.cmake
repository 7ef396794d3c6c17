# The layer check, end to end: a small project laid out as the program is
# (four engine layers, app with two ordered folders and a widget kit side by
# side above them, windows above both with a folder per window as modules,
# the main window above the windows, app and gui each with a
# folder "postprocessing", and the composition root in a top folder of its
# own above everything), built with the program's own layer functions. Every include of a higher layer or a sibling,
# in every spelling, must fail the build with a message naming the file and
# the include; downward includes build; a folder in no layer fails the
# configure step.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -DGENERATOR=<gen>
#         -DCXX=<compiler> -P layers_test.cmake

cmake_minimum_required(VERSION 3.25)
set(src ${WORK_DIR}/src)
set(bin ${WORK_DIR}/bin)
file(REMOVE_RECURSE ${WORK_DIR})

file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(LayerFixture CXX)
include(\"${VEXO_SOURCE_DIR}/cmake/Toolchain.cmake\")
include(\"${VEXO_SOURCE_DIR}/cmake/Layers.cmake\")
vexo_engine_layer(low RANK 0 ROOT engine FOLDERS low FILES base.h)
vexo_engine_layer(mid RANK 1 ROOT engine FOLDERS mid LINKS low)
vexo_engine_layer(left RANK 2 ROOT engine FOLDERS left LINKS mid)
vexo_engine_layer(right RANK 2 ROOT engine FOLDERS right LINKS mid)
vexo_layers_cover(engine)

# Libraries of their own, put under the check afterwards.
function(fixture_library name root)
  set(dirs \"\")
  foreach(folder IN LISTS ARGN)
    list(APPEND dirs \${CMAKE_CURRENT_SOURCE_DIR}/\${root}/\${folder})
  endforeach()
  vexo_sources(sources \${dirs})
  add_library(\${name} STATIC \${sources})
  target_include_directories(\${name} PUBLIC \${root})
endfunction()
fixture_library(app app series postprocessing)
target_link_libraries(app PUBLIC left right)
# The compiler would find the gui root's headers from app, as a mistaken link
# of app to the kit would let it: the check alone keeps them out.
target_include_directories(app PRIVATE gui)
vexo_layer(app RANK 3 ROOT app FOLDERS series postprocessing)
vexo_layer_order(app ORDER postprocessing series)
fixture_library(kit gui kit)
target_link_libraries(kit PUBLIC left right)
vexo_layer(kit RANK 3 ROOT gui FOLDERS kit)
fixture_library(windows gui windows postprocessing)
target_link_libraries(windows PUBLIC kit app)
vexo_layer(windows RANK 4 ROOT gui FOLDERS windows postprocessing)
vexo_layer_modules(windows FOLDER windows SHARED common COMPOSITES \"batch=crop\")
fixture_library(mainwindow gui mainwindow)
target_link_libraries(mainwindow PUBLIC windows)
vexo_layer(mainwindow RANK 5 ROOT gui FOLDERS mainwindow)
add_library(program STATIC program/main.cpp)
target_link_libraries(program PUBLIC mainwindow)
vexo_layer(program RANK 6 ROOT program FILES main.cpp)
vexo_layers_cover(app)
vexo_layers_cover(gui)
vexo_layers_cover(program)
")

# One source and one header per folder (folder:name); `extra` is the line a
# case adds to `file`.
set(folders engine/low:low engine/mid:mid engine/left:left engine/right:right
    app/series:series app/postprocessing:app_pp gui/kit:kit gui/windows:windows
    gui/postprocessing:gui_pp gui/mainwindow:mainwindow gui/windows/crop:crop
    gui/windows/batch:batch gui/windows/common:common)
# Downward includes every build must accept.
set(includes_mid "low/low.h;../low/low.h;mid.h")
set(includes_series "left/left.h;low/low.h;postprocessing/app_pp.h")
set(includes_windows "kit/kit.h;series/series.h;low/low.h;postprocessing/app_pp.h;postprocessing/gui_pp.h")
set(includes_gui_pp "postprocessing/gui_pp.h;../windows/windows.h;series/series.h;windows/crop/crop.h")
set(includes_mainwindow "windows/windows.h;postprocessing/gui_pp.h;kit/kit.h;series/series.h;windows/crop/crop.h;windows/batch/batch.h")
# A window includes its own folder, the shared one, the files of windows/
# and the layers below; the composite batch window also the crop window.
set(includes_crop "windows/common/common.h;../common/common.h;windows/windows.h;kit/kit.h;series/series.h")
set(includes_batch "windows/crop/crop.h;windows/common/common.h")
set(includes_common "windows/windows.h;kit/kit.h")
# The composition root includes every layer.
set(includes_program "mainwindow/mainwindow.h;windows/windows.h;kit/kit.h;series/series.h;low/low.h")
function(write_fixture file extra)
  file(WRITE ${src}/engine/base.h "#pragma once\ninline int Base() { return 1; }\n")
  foreach(pair IN LISTS folders)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 path)
    list(GET pair 1 name)
    string(REGEX REPLACE "^[a-z]+/(.*)$" "\\1" folder "${path}")
    file(WRITE ${src}/${path}/${name}.h "#pragma once\nint ${name}();\n")
    set(body "#include \"${folder}/${name}.h\"\n#include <vector>\n#include \"base.h\"\n")
    foreach(include IN LISTS includes_${name})
      string(APPEND body "#include \"${include}\"\n")
    endforeach()
    if("${path}/${name}.cpp" STREQUAL "${file}")
      string(APPEND body "${extra}\n")
    endif()
    string(APPEND body "int ${name}() { return Base(); }\n")
    file(WRITE ${src}/${path}/${name}.cpp "${body}")
  endforeach()
  set(body "")
  foreach(include IN LISTS includes_program)
    string(APPEND body "#include \"${include}\"\n")
  endforeach()
  if("program/main.cpp" STREQUAL "${file}")
    string(APPEND body "${extra}\n")
  endif()
  string(APPEND body "int ProgramMain() { return mainwindow() + kit() + series(); }\n")
  file(WRITE ${src}/program/main.cpp "${body}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/fixture_build.cmake)

write_fixture("" "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
build(TRUE "" "downward, own and system includes")

# file | added line | expected message. Each added include compiles, so only
# the check can fail the build.
set(cases
  "engine/low/low.cpp|#include \"mid/mid.h\"|engine/low/low.cpp: #include \"mid/mid.h\" (it belongs to mid,"
  "engine/mid/mid.cpp|  #  include <left/left.h>|engine/mid/mid.cpp: #include \"left/left.h\""
  "engine/mid/mid.cpp|#include \"../right/right.h\"|engine/mid/mid.cpp: #include \"../right/right.h\""
  "engine/left/left.cpp|#include \"right/right.h\"|engine/left/left.cpp: #include \"right/right.h\""
  # app includes nothing of gui/, through any root or path.
  "app/series/series.cpp|#include \"kit/kit.h\"|app/series/series.cpp: #include \"kit/kit.h\" (it belongs to kit,"
  "app/series/series.cpp|#include <windows/windows.h>|app/series/series.cpp: #include \"windows/windows.h\" (it belongs to windows,"
  "app/postprocessing/app_pp.cpp|#include \"../../gui/kit/kit.h\"|app/postprocessing/app_pp.cpp: #include \"../../gui/kit/kit.h\""
  "app/series/series.cpp|#include \"postprocessing/gui_pp.h\"|app/series/series.cpp: #include \"postprocessing/gui_pp.h\" (it belongs to windows,"
  # Within app, a folder includes only the folders before it in its order.
  "app/postprocessing/app_pp.cpp|#include \"series/series.h\"|app/postprocessing/app_pp.cpp: #include \"series/series.h\" (series is not below postprocessing)"
  "app/postprocessing/app_pp.cpp|#include \"../series/series.h\"|app/postprocessing/app_pp.cpp: #include \"../series/series.h\" (series is not below postprocessing)"
  # The kit includes neither the windows above it nor app beside it.
  "gui/kit/kit.cpp|#include \"windows/windows.h\"|gui/kit/kit.cpp: #include \"windows/windows.h\" (it belongs to windows,"
  "gui/kit/kit.cpp|#include \"postprocessing/gui_pp.h\"|gui/kit/kit.cpp: #include \"postprocessing/gui_pp.h\" (it belongs to windows,"
  "gui/kit/kit.cpp|#include \"../../app/series/series.h\"|gui/kit/kit.cpp: #include \"../../app/series/series.h\" (it belongs to app,"
  "gui/kit/kit.cpp|#include \"mainwindow/mainwindow.h\"|gui/kit/kit.cpp: #include \"mainwindow/mainwindow.h\" (it belongs to mainwindow,"
  # Neither app nor the windows include the main window.
  "app/series/series.cpp|#include \"mainwindow/mainwindow.h\"|app/series/series.cpp: #include \"mainwindow/mainwindow.h\" (it belongs to mainwindow,"
  "gui/windows/windows.cpp|#include \"../mainwindow/mainwindow.h\"|gui/windows/windows.cpp: #include \"../mainwindow/mainwindow.h\" (it belongs to mainwindow,"
  # A window's interface left above it, in the main window, fails its window.
  "gui/windows/crop/crop.cpp|#include \"mainwindow/mainwindow.h\"|gui/windows/crop/crop.cpp: #include \"mainwindow/mainwindow.h\" (it belongs to mainwindow,"
  "gui/windows/common/common.cpp|#include \"../../mainwindow/mainwindow.h\"|gui/windows/common/common.cpp: #include \"../../mainwindow/mainwindow.h\" (it belongs to mainwindow,"
  # A window includes no other window's folder but what its composite names,
  # and the shared folder none.
  "gui/windows/crop/crop.cpp|#include \"windows/batch/batch.h\"|gui/windows/crop/crop.cpp: #include \"windows/batch/batch.h\" (it belongs to the module batch)"
  "gui/windows/crop/crop.cpp|#include \"../batch/batch.h\"|gui/windows/crop/crop.cpp: #include \"../batch/batch.h\" (it belongs to the module batch)"
  "gui/windows/common/common.cpp|#include \"windows/crop/crop.h\"|gui/windows/common/common.cpp: #include \"windows/crop/crop.h\" (it belongs to the module crop)"
  # Nothing includes the composition root.
  "gui/mainwindow/mainwindow.cpp|#include \"../../program/main.cpp\"|gui/mainwindow/mainwindow.cpp: #include \"../../program/main.cpp\" (it belongs to program,"
  "app/postprocessing/app_pp.cpp|#include \"../../program/main.cpp\"|app/postprocessing/app_pp.cpp: #include \"../../program/main.cpp\" (it belongs to program,"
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

foreach(root IN ITEMS engine gui program)
  file(WRITE ${src}/${root}/stray/stray.h "#pragma once\n")
  build(FALSE "${root}/stray belongs to no layer" "a folder of ${root} in no layer")
  file(REMOVE_RECURSE ${src}/${root}/stray)
endforeach()
