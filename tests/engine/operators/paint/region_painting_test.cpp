// Region painting: equals the recursive fill in both border modes; means use the reciprocal of the
// count; seeds join their regions whatever the tolerance; long paths stay within the limit. Oil
// picture: zero tolerance is the wax paint of the source.
#include "operators/paint/region_painting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/paint/oil_picture.h"

using namespace optest;

namespace {

// p[0][0] from a path limit: L = trunc(s^1.2 x 1000 + 1) at preview scale 1.
float LimitValue(int limit) { return std::pow(float(limit - 1) / 1000.0f + 1e-4f, 1.0f / 1.2f); }

std::unique_ptr<MP_Params> PaintingBlock(float s, float c) {
  auto p = Block();
  p->p[0][0] = s;
  p->p[1][0] = c;
  Layer(p.get(), 2, 0, 100);
  return p;
}

Image Paint(const Image& src, int w, int h, MP_Params* p) {
  Image s = src, d(src.size(), 7);
  EXPECT_EQ(MP_calcPixelPainting(w, h, s.data(), d.data(), 6, 6, p), MP_SUCCESS);
  EXPECT_EQ(s, src);
  return d;
}

// Labels by plain recursion in the visiting order of the rules (ring scan,
// neighbours up, left, right, down): the reference the explicit stack must
// reproduce exactly.
std::vector<uint32_t> RecursiveLabels(const Image& src, int w, int h, int limit, float t0, bool wrap) {
  std::vector<uint32_t> label(size_t(w) * h, MP_UNLABELLED);
  uint32_t region = 0;
  const uint16_t* seed = nullptr;
  std::function<void(int, int, int, float)> visit = [&](int x, int y, int d, float t) {
    if (d >= limit) return;
    const int ti = int(t);
    const uint16_t* p = &src[(size_t(y) * w + x) * 3];
    for (int k = 0; k < 3; ++k)
      if (std::abs(int(seed[k]) - int(p[k])) > ti) return;
    label[size_t(y) * w + x] = region;
    const int nx[4] = {x, x - 1, x + 1, x}, ny[4] = {y - 1, y, y, y + 1};
    for (int k = 0; k < 4; ++k) {
      int xx = nx[k];
      if (wrap) xx = (xx + w) % w;
      if (xx < 0 || xx >= w || ny[k] < 0 || ny[k] >= h || label[size_t(ny[k]) * w + xx] != MP_UNLABELLED) continue;
      visit(xx, ny[k], d + 1, t * 0.998f);
    }
  };
  const int cx = w / 2, cy = h / 2;
  for (int k = 0; k <= std::max(w, h) / 2; ++k)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (std::max(std::abs(x - cx), std::abs(y - cy)) == k && label[size_t(y) * w + x] == MP_UNLABELLED) {
          seed = &src[(size_t(y) * w + x) * 3];
          visit(x, y, 0, t0);
          ++region;
        }
  return label;
}

Image MeanColours(const Image& src, const std::vector<uint32_t>& label) {
  std::vector<float> sums(label.size() * 3, 0.0f);
  std::vector<uint32_t> counts(label.size(), 0);
  for (size_t i = 0; i < label.size(); ++i) {
    for (int k = 0; k < 3; ++k) sums[label[i] * 3 + k] += float(src[i * 3 + k]);
    ++counts[label[i]];
  }
  Image out(src.size());
  for (size_t i = 0; i < label.size(); ++i)
    for (int k = 0; k < 3; ++k)
      out[i * 3 + k] = uint16_t(sums[label[i] * 3 + k] * (1.0f / float(counts[label[i]])));
  return out;
}

TEST(RegionPainting, EqualsTheRecursiveFillInBothBorderModes) {
  MP_SetEngineThreadCount(3);
  const int w = 37, h = 29;
  const Image src = Textured(w, h, 5, 2500);
  for (int panorama : {0, 1})
    for (int limit : {1, 3, 40}) {
      SCOPED_TRACE(::testing::Message() << "panorama " << panorama << " limit " << limit);
      MP_UI_SetPanoramaMode(panorama);
      auto p = PaintingBlock(LimitValue(limit), 0.12f);
      const float t0 = 0.12f * 0.6f * 65535.0f;
      const Image expected = MeanColours(src, RecursiveLabels(src, w, h, limit, t0, panorama != 0));
      EXPECT_EQ(Paint(src, w, h, p.get()), expected);
      if (limit == 1) {
        EXPECT_EQ(expected, src);
      }
    }
  MP_UI_SetPanoramaMode(0);
}

// A region mean is truncated after a multiplication by the single-precision
// reciprocal of its count: 41 pixels of 65535 give 65534, one pixel keeps
// its value.
TEST(RegionPainting, MeansUseTheReciprocalOfTheCount) {
  MP_SetEngineThreadCount(2);
  struct Case {
    uint16_t value;
    uint16_t mean;
  };
  for (const Case c : {Case{65535, 65534}, Case{1, 0}, Case{1000, 999}}) {
    auto p = PaintingBlock(1.0f, 0.0f);
    EXPECT_EQ(Paint(Flat(41, 1, c.value, c.value, c.value), 41, 1, p.get()), Flat(41, 1, c.mean, c.mean, c.mean));
    auto q = PaintingBlock(1.0f, 0.0f);
    EXPECT_EQ(Paint(Flat(1, 1, c.value, 7, 9), 1, 1, q.get()), Flat(1, 1, c.value, 7, 9));
  }
}

// A tolerance below 0 (a block outside the sliders' range) still gives every
// seed its region, so every pixel keeps its colour.
TEST(RegionPainting, SeedsJoinTheirRegionsWhateverTheTolerance) {
  MP_SetEngineThreadCount(2);
  const Image src = Textured(15, 11);
  auto p = PaintingBlock(0.5f, -0.3f);
  EXPECT_EQ(Paint(src, 15, 11, p.get()), src);
  auto q = Block();
  q->p[1][0] = 0.5f;
  q->p[2][0] = -0.3f;
  Layer(q.get(), 4, 0, 0);  // stage one and the wax stage at opacity 0
  Image s = src, d(src.size());
  EXPECT_EQ(MP_calcPixelOelbild(15, 11, s.data(), d.data(), 6, 6, q.get()), MP_SUCCESS);
  EXPECT_EQ(d, RoundTrip(src));
}

// A path limit of 1000 on a flat picture far larger than it: the fill's
// depth is bounded by the limit, not by the region's size.
TEST(RegionPainting, LongPathsStayWithinTheLimit) {
  MP_SetEngineThreadCount(4);
  const int w = 1500, h = 1200;
  const Image src = Flat(w, h, 30000, 30000, 30000);
  auto p = PaintingBlock(1.0f, 0.5f);
  const Image out = Paint(src, w, h, p.get());
  // Single-precision sums over large regions: a few units off the value.
  for (size_t i = 0; i < out.size(); i += 997) ASSERT_NEAR(int(out[i]), 30000, 60) << i;
}

// The oil picture's first stage with a grey tolerance of 0 keeps every pixel
// its own region: the result is the wax paint of the source.
TEST(OilPicture, ZeroToleranceIsTheWaxPaintOfTheSource) {
  MP_SetEngineThreadCount(3);
  const int w = 33, h = 21;
  const Image src = Textured(w, h, 8);
  auto p = Block();
  p->p[0][0] = 0.04f;
  p->p[1][0] = 0.8f;
  p->p[2][0] = 0.0f;
  p->p[3][0] = 0.4f, p->p[3][1] = 0.7f;
  Layer(p.get(), 4, 0, 100);
  MP_Params wax = *p;
  Image s = src, d(src.size());
  ASSERT_EQ(MP_calcPixelOelbild(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(s, src);
  wax.p[1][0] = 0.5f;
  wax.p[2][0] = 0.4f * 0.3f + 0.35f;
  wax.p[2][1] = 0.7f * 0.3f + 0.35f;
  wax.p[3][0] = 0.0f, wax.p[3][1] = 100.0f;
  std::memcpy(wax.p[4], wax.p[5], sizeof(wax.p[4]));
  Image expected = src;
  ASSERT_EQ(MP_calcPixelWaxPaint(w, h, expected.data(), expected.data(), 6, 6, &wax), MP_SUCCESS);
  EXPECT_EQ(d, expected);
}

}  // namespace
