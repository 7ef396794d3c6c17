# The program is built in layers: the engine's libraries, app above them, the
# widget kit beside app, the windows and the main window above both, and the
# program's composition root on top. A layer may include its own files and
# those of every layer of a lower rank; the compiler alone would accept more
# (layers share include roots, and "../" reaches anywhere), so every layer
# runs check_layer_includes.cmake over its own sources before it compiles
# (target <target>_includes), and an include of a higher layer or of a
# sibling on the same rank fails the build.
#
# vexo_layer(<target> RANK <n> [FOLDERS <dir>...] [FILES <file>...] [ROOT <dir>])
#   Puts the given folders and files of an existing target under the check.
#   They are relative to ROOT (default: the calling directory), the include
#   root the target's files are found from. Layers are declared bottom first.
#
# vexo_engine_layer(<target> RANK <n> [FOLDERS <dir>...] [FILES <file>...]
#                   [LINKS <target>...] [ROOT <dir>])
#   A static library over the folders and files, with ROOT as its include
#   root, linking LINKS, checked as vexo_layer.
#
# vexo_layer_modules(<target> FOLDER <dir> [SHARED <sub>...]
#                    [COMPOSITES <module>[/<file>]=<module>[,<module>...]...])
#   Makes the subfolders of <dir> (relative to the layer's root) modules of
#   the layer: a file of a module includes, within <dir>, only its own
#   module, the SHARED subfolders and the files directly in <dir>; a SHARED
#   subfolder includes no module. A composite (a whole module, or one file
#   of it, relative to <dir>) may also include the modules named after "=".
#   The layer's own rule holds for everything outside <dir>.
#
# vexo_layer_order(<target> ORDER <folder>[,<folder>...]...)
#   Orders the folders of a layer, bottom first: a file of a folder includes,
#   within the layer, only its own folder and the folders of the ranks before
#   it; folders of one rank (named together, separated by ",") do not include
#   each other. Every folder of the layer stands in the table, and every
#   folder of the table exists.
#
# vexo_layers_cover(<root>) fails the configure step when an entry of <root>
# belongs to no layer, so that no new folder escapes the check.
#
# Every layer's check knows every layer of the project: the check's inputs are
# written once all of them are declared, at the end of the top directory.

# The sources of a layer: every source of its folders, then its single files.
function(_vexo_layer_sources out root folders files)
  set(sources "")
  foreach(dir IN LISTS folders)
    vexo_sources(found ${root}/${dir})
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS files)
    list(APPEND sources ${root}/${file})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(vexo_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "RANK;ROOT" "FOLDERS;FILES")
  if(NOT DEFINED L_RANK)
    message(FATAL_ERROR "vexo_layer(${target}): RANK missing")
  endif()
  if(NOT L_ROOT)
    set(L_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  cmake_path(ABSOLUTE_PATH L_ROOT NORMALIZE)
  string(REGEX REPLACE "/$" "" L_ROOT "${L_ROOT}")

  set(entries "")
  foreach(entry IN LISTS L_FOLDERS L_FILES)
    list(APPEND entries ${L_ROOT}/${entry})
  endforeach()

  get_property(declared GLOBAL PROPERTY VEXO_LAYERS)
  set(below "")
  set(allowed ${entries})
  foreach(other IN LISTS declared)
    get_property(rank GLOBAL PROPERTY VEXO_LAYER_RANK_${other})
    if(rank GREATER L_RANK)
      message(FATAL_ERROR "vexo_layer(${target}): declared after ${other} of the higher rank ${rank}")
    endif()
    if(rank LESS L_RANK)
      get_property(other_entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${other})
      list(APPEND allowed ${other_entries})
      list(APPEND below ${other})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VEXO_LAYERS ${target})
  set_property(GLOBAL PROPERTY VEXO_LAYER_RANK_${target} ${L_RANK})
  set_property(GLOBAL PROPERTY VEXO_LAYER_ROOT_${target} ${L_ROOT})
  set_property(GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${target} ${entries})
  set_property(GLOBAL PROPERTY VEXO_LAYER_ALLOWED_${target} ${allowed})
  set_property(GLOBAL PROPERTY VEXO_LAYER_BELOW_${target} ${below})

  _vexo_layer_sources(sources "${L_ROOT}" "${L_FOLDERS}" "${L_FILES}")
  set_property(GLOBAL PROPERTY VEXO_LAYER_SOURCES_${target} ${sources})

  set(config ${CMAKE_CURRENT_BINARY_DIR}/${target}_layer.cmake)
  set_property(GLOBAL PROPERTY VEXO_LAYER_CONFIG_${target} ${config})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_layer_includes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${sources} ${config} ${script}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  # A target of its own, so the check waits for nothing the layer links and
  # runs before the layer's first compile.
  add_custom_target(${target}_includes ALL DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)

  get_property(deferred GLOBAL PROPERTY VEXO_LAYERS_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY VEXO_LAYERS_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _vexo_layers_write_checks)
  endif()
endfunction()

function(vexo_layer_modules target)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "FOLDER" "SHARED;COMPOSITES")
  get_property(root GLOBAL PROPERTY VEXO_LAYER_ROOT_${target})
  if(NOT root OR NOT M_FOLDER)
    message(FATAL_ERROR "vexo_layer_modules(${target}): not a layer, or FOLDER missing")
  endif()
  set(dir ${root}/${M_FOLDER})
  set(composites "")
  foreach(entry IN LISTS M_COMPOSITES)
    if(NOT entry MATCHES "^([^=]+)=([^=]+)$")
      message(FATAL_ERROR "vexo_layer_modules(${target}): \"${entry}\" is not <path>=<module>,...")
    endif()
    if(NOT EXISTS ${dir}/${CMAKE_MATCH_1})
      message(FATAL_ERROR "vexo_layer_modules(${target}): the composite ${M_FOLDER}/${CMAKE_MATCH_1} does not exist")
    endif()
    string(REPLACE "," "|" uses "${CMAKE_MATCH_2}")
    list(APPEND composites "${dir}/${CMAKE_MATCH_1}=${uses}")
  endforeach()
  set_property(GLOBAL PROPERTY VEXO_LAYER_MODULE_DIR_${target} ${dir})
  set_property(GLOBAL PROPERTY VEXO_LAYER_MODULE_SHARED_${target} ${M_SHARED})
  set_property(GLOBAL PROPERTY VEXO_LAYER_MODULE_COMPOSITES_${target} ${composites})
endfunction()

function(vexo_layer_order target)
  cmake_parse_arguments(PARSE_ARGV 1 O "" "" "ORDER")
  get_property(root GLOBAL PROPERTY VEXO_LAYER_ROOT_${target})
  get_property(entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${target})
  if(NOT root OR NOT O_ORDER)
    message(FATAL_ERROR "vexo_layer_order(${target}): not a layer, or ORDER missing")
  endif()
  set(order "")
  set(listed "")
  set(rank 0)
  foreach(step IN LISTS O_ORDER)
    string(REPLACE "," ";" folders "${step}")
    foreach(folder IN LISTS folders)
      if(NOT IS_DIRECTORY ${root}/${folder})
        message(FATAL_ERROR "vexo_layer_order(${target}): the folder ${folder} does not exist")
      endif()
      if(folder IN_LIST listed)
        message(FATAL_ERROR "vexo_layer_order(${target}): ${folder} is named twice")
      endif()
      list(APPEND listed ${folder})
      list(APPEND order "${root}/${folder}=${rank}")
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  foreach(entry IN LISTS entries)
    cmake_path(GET entry FILENAME name)
    if(IS_DIRECTORY ${entry} AND NOT name IN_LIST listed)
      message(FATAL_ERROR "vexo_layer_order(${target}): the folder ${name} has no place in the order: "
                          "add it to the table in the build file that declares ${target}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VEXO_LAYER_ORDER_${target} ${order})
endfunction()

function(vexo_engine_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "RANK;ROOT" "FOLDERS;FILES;LINKS")
  if(NOT L_ROOT)
    set(L_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  _vexo_layer_sources(sources "${L_ROOT}" "${L_FOLDERS}" "${L_FILES}")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${L_ROOT})
  if(L_LINKS)
    target_link_libraries(${target} PUBLIC ${L_LINKS})
  endif()
  vexo_layer(${target} RANK ${L_RANK} ROOT ${L_ROOT} FOLDERS ${L_FOLDERS} FILES ${L_FILES})
endfunction()

# The check's input per layer: its files, the include roots to resolve from
# (its own first, as the compiler searches), what it may include, and which
# layer owns each entry, for the message.
function(_vexo_layers_write_checks)
  get_property(declared GLOBAL PROPERTY VEXO_LAYERS)
  set(all_roots "")
  set(owned "")
  foreach(layer IN LISTS declared)
    get_property(root GLOBAL PROPERTY VEXO_LAYER_ROOT_${layer})
    list(APPEND all_roots ${root})
    get_property(entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${layer})
    foreach(entry IN LISTS entries)
      list(APPEND owned "${entry}=${layer}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES all_roots)
  foreach(layer IN LISTS declared)
    get_property(root GLOBAL PROPERTY VEXO_LAYER_ROOT_${layer})
    get_property(allowed GLOBAL PROPERTY VEXO_LAYER_ALLOWED_${layer})
    get_property(below GLOBAL PROPERTY VEXO_LAYER_BELOW_${layer})
    get_property(sources GLOBAL PROPERTY VEXO_LAYER_SOURCES_${layer})
    get_property(config GLOBAL PROPERTY VEXO_LAYER_CONFIG_${layer})
    get_property(module_dir GLOBAL PROPERTY VEXO_LAYER_MODULE_DIR_${layer})
    get_property(module_shared GLOBAL PROPERTY VEXO_LAYER_MODULE_SHARED_${layer})
    get_property(module_composites GLOBAL PROPERTY VEXO_LAYER_MODULE_COMPOSITES_${layer})
    get_property(folder_order GLOBAL PROPERTY VEXO_LAYER_ORDER_${layer})
    set(roots ${root} ${all_roots})
    list(REMOVE_DUPLICATES roots)
    file(CONFIGURE OUTPUT ${config} CONTENT
"set(LAYER_NAME [[${layer}]])
set(LAYER_BELOW [[${below}]])
set(LAYER_SOURCE_DIR [[${CMAKE_SOURCE_DIR}]])
set(LAYER_ROOTS [[${roots}]])
set(LAYER_ALLOWED [[${allowed}]])
set(LAYER_OWNED [[${owned}]])
set(LAYER_FILES [[${sources}]])
set(LAYER_MODULE_DIR [[${module_dir}]])
set(LAYER_MODULE_SHARED [[${module_shared}]])
set(LAYER_MODULE_COMPOSITES [[${module_composites}]])
set(LAYER_FOLDER_ORDER [[${folder_order}]])
")
  endforeach()
endfunction()

function(vexo_layers_cover root)
  cmake_path(ABSOLUTE_PATH root NORMALIZE)
  string(REGEX REPLACE "/$" "" root "${root}")
  get_property(declared GLOBAL PROPERTY VEXO_LAYERS)
  # The build file and the folder's notes belong to no layer.
  set(covered ${root}/CMakeLists.txt ${root}/README.md)
  foreach(layer IN LISTS declared)
    get_property(entries GLOBAL PROPERTY VEXO_LAYER_ENTRIES_${layer})
    list(APPEND covered ${entries})
  endforeach()
  file(GLOB present CONFIGURE_DEPENDS ${root}/*)
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST covered)
      message(FATAL_ERROR "${entry} belongs to no layer: add it to a layer in ${root}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()
