// Test entry of the GUI suites: a widget application on the offscreen
// platform, a throw-away home folder (settings files of the program never
// reach the real one), a message handler that turns every style-sheet
// parse warning of Qt into a test failure, and a strict prompt: a question,
// message box, text input, file dialog or modal window that a test did not
// script fails that test at once and is answered as closed, so no test ever
// waits on a modal dialog. The engine state is put back after every test and
// every suite, and the style manager (one per process) goes back to no
// stored style after every test, as a test run in a process of its own
// finds it. So do the shared cursors and the override cursor stack, which
// a test can change for the whole application.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/crop_presets.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"
#include "support/engine_state_guard.h"

#include <cstdio>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void FailOnStyleSheetWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive) &&
      message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)) {
    ADD_FAILURE() << "Qt style-sheet warning: " << message.toStdString();
  }
  if (g_previousHandler) g_previousHandler(type, context, message);
}

void FailOnUnscriptedPrompt(const GUI::SPrompt& prompt) {
  ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(prompt.eKind) << " \""
                << prompt.strTitle.toStdString() << "\": " << prompt.strText.toStdString();
}

// A test that stores a style (or odd members, such as a font size level out
// of range) must not hand it to the next one: widgets built then would expand
// their sheets under it.
class StyleResetListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    GUI::CStyleManager& styles = GUI::StyleManager();
    QFile::remove(GUI::CStyleManager::StyleSettingsPath());
    styles.loadSettingsFromFile();
  }
};

// The cursors as the first test finds them, put back after every test, so
// that no test passes or fails for the order it runs in (a pick leaves the
// loaded cursors and may leave an override cursor behind).
class CursorResetListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    ResetCursors();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "cannot create a temporary home folder\n");
    return 2;
  }
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());

  g_previousHandler = qInstallMessageHandler(FailOnStyleSheetWarning);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  InstallEngineStateListener();
  ::testing::UnitTest::GetInstance()->listeners().Append(new StyleResetListener);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CursorResetListener);

  // Tests that script prompts install their own in a copy of this context.
  GUI::CScriptedPrompt strict;
  strict.onUnscripted = &FailOnUnscriptedPrompt;
  GUI::SGuiServices services;
  services.pPrompt = &strict;
  GUI::InstallGuiServices(&services);
  const int result = RUN_ALL_TESTS();
  GUI::InstallGuiServices(nullptr);
  return result;
}
