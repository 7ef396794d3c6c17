// The window's settings and its content catalogue, each built alone on the
// fake window's hosts over a user folder of the test's own: the collapsible
// states and their empty key, the dialogs' folder memory, and the add-on
// table's bounds once the add-ons were read as the workspace reads them.

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "controller_fakes.h"
#include "fake_shell.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/window_settings.h"
#include "options/options_store.h"
#include "windows/common/window_views.h"

using namespace mwtest;

namespace {

class WindowSettingsTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    host.strUserFolder = workPath(QStringLiteral("user/"));
    QDir().mkpath(host.strUserFolder);
    dialogs = std::make_unique<CWindowSettings>(shell.widget, host.strUserFolder, workPath(QString()), settings,
                                                views, shell, homepage);
  }
  void TearDown() override {
    dialogs.reset();
    ControllerTest::TearDown();
  }
  // No start page: the homepage is empty.
  struct SNoHomepage : IHomepageLink {
    const QString& homepageUrl() const override { return url; }
    QString url;
  } homepage;
  FakeShell shell;
  FakeProjectHost host;
  COptionsStore settings;
  SWindowViews views;
  std::unique_ptr<CWindowSettings> dialogs;
};

TEST_F(WindowSettingsTest, CollapsibleStatesAndTheirEmptyKey) {
  EXPECT_TRUE(dialogs->loadCollapsibleState(QStringLiteral("PostProcessingDock/StencilPainter")));
  EXPECT_FALSE(dialogs->hasCollapsibleState(QStringLiteral("PostProcessingDock/StencilPainter")));
  dialogs->saveCollapsibleState(QStringLiteral("PostProcessingDock/StencilPainter"), false);
  EXPECT_FALSE(dialogs->loadCollapsibleState(QStringLiteral("PostProcessingDock/StencilPainter")));
  dialogs->saveCollapsibleState(QString(), false);
  EXPECT_TRUE(dialogs->loadCollapsibleState(QString()));
  EXPECT_FALSE(dialogs->hasCollapsibleState(QString()));
}

TEST_F(WindowSettingsTest, DialogMemory) {
  EXPECT_TRUE(dialogs->lastFileFilter(false).isEmpty());
  dialogs->rememberDialogPath(QStringLiteral("D:\\Bilder\\a.jpg"), QStringLiteral("lastDialogPath"), true);
  EXPECT_EQ(dialogs->lastDialogPath(QStringLiteral("lastDialogPath")), QStringLiteral("D:/Bilder"));
  prompt.queueText(QStringLiteral("/x/curve.ini"));
  EXPECT_EQ(dialogs->selectCurveFileToSave(), QStringLiteral("/x/curve.ini"));
  EXPECT_EQ(prompt.asked().back().strValue, QStringLiteral("D:/Bilder/My Curve"));
  EXPECT_EQ(dialogs->lastDialogPath(QStringLiteral("lastDialogPath")), QStringLiteral("/x"));
}

// The add-on table answers only for its 128 rows, also once read.
TEST_F(WindowSettingsTest, TheAddonTableAnswersWithinItsRows) {
  CContentCatalogue content(host, *dialogs, views);
  content.connectProgressDelay([] { return 0u; });
  content.removeUnusedAddonFiles();
  content.loadAddons();
  EXPECT_FALSE(content.isAddonLoaded(128));
  EXPECT_FALSE(content.isAddonLoaded(-1));
  EXPECT_TRUE(content.getAddonPPXml(-1).isEmpty());
}

}  // namespace
