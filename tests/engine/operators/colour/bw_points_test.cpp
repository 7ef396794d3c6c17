// Bw point: empty span is the identity and the full span lowers truncated values; manual sliders
// stretch and stay in the block; rgb points per channel leave the blue points; automatic points
// blend by opacity and half point moves half way; leaves the areas of the calling composite in
// force.
#include "operators/colour/bw_points.h"

#include <gtest/gtest.h>

#include "colour_test_support.h"
#include "framework/local_adjust.h"
#include "operators/frame/driver_frame.h"

namespace {

TEST(BwPoint, EmptySpanIsTheIdentityAndTheFullSpanLowersTruncatedValues) {
  MP_SetEngineThreadCount(4);
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  p.lummin = p.lummax = 0.4f;
  bool same = false;
  EXPECT_EQ(RunBoth(&MP_calcPixelbwpoint, src, 256, 256, p, &same), src);
  EXPECT_TRUE(same);
  p.lummin = 0.6f;  // a white point below the black point: also the identity
  p.lummax = 0.2f;
  EXPECT_EQ(RunBoth(&MP_calcPixelbwpoint, src, 256, 256, p), src);

  p.lummin = 0.0f;
  p.lummax = 1.0f;
  const Pixels out = RunBoth(&MP_calcPixelbwpoint, src, 256, 256, p);
  int lowered = 0;
  for (size_t i = 0; i < src.size(); i += 3) {
    ASSERT_LE(src[i] - out[i], 1);
    lowered += src[i] != out[i];
  }
  EXPECT_EQ(lowered, 512);  // the red channel holds every value once
}

TEST(BwPoint, ManualSlidersStretchAndStayInTheBlock) {
  MP_SetEngineThreadCount(4);
  MP_Params p = ColourParams();
  p.p[0][0] = 0.5f;    // lo = 0.2495
  p.p[1][0] = 0.5f;    // hi = 0.7505
  p.p[2][1] = 100.0f;  // layer row: normal, opacity 100
  Pixels px = {uint16_t(0.2495f * 65535), uint16_t(0.7505f * 65535 + 1), 32767};
  EXPECT_EQ(MP_calcPixelmanualbwpoint(1, 1, px.data(), px.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 65535);
  EXPECT_NEAR(px[2], 32767, 2);
  EXPECT_FLOAT_EQ(p.lummin, 0.5f * 0.499f);
  EXPECT_FLOAT_EQ(p.lummax, 0.5f * 0.499f + 0.501f);

  // Defaults: lo = 0, hi = 1, left in the block.
  MP_Params d = ColourParams();
  d.p[1][0] = 1.0f;
  d.p[2][1] = 100.0f;
  px = {1000, 2000, 3000};
  MP_calcPixelmanualbwpoint(1, 1, px.data(), px.data(), 6, 6, &d);
  EXPECT_EQ(d.lummin, 0.0f);
  EXPECT_EQ(d.lummax, 1.0f);
}

TEST(BwPoint, RgbPointsPerChannelLeaveTheBluePoints) {
  MP_SetEngineThreadCount(2);
  MP_Params p = ColourParams();
  p.p[0][0] = 0.5f;  // red black 0.2495
  p.p[1][0] = 1.0f;  // red white 1.0
  p.p[2][0] = 0.0f;  // green black 0
  p.p[3][0] = 0.0f;  // green white 0.501
  p.p[4][0] = 0.2f;  // blue black 0.0998
  p.p[5][0] = 0.6f;  // blue white 0.8004
  p.p[6][1] = 100.0f;
  Pixels px = {16000, 32900, 6540};
  EXPECT_EQ(MP_calcPixelManualRGBpoint(1, 1, px.data(), px.data(), 6, 6, &p), 0);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 65535);
  EXPECT_LE(px[2], 2);
  EXPECT_FLOAT_EQ(p.lummin, 0.2f * 0.499f);
  EXPECT_FLOAT_EQ(p.lummax, 0.6f * 0.499f + 0.501f);
}

TEST(BwPoint, AutomaticPointsBlendByOpacityAndHalfPointMovesHalfWay) {
  MP_SetEngineThreadCount(4);
  MP_Params p = ColourParams();
  p.lummin = 0.0f;
  p.lummax = 0.5f;
  p.p[0][1] = 50.0f;  // normal, opacity 50 %
  Pixels px = {16384, 0, 40000};
  bool same = false;
  const Pixels out = RunBoth(&MP_calcPixelautomaticbwpoint, px, 1, 1, p, &same);
  EXPECT_TRUE(same);
  // Stretched: 32768 (x2), 0, 65535 (clamped); half mixed with the source.
  EXPECT_NEAR(out[0], (16384 + 32768) / 2, 2);
  EXPECT_EQ(out[1], 0);
  EXPECT_NEAR(out[2], (40000 + 65535) / 2, 2);

  MP_Params h = ColourParams();
  h.lummin = h.lummax = 0.3f;  // identity table: unchanged
  px = {1, 2, 65535};
  EXPECT_EQ(MP_CalcHalfBWPoint(1, 1, px.data(), px.data(), 6, 6, &h), MP_SUCCESS);
  EXPECT_EQ(px, (Pixels{1, 2, 65535}));
  h.lummin = 0.0f;
  h.lummax = 0.5f;
  px = {16384, 40000, 3};
  MP_CalcHalfBWPoint(1, 1, px.data(), px.data(), 6, 6, &h);
  EXPECT_EQ(px[0], (16384 + 32768) >> 1);  // 16384 stretches to 32768
  EXPECT_EQ(px[1], (40000 + 65535) >> 1);
  EXPECT_EQ(px[2], (3 + 5) >> 1);
}

}  // namespace

namespace {

// A composite's sequence: it prepares its own areas (row 5 of its block),
// stretches the image with bwpoint or the half point, and then blends the
// stretched image over the original by those areas. The stretch has no
// geometry row: it must stretch the whole image and leave the areas in
// force for the blend, so that outside them the original comes back.
TEST(BwPoint, LeavesTheAreasOfTheCallingCompositeInForce) {
  MP_SetEngineThreadCount(4);
  constexpr int w = 48, h = 40, kRow = 5;
  Pixels original(size_t(w) * h * 3);
  for (size_t i = 0; i < original.size(); ++i) original[i] = uint16_t(9000 + (i * 7919) % 47000);
  for (const Driver stretch : {&MP_calcPixelbwpoint, &MP_CalcHalfBWPoint}) {
    MP_Params p = ColourParams();
    const float area[8] = {1, 0.25f, 0.25f, 1, 1, 1, 0.25f, 0.25f};  // a hard rectangle
    std::memcpy(p.p[kRow], area, sizeof(area));
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    ASSERT_EQ(p.geometry_needed, 1);
    p.lummin = 0.2f;
    p.lummax = 0.7f;

    Pixels stretched = original;
    ASSERT_EQ(stretch(w, h, stretched.data(), stretched.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 1) << "the composite's areas are still prepared";
    MP_Params plain = ColourParams();
    plain.lummin = 0.2f;
    plain.lummax = 0.7f;
    EXPECT_EQ(stretched, RunBoth(stretch, original, w, h, plain)) << "the whole image is stretched";

    // The composite's blend of the stretched image over the original.
    Pixels out(original.size());
    MP_FrameJob job;
    job.width = w;
    job.height = h;
    job.source = original.data();
    job.result = stretched.data();
    job.destination = out.data();
    job.geometryRow = kRow;
    job.params = &p;
    TaskFuncParams t{};
    t.pJob = &job;
    t.pUserC = reinterpret_cast<uintptr_t>(&p);
    MP_DispatchBands(&MP_MT_GeometryBlendWorker, t, uint32_t(h), 4);
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float g = MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &p);
        const size_t i = (size_t(y) * w + x) * 3;
        const Pixels& want = g >= 1.0f ? stretched : original;
        if (g > 0.0f && g < 1.0f) continue;
        (g >= 1.0f ? inside : outside) += 1;
        for (int k = 0; k < 3; ++k) {
          const uint16_t v = uint16_t(int(float(want[i + k]) * MP_U16_TO_FLOAT * 65535.0f));
          ASSERT_EQ(out[i + k], v) << x << "," << y;
        }
      }
    EXPECT_GT(inside, 50);
    EXPECT_GT(outside, 500);
  }
}

}  // namespace
