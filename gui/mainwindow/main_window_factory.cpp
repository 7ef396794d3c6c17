#include "mainwindow/main_window_factory.h"

#include "instance/hdr_application.h"
#include "mainwindow/create_main_window.h"
#include "mainwindow/main_window.h"

std::unique_ptr<QMainWindow> CreateMainWindow(const QStringList& arguments, int errorFlag,
                                              const QString& operatingSystem, HDRApplication& application) {
  // The window reads the OpenCL state and the system label from the engine
  // and the start-up log itself.
  (void)errorFlag;
  (void)operatingSystem;
  std::unique_ptr<HDRMainWindow> window = GUI::CreateVexoMainWindow(arguments);
  // A second start's paths arrive as a list.
  QObject::connect(&application, &HDRApplication::argumentsAvailable, window.get(),
                   &HDRMainWindow::receiveMessages);
  return window;
}
