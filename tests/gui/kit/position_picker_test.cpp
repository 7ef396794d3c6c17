// The position picker: point constraints by mode, the spin boxes, the
// colour rim, defaults, the curve presets and the curve tools and files.

#include <QComboBox>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include <array>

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
