# Fails when a file of a layer includes a file of a layer that is not below it
# (a higher layer or a sibling of the same rank).
# Run by the build (see Layers.cmake):
#   cmake -DCONFIG=<layer>_layer.cmake -DSTAMP=<file> -P check_layer_includes.cmake
# CONFIG sets LAYER_NAME, LAYER_BELOW (the layers below it), LAYER_SOURCE_DIR
# (for the message), LAYER_ROOTS (the include roots, the layer's own first),
# LAYER_ALLOWED (the folders and files it may include), LAYER_OWNED (every
# layer's folders and files as <path>=<layer>) and LAYER_FILES, all absolute.

cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

# The layers' entries are top-level folders and files of their roots.
foreach(pair IN LISTS LAYER_OWNED)
  string(FIND "${pair}" "=" at REVERSE)
  string(SUBSTRING "${pair}" 0 ${at} entry)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${pair}" ${at} -1 "owner_${entry}")
endforeach()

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
file(TOUCH ${STAMP})
