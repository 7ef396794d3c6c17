// The undo controller on a fake window: the limits on the number of levels
// and their disk space, the level icons, a level saved and restored, and the
// levels a project brings.

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "controller_fakes.h"

namespace mwtest {
namespace {

class UndoController : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    projectHost.strUserFolder = workPath(QStringLiteral("user/"));
    projectHost.strLastDialog = workPath(QString());
    QDir().mkpath(projectHost.strUserFolder);
  }
  void TearDown() override {
    projectHost.pSeries.reset();
    ControllerTest::TearDown();
  }
  void openPhoto(int width, int height) {
    projectHost.pSeries = CreateSeriesLink();
    QString error;
    ASSERT_TRUE(projectHost.pSeries->openImage(photo(width, height), &error)) << error.toStdString();
  }

  FakeProjectHost projectHost;
  FakeUndoHost host{projectHost};
  CProjectController project{m_app.services, m_gui.services, projectHost, projectHost};
  CUndoController undo{m_app.services, m_gui.services, host, host, project};
};

TEST_F(UndoController, TheLimitsAreEnforcedAfterAskingWhenTheUserWantsQuestions) {
  using SLimits = FakeTimelineDock::SLimits;
  struct SCase {
    const char* name;
    int toRemove;  // what the timeline counts
    bool ask, queries, answer;
    bool asked, enforced;
  } const cases[] = {
      {"within the limits", 0, true, true, true, false, false},
      {"no count", -1, true, true, true, false, false},
      {"agreed", 2, true, true, true, true, true},
      {"declined", 2, true, true, false, true, false},
      {"queries off", 3, true, false, false, false, true},
      {"without asking", 1, false, true, false, false, true},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTimelineDock& t = host.timelineDock;
    t.asked.clear();
    t.enforced.clear();
    host.questions.clear();
    t.iToRemove = c.toRemove;
    host.bSecurityQueries = c.queries;
    host.bAnswer = c.answer;
    undo.ensureUndoSpace(c.ask);
    EXPECT_EQ(t.asked, (std::vector<SLimits>{{20, 1.5}}));
    EXPECT_EQ(host.questions, c.asked ? QStringList{QStringLiteral("Undo-Speicherplatz")} : QStringList());
    if (c.enforced) EXPECT_EQ(t.enforced, (std::vector<SLimits>{{20, 1.5, c.toRemove}}));
    else EXPECT_TRUE(t.enforced.empty());
  }
}

TEST_F(UndoController, TheUndoActionShowsTheNewestLevel) {
  struct SCase {
    int level;
    bool enabled;
    const char* icon;
  } const cases[] = {{-5, false, "UndoLaden"},   {-1, false, "UndoLaden"}, {0, true, "UndoLaden01"},
                     {8, true, "UndoLaden09"},   {9, true, "UndoLaden10"}, {10, true, "UndoLaden10p"},
                     {250, true, "UndoLaden10p"}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.level);
    undo.updateUndoMenu(c.level);
    EXPECT_EQ(undo.undoLevel(), std::max(c.level, -1));
    EXPECT_EQ(host.bUndoEnabled, c.enabled);
    EXPECT_EQ(host.strIcon, QLatin1String(c.icon));
  }
  undo.incrementChangeCounter();
  undo.forgetLevels();
  EXPECT_EQ(undo.undoLevel(), -1);
  EXPECT_EQ(undo.changeCounter(), 0);
  EXPECT_FALSE(host.bUndoEnabled);
}

TEST_F(UndoController, ALevelIsSavedWithItsPicturesAndRestoredKeepingTheProject) {
  undo.saveUndoLevel();  // nothing open: no level
  EXPECT_EQ(undo.undoLevel(), -1);
  EXPECT_FALSE(QFileInfo::exists(undo.undoFolder(0)));

  openPhoto(64, 48);
  const QString mine = workPath(QStringLiteral("mine.vexoProject"));
  project.setProjectPath(mine);
  host.bUnsaved = true;
  host.timelineDock.iToRemove = 0;
  undo.setUndo();
  EXPECT_EQ(undo.undoLevel(), 0);
  EXPECT_EQ(undo.changeCounter(), 2);
  EXPECT_EQ(undo.undoFolder(0), projectHost.strUserFolder + QStringLiteral("temp0/"));
  for (const char* file : {"undo.vexoProject", "undo.png", "undo.dat", "datetime.ini"})
    EXPECT_TRUE(QFileInfo(undo.undoFolder(0) + QLatin1String(file)).isFile()) << file;
  EXPECT_EQ(QFileInfo(undo.undoFolder(0) + QStringLiteral("undo.dat")).size(), 160 * 120 * 3 * 2);
  EXPECT_EQ(host.timelineDock.added, std::vector<int>{0});
  EXPECT_TRUE(host.timelineDock.bThumbnail);
  EXPECT_EQ(project.projectPath(), mine);  // a level never becomes the project
  EXPECT_TRUE(host.bUnsaved);
  EXPECT_TRUE(host.bUndoEnabled);

  // Restoring: the work is closed, the level opens, the project's path and
  // its unsaved mark stay, and so does the level.
  undo.getUndo();
  EXPECT_EQ(host.iClosed, 1);
  ASSERT_TRUE(projectHost.pSeries);
  EXPECT_EQ(projectHost.pSeries->width(), 64);
  EXPECT_EQ(projectHost.loadedFolders.size(), 1);
  EXPECT_EQ(undo.undoLevel(), 0);
  EXPECT_EQ(host.timelineDock.removed, std::vector<int>{0});
  EXPECT_EQ(project.projectPath(), mine);
  EXPECT_TRUE(host.bUnsaved);
}

TEST_F(UndoController, AProjectsLevelsAreCopiedBackIntoTheUserFolder) {
  const QString data = workPath(QStringLiteral("p.vexodata"));
  for (int i = 0; i < 2; ++i) {
    QDir().mkpath(data + QStringLiteral("/temp%1").arg(i));
    QSettings(data + QStringLiteral("/temp%1/datetime.ini").arg(i), QSettings::IniFormat)
        .setValue(QStringLiteral("datetime"), QStringLiteral("day %1").arg(i));
  }
  struct SCase {
    const char* name;
    int stored;  // "undolevel" of timeline.ini
    int level;   // the newest level afterwards
  } const cases[] = {{"two levels", 1, 1}, {"none", -1, -1}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.timelineDock.added.clear();
    QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("undolevel"), c.stored);
    undo.recoverUndoLevels(data);
    EXPECT_EQ(undo.undoLevel(), c.level);
    EXPECT_EQ(int(host.timelineDock.added.size()), c.level + 1);
    for (int i = 0; i <= c.level; ++i)
      EXPECT_TRUE(QFileInfo(undo.undoFolder(i) + QStringLiteral("datetime.ini")).isFile()) << i;
  }
  EXPECT_EQ(host.iPaused, 2);
  EXPECT_EQ(host.iResumed, 2);
  // Without the file nothing happens.
  QFile::remove(data + QStringLiteral("/timeline.ini"));
  undo.recoverUndoLevels(data);
  EXPECT_EQ(host.iPaused, 2);
}

}  // namespace
}  // namespace mwtest
