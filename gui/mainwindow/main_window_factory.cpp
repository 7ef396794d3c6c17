#include "mainwindow/main_window_factory.h"

#include <iostream>

#include "instance/hdr_application.h"
#include "util/desktop_utils.h"

std::unique_ptr<QMainWindow> CreateMainWindow(const QStringList& arguments, int errorFlag,
                                              const QString& operatingSystem, HDRApplication& application) {
  (void)arguments;
  (void)errorFlag;
  (void)operatingSystem;
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(QStringLiteral("Vexo"));
  const QRect screen = GetScreenGeometry();
  if (!screen.isEmpty()) window->resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
  QObject::connect(&application, &HDRApplication::messageAvailable, window.get(), [](const QString& text) {
    std::cout << "Message received: " << text.toLocal8Bit().constData() << std::endl;
  });
  return window;
}
