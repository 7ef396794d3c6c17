# The engine is built as one static library per layer, each linking only the
# layers below it. All layers share one include root, so the compiler alone
# would accept an include of a higher layer; every layer therefore runs
# check_layer_includes.cmake over its own sources as a build step, and an
# include of a higher layer (or of a sibling on the same rank) fails the build.
#
# vexo_engine_layer(<target> RANK <n> [FOLDERS <dir>...] [FILES <file>...]
#                   [LINKS <target>...] [ROOT <dir>])
#   Folders and files are relative to ROOT (default: the calling directory).
#   A layer may include its own folders and files and those of every layer of
#   a lower rank declared before it. Layers are declared bottom first.
#
# vexo_engine_layers_cover(<root>) fails the configure step when an entry of
# <root> belongs to no layer, so that no new folder escapes the check.

set(VEXO_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

function(vexo_engine_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "RANK;ROOT" "FOLDERS;FILES;LINKS")
  if(NOT DEFINED L_RANK)
    message(FATAL_ERROR "vexo_engine_layer(${target}): RANK missing")
  endif()
  if(NOT L_ROOT)
    set(L_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()

  get_property(declared GLOBAL PROPERTY VEXO_ENGINE_LAYERS)
  set(allowed ${L_FOLDERS} ${L_FILES})
  foreach(other IN LISTS declared)
    get_property(rank GLOBAL PROPERTY VEXO_LAYER_RANK_${other})
    if(rank GREATER L_RANK)
      message(FATAL_ERROR "vexo_engine_layer(${target}): declared after ${other} of the higher rank ${rank}")
    endif()
    if(rank LESS L_RANK)
      get_property(entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${other})
      list(APPEND allowed ${entries})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VEXO_ENGINE_LAYERS ${target})
  set_property(GLOBAL PROPERTY VEXO_LAYER_RANK_${target} ${L_RANK})
  set_property(GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${target} ${L_FOLDERS} ${L_FILES})

  set(sources "")
  foreach(dir IN LISTS L_FOLDERS)
    vexo_sources(found ${L_ROOT}/${dir})
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS L_FILES)
    list(APPEND sources ${L_ROOT}/${file})
  endforeach()

  # The check's input: the layer's files and what they may include.
  set(config ${CMAKE_CURRENT_BINARY_DIR}/${target}_layer.cmake)
  file(CONFIGURE OUTPUT ${config} CONTENT
"set(LAYER_NAME [[${target}]])
set(LAYER_ROOT [[${L_ROOT}]])
set(LAYER_ALLOWED [[${allowed}]])
set(LAYER_FILES [[${sources}]])
")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DSTAMP=${stamp} -P ${VEXO_LAYER_CHECK_SCRIPT}
    DEPENDS ${sources} ${config} ${VEXO_LAYER_CHECK_SCRIPT}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)

  add_library(${target} STATIC ${sources} ${stamp})
  target_include_directories(${target} PUBLIC ${L_ROOT})
  if(L_LINKS)
    target_link_libraries(${target} PUBLIC ${L_LINKS})
  endif()
endfunction()

function(vexo_engine_layers_cover root)
  get_property(declared GLOBAL PROPERTY VEXO_ENGINE_LAYERS)
  set(covered CMakeLists.txt)
  foreach(layer IN LISTS declared)
    get_property(entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${layer})
    list(APPEND covered ${entries})
  endforeach()
  file(GLOB present RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*)
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST covered)
      message(FATAL_ERROR "${root}/${entry} belongs to no engine layer: add it to a layer in ${root}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()
