# Compiles the translation sources resources/translations/*.ts into .qm files
# in the translations folder beside the program, at build time (lrelease).
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease)
  set(VEXO_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
else()
  find_program(VEXO_LRELEASE NAMES lrelease-qt6 lrelease PATHS /usr/lib/qt6/bin REQUIRED)
endif()

file(GLOB VEXO_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/*.ts)
set(VEXO_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/app/translations)
set(VEXO_QM_FILES "")
foreach(ts IN LISTS VEXO_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${VEXO_TRANSLATIONS_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEXO_TRANSLATIONS_DIR}
    COMMAND ${VEXO_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND VEXO_QM_FILES ${qm})
endforeach()
add_custom_target(vexo_translations ALL DEPENDS ${VEXO_QM_FILES})
