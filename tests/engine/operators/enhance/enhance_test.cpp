// Enhance: no detail a flat image or a zero curve give the source after the round trip; a loop step
// of zero still advances. Color enhance: colours far from the target stay.
#include "operators/enhance/enhance.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

void Geometry(MP_Params* p, int loopstep = 1) {
  p->p[0][0] = 0.4f;
  p->previewscalingfactor = 0.02f;  // radius 4
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = loopstep;
  p->cpu_loopstep_mulitplier = 1000.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(4, p);
}

std::unique_ptr<MP_Params> Detail(float detail, float micro, float curve = 1.0f, int loopstep = 1) {
  auto p = Block();
  Geometry(p.get(), loopstep);
  p->p[1][0] = detail;
  p->p[2][0] = micro;
  FlatCurve(p.get(), 3, curve);
  Layer(p.get(), 4, 0, 100);
  return p;
}

TEST(Enhance, NoDetailAFlatImageOrAZeroCurveGiveTheSourceAfterTheRoundTrip) {
  const Image src = Textured(30, 20);
  EXPECT_EQ(RunSep(&MP_calcPixelEnhance, src, 30, 20, [] { return Detail(0.0f, 0.5f); }), RoundTrip(src));
  EXPECT_EQ(RunSep(&MP_calcPixelEnhance, src, 30, 20, [] { return Detail(1.0f, 0.5f, 0.0f); }), RoundTrip(src));
  const Image flat = Flat(12, 9, 3000, 30000, 60000);
  for (auto d : {&MP_calcPixelEnhance, &MP_calcPixelColorEnhance, &MP_calcPixelArtworkEnhance})
    EXPECT_EQ(RunSep(d, flat, 12, 9, [] { return Detail(1.0f, 1.0f); }), RoundTrip(flat));
  EXPECT_GT(MeanAbsDiff(RunSep(&MP_calcPixelEnhance, src, 30, 20, [] { return Detail(1.0f, 0.5f); }), src), 50.0);
}

TEST(Enhance, ALoopStepOfZeroStillAdvances) {
  // loopstep 0 and a huge multiplier would give a step of 0: it is held at 1.
  const Image src = Textured(16, 12);
  EXPECT_EQ(RunSep(&MP_calcPixelEnhance, src, 16, 12, [] { return Detail(1.0f, 0.5f, 1.0f, 0); }),
            RunSep(&MP_calcPixelEnhance, src, 16, 12, [] { return Detail(1.0f, 0.5f, 1.0f, 1); }));
}

TEST(ColorEnhance, ColoursFarFromTheTargetStay) {
  auto mk = [] {
    auto p = Block();
    Geometry(p.get());
    p->p[1][0] = 0.0f;
    p->p[2][0] = 1.0f;
    p->p[3][2] = 1.0f;  // red target
    Layer(p.get(), 4, 0, 100);
    return p;
  };
  Image src = Textured(20, 14);
  for (size_t i = 0; i < src.size(); i += 3) src[i] = 0;  // no red anywhere
  EXPECT_EQ(RunSep(&MP_calcPixelColorEnhance, src, 20, 14, mk), RoundTrip(src));
  Image red = Textured(20, 14);
  for (size_t i = 0; i < red.size(); i += 3) red[i + 1] = red[i + 2] = uint16_t(red[i] / 40);
  EXPECT_NE(RunSep(&MP_calcPixelColorEnhance, red, 20, 14, mk), RoundTrip(red));
}

}  // namespace
