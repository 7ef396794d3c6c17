// The history controller on a fake window: loaded images and a saved project
// recorded with their preview, and the history view's choice reopened.

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "controller_fakes.h"
#include "mainwindow/history_controller.h"
#include "project/history_store.h"
#include "windows/common/child_window.h"
#include "windows/historyview/historyview.h"

namespace mwtest {
namespace {

class ChoosingHistoryView : public CChildWindow, public IHistoryView {
 public:
  ChoosingHistoryView() : CChildWindow(nullptr, QStringLiteral("history_window")) {}
  void run() override { Show(); }
  QString getSelectedEntry() const override { return strChosen; }
  void invalidatePage(bool projectPage) override { invalidated.push_back(projectPage); }
  void setShortcuts(CShortcutManager*) override {}
  QString strChosen;
  std::vector<bool> invalidated;
};

class FakeHistoryHost : public IHistoryHost, public FakeControllerHost {
 public:
  explicit FakeHistoryHost(FakeProjectHost& project) : m_project(project) {}
  IProgressLink& progress() override { return m_project.progressLink; }
  QString userFolder() const override { return m_project.strUserFolder; }
  ISeriesLink* series() const override { return m_project.pSeries.get(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    *width = m_project.pSeries ? m_project.pSeries->width() : 0;
    *height = m_project.pSeries ? m_project.pSeries->height() : 0;
    return m_project.pSeries ? m_project.pSeries->rgb48() : nullptr;
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return testsupport::FreshSaveRequest(path);
  }
  IHistoryView* historyView() const override { return const_cast<ChoosingHistoryView*>(&view); }
  bool filterMode() const override { return bFilterMode; }
  bool refuseInFilterMode(int kind) override {
    if (!bFilterMode) return false;
    filterMessages.push_back(kind);
    return true;
  }
  void pausePreviews() override { ++iPaused; }
  void resumePreviews() override { ++iResumed; }
  void openImages(const QStringList& paths) override { opened << paths; }

  ChoosingHistoryView view;
  bool bFilterMode = false;
  int iPaused = 0, iResumed = 0;
  std::vector<int> filterMessages;
  QList<QStringList> opened;

 private:
  FakeProjectHost& m_project;
};

class HistoryController : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    projectHost.strUserFolder = workPath(QStringLiteral("user/"));
    MP_UI_SetHistoryEnabled(1);
    MP_UI_SetBatchMode(0);
  }
  void TearDown() override {
    projectHost.pSeries.reset();
    MP_UI_SetHistoryEnabled(1);
    MP_UI_SetBatchMode(0);
    ControllerTest::TearDown();
  }

  FakeProjectHost projectHost;
  FakeHistoryHost host{projectHost};
  CProjectController project{m_app.services, m_gui.services, projectHost, projectHost};
  CHistoryController history{m_app.services, m_gui.services, host, host, project};
};

TEST_F(HistoryController, EntriesAreRecordedWithTheirPreviewAndTheChoiceReopens) {
  EXPECT_EQ(history.historyFolder(), projectHost.strUserFolder + QStringLiteral("History/"));
  const CHistoryStore store(history.historyFolder());
  projectHost.pSeries = CreateSeriesLink();
  const QString image = photo(64, 48);
  QString error;
  ASSERT_TRUE(projectHost.pSeries->openImage(image, &error)) << error.toStdString();

  history.addEntry(false);
  ASSERT_EQ(store.readIndex(), 1);
  const QString images = store.entryFile(1);
  EXPECT_EQ(CHistoryStore::imagePaths(images), QStringList{image});
  EXPECT_EQ(CHistoryStore::width(images), 64u);
  EXPECT_EQ(QImage(history.historyFolder() + QStringLiteral("image_000000001.png")).size(), QSize(258, 193));
  EXPECT_EQ(host.view.invalidated, std::vector<bool>{false});

  // Batch mode and the switch off record nothing.
  MP_UI_SetBatchMode(1);
  history.addEntry(false);
  MP_UI_SetBatchMode(0);
  MP_UI_SetHistoryEnabled(0);
  history.addEntry(false);
  MP_UI_SetHistoryEnabled(1);
  EXPECT_EQ(store.readIndex(), 1);

  // A project entry is listed while its project file is there.
  QFile projectFile(workPath(QStringLiteral("p.vexoProject")));
  ASSERT_TRUE(projectFile.open(QIODevice::WriteOnly));
  projectFile.close();
  project.setProjectPath(projectFile.fileName());
  history.addEntry(true);
  ASSERT_EQ(store.readIndex(), 2);
  EXPECT_TRUE(store.isProject(2));
  EXPECT_EQ(CHistoryStore::projectPath(store.entryFile(2)), workPath(QStringLiteral("p.vexoProject")));
  QStringList projects, imageEntries;
  history.createLists(&projects, &imageEntries, true, true, true);
  EXPECT_EQ(projects, QStringList{store.entryFile(2)});
  EXPECT_EQ(imageEntries, QStringList{images});
  EXPECT_EQ(projectHost.progressLink.iOpened, projectHost.progressLink.iClosed);

  // The view's choice reopens its images without a new entry; nothing chosen
  // restarts the previews.
  int shown = 0;
  auto countShown = [&shown](QDialog& d) {
    ++shown;
    EXPECT_EQ(d.objectName(), QStringLiteral("history_window"));
  };
  host.view.strChosen = images;
  prompt.queueWindow(countShown);
  history.show();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(host.opened, QList<QStringList>{QStringList{image}});
  EXPECT_EQ(host.iResumed, 0);
  host.view.strChosen.clear();
  prompt.queueWindow(countShown);
  history.show();
  EXPECT_EQ(host.iPaused, 2);
  EXPECT_EQ(host.iResumed, 1);
  EXPECT_EQ(host.opened.size(), 1);

  host.bFilterMode = true;
  history.show();
  EXPECT_EQ(host.filterMessages, std::vector<int>{3});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(prompt.pending(), 0u);
}

}  // namespace
}  // namespace mwtest
