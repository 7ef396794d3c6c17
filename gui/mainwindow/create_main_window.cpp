#include "mainwindow/create_main_window.h"

#include <QSysInfo>

#include "mainwindow/children.h"
#include "mainwindow/workspace.h"

namespace GUI {

std::unique_ptr<CWorkspace> CreateVexoWorkspace(const QStringList& startArguments, COptionsStore& settings) {
  QStringList paths;
  for (const QString& a : startArguments)
    if (!a.startsWith(QLatin1Char('-'))) paths << a;
  return std::make_unique<CWorkspace>(paths, QSysInfo::prettyProductName(), nullptr, &settings);
}

}  // namespace GUI
