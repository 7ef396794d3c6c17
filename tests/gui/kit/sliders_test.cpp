// Opacity slider, labelled slider and parameter slider.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/hdrslider.h"
#include "kit/gui_services.h"
#include "kit/slider.h"
#include "kit/spinbox.h"
#include "kit_test_support.h"
#include "support/fresh_kit_hosts.h"

using kittest::ScopedEngine;

namespace {

QRect HandleRect(QSlider* s) {
  QStyleOptionSlider opt;
  opt.initFrom(s);
  opt.orientation = s->orientation();
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  opt.sliderPosition = s->sliderPosition();
  opt.sliderValue = s->value();
  opt.subControls = QStyle::SC_All;
  return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

QRect GrooveRect(QSlider* s) {
  QStyleOptionSlider opt;
  opt.initFrom(s);
  opt.orientation = s->orientation();
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  opt.sliderPosition = s->sliderPosition();
  opt.sliderValue = s->value();
  return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, s);
}

void Activate(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Drags the handle of a slider by dx in steps.
void Drag(QSlider* s, int dx, const std::function<void()>& duringDrag = {}) {
  const QPoint start = HandleRect(s).center();
  QTest::mousePress(s, Qt::LeftButton, {}, start);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(s, start + QPoint(dx * i / 4, 0));
  if (duringDrag) duringDrag();
  QTest::mouseRelease(s, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

class FakeMainWindow : public testsupport::CFreshMainWindowLink {
 public:
  void setActiveSliderName(const QString& name) override { activeName = name; }
  QString activeName;
};

}  // namespace

TEST(OpacitySlider, StartsInTheMiddleAndSignalsRealChanges) {
  GUI::COpacitySlider slider(0, 100, nullptr);
  EXPECT_EQ(slider.value(), 50);
  EXPECT_EQ(slider.ResetValue(), 50);
  EXPECT_EQ(slider.pageStep(), 0);
  QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
  EXPECT_TRUE(slider.SetValue(150, false));
  EXPECT_EQ(slider.value(), 100);
  EXPECT_FALSE(slider.SetValue(100, false));
  EXPECT_TRUE(slider.SetValue(10, true));
  EXPECT_EQ(changed.count(), 1);
  slider.setValue(11);
  EXPECT_EQ(changed.count(), 2);
}

TEST(OpacitySlider, KeysStepAndShiftAcceleratesWhenAllowed) {
  GUI::COpacitySlider slider(0, 100, nullptr);
  slider.setSingleStep(2);
  slider.SetValue(50, true);
  QTest::keyClick(&slider, Qt::Key_Right);
  EXPECT_EQ(slider.value(), 52);
  QTest::keyClick(&slider, Qt::Key_Down);
  EXPECT_EQ(slider.value(), 50);
  QTest::keyClick(&slider, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(slider.value(), 52);
  slider.m_bShiftAccelerates = true;
  QTest::keyClick(&slider, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(slider.value(), 72);
  QTest::keyClick(&slider, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(slider.value(), 70);
  // Auto-repeated arrows move every time.
  for (int i = 0; i < 3; ++i) QTest::keyPress(&slider, Qt::Key_Up, {}, -1);
  EXPECT_EQ(slider.value(), 76);
  // Other keys are throttled: End right after Home is dropped. (The modifier
  // presses above went through the throttle too.)
  QTest::qWait(150);
  QTest::keyClick(&slider, Qt::Key_Home);
  QTest::keyClick(&slider, Qt::Key_End);
  EXPECT_EQ(slider.value(), 0);
  QTest::qWait(150);
  QTest::keyClick(&slider, Qt::Key_End);
  EXPECT_EQ(slider.value(), 100);
  slider.setEnabled(false);
  slider.SingleStepMinus();
  EXPECT_EQ(slider.value(), 100);
}

TEST(OpacitySlider, QuantisesTheFirstStepFromTheMinimum) {
  GUI::COpacitySlider slider(3, 100, nullptr);
  slider.setSingleStep(5);
  slider.m_bQuantiseFromMinimum = true;
  slider.SetValue(3, true);
  slider.SingleStepPlus();
  EXPECT_EQ(slider.value(), 5);
  slider.SingleStepPlus();
  EXPECT_EQ(slider.value(), 10);
}

TEST(OpacitySlider, MarkColoursTheHandleAwayFromTheMarkValue) {
  GUI::COpacitySlider slider(0, 100, nullptr);
  slider.resize(200, 24);
  slider.show();
  slider.SetMarkValue(50);
  slider.SetMarkVisible(true);
  slider.SetValue(70, false);
  const QString expected = QStringLiteral(
                               "QSlider::handle:horizontal { background: #ff0000; }"
                               "QSlider::handle:horizontal:hover { background: %1; }")
                               .arg(QColor(Qt::red).lighter(130).name());
  EXPECT_EQ(slider.styleSheet(), expected);
  slider.SetValue(50, false);
  EXPECT_TRUE(slider.styleSheet().isEmpty());
  slider.SetGrooveColors(QStringLiteral("stop:0 #000000, stop:1 #ffffff"));
  EXPECT_EQ(slider.styleSheet(), QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                                                "y1:0, x2:1, y2:0, stop:0 #000000, stop:1 #ffffff); }"));
  slider.grab();
}

TEST(OpacitySlider, WheelOnlyWithFocus) {
  QWidget window;
  QVBoxLayout* l = new QVBoxLayout(&window);
  GUI::COpacitySlider* slider = new GUI::COpacitySlider(0, 100, &window);
  slider->setPageStep(10);  // the wheel never moves more than a page
  QLabel* other = new QLabel(QStringLiteral("other"), &window);
  other->setFocusPolicy(Qt::StrongFocus);
  l->addWidget(slider);
  l->addWidget(other);
  Activate(&window);
  other->setFocus();
  const QPointF c(slider->width() / 2.0, slider->height() / 2.0);
  QWheelEvent wheel(c, slider->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(slider, &wheel);
  EXPECT_EQ(slider->value(), 50);
  slider->setFocus();
  EXPECT_EQ(slider->focusPolicy(), Qt::WheelFocus);
  QWheelEvent wheel2(c, slider->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
  QApplication::sendEvent(slider, &wheel2);
  EXPECT_NE(slider->value(), 50);
}

TEST(Slider, DefaultsAndStepsByRange) {
  GUI::CSlider plain(nullptr, QStringLiteral("Title"), QString(), QString());
  EXPECT_EQ(plain.MinLabel()->text(), QStringLiteral("0"));
  EXPECT_EQ(plain.MaxLabel()->text(), QStringLiteral("100"));
  EXPECT_EQ(plain.GetValue(), 50);
  EXPECT_EQ(plain.Slider()->singleStep(), 5);
  EXPECT_EQ(plain.NumberBox(), nullptr);
  EXPECT_EQ(plain.UnitLabel(), nullptr);
  struct Case {
    int max, step;
  } cases[] = {{29, 1}, {30, 2}, {150, 10}, {300, 25}, {15000, 1000}, {7499, 250}};
  for (const Case& c : cases) {
    GUI::CSlider s(nullptr, "t", "", "", "px", 0, c.max, 0);
    EXPECT_EQ(s.Slider()->singleStep(), c.step) << c.max;
  }
  ScopedEngine large(3840, 2160);
  GUI::CSlider big(nullptr, "t", "lo", "hi", "px", 0, 10, 30);
  EXPECT_EQ(big.NumberBox()->width(), GUI::ScaleToScreen(30, 1.5f));
  EXPECT_EQ(big.TitleLabel()->StoredStyle(), QStringLiteral("font: 16px;"));
  EXPECT_EQ(big.MinLabel()->StoredStyle(), QStringLiteral("font: 13px;"));
  EXPECT_EQ(big.UnitLabel()->StoredStyle(), QStringLiteral("font: 14px;"));
}

TEST(Slider, DragReportsOnceAtTheReleaseWithoutTracking) {
  GUI::CSlider slider(nullptr, "t", "", "");
  slider.resize(300, 50);
  slider.show();
  QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
  QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
  int changedDuring = -1;
  Drag(slider.Slider(), 60, [&] { changedDuring = changed.count(); });
  EXPECT_EQ(changedDuring, 0);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_GT(slider.GetValue(), 50);
}

TEST(Slider, DragWithTrackingReportsEveryNewValue) {
  GUI::CSlider slider(nullptr, "t", "", "");
  slider.SetTracking(true);
  slider.resize(300, 50);
  slider.show();
  QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
  QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
  int finishedDuring = -1;
  Drag(slider.Slider(), 80, [&] { finishedDuring = finished.count(); });
  EXPECT_GE(changed.count(), 2);
  EXPECT_EQ(finishedDuring, 0);
  EXPECT_EQ(finished.count(), 1);
}

TEST(Slider, NumberBoxEntryReportsAndHandsTheFocusOn) {
  GUI::CSlider slider(nullptr, "t", "", "", "px", 0, 100, 0);
  Activate(&slider);
  QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
  QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
  slider.NumberBox()->setFocus();
  slider.NumberBox()->selectAll();
  QTest::keyClicks(slider.NumberBox(), QStringLiteral("73"));
  QTest::keyClick(slider.NumberBox(), Qt::Key_Return);
  EXPECT_EQ(slider.GetValue(), 73);
  EXPECT_EQ(slider.Slider()->value(), 73);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(slider.Slider()->hasFocus());
}

TEST(Slider, ClickOnTheGrooveJumpsThere) {
  GUI::CSlider slider(nullptr, "t", "", "");
  slider.resize(300, 50);
  slider.show();
  GUI::COpacitySlider* s = slider.Slider();
  const QRect h = HandleRect(s), g = GrooveRect(s);
  const int x = g.left() + (h.left() - g.left()) / 3;  // left of the handle
  const int start = g.left(), end = std::max(g.right() - h.width(), g.left());
  const int p = std::clamp(x - ((h.left() + h.right()) / 2 - h.left()), start, end);
  const int expected = int(std::lround(100.0f * float(p - start) / float(end - start)));
  QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
  QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(x, h.center().y()));
  EXPECT_EQ(slider.GetValue(), expected);
  EXPECT_LT(slider.GetValue(), 50);
  EXPECT_EQ(finished.count(), 1);
}

TEST(Slider, DoubleClickOnTheHandleResets) {
  GUI::CSlider slider(nullptr, "t", "", "");
  slider.resize(300, 50);
  slider.show();
  slider.SetSliderResetValue(50);
  slider.SetValue(80, true);
  GUI::COpacitySlider* s = slider.Slider();
  QTest::mouseDClick(s, Qt::LeftButton, {}, HandleRect(s).center());
  EXPECT_EQ(slider.GetValue(), 50);
  EXPECT_EQ(s->value(), 50);
}

TEST(Slider, QuantisationSilentSetAndRelativeValues) {
  GUI::CSlider slider(nullptr, "t", "", "", "px", 3, 103, 0);
  slider.m_iStep = 10;
  QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
  QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
  slider.SetValue(27, false);
  EXPECT_EQ(slider.GetValue(), 23);
  EXPECT_EQ(slider.NumberBox()->value(), 23);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finished.count(), 1);
  slider.SetValue(64, true);
  EXPECT_EQ(slider.GetValue(), 63);
  EXPECT_EQ(changed.count(), 1);
  slider.m_iStep = 1;
  slider.SetRelativeValue(0.25f, false);
  EXPECT_EQ(slider.GetValue(), 28);
  EXPECT_FLOAT_EQ(slider.GetRelativeValue(), 0.25f);
  slider.SetRelativeMarkValue(0.5f);
  slider.SetMarkVisible(true);
  EXPECT_FALSE(slider.IsAtMark());
  slider.SetValue(53, true);
  EXPECT_TRUE(slider.IsAtMark());
  slider.SetEnabled(false);
  EXPECT_FALSE(slider.Slider()->isEnabled());
  EXPECT_FALSE(slider.NumberBox()->isEnabled());
  EXPECT_TRUE(slider.TitleLabel()->isEnabled());
}

TEST(Slider, AFractionSetsTheNearestValueInsideTheRange) {
  GUI::CSlider slider(nullptr, "t", "", "", "px", -10, 6, 0);
  QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
  // -10 + 16 x 11/32 = -4.5: a half goes away from zero.
  slider.SetValueClamped(0.34375f, false);
  EXPECT_EQ(slider.GetValue(), -5);
  EXPECT_EQ(changed.count(), 1);
  slider.SetValueClamped(0.34375f, false);
  EXPECT_EQ(changed.count(), 1);
  slider.SetValueClamped(1.5f, true);
  EXPECT_EQ(slider.GetValue(), 6);
  EXPECT_EQ(slider.Slider()->value(), 6);
  EXPECT_EQ(changed.count(), 1);
  slider.SetValueClamped(-2.0f, false);
  EXPECT_EQ(slider.GetValue(), -10);
  EXPECT_EQ(changed.count(), 2);
}

TEST(Slider, OpacityOnlyWithoutNumberBox) {
  GUI::CSlider boxed(nullptr, "t", "", "", "px", 0, 10, 0);
  boxed.SetOpacity(0.3f);
  EXPECT_FLOAT_EQ(boxed.TitleLabel()->Opacity(), 1.0f);
  EXPECT_FLOAT_EQ(boxed.Slider()->Opacity(), 1.0f);
  GUI::CSlider plain(nullptr, "t", "", "");
  plain.SetOpacity(0.3f);
  EXPECT_FLOAT_EQ(plain.TitleLabel()->Opacity(), 0.3f);
  EXPECT_FLOAT_EQ(plain.MinLabel()->Opacity(), 0.3f);
  EXPECT_FLOAT_EQ(plain.Slider()->Opacity(), 0.3f);
}

TEST(HDRSliderTest, AutomaticSingleStep) {
  struct Case {
    int min, max, step, expected;
  } cases[] = {{0, 100, 5, 5}, {-180, 180, 10, 10}, {1000, 14500, 5, 500},
               {0, 30, 5, 1},  {0, 60, 5, 5},       {0, 200000, 5, 8000}};
  for (const Case& c : cases) {
    HDRSlider s(nullptr, "n", "lo", "hi", "u", c.min, c.max, c.step, 1, false, QString(), false, 1);
    EXPECT_EQ(s.singleStep(), c.expected) << c.min << ".." << c.max;
    EXPECT_EQ(s.m_pSlider->singleStep(), c.expected);
  }
  HDRSlider scaled(nullptr, "n", "lo", "hi", "u", 0, 100, 5, 1, false, QString(), false, 100);
  EXPECT_EQ(scaled.singleStep(), 500);
  EXPECT_EQ(scaled.maximum(), 10000);
}

// The quantum rounds signed values to the nearest multiple, halves up; it used
// to round through an unsigned number (-44 gave -46).
TEST(HDRSliderTest, QuantumRoundsSignedValues) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", -100, 100, 1, 10, false, QString(), false, 1);
  struct Case {
    int in, out;
  } cases[] = {{44, 40}, {45, 50}, {-44, -40}, {-45, -40}, {-46, -50}, {0, 0}, {-5, 0}, {-6, -10}, {99, 100}};
  for (const Case& c : cases) {
    s.setSliderValue(c.in);
    EXPECT_EQ(s.intValue(), c.out) << c.in;
    EXPECT_EQ(s.m_pSlider->value(), c.out) << c.in;
  }
  HDRSlider zero(nullptr, "n", "lo", "hi", "u", 0, 100, 1, 0, false, QString(), false, 1);
  EXPECT_EQ(zero.quantum(), 1);
}

TEST(HDRSliderTest, ScaledNumberBox) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 10, 1, 1, false, QString(), false, 100);
  QSignalSpy updated(&s, &HDRSlider::valueUpdated);
  QSignalSpy finished(&s, &HDRSlider::controlFinished);
  s.setSliderValue(150);
  EXPECT_EQ(s.m_pSpinBox->value(), 2);
  s.m_pSpinBox->setValue(3);  // as typed
  EXPECT_EQ(s.intValue(), 300);
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(finished.count(), 1);
  s.setRelativeValue(1.0f);
  EXPECT_EQ(s.intValue(), s.maximum());
  s.setRelativeValue(0.5f);
  EXPECT_EQ(s.intValue(), 500);  // 0 + trunc((1 + 1000) * 0.5)
  EXPECT_FLOAT_EQ(s.relativeValue(), 0.5f);
}

TEST(HDRSliderTest, DefaultsAndRelativeValues) {
  HDRSlider s(nullptr, "Name", "lo", "hi", false);
  EXPECT_EQ(s.getUnit(), QStringLiteral("%"));
  EXPECT_EQ(s.getName(), QStringLiteral("Name"));
  EXPECT_EQ(s.defaultValue(), 50);
  s.setRelativeDefaultValue(0.333f);
  EXPECT_EQ(s.defaultValue(), 33);
  s.setRelativeDefaultValueRounded(0.335f);
  EXPECT_EQ(s.defaultValue(), 34);
  EXPECT_FLOAT_EQ(s.relativeDefaultValue(), 0.34f);
  s.setDefaultValue(500);
  EXPECT_EQ(s.defaultValue(), 100);
  s.setRelativeValueRounded(0.255f);
  EXPECT_EQ(s.intValue(), 26);
  EXPECT_FLOAT_EQ(s.relativeValueClamped(), 0.26f);

  QSignalSpy updated(&s, &HDRSlider::valueUpdated);
  s.initRelativeValue(0.1f);
  s.m_pSlider->setValue(10);  // no real change for the owner
  EXPECT_EQ(updated.count(), 0);
  s.resetToDefault();
  EXPECT_EQ(s.intValue(), 100);
  EXPECT_EQ(s.lastReportedValue(), HDRSlider::kNone);
  s.setText(QStringLiteral("Renamed"));
  EXPECT_EQ(s.getName(), QStringLiteral("Renamed"));
  EXPECT_EQ(s.m_pNameLabel->text(), QStringLiteral("Renamed"));

  HDRSlider bare(nullptr, "lo", "hi");
  EXPECT_TRUE(bare.getName().isEmpty());  // no placeholder word to show
  EXPECT_TRUE(bare.getUnit().isEmpty());
  bare.show();
  EXPECT_FALSE(bare.m_pSpinBox->isVisible());
  EXPECT_FALSE(bare.m_pNameLabel->isVisible());
  EXPECT_FALSE(bare.m_pUnitLabel->isVisible());
}

TEST(HDRSliderTest, FirstShowSetsFontSizes) {
  ScopedEngine medium(2560, 1440);
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, true);
  s.setFontSizes(0, 20, -1, 0);
  s.show();
  EXPECT_EQ(s.m_pNameLabel->styleSheet(), QStringLiteral("font: 14px;"));
  EXPECT_EQ(s.m_pUnitLabel->styleSheet(), QStringLiteral("font: 20px;"));
  EXPECT_EQ(s.m_pMinLabel->styleSheet(), QStringLiteral("font: 11px;"));
  EXPECT_EQ(s.m_pMaxLabel->styleSheet(), QStringLiteral("font: 11px;"));
  EXPECT_EQ(s.m_pSpinBox->styleSheet(), QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                                       "QSpinBox::down-button { width: 0px; height: 0px; }"));
  EXPECT_EQ(s.m_pSpinBox->width(), 150 / 6 + 40);
  s.setSpinBoxVisible(false);
  EXPECT_FALSE(s.m_pSpinBox->isVisible());
  s.setSpinBoxVisible(true);
  EXPECT_TRUE(s.m_pSpinBox->isVisible());
}

TEST(HDRSliderTest, DisabledNumberBoxShowsNoDigits) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, false);
  s.show();
  s.setSliderEnabled(false);
  const QColor bg = s.m_pSpinBox->palette().color(s.m_pSpinBox->backgroundRole());
  EXPECT_TRUE(s.m_pSpinBox->styleSheet().endsWith(QString::asprintf(
      " QSpinBox { color : rgba( %i, %i, %i, %i ); }", bg.red(), bg.green(), bg.blue(), bg.alpha())));
  EXPECT_FALSE(s.isEnabled());
  s.grab();
  s.setSliderEnabled(true);
  EXPECT_EQ(s.m_pSpinBox->styleSheet(), QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                                       "QSpinBox::down-button { width: 0px; height: 0px; }"));
}

TEST(HDRSliderTest, QuickSecondPressRestoresTheDefault) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, false);
  s.resize(300, 40);
  s.show();
  s.setSliderValue(80);
  QSignalSpy updated(&s, &HDRSlider::valueUpdated);
  QSignalSpy finished(&s, &HDRSlider::controlFinished);
  const QPoint handle = HandleRect(s.m_pSlider).center();
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, handle);
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, handle);
  EXPECT_EQ(s.intValue(), 50);
  EXPECT_GE(updated.count(), 1);
  EXPECT_EQ(finished.count(), 2);

  s.m_bDoubleClickReset = false;
  s.setSliderValue(80);
  QTest::qWait(250);
  const QPoint handle2 = HandleRect(s.m_pSlider).center();
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, handle2);
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, handle2);
  EXPECT_EQ(s.intValue(), 80);
}

TEST(HDRSliderTest, DragWithAndWithoutTracking) {
  for (bool tracking : {false, true}) {
    HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, false);
    s.m_bTracking = tracking;
    s.m_bDoubleClickReset = false;
    s.resize(300, 40);
    s.show();
    QSignalSpy updated(&s, &HDRSlider::valueUpdated);
    QSignalSpy during(&s, &HDRSlider::controlUpdated);
    QSignalSpy finished(&s, &HDRSlider::controlFinished);
    int updatedDuring = -1, finishedDuring = -1;
    Drag(s.m_pSlider, 60, [&] {
      updatedDuring = updated.count();
      finishedDuring = finished.count();
    });
    EXPECT_EQ(finishedDuring, 0);
    EXPECT_EQ(finished.count(), 1);
    if (tracking) {
      EXPECT_GE(updatedDuring, 2);
      EXPECT_GE(during.count(), 2);
    } else {
      EXPECT_EQ(updatedDuring, 0);
      EXPECT_EQ(during.count(), 0);
      EXPECT_EQ(updated.count(), 1);
    }
    EXPECT_EQ(s.intValue(), s.m_pSlider->value());
  }
}

TEST(HDRSliderTest, GrooveClicksReachBothEnds) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, false);
  s.m_bDoubleClickReset = false;
  s.resize(300, 40);
  s.show();
  ASSERT_GE(s.m_pSlider->width(), 102);
  const int y = s.m_pSlider->height() / 2;
  s.setSliderValue(50);
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, QPoint(0, y));
  EXPECT_EQ(s.intValue(), 0);
  QTest::mouseClick(s.m_pSlider, Qt::LeftButton, {}, QPoint(s.m_pSlider->width() - 1, y));
  EXPECT_EQ(s.intValue(), 100);
}

TEST(HDRSliderTest, KernelScaledRangeFollowsTheMultiplier) {
  ScopedEngine engine;
  FakeMainWindow main;
  GUI::CScopedGuiServices context;
  context.services.pMainWindow = &main;
  HDRSlider s(nullptr, "Radius", "lo", "hi", "u", 0, 100, false);
  s.m_bKernelScaledRange = true;
  s.setDefaultValue(40);
  s.setSliderValue(25);
  s.show();
  s.grab();
  EXPECT_EQ(s.maximum(), 100);
  EXPECT_EQ(main.activeName, QStringLiteral("Radius"));
  EXPECT_FLOAT_EQ(engine.engine.fLastSlider, 25.0f);

  engine.engine.fKernelMultiplier = 1.0f;
  QSignalSpy updated(&s, &HDRSlider::valueUpdated);
  s.grab();
  EXPECT_EQ(s.maximum(), 200);
  EXPECT_EQ(s.m_pSlider->maximum(), 200);
  EXPECT_EQ(s.m_pSpinBox->maximum(), 200);
  EXPECT_EQ(s.defaultValue(), 80);
  EXPECT_NEAR(s.relativeValue(), 0.25f, 0.01f);
  EXPECT_EQ(updated.count(), 0);
}

TEST(HDRSliderTest, GrooveSheets) {
  HDRSlider s(nullptr, "n", "lo", "hi", "u", 0, 100, 5, 1, false, QStringLiteral("stop:0 red, stop:1 blue"), false,
              1);
  EXPECT_EQ(s.m_pSlider->styleSheet(),
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                           "y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); }"));
  s.setGrooveStyle(QStringLiteral("stop:0 red, stop:1 blue"), QStringLiteral("height: 4px; "));
  EXPECT_EQ(s.m_pSlider->styleSheet(),
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                           "y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); height: 4px; }"));
  s.setGrooveGradient(QStringLiteral("x"));  // too short: unchanged
  EXPECT_TRUE(s.m_pSlider->styleSheet().contains(QLatin1String("height: 4px;")));
  s.show();
  s.grab();
}

// A slider's tool tip with a heading and no body gets one that says what the
// slider sets, over which range, and that a double-click resets it; a tip
// that has a body keeps it.
TEST(HDRSliderToolTip, AHeadingWithoutBodyGetsTheSlidersOwn) {
  HDRSlider named(nullptr, QStringLiteral("Radius"), QStringLiteral("small"), QStringLiteral("large"), false);
  named.setToolTip(QStringLiteral("<H4><p>Blur radius</p></H4><p></p>"));
  EXPECT_EQ(
      named.toolTip().toStdString(),
      "<H4><p>Blur radius</p></H4><p>Ziehen oder scrollen: stellt „Radius“ zwischen „small“ und „large“ ein. "
      "Ein Doppelklick stellt den Startwert wieder her.</p>");
  named.setToolTip(QStringLiteral("<H4><p>Blur radius</p></H4><p>Its own body</p>"));
  EXPECT_EQ(named.toolTip(), QStringLiteral("<H4><p>Blur radius</p></H4><p>Its own body</p>"));
  HDRSlider bare(nullptr, QStringLiteral("<"), QStringLiteral(">"));
  bare.setToolTip(QStringLiteral("<H4><p>Mix</p></H4><p></p>"));
  EXPECT_TRUE(bare.toolTip().contains(QStringLiteral("wählt zwischen „&lt;“ und „&gt;“")))
      << bare.toolTip().toStdString();
}
