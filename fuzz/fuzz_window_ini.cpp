// The small settings files of the user folder, each read through the
// function that reads it: window.ini (window geometry and dock state,
// restored by the main window), collapsibles.ini (the folding of panel
// groups), lastsaveformat.ini (the last dialog folder), welcome.ini (the
// welcome window's switch and the last page's hash) and lutdatabasepath.ini
// (the LUT folder). One input is written to all five files; the main window
// is built once and reads them for every input.
#include <QApplication>
#include <QSettings>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "postprocessing/panel_lut_state.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"
#include "util/desktop_utils.h"
#include "windows/welcome/welcome_window.h"

namespace {

// The presets dock without the system presets beside the program (the real
// one ends the program without them); everything else as the program has it.
class CFuzzChildren : public CMainWindowChildren {
 public:
  IPresetsDock* createPresetsDock(QWidget* parent, const QString& title) override {
    return new IPresetsDock(title, parent);
  }
};

struct SWindow {
  SWindow() {
    static int argc = 1;
    static char name[] = "fuzz_window_ini";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)vexo_fuzz::Home();  // HOME first: the window's user folder lies below it
    app = std::make_unique<QApplication>(argc, argv);
    StartEngine(vexo_fuzz::Home() + QStringLiteral("/program"), 2, 1920, 1080);
    // Reading these files never asks the user anything.
    prompt.onUnscripted = [](const GUI::SPrompt&) { __builtin_trap(); };
    gui.services.pPrompt = &prompt;
    window = std::make_unique<HDRMainWindow>(0, QStringList(), QStringLiteral("fuzz"),
                                             std::make_unique<CFuzzChildren>());
  }
  std::unique_ptr<QApplication> app;
  CScopedAppServices services;
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SWindow* s = new SWindow();  // kept to the end of the run
  HDRMainWindow& w = *s->window;
  const QString user = w.userFolderPath();
  for (const char* name : {"window.ini", "collapsibles.ini", "lastsaveformat.ini", "welcome.ini"})
    if (!vexo_fuzz::WriteFile(user + QLatin1String(name), data, size)) return 0;
  if (!vexo_fuzz::WriteFile(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"), data, size)) return 0;

  w.saveOrRestoreWindowSettings(false);
  const CReadOnlySettings raw(user + QStringLiteral("collapsibles.ini"));
  for (const QString& key : raw.allKeys()) {
    (void)w.hasCollapsibleState(key);
    (void)w.loadCollapsibleState(key);
  }
  (void)w.loadLastDialogPath(QStringLiteral("lastDialogPath"));
  (void)w.loadLastDialogPath(QStringLiteral("lastSavedFormat"));
  HDRWelcomeWindow welcome(QStringLiteral("<p>fuzz</p>"), user, nullptr);
  (void)welcome.isShowAlwaysChecked();
  const QString lut = GetLUTDatabasePath();
  if (lut.isEmpty()) __builtin_trap();  // the default folder at least
  return 0;
}
