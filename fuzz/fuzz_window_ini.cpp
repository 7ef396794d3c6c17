// The small settings files of the user folder, each read through the
// function that reads it: window.ini (window geometry and dock state, sizes
// and view switches), collapsibles.ini (the folding of panel groups),
// lastsaveformat.ini (the last dialog folder), welcome.ini (the welcome
// window's switch) and lutdatabasepath.ini (the LUT folder). One input is
// written to all five files. The stored geometry and state go to a window
// with docks and a tool bar, as the main window restores them.
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>
#include <QToolBar>

#include <cstddef>
#include <cstdint>

#include "content/database_folders.h"
#include "core/settings_file.h"
#include "formats/window_files.h"
#include "fuzz_support.h"
#include "util/desktop_utils.h"

namespace {

QMainWindow& Window() {
  // Both live to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = nullptr;
  static QMainWindow* window = nullptr;
  (void)app;
  if (!window) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)vexo_fuzz::Home();  // HOME first: the user folder lies below it
    static int argc = 1;
    static char name[] = "fuzz_window_ini";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    QDir().mkpath(UserFolderPath());
    window = new QMainWindow();
    for (const char* dock : {"m_pPresetsDockWidget", "m_pInfoDockWidget", "m_pExifDock"}) {
      auto* d = new QDockWidget(QLatin1String(dock), window);
      d->setObjectName(QLatin1String(dock));
      window->addDockWidget(Qt::RightDockWidgetArea, d);
    }
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("toolBar"));
    window->addToolBar(bar);
  }
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QMainWindow& window = Window();
  const QString user = UserFolderPath();
  for (const char* name : {"window.ini", "collapsibles.ini", "lastsaveformat.ini", "welcome.ini"})
    if (!vexo_fuzz::WriteFile(user + QLatin1String(name), data, size)) return 0;
  if (!vexo_fuzz::WriteFile(user + QStringLiteral("lutdatabasepath.ini"), data, size)) return 0;
  const SWindowIni ini = ReadWindowIni(user + QStringLiteral("window.ini"));
  if (ini.geometry) (void)window.restoreGeometry(*ini.geometry);
  if (ini.state) (void)window.restoreState(*ini.state, 0);
  if (ini.presetsDock) window.resize(*ini.presetsDock);
  const QString collapsibles = user + QStringLiteral("collapsibles.ini");
  const CReadOnlySettings raw(collapsibles);
  for (const QString& key : raw.allKeys()) {
    (void)HasCollapsibleState(collapsibles, key);
    (void)ReadCollapsibleOpen(collapsibles, key);
  }
  // A group without a key is open and has no stored state.
  if (HasCollapsibleState(collapsibles, QString()) || !ReadCollapsibleOpen(collapsibles, QString()))
    __builtin_trap();
  (void)ReadLastDialogPath(user + QStringLiteral("lastsaveformat.ini"), QStringLiteral("lastDialogPath"));
  (void)ReadLastDialogPath(user + QStringLiteral("lastsaveformat.ini"), QStringLiteral("lastSavedFormat"));
  (void)ReadWelcomeShowAlways(user + QStringLiteral("welcome.ini"));
  const QString lut = GetLUTDatabasePath();
  if (lut.isEmpty()) __builtin_trap();  // the default folder at least
  return 0;
}
