// Base windows: information dialog, dock, modal tool window.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/dialog.h"
#include "kit/dockwidget.h"
#include "kit/infodialog.h"
#include "kit/gui_services.h"
#include "kit_test_support.h"
#include "support/fresh_kit_hosts.h"

using kittest::ScopedEngine;
using kittest::ScopedPrompt;

namespace {

class FakeMainWindow : public testsupport::CFreshMainWindowLink {
 public:
  FakeMainWindow() { window.setGeometry(100, 80, 800, 600); }
  QWidget* mainWindowWidget() override { return &window; }
  bool isInfoActionChecked() const override { return infoChecked; }
  void setInfoActionChecked(bool checked) override {
    infoChecked = checked;
    ++setCalls;
  }
  QWidget window;
  bool infoChecked = false;
  int setCalls = 0;
};

class FakeInfoDock : public GUI::IInfoDockLink {
 public:
  void setInfoText(const QString& html) override {
    text = html;
    ++setCalls;
  }
  QString infoHtml() const override { return text; }
  void hideInfoDock() override { ++hideCalls; }
  QString text;
  int setCalls = 0;
  int hideCalls = 0;
};

class PanelDialog : public HDRInfoDialog {
 public:
  explicit PanelDialog(bool panel) : HDRInfoDialog(nullptr) {
    QLabel* content = new QLabel(QStringLiteral("content"), this);
    content->setFixedSize(200, 120);
    m_pMainLayout->addWidget(content);
    if (panel) createInfoPanel();
  }
};

class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    context.services.pMainWindow = &main;
    context.services.pInfoDock = &dock;
  }
  FakeMainWindow main;
  FakeInfoDock dock;
  GUI::CScopedGuiServices context;
};

QPoint FrameCentre(const QWidget& w) {
  const QRect f = w.frameGeometry();
  return QPoint((f.left() + f.right()) / 2, (f.top() + f.bottom()) / 2);
}

QPoint Centre(const QRect& g) { return QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2); }

class TestDock : public HDRDockWidget {
 public:
  explicit TestDock(const QString& info) : HDRDockWidget(QStringLiteral("Presets"), nullptr), m_info(info) {}
  void dockTitle(QString& text) override {
    if (!m_info.isNull()) text = m_info;
  }
  QString m_info;
};

}  // namespace

TEST_F(Links, InfoPanelStaysClosedWhileTheActionIsUnchecked) {
  main.infoChecked = false;
  dock.text = QStringLiteral("<p>help</p>");
  PanelDialog dialog(true);
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
  ASSERT_NE(dialog.m_pInfoBrowser, nullptr);
  dialog.show();
  EXPECT_FALSE(dialog.m_pInfoBrowser->isVisible());
  EXPECT_FALSE(dialog.m_pInfoButton->isVisible());
  EXPECT_EQ(dock.hideCalls, 1);
  dialog.accept();
  EXPECT_EQ(main.setCalls, 1);
  EXPECT_FALSE(main.infoChecked);  // the dock stays hidden
}

TEST_F(Links, InfoPanelMirrorsTheDockWhileTheActionIsChecked) {
  main.infoChecked = true;
  dock.text = QStringLiteral("<p>help text</p>");
  PanelDialog dialog(true);
  dialog.show();
  EXPECT_TRUE(dialog.m_pInfoBrowser->isVisible());
  EXPECT_TRUE(dialog.m_pInfoBrowser->toPlainText().contains(QStringLiteral("help text")));
  EXPECT_EQ(dialog.m_pInfoBrowser->width(), 300);
  EXPECT_TRUE(dialog.m_pInfoButton->isChecked());
  QWidget* separator = dialog.m_pMainLayout->itemAt(1)->widget();
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->width(), 2);
  EXPECT_EQ(separator->styleSheet(), QStringLiteral("border: 2px solid black;"));
  EXPECT_EQ(dialog.m_pInfoBrowser->contextMenuPolicy(), Qt::DefaultContextMenu);
  EXPECT_EQ(dialog.m_pInfoBrowser->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);

  // The panel's button hands its state to the main window.
  QSignalSpy shown(&dialog, &HDRInfoDialog::showInfo);
  dialog.m_pInfoButton->click();
  ASSERT_EQ(shown.count(), 1);
  EXPECT_FALSE(shown.at(0).at(0).toBool());
  EXPECT_FALSE(dialog.m_pInfoBrowser->isVisible());
  dialog.reject();
  EXPECT_FALSE(main.infoChecked);
}

TEST_F(Links, DialogIsCentredOnTheMainWindowAtEveryShow) {
  PanelDialog dialog(false);
  dialog.show();
  EXPECT_LE((FrameCentre(dialog) - Centre(main.window.geometry())).manhattanLength(), 1);
  dialog.hide();
  main.window.setGeometry(300, 200, 900, 700);
  dialog.show();
  EXPECT_LE((FrameCentre(dialog) - Centre(main.window.geometry())).manhattanLength(), 1);
  dialog.hide();
}

TEST_F(Links, DialogWithoutPanelNeverHidesTheDock) {
  PanelDialog dialog(false);
  dialog.show();
  dialog.accept();
  EXPECT_EQ(dock.hideCalls, 0);
  EXPECT_EQ(main.setCalls, 0);
}

TEST(InfoDialog, WorksWithoutMainWindowOrDock) {
  PanelDialog dialog(true);
  dialog.show();
  EXPECT_FALSE(dialog.m_pInfoBrowser->isVisible());
  dialog.accept();
}

TEST_F(Links, DockWidthFollowsTheScreenClass) {
  struct Case {
    int w, h, dock, content;
  } cases[] = {{3840, 2160, 532, 522}, {2560, 1440, 432, 422}, {1920, 1080, 362, 352}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    TestDock d{QString()};
    EXPECT_EQ(d.width(), c.dock);
    EXPECT_EQ(d.m_pContentWidget->width(), c.content);
    EXPECT_EQ(d.widget(), d.m_pScrollArea);
    EXPECT_EQ(d.m_pScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.m_pSpareLayout->contentsMargins(), QMargins(4, 5, 4, 5));
    EXPECT_EQ(d.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(d.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  }
}

TEST_F(Links, ActiveTitleIsFramedOnceAndSendsTheInformation) {
  TestDock withText(QStringLiteral("<b>presets</b>"));
  withText.setActiveTitle(true);
  withText.setActiveTitle(true);
  EXPECT_EQ(withText.windowTitle(), QStringLiteral(">> Presets <<"));
  EXPECT_EQ(dock.text, QStringLiteral("<b>presets</b>"));
  withText.setActiveTitle(false);
  EXPECT_EQ(withText.windowTitle(), QStringLiteral("Presets"));

  TestDock withoutText{QString()};
  withoutText.setActiveTitle(true);
  EXPECT_EQ(dock.text, QString());
  EXPECT_EQ(dock.setCalls, 3);
}

TEST(Dialog, ShowTellsHowTheDialogEnded) {
  GUI::CDialog dialog(nullptr);
  testing::internal::CaptureStdout();
  dialog.CloseControlled();  // hidden: nothing
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  dialog.setWindowTitle(QStringLiteral("Crop"));
  ScopedPrompt script;
  bool visibleWhileRun = false;
  script.prompt.queueWindow([&](QDialog& d) {
    visibleWhileRun = d.isVisible();
    d.accept();
  });
  EXPECT_EQ(dialog.Show(), GUI::eACCEPTED);
  EXPECT_TRUE(visibleWhileRun);
  ASSERT_EQ(script.prompt.asked().size(), 1u);
  EXPECT_EQ(script.prompt.asked()[0].eKind, GUI::EPromptKind::eModalWindow);
  EXPECT_EQ(script.prompt.asked()[0].pDialog, &dialog);
  EXPECT_EQ(script.prompt.asked()[0].strTitle, QStringLiteral("Crop"));
  script.prompt.queueWindow([](QDialog& d) { d.reject(); });
  EXPECT_EQ(dialog.Show(), GUI::eREJECTED);
  script.prompt.queueWindow([](QDialog& d) { d.done(5); });
  EXPECT_EQ(dialog.Show(), GUI::eCONTROLLED_CLOSED);
  script.prompt.queueWindow(nullptr, QDialog::Accepted);  // ended by the script
  EXPECT_EQ(dialog.Show(), GUI::eACCEPTED);
  EXPECT_FALSE(dialog.isVisible());

  testing::internal::CaptureStdout();
  script.prompt.queueWindow([&dialog](QDialog&) { dialog.CloseControlled(); });
  EXPECT_EQ(dialog.Show(), GUI::eCONTROLLED_CLOSED);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "GUI::CDialog::CloseControlled() -> Window closed.\n"
            "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\n");
  // The flag is cleared at the next run.
  script.prompt.queueWindow([](QDialog& d) { d.reject(); });
  EXPECT_EQ(dialog.Show(), GUI::eREJECTED);
}
