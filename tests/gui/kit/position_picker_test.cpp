// The position picker: point constraints by mode, the spin boxes, the
// colour rim, defaults, the curve presets and the curve tools and files, and
// the pick of a colour or a position in the main preview.

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/parameters.h"
#include "kit/crop_presets.h"
#include "kit/position_picker.h"

namespace {

std::array<float, 256> Points(const HDRPositionPicker& p) {
  std::array<float, 256> a{};
  p.getPositions(a.data());
  return a;
}

void ExpectCurve(const HDRPositionPicker& p, const std::array<float, 12>& expected) {
  const std::array<float, 256> a = Points(p);
  for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(a[i], expected[i], 1e-5f) << "value " << i;
}

}  // namespace

TEST(PositionPicker, PointConstraintsByMode) {
  HDRPositionPicker line(HDRPositionPicker::eLINE, QStringLiteral("Linie"), nullptr);
  line.setPosition(0.2f, 0.2f, 0);
  line.setPosition(0.8f, 0.8f, 1);
  line.setPositionConstrained(0.78f, 0.8f, 0);  // within 0.05 of point 1: refused
  EXPECT_FLOAT_EQ(Points(line)[0], 0.2f);
  line.setPositionConstrained(0.5f, 0.4f, 0);
  EXPECT_FLOAT_EQ(Points(line)[0], 0.5f);

  HDRPositionPicker curve(HDRPositionPicker::eCURVE, QStringLiteral("Kurve"), nullptr, 0);
  curve.setCurvePreset(0, 1);                    // linear
  curve.setPositionConstrained(0.57f, 0.9f, 2);  // too close to point 3's x: keeps x, takes y
  EXPECT_FLOAT_EQ(Points(curve)[4], 0.4f);
  EXPECT_FLOAT_EQ(Points(curve)[5], 0.9f);
  curve.setPositionConstrained(0.3f, 0.5f, 0);
  curve.setPositionConstrained(0.7f, 0.5f, 5);
  EXPECT_FLOAT_EQ(Points(curve)[0], 0.0f);
  EXPECT_FLOAT_EQ(Points(curve)[10], 1.0f);

  HDRPositionPicker colour(HDRPositionPicker::eCOLOR, QStringLiteral("Farbe"), nullptr);
  colour.setPositionConstrained(1.5f, 0.5f, 0);  // outside the wheel: onto the rim
  EXPECT_NEAR(Points(colour)[0], 1.0f, 1e-6f);
  EXPECT_NEAR(Points(colour)[1], 0.5f, 1e-6f);
}

TEST(PositionPicker, PositionSpinBoxesFollowTheImageSize) {
  PositionPickerContext().currentImage = QImage(2000, 1000, QImage::Format_RGB32);
  HDRPositionPicker p(HDRPositionPicker::ePOSITION, QStringLiteral("Zentrum"), nullptr);
  p.updateImageSize();
  p.setPosition(0.5f, 0.25f, 0);
  EXPECT_EQ(p.spinBox(0)->value(), 1000);
  EXPECT_EQ(p.spinBox(1)->value(), 250);
  int updates = 0;
  QObject::connect(&p, &HDRPositionPicker::valueUpdated, [&] { ++updates; });
  p.spinBox(0)->setValue(500);
  EXPECT_FLOAT_EQ(Points(p)[0], 0.25f);
  EXPECT_EQ(updates, 1);
  PositionPickerContext().currentImage = QImage();
}

TEST(PositionPicker, DefaultsAndColourReset) {
  HDRPositionPicker c(HDRPositionPicker::eCOLOR, QStringLiteral("Farbe"), nullptr);
  c.setDefaultColor(1.0f, 0.0f, 0.0f);
  c.resetToDefault(false);
  const std::array<float, 256> a = Points(c);
  EXPECT_NEAR(a[2], 1.0f, 2.0f / 255.0f);
  EXPECT_NEAR(a[3], 0.0f, 2.0f / 255.0f);
  EXPECT_NEAR(a[4], 0.0f, 2.0f / 255.0f);
  HDRPositionPicker list(HDRPositionPicker::eLIST, QString(), nullptr);
  list.setPositionGroup(1, 2, 3, 4, 5, 6, 7, 8, 31);
  float v[8];
  list.getPositionGroup(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], 31);
  EXPECT_EQ(v[7], 8.0f);
  list.getPositionGroup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &v[7], 0);
  EXPECT_EQ(v[7], 0.0f);
  list.resetToDefault(true);
  EXPECT_EQ(Points(list)[255], 0.0f);
}

TEST(PositionPicker, CurveToolsOnThePresets) {
  HDRPositionPicker p(HDRPositionPicker::eCURVE, QStringLiteral("Kurve"), nullptr, 0);
  int updates = 0;
  QObject::connect(&p, &HDRPositionPicker::valueUpdated, [&] { ++updates; });
  p.setCurvePreset(0, 2);  // over exposed
  p.increaseButtonClicked();
  ExpectCurve(p, {0, 0, 0.2f, 0.277f, 0.4f, 0.532f, 0.6f, 0.754f, 0.8f, 0.91f, 1, 1});
  EXPECT_EQ(p.presetComboBox()->currentIndex(), 0);
  p.updatePresetComboFromCurve();  // within 0.05 of "over exposed"
  EXPECT_EQ(p.presetComboBox()->currentIndex(), 2);
  p.setCurvePreset(0, 2);
  p.horMirrorButtonClicked();
  ExpectCurve(p, {0, 1, 0.2f, 0.9f, 0.4f, 0.74f, 0.6f, 0.52f, 0.8f, 0.27f, 1, 0});
  p.verMirrorButtonClicked();
  EXPECT_NEAR(Points(p)[1], 0.0f, 1e-6f);
  p.setCurvePreset(0, 11);  // inverted: the step factor becomes 0
  p.increaseButtonClicked();
  ExpectCurve(p, {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0});
  p.setCurvePreset(0, 1);
  p.increaseButtonClicked();
  ExpectCurve(p, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1});
  EXPECT_GE(updates, 4);
  // "custom" keeps the curve.
  p.presetComboBox()->setCurrentIndex(0);
  ExpectCurve(p, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1});

  HDRPositionPicker e(HDRPositionPicker::eCURVE, QStringLiteral("Maske"), nullptr, 1);
  e.setCurvePreset(1, 1);  // flat
  e.decreaseButtonClicked();
  ExpectCurve(e, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
  e.resetToDefault(true);
  EXPECT_EQ(e.presetComboBox()->currentIndex(), 1);
}

TEST(PositionPicker, CurveFilesLoadTheCompletePairs) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/curve.ini");
  HDRPositionPicker p(HDRPositionPicker::eCURVE, QStringLiteral("Kurve"), nullptr, 0);
  p.setCurvePreset(0, 2);
  testing::internal::CaptureStdout();
  p.savePointsToFile(path);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("x2: 0.2 - y2: 0.27"), std::string::npos) << printed;
  {
    QSettings ini(path, QSettings::IniFormat);
    ini.remove(QStringLiteral("y4"));
    ini.setValue(QStringLiteral("y2"), 0.5);
  }
  p.setCurvePreset(0, 1);
  EXPECT_TRUE(p.loadPointsFromFile(path));
  ExpectCurve(p, {0, 0, 0.2f, 0.5f, 0.4f, 0.52f, 0.6f, 0.6f, 0.8f, 0.9f, 1, 1});
  EXPECT_EQ(p.presetComboBox()->currentIndex(), 0);
  EXPECT_FALSE(p.loadPointsFromFile(dir.path() + QStringLiteral("/none.ini")));
}

// A points file from outside: a value that is no number leaves its point,
// one outside 0 to 1 is held to the range (the spin boxes take it as an
// integer).
TEST(PositionPicker, PointFilesAreHeldToTheRelativeRange) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/points.ini");
  {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("x1"), QStringLiteral("nan"));
    ini.setValue(QStringLiteral("y1"), 0.5);
    ini.setValue(QStringLiteral("x2"), 7.0);
    ini.setValue(QStringLiteral("y2"), -1e30);
  }
  HDRPositionPicker p(HDRPositionPicker::ePOSITION, QStringLiteral("Position"), nullptr);
  p.setPosition(0.25f, 0.75f, 0);
  EXPECT_TRUE(p.loadPointsFromFile(path));
  std::vector<float> points(2 * PICKER_POINTS);
  p.getPositions(points.data());
  EXPECT_EQ(points[0], 0.25f);
  EXPECT_EQ(points[1], 0.75f);
  EXPECT_EQ(points[2], 1.0f);
  EXPECT_EQ(points[3], 0.0f);
}

TEST(PositionPicker, DraggingAHoveredPointAndReleasing) {
  HDRPositionPicker p(HDRPositionPicker::eLINE, QStringLiteral("Linie"), nullptr);
  p.setPosition(0.2f, 0.2f, 0);
  p.setPosition(0.8f, 0.8f, 1);
  int updates = 0;
  QObject::connect(&p, &HDRPositionPicker::valueUpdated, [&] { ++updates; });
  p.mouseMove(0.801f, 0.799f);
  EXPECT_EQ(p.hoveredPoint(), 1);
  p.mouseDrag(0.6f, 0.7f);
  EXPECT_EQ(updates, 0);
  p.mouseRelease(0.6f, 0.7f);
  EXPECT_EQ(updates, 1);
  EXPECT_FLOAT_EQ(Points(p)[2], 0.6f);
  p.mouseMove(0.5f, 0.05f);
  EXPECT_EQ(p.hoveredPoint(), -1);
  p.mouseRelease(0.5f, 0.05f);
  EXPECT_EQ(updates, 1);
}

// A point is hovered within twice the engine's marker half-size, which the
// main window may set by screen size.
TEST(PositionPicker, HoverReachFollowsTheEngineMarkerSize) {
  HDRPositionPicker p(HDRPositionPicker::ePOSITION, QStringLiteral("Zentrum"), nullptr);
  p.setPosition(0.5f, 0.5f, 0);
  const float width = float(p.previewLabel()->width());
  ASSERT_GT(width, 100.0f);
  struct SCase {
    int marker;
    int hovered;
  };
  // The mouse 20 pixels right of the point.
  for (const SCase c : {SCase{4, -1}, SCase{9, -1}, SCase{11, 0}, SCase{20, 0}}) {
    MP_UI_SetPickerMarkerSize(c.marker);
    p.mouseMove(0.5f + 20.0f / width, 0.5f);
    EXPECT_EQ(p.hoveredPoint(), c.hovered) << "marker half-size " << c.marker;
  }
  MP_UI_SetPickerMarkerSize(4);
}

// --- Pick in the main preview ------------------------------------------------------

namespace {

// Stands in for the main preview's image label: a scaled picture whose
// pixel (x, y) is (x mod 256, y, 77); records the presses it receives.
class CPreviewStandIn : public QLabel {
 public:
  CPreviewStandIn() {
    QImage picture(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y, 77));
    setPixmap(QPixmap::fromImage(picture));
    setScaledContents(true);
    setFixedSize(200, 100);  // two picture pixels per label pixel
  }
  std::vector<Qt::MouseButton> presses;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    presses.push_back(e->button());
    QLabel::mousePressEvent(e);
  }
};

// A picker and the stand-in preview in two shown windows; clicks go through
// the windows, as the user's do.
class PositionPickerPick : public ::testing::Test {
 protected:
  void start(int mode) {
    LoadCursors();
    picker = std::make_unique<HDRPositionPicker>(mode, QStringLiteral("Farbe"), nullptr);
    QObject::connect(picker.get(), &HDRPositionPicker::valueUpdated, [this] { ++updates; });
    preview = std::make_unique<CPreviewStandIn>();
    PositionPickerContext().pMainPreviewLabel = preview.get();
    picker->show();
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
  }
  void TearDown() override {
    picker.reset();
    preview.reset();
    CGlobalState::Destroy();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    PositionPickerContext().iPreviewCursorMode = -1;
  }
  static void click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, pos);
    QTest::mouseMove(top->windowHandle(), at);
    QTest::mouseClick(top->windowHandle(), button, {}, at);
  }
  static void clickButton(QPushButton* b) { click(b, b->rect().center()); }
  static QImage overrideCursorImage() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->pixmap().toImage() : QImage();
  }

  std::unique_ptr<HDRPositionPicker> picker;
  std::unique_ptr<CPreviewStandIn> preview;
  int updates = 0;
};

}  // namespace

TEST_F(PositionPickerPick, PipetteTakesThePreviewPixelAndStaysUntilARightClick) {
  start(HDRPositionPicker::eCOLOR);
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  QPushButton* pipette = picker->pipetteButton();
  clickButton(pipette);
  EXPECT_TRUE(pipette->isChecked());
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, 4);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(overrideCursorImage(), g_cursorPipette.cursor().pixmap().toImage());

  click(preview.get(), QPoint(30, 40));  // picture pixel (60, 80)
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(picker->spinBox(0)->value(), 60);
  EXPECT_EQ(picker->spinBox(1)->value(), 80);
  EXPECT_EQ(picker->spinBox(2)->value(), 77);
  EXPECT_NEAR(Points(*picker)[2], 60.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(preview->presses.empty());  // the pick took the press
  EXPECT_TRUE(pipette->isChecked());      // and the mode goes on
  click(preview.get(), QPoint(199, 0));   // picture pixel (398, 0)
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(picker->spinBox(0)->value(), 398 % 256);

  // A right click ends the pick and reaches the preview.
  click(preview.get(), QPoint(10, 10), Qt::RightButton);
  EXPECT_EQ(preview->presses, std::vector<Qt::MouseButton>{Qt::RightButton});
  EXPECT_FALSE(pipette->isChecked());
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, -1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  click(preview.get(), QPoint(30, 40));
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(preview->presses.size(), 2u);
}

TEST_F(PositionPickerPick, PositionButtonSetsPointZeroFromTheClick) {
  start(HDRPositionPicker::ePOSITION);
  QPushButton* button = picker->positionButton();
  clickButton(button);
  ASSERT_TRUE(button->isChecked());
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, 0);
  EXPECT_EQ(overrideCursorImage(), g_cursorCross.cursor().pixmap().toImage());

  click(preview.get(), QPoint(50, 75));
  EXPECT_EQ(updates, 1);
  EXPECT_FLOAT_EQ(Points(*picker)[0], 0.25f);
  EXPECT_FLOAT_EQ(Points(*picker)[1], 0.75f);
  EXPECT_TRUE(preview->presses.empty());

  // A press reported beyond the label's edges is held to the picture.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(260, -12), QPointF(260, -12), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(preview.get(), &press);
  EXPECT_EQ(updates, 2);
  EXPECT_FLOAT_EQ(Points(*picker)[0], 1.0f);
  EXPECT_FLOAT_EQ(Points(*picker)[1], 0.0f);
  EXPECT_TRUE(button->isChecked());
}

TEST_F(PositionPickerPick, ClickingTheCheckedButtonAgainEndsThePick) {
  start(HDRPositionPicker::eCOLOR);
  QPushButton* pipette = picker->pipetteButton();
  clickButton(pipette);
  ASSERT_TRUE(pipette->isChecked());
  clickButton(pipette);
  EXPECT_FALSE(pipette->isChecked());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, -1);
  click(preview.get(), QPoint(30, 40));
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(preview->presses.size(), 1u);

  // The next click starts a new pick.
  clickButton(pipette);
  EXPECT_TRUE(pipette->isChecked());
  click(preview.get(), QPoint(30, 40));
  EXPECT_EQ(updates, 1);

  // A key ends the pick with the mouse resting on the button; the next
  // click on it starts a new pick instead of being taken for the ending one.
  QTest::mouseMove(picker->windowHandle(), pipette->mapTo(picker.get(), pipette->rect().center()));
  ASSERT_TRUE(pipette->underMouse());
  QTest::keyClick(picker->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(pipette->isChecked());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  clickButton(pipette);
  EXPECT_TRUE(pipette->isChecked());
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, 4);
}

TEST_F(PositionPickerPick, ClosingThePickerDuringAPickRestoresTheCursor) {
  start(HDRPositionPicker::ePOSITION);
  clickButton(picker->positionButton());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  picker.reset();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(PositionPickerContext().iPreviewCursorMode, -1);
  EXPECT_EQ(CGlobalState::Current(), nullptr);
  click(preview.get(), QPoint(30, 40));  // nothing watches any more
  EXPECT_EQ(preview->presses.size(), 1u);
}
