// The window's history: loading images and saving a project record entries
// with their previews, reloading the same image keeps one entry, batch mode
// and reopening an entry record nothing, and the history view's choice is
// reopened.

#include <QFileInfo>
#include <QImage>
#include <QSettings>

#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "project/history_store.h"
#include "windows/common/window_views.h"
#include "windows/historyview/historyview.h"
#include "window_drive.h"

using namespace mwtest;

namespace {

// The history controller of the window, whose lists the window shows only
// through the history view.
CHistoryController& History(HDRMainWindow& w) { return CWorkspaceParts::history(w.workspace()); }
// Where the entries lie: the user folder's "History/".
QString HistoryFolder(HDRMainWindow& w) { return w.workspace().userFolder() + QStringLiteral("History/"); }

// A history view whose chosen entry the test sets.
class ScriptedHistoryView : public CChildWindow, public IHistoryView {
 public:
  using CChildWindow::CChildWindow;
  void run() override { Show(); }
  QString getSelectedEntry() const override { return strChosen; }
  void invalidatePage(bool projectPage) override { invalidated << projectPage; }
  void setShortcuts(CShortcutManager*) override {}
  QString strChosen;
  QList<bool> invalidated;
};

class HistoryChildren : public TestChildren {
 public:
  std::unique_ptr<IProjectFiles> createProjectFiles() override { return nullptr; }
  // The table with the history row building the scripted view.
  std::vector<SToolRow> toolRows() const override {
    std::vector<SToolRow> rows = TestChildren::toolRows();
    for (SToolRow& row : rows)
      if (QLatin1String(row.id) == QLatin1String("history_window"))
        row.create = [this](const SToolContext& c) {
          view = new ScriptedHistoryView(c.parent, QStringLiteral("history_window"));
          c.views.historyView = view;
          return SToolWindow{view, view};
        };
    return rows;
  }
  mutable ScriptedHistoryView* view = nullptr;
};

class MainWindowHistory : public MainWindowTest {
 protected:
  HDRMainWindow& buildHistory() {
    auto children = std::make_unique<HistoryChildren>();
    kids = children.get();
    history = children.get();
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children));
    return *window;
  }
  void TearDown() override {
    MP_UI_SetHistoryEnabled(1);
    MP_UI_SetBatchMode(0);
    MainWindowTest::TearDown();
  }
  HistoryChildren* history = nullptr;
};

TEST_F(MainWindowHistory, LoadingRecordsOneEntryWithItsPreview) {
  HDRMainWindow& w = buildHistory();
  const QString image = photo(64, 48);
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, image));
  const CHistoryStore store(HistoryFolder(w));
  EXPECT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 1);
  const QString entry = store.entryFile(1);
  ASSERT_TRUE(CHistoryStore::isValid(entry));
  EXPECT_FALSE(store.isProject(1));
  EXPECT_EQ(CHistoryStore::imagePaths(entry), QStringList{image});
  EXPECT_EQ(CHistoryStore::width(entry), 64u);
  EXPECT_EQ(CHistoryStore::height(entry), 48u);
  const QImage preview(HistoryFolder(w) + QStringLiteral("image_000000001.png"));
  EXPECT_EQ(preview.size(), QSize(258, 193));  // about 50000 pixels
  ASSERT_FALSE(history->view->invalidated.isEmpty());
  EXPECT_FALSE(history->view->invalidated.back());

  // The same image again: one valid entry, the newer one.
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, image));
  QStringList projects, images;
  History(w).createLists(&projects, &images, true, true, false);
  EXPECT_EQ(images, QStringList{store.entryFile(2)});
  EXPECT_TRUE(projects.isEmpty());

  // Saving a project records a project entry.
  w.workspace().project().setProjectPath(workPath(QStringLiteral("p.vexoProject")));
  w.workspace().project().saveProject();
  projects.clear();
  History(w).createLists(&projects, nullptr, true, false, true);
  ASSERT_EQ(projects.size(), 1);
  EXPECT_EQ(CHistoryStore::projectPath(projects.front()), workPath(QStringLiteral("p.vexoProject")));
}

TEST_F(MainWindowHistory, BatchModeAndReopeningRecordNothing) {
  HDRMainWindow& w = buildHistory();
  const QString image = photo(64, 48);
  MP_UI_SetBatchMode(1);
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, image));
  EXPECT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 0);
  MP_UI_SetBatchMode(0);
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(32, 32, QStringLiteral("other.png"))));
  ASSERT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 1);

  // Reopening the entry from the history view loads its image and writes
  // no entry.
  const QString entry = CHistoryStore(HistoryFolder(w)).entryFile(1);
  prompt.queueWindow([&](QDialog&) { history->view->strChosen = entry; });
  ASSERT_TRUE(TriggerAction(w, "historyAct"));
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 1);
  EXPECT_EQ(MP_UI_GetHistoryEnabled(), 1);
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->master()->GetFilePath(), workPath(QStringLiteral("other.png")));
}

TEST_F(MainWindowHistory, TheViewsChoiceIsReopened) {
  HDRMainWindow& w = buildHistory();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(40, 30, QStringLiteral("second.png"))));
  const QString chosen = CHistoryStore(HistoryFolder(w)).entryFile(1);
  prompt.queueWindow([&](QDialog&) { history->view->strChosen = chosen; });
  ASSERT_TRUE(TriggerAction(w, "historyAct"));
  EXPECT_EQ(w.workspace().series()->master()->GetFilePath(), workPath(QStringLiteral("photo.png")));
  EXPECT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 2);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iHistoryBrowserOpened")), 1);
  // Clearing leaves no file and numbering starts at 1 again.
  CHistoryStore(HistoryFolder(w)).clear();
  EXPECT_EQ(CHistoryStore(HistoryFolder(w)).readIndex(), 0);
  EXPECT_FALSE(QFileInfo::exists(CHistoryStore(HistoryFolder(w)).entryFile(2)));
}

}  // namespace
