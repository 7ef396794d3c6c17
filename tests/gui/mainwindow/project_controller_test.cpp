// The project controller on a fake window: a series saved as a project and
// opened again, the refusals before the open work is touched, the example
// project and the undo level's save.

#include <QFileInfo>
#include <QSettings>

#include "controller_fakes.h"

namespace mwtest {
namespace {

class ProjectController : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    host.strUserFolder = workPath(QStringLiteral("user/"));
    host.strLastDialog = workPath(QString());
  }
  void TearDown() override {
    host.pSeries.reset();
    ControllerTest::TearDown();
  }
  // A series of one photo on the fake window.
  void openPhoto(int width, int height) {
    host.pSeries = CreateSeriesLink();
    QString error;
    ASSERT_TRUE(host.pSeries->openImage(photo(width, height), &error)) << error.toStdString();
  }
  QString saveAs(CProjectController& c, const QString& name) {
    prompt.queueText(workPath(name));
    c.saveProjectAs();
    return c.projectPath();
  }

  FakeProjectHost host;
};

TEST_F(ProjectController, ASavedProjectOpensAgainWithItsSeries) {
  openPhoto(64, 48);
  const QString path = workPath(QStringLiteral("trip.vexoProject"));
  {
    CProjectController c(m_app.services, m_gui.services, host, host);
    // The suggested name is the photo's; the ending is added.
    EXPECT_EQ(saveAs(c, QStringLiteral("trip")), path);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().strValue, workPath(QString()) + QStringLiteral("/photo"));
    EXPECT_EQ(host.iWritten, 1);
    EXPECT_EQ(host.history, std::vector<bool>{true});
    EXPECT_EQ(host.remembered, QStringList{workPath(QStringLiteral("trip"))});
  }
  QSettings saved(path, QSettings::IniFormat);
  EXPECT_EQ(saved.value(QStringLiteral("SaveMode")).toInt(), 8);
  EXPECT_FALSE(saved.value(QStringLiteral("PostProcessing")).toBool());
  EXPECT_FALSE(saved.value(QStringLiteral("IsActualProjectUndo")).toBool());

  // A fresh controller (a new window) opens it: the open work is closed
  // first, and the series comes back with its photo.
  CProjectController c(m_app.services, m_gui.services, host, host);
  c.openProject(path);
  EXPECT_EQ(host.iClosed, 1);
  EXPECT_EQ(host.iEmptied, 0);
  EXPECT_EQ(host.iFusion, 1);
  ASSERT_EQ(host.loadedFolders.size(), 1);
  EXPECT_EQ(QFileInfo(host.loadedFolders[0]).fileName(), QStringLiteral("trip.vexodata"));
  EXPECT_FALSE(host.bLoadedInPostProcessing);
  ASSERT_TRUE(host.pSeries);
  EXPECT_EQ(host.pSeries->exposureCount(), 1);
  EXPECT_EQ(host.pSeries->width(), 64);
  EXPECT_EQ(host.pSeries->height(), 48);
  EXPECT_EQ(c.projectPath(), path);
  EXPECT_EQ(prompt.pending(), 0u);

  // Saving again writes to the same file without asking.
  const size_t asked = prompt.asked().size();
  c.saveProject();
  EXPECT_EQ(prompt.asked().size(), asked);
  EXPECT_EQ(host.iWritten, 2);
}

TEST_F(ProjectController, AProjectThatCannotOpenIsRefusedBeforeTheWorkIsClosed) {
  openPhoto(32, 24);
  CProjectController c(m_app.services, m_gui.services, host, host);
  const QString path = saveAs(c, QStringLiteral("a.vexoProject"));
  ASSERT_EQ(host.iWritten, 1);
  QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("VersionBuild"), 4133);
  prompt.queueYes();
  c.openProject(path);
  EXPECT_EQ(prompt.asked().back().strText, path + QStringLiteral("\nProjektversion ist nicht kompatibel."));
  EXPECT_EQ(host.iClosed, 0);
  EXPECT_TRUE(host.pSeries);
  EXPECT_EQ(c.projectPath(), path);

  // The user keeps the open work: nothing loads.
  QSettings(path, QSettings::IniFormat).remove(QStringLiteral("VersionBuild"));
  host.bKeepWork = true;
  c.openProject(path);
  EXPECT_EQ(host.iClosed, 1);
  EXPECT_TRUE(host.loadedFolders.isEmpty());

  // Refused in filter mode with its message.
  host.bFilterMode = true;
  c.openProjectFromAction(path);
  EXPECT_EQ(host.filterMessages, std::vector<int>{1});
  EXPECT_EQ(host.iClosed, 1);
}

TEST_F(ProjectController, AnExampleProjectIsNotOverwrittenAndAnUndoLevelKeepsTheProjectPath) {
  openPhoto(32, 24);
  CProjectController c(m_app.services, m_gui.services, host, host);
  const QString path = workPath(QStringLiteral("example.vexoProject"));
  c.setProjectPath(path);
  host.bExample = true;
  c.saveProject();
  EXPECT_EQ(host.informed, QStringList{QStringLiteral("Projekt überschreiben nicht nöglich")});
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(host.iWritten, 0);

  const QString level = workPath(QStringLiteral("temp0/undo.vexoProject"));
  EXPECT_TRUE(c.saveUndoLevelProject(level));
  EXPECT_TRUE(QSettings(level, QSettings::IniFormat).value(QStringLiteral("IsActualProjectUndo")).toBool());
  EXPECT_EQ(c.projectPath(), path);
  EXPECT_TRUE(host.history.empty());  // a level is no history entry
}

}  // namespace
}  // namespace mwtest
