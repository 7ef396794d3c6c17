#include "mainwindow/create_main_window.h"

#include <QSysInfo>

#include "mainwindow/children.h"
#include "mainwindow/main_window.h"

namespace GUI {

std::unique_ptr<HDRMainWindow> CreateVexoMainWindow(const QStringList& startArguments) {
  QStringList paths;
  for (const QString& a : startArguments)
    if (!a.startsWith(QLatin1Char('-'))) paths << a;
  auto window = std::make_unique<HDRMainWindow>(0, paths, QSysInfo::prettyProductName());
  return window;
}

}  // namespace GUI
