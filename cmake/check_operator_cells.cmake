# Fails when an operator source reads or writes a value cell of a parameter
# block by number (`params->p[row][column]`, `block.p[row]`) or takes the
# value rows whole (`params->p`, an alias to index). Operators read their
# arguments through their tables (MP_ArgView and MP_ArgBlock in
# framework/operator_args_view.h), so a row moved in a table moves every
# read with it and a read the table does not hold fails to compile; a
# numbered cell escapes both. Comments are not read. Run by the build (see
# engine/CMakeLists.txt):
#   cmake -DLIST=<file naming one source a line> [-DSTAMP=<file>] -P check_operator_cells.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/source_scan.cmake")
file(STRINGS "${LIST}" files)
set(cell "(->[ \t\r\n]*p([^A-Za-z0-9_]|$)|\\.[ \t\r\n]*p[ \t\r\n]*\\[)")
set(found "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  # Most sources hold none: only those that do are read closely.
  if(NOT text MATCHES "[.>][ \t\r\n]*p")
    continue()
  endif()
  vexo_strip_comments(text)
  set(line 1)
  while(text MATCHES "${cell}")
    set(whole "${CMAKE_MATCH_0}")
    string(FIND "${text}" "${whole}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${line} + ${count}")
    # The line as written, for the message.
    string(FIND "${before}" "\n" start REVERSE)
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${text}" ${start} -1 tail)
    string(FIND "${tail}" "\n" end)
    string(SUBSTRING "${tail}" 0 ${end} source)
    string(STRIP "${source}" source)
    string(APPEND found "\n  ${file}:${line}: ${source}")
    # On from the line's end: one report a line.
    if(end EQUAL -1)
      break()
    endif()
    math(EXPR next "${start} + ${end}")
    string(SUBSTRING "${text}" ${next} -1 text)
  endwhile()
endforeach()
if(found)
  message(FATAL_ERROR "A parameter cell read or written by number in an operator: read it by identifier through the "
                      "operator's table (MP_ArgView, MP_ArgBlock in framework/operator_args_view.h).${found}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
