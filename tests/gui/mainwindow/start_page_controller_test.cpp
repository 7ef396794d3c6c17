// The start page controller on a fake window: the link table, the start
// texts and the welcome window, and a downloaded version file with its
// update box, news and links.

#include <QAction>
#include <QColor>
#include <QRegularExpression>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "controller_fakes.h"
#include "mainwindow/start_page_controller.h"
#include "controller_fixture.h"
#include "windows/common/child_window.h"
#include "support/fresh_windows.h"

namespace mwtest {
namespace {

class FakeStartPageHost : public IStartPageHost, public FakeControllerHost {
 public:
  QWidget* dialogParent() override { return &widget; }
  QString userFolder() const override { return strUserFolder; }
  QString locale() const override { return QStringLiteral("de_DE"); }
  IWelcomeWindow* createWelcomeWindow(const QString& welcomeText) override {
    welcome = std::make_unique<testsupport::CFreshWelcomeWindow>(&widget, welcomeText);
    return welcome.get();
  }
  void setHomepageAction(bool enabled, const QString& toolTip) override {
    bHomepage = enabled;
    strHomepageTip = toolTip;
  }
  void showLinkAction(ELinkAction action) override { shownLinks.push_back(action); }
  void setLogoIcon(const QString& icon) override { strLogo = icon; }
  void inform(const QString& title, const QString& text, const QString&) override {
    boxes << title;
    texts << text;
  }
  void openUrl(const QString& address) override { opened << address; }

  QWidget widget;
  std::unique_ptr<IWelcomeWindow> welcome;
  QString strUserFolder, strHomepageTip, strLogo;
  bool bHomepage = false;
  std::vector<ELinkAction> shownLinks;
  QStringList boxes, texts, opened;
};

class StartPageController : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    host.strUserFolder = workPath(QStringLiteral("user/"));
    QDir().mkpath(host.strUserFolder);
  }
  FakeStartPageHost host;
  CStartPageController c{m_app.services, m_gui.services, host, host};
};

TEST_F(StartPageController, TheLinkTableFillsTheStartTexts) {
  // Without the table: no homepage, and the start texts keep no dead link.
  c.loadLinkTable();
  EXPECT_FALSE(host.bHomepage);
  EXPECT_TRUE(host.strHomepageTip.contains(QStringLiteral("keine Homepage eingestellt")));
  c.createStartScreen();
  ASSERT_EQ(c.welcomeWindow(), host.welcome.get());
  EXPECT_EQ(c.welcomeWindow()->m_strWelcomeText, c.welcomeText());
  EXPECT_FALSE(c.welcomeText().contains(QStringLiteral("CODE_HOMEPAGEURL"), Qt::CaseInsensitive));
  EXPECT_TRUE(c.startPageHtml().startsWith(QStringLiteral("<html><body bgcolor=\"#")));
  c.logoClicked();  // no news, no homepage: nothing
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_TRUE(host.boxes.isEmpty());

  {
    QSettings links(QStringLiteral("settings/link_vexo.ini"), QSettings::IniFormat);
    links.setValue(QStringLiteral("captiontext"), QStringLiteral("Beta"));
    links.setValue(QStringLiteral("orderlink3"), QStringLiteral("<b>order</b>"));
    links.setValue(QStringLiteral("homepage"), QStringLiteral("https://example.org/vexo"));
    links.setValue(QStringLiteral("versionurl"), QStringLiteral("file:///etc/passwd"));
  }
  c.loadLinkTable();
  EXPECT_EQ(c.captionText(), QStringLiteral(" - Beta"));
  EXPECT_EQ(c.orderLink(), QStringLiteral("<b>order</b>"));
  EXPECT_EQ(c.homepageUrl(), QStringLiteral("https://example.org/vexo"));
  EXPECT_TRUE(c.versionUrl().isEmpty());  // only web addresses
  EXPECT_TRUE(host.bHomepage);
  EXPECT_EQ(host.strHomepageTip, QStringLiteral("https://example.org/vexo"));
  c.createStartScreen();
  EXPECT_TRUE(c.welcomeText().startsWith(QStringLiteral("<b>order</b>")));
  c.logoClicked();
  EXPECT_EQ(host.opened, QStringList{QStringLiteral("https://example.org/vexo")});
}

TEST_F(StartPageController, TheWelcomeWindowIsDueOncePerRun) {
  EXPECT_FALSE(c.welcomeDue());  // not built yet
  c.createStartScreen();
  EXPECT_TRUE(c.welcomeDue());  // the base window's switch is on
  c.showWelcomeWindow();
  EXPECT_TRUE(host.welcome->isVisible());
  EXPECT_FALSE(host.welcome->isModal());
  host.welcome->hide();
  EXPECT_FALSE(c.welcomeDue());
  c.showWelcomeWindow();
  EXPECT_FALSE(host.welcome->isVisible());
}

TEST_F(StartPageController, ADownloadedVersionFileBringsTheUpdateTheNewsAndTheLinks) {
  c.markInitDone();
  const QByteArray file =
      "[General]\nVexo Pro_major=3\nVexo Pro_minor=31\nVexo Pro_build=4133\n"
      "Vexo Pro_de_DE=Neu hier\nYoutubelink_de_DE=https://example.org/yt\n";
  c.versionTextDownloaded(file);
  EXPECT_EQ(host.boxes, QStringList{QStringLiteral("Update-Information")});
  EXPECT_TRUE(host.texts.value(0).contains(QStringLiteral("Eine neue Version ist verfügbar")));
  EXPECT_EQ(host.strLogo, QStringLiteral("NeutralLogoNews"));
  EXPECT_EQ(host.shownLinks, std::vector<IStartPageHost::ELinkAction>{IStartPageHost::ELinkAction::eYoutube});
  EXPECT_TRUE(QFileInfo::exists(host.strUserFolder + QStringLiteral("versiondownload.ini")));

  // The same day the update box is not shown again; the logo shows the news.
  c.versionTextDownloaded(file);
  EXPECT_EQ(host.boxes.size(), 1);
  c.logoClicked();
  EXPECT_EQ(host.boxes.value(1), QStringLiteral("Neuigkeiten"));
  EXPECT_EQ(host.texts.value(1), QStringLiteral("Neu hier"));
  c.openYoutubeManual();
  EXPECT_EQ(host.opened, QStringList{QStringLiteral("https://example.org/yt")});
  // The menu's check shows the known update at once.
  c.updateCheckOnMenu();
  EXPECT_EQ(host.boxes.value(2), QStringLiteral("Update-Information"));
}

}  // namespace
}  // namespace mwtest

namespace mwtest {
namespace {

// WCAG contrast of a "#rrggbb" colour against the update box's #5f5f5f.
double ContrastOnUpdateBox(const QString& hex) {
  auto luminance = [](QColor c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double a = luminance(QColor(hex)), b = luminance(QColor(0x5f, 0x5f, 0x5f));
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Every text colour of the update box reads on its grey: the offer of a new
// version, the current version and the check that could not be made.
TEST_F(StartPageController, TheUpdateBoxTextsReadOnItsGrey) {
  c.markInitDone();
  c.versionTextDownloaded("[General]\nVexo Pro_major=3\nVexo Pro_minor=31\nVexo Pro_build=4133\n");
  c.showUpdateInformation(true);  // no version file: the check could not be made
  ASSERT_GE(host.texts.size(), 2);
  static const QRegularExpression colour(QStringLiteral("color=\"(#[0-9a-fA-F]{6})\""));
  int colours = 0;
  for (const QString& text : host.texts)
    for (auto it = colour.globalMatch(text); it.hasNext(); ++colours) {
      const QString hex = it.next().captured(1);
      EXPECT_GE(ContrastOnUpdateBox(hex), 4.5) << hex.toStdString();
    }
  EXPECT_GE(colours, 3);
}

// The welcome page names menu entries by their action: the entry as the
// menus show it, submenus included, mnemonics gone; an unknown action
// leaves nothing behind.
TEST(StartPageMenuEntries, TheTokensBecomeTheMenuPathsOfTheActions) {
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  QAction* open = file->addAction(QStringLiteral("&Open project..."));
  open->setObjectName(QStringLiteral("openProjectAct"));
  QMenu* sub = file->addMenu(QStringLiteral("Send to"));
  QAction* editor = sub->addAction(QStringLiteral("Editor <1>"));
  editor->setObjectName(QStringLiteral("editorAct"));
  const QString page = CStartPageController::WithMenuEntries(
      QStringLiteral("<p>“CODE_MENU(openProjectAct)”, “CODE_MENU(editorAct)”, “CODE_MENU(noSuchAct)”.</p>"),
      window);
  EXPECT_EQ(page.toStdString(), "<p>“File › Open project...”, “File › Send to › Editor &lt;1&gt;”, “”.</p>");
}

}  // namespace
}  // namespace mwtest
