// Composite corrections: the curves from their worked numbers, the neutral
// settings that return the source, and failing stages that leave the
// destination as it was.
#include "operators/colour/composite_corrections.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/frame/composite_chain.h"

using namespace optest;

namespace {

void ExpectPoints(const float row[12], std::initializer_list<float> xy) {
  int i = 2;
  for (float v : xy) EXPECT_NEAR(row[i++], v, 1e-5f) << "entry " << i - 1;
}

TEST(BWCorrection, CurvesFollowTheMedian) {
  float row[12];
  MP_BWCorrectionCurve(true, 0.0f, 1.1f, row);
  ExpectPoints(row, {0.2f, 0.222f, 0.5f, 0.555f, 0.65f, 0.76f, 0.8f, 0.965f});
  EXPECT_EQ(row[0], 0.0f);
  EXPECT_EQ(row[11], 1.0f);
  // A black image: median bin 0, M = -1.
  auto p = Block();
  const Image black = Flat(9, 9, 0, 0, 0);
  const float M = MP_BWCorrectionMedianOffset(9, 9, black.data(), p.get());
  EXPECT_EQ(M, -1.0f);
  MP_BWCorrectionCurve(true, M, 0.0f, row);
  ExpectPoints(row, {0.15f, 0.15f, 0.38f, 0.38f, 0.56f, 0.56f, 0.76f, 0.76f});
  MP_BWCorrectionCurve(false, M, 0.0f, row);
  ExpectPoints(row, {0.24f, 0.24f, 0.44f, 0.44f, 0.62f, 0.62f, 0.85f, 0.85f});
  // Mid-grey median: M = 0.
  const Image grey = Flat(9, 9, 32768, 32768, 32768);
  EXPECT_NEAR(MP_BWCorrectionMedianOffset(9, 9, grey.data(), p.get()), 0.0f, 2.5e-4f);
}

TEST(ToneCalibration, CurvesBendAroundTheCalibrationValue) {
  float row[12];
  MP_ToneCalibrationCurve(0.5f, 1.0f, 0.05f, row);
  ExpectPoints(row, {0.27f, 0.28825f, 0.45f, 0.5875f, 0.55f, 0.6625f, 0.73f, 0.73675f});
  MP_ToneCalibrationCurve(0.5f, -1.0f, 0.05f, row);
  ExpectPoints(row, {0.27f, 0.26325f, 0.45f, 0.3375f, 0.55f, 0.4125f, 0.73f, 0.71175f});
  MP_ToneCalibrationCurve(0.3f, 0.0f, 0.25f, row);  // no amount: straight
  for (int j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(row[2 * j + 1], row[2 * j]);
}

std::unique_ptr<MP_Params> ToneBlock(float diagram) {
  auto p = Block();
  p->p[0][0] = 0.9f, p->p[1][0] = 0.3f, p->p[2][0] = 0.5f, p->p[3][0] = 0.6f, p->p[4][0] = 0.5f;
  p->p[5][0] = diagram;
  p->p[6][2] = 0.5f, p->p[6][3] = 0.4f, p->p[6][4] = 0.6f;
  Layer(p.get(), 7, 0, 100);
  return p;
}

TEST(ToneCalibration, DiagramMarksStayInsideTheBorder) {
  const int w = 40, h = 30;
  const Image src = Textured(w, h);
  const Image plain = RunSep(&MP_calcPixelToneCalibrate, src, w, h, [] { return ToneBlock(0.0f); });
  const Image drawn = RunSep(&MP_calcPixelToneCalibrate, src, w, h, [] { return ToneBlock(1.0f); });
  EXPECT_NE(plain, drawn);
  // Every mark is a five-point cross whose centre is held one pixel inside
  // the border: the crosses stay within the image and never reach a corner.
  size_t marked = 0;
  for (size_t i = 0; i < plain.size(); ++i) marked += plain[i] != drawn[i];
  EXPECT_GT(marked, size_t(w));
  for (int y : {0, h - 1})
    for (int x : {0, w - 1})
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * w + x) * 3 + c;
        EXPECT_EQ(drawn[i], plain[i]) << x << "," << y;
      }
  // Too small for a diagram: no marks.
  const Image tiny = Textured(2, 2);
  EXPECT_EQ(RunSep(&MP_calcPixelToneCalibrate, tiny, 2, 2, [] { return ToneBlock(1.0f); }),
            RunSep(&MP_calcPixelToneCalibrate, tiny, 2, 2, [] { return ToneBlock(0.0f); }));
}

TEST(AutoRGBTransform, AGreyImageStaysGrey) {
  const int w = 24, h = 16;
  Image src(size_t(w) * h * 3);
  for (size_t i = 0; i < src.size(); i += 3) src[i] = src[i + 1] = src[i + 2] = uint16_t(3000 + (i / 3) * 97);
  auto mk = [] {
    auto p = Block();
    p->p[0][0] = 0.6f, p->p[1][0] = 0.5f;
    Layer(p.get(), 2, 0, 100);
    return p;
  };
  const Image out = RunSep(&MP_calcPixelAutoRGBTransform, src, w, h, mk);
  EXPECT_NE(out, src);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]);
    ASSERT_EQ(out[i], out[i + 2]);
  }
}

// Settings under which a composite gives back its source.
struct NeutralCase {
  const char* name;
  MP_OperatorDriver driver;
  void (*fill)(MP_Params*);
  int tolerance;
};
const NeutralCase kNeutral[] = {
    {"BWcorrection rows at 0.5", &MP_calcPixelBWcorrection,
     [](MP_Params* p) {
       for (int r = 0; r < 8; ++r) p->p[r][0] = 0.5f;
       Layer(p, 8, 0, 100);
     },
     0},
    {"ReduceFog at 0", &MP_calcPixelReduceFog,
     [](MP_Params* p) {
       p->unit_kernel_multiplier = 0.5f;
       p->p[0][0] = 0.0f;
       Layer(p, 1, 0, 100);
     },
     1},
    {"FlattenLuminance at strength 0", &MP_calcPixelFlattenLuminance,
     [](MP_Params* p) {
       p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.2f;
       p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.5f;
       Layer(p, 4, 0, 100);
     },
     0},
    {"VelvetGaussSmooth at mix 0", &MP_calcPixelVelvetGaussSmooth,
     [](MP_Params* p) {
       p->p[0][0] = 0.0f, p->p[1][0] = 0.6f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f;
       p->p[4][0] = p->p[4][1] = 0.5f;
       Layer(p, 5, 0, 100);
     },
     1},
};

TEST(CompositeCorrections, NeutralSettingsReturnTheSource) {
  const int w = 33, h = 21;
  const Image src = Textured(w, h, 3);
  for (const NeutralCase& c : kNeutral) {
    const Image out = RunSep(c.driver, src, w, h, [&c] {
      auto p = Block();
      c.fill(p.get());
      return p;
    });
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(out[i]), int(src[i]), c.tolerance) << c.name << " at " << i;
  }
}

// Every composite with a failing first or later stage: -1, the destination
// untouched, the caller's rows unchanged.
struct FaultCase {
  const char* name;
  MP_OperatorDriver driver;
  void (*fill)(MP_Params*);
  int stages;  // stages that run under the block
};
void Rows3(MP_Params* p, int layer) {
  p->unit_kernel_multiplier = 0.5f;
  for (int r = 0; r < layer; ++r) p->p[r][0] = 0.7f;
  Layer(p, layer, 0, 100);
}
const FaultCase kFaults[] = {
    {"BWcorrection", &MP_calcPixelBWcorrection, [](MP_Params* p) { Rows3(p, 8); }, 4},
    {"ToneCalibrate", &MP_calcPixelToneCalibrate, [](MP_Params* p) { Rows3(p, 7); }, 2},
    {"AutoRGBTransform", &MP_calcPixelAutoRGBTransform, [](MP_Params* p) { Rows3(p, 2); }, 9},
    {"Polfilter", &MP_calcPixelPolfilter, [](MP_Params* p) { Rows3(p, 3); }, 6},
    {"Pastell", &MP_calcPixelPastell, [](MP_Params* p) { Rows3(p, 3); }, 2},
    {"ReduceFog", &MP_calcPixelReduceFog, [](MP_Params* p) { Rows3(p, 1); }, 3},
    {"FlattenLuminance", &MP_calcPixelFlattenLuminance, [](MP_Params* p) { Rows3(p, 4); }, 3},
    {"VelvetGaussSmooth", &MP_calcPixelVelvetGaussSmooth, [](MP_Params* p) { Rows3(p, 5); }, 6},
};

TEST(CompositeCorrections, AFailingStageLeavesTheDestination) {
  const int w = 20, h = 14;
  const Image src = Textured(w, h, 9);
  MP_SetEngineThreadCount(3);
  for (const FaultCase& c : kFaults)
    for (int stage : {0, c.stages - 1}) {
      auto p = Block();
      c.fill(p.get());
      float rows[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
      std::memcpy(rows, p->p, sizeof(rows));
      Image s = src, d(src.size(), 4242);
      MP_SetCompositeStageFault(stage);
      const int rc = c.driver(w, h, s.data(), d.data(), 6, 6, p.get());
      MP_SetCompositeStageFault(-1);
      EXPECT_EQ(rc, MP_OUTOFMEMORY) << c.name << " stage " << stage;
      EXPECT_EQ(d, Image(src.size(), 4242)) << c.name << " stage " << stage;
      EXPECT_EQ(s, src) << c.name;
      EXPECT_EQ(std::memcmp(rows, p->p, sizeof(rows)), 0) << c.name;
      // Without the fault the same call succeeds and writes.
      EXPECT_EQ(c.driver(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS) << c.name;
      EXPECT_NE(d, Image(src.size(), 4242)) << c.name;
    }
}

TEST(Pastell, StrengthZeroKeepsColouredPixelsAndLowersGreys) {
  // One coloured and one grey pixel through the pastel pass alone (the soft
  // contrast stage of a 1 x 2 image is neutral at strength 0.5 and the
  // smallest smoothing).
  Image src = {40000, 20000, 10000, 30000, 30000, 30000};
  auto mk = [] {
    auto p = Block();
    p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f;
    Layer(p.get(), 3, 0, 100);
    return p;
  };
  const Image out = RunSep(&MP_calcPixelPastell, src, 2, 1, mk);
  EXPECT_NEAR(int(out[0]), 40000, 2);
  EXPECT_NEAR(int(out[1]), 20000, 2);
  EXPECT_NEAR(int(out[2]), 10000, 2);
  EXPECT_NEAR(int(out[3]), 30000, 2);
  EXPECT_NEAR(int(out[4]), 30000 - 65, 3);
  EXPECT_NEAR(int(out[5]), 30000 - 65, 3);
}

}  // namespace
