// Alignment passes: known shifts, rotations, zooms and local warps are
// recovered; every refusal leaves the exposure as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "operators/hdr/align_passes.h"
#include "engine/operators/hdr/hdr_scene.h"
#include "operators/hdr/threshold_bitmap.h"

namespace {

class AlignPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetAlignQuality(1);
    MP_UI_CalcZoomTable(1);
  }

  std::vector<uint8_t> ReferenceBitmap(const std::vector<uint16_t>& ref, int w, int h) {
    std::vector<uint8_t> bmp(size_t(w) * size_t(h)), scratch(bmp.size());
    MP_CalcMTB(0, ref.data(), bmp.data(), w, h, nullptr, nullptr, nullptr);
    MP_SmoothMTB(0, 2, w, h, bmp.data(), scratch.data());
    return bmp;
  }

  // Mean absolute difference of the green channel inside a rectangle.
  static double Residual(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int w, int x0, int y0,
                         int x1, int y1) {
    double sum = 0.0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + 1;
        sum += std::abs(int(a[i]) - int(b[i]));
      }
    return sum / double((x1 - x0) * (y1 - y0));
  }
};

TEST_F(AlignPasses, ShiftIsFoundAndTheRectangleMoves) {
  const int w = 2000, h = 1500;
  const auto ref = CellTexture(w, h, 0, 0, 1.0f);
  // exposure(x + 3, y - 2) = reference(x, y), darker by a stop.
  auto exp = CellTexture(w, h, 3, -2, 0.5f);
  const auto refBits = ReferenceBitmap(ref, w, h);
  std::vector<uint8_t> work(size_t(w) * size_t(h) * 8);
  float c0 = 0, c1 = 0;
  int x0, y0, x1, y1;
  ASSERT_EQ(AlignScroll(1, work.data(), ref.data(), exp.data(), w, h, 0.0f, 1.0f, &c0, &c1, &x0, &y0, &x1, &y1,
                        refBits.data()),
            MP_ALIGN_OK);
  EXPECT_GT(c1, c0);
  EXPECT_EQ(x0, -3);
  EXPECT_EQ(y0, 2);
  EXPECT_EQ(x1, w - 3);
  EXPECT_EQ(y1, h + 2);
  // The moved exposure now matches the darker reference inside the frame.
  const auto darkRef = CellTexture(w, h, 0, 0, 0.5f);
  EXPECT_EQ(Residual(exp, darkRef, w, 0, 2, w - 3, h), 0.0);
}

TEST_F(AlignPasses, RefusalsLeaveTheExposureUnchanged) {
  const int w = 240, h = 180;
  const HdrScene scene{float(w), float(h)};
  const auto ref = scene.Render(w, h, IdentityMap);
  const auto refBits = ReferenceBitmap(ref, w, h);
  const auto shifted = scene.Render(w, h, [](float x, float y, float* sx, float* sy) {
    *sx = x - 4.0f;
    *sy = y;
  });
  const std::vector<uint16_t> black(ref.size(), 0);
  struct Case {
    const char* name;
    const std::vector<uint16_t>* exposure;
    float radiusFactor;
    bool nullReference, nullBitmap;
    int expected;
  };
  const Case cases[] = {
      {"identical", &ref, 1.0f, false, false, MP_ALIGN_CONGRUENT},
      {"black", &black, 1.0f, false, false, MP_ALIGN_NO_INFORMATION},
      {"radius 0", &shifted, 0.0f, false, false, MP_ALIGN_NO_IMPROVEMENT},
      {"null reference", &shifted, 1.0f, true, false, MP_ALIGN_NULL},
      {"null bitmap", &shifted, 1.0f, false, true, MP_ALIGN_NO_MEMORY},
  };
  for (const Case& c : cases)
    for (int pass = 0; pass < 3; ++pass) {
      std::vector<uint16_t> exp = *c.exposure;
      float c0 = 0, c1 = 0;
      int x0 = 0, y0 = 0, x1 = w, y1 = h;
      const uint16_t* r = c.nullReference ? nullptr : ref.data();
      const uint8_t* b = c.nullBitmap ? nullptr : refBits.data();
      int result = 0;
      if (pass == 0)
        result = AlignScroll(-1, nullptr, r, exp.data(), w, h, 0, c.radiusFactor, &c0, &c1, &x0, &y0, &x1, &y1, b);
      else if (c.radiusFactor == 0.0f) continue;  // the radius is the shift search's own
      else if (pass == 1)
        result = AlignRotate(1, -1, nullptr, r, exp.data(), w, h, 1, 0, 0, 0, &c0, &c1, &x0, &y0, &x1, &y1, b);
      else result = AlignZoom(1, -1, nullptr, r, exp.data(), w, h, 1, 0, 0, 0, &c0, &c1, &x0, &y0, &x1, &y1, b);
      EXPECT_EQ(result, c.expected) << c.name << " pass " << pass;
      EXPECT_EQ(exp, *c.exposure) << c.name << " pass " << pass;
    }
}

TEST_F(AlignPasses, RotationIsRecoveredAndTheCropTrimmed) {
  const int w = 480, h = 360;
  const float angle = 1.25f / 180.0f * 3.14159265f;
  const HdrScene scene{float(w), float(h)};
  const auto ref = scene.Render(w, h, IdentityMap);
  const float cx = w * 0.5f, cy = h * 0.5f;
  // exposure(rot(p)) = reference(p): the exposure shows the scene turned back.
  auto exp = scene.Render(
      w, h,
      [&](float x, float y, float* sx, float* sy) {
        const float dx = x - cx, dy = y - cy;
        *sx = cx + dx * std::cos(angle) + dy * std::sin(angle);
        *sy = cy - dx * std::sin(angle) + dy * std::cos(angle);
      },
      0.7f);
  const auto refBits = ReferenceBitmap(ref, w, h);
  const auto darkRef = scene.Render(w, h, IdentityMap, 0.7f);
  const double before = Residual(exp, darkRef, w, 40, 40, w - 40, h - 40);
  float c0 = 0, c1 = 0;
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  ASSERT_EQ(AlignRotate(1, 2, nullptr, ref.data(), exp.data(), w, h, 1, 0, 0, 0, &c0, &c1, &x0, &y0, &x1, &y1,
                        refBits.data()),
            MP_ALIGN_OK);
  EXPECT_GT(c1, c0);
  EXPECT_LT(Residual(exp, darkRef, w, 40, 40, w - 40, h - 40), before * 0.25);
  // Corners of the true rotation about the centre: x by about h/2 sin a,
  // y by about w/2 sin a, within one angle step (0.8 .. 1.8 degrees).
  const float sLo = std::sin(0.8f / 180.0f * 3.14159265f), sHi = std::sin(1.8f / 180.0f * 3.14159265f);
  EXPECT_GE(x0, int(cy * sLo) - 1);
  EXPECT_LE(x0, int(cy * sHi) + 1);
  EXPECT_GE(y0, int(cx * sLo) - 1);
  EXPECT_LE(y0, int(cx * sHi) + 1);
  EXPECT_LE(x1, w - x0 + 1);
  EXPECT_LE(y1, h - y0 + 1);
}

TEST_F(AlignPasses, ZoomIsRecoveredAndTheCropTrimmed) {
  const int w = 480, h = 360;
  const HdrScene scene{float(w), float(h)};
  const auto ref = scene.Render(w, h, IdentityMap);
  const float cx = w * 0.5f, cy = h * 0.5f;
  // exposure((p - c) 1.05 + c) = reference(p).
  auto exp = scene.Render(
      w, h,
      [&](float x, float y, float* sx, float* sy) {
        *sx = (x - cx) / 1.05f + cx;
        *sy = (y - cy) / 1.05f + cy;
      },
      1.3f);
  const auto refBits = ReferenceBitmap(ref, w, h);
  const auto brightRef = scene.Render(w, h, IdentityMap, 1.3f);
  const double before = Residual(exp, brightRef, w, 40, 40, w - 40, h - 40);
  float c0 = 0, c1 = 0;
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  ASSERT_EQ(AlignZoom(1, 3, nullptr, ref.data(), exp.data(), w, h, 1, 0, 0, 0, &c0, &c1, &x0, &y0, &x1, &y1,
                      refBits.data()),
            MP_ALIGN_OK);
  EXPECT_LT(Residual(exp, brightRef, w, 40, 40, w - 40, h - 40), before * 0.25);
  // Trimmed by trunc(0.025 x size) on each side, within one zoom step (0.005).
  EXPECT_NEAR(x0, int(0.025f * w), int(0.0025f * w) + 1);
  EXPECT_NEAR(y0, int(0.025f * h), int(0.0025f * h) + 1);
  EXPECT_NEAR(w - x1, int(0.025f * w), int(0.0025f * w) + 1);
  EXPECT_NEAR(h - y1, int(0.025f * h), int(0.0025f * h) + 1);
}

// The work buffer given to a pass is not cleared; whatever it held never
// reaches the exposure, and pixels whose source lies outside the picture keep
// the exposure's own values.
TEST_F(AlignPasses, TransformsWriteNothingOfTheWorkBufferIntoTheExposure) {
  const int w = 480, h = 360;
  const HdrScene scene{float(w), float(h)};
  const auto ref = scene.Render(w, h, IdentityMap);
  const auto refBits = ReferenceBitmap(ref, w, h);
  const float cx = w * 0.5f, cy = h * 0.5f, a = 1.25f / 180.0f * 3.14159265f;
  enum Pass { kRotate, kZoom, kShift };
  struct Case {
    const char* name;
    Pass pass;
    float zoom;  // exposure((p - c) zoom + c) = reference(p), after the turn by a
    float angle;
    float dx;
  };
  const Case cases[] = {
      {"rotate", kRotate, 1.0f, a, 0.0f},
      {"zoom in", kZoom, 1.05f, 0.0f, 0.0f},
      {"zoom out", kZoom, 1.0f / 1.05f, 0.0f, 0.0f},
      {"shift", kShift, 1.0f, 0.0f, 5.0f},
  };
  for (const Case& c : cases)
    for (int interpolate = 0; interpolate <= 1; ++interpolate) {
      auto exp = scene.Render(
          w, h,
          [&](float x, float y, float* sx, float* sy) {
            const float dx = (x - cx) / c.zoom, dy = (y - cy) / c.zoom;
            *sx = cx + dx * std::cos(c.angle) + dy * std::sin(c.angle) - c.dx;
            *sy = cy - dx * std::sin(c.angle) + dy * std::cos(c.angle);
          },
          0.8f);
      const auto before = exp;
      std::vector<uint8_t> work(size_t(w) * size_t(h) * 8, 0xA5);
      float c0 = 0, c1 = 0;
      int x0 = 0, y0 = 0, x1 = w, y1 = h;
      int result;
      if (c.pass == kRotate)
        result = AlignRotate(1, 2, work.data(), ref.data(), exp.data(), w, h, interpolate, 0, 0, 0, &c0, &c1, &x0,
                             &y0, &x1, &y1, refBits.data());
      else if (c.pass == kZoom)
        result = AlignZoom(1, 2, work.data(), ref.data(), exp.data(), w, h, interpolate, 0, 0, 0, &c0, &c1, &x0,
                           &y0, &x1, &y1, refBits.data());
      else
        result = AlignScroll(2, work.data(), ref.data(), exp.data(), w, h, 0, 1.0f, &c0, &c1, &x0, &y0, &x1, &y1,
                             refBits.data());
      ASSERT_EQ(result, MP_ALIGN_OK) << c.name << " interpolate " << interpolate;
      size_t leaked = 0;
      for (size_t i = 0; i < exp.size(); i += 3)
        leaked += exp[i] == 0xA5A5 && exp[i + 1] == 0xA5A5 && exp[i + 2] == 0xA5A5;
      EXPECT_EQ(leaked, 0u) << c.name << " interpolate " << interpolate;
      if (c.pass == kZoom && c.zoom > 1.0f) {
        // The top rows and left columns map above and left of the picture.
        for (int y = 0; y < y0 / 2; ++y)
          for (int x = 0; x < w; ++x)
            ASSERT_EQ(exp[(size_t(y) * w + x) * 3 + 1], before[(size_t(y) * w + x) * 3 + 1]) << x << "," << y;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < x0 / 2; ++x)
            ASSERT_EQ(exp[(size_t(y) * w + x) * 3 + 1], before[(size_t(y) * w + x) * 3 + 1]) << x << "," << y;
      }
      if (c.pass == kRotate) {
        // A positive turn about the centre maps the top-left and bottom-right
        // corners outside (above and below the picture).
        EXPECT_EQ(exp[1], before[1]) << interpolate;
        EXPECT_EQ(exp.back(), before.back()) << interpolate;
      }
    }
}

TEST_F(AlignPasses, MeshLowersTheResidualOfALocalWarp) {
  const int w = 400, h = 300;
  const HdrScene scene{float(w), float(h), 120};
  const auto ref = scene.Render(w, h, IdentityMap);
  // A smooth local displacement of up to 3 pixels, zero at the borders.
  auto warp = [&](float x, float y, float* sx, float* sy) {
    const float s = std::sin(3.14159265f * x / float(w)) * std::sin(3.14159265f * y / float(h));
    *sx = x + 3.0f * s;
    *sy = y - 2.0f * s;
  };
  auto exp = scene.Render(w, h, warp, 0.6f);
  const auto darkRef = scene.Render(w, h, IdentityMap, 0.6f);
  const auto refBits = ReferenceBitmap(ref, w, h);
  const double before = Residual(exp, darkRef, w, 20, 20, w - 20, h - 20);
  float c0 = 0, c1 = 0;
  ASSERT_EQ(MP_AlignScrollPass(4, nullptr, ref.data(), exp.data(), w, h, 1, 0.5f, 1.0f, 10, 0.9f, &c0, &c1,
                               refBits.data()),
            MP_ALIGN_OK);
  EXPECT_GT(c1, c0);
  EXPECT_LT(Residual(exp, darkRef, w, 20, 20, w - 20, h - 20), before * 0.8);
}

TEST_F(AlignPasses, MeshWithoutMovementChangesNothing) {
  const int w = 200, h = 150;
  const HdrScene scene{float(w), float(h)};
  const auto ref = scene.Render(w, h, IdentityMap);
  auto exp = ref;
  exp[0] ^= 1;  // not identical, but every point matches at offset 0
  const auto refBits = ReferenceBitmap(ref, w, h);
  MP_def_pic_percentil_for_equal = 1.5f;  // let the pass search an equal picture
  float c0 = 0, c1 = 0;
  const auto kept = exp;
  EXPECT_EQ(MP_AlignScrollFine(-1, nullptr, ref.data(), exp.data(), w, h, 0, &c0, &c1, refBits.data()),
            MP_ALIGN_NO_IMPROVEMENT);
  EXPECT_EQ(c0, c1);
  EXPECT_EQ(exp, kept);
  MP_UI_SetAlignQuality(1);
}

TEST(AlignRowWorkers, ShiftRepeatsTheEdges) {
  const int w = 4, h = 2;
  std::vector<uint16_t> src(size_t(w * h * 3)), dst(src.size());
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i / 3);  // pixel index
  MP_ShiftRGB16Rows(2, -1, w, h, 0, h, dst.data(), src.data());
  const uint16_t expected[] = {2, 3, 3, 3, 2, 3, 3, 3};
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(dst[size_t(i) * 3], expected[i]) << i;
}

}  // namespace
