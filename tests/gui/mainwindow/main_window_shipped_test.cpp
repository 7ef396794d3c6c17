// The shipped program's main path: the keyboard-shortcut table on the real
// window and its shortcut page, the windows not built yet (their actions stay
// disabled and say why), the welcome window at start, the start page, and the
// benchmark running alone beside the presets dock's previews.

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QTest>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window_menus.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "windows/sidedocks/side_docks.h"
#include "mw_fixture.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/options/options_window.h"

#include <vector>
#include "windows/shortcuts/shortcut_window.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

class MainWindowShipped : public MainWindowTest {
 protected:
  // The table the build copies beside the program.
  static QString ShippedTable() { return QStringLiteral(VEXO_PRESETS_SOURCE_DIR "/shortcuts.ini"); }

  void SetUp() override {
    MainWindowTest::SetUp();
    QFile::remove(QStringLiteral("settings/shortcuts.ini"));
    ASSERT_TRUE(QFile::copy(ShippedTable(), QStringLiteral("settings/shortcuts.ini")));
  }

  static void setWelcome(bool showAlways) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
    QSettings(QDir::homePath() + QStringLiteral("/Vexo/welcome.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("ShowAlways"), showAlways);
  }

  // The program as shipped: its children and its presets beside it.
  HDRMainWindow& buildProduction() {
    const QDir shipped(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
    for (const QString& name : shipped.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files))
      QFile::copy(shipped.filePath(name), QStringLiteral("settings/") + name);
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"),
                                          std::make_unique<CMainWindowChildren>());
    return *window;
  }
};

TEST_F(MainWindowShipped, EveryTableActionHasItsShippedShortcutAndThePageListsIt) {
  HDRMainWindow& w = build();
  struct SKey {
    QAction* action;
    const char* keys;
  };
  // The usual desktop keys where one fits.
  const SKey usual[] = {{winlookup::Action(w, "openProjectAct"), "Ctrl+O"},
                        {winlookup::Action(w, "saveProjectAct"), "Ctrl+S"},
                        {winlookup::Action(w, "saveProjectAsAct"), "Ctrl+Shift+S"},
                        {winlookup::Action(w, "saveResultImageAct"), "Ctrl+E"},
                        {winlookup::Action(w, "printResultImageAct"), "Ctrl+P"},
                        {winlookup::Action(w, "getUndoAct"), "Ctrl+Z"},
                        {winlookup::Action(w, "setUndoAct"), "Ctrl+Alt+Z"},
                        {winlookup::Action(w, "showFullscreenAct"), "F11"},
                        {winlookup::Action(w, "exitAct"), "Ctrl+Q"}};
  for (const SKey& k : usual)
    EXPECT_EQ(k.action->shortcut(), QKeySequence(QLatin1String(k.keys))) << k.action->objectName().toStdString();
  // Every action of the table has one, no two share one, and nothing else
  // in the table names an action the window does not have.
  const QSettings table(ShippedTable(), QSettings::IniFormat);
  QStringList names;
  QList<QKeySequence> seen;
  for (QAction* a : w.menus().menuShortcutActions()) {
    names << a->objectName();
    // The homepage entry is off until a packager names a homepage: no key.
    if (a->objectName() == QLatin1String("homepageAct")) {
      EXPECT_TRUE(a->shortcut().isEmpty());
      continue;
    }
    EXPECT_FALSE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    EXPECT_FALSE(seen.contains(a->shortcut())) << a->objectName().toStdString();
    seen << a->shortcut();
  }
  for (const QString& key : table.allKeys()) {
    if (key.startsWith(QLatin1String("Menu/"))) {
      EXPECT_TRUE(names.contains(key.mid(5))) << key.toStdString();
    }
  }
  for (QShortcut* zoom : winlookup::ZoomShortcuts(w)) {
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(seen.contains(zoom->key())) << zoom->objectName().toStdString();
  }

  // The shortcut page names menu entries as their menus do: the project
  // commands, which no menu holds (the welcome page names their keys), are
  // not on it.
  auto* page = qobject_cast<HDRShortcutWindow*>(winlookup::ToolWindow(w, "shortcut_window"));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_strPage.contains(HDRShortcutWindow::KeyText(QKeySequence(QStringLiteral("Ctrl+Shift+S")))));
  EXPECT_FALSE(page->m_strPage.contains(winlookup::Action(w, "saveProjectAsAct")->text()));
  EXPECT_TRUE(page->m_strPage.contains(HDRShortcutWindow::KeyText(QKeySequence(QStringLiteral("Ctrl+Shift+O")))));
  EXPECT_TRUE(page->m_strPage.contains(QStringLiteral("F11")));
  // The history viewer's keys reach the page through the same table.
  EXPECT_TRUE(page->m_strPage.contains(HDRShortcutWindow::KeyText(QKeySequence(QStringLiteral("PgUp")))));
}

TEST_F(MainWindowShipped, SaveAsAndUndoShortcutsReachTheirCommands) {
  HDRMainWindow& w = build();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  const QString project = workPath(QStringLiteral("keys.vexoProject"));
  prompt.queueText(project);
  QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  EXPECT_TRUE(QFileInfo(project).isFile());
  EXPECT_EQ(w.workspace().project().projectPath(), project);
  QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
  EXPECT_EQ(CWorkspaceParts::undo(w.workspace()).undoLevel(), 0);
  EXPECT_TRUE(
      QFileInfo(CWorkspaceParts::undo(w.workspace()).undoFolder(0) + QStringLiteral("undo.vexoProject")).isFile());
  QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(CWorkspaceParts::undo(w.workspace()).undoLevel(), -1);
  EXPECT_EQ(w.workspace().project().projectPath(), project);
}

// Every window of the menus is built: its action, its buttons and its dock
// toggle are live, before and after a photo is loaded.
TEST_F(MainWindowShipped, TheBuiltWindowsActionsButtonsAndDockTogglesAreLive) {
  HDRMainWindow& w = buildProduction();
  auto dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  ASSERT_NE(dock->toolWindowPanels(), nullptr);
  // The network panel is built: its tool-bar switch works like the others.
  QAbstractButton* const network = dock->toolbarButton("m_pToolbarNeuralNetworkButton");
  ASSERT_NE(network, nullptr);
  auto check = [&](const char* when) { EXPECT_TRUE(network->isEnabled()) << when; };
  check("at start");
  EXPECT_TRUE(winlookup::Action(w, "panoramaViewAct")->isEnabled());
  // The built docks' view toggles are in the window's right-click menu.
  for (QDockWidget* d :
       {static_cast<QDockWidget*>(winlookup::ExifDock(w)), static_cast<QDockWidget*>(winlookup::CompareDock(w))}) {
    EXPECT_TRUE(d->toggleViewAction()->isEnabled()) << d->objectName().toStdString();
    const std::unique_ptr<QMenu> menu(w.createPopupMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(d->toggleViewAction()));
  }
  // Loading a photo enables the stage's actions.
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  check("after loading");
  // The built windows' actions are untouched.
  EXPECT_TRUE(winlookup::Action(w, "historyAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "aboutAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "rawDevelopmentAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "rawformatWindowAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "rawModuleAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "setUndoAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "showExifAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "compareWindowAct")->isEnabled());
}

// The composition root builds a real window wherever one exists: every child
// that is only its interface's fresh-program form (or a plain tool window) is
// one of the windows still to be built, listed here. A window that lands
// leaves the list; a stand-in the list does not name fails.
TEST_F(MainWindowShipped, OnlyTheWindowsStillToBeBuiltAreStandIns) {
  HDRMainWindow& w = buildProduction();
  const std::type_index interfaces[] = {
      typeid(CChildWindow),          typeid(IHDROperatorDock), typeid(IExifDock),
      typeid(IPresetsDock),          typeid(ICompareDock),     typeid(ITimelineDock),
      typeid(IRawDevelopmentWindow), typeid(IBatchWindow),     typeid(ICropWindow),
      typeid(IGeometryPainter),      typeid(IWelcomeWindow),   typeid(IOptionsWindow),
      typeid(ISRCompareWindow)};
  QStringList standIns;
  for (QObject* child : w.findChildren<QObject*>()) {
    const std::type_index type = typeid(*child);
    for (const std::type_index& i : interfaces)
      if (type == i)
        standIns << (child->objectName().isEmpty() ? QLatin1String(child->metaObject()->className())
                                                   : child->objectName());
  }
  standIns.sort();
  QStringList expected;
  expected.sort();
  EXPECT_EQ(standIns, expected);
}

// What the main window calls on a window or dock is pure: a window that
// forgets a call does not build, and nothing answers for it in silence.
TEST(WindowInterfaces, AreAbstractSoAForgottenOverrideDoesNotBuild) {
  constexpr bool abstract[] = {std::is_abstract_v<IHDROperatorDock>,      std::is_abstract_v<IExifDock>,
                               std::is_abstract_v<IPresetsDock>,          std::is_abstract_v<IPostProcessingDock>,
                               std::is_abstract_v<ICompareDock>,          std::is_abstract_v<ITimelineDock>,
                               std::is_abstract_v<IRawDevelopmentWindow>, std::is_abstract_v<IBatchWindow>,
                               std::is_abstract_v<ICropWindow>,           std::is_abstract_v<IGeometryPainter>,
                               std::is_abstract_v<IWelcomeWindow>,        std::is_abstract_v<IOptionsWindow>,
                               std::is_abstract_v<ISRCompareWindow>};
  for (bool a : abstract) EXPECT_TRUE(a);
}

// No other engine job runs beside the benchmark: while its window is open the
// presets dock's preview timer stands still and no preview is rendered, for
// long enough that a running 20 ms timer would have fired many times between
// the ticks. After the window closes the previews go on.
TEST_F(MainWindowShipped, NoPreviewRunsDuringTheBenchmarkAndThePreviewsGoOnAfterIt) {
  HDRMainWindow& w = buildProduction();
  ASSERT_TRUE(shownwork::DropFile(w, photo(300, 200)));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  winlookup::Action(w, "postProcessingAct")->trigger();
  ASSERT_TRUE(winlookup::Action(w, "postProcessingAct")->isChecked());
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(dock->isVisible());
  auto rendered = [dock] {
    return std::count_if(dock->m_pPresetGroupBoxes.begin(), dock->m_pPresetGroupBoxes.end(),
                         [](const HDRPresetGroupBox* t) { return t->m_bPreviewCalculated; });
  };
  // Previews are pending: the timer would render them one by one.
  ASSERT_TRUE(dock->isPreviewTimerActive());
  const auto before = rendered();
  ASSERT_LT(size_t(before), dock->m_pPresetGroupBoxes.size());
  auto* bench = dynamic_cast<HDRBenchmarkWindow*>(winlookup::ToolWindow(w, "benchmark_window"));
  ASSERT_NE(bench, nullptr);

  int samples = 0;
  prompt.queueWindow([&](QDialog& shown) {
    EXPECT_EQ(&shown, bench);
    QElapsedTimer clock;
    clock.start();
    // Three frames of the run, whichever of its timed steps they fall in: a
    // thread checker on a loaded machine fits two into the first step. The
    // cap only stops a run that never gets there.
    auto frames = [bench] {
      float sum = 0.0f;
      for (int k = 0; k < HDRBenchmarkWindow::kSteps; ++k) sum += bench->stepFrames(k);
      return sum;
    };
    while ((clock.elapsed() < 600 || frames() < 3.0f) && clock.elapsed() < 600000) {
      QTest::qWait(5);  // the run's ticks, and any other timer due, fire here
      ++samples;
      EXPECT_FALSE(dock->isPreviewTimerActive()) << "at " << bench->elapsedMs() << " ms of the run";
      EXPECT_EQ(dock->previewsRunning(), 0);
      ASSERT_EQ(rendered(), before) << "a preview was rendered at " << bench->elapsedMs() << " ms of the run";
    }
    EXPECT_GE(frames(), 3.0f);
    bench->m_pExitButton->click();
  });
  winlookup::Action(w, "benchmarkAct")->trigger();
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_FALSE(bench->isVisible());
  EXPECT_EQ(bench->runTimer(), nullptr);
  EXPECT_GT(samples, 0);
  // Resumed: the timer runs again and renders the pending previews.
  EXPECT_TRUE(dock->isPreviewTimerActive());
  ASSERT_TRUE(QTest::qWaitFor([&] { return rendered() > before; }, 20000));
}

TEST_F(MainWindowShipped, TheWelcomeWindowComesWithTheFirstShowOnlyWhenItsSwitchIsOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    dropWindow();
    QFile::remove(QDir::homePath() + QStringLiteral("/Vexo/welcome.ini"));
    if (!on) setWelcome(false);  // no file: the switch is on
    testing::internal::CaptureStdout();
    HDRMainWindow& w = build();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(w.workspace().startPage().welcomeWindow(), nullptr);
    EXPECT_FALSE(w.workspace().startPage().welcomeWindow()->isVisible());  // the constructor shows nothing
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.workspace().startPage().welcomeWindow()->isVisible(), on);
    EXPECT_FALSE(w.workspace().startPage().welcomeWindow()->isModal());
    // At most once per run.
    w.workspace().startPage().welcomeWindow()->close();
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.workspace().startPage().welcomeWindow()->isVisible());
  }
}

TEST_F(MainWindowShipped, StartseiteShowsTheStartPageAgain) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  EXPECT_TRUE(winlookup::StartInfoDock(w)->isHidden());
  ASSERT_TRUE(winlookup::Child<QMenu>(w, QStringLiteral("m_pFileMenu"))
                  ->actions()
                  .contains(winlookup::Action(w, "newProjectAct")));
  EXPECT_EQ(winlookup::Action(w, "newProjectAct")->text(), QStringLiteral("Startseite"));
  winlookup::Action(w, "newProjectAct")->trigger();
  EXPECT_EQ(w.workspace().series(), nullptr);
  EXPECT_FALSE(winlookup::StartInfoDock(w)->isHidden());
  const QString colour =
      QStringLiteral("#%1").arg(uint(MP_UI_GetThemeColor1()) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  EXPECT_TRUE(winlookup::StartInfoDock(w)->m_strInfoText.contains(colour));
  EXPECT_TRUE(winlookup::StartInfoDock(w)->m_strInfoText.contains(QStringLiteral("vexobackpro.png")));
}

}  // namespace
}  // namespace mwtest
