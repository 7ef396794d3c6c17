// Image label base, section frames and the buttons.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/baselabel.h"
#include "kit/pushbutton.h"
#include "kit/sectionframes.h"
#include "kit/style_manager.h"
#include "kit_test_support.h"

using kittest::ScopedEngine;
using kittest::SetStyle;

namespace {

class EventCounter : public QObject {
 public:
  EventCounter(QObject* target, QEvent::Type type) : m_type(type) { target->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == m_type) ++count;
    return false;
  }

 private:
  QEvent::Type m_type;
};

class WheelButton : public GUI::CPushButton {
 public:
  using GUI::CPushButton::CPushButton;
  int wheels = 0;

 protected:
  void wheelEvent(QWheelEvent* e) override {
    ++wheels;
    GUI::CPushButton::wheelEvent(e);
  }
};

QWheelEvent MakeWheel(QWidget* w) {
  return QWheelEvent(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
}

}  // namespace

TEST(BaseLabel, MarginAndDrawRectangles) {
  GUI::CBaseLabel label(nullptr);
  label.resize(200, 100);
  label.SetMargin(-3.0f);
  EXPECT_EQ(label.Margin(), 0.0f);
  EXPECT_EQ(label.GetDrawRectF(), label.GetContentsRectF());
  EXPECT_EQ(label.GetContentsRect(), QRect(0, 0, 200, 100));
  label.SetMargin(4.0f);
  EXPECT_EQ(label.GetDrawRectF(), QRectF(4, 4, 192, 92));
  EXPECT_EQ(label.GetDrawRect(), QRect(4, 4, 192, 92));
  label.resize(10, 10);
  label.SetMargin(5.0f);
  EXPECT_EQ(label.GetDrawRectF(), QRectF(0, 0, 0, 0));
  EXPECT_TRUE(label.GetDrawRect().isNull());
  EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
  QPixmap pm(30, 20);
  pm.fill(Qt::red);
  label.setPixmap(pm);
  EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 30, 20));
}

TEST(BaseLabel, RelativePositions) {
  GUI::CBaseLabel label(nullptr);
  label.resize(200, 100);
  EXPECT_EQ(label.ToRelativeContentsPos(QPointF(300, -20)), QPointF(1, 0));
  EXPECT_EQ(label.ToRelativeContentsPos(QPointF(50, 50)), QPointF(0.25, 0.5));
  EXPECT_EQ(label.ToRelativeContentsPosInt(QPoint(100, 25)), QPointF(0.5, 0.25));
  EXPECT_EQ(label.ToRelativePos(QPoint(50, 50)), QPointF(0.25, 0.5));
  EXPECT_EQ(label.ToRelativePos(QPoint(-5, 500)), QPointF(0, 1));
  label.resize(0, 0);
  EXPECT_EQ(label.ToRelativeContentsPos(QPointF(5, 5)), QPointF(0, 0));
  EXPECT_EQ(label.ToRelativePos(QPoint(5, 5)), QPointF(0, 0));
}

TEST(BaseLabel, StyledFrameAndColours) {
  SetStyle(2, 0x676767, false, 2);
  GUI::CBaseLabel label(nullptr);
  label.resize(20, 10);
  EXPECT_EQ(label.StyleBackgroundColor(), QColor(0x22, 0x22, 0x22));
  EXPECT_EQ(label.StyleBackground2Color(), QColor(0x2a, 0x2a, 0x2a));
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const QPen pen(Qt::green, 3);
  p.setPen(pen);
  label.DrawStyledFrame(&p);
  EXPECT_EQ(p.pen(), pen);
  p.end();
  const QRgb border = qRgb(0x15, 0x15, 0x15);
  for (QPoint pt : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9), QPoint(10, 0), QPoint(0, 5)})
    EXPECT_EQ(image.pixel(pt), border) << pt.x() << "," << pt.y();
  EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));
}

TEST(SectionFrames, LocalFrameSetsItsSheetOnlyWhenItChanges) {
  SetStyle(2, 0x676767, false, 2);
  GUI::CLocalSectionFrame frame(nullptr);
  EXPECT_EQ(frame.objectName(), QStringLiteral("LocalFrame"));
  EXPECT_EQ(frame.frameStyle(), QFrame::StyledPanel | QFrame::Sunken);
  EventCounter styleChanges(&frame, QEvent::StyleChange);
  frame.show();
  EXPECT_EQ(frame.styleSheet(), QStringLiteral("#LocalFrame { border: 1px solid; border-color: #151515; }"));
  const int afterFirst = styleChanges.count;
  EXPECT_GE(afterFirst, 1);
  frame.hide();
  frame.show();
  EXPECT_EQ(styleChanges.count, afterFirst);
  frame.hide();
  SetStyle(3, 0xBFBFBF, false, 2);
  frame.show();
  EXPECT_EQ(frame.styleSheet(), QStringLiteral("#LocalFrame { border: 1px solid; border-color: #858585; }"));
}

TEST(SectionFrames, ScrollAreaFramesOnlyWhenAsked) {
  SetStyle(2, 0x676767, false, 2);
  GUI::CScrollArea plain(nullptr, false);
  plain.setStyleSheet(QStringLiteral("QScrollArea { border: none; }"));
  plain.show();
  EXPECT_EQ(plain.styleSheet(), QStringLiteral("QScrollArea { border: none; }"));
  GUI::CScrollArea framed(nullptr, true);
  framed.show();
  EXPECT_EQ(framed.styleSheet(), QStringLiteral("QScrollArea { border: 1px solid; border-color: #151515; }"));
  framed.hide();
  SetStyle(3, 0xBFBFBF, false, 2);
  framed.show();
  EXPECT_EQ(framed.styleSheet(), QStringLiteral("QScrollArea { border: 1px solid; border-color: #858585; }"));
  GUI::CGlobalSectionFrame global(nullptr);
  EXPECT_EQ(global.objectName(), QStringLiteral("GlobalFrame"));
}

TEST(PushButton, LeadingSpacesForIconAndText) {
  QPixmap pm(8, 8);
  pm.fill(Qt::red);
  GUI::CPushButton withIcon(QIcon(pm), QStringLiteral("OK"), nullptr);
  EXPECT_FALSE(withIcon.isDefault());
  EXPECT_FALSE(withIcon.autoDefault());
  withIcon.show();
  EXPECT_EQ(withIcon.text(), QStringLiteral("  OK"));
  withIcon.setEnabled(false);
  EXPECT_EQ(withIcon.text(), QStringLiteral("  OK"));
  GUI::CPushButton plain(QStringLiteral("OK"), nullptr);
  plain.show();
  EXPECT_EQ(plain.text(), QStringLiteral("OK"));
}

TEST(PushButton, BorderSheetReplacesEveryOtherSheet) {
  GUI::CPushButton button(QStringLiteral("b"), nullptr);
  button.setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
  button.ShowBorder(true);
  EXPECT_EQ(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #ff0000; }"));
  button.show();
  button.grab();
  button.ShowBorder(false);
  EXPECT_TRUE(button.styleSheet().isEmpty());
}

TEST(PushButton, WheelWhileDisabledGoesToTheOwnHandler) {
  WheelButton passing(QStringLiteral("w"), nullptr, true);
  WheelButton blocking(QStringLiteral("w"), nullptr, false);
  for (WheelButton* b : {&passing, &blocking}) {
    b->setEnabled(false);
    QWheelEvent wheel = MakeWheel(b);
    QApplication::sendEvent(b, &wheel);
  }
  EXPECT_EQ(passing.wheels, 1);
  EXPECT_EQ(blocking.wheels, 0);
}

TEST(PushButton, HoverSignalsOnlyWhileEnabled) {
  GUI::CPushButton button(QStringLiteral("h"), nullptr);
  QSignalSpy enter(&button, &GUI::CPushButton::SigEnter), leave(&button, &GUI::CPushButton::SigLeave);
  QHoverEvent in(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  QApplication::sendEvent(&button, &in);
  QApplication::sendEvent(&button, &out);
  button.setEnabled(false);
  QApplication::sendEvent(&button, &in);
  QApplication::sendEvent(&button, &out);
  EXPECT_EQ(enter.count(), 1);
  EXPECT_EQ(leave.count(), 1);
}

TEST(PushButton, ToolTipsCanBeSwitchedOff) {
  GUI::CPushButton button(QStringLiteral("t"), nullptr);
  button.setToolTip(QStringLiteral("tip"));
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&button, &help);
  const bool shownWhenAllowed = QToolTip::isVisible();
  button.SetToolTipsAllowed(false);
  QApplication::sendEvent(&button, &help);
  EXPECT_TRUE(help.isAccepted());
  (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000);  // the tip fades out
  EXPECT_FALSE(QToolTip::isVisible());
  // Shown again only while allowed.
  QApplication::sendEvent(&button, &help);
  EXPECT_FALSE(QToolTip::isVisible());
  (void)shownWhenAllowed;
}

TEST(PushButton, GreenStyleFollowsCheckabilityAndIsReappliedOnEnable) {
  ScopedEngine screen;
  SetStyle(2, 0x676767, false, 2);
  GUI::ExpandStyleSheet(QString());
  GUI::CPushButton plain(QStringLiteral("p"), nullptr);
  plain.SetGreenStyle();
  EXPECT_TRUE(plain.styleSheet().contains(QLatin1String("#6f8f6f")));
  GUI::CPushButton check(QStringLiteral("c"), nullptr);
  check.setCheckable(true);
  check.SetGreenStyle();
  EXPECT_TRUE(check.styleSheet().contains(QLatin1String("rgb(60, 72, 60)")));

  const QString before = plain.styleSheet();
  SetStyle(3, 0xBFBFBF, false, 2);
  plain.setEnabled(false);
  EXPECT_NE(plain.styleSheet(), before);
  EXPECT_TRUE(plain.styleSheet().contains(QLatin1String("color: #4e4e4e;")));  // bright text
}

TEST(PushButton, OpacityButtonPaintsFaded) {
  GUI::COpacityPushButton button(nullptr);
  button.setText(QStringLiteral("Fade"));
  button.resize(80, 30);
  button.show();
  const QImage opaque = button.grab().toImage();
  button.SetOpacity(0.2f);
  EXPECT_NE(button.grab().toImage(), opaque);
}

TEST(PushButton, ContextMenuButtonReportsItsIdentifier) {
  GUI::CContextMenuPushButton button(nullptr);
  QSignalSpy menus(&button, &GUI::CContextMenuPushButton::SigContextMenu);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), QPoint(103, 203));
  QApplication::sendEvent(&button, &e);
  EXPECT_EQ(menus.count(), 0);  // identifier -1
  button.SetContextId(7);
  QApplication::sendEvent(&button, &e);
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus.at(0).at(0).toInt(), 7);
  EXPECT_EQ(menus.at(0).at(1).toPoint(), QPoint(103, 203));
  EXPECT_FALSE(e.isAccepted());  // the parent may still handle it
  button.SetCheckedOnly(true);
  button.setCheckable(true);
  QApplication::sendEvent(&button, &e);
  EXPECT_EQ(menus.count(), 1);
  button.setChecked(true);
  QApplication::sendEvent(&button, &e);
  EXPECT_EQ(menus.count(), 2);
  button.setEnabled(false);
  QApplication::sendEvent(&button, &e);
  EXPECT_EQ(menus.count(), 2);
}

TEST(ButtonGroup, KeepsOneButtonCheckedUnlessNoneIsAllowed) {
  for (bool allowNone : {false, true}) {
    QWidget host;
    GUI::CButtonGroup group(nullptr, allowNone);
    GUI::CPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
      buttons[i] = new GUI::CPushButton(QString::number(i), &host);
      buttons[i]->setCheckable(true);
      buttons[i]->setGeometry(0, 30 * i, 60, 25);
      group.AddButton(buttons[i], 10 + i);
    }
    host.show();
    QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 11);
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    QTest::mouseClick(buttons[2], Qt::LeftButton);  // the checked one again
    if (!allowNone) {
      EXPECT_TRUE(buttons[2]->isChecked());
      EXPECT_EQ(pressed.count(), 2);
    } else {
      EXPECT_FALSE(buttons[2]->isChecked());
      ASSERT_EQ(pressed.count(), 3);
      EXPECT_EQ(pressed.at(2).at(0).toInt(), -1);
    }
    group.SetCheckedButton(10, true);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(group.IndexOfId(12), 2);
    EXPECT_EQ(group.IndexOfId(99), -1);
    group.SetCheckedButton(-1, false);
    for (auto* b : buttons) EXPECT_FALSE(b->isChecked());
    group.SetEnabled(false);
    for (auto* b : buttons) EXPECT_FALSE(b->isEnabled());
  }
}

TEST(HideCapsule, ShowsOneItemOrTheEmptyPage) {
  GUI::CPushButtonHideCapsule capsule(nullptr);
  EXPECT_EQ(capsule.AddObject(nullptr), -1);
  QPushButton* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = new QPushButton(QString::number(i));
    items[i]->setMinimumSize(40, 20);
    EXPECT_EQ(capsule.AddObject(items[i]), i);
  }
  EXPECT_EQ(capsule.AddObject(items[1]), 1);
  EXPECT_EQ(capsule.count(), 4);  // the placeholder and three items
  EXPECT_EQ(capsule.minimumSize(), QSize(40, 20));
  EXPECT_EQ(capsule.GetObject(2), items[2]);
  testing::internal::CaptureStdout();
  EXPECT_EQ(capsule.GetObject(3), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");

  capsule.SetCurrentPage(2);
  EXPECT_EQ(capsule.currentIndex(), 3);
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_FALSE(items[1]->isEnabled());
  EXPECT_TRUE(items[2]->isEnabled());
  capsule.SetCurrentPage(-1);
  EXPECT_EQ(capsule.currentIndex(), 0);
  for (auto* item : items) EXPECT_FALSE(item->isEnabled());
}
