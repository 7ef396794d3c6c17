// Pre-smoothing: switch decoding, channel weights, the fixed-point box blur
// against a direct windowed sum, the detail path and thread-count invariance.
#include "framework/presmooth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"

namespace {

struct SwitchGuard {
  int saved = MP_UI_GetPrecalcSmooth();
  int threads = MP_UI_GetIdealThreadCount();
  explicit SwitchGuard(int sw) { MP_UI_SetPrecalcSmooth(sw); }
  ~SwitchGuard() {
    MP_UI_SetPrecalcSmooth(saved);
    MP_SetEngineThreadCount(threads);
  }
};

std::vector<uint16_t> Pattern(int w, int h, uint32_t seed) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  for (auto& x : v) {
    seed = seed * 214013u + 2531011u;
    x = uint16_t(seed >> 16);
  }
  return v;
}

// One pass of the blur written out directly: the window [i - r + 1, i + r]
// along rows, then along columns, edge samples repeated.
std::vector<uint16_t> ReferencePass(const std::vector<uint16_t>& in, int w, int h, int r) {
  const uint32_t wt = uint32_t(65536 / (2 * r));
  auto mean = [&](uint32_t s) { return uint16_t(((s >> 8) * wt) >> 8); };
  std::vector<uint16_t> tmp(in.size()), out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t s = 0;
        for (int i = x - r + 1; i <= x + r; ++i) s += in[(size_t(y) * w + std::clamp(i, 0, w - 1)) * 3 + c];
        tmp[(size_t(y) * w + x) * 3 + c] = mean(s);
      }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t s = 0;
        for (int i = y - r + 1; i <= y + r; ++i) s += tmp[(size_t(std::clamp(i, 0, h - 1)) * w + x) * 3 + c];
        out[(size_t(y) * w + x) * 3 + c] = mean(s);
      }
  return out;
}

}  // namespace

TEST(PreSmoothing, SwitchGroupsTakeTheirHighestBit) {
  struct Case {
    int sw, passes, exponent;
    float radius, detail;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0},
      {0x100, 1, 1, 0, 0},
      {0x1120, 2, 1, 0.025f, 0},
      {0x30, 2, 0, 0, 0},
      {0xFFFF0, 4, 4, 0.1f, 0.1f},
      {0x11100, 1, 1, 0.025f, 0.025f},
      {0x40A00, 1, 4, 0, 0.075f},
  };
  for (const Case& c : cases) {
    const auto s = MP_DecodePrecalcSmooth(c.sw);
    EXPECT_EQ(s.passes, c.passes) << std::hex << c.sw;
    EXPECT_EQ(s.exponent, c.exponent) << std::hex << c.sw;
    EXPECT_FLOAT_EQ(s.radiusFraction, c.radius) << std::hex << c.sw;
    EXPECT_FLOAT_EQ(s.detailFraction, c.detail) << std::hex << c.sw;
  }
}

TEST(PreSmoothing, ChannelWeightsAreTheNormalisedChromaticity) {
  SwitchGuard guard(0x100);
  std::vector<uint16_t> src = {30000, 30000, 30000, 65535, 0, 0, 0, 0, 0, 10000, 20000, 40000};
  std::vector<uint16_t> w(src.size(), 1);
  MP_CalcPrecalcSmooth(1.0f, src.data(), w.data(), 4, 1, 0, 0);
  EXPECT_EQ(w[0], 10922);
  EXPECT_EQ(w[1], 10922);
  EXPECT_EQ(w[2], 10922);
  EXPECT_GT(w[3], 32700);
  EXPECT_EQ(w[6], 10922);  // black: every channel 0.001
  for (size_t px = 0; px < 4; ++px) EXPECT_LE(w[px * 3] + w[px * 3 + 1] + w[px * 3 + 2], 32767);
  // Squares sharpen the chromaticity.
  MP_UI_SetPrecalcSmooth(0x200);
  std::vector<uint16_t> w2(src.size());
  MP_CalcPrecalcSmooth(1.0f, src.data(), w2.data(), 4, 1, 0, 0);
  EXPECT_GT(w2[11], w[11]);
}

TEST(PreSmoothing, BoxBlurMatchesTheDirectWindowSum) {
  // A flat 30000 loses the low bits: 29992 after the rows, 29950 after both.
  std::vector<uint16_t> flat(size_t(9) * 7 * 3, 30000), scratch(flat.size());
  MP_PrecalcSmoothJob job{};
  job.width = 9, job.height = 7, job.source = flat.data(), job.destination = scratch.data(), job.radius = 3;
  TaskFuncParams t{};
  t.iFirstRow = 0, t.iEndRow = 7, t.pJob = &job;
  MP_MT_PrecalcSmoothBlurRowsWorker(t);
  for (uint16_t v : scratch) ASSERT_EQ(v, 29992);
  MP_PrecalcSmoothBoxBlur(3, 1, 9, 7, flat.data(), flat.data(), scratch.data());
  for (uint16_t v : flat) ASSERT_EQ(v, 29950);

  const int w = 23, h = 17;
  const auto src = Pattern(w, h, 7);
  for (int R : {1, 2, 5, 40}) {
    auto img = src;
    std::vector<uint16_t> s(img.size());
    MP_PrecalcSmoothBoxBlur(R, 1, w, h, img.data(), img.data(), s.data());
    EXPECT_EQ(img, ReferencePass(src, w, h, std::min(R, w - 1))) << R;
  }
  // Two passes from a separate first source; the radius is R / P.
  auto out = std::vector<uint16_t>(src.size(), 0);
  std::vector<uint16_t> s(src.size());
  MP_PrecalcSmoothBoxBlur(6, 2, w, h, src.data(), out.data(), s.data());
  EXPECT_EQ(out, ReferencePass(ReferencePass(src, w, h, 3), w, h, 3));
}

TEST(PreSmoothing, RadiusFollowsTheSwitchAndTheSlider) {
  {
    SwitchGuard guard(0x1100);  // 100 x 80, p = 1: R = trunc(80 * 0.025) = 2, one pass of r = 2
    const int w = 100, h = 80;
    const auto src = Pattern(w, h, 11);
    std::vector<uint16_t> weights(src.size());
    MP_CalcPrecalcSmooth(1.0f, src.data(), weights.data(), w, h, 0, 0);
    MP_UI_SetPrecalcSmooth(0x100);
    std::vector<uint16_t> plain(src.size());
    MP_CalcPrecalcSmooth(1.0f, src.data(), plain.data(), w, h, 0, 0);
    EXPECT_EQ(weights, ReferencePass(plain, w, h, 2));
  }
  {
    SwitchGuard guard(0x1120);  // 200 x 100, p = 0.1: R = max(2, trunc(0.25)) = 2, two passes of r = 1
    const int w = 200, h = 100;
    const auto src = Pattern(w, h, 13);
    std::vector<uint16_t> weights(src.size());
    MP_CalcPrecalcSmooth(0.1f, src.data(), weights.data(), w, h, 0, 0);
    MP_UI_SetPrecalcSmooth(0x100);
    std::vector<uint16_t> plain(src.size());
    MP_CalcPrecalcSmooth(0.1f, src.data(), plain.data(), w, h, 0, 0);
    EXPECT_EQ(weights, ReferencePass(ReferencePass(plain, w, h, 1), w, h, 1));
  }
}

TEST(PreSmoothing, DetailPathBlendsBetweenSharpAndBlurredWeights) {
  const int w = 64, h = 48;
  auto src = Pattern(w, h, 17);
  for (int y = 0; y < h; ++y)  // a flat left half
    for (int x = 0; x < w / 2; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(8000 * (c + 1));
  SwitchGuard guard(0x100);
  std::vector<uint16_t> sharp(src.size());
  MP_CalcPrecalcSmooth(1.0f, src.data(), sharp.data(), w, h, 0, 0);
  MP_UI_SetPrecalcSmooth(0x1100);
  std::vector<uint16_t> blurred(src.size());
  MP_CalcPrecalcSmooth(1.0f, src.data(), blurred.data(), w, h, 0, 0);
  MP_UI_SetPrecalcSmooth(0x21100);
  std::vector<uint16_t> detail(src.size());
  MP_CalcPrecalcSmooth(1.0f, src.data(), detail.data(), w, h, 0, 0);
  for (size_t i = 0; i < src.size(); ++i) {
    ASSERT_GE(detail[i] + 1, std::min(sharp[i], blurred[i])) << i;
    ASSERT_LE(detail[i], std::max(sharp[i], blurred[i])) << i;
  }
  // Thread count does not change the result.
  for (int threads : {1, 3, 8}) {
    MP_SetEngineThreadCount(threads);
    std::vector<uint16_t> again(src.size());
    MP_CalcPrecalcSmooth(1.0f, src.data(), again.data(), w, h, 0, 0);
    EXPECT_EQ(again, detail) << threads;
  }
  MP_free_TMcalcColmap();
  std::vector<uint16_t> afterFree(src.size());
  MP_CalcPrecalcSmooth(1.0f, src.data(), afterFree.data(), w, h, 0, 0);
  EXPECT_EQ(afterFree, detail);
}

TEST(PreSmoothing, DegenerateInputsWriteNothingHarmful) {
  // A radius bit without an exponent bit: no weights, nothing blurred.
  SwitchGuard guard(0x1000);
  auto src = Pattern(8, 8, 3);
  std::vector<uint16_t> w(src.size(), 4321);
  MP_CalcPrecalcSmooth(1.0f, src.data(), w.data(), 8, 8, 0, 0);
  for (uint16_t v : w) ASSERT_EQ(v, 4321);
  // One pixel wide: the blur radius is limited to 0 and the blur stops
  // instead of dividing by a zero window.
  MP_UI_SetPrecalcSmooth(0x8400);
  auto col = Pattern(1, 50, 5);
  std::vector<uint16_t> cw(col.size());
  MP_CalcPrecalcSmooth(1.0f, col.data(), cw.data(), 1, 50, 0, 0);
  MP_UI_SetPrecalcSmooth(0x400);
  std::vector<uint16_t> plain(col.size());
  MP_CalcPrecalcSmooth(1.0f, col.data(), plain.data(), 1, 50, 0, 0);
  EXPECT_EQ(cw, plain);
  MP_CalcPrecalcSmooth(1.0f, nullptr, cw.data(), 1, 50, 0, 0);
  MP_CalcPrecalcSmooth(1.0f, col.data(), cw.data(), 0, 50, 0, 0);
}
