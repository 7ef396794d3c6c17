# cmake --install: the program and its data folders in <prefix>/lib/vexo (it
# reads them beside itself), the command <prefix>/bin/vexo, and the desktop
# integration in <prefix>/share, and the image editor's filter plug-in in
# <prefix>/lib/vexo/plugins, from where a user or a package hands it to the
# editor's plug-in folder: the entry (which offers the program for the
# image types in "Open with" without making it their default), the project
# type, the hicolor icons and the AppStream metainfo. A start of the
# installed program finds the entry there and writes none into the user's
# folders.
include(GNUInstallDirs)
set(VEXO_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/vexo)
set(VEXO_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS Vexo devprobe vexo_decode RUNTIME DESTINATION ${VEXO_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/app/translations ${CMAKE_BINARY_DIR}/app/settings
                  ${CMAKE_BINARY_DIR}/app/textures ${CMAKE_BINARY_DIR}/app/examples
        DESTINATION ${VEXO_INSTALL_PROGRAM_DIR}
        PATTERN ".generated" EXCLUDE)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(RELATIVE_PATH target \"\${bin}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VEXO_INSTALL_PROGRAM_DIR}/Vexo\")
  file(CREATE_LINK \"\${target}\" \"\${bin}/vexo\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/vexo -> \${target}\")")

set(VEXO_INSTALL_PLUGIN_DIR ${VEXO_INSTALL_PROGRAM_DIR}/plugins)
install(TARGETS vexofilter64 LIBRARY DESTINATION ${VEXO_INSTALL_PLUGIN_DIR})
if(VEXO_PLUGIN32)
  install(TARGETS vexofilter32 LIBRARY DESTINATION ${VEXO_INSTALL_PLUGIN_DIR})
endif()

install(FILES ${VEXO_DESKTOP_DIR}/vexo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VEXO_DESKTOP_DIR}/vexo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VEXO_DESKTOP_DIR}/com.talmery.Vexo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/program/vexo_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vexo.png)
endforeach()
