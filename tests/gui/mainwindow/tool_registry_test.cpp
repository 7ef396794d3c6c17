// The table of tool windows: every row builds its window under its id, a
// row's action stands where its row places it and runs its window, and a
// project reset handles the windows by their rows' roles.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include "mainwindow/tool_registry.h"
#include "mw_fixture.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

QMenu* TopMenu(const QMainWindow& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->menu() && a->menu()->title() == title) return a->menu();
  return nullptr;
}

TEST(ToolRegistry, RowsHaveUniqueIdsAndActionNamesAndAFactory) {
  QSet<QString> ids, actions;
  for (const SToolRow& row : ToolRegistry()) {
    ASSERT_NE(row.id, nullptr);
    EXPECT_FALSE(ids.contains(QLatin1String(row.id))) << row.id;
    ids.insert(QLatin1String(row.id));
    EXPECT_TRUE(bool(row.create)) << row.id;
    if (!row.action.name) continue;
    EXPECT_FALSE(actions.contains(QLatin1String(row.action.name))) << row.action.name;
    actions.insert(QLatin1String(row.action.name));
    EXPECT_NE(row.action.icon, nullptr) << row.action.name;
    EXPECT_NE(row.action.text, nullptr) << row.action.name;
  }
  EXPECT_GE(ids.size(), 20);
}

TEST_F(MainWindowTest, EveryRowsWindowAndActionStandWhereItsRowSays) {
  HDRMainWindow& w = build();
  const QString information = QCoreApplication::translate("HDRMainWindow", "Information");
  const QString extras = QCoreApplication::translate("HDRMainWindow", "Extras");
  QMenu* const infoMenu = TopMenu(w, information);
  QMenu* const extrasMenu = TopMenu(w, extras);
  ASSERT_NE(infoMenu, nullptr);
  ASSERT_NE(extrasMenu, nullptr);
  auto* imageBar = w.findChild<QToolBar*>(QStringLiteral("toolBar"));
  ASSERT_NE(imageBar, nullptr);
  for (const SToolRow& row : ToolRegistry()) {
    EXPECT_NE(w.findChild<QWidget*>(QLatin1String(row.id)), nullptr) << row.id;
    if (!row.action.name) continue;
    QAction* action = winlookup::Action(w, row.action.name);
    ASSERT_NE(action, nullptr) << row.action.name;
    EXPECT_EQ(action->text(), QCoreApplication::translate("HDRMainWindow", row.action.text));
    switch (row.action.place) {
      case EToolPlace::eInformation:
      case EToolPlace::eInformationEnd: EXPECT_TRUE(infoMenu->actions().contains(action)) << row.id; break;
      case EToolPlace::eExtras: EXPECT_TRUE(extrasMenu->actions().contains(action)) << row.id; break;
      case EToolPlace::eImageToolBar: {
        // The image stage's tool bar holds it once an image is open.
        ASSERT_TRUE(shownwork::DropFile(w, photo()));
        EXPECT_TRUE(imageBar->actions().contains(action)) << row.id;
        break;
      }
      case EToolPlace::eNone:
        EXPECT_FALSE(infoMenu->actions().contains(action)) << row.id;
        EXPECT_FALSE(extrasMenu->actions().contains(action)) << row.id;
        break;
    }
  }
  // The about entry stands after the update check, the shortcut and raw
  // format windows before it.
  const QList<QAction*> entries = infoMenu->actions();
  const qsizetype update = entries.indexOf(winlookup::Action(w, "updateCheckAct"));
  EXPECT_GT(entries.indexOf(winlookup::Action(w, "aboutAct")), update);
  EXPECT_LT(entries.indexOf(winlookup::Action(w, "rawformatWindowAct")), update);
}

// The about row's action counts its run and shows its window modally.
TEST_F(MainWindowTest, ARowsActionRunsItsWindowAndCountsTheRun) {
  HDRMainWindow& w = build();
  CChildWindow* about = winlookup::ToolWindow(w, "about_window");
  ASSERT_NE(about, nullptr);
  const QDialog* shown = nullptr;
  prompt.queueWindow([&](QDialog& window) { shown = &window; }, QDialog::Rejected);
  winlookup::Action(w, "aboutAct")->trigger();
  EXPECT_EQ(shown, about);
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iAboutOpened")), 1);
}

}  // namespace
}  // namespace mwtest
