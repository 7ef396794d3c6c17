#include "mainwindow/create_main_window.h"

#include <QSysInfo>

#include "mainwindow/children.h"
#include "mainwindow/main_window.h"

namespace GUI {

std::unique_ptr<HDRMainWindow> CreateVexoMainWindow(const QStringList& startArguments, COptionsStore& settings) {
  QStringList paths;
  for (const QString& a : startArguments)
    if (!a.startsWith(QLatin1Char('-'))) paths << a;
  auto window = std::make_unique<HDRMainWindow>(0, paths, QSysInfo::prettyProductName(), nullptr, &settings);
  return window;
}

}  // namespace GUI
