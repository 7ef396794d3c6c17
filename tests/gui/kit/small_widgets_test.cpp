// Opacity widgets, line, check box and collapsible section.
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/checkbox.h"
#include "kit/collapsible.h"
#include "kit/line.h"
#include "kit/opacity.h"
#include "kit/style_manager.h"
#include "kit_test_support.h"

using kittest::ScopedEngine;
using kittest::SetStyle;

namespace {

// Counts paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

QImage ArrowImage(const char* name) { return QIcon::fromTheme(QLatin1String(name)).pixmap(16).toImage(); }

}  // namespace

TEST(OpacityWidgets, SetOpacityRepaintsOnlyForANewValue) {
  GUI::COpacityLabel label(QStringLiteral("Faded text"), nullptr);
  label.resize(120, 30);
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  PaintCounter paints(&label);
  label.SetOpacity(1.0f);
  EXPECT_EQ(paints.count, 0);
  label.SetOpacity(0.5f);
  EXPECT_EQ(paints.count, 1);
  EXPECT_FLOAT_EQ(label.Opacity(), 0.5f);
}

TEST(OpacityWidgets, LabelTextFadesWithTheOpacity) {
  GUI::COpacityLabel label(QStringLiteral("WWWW"), nullptr);
  label.setStyleSheet(QStringLiteral("QLabel { color: black; background: white; }"));
  label.resize(80, 30);
  label.show();
  const QImage opaque = label.grab().toImage();
  label.SetOpacity(0.0f);
  const QImage invisible = label.grab().toImage();
  label.setText(QString());
  const QImage empty = label.grab().toImage();
  EXPECT_NE(opaque, invisible);
  EXPECT_EQ(invisible, empty);
}

TEST(OpacityWidgets, LabelAppliesItsKeptSheetAtTheNextShow) {
  GUI::COpacityLabel label(QStringLiteral("x"), nullptr);
  label.SetStyle(QStringLiteral("font: 12px;"));
  EXPECT_TRUE(label.styleSheet().isEmpty());
  label.show();
  EXPECT_EQ(label.styleSheet(), QStringLiteral("font: 12px;"));
}

TEST(OpacityWidgets, GroupBoxPaintsFaded) {
  GUI::COpacityGroupBox box(nullptr);
  box.setTitle(QStringLiteral("Group"));
  box.resize(100, 60);
  box.show();
  const QImage opaque = box.grab().toImage();
  box.SetOpacity(0.0f);
  EXPECT_NE(box.grab().toImage(), opaque);
}

TEST(Line, ExpandsItsSheetAtEveryShow) {
  SetStyle(2, 0x676767, false, 2);
  GUI::CLine line(nullptr);
  EXPECT_EQ(line.frameShape(), QFrame::HLine);
  EXPECT_EQ(line.frameShadow(), QFrame::Plain);
  EXPECT_EQ(line.objectName(), QStringLiteral("CLine"));
  line.show();
  EXPECT_EQ(line.styleSheet(), QStringLiteral("#CLine { background-color:#2a2a2a; color:#151515; }"));
  line.hide();
  SetStyle(3, 0xBFBFBF, false, 2);
  line.show();
  EXPECT_EQ(line.styleSheet(), QStringLiteral("#CLine { background-color:#ababab; color:#858585; }"));
}

TEST(CheckBox, MarksTheIndicatorAwayFromTheDefault) {
  GUI::CCheckBox box(nullptr);
  box.SetMarkChanges(true);
  box.SetDefaultState(false);
  box.resize(100, 24);
  box.show();
  EXPECT_EQ(box.BuildIndicatorStyleSheet(),
            QStringLiteral("QCheckBox::indicator:checked { background: #ff0000; }"
                           "QCheckBox::indicator:unchecked { background: #ff0000; }"));
  QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_TRUE(box.IsChecked());
  EXPECT_EQ(box.styleSheet(), box.BuildIndicatorStyleSheet());
  EXPECT_FALSE(box.IsDefaultState());
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_TRUE(box.styleSheet().isEmpty());
  EXPECT_TRUE(box.IsDefaultState());
  EXPECT_EQ(changed.count(), 2);
}

TEST(CheckBox, SilentSetAndDefaultState) {
  GUI::CCheckBox box(nullptr);
  box.resize(100, 24);
  box.show();
  QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
  box.SetChecked(true, true);
  EXPECT_TRUE(box.IsChecked());
  EXPECT_EQ(changed.count(), 0);
  box.SetChecked(true, false);  // the current state: nothing
  EXPECT_EQ(changed.count(), 0);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_FALSE(box.IsChecked());
  EXPECT_EQ(changed.count(), 1);
  box.SetChecked(true, false);
  EXPECT_EQ(changed.count(), 2);
  // Marking off: never at the default state.
  EXPECT_FALSE(box.IsDefaultState());
  box.SetChecked(false, true);
  EXPECT_FALSE(box.IsDefaultState());
}

TEST(Collapsible, ClickClosesAndOpensTheSection) {
  GUI::InitIconTheme();
  ScopedEngine screen;
  HDRCollapsible section(nullptr);
  section.setTitle(QStringLiteral("Colour"));
  QLabel* body = new QLabel(QStringLiteral("content"));
  QLabel* fixed = new QLabel(QStringLiteral("always"));
  section.addWidget(body, true, true);
  section.addWidget(fixed, true, false);
  QHBoxLayout* rowLayout = new QHBoxLayout();
  rowLayout->setContentsMargins(5, 6, 7, 8);
  section.addLayout(rowLayout, true);
  section.show();

  EXPECT_TRUE(section.IsOpened());
  EXPECT_EQ(section.m_pArrowLabel->pixmap().toImage(), ArrowImage("CollapsableArrowUp"));
  EXPECT_EQ(section.m_pMainLayout->contentsMargins(), QMargins(11, 2, 11, 11));
  EXPECT_EQ(section.m_pTitleLabel->width(), 272);
  EXPECT_EQ(section.m_pTitleLabel->text(), QStringLiteral("Colour"));

  QSignalSpy collapsed(&section, &HDRCollapsible::collapse);
  QTest::mouseClick(section.m_pHeader, Qt::LeftButton);
  EXPECT_FALSE(section.IsOpened());
  EXPECT_FALSE(body->isVisible());
  EXPECT_TRUE(fixed->isVisible());
  EXPECT_EQ(rowLayout->contentsMargins(), QMargins(0, 0, 0, 0));
  EXPECT_EQ(section.m_pArrowLabel->pixmap().toImage(), ArrowImage("CollapsableArrowDown"));
  EXPECT_EQ(section.m_pMainLayout->contentsMargins(), QMargins(11, 2, 11, 2));
  EXPECT_EQ(collapsed.count(), 1);

  QTest::mouseClick(section.m_pHeader, Qt::RightButton);  // any button
  EXPECT_TRUE(section.IsOpened());
  EXPECT_TRUE(body->isVisible());
  EXPECT_EQ(rowLayout->contentsMargins(), QMargins(5, 6, 7, 8));
  EXPECT_EQ(collapsed.count(), 2);
}

TEST(Collapsible, ChangedMarkAndFixedOpenState) {
  GUI::InitIconTheme();
  SetStyle(2, 0x676767, false, 2);
  HDRCollapsible section(nullptr);
  section.show();
  section.setCollapsed(false);
  section.setChanged(true);
  EXPECT_EQ(section.m_pArrowLabel->pixmap().toImage(), ArrowImage("CollapsableArrowDown_Changed"));
  section.setChanged(false);
  EXPECT_EQ(section.m_pArrowLabel->pixmap().toImage(), ArrowImage("CollapsableArrowDown"));

  QSignalSpy collapsed(&section, &HDRCollapsible::collapse);
  section.setCollapsible(false);
  EXPECT_TRUE(section.IsOpened());
  EXPECT_FALSE(section.m_pArrowLabel->isVisible());
  EXPECT_EQ(collapsed.count(), 1);
  EXPECT_EQ(section.m_pTitleLabel->styleSheet(),
            QStringLiteral("QLabel { font-size: 14px; font-weight: bold; } QLabel:hover { color: #a5a5a5; }"));
  QTest::mouseClick(section.m_pHeader, Qt::LeftButton);
  section.setCollapsed(false);
  EXPECT_TRUE(section.IsOpened());
  EXPECT_EQ(collapsed.count(), 1);

  section.setCollapsible(true);
  EXPECT_FALSE(section.IsOpened());
  EXPECT_TRUE(section.m_pArrowLabel->isVisible());
  EXPECT_EQ(section.m_pArrowLabel->pixmap().toImage(), ArrowImage("CollapsableArrowDown"));
  EXPECT_EQ(section.m_pTitleLabel->styleSheet(),
            QStringLiteral("QLabel { font-size: 14px; font-weight: bold; } QLabel:hover { color: #999999; }"));
}

TEST(Collapsible, TitleWidthAndToolTip) {
  struct Case {
    int w, h, width;
  } cases[] = {{3840, 2160, 425}, {2560, 1440, 335}, {1920, 1080, 272}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    HDRCollapsible section(nullptr);
    EXPECT_EQ(section.m_pTitleLabel->width(), c.width);
  }
  HDRCollapsible section(nullptr);
  section.setToolTip(QStringLiteral("tip"));
  section.transferToolTip();
  EXPECT_EQ(section.m_pTitleLabel->toolTip(), QStringLiteral("tip"));
  EXPECT_TRUE(section.toolTip().isEmpty());
}
