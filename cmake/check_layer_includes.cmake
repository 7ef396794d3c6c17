# Fails when a file of a layer includes a file of a layer that is not below it
# (a higher layer or a sibling of the same rank).
# Run by the build (see Layers.cmake):
#   cmake -DCONFIG=<layer>_layer.cmake -DSTAMP=<file> -P check_layer_includes.cmake
# CONFIG sets LAYER_NAME, LAYER_BELOW (the layers below it), LAYER_SOURCE_DIR
# (for the message), LAYER_ROOTS (the include roots, the layer's own first),
# LAYER_ALLOWED (the folders and files it may include), LAYER_OWNED (every
# layer's folders and files as <path>=<layer>) and LAYER_FILES, all absolute.
# A layer with modules (vexo_layer_modules) also sets LAYER_MODULE_DIR, the
# folder whose subfolders are its modules, LAYER_MODULE_SHARED, the names of
# the subfolders every module may include, and LAYER_MODULE_COMPOSITES, as
# <absolute module or file>=<module>|<module>..., what a composite may
# include besides; then a module's include of another module fails as well.
# A layer with a folder order (vexo_layer_order) sets LAYER_FOLDER_ORDER, as
# <absolute folder>=<rank>; then an include of a folder of the same or a
# higher rank fails too.

cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

# The layers' entries are top-level folders and files of their roots.
# Sets <prefix><key> to <value> for each "key=value" of a list (the last "="
# splits, so keys may hold one).
macro(_split_pairs list prefix)
  foreach(pair IN LISTS ${list})
    string(FIND "${pair}" "=" at REVERSE)
    string(SUBSTRING "${pair}" 0 ${at} key)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 "${prefix}${key}")
  endforeach()
endmacro()

_split_pairs(LAYER_OWNED owner_)

# The module a path lies in ("" for the files directly in the module folder
# and for everything outside it).
function(_module_of path out)
  set(module "")
  if(LAYER_MODULE_DIR)
    string(FIND "${path}" "${LAYER_MODULE_DIR}/" at)
    if(at EQUAL 0)
      file(RELATIVE_PATH relative "${LAYER_MODULE_DIR}" "${path}")
      if(relative MATCHES "^([^/]+)/")
        set(module "${CMAKE_MATCH_1}")
      endif()
    endif()
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

# Whether `file` of module `from` may include module `to`: the files outside
# the modules (the registry) may include every module, a module its own, the
# shared ones and what its composite entry names; a shared one no module.
function(_module_may file from to out)
  set(may FALSE)
  if(from STREQUAL "" OR to STREQUAL "" OR to STREQUAL from OR to IN_LIST LAYER_MODULE_SHARED)
    set(may TRUE)
  elseif(NOT from IN_LIST LAYER_MODULE_SHARED)
    foreach(composite IN LISTS LAYER_MODULE_COMPOSITES)
      string(FIND "${composite}" "=" at REVERSE)
      string(SUBSTRING "${composite}" 0 ${at} path)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${composite}" ${at} -1 uses)
      string(REPLACE "|" ";" uses "${uses}")
      string(FIND "${file}" "${path}/" inside)
      if((file STREQUAL path OR inside EQUAL 0) AND to IN_LIST uses)
        set(may TRUE)
        break()
      endif()
    endforeach()
  endif()
  set(${out} ${may} PARENT_SCOPE)
endfunction()

_split_pairs(LAYER_FOLDER_ORDER rank_)

# The ordered folder a path lies in ("" for none).
function(_ordered_folder_of path out)
  set(found "")
  foreach(pair IN LISTS LAYER_FOLDER_ORDER)
    string(FIND "${pair}" "=" at REVERSE)
    string(SUBSTRING "${pair}" 0 ${at} folder)
    string(FIND "${path}" "${folder}/" inside)
    if(inside EQUAL 0)
      set(found "${folder}")
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(directive "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(violations "")
set(module_violations "")
set(order_violations "")
foreach(file IN LISTS LAYER_FILES)
  get_filename_component(dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "${directive}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${directive}")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    # Resolve as the compiler would: the including file's folder first, then
    # the include roots. What resolves to none of them (system, Qt) is not
    # checked.
    set(resolved "")
    set(bases "${dir}" ${LAYER_ROOTS})
    foreach(base IN LISTS bases)
      cmake_path(SET candidate NORMALIZE "${base}/${name}")
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        set(resolved "${candidate}")
        break()
      endif()
    endforeach()
    if(NOT resolved)
      continue()
    endif()
    _module_of("${file}" from)
    _module_of("${resolved}" to)
    _module_may("${file}" "${from}" "${to}" may)
    if(NOT may)
      file(RELATIVE_PATH shown "${LAYER_SOURCE_DIR}" "${file}")
      list(APPEND module_violations "  ${shown}: #include \"${name}\" (it belongs to the module ${to})")
    endif()
    if(LAYER_FOLDER_ORDER)
      _ordered_folder_of("${file}" from_folder)
      _ordered_folder_of("${resolved}" to_folder)
      if(from_folder AND to_folder AND NOT from_folder STREQUAL to_folder
         AND NOT "${rank_${to_folder}}" LESS "${rank_${from_folder}}")
        file(RELATIVE_PATH shown "${LAYER_SOURCE_DIR}" "${file}")
        cmake_path(GET from_folder FILENAME from_name)
        cmake_path(GET to_folder FILENAME to_name)
        list(APPEND order_violations
             "  ${shown}: #include \"${name}\" (${to_name} is not below ${from_name})")
      endif()
    endif()
    # The entry of the root the file lies in: the root and the first step.
    set(entry "")
    foreach(root IN LISTS LAYER_ROOTS)
      string(FIND "${resolved}" "${root}/" at)
      if(at EQUAL 0)
        file(RELATIVE_PATH relative "${root}" "${resolved}")
        string(REGEX REPLACE "/.*$" "" top "${relative}")
        set(entry "${root}/${top}")
        break()
      endif()
    endforeach()
    if(NOT entry OR entry IN_LIST LAYER_ALLOWED)
      continue()
    endif()
    if(DEFINED "owner_${entry}")
      set(why "it belongs to ${owner_${entry}}, which is not below this layer")
    else()
      set(why "it belongs to no layer")
    endif()
    file(RELATIVE_PATH shown "${LAYER_SOURCE_DIR}" "${file}")
    list(APPEND violations "  ${shown}: #include \"${name}\" (${why})")
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  if(LAYER_BELOW)
    list(JOIN LAYER_BELOW ", " below)
    set(may "its own files and those of ${below}")
  else()
    set(may "only its own files")
  endif()
  message(FATAL_ERROR "${LAYER_NAME} includes a layer that is not below it; it may include ${may}:\n${text}")
endif()
if(module_violations)
  list(JOIN module_violations "\n" text)
  file(RELATIVE_PATH folder "${LAYER_SOURCE_DIR}" "${LAYER_MODULE_DIR}")
  list(JOIN LAYER_MODULE_SHARED ", " shared)
  message(FATAL_ERROR "A module of ${folder} includes another module; a module includes only its own folder, "
                      "${shared}, the files of ${folder} and the layers below (composites are listed by name):\n${text}")
endif()
if(order_violations)
  list(JOIN order_violations "\n" text)
  message(FATAL_ERROR "A folder of ${LAYER_NAME} includes a folder that is not below it in the layer's folder "
                      "order (the table beside vexo_layer_order):\n${text}")
endif()
file(TOUCH ${STAMP})
