// Pencil paint: both operators equal their pixel by pixel rules; flat areas get paper white by the
// gradation; thin strokes draw dark lines on paper; radius stays within the kernel shape;
// difference table is symmetric.
#include "operators/paint/pencil_paint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "framework/splines.h"

using namespace optest;

namespace {

// Radius r (preview scale r / 25) with its disc, line fineness and weight, a
// gradation curve at y everywhere.
std::unique_ptr<MP_Params> PencilBlock(int r, float y = 1.0f) {
  auto p = Block();
  p->previewscalingfactor = float(r) / 25.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 1.0f;  // a round disc
  MP_CalcKernelGeometry(r, p.get());
  p->p[0][0] = 0.3f;
  p->p[1][0] = 0.6f;
  FlatCurve(p.get(), 2, y);
  Layer(p.get(), 3, 0, 100);
  return p;
}

// The operator as its rules read, pixel by pixel with the power taken per
// sample (rounded from double, as the tables): the reference the row sums (eight pixels side by side) must equal.
Image Reference(const Image& src, int w, int h, const MP_Params& p, bool colour, bool panorama) {
  std::vector<int> grey(size_t(w) * h);
  const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
  for (size_t i = 0; i < grey.size(); ++i)
    grey[i] = (src[i * 3] * wr + src[i * 3 + 1] * wg + src[i * 3 + 2] * wb) >> 14;
  const float power = 1.0f - (p.p[0][0] * 0.16f + 0.74f) + 0.001f;
  const float strength = (1.0f - p.p[1][0]) * 0.5f + 0.4f;
  const int r = MP_PencilRadius(&p);
  const float* c = p.p[2];
  std::vector<float> curve(65536);
  MP_CalcSplineLUT(0, 65536, curve.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                   c[11]);
  Image out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int l0 = grey[size_t(y) * w + x];
      float sum = 0.0f;
      int n = 0;
      for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
        const int hw = p.lx[500 + dy];
        const int a = panorama ? -hw : std::max(-hw, -x), b = panorama ? hw : std::min(hw, w - 1 - x);
        for (int dx = a; dx <= b; ++dx) {
          const int col = ((x + dx) % w + w) % w;
          sum += float(std::pow(double(std::abs(grey[size_t(y + dy) * w + col] - l0)) / 65535.0, double(power)));
          ++n;
        }
      }
      const float e = (sum / float(n) - 0.4f) * 1.66666f;
      const float q = e < 0.0f ? 0.0f : float(std::pow(double(int(e * 65535.0f)) / 65535.0, double(strength)));
      const float v = curve[size_t(l0)];
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * w + x) * 3 + k;
        if (colour) {
          const float cf = float(src[i]) * MP_U16_TO_FLOAT;
          const float o = MP_ClampF(cf * (1.0f - v) + (cf * q + (1.0f - q)) * v, 0.0f, 1.0f);
          out[i] = uint16_t(o * 65535.0f);
        } else {
          out[i] = uint16_t(float(src[i]) * (1.0f - v) + (1.0f - q) * 65535.0f * v);
        }
      }
    }
  return out;
}

Image RunPencil(bool colour, const Image& src, int w, int h, MP_Params* p) {
  Image s = src, d(src.size(), 7);
  const auto driver = colour ? &MP_calcPixelColorPencilPaint : &MP_calcPixelPencilPaint;
  EXPECT_EQ(driver(w, h, s.data(), d.data(), 6, 6, p), MP_SUCCESS);
  EXPECT_EQ(s, src);
  return d;
}

TEST(PencilPaint, BothOperatorsEqualTheirPixelByPixelRules) {
  MP_SetEngineThreadCount(3);
  const int w = 45, h = 23;
  const Image src = Textured(w, h, 3, 6000);
  for (bool colour : {false, true})
    for (int panorama : {0, 1})
      for (int r : {2, 4, 12}) {  // 12: every sixteen-pixel block meets an edge
        SCOPED_TRACE(::testing::Message() << "colour " << colour << " panorama " << panorama << " r " << r);
        MP_UI_SetPanoramaMode(panorama);
        auto p = PencilBlock(r, 0.8f);
        const MP_Params copy = *p;
        EXPECT_EQ(RunPencil(colour, src, w, h, p.get()), Reference(src, w, h, copy, colour, panorama != 0));
      }
  MP_UI_SetPanoramaMode(0);
}

// A flat area draws no line (q = 0): paper white mixed in by the gradation;
// a gradation at 0 keeps the photograph.
TEST(PencilPaint, FlatAreasGetPaperWhiteByTheGradation) {
  MP_SetEngineThreadCount(2);
  const Image src = Flat(12, 9, 1000, 30000, 60000);
  for (float y : {0.0f, 0.5f, 1.0f}) {
    auto p = PencilBlock(2, y);
    const Image out = RunPencil(false, src, 12, 9, p.get());
    for (size_t i = 0; i < out.size(); ++i)
      ASSERT_EQ(out[i], uint16_t(float(src[i]) * (1.0f - y) + 65535.0f * y)) << "y " << y;
    auto q = PencilBlock(2, y);
    EXPECT_EQ(RunPencil(true, src, 12, 9, q.get()), out);
  }
}

// A thin dark stroke differs from most of its surroundings: a dark line on
// paper white.
TEST(PencilPaint, ThinStrokesDrawDarkLinesOnPaper) {
  MP_SetEngineThreadCount(2);
  const int w = 24, h = 10;
  Image src = Flat(w, h, 52000, 52000, 52000);
  for (int y = 0; y < h; ++y)
    for (int x = 12; x < 14; ++x)
      for (int k = 0; k < 3; ++k) src[(size_t(y) * w + x) * 3 + k] = 12000;
  auto p = PencilBlock(3, 1.0f);
  p->p[0][0] = 1.0f;  // the finest power: small differences count
  const Image out = RunPencil(false, src, w, h, p.get());
  EXPECT_EQ(out[(size_t(5) * w + 2) * 3], 65535);
  EXPECT_LT(out[(size_t(5) * w + 12) * 3], 40000);
}

TEST(PencilPaint, RadiusStaysWithinTheKernelShape) {
  auto p = Block();
  p->previewscalingfactor = 0.01f;
  p->unit_kernel_multiplier = 1.0f;
  EXPECT_EQ(MP_PencilRadius(p.get()), 2);
  p->previewscalingfactor = 1.0f;
  EXPECT_EQ(MP_PencilRadius(p.get()), 25);
  p->unit_kernel_multiplier = 1000.0f;  // above the shape table's 500 rows
  EXPECT_EQ(MP_PencilRadius(p.get()), 500);
}

TEST(PencilPaint, DifferenceTableIsSymmetric) {
  MP_FillPaintDiffTable(0, 65536, 0.2f);
  for (int d : {1, 17, 4000, 65535})
    EXPECT_EQ(MP_PaintDiffTable[MP_PAINT_DIFF_ZERO + d], MP_PaintDiffTable[MP_PAINT_DIFF_ZERO - d]);
  EXPECT_EQ(MP_PaintDiffTable[MP_PAINT_DIFF_ZERO], 0.0f);
  EXPECT_FLOAT_EQ(MP_PaintDiffTable[MP_PAINT_DIFF_ZERO + 65535], 1.0f);
}

}  // namespace
