// Selective-painting mask operations.
#include "framework/sp_mask_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/taskpool.h"
#include "image/box_blur.h"
#include "mp_types.h"

namespace {

using Plane = std::vector<uint16_t>;

Plane Ramp(int w, int h) {
  Plane m(size_t(w) * h);
  for (size_t i = 0; i < m.size(); ++i) m[i] = uint16_t((i * 7919u) % 65536u);
  return m;
}

// Independent reference of one pass, clamped neighbours.
uint16_t RefFilter(const Plane& m, int w, int h, int x, int y, int kind) {
  auto v = [&](int xx, int yy) {
    xx = std::clamp(xx, 0, w - 1), yy = std::clamp(yy, 0, h - 1);
    return int(m[size_t(yy * w + xx)]);
  };
  if (kind == 2) {
    std::vector<int> n;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n.push_back(v(x + dx, y + dy));
    std::sort(n.begin(), n.end());
    return uint16_t(n[4]);
  }
  const int c = v(x, y);
  long s = c, wt = 1;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (!dx && !dy) continue;
      const int n = v(x + dx, y + dy);
      if (kind == 0 ? n < c : n > c) {
        const int k = (dx == 0 || dy == 0) ? 16 : 8;
        s += long(n) * k, wt += k;
      }
    }
  return uint16_t(s / wt);
}

TEST(SPMaskPassFilters, MatchAReferenceForEveryPassCountAndThreadCount) {
  using Fn = int (*)(int, int, int, uint16_t*);
  const Fn fns[3] = {&MP_MT_CalcSPGrey16Erode, &MP_MT_CalcSPGrey16Dilate, &MP_MT_CalcSPGrey16Median};
  const int w = 11, h = 6;
  for (int kind = 0; kind < 3; ++kind)
    for (int passes : {0, 1, 2, 3}) {
      Plane ref = Ramp(w, h);
      for (int p = 0; p < passes; ++p) {
        Plane next(ref.size());
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) next[size_t(y * w + x)] = RefFilter(ref, w, h, x, y, kind);
        ref = next;
      }
      for (int threads : {1, 5}) {
        MP_SetEngineThreadCount(threads);
        Plane m = Ramp(w, h);
        EXPECT_EQ(fns[kind](passes, w, h, m.data()), MP_SUCCESS);
        EXPECT_EQ(m, ref) << kind << " passes " << passes;
      }
    }
  // A single bright pixel amid zeros erodes to 65535 / 97.
  Plane dot(25, 0);
  dot[12] = 65535;
  EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, dot.data()), MP_SUCCESS);
  EXPECT_EQ(dot[12], 675);
  // A constant plane stays; bad arguments change nothing.
  Plane flat(30, 4321);
  for (Fn f : fns) {
    EXPECT_EQ(f(2, 6, 5, flat.data()), MP_SUCCESS);
    EXPECT_EQ(flat, Plane(30, 4321));
    EXPECT_EQ(f(1, 6, 5, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(f(1, 0, 5, flat.data()), MP_NORESOLUTION);
  }
}

TEST(SPMaskGamma, KeepsSelectedPixelsSelected) {
  MP_SetEngineThreadCount(3);
  Plane m = {0, 1, 64, 65, 32768, 65535};
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 6, 1, m.data()), MP_SUCCESS);
  EXPECT_EQ(m[0], 0);
  EXPECT_EQ(m[1], 1);
  EXPECT_EQ(m[2], 1);
  EXPECT_EQ(m[3], 1);
  EXPECT_EQ(m[5], int(powf(65471.0f / 65535.0f, 2.0f) * 65535.0f));
  Plane g = {0, 16384, 65535};
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(0.5f, 3, 1, g.data()), MP_SUCCESS);
  EXPECT_EQ(g[0], 0);
  EXPECT_EQ(g[1], int(powf(16384.0f / 65535.0f, 0.5f) * 65535.0f));
  EXPECT_EQ(g[2], 65535);
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 6, 1, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 6, 0, m.data()), MP_NORESOLUTION);
}

TEST(SPMaskPasteBoolean, FourModes) {
  MP_SetEngineThreadCount(2);
  const Plane s = {0, 100, 5000, 65535};
  const Plane d0 = {10, 50, 6000, 0};
  const Plane expected[4] = {s, {10, 100, 6000, 65535}, {0, 50, 5000, 0}, {10, 50, 1000, 65535}};
  for (int mode = 0; mode < 4; ++mode) {
    Plane d = d0;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(mode, 2, 2, s.data(), d.data()), MP_SUCCESS);
    EXPECT_EQ(d, expected[mode]) << mode;
  }
  Plane d = d0;
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(7, 2, 2, s.data(), d.data()), MP_SUCCESS);
  EXPECT_EQ(d, d0);
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 2, 2, d.data(), d.data()), MP_SUCCESS);
  EXPECT_EQ(d, Plane(4, 0));  // the difference with itself clears it
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, 2, nullptr, d.data()), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, s.data(), d.data()), MP_NORESOLUTION);
}

TEST(SPMaskBlur, RadiusFollowsTheLongerSide) {
  MP_SetEngineThreadCount(4);
  const int w = 1000, h = 40;
  Plane m(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) m[size_t(y * w + 500)] = 65535;
  Plane a = m, ref = m;
  EXPECT_EQ(MP_BlurSPMask(0, w, h, a.data()), MP_SUCCESS);
  MP_MT_BlurUnsignedShortBufferKernelSize(6, 2, w, h, ref.data(), ref.data(), 2, 2);
  EXPECT_EQ(a, ref);
  Plane b = m;
  EXPECT_EQ(MP_BlurSPMask(5, w, h, b.data()), MP_SUCCESS);
  EXPECT_EQ(b, m);
  EXPECT_EQ(MP_BlurSPMask(0, 0, h, b.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_BlurSPMask(0, w, h, nullptr), MP_ZEROPOINTER);
}

TEST(SPMaskOverlay, TintedGreyThroughTheHighByte) {
  MP_SetEngineThreadCount(3);
  const int mw = 4, mh = 3;
  const Plane mask = {0, 0xFFFF, 0x8000, 0x80FF, 0, 0, 0, 0, 0x1234, 0, 0, 0xFFFF};
  std::vector<uint32_t> disp(6, 0xDEADBEEF);
  MP_MT_RenderSPMaskOverlay(mw, mh, 1, 0, 4, 2, 3, 2, mask.data(), disp.data(), 0, 1.0f, 255, 255, 255);
  EXPECT_EQ(disp[0], 0xFFFEFEFEu);  // 255 tinted by 255: 254, opaque
  EXPECT_EQ(disp[1], 0xFF7F7F7Fu);
  EXPECT_EQ(disp[3], 0xFF000000u);
  disp.assign(12, 0);
  MP_MT_RenderSPMaskOverlay(mw, mh, 0, 0, 4, 3, 4, 3, mask.data(), disp.data(), 1, 1.0f, 256, 0, 128);
  EXPECT_EQ(MP_SPMaskOverlayTable[255], 0xFFFF007Fu);
  EXPECT_EQ(MP_SPMaskOverlayTable[0], 0u);
  // An empty region writes nothing.
  std::vector<uint32_t> keep(12, 7);
  MP_MT_RenderSPMaskOverlay(mw, mh, 3, 0, 2, 3, 4, 3, mask.data(), keep.data(), 1, 1.0f, 255, 255, 255);
  MP_MT_RenderSPMaskOverlay(mw, mh, 0, 2, 4, 2, 4, 3, mask.data(), keep.data(), 1, 1.0f, 255, 255, 255);
  EXPECT_EQ(keep, std::vector<uint32_t>(12, 7));
}

}  // namespace
