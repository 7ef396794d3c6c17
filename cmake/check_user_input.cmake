# Fails when a source of the user paths (tests/program/) acts on the
# program past the driver's input steps: Qt Test's input functions, an
# event sent or posted by hand, a signal emitted or a slot invoked, or a
# call that changes a control as only the user's input should (click(),
# animateClick(), trigger(), toggle(), setChecked(), setCurrentIndex(),
# setFocus(), a one-argument setValue() or setText() …). Such a call reaches
# a control whether or not the screen shows it, so a path built on it passes
# where no user gets through; the driver's steps (Click, Key, Type …, in
# tests/program/user_driver.h) wait until the user can give the input and
# the reach guard checks each one. The driver's own sources, which build
# the steps, are not read. Comments are not read. Run by the build (see
# tests/CMakeLists.txt):
#   cmake -DLIST=<file naming one source a line> [-DSTAMP=<file>] -P check_user_input.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/source_scan.cmake")
file(STRINGS "${LIST}" files)
set(before "(^|[^A-Za-z0-9_])")
# Qt Test's input and events by hand.
set(sent "(QTest::(mouse[A-Za-z]*|key[A-Za-z]*|sendKeyEvent|simulateEvent|touchEvent|wheelEvent)|QMetaObject::invokeMethod|QWindowSystemInterface::[A-Za-z]+|(QCoreApplication|QGuiApplication|QApplication|qApp)(::|->)(sendEvent|postEvent|sendSpontaneousEvent|notify))")
set(emitted "(Q_EMIT|emit)[ \t]+[A-Za-z_]")
# Calls that change a control as the user's input does, with any arguments.
set(member "(\\.|->)[ \t]*((click|animateClick|trigger|toggle|activate|selectAll|[sS]etChecked|[sS]etCurrentIndex|[sS]etCurrentText|[sS]etCurrentRow|[sS]etCurrentItem|[sS]etSliderPosition|[sS]etSliderValue|[sS]etRelativeValue[A-Za-z]*|[sS]etBoxValue|[sS]etCollapsed|setFocus)[ \t]*\\()")
# setValue and setText with one argument (a settings file's setValue takes
# a key and a value, a record's SetValue an index and a value).
set(single "(\\.|->)[ \t]*(([sS]etValue|[sS]etText)[ \t]*\\([^,()]*(\\([^()]*\\)[^,()]*)*\\))")
set(found "")
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "user_driver.cpp" OR name STREQUAL "user_input.cpp")
    continue()
  endif()
  file(READ "${file}" text)
  vexo_strip_comments(text)
  vexo_report_matches("${file}" "${text}" "${before}${sent}[ \t]*[(<]" found)
  vexo_report_matches("${file}" "${text}" "${before}${emitted}" found)
  vexo_report_matches("${file}" "${text}" "${member}" found)
  vexo_report_matches("${file}" "${text}" "${single}" found)
endforeach()
if(found)
  message(FATAL_ERROR "A user path acts on the program past the driver's input steps: the call reaches a "
                      "control whether or not the screen shows it. Act through Click, Key, Type … "
                      "(tests/program/user_driver.h); a shipped-window test through the same steps inside a "
                      "CPastTheScreen scope, or ProgramCalls.${found}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
