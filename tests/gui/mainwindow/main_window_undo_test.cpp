// Undo levels through the window's actions and the timeline: the title
// while a level is restored, the automatic level before the RAW window, the
// hand-back buttons kept in filter mode, the levels a project brings, a new
// photo starting at level zero, a limit lowered in the options, and the
// timeline's counting, renumbering and titles. The controller's own levels
// (their files, restoring, the limit, clearing) are undo_levels_test.cpp's.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <functional>

#include "windows/timeline/timeline_dock.h"
#include <QGroupBox>

#include "windows/exposure/exposure_dock.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "kit/pushbutton.h"
#include "postprocessing/pp_dock.h"
#include "project/project_file.h"
#include "support/fresh_gui_hosts.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_module.h"
#include "window_drive.h"
#include "window_lookup.h"

using namespace mwtest;

namespace {

// The newest undo level, which the window shows only as the undo action's
// icon; and a level's folder, as the timeline dock names it. The levels are
// set and restored through the window's actions (Ctrl+Alt+Z, Ctrl+Z).
int UndoLevel(HDRMainWindow& w) { return CWorkspaceParts::undo(w.workspace()).undoLevel(); }
QString LevelFolder(HDRMainWindow& w, int level) {
  auto* timeline = dynamic_cast<HDRTimelineDockWidget*>(winlookup::TimelineDock(w));
  EXPECT_NE(timeline, nullptr);
  return timeline ? timeline->undoFolder(level) + QLatin1Char('/') : QString();
}
void SetUndo(HDRMainWindow& w) { EXPECT_TRUE(TriggerAction(w, "setUndoAct")); }
void GetUndo(HDRMainWindow& w) { EXPECT_TRUE(TriggerAction(w, "getUndoAct")); }

class UndoChildren : public TestChildren {
 public:
  UndoChildren() {
    set([](SOptionsValues& v) { v.autoSafeBox = false; });
  }
  std::unique_ptr<IProjectFiles> createProjectFiles() override { return nullptr; }
  // A stand-in window: the test sets the settings itself (no security
  // questions, any number of undo levels, no free-space limit) and says
  // whether a run of it applied them.
  class COptions : public testsupport::CFreshOptionsWindow {
   public:
    using CFreshOptionsWindow::CFreshOptionsWindow;
    bool wasApplied() const override { return applied; }
    bool applied = false;
  };
  IOptionsWindow* createOptionsWindow(QWidget* parent, COptionsStore&) override {
    return options = new COptions(parent);
  }
  COptions* options = nullptr;
  void set(const std::function<void(SOptionsValues&)>& change) {
    SOptionsValues v = settings.values();
    change(v);
    settings.set(v);
  }
  COptionsStore settings;
};

class MainWindowUndo : public MainWindowTest {
 protected:
  HDRMainWindow& buildUndo() {
    auto children = std::make_unique<UndoChildren>();
    kids = children.get();
    undo = children.get();
    dropPolishRequests();
    COptionsStore* settings = &children->settings;
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children), settings);
    return *window;
  }
  UndoChildren* undo = nullptr;
};

// Restoring a level loads a project from the level's temporary folder: the
// title names the project (or the photo) all along, never that folder.
TEST_F(MainWindowUndo, TheTitleNeverNamesTheLevelsFolder) {
  HDRMainWindow& w = buildUndo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  SetUndo(w);
  SetUndo(w);
  const QString levels = QFileInfo(LevelFolder(w, 0)).absoluteDir().absolutePath();
  for (const QString& project : {QString(), workPath(QStringLiteral("kept.vexoProject"))}) {
    w.workspace().project().setProjectPath(project);
    w.updateWindowTitle();
    QStringList titles;
    const QMetaObject::Connection c =
        QObject::connect(&w, &QWidget::windowTitleChanged, [&](const QString& t) { titles << t; });
    GetUndo(w);
    QObject::disconnect(c);
    EXPECT_FALSE(titles.isEmpty());
    for (const QString& t : titles) EXPECT_FALSE(t.contains(levels)) << t.toStdString();
    if (!project.isEmpty()) {
      EXPECT_TRUE(w.windowTitle().endsWith(project)) << w.windowTitle().toStdString();
    }
  }
}

// The dock's RAW button opens the RAW window on a loaded series only; with
// automatic undo for RAW on, a level is saved first and kept on cancelling.
TEST_F(MainWindowUndo, TheDocksRawButtonOpensTheRawWindowOnASeriesAfterTheAutomaticLevel) {
  HDRMainWindow& w = buildUndo();
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  auto* button = dock->findChild<QPushButton*>(QStringLiteral("pp_raw_open"));
  ASSERT_NE(button, nullptr);
  undo->set([](SOptionsValues& v) { v.autoUndoRAW = true; });
  // Nothing loaded: no window (an unscripted one fails the test) and no level.
  button->click();
  EXPECT_EQ(UndoLevel(w), -1);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iRawWindowOpened")), 0);

  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  struct SCase {
    bool autoUndo;
    int level;  // the newest level after the window was cancelled
  };
  for (const SCase& c : {SCase{true, 0}, SCase{false, 0}, SCase{true, 1}}) {
    undo->set([&](SOptionsValues& v) { v.autoUndoRAW = c.autoUndo; });
    int shown = 0;
    prompt.queueWindow(
        [&](QDialog& d) {
          ++shown;
          EXPECT_EQ(d.objectName(), QStringLiteral("raw_adjust_window"));
          EXPECT_EQ(UndoLevel(w), c.level);  // saved before the window opened
          auto* module = qobject_cast<CRawModule*>(&d);
          ASSERT_NE(module, nullptr);
          ASSERT_TRUE(QTest::qWaitFor([module] { return !module->CalculationRunning(); }, 20000));
        },
        QDialog::Rejected);
    button->click();
    EXPECT_EQ(shown, 1) << c.autoUndo << c.level;
    EXPECT_EQ(UndoLevel(w), c.level);
    EXPECT_TRUE(QFileInfo(LevelFolder(w, c.level) + QStringLiteral("undo.vexoProject")).isFile());
  }
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iRawWindowOpened")), 3);
}

TEST_F(MainWindowUndo, RestoringALevelInFilterModeKeepsTheHandBackButtons) {
  HDRMainWindow& w = buildUndo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  w.workspace().session().setImportApplication(QStringLiteral("Photoshop"), w.workspace().session().pluginType());
  SetUndo(w);
  // The level restored from the timeline's load button.
  auto* timeline = dynamic_cast<HDRTimelineDockWidget*>(winlookup::TimelineDock(w));
  ASSERT_NE(timeline, nullptr);
  ASSERT_EQ(timeline->m_vecLoadButtons.size(), 1);
  timeline->m_vecLoadButtons[0]->click();
  EXPECT_EQ(UndoLevel(w), 0);
  EXPECT_EQ(w.workspace().session().importApplication(), QStringLiteral("Photoshop"));
  EXPECT_EQ(w.workspace().session().pluginType(), QStringLiteral("FILTER"));
  EXPECT_TRUE(dock->m_pExportPSButton->isVisibleTo(dock));
  EXPECT_TRUE(dock->m_pExportCancelButton->isVisibleTo(dock));
  EXPECT_FALSE(dock->m_pExportLRButton->isVisibleTo(dock));
}

TEST_F(MainWindowUndo, AProjectWithStoredLevelsBringsThemBack) {
  HDRMainWindow& w = buildUndo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  SetUndo(w);
  SetUndo(w);
  const QString project = workPath(QStringLiteral("levels.vexoProject"));
  w.workspace().project().setProjectPath(project);
  ASSERT_TRUE(w.workspace().project().saveProjectFile());
  // The data folder holds the levels and names the last one.
  const QString data = workPath(QStringLiteral("levels.vexodata"));
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(copyDir(LevelFolder(w, i), data + QStringLiteral("/temp%1").arg(i), true));
  QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).setValue(QStringLiteral("undolevel"), 1);
  QFile::remove(data + QStringLiteral("/temp1/undo.dat"));  // shows the thumbnail before it
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(removeDir(LevelFolder(w, i)));
  ASSERT_TRUE(TriggerAction(w, "newProjectAct"));
  ASSERT_EQ(UndoLevel(w), -1);
  w.workspace().project().openProject(project);
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(UndoLevel(w), 1);
  EXPECT_TRUE(winlookup::Action(w, "getUndoAct")->isEnabled());
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(QFileInfo(LevelFolder(w, i) + QStringLiteral("undo.vexoProject")).isFile()) << i;
  auto* timeline = dynamic_cast<HDRTimelineDockWidget*>(winlookup::TimelineDock(w));
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->m_vecGroupBoxes.size(), 2);
  EXPECT_EQ(timeline->m_iLastIndex, 1);
  // The levels restore as if set in this run.
  GetUndo(w);
  EXPECT_EQ(UndoLevel(w), 0);
  EXPECT_EQ(w.workspace().series()->width(), 64);
}

TEST_F(MainWindowUndo, AResetKeepsTheFoldersAndStartsAtLevelZero) {
  HDRMainWindow& w = buildUndo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  SetUndo(w);
  SetUndo(w);
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(32, 16, QStringLiteral("other.png"))));
  EXPECT_EQ(UndoLevel(w), -1);
  EXPECT_FALSE(winlookup::Action(w, "getUndoAct")->isEnabled());
  EXPECT_TRUE(QFileInfo::exists(LevelFolder(w, 1)));
  SetUndo(w);  // overwrites level 0
  EXPECT_EQ(UndoLevel(w), 0);
  EXPECT_EQ(winlookup::TimelineDock(w)->m_iLastIndex, 0);
}

// A limit lowered in the options holds as soon as they are applied, not
// from the next level on: the oldest levels go, the newest stays.
TEST_F(MainWindowUndo, ALimitLoweredInTheOptionsTrimsTheLevelsAtOnce) {
  HDRMainWindow& w = buildUndo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  for (int i = 0; i < 3; ++i) SetUndo(w);
  ASSERT_EQ(UndoLevel(w), 2);
  QFile marker(LevelFolder(w, 2) + QStringLiteral("marker"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  for (const bool applied : {false, true}) {
    prompt.queueWindow([this, applied](QDialog&) {
      undo->set([](SOptionsValues& v) { v.undoAmountIndex = 0; });  // 1 level
      undo->options->applied = applied;
    });
    ASSERT_TRUE(TriggerAction(w, "propertiesAct"));
    // Closed without an apply, the window changed nothing yet.
    EXPECT_EQ(UndoLevel(w), applied ? 0 : 2) << applied;
  }
  EXPECT_EQ(winlookup::TimelineDock(w)->m_iLastIndex, 0);
  EXPECT_TRUE(QFileInfo::exists(LevelFolder(w, 0) + QStringLiteral("marker")));
  EXPECT_FALSE(QFileInfo::exists(LevelFolder(w, 1)));
}

// --- The timeline on its own ---------------------------------------------------------

class FakeHost : public ITimelineHost {
 public:
  QString timelineUserFolder() const override { return strFolder; }
  int timelineChangeCounter() const override { return 0; }
  int timelineUndoLevel() const override { return iLevel; }
  void timelineSaveUndoLevel() override {}
  void timelineLoadUndoLevel(int) override {}
  void timelineUpdateUndoMenu(int level) override { iLevel = level; }
  bool timelineSecurityQueries() const override { return false; }
  void timelineProgress(int, float) override {}
  QString strFolder;
  int iLevel = -1;
};

class SizedTimeline : public HDRTimelineDockWidget {
 public:
  using HDRTimelineDockWidget::HDRTimelineDockWidget;
  double freeSpaceGB() const override { return fFree; }
  double getUndoSizeGB() const override { return fSize >= 0.0 ? fSize : HDRTimelineDockWidget::getUndoSizeGB(); }
  double fFree = 100.0, fSize = -1.0;
};

class Timeline : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    host.strFolder = m_dir.path() + QLatin1Char('/');
    dock.setHost(&host);
  }
  void addPoints(int n) {
    const std::vector<uint16_t> thumb(160 * 120 * 3, 30000);
    for (int i = 0; i < n; ++i) {
      QDir().mkpath(dock.undoFolder(i));
      QFile f(dock.undoFolder(i) + QStringLiteral("/undo.dat"));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(1000, char(i)));
      f.close();
      dock.addEntry(thumb.data(), i, QStringLiteral("point %1").arg(i), true);
      host.iLevel = i;
    }
  }
  QTemporaryDir m_dir;
  FakeHost host;
  SizedTimeline dock{QStringLiteral("Timeline Window"), nullptr};
};

TEST_F(Timeline, CountsWhatTheLimitsRemove) {
  addPoints(6);
  EXPECT_EQ(dock.countEntriesToRemove(5, 10.0), 1);  // temp0..temp5 with at most 5
  EXPECT_EQ(dock.countEntriesToRemove(10, 10.0), -1);
  dock.enforceUndoLimits(5, 10.0, 1);
  EXPECT_EQ(dock.m_iLastIndex, 4);
  EXPECT_FALSE(QFileInfo::exists(dock.undoFolder(5)));
  QFile first(dock.undoFolder(0) + QStringLiteral("/undo.dat"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.read(1).at(0), char(1));  // temp1 became temp0

  // Too little free space: (10 - 7) / (2 / 4) = 6, but the last point stays.
  dock.clear();
  QDir(m_dir.path()).removeRecursively();
  QDir().mkpath(m_dir.path());
  addPoints(4);
  dock.fFree = 7.0;
  dock.fSize = 2.0;
  EXPECT_EQ(dock.countEntriesToRemove(100, 10.0), 6);
  dock.enforceUndoLimits(100, 10.0, 6);
  EXPECT_EQ(dock.m_iLastIndex, 0);
  EXPECT_EQ(dock.m_vecLabels.size(), 1);
  // A failed free-space query enforces nothing.
  dock.fFree = -1.0;
  EXPECT_EQ(dock.countEntriesToRemove(0, 10.0), -1);
}

TEST_F(Timeline, RemovingRenumbersAndTitlesFollowTheEntries) {
  EXPECT_EQ(dock.windowTitle(), QStringLiteral("Timeline Window"));
  addPoints(3);
  EXPECT_TRUE(dock.windowTitle().startsWith(QStringLiteral("Timeline Window - 3 Undo-Einträge")));
  dock.removeEntry(1);
  EXPECT_EQ(host.iLevel, 1);
  EXPECT_EQ(dock.m_iLastIndex, 1);
  EXPECT_TRUE(QFileInfo::exists(dock.undoFolder(1)));
  EXPECT_FALSE(QFileInfo::exists(dock.undoFolder(2)));
  EXPECT_EQ(dock.m_vecTitles, (QStringList{QStringLiteral("point 0"), QStringLiteral("point 2")}));
  EXPECT_TRUE(dock.m_vecToolTips[1].contains(dock.undoFolder(1) + QStringLiteral("/undo.jpg")));
  dock.removeEntry(1);
  EXPECT_TRUE(dock.windowTitle().startsWith(QStringLiteral("Timeline Window - 1 Undo-Eintrag")));

  const std::vector<uint16_t> thumb(160 * 120 * 3, 0);
  dock.addEntry(thumb.data(), 1, QString(26, QLatin1Char('x')), false);
  dock.addEntry(thumb.data(), 2, QString(25, QLatin1Char('y')), false);
  EXPECT_EQ(dock.m_vecGroupBoxes[1]->title(), QString(22, QLatin1Char('x')) + QStringLiteral("..."));
  EXPECT_EQ(dock.m_vecGroupBoxes[2]->title(), QString(25, QLatin1Char('y')));
  EXPECT_TRUE(dock.m_vecLabels[2]->m_bSelected);
  EXPECT_FALSE(dock.m_vecLabels[1]->m_bSelected);

  // A clear after a load from the timeline keeps the entries.
  dock.m_bKeepOnClear = true;
  dock.clear();
  EXPECT_EQ(dock.m_vecLabels.size(), 3);
  EXPECT_EQ(dock.m_iLastIndex, -1);
  dock.clear();
  EXPECT_TRUE(dock.m_vecLabels.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(dock.undoFolder(0)));  // no folder is deleted
}

}  // namespace
