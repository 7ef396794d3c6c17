# Fails when a file of an engine layer includes an engine header outside the
# folders the layer may use (its own and those of the layers below it).
# Run by the build (see EngineLayers.cmake):
#   cmake -DCONFIG=<layer>_layer.cmake -DSTAMP=<file> -P check_layer_includes.cmake
# CONFIG sets LAYER_NAME, LAYER_ROOT, LAYER_ALLOWED (top-level folder and file
# names below LAYER_ROOT) and LAYER_FILES (absolute paths).

cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

set(directive "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(violations "")
foreach(file IN LISTS LAYER_FILES)
  get_filename_component(dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "${directive}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${directive}")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    # Resolve as the compiler would: the including file's folder first, then
    # the shared root. What resolves to neither (system, Qt) is not checked.
    cmake_path(SET local NORMALIZE "${dir}/${name}")
    cmake_path(SET rooted NORMALIZE "${LAYER_ROOT}/${name}")
    if(EXISTS "${local}" AND NOT IS_DIRECTORY "${local}")
      set(resolved "${local}")
    elseif(EXISTS "${rooted}" AND NOT IS_DIRECTORY "${rooted}")
      set(resolved "${rooted}")
    else()
      continue()
    endif()
    file(RELATIVE_PATH relative "${LAYER_ROOT}" "${resolved}")
    if(relative MATCHES "^\\.\\./")
      continue()
    endif()
    string(REGEX REPLACE "/.*$" "" top "${relative}")
    if(NOT top IN_LIST LAYER_ALLOWED)
      file(RELATIVE_PATH shown "${LAYER_ROOT}" "${file}")
      list(APPEND violations "  ${shown}: #include \"${name}\" (${top} is not below this layer)")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  list(JOIN LAYER_ALLOWED ", " allowed)
  message(FATAL_ERROR "${LAYER_NAME} includes a higher engine layer; it may include only ${allowed}:\n${text}")
endif()
file(TOUCH ${STAMP})
