// Style sheets: warning handler catches a broken sheet; application sheet parses under every style;
// application sheet is latin 1 safe while widget sheets keep the name; button and menu sheets parse
// and ignore null buttons; tinted sheet mixes theme colour one with green. Style apply: choosing
// the current preset restyles nothing; choosing a preset from an own rounded style restyles in
// order; font size keeps the stored corner form; own colour window decides the code; font family
// slots set the family; without a main window the choice is still stored.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/gui_services.h"
#include "kit/style_manager.h"
#include "formats/style_tables.h"
#include "kit_test_support.h"
#include "support/fresh_kit_hosts.h"

using GUI::CStyleManager;
using GUI::StyleManager;
using kittest::ScopedEngine;
using kittest::SetStyle;

namespace {

// A main window with one of every widget family the application sheet styles.
class SampleWindow : public QMainWindow {
 public:
  SampleWindow() {
    resize(640, 480);
    QMenu* menu = menuBar()->addMenu(QStringLiteral("File"));
    menu->addAction(QStringLiteral("Open"));
    menu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->addAction(QStringLiteral("Tool"))->setCheckable(true);
    bar->addSeparator();
    bar->addWidget(new QPushButton(QStringLiteral("Bar button")));
    QDockWidget* dock = new QDockWidget(QStringLiteral("Dock"), this);
    QScrollArea* scroll = new QScrollArea(dock);
    QWidget* content = new QWidget();
    QVBoxLayout* l = new QVBoxLayout(content);
    QGroupBox* group = new QGroupBox(QStringLiteral("Group"));
    group->setCheckable(true);
    l->addWidget(group);
    QProgressBar* progress = new QProgressBar();
    progress->setValue(40);
    l->addWidget(progress);
    l->addWidget(new QCheckBox(QStringLiteral("Check")));
    QListWidget* list = new QListWidget();
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    list->item(0)->setCheckState(Qt::Checked);
    list->setCurrentRow(1);
    l->addWidget(list);
    QTabWidget* tabs = new QTabWidget();
    tabs->addTab(new QWidget(), QStringLiteral("One"));
    tabs->addTab(new QWidget(), QStringLiteral("Two"));
    l->addWidget(tabs);
    l->addWidget(new QSpinBox());
    QDoubleSpinBox* disabledSpin = new QDoubleSpinBox();
    disabledSpin->setEnabled(false);
    l->addWidget(disabledSpin);
    QComboBox* combo = new QComboBox();
    combo->addItems({QStringLiteral("x"), QStringLiteral("y")});
    l->addWidget(combo);
    QComboBox* editable = new QComboBox();
    editable->setEditable(true);
    l->addWidget(editable);
    QSlider* slider = new QSlider(Qt::Horizontal);
    l->addWidget(slider);
    l->addWidget(new QTextBrowser());
    l->addWidget(new QLineEdit(QStringLiteral("text")));
    l->addWidget(new QLabel(QStringLiteral("label")));
    QPushButton* checkable = new QPushButton(QStringLiteral("Checkable"));
    checkable->setCheckable(true);
    checkable->setChecked(true);
    l->addWidget(checkable);
    QFrame* frame = new QFrame();
    frame->setObjectName(QStringLiteral("GlobalFrame"));
    l->addWidget(frame);
    scroll->setWidget(content);
    dock->setWidget(scroll);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    setCentralWidget(new QTextBrowser());
  }
};

class FakeMainWindow : public testsupport::CFreshMainWindowLink {
 public:
  QWidget* mainWindowWidget() override { return &window; }
  void runStyleSelectWindow(int& colour, bool& rounded) override {
    calls << QStringLiteral("select");
    seenColour = colour;
    seenRounded = rounded;
    if (confirm) {
      colour = chosenColour;
      rounded = chosenRounded;
    }
  }

  QWidget window;
  QStringList calls;
  bool confirm = false;
  int chosenColour = 0;
  bool chosenRounded = false;
  int seenColour = -1;
  bool seenRounded = false;
};

// Style menus with every action, registered for one test.
class StyleApply : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::InitIconTheme();
    QFile::remove(CStyleManager::StyleSettingsPath());
    GUI::SStyleMenus menus;
    menus.pStyleMenu = &styleMenu;
    menus.pFontMenu = &fontMenu;
    menus.pFontSizeMenu = &sizeMenu;
    menus.pSendToMenu = &sendToMenu;
    for (int i = 0; i < 13; ++i) {
      styleActions[i].setCheckable(true);
      menus.styleActions[i] = &styleActions[i];
    }
    for (int i = 0; i < 5; ++i) {
      sizeActions[i].setCheckable(true);
      menus.fontSizeActions[i] = &sizeActions[i];
    }
    menus.fontFamilyActions[0] = &familyActions[0];
    menus.fontFamilyActions[1] = &familyActions[1];
    menus.fontFamilies[1] = QStringLiteral("DejaVu Sans");
    StyleManager().setStyleMenus(menus);
    context.services.pMainWindow = &main;
    // Windows restyle themselves on the signal; by then the kit's own
    // sheets are in place.
    m_restyle = QObject::connect(&StyleManager(), &CStyleManager::styleChanged, [this]() {
      main.calls << QStringLiteral("restyled");
      sheetsBeforeSignal = main.window.styleSheet() == StyleManager().applicationStyleSheet() &&
                           sendToMenu.styleSheet() == StyleManager().menuStyleSheet();
    });
  }
  void TearDown() override {
    QObject::disconnect(m_restyle);
    StyleManager().setStyleMenus(GUI::SStyleMenus());
    QFile::remove(CStyleManager::StyleSettingsPath());
  }
  void Store(int code, int colour, bool rounded, int level, const QString& family = QString()) {
    StyleManager().saveStyleSettings(code, colour, rounded, level, family);
    main.calls.clear();
  }

  ScopedEngine screen;
  FakeMainWindow main;
  GUI::CScopedGuiServices context;
  QMenu styleMenu, fontMenu, sizeMenu, sendToMenu;
  QAction styleActions[13], sizeActions[5], familyActions[2];
  bool sheetsBeforeSignal = false;

 private:
  QMetaObject::Connection m_restyle;
};

// An effective change announces itself once.
const QStringList kRestyleOrder = {QStringLiteral("restyled")};

}  // namespace

TEST(StyleSheets, WarningHandlerCatchesABrokenSheet) {
  QWidget w;
  EXPECT_NONFATAL_FAILURE(
      {
        w.setStyleSheet(QStringLiteral("QWidget { color: red; } }"));
        w.ensurePolished();
      },
      "style-sheet warning");
}

TEST(StyleSheets, ApplicationSheetParsesUnderEveryStyle) {
  ScopedEngine screen(3840, 2160);
  SampleWindow window;
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}) {
    for (bool rounded : {false, true}) {
      SetStyle(code, 0x336699, rounded, code % 5, code == 99 ? QStringLiteral("DejaVu Sans") : QString());
      const QString sheet = StyleManager().applicationStyleSheet();
      ASSERT_FALSE(sheet.isEmpty());
      EXPECT_FALSE(sheet.contains(QLatin1String("STYLE_"))) << code;
      window.setStyleSheet(sheet);
      window.show();
      const QImage shot = window.grab().toImage();
      EXPECT_FALSE(shot.isNull());
    }
  }
}

TEST(StyleSheets, ApplicationSheetIsLatin1SafeWhileWidgetSheetsKeepTheName) {
  SetStyle(99, 0x63635B, false, 2, QString::fromUtf8("Caf\u00e9 \u20ac"));
  EXPECT_TRUE(StyleManager().applicationStyleSheet().contains(QString::fromUtf8("\"Caf\u00e9 ?\"")));
  EXPECT_EQ(GUI::ExpandStyleSheet(QStringLiteral("STYLE_FONTFAMILY")), QString::fromUtf8("Caf\u00e9 \u20ac"));
  SetStyle(99, 0x63635B, false, 2);
}

TEST(StyleSheets, ButtonAndMenuSheetsParseAndIgnoreNullButtons) {
  ScopedEngine screen;
  SetStyle(2, 0x676767, false, 2);
  QWidget host;
  QVBoxLayout* l = new QVBoxLayout(&host);
  QPushButton* green = new QPushButton(QStringLiteral("green"));
  QPushButton* red = new QPushButton(QStringLiteral("red"));
  QPushButton* colour = new QPushButton(QStringLiteral("colour"));
  QPushButton* tinted = new QPushButton(QStringLiteral("tinted"));
  for (QPushButton* b : {green, red, colour, tinted}) l->addWidget(b);
  StyleManager().setGreenButtonStyleSheet(green);
  StyleManager().setRedButtonStyleSheet(red);
  StyleManager().setColorButtonStyleSheet(colour, 111, 143, 111, 1, 2, 3, 4, 5, 6, 7, 8, 9);
  StyleManager().setTintedButtonStyleSheet(tinted);
  StyleManager().setGreenButtonStyleSheet(nullptr);
  StyleManager().setRedButtonStyleSheet(nullptr);
  StyleManager().setTintedButtonStyleSheet(nullptr);
  StyleManager().setColorButtonStyleSheet(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  host.show();
  host.grab();
  EXPECT_TRUE(green->styleSheet().contains(QLatin1String("stop:0 #6f8f6f, stop:1 #5f7f5f")));
  EXPECT_TRUE(red->styleSheet().contains(QLatin1String("stop:0 #8f6f6f, stop:1 #7f5f5f")));
  EXPECT_FALSE(green->styleSheet().contains(QLatin1String("#8f6f6f")));
  EXPECT_TRUE(
      colour->styleSheet().contains(QLatin1String("QPushButton:checked { background-color: rgb(111, 143, 111);")));
  EXPECT_TRUE(colour->styleSheet().contains(QLatin1String("QPushButton:hover { background-color: rgb(1, 2, 3);")));
  EXPECT_TRUE(
      colour->styleSheet().contains(QLatin1String("QPushButton:hover:checked { background-color: rgb(4, 5, 6);")));
  EXPECT_TRUE(colour->styleSheet().contains(QLatin1String("QPushButton { background-color: rgb(7, 8, 9);")));
  EXPECT_FALSE(green->styleSheet().contains(QLatin1String("STYLE_")));

  QMenu menu;
  menu.addAction(QStringLiteral("item"));
  menu.setStyleSheet(StyleManager().menuStyleSheet());
  menu.ensurePolished();
  menu.grab();
  EXPECT_FALSE(menu.styleSheet().contains(QLatin1String("STYLE_")));
}

TEST(StyleSheets, TintedSheetMixesThemeColourOneWithGreen) {
  ScopedEngine screen;
  SetStyle(2, 0x676767, false, 2);
  GUI::ExpandStyleSheet(QString());  // theme colour 1 = 0x222222
  ASSERT_EQ(screen.engine.theme[1], 0x222222);
  QPushButton button;
  StyleManager().setTintedButtonStyleSheet(&button);
  EXPECT_TRUE(button.styleSheet().contains(QLatin1String("QPushButton { background-color: rgb(60, 72, 60);")));
  EXPECT_TRUE(
      button.styleSheet().contains(QLatin1String("QPushButton:hover { background-color: rgb(95, 121, 95);")));
  EXPECT_TRUE(button.styleSheet().contains(QLatin1String("background-color: rgb(122, 157, 122);")));
  EXPECT_TRUE(button.styleSheet().contains(QLatin1String("background-color: rgb(111, 143, 111);")));
}

TEST_F(StyleApply, ChoosingTheCurrentPresetRestylesNothing) {
  Store(2, 0x676767, false, 2);
  styleActions[2].trigger();
  EXPECT_TRUE(main.calls.isEmpty());
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{2, 0x676767, false, 2, QString()}));
}

TEST_F(StyleApply, ChoosingAPresetFromAnOwnRoundedStyleRestylesInOrder) {
  Store(99, 0x336699, true, 2);
  testing::internal::CaptureStdout();
  styleActions[2].trigger();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{2, 0x676767, false, 2, QString()}));
  EXPECT_EQ(main.calls, kRestyleOrder);
  EXPECT_TRUE(sheetsBeforeSignal);
  EXPECT_EQ(main.window.styleSheet(), StyleManager().applicationStyleSheet());
  EXPECT_EQ(sendToMenu.styleSheet(), StyleManager().menuStyleSheet());
  EXPECT_EQ(styleMenu.title(), QStringLiteral("Styles... (StyleSheet 3)"));
  EXPECT_EQ(styleMenu.icon().pixmap(16).toImage(), QIcon::fromTheme("StyleSheet3").pixmap(16).toImage());
  for (int i = 0; i < 13; ++i) EXPECT_EQ(styleActions[i].isChecked(), i == 2);
}

// Choosing a font size keeps the user's stored corner form: it used to start
// from "rounded" and so switched a square own style to rounded corners.
TEST_F(StyleApply, FontSizeKeepsTheStoredCornerForm) {
  Store(99, 0x336699, false, 2);
  sizeActions[2].trigger();  // the current size: nothing changes
  EXPECT_TRUE(main.calls.isEmpty());
  EXPECT_FALSE(StyleManager().StyleBorderFromFolderSettings());
  EXPECT_EQ(GUI::ExpandStyleSheet(QStringLiteral("STYLE_BORDERRADIUS-1")), QStringLiteral("1px"));

  sizeActions[4].trigger();
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{99, 0x336699, false, 4, QString()}));
  EXPECT_EQ(main.calls, kRestyleOrder);
  EXPECT_EQ(GUI::ExpandStyleSheet(QStringLiteral("STYLE_BORDERRADIUS-1")), QStringLiteral("1px"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sizeActions[i].isChecked(), i == 4);

  Store(99, 0x336699, true, 2);
  sizeActions[3].trigger();
  EXPECT_TRUE(StyleManager().StyleBorderFromFolderSettings());
}

TEST_F(StyleApply, OwnColourWindowDecidesTheCode) {
  Store(2, 0x676767, false, 2);
  main.confirm = true;
  main.chosenColour = 0x676767;
  main.chosenRounded = false;
  styleActions[12].trigger();  // confirmed unchanged: the preset code stays
  EXPECT_EQ(main.seenColour, 0x676767);
  EXPECT_FALSE(main.seenRounded);
  EXPECT_EQ(StyleManager().storedSettings().iCode, 2);
  EXPECT_EQ(main.calls, QStringList{QStringLiteral("select")});

  main.calls.clear();
  main.chosenRounded = true;  // only the check box changed
  styleActions[12].trigger();
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{99, 0x676767, true, 2, QString()}));
  EXPECT_EQ(main.calls, QStringList{QStringLiteral("select")} + kRestyleOrder);

  main.calls.clear();
  main.confirm = false;  // discarded: nothing changes
  styleActions[12].trigger();
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{99, 0x676767, true, 2, QString()}));
  EXPECT_EQ(main.calls, QStringList{QStringLiteral("select")});
}

TEST_F(StyleApply, FontFamilySlotsSetTheFamily) {
  Store(2, 0x676767, false, 2);
  familyActions[1].trigger();
  EXPECT_EQ(StyleManager().storedSettings().strFontFamily, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(fontMenu.title(), QStringLiteral("Font... (DejaVu Sans)"));
  EXPECT_EQ(main.calls, kRestyleOrder);
  familyActions[0].trigger();
  EXPECT_TRUE(StyleManager().storedSettings().strFontFamily.isEmpty());
  EXPECT_EQ(fontMenu.title(), QStringLiteral("Font..."));
}

TEST_F(StyleApply, WithoutAMainWindowTheChoiceIsStillStored) {
  context.services.pMainWindow = nullptr;
  Store(2, 0x676767, false, 2);
  styleActions[3].trigger();
  EXPECT_EQ(StyleManager().storedSettings(), (GUI::SStyleSettings{3, 0xBFBFBF, false, 2, QString()}));
  styleActions[12].trigger();  // no style-select window: nothing changes
  EXPECT_EQ(StyleManager().storedSettings().iCode, 3);
}
