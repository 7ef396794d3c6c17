# The supported camera list: generated at build time from the installed
# LibRaw's list (libraw-dev) into camera_list.inc for the camera window.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET GLOBAL libraw)
add_executable(vexo_camera_list_gen ${CMAKE_CURRENT_LIST_DIR}/camera_list_gen.cpp)
target_link_libraries(vexo_camera_list_gen PRIVATE PkgConfig::LIBRAW)
set(VEXO_CAMERA_LIST_DIR ${CMAKE_CURRENT_BINARY_DIR}/camera_list)
add_custom_command(
  OUTPUT ${VEXO_CAMERA_LIST_DIR}/camera_list.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEXO_CAMERA_LIST_DIR}
  COMMAND vexo_camera_list_gen ${VEXO_CAMERA_LIST_DIR}/camera_list.inc
  DEPENDS vexo_camera_list_gen
  COMMENT "Generating the supported camera list"
  VERBATIM)
target_sources(vexo_gui_windows PRIVATE ${VEXO_CAMERA_LIST_DIR}/camera_list.inc)
target_include_directories(vexo_gui_windows PRIVATE ${VEXO_CAMERA_LIST_DIR})
