// The start values of the dock's sliders: an operator added from the
// catalogue gets them, a double press on a moved slider brings it back to
// them, and the slider shows its table's end labels. RGB Transformation added with
// its starts leaves the picture as it was.

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "kit/hdrslider.h"
#include "mp_params.h"
#include "operators/colour/rgb_transform.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "shipped_definitions.h"
#include "shipped_dock_fixture.h"

namespace {

class OperatorStartsTest : public ShippedDockTest {
 protected:
  // Appends `kernel`'s operator at its defaults to the chain, which the
  // dock then shows as it shows a preset's; the index of the new stack row,
  // or -1.
  int Add(const char* kernel, CPostProcessing& pp) {
    const SPPOperator record = Record(QString::fromLatin1(kernel));
    if (record.uiKernelHash != PPKernelHash(QString::fromLatin1(kernel))) return -1;
    pp.m_vOperators.append(record);
    dock->SetPostProcessing(&pp);
    return dock->m_pOperatorStackList->count() == int(pp.m_vOperators.size()) ? int(pp.m_vOperators.size()) - 1
                                                                              : -1;
  }
};

struct SStart {
  int row;
  float start;
  const char* low;
  const char* high;
};

const struct {
  const char* kernel;
  std::vector<SStart> sliders;
} kCases[] = {
    {"MP_calcPixelRGBTransform", {{0, 0.0f, "-", "+"}, {1, 0.5f, "-", "+"}, {2, 1.0f, "-", "+"}}},
    {"MP_calcPixelColorTemperature", {{0, 0.353851852f, "kalt", "warm"}}},
    {"MP_calcPixelLensCorrection", {{0, 0.5f, "Tonne", "Kissen"}}},
    {"MP_calcPixelReduceFog", {{0, 0.0f, "-", "+"}}},
    {"MP_calcPixelDissolve", {{0, 0.505f, "-", "+"}, {2, 0.25f, "hart", "weich"}}},
    {"MP_calcPixelDeNoiseLumHD", {{0, 0.3f, "scharf", "weich"}, {1, 0.223f, "-", "+"}}},
    {"MP_calcPixelKernelSharpen", {{1, 0.0f, "Lum.", "Gradient"}, {5, 0.75f, "stark", "schwach"}}},
    {"MP_calcPixelTMitercontrast", {{1, 0.501f, "-", "+"}, {2, 0.25f, "-", "+"}}},
    // A switch shows the ends its table gives, else none.
    {"MP_calcPixelMaskColor", {{1, 0.1f, "0", "50"}, {3, 0.0f, "", ""}}},
    {"MP_calcPixelMaskLocalContrast", {{5, 0.0f, "-", "+"}}},
};

}  // namespace

TEST_F(OperatorStartsTest, AnAddedOperatorAndADoublePressLandOnTheStart) {
  CPostProcessing pp;
  dock->SetPostProcessing(&pp);
  dock->resize(400, 900);
  dock->show();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kernel);
    const int row = Add(c.kernel, pp);
    ASSERT_GE(row, 0);
    dock->selectOperator(row);
    const SOperatorWidgets& w = dock->operatorWidgets(dock->GetOperatorIndexOfRow(row));
    for (const SStart& s : c.sliders) {
      SCOPED_TRACE(s.row);
      HDRSlider* slider = w.vpSlider[s.row];
      // The slider position is an integer step of its scale: within a step.
      const float step = 1.0f / float(std::max(1, slider->maximum() - slider->minimum())) + 1e-4f;
      EXPECT_NEAR(pp.m_vOperators[row].vParameters[s.row].pfValues[0], s.start, step);
      EXPECT_EQ(slider->m_pMinLabel->text(), QString::fromUtf8(s.low));
      EXPECT_EQ(slider->m_pMaxLabel->text(), QString::fromUtf8(s.high));

      // The slider dragged to its far end, then pressed twice in quick
      // succession (the offscreen page is never mapped, so its handle
      // gets the presses as the slider's own signals).
      _QSlider* handle = slider->m_pSlider;
      handle->setValue(s.start < 0.5f ? handle->maximum() : handle->minimum());
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return std::abs(pp.m_vOperators[row].vParameters[s.row].pfValues[0] - s.start) > 0.2f; }, 2000));
      QTest::qWait(250);
      for (int press = 0; press < 2; ++press) {
        Q_EMIT handle->sliderPressed();
        Q_EMIT handle->sliderReleased();
      }
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return std::abs(pp.m_vOperators[row].vParameters[s.row].pfValues[0] - s.start) <= step; }, 2000))
          << pp.m_vOperators[row].vParameters[s.row].pfValues[0];
      EXPECT_NEAR(slider->relativeValue(), s.start, step);
    }
  }
}

// The rows an RGB Transformation gets at its defaults map every channel
// onto itself: the picture stays as it was.
TEST_F(OperatorStartsTest, RGBTransformationAtItsDefaultsLeavesThePictureUnchanged) {
  CPostProcessing pp;
  dock->SetPostProcessing(&pp);
  const int row = Add("MP_calcPixelRGBTransform", pp);
  ASSERT_GE(row, 0);
  auto params = std::make_unique<MP_Params>();
  std::memset(params.get(), 0, sizeof(MP_Params));
  const auto& rows = pp.m_vOperators[row].vParameters;
  for (int r = 0; r < rows.size() && r < MP_MAX_PARAMETER; ++r)
    for (int v = 0; v < 256; ++v) params->p[r][v] = rows[r].pfValues[size_t(v)];
  const int w = 37, h = 23;
  std::vector<uint16_t> src(size_t(w) * h * 3), dst(src.size(), 0);
  std::mt19937 rng(7);
  for (uint16_t& v : src) v = uint16_t(rng());
  ASSERT_EQ(MP_calcPixelRGBTransform(w, h, src.data(), dst.data(), 6, 6, params.get()), 0);
  // The transform truncates toward zero, so a value may come out one step
  // lower; nothing moves further.
  int worst = 0;
  for (size_t i = 0; i < src.size(); ++i) worst = std::max(worst, std::abs(int(dst[i]) - int(src[i])));
  EXPECT_LE(worst, 1);
}

// Which sliders the definitions show and which are radius sliders (their
// range follows the engine's kernel scale), slider by slider.
TEST(OperatorSliderFlags, HiddenAndRadiusSlidersAsDefined) {
  const struct {
    const char* kernel;
    std::vector<bool> shown, radius;
  } cases[] = {
      {"MP_calcPixelRetinex", {false, true, true, false, false}, {false, false, false, false, false}},
      {"MP_calcPixelLumRetinex", {false, true, true, false, false}, {true, false, false, false, false}},
      {"MP_calcPixelTMitercontrast", {false, true, true, false, false}, {false, false, false, false, false}},
      {"MP_calcPixelTMiterbrillance", {false, true, true, false, false}, {false, false, false, false, false}},
      {"MP_calcPixelDynamicLuminance", {true, false}, {false, false}},
      {"MP_calcPixelDissolve", {true, true, true}, {true, false, false}},
      {"MP_calcPixelHighlightRecover", {true, true, false}, {false, false, false}},
      {"MP_calcPixelChromaticAberration", {false, true}, {false, false}},
  };
  const SPPDefinitionFile file = ShippedFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kernel);
    const SPPOperatorDefinition* def = nullptr;
    for (const SPPOperatorDefinition& d : file.operators)
      if (d.bLoadable && d.strKernel == QLatin1String(c.kernel)) def = &d;
    ASSERT_NE(def, nullptr);
    std::vector<bool> shown, radius;
    for (const SPPControlDefinition& s : def->controls)
      if (s.eKind == EPPControl::eSlider) shown.push_back(s.bShown), radius.push_back(s.bRadius);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(radius, c.radius);
  }
}
