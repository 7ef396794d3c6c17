// The series' preparation passes on small batch series: a shifted exposure
// moved back onto the master (and the crop to the common area), a series of
// one left as it was, de-ghosting that paints only around a moved object,
// and the exposure optimisation's luminance targets.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "image/image_stats.h"
#include "series/exposure_series.h"

using namespace extest;

namespace {

// A texture of soft blobs (luminance spread over the whole range).
uint16_t Texture(int x, int y, int c) {
  const double v = 0.5 + 0.25 * std::sin(x * 0.21 + c * 0.3) * std::cos(y * 0.17) +
                   0.2 * std::sin((x + 2 * y) * 0.05) + 0.05 * (((x * 7 + y * 13) % 11) / 10.0 - 0.5);
  return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0);
}

using PixelFn = uint16_t (*)(int, int, int);

// An exposure of w x h whose pixel (x, y) is f(x + dx, y + dy) scaled by gain.
CExposure* Made(int w, int h, int dx, int dy, float gain = 1.0f, PixelFn f = Texture) {
  CExposure* e = extest::AllocatedExposure(w, h);
  auto fill = [&](uint16_t* p, int pw, int ph, int step) {
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x)
        for (int c = 0; c < 3; ++c)
          p[(size_t(y) * pw + x) * 3 + c] =
              uint16_t(std::min(65535.0f, float(f(x * step + dx, y * step + dy, c)) * gain));
  };
  fill(e->m_pRGB48, w, h, 1);
  fill(e->m_pPreviewRGB48, w / 2, h / 2, 2);
  e->AvgLuminance = MP_UI_GetAverageLuminance(float(w), float(h), e->m_pRGB48);
  std::fill_n(e->m_pWeightAdjust, size_t(w) * h, int16_t(0));
  std::fill_n(e->m_pPreviewWeightAdjust, size_t(w / 2) * (h / 2), int16_t(0));
  return e;
}

CExposure* Other(CExposureSeries& s) {
  for (int i = 0; i < s.Count(); ++i)
    if (!s.GetExposure(i)->Master) return s.GetExposure(i);
  return nullptr;
}

// Share of interior pixels (a border of `margin` left out) that differ.
double Mismatch(const CExposure& a, const CExposure& b, int margin) {
  const int w = a.m_iWidth, h = a.m_iHeight;
  size_t bad = 0, all = 0;
  for (int y = margin; y < h - margin; ++y)
    for (int x = margin; x < w - margin; ++x, ++all) {
      const size_t i = (size_t(y) * w + x) * 3;
      if (std::abs(int(a.m_pRGB48[i]) - int(b.m_pRGB48[i])) > 2) ++bad;
    }
  return all ? double(bad) / double(all) : 1.0;
}

}  // namespace

class SeriesPassesTest : public ExposureTest {};

TEST_F(SeriesPassesTest, AShiftedExposureIsMovedOntoTheMasterAndTheSeriesCroppedToTheCommonArea) {
  constexpr int W = 256, H = 192;
  for (const bool crop : {false, true}) {
    CExposureSeries series;
    series.AppendExposure(Made(W, H, 0, 0));
    series.AppendExposure(Made(W, H, 0, 0));
    series.UpdateMaster();
    CExposure* moved = Other(series);
    ASSERT_NE(moved, nullptr);
    // The second exposure shows the scene 3 px to the left and 2 px higher.
    CExposure* shifted = Made(W, H, 3, -2);
    std::memcpy(moved->m_pRGB48, shifted->m_pRGB48, size_t(W) * H * 6);
    delete shifted;
    CExposure* master = series.m_pMaster;
    ASSERT_GT(Mismatch(*master, *moved, 8), 0.5);

    series.Align(2, true, false, false, false, false, 0.5f, 0.5f, crop, 0, false, nullptr);
    EXPECT_TRUE(scope.Has(QStringLiteral("wurde erfolgreich ausgerichtet"))) << crop;
    EXPECT_LT(Mismatch(*series.m_pMaster, *Other(series), 8), 0.01) << crop;
    if (crop) {
      EXPECT_LT(series.m_iWidth, W);
      EXPECT_LT(series.m_iHeight, H);
      EXPECT_GE(series.m_iWidth, W - 3);
      EXPECT_GE(series.m_iHeight, H - 2);
      EXPECT_EQ(series.GetExposure(0)->m_iWidth, series.m_iWidth);
    } else {
      EXPECT_EQ(series.m_iWidth, W);
    }
    scope.messages.clear();
  }
}

// The genetic option's iterations refine what one iteration leaves: the
// default preset's turns lie a few tenths of a degree apart near one degree,
// and the next iteration turns what is left by one of the small angles near
// zero (about an off-centre point) and shifts the rest away.
TEST_F(SeriesPassesTest, IterationsRefineATurnThatOneIterationLeavesAStepOff) {
  constexpr int W = 1200, H = 900;
  const double angle = 0.9 * 3.14159265358979 / 180.0, cx = W * 0.5, cy = H * 0.5;
  auto scene = [](double x, double y, int c) {
    const double v =
        0.5 + 0.25 * std::sin(x * 0.11 + c * 0.3) * std::cos(y * 0.09) + 0.2 * std::sin((x + 2 * y) * 0.03);
    return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0);
  };
  // Mean green difference from the master inside a margin of 80 pixels.
  auto residual = [&](const CExposure& a, const CExposure& b) {
    double sum = 0;
    size_t n = 0;
    for (int y = 80; y < H - 80; ++y)
      for (int x = 80; x < W - 80; ++x, ++n) {
        const size_t i = (size_t(y) * W + x) * 3 + 1;
        sum += std::abs(int(a.m_pRGB48[i]) - int(b.m_pRGB48[i]));
      }
    return sum / double(n);
  };
  double before = 0, after[2] = {0, 0};
  for (const bool genetic : {false, true}) {
    CExposureSeries series;
    series.AppendExposure(Made(W, H, 0, 0));
    series.AppendExposure(Made(W, H, 0, 0));
    series.UpdateMaster();
    for (int k = 0; k < 2; ++k) {  // both exposures rendered from the scene, the other turned
      CExposure* e = series.GetExposure(k);
      const double a = e->Master ? 0.0 : angle;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const double dx = x - cx, dy = y - cy;
          const double sx = cx + dx * std::cos(a) - dy * std::sin(a),
                       sy = cy + dx * std::sin(a) + dy * std::cos(a);
          for (int c = 0; c < 3; ++c) e->m_pRGB48[(size_t(y) * W + x) * 3 + c] = scene(sx, sy, c);
        }
    }
    before = residual(*series.m_pMaster, *Other(series));
    series.Align(2, true, true, true, false, false, 0.5f, 0.5f, false, 1, genetic, nullptr);
    EXPECT_TRUE(scope.Has(QStringLiteral("wurde erfolgreich ausgerichtet"))) << genetic;
    after[genetic] = residual(*series.m_pMaster, *Other(series));
    scope.messages.clear();
  }
  EXPECT_LT(after[0], before * 0.6);
  EXPECT_LT(after[1], after[0] * 0.75);
}

TEST_F(SeriesPassesTest, ASeriesOfOneRunsNoJobAndKeepsItsMaster) {
  CExposureSeries series;
  series.AppendExposure(Made(64, 48, 0, 0, 0.3f));
  series.UpdateMaster();
  const std::vector<uint16_t> before(series.m_pMaster->m_pRGB48, series.m_pMaster->m_pRGB48 + 64 * 48 * 3);
  series.Align(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr);
  EXPECT_FALSE(scope.Has(QStringLiteral("ausgerichtet")));
  EXPECT_EQ(series.m_iWidth, 64);
  int worst = 0;
  for (size_t i = 0; i < before.size(); ++i)
    worst = std::max(worst, std::abs(int(before[i]) - int(series.m_pMaster->m_pRGB48[i])));
  EXPECT_LE(worst, 512);  // re-exposed there and back: 16-bit quantisation of the curves
  // Without a master nothing is touched.
  series.m_pMaster->Master = false;
  series.Align(2, true, false, false, false, false, 0.5f, 0.5f, false, 0, false, nullptr);
}

TEST_F(SeriesPassesTest, DeGhostingPaintsOnlyAroundAMovedObject) {
  constexpr int W = 256, H = 192;
  auto flat = [](int x, int y, int) { return uint16_t(20000 + ((x * 31 + y * 17) % 97) * 200); };
  CExposureSeries series;
  series.AppendExposure(Made(W, H, 0, 0, 1.0f, flat));
  series.AppendExposure(Made(W, H, 0, 0, 1.0f, flat));
  series.UpdateMaster();

  series.DeGhost(0.5f, 0.5f, 0.5f, 0);
  for (int i = 0; i < 2; ++i) {
    const CExposure* e = series.GetExposure(i);
    EXPECT_TRUE(std::all_of(e->m_pWeightAdjust, e->m_pWeightAdjust + W * H, [](int16_t v) { return v == 0; }));
  }

  // A bright square that is only in the other exposure.
  CExposure* other = Other(series);
  auto paint = [](uint16_t* p, int w, int x0, int y0, int size) {
    for (int y = y0; y < y0 + size; ++y)
      for (int x = x0; x < x0 + size; ++x)
        for (int c = 0; c < 3; ++c) p[(size_t(y) * w + x) * 3 + c] = 65000;
  };
  paint(other->m_pRGB48, W, 32, 32, 40);
  paint(other->m_pPreviewRGB48, W / 2, 16, 16, 20);
  series.DeGhost(0.5f, 0.5f, 0.5f, 0);
  const int16_t* map = other->m_pWeightAdjust;
  EXPECT_LT(*std::min_element(map, map + W * H), 0);
  EXPECT_EQ(map[size_t(H - 1) * W + (W - 1)], 0);  // the far corner stays neutral
  const int16_t* masterMap = series.m_pMaster->m_pWeightAdjust;
  EXPECT_TRUE(std::all_of(masterMap, masterMap + W * H, [](int16_t v) { return v == 0; }));

  series.ClearWeightAdjustMaps();
  EXPECT_TRUE(std::all_of(map, map + W * H, [](int16_t v) { return v == 0; }));
  const int16_t* preview = other->m_pPreviewWeightAdjust;
  EXPECT_TRUE(std::all_of(preview, preview + (W / 2) * (H / 2), [](int16_t v) { return v == 0; }));
}

TEST_F(SeriesPassesTest, ExposureOptimisationSpreadsTheLuminancesOnThePowerCurve) {
  auto luminance = [](const CExposure* e) {
    return MP_UI_GetAverageLuminanceExact(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                                          e->m_pPreviewRGB48);
  };
  auto build = [](CExposureSeries& series, std::initializer_list<float> levels) {
    for (float level : levels)
      series.AppendExposure(Made(64, 48, 0, 0, level, [](int, int, int) { return uint16_t(65535); }));
  };
  {
    CExposureSeries series;
    build(series, {0.2f, 0.5f, 0.8f});
    const float lmin = luminance(series.GetExposure(0)), lmax = luminance(series.GetExposure(2));
    ASSERT_LT(lmin, lmax);
    series.OptimizeLatitude();
    const float targets[] = {lmin, std::pow(0.5f, 1.7f) * (lmax - lmin) + lmin, lmax};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(luminance(series.GetExposure(i)), targets[i], 0.02f) << i;
  }
  {
    // Two real exposures are too few: nothing changes.
    CExposureSeries series;
    build(series, {0.3f, 0.7f});
    const float a = luminance(series.GetExposure(0)), b = luminance(series.GetExposure(1));
    series.OptimizeLatitude();
    EXPECT_EQ(luminance(series.GetExposure(0)), a);
    EXPECT_EQ(luminance(series.GetExposure(1)), b);
  }
}
