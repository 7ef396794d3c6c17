// The selective painter's brush shape and the mask tools that apply it.
#include "operators/selective/sp_brush.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

constexpr int N = MP_SP_BRUSH_SIDE, C = MP_SP_BRUSH_CENTRE;

int BrushAt(int dx, int dy) { return MP_GetSPBrushBuffer()[size_t(C + dy) * N + C + dx]; }

std::vector<uint16_t> BrushCopy() {
  const uint16_t* b = MP_GetSPBrushBuffer();
  return std::vector<uint16_t>(b, b + size_t(N) * N);
}

TEST(SPBrush, FloodFillWithoutEdgesIsTheParaboloid) {
  MP_SetEngineThreadCount(3);
  const Image pic = Textured(300, 200, 4);
  const float size = 50.5f / 705.0f;
  MP_MT_PaintSPBrush(2, 150, 100, 300, 200, pic.data(), size, 1.0f, 0.0f, 0.0f);
  const int R = int(size * 705.0f);
  ASSERT_EQ(R, 50);
  EXPECT_EQ(BrushAt(0, 0), 65535);
  for (const auto& d : {std::pair{10, 0}, {0, -30}, {-20, 25}, {35, 35}, {49, 0}}) {
    const int d2 = d.first * d.first + d.second * d.second;
    EXPECT_EQ(BrushAt(d.first, d.second), int(double(R * R - d2) * 65535.0 / double(R * R))) << d.first;
  }
  EXPECT_EQ(BrushAt(51, 0), 0);
  EXPECT_EQ(BrushAt(36, 36), 0);
  // Size 0 gives a radius of 1: a few pixels around the centre.
  MP_MT_PaintSPBrush(2, 150, 100, 300, 200, pic.data(), 0.0f, 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(BrushAt(0, 0), int(0.5f * 65535.0f));
  EXPECT_EQ(BrushAt(2, 0), 0);
  EXPECT_EQ(BrushAt(0, -2), 0);
}

TEST(SPBrush, RaysFadeOutwardsAndEveryThreadCountPaintsTheSame) {
  const Image pic = Textured(400, 300, 5);
  const float size = 80.5f / 705.0f;
  MP_SetEngineThreadCount(1);
  MP_MT_PaintSPBrush(1, 200, 150, 400, 300, pic.data(), size, 1.0f, 0.0f, 0.0f);
  const std::vector<uint16_t> one = BrushCopy();
  EXPECT_EQ(BrushAt(0, 0), 65535);
  EXPECT_GT(BrushAt(0, -20), BrushAt(0, -60));
  EXPECT_NEAR(BrushAt(0, -40), 32767, 2000);
  EXPECT_EQ(BrushAt(0, -90), 0);
  MP_SetEngineThreadCount(7);
  MP_MT_PaintSPBrush(1, 200, 150, 400, 300, pic.data(), size, 1.0f, 0.0f, 0.0f);
  EXPECT_EQ(BrushCopy(), one);
  // A full-size brush at the picture corner stays inside its planes.
  MP_MT_PaintSPBrush(1, 0, 0, 400, 300, pic.data(), 1.0f, 1.0f, 0.3f, 1.0f);
  MP_MT_PaintSPBrush(2, 399, 299, 400, 300, pic.data(), 7.0f, 1.0f, 1.0f, 1.0f);
}

TEST(SPBrush, EdgesStopTheBrushAndOtherModesKeepTheShape) {
  MP_SetEngineThreadCount(4);
  // Dark left half, bright right half; the brush is picked 15 pixels left of the edge.
  const int w = 300, h = 200;
  Image pic = Flat(w, h, 5000, 5000, 5000);
  for (int y = 0; y < h; ++y)
    for (int x = 150; x < w; ++x)
      for (int c = 0; c < 3; ++c) pic[(size_t(y) * w + x) * 3 + c] = 60000;
  const float size = 60.5f / 705.0f;
  for (int mode : {1, 2}) {
    MP_MT_PaintSPBrush(mode, 135, 100, w, h, pic.data(), size, 1.0f, 1.0f, 0.0f);
    EXPECT_GT(BrushAt(-30, 0), 0) << mode;
    EXPECT_GT(BrushAt(5, 0), 0) << mode;
    EXPECT_EQ(BrushAt(40, 0), 0) << mode;
    // Without edge detection the brush crosses the edge.
    MP_MT_PaintSPBrush(mode, 135, 100, w, h, pic.data(), size, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(BrushAt(40, 0), 0) << mode;
  }
  // Another mode keeps the previous shape (softness 0: unchanged).
  const std::vector<uint16_t> before = BrushCopy();
  MP_MT_PaintSPBrush(5, 10, 10, w, h, pic.data(), 0.9f, 0.2f, 0.5f, 0.0f);
  EXPECT_EQ(BrushCopy(), before);
  // Softness blurs the rim: the edge of the disc no longer drops to 0 at once.
  MP_MT_PaintSPBrush(2, 135, 100, w, h, pic.data(), size, 1.0f, 0.0f, 1.0f);
  EXPECT_GT(BrushAt(61, 0), 0);
}

TEST(SPBrushTools, MovingTowardsAValue) {
  MP_SetEngineThreadCount(3);
  const int w = 120, h = 90;
  const Image pic = Flat(w, h, 30000, 30000, 30000);
  MP_MT_PaintSPBrush(2, 60, 45, w, h, pic.data(), 20.0f / 705.0f, 1.0f, 0.0f, 0.0f);
  const int b = 65535 >> 3;
  auto once = [b](int m, int v) { return ((16384 - b) * m + v * b) >> 14; };
  struct Case {
    const char* tool;
    uint16_t start, value;
    int want;  // at the brush centre
  } cases[] = {
      {"fill", 0, 65535, once(once(0, 65535), 65535)},
      {"fill", 65535, 65535, 65535},
      {"erase", 0, 0, 0},
      {"erase", 50000, 0, once(once(50000, 0), 0)},
      {"fillvalue", 10000, 30000, once(once(10000, 30000), 30000)},
      {"fillvalue", 40000, 30000, 40000},
      {"erasevalue", 20000, 30000, 20000},
      {"erasevalue", 50000, 30000, once(once(50000, 30000), 30000)},
  };
  for (const Case& c : cases) {
    std::vector<uint16_t> mask(size_t(w) * h, c.start);
    const std::string t = c.tool;
    if (t == "fill") MP_SPGrey16Fill(60, 45, w, h, mask.data());
    if (t == "erase") MP_SPGrey16Erase(60, 45, w, h, mask.data());
    if (t == "fillvalue") MP_SPGrey16FillValue(60, 45, w, h, mask.data(), c.value);
    if (t == "erasevalue") MP_SPGrey16EraseValue(60, 45, w, h, mask.data(), c.value);
    EXPECT_EQ(mask[size_t(45) * w + 60], c.want) << c.tool << " " << c.start;
    EXPECT_EQ(mask[size_t(45) * w + 60 + 25], c.start) << "outside the brush";
  }
  // Another direction does nothing; a pick far outside the picture changes nothing.
  std::vector<uint16_t> mask(size_t(w) * h, 100);
  MP_SPGrey16BrushToValue(60, 45, w, h, mask.data(), 60000, 0);
  MP_SPGrey16Fill(-5000, 45, w, h, mask.data());
  MP_SPGrey16Fill(60, 1 << 30, w, h, mask.data());
  EXPECT_EQ(mask, std::vector<uint16_t>(size_t(w) * h, 100));
  // A pick at the corner reaches only the picture's first pixels.
  MP_SPGrey16Fill(0, 0, w, h, mask.data());
  EXPECT_GT(mask[0], 100);
  EXPECT_EQ(mask[size_t(30) * w + 30], 100);
}

TEST(SPBrushTools, RestoreSmoothsOnlyUnderTheBrush) {
  MP_SetEngineThreadCount(2);
  const int w = 100, h = 80;
  const Image pic = Flat(w, h, 30000, 30000, 30000);
  MP_MT_PaintSPBrush(2, 50, 40, w, h, pic.data(), 15.0f / 705.0f, 1.0f, 0.0f, 0.0f);
  std::vector<uint16_t> flat(size_t(w) * h, 12345);
  MP_MT_RestoreSPMaskArea(50, 40, w, h, flat.data());
  EXPECT_EQ(flat, std::vector<uint16_t>(size_t(w) * h, 12345));
  // A spike at the centre is pulled towards its 9 x 9 mean; one outside the brush stays.
  std::vector<uint16_t> spikes(size_t(w) * h, 0);
  spikes[size_t(40) * w + 50] = 65535;
  spikes[size_t(5) * w + 5] = 65535;
  MP_MT_RestoreSPMaskArea(50, 40, w, h, spikes.data());
  const int b = 65535 >> 3, avg = 65535 / 81;
  EXPECT_EQ(spikes[size_t(40) * w + 50], (avg * b + (16384 - b) * 65535) >> 14);
  EXPECT_EQ(spikes[size_t(40) * w + 52], (avg * (MP_GetSPBrushBuffer()[size_t(C) * N + C + 2] >> 3)) >> 14);
  EXPECT_EQ(spikes[size_t(5) * w + 5], 65535);
}

}  // namespace

namespace {

// The dab works only inside the square its brush can reach: what a large,
// soft dab left in the planes never shows in a later small one, and the
// brush is 0 outside the square it reports.
TEST(SPBrush, ADabDependsOnlyOnItsOwnSquare) {
  MP_SetEngineThreadCount(4);
  const int w = 1600, h = 1200;
  Image pic = Textured(w, h, 11);
  for (int y = 0; y < h; ++y)
    for (int x = 700; x < w; ++x)
      for (int c = 0; c < 3; ++c) pic[(size_t(y) * w + x) * 3 + c] = 50000;
  struct SDab {
    int mode, x, y;
    float size, edge, soft;
  } const dabs[] = {
      {2, 690, 600, 0.08f, 0.6f, 0.5f}, {1, 690, 600, 0.08f, 0.6f, 0.5f}, {2, 3, 1190, 0.03f, 0.0f, 1.0f}};
  for (const SDab& d : dabs) {
    MP_MT_PaintSPBrush(d.mode, d.x, d.y, w, h, pic.data(), d.size, 1.0f, d.edge, d.soft);
    const std::vector<uint16_t> afterSmall = BrushCopy();
    // A whole-plane soft dab elsewhere, then the same small dab again.
    MP_MT_PaintSPBrush(d.mode == 2 ? 1 : 2, 1200, 300, w, h, pic.data(), 1.0f, 1.0f, 0.3f, 1.0f);
    MP_MT_PaintSPBrush(d.mode, d.x, d.y, w, h, pic.data(), d.size, 1.0f, d.edge, d.soft);
    EXPECT_EQ(BrushCopy(), afterSmall) << d.mode << " at " << d.x;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    MP_GetSPBrushBounds(&x0, &y0, &x1, &y1);
    ASSERT_LT(x0, x1);
    EXPECT_LT(x1 - x0, N / 4) << "a small brush reports a small square";
    size_t outside = 0, inside = 0;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
        const uint16_t v = afterSmall[size_t(y) * N + x];
        (in ? inside : outside) += v != 0;
      }
    EXPECT_EQ(outside, 0u);
    EXPECT_GT(inside, 0u);
  }
  // The mask tools leave every pixel outside the square as it was.
  std::vector<uint16_t> mask(size_t(w) * h, 1000);
  MP_SPGrey16Fill(690, 600, w, h, mask.data());
  MP_MT_RestoreSPMaskArea(690, 600, w, h, mask.data());
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  MP_GetSPBrushBounds(&x0, &y0, &x1, &y1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int px = x - 690 + C, py = y - 600 + C;
      if (px < x0 || px >= x1 || py < y0 || py >= y1) {
        ASSERT_EQ(mask[size_t(y) * w + x], 1000) << x << "," << y;
      }
    }
}

}  // namespace
