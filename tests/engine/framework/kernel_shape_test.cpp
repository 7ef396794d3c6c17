// Kernel shape, loop step, influence radius and kernel pack sizes.
#include "framework/kernel_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/parameters.h"
#include "mp_params.h"

namespace {
std::unique_ptr<MP_Params> Block() { return std::make_unique<MP_Params>(); }
int Lx(const MP_Params& p, int offset) { return p.lx[MP_KERNEL_SHAPE_HALF + offset]; }
}  // namespace

TEST(KernelShape, HalfWidthsAreOddAndSymmetric) {
  auto p = Block();
  p->kernel_exponent = 1.0f;
  MP_CalcKernelGeometry(3, p.get());
  EXPECT_EQ(Lx(*p, 0), 3);
  EXPECT_EQ(Lx(*p, 1), 3);  // 2.83 -> 2, made odd
  EXPECT_EQ(Lx(*p, 2), 3);  // 2.23 -> 2, made odd
  EXPECT_EQ(Lx(*p, 3), 1);
  EXPECT_EQ(Lx(*p, 4), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Lx(*p, -i), Lx(*p, i));
  EXPECT_EQ(p->lx_max, 3);

  MP_CalcKernelGeometry(0, p.get());
  EXPECT_EQ(Lx(*p, 0), 1);
  EXPECT_EQ(p->lx_max, 1);
  for (int i = 1; i <= MP_KERNEL_SHAPE_HALF; ++i) ASSERT_EQ(Lx(*p, i) + Lx(*p, -i), 0);

  // The default exponent 4: row offset r gets 1, row 0 gets r or r + 1.
  p->kernel_exponent = 4.0f;
  MP_CalcKernelGeometry(250, p.get());
  EXPECT_EQ(Lx(*p, 250), 1);
  EXPECT_TRUE(Lx(*p, 0) == 250 || Lx(*p, 0) == 251);
  for (int i = 0; i <= 250; ++i) ASSERT_EQ(Lx(*p, i) % 2, 1) << i;
}

TEST(KernelShape, RadiiOutsideTheTableLeaveItEmpty) {
  auto p = Block();
  p->kernel_exponent = 4.0f;
  MP_CalcKernelGeometry(3, p.get());
  MP_CalcKernelGeometry(600, p.get());
  for (short v : p->lx) ASSERT_EQ(v, 0);
  EXPECT_EQ(p->lx_max, 501);
  MP_CalcKernelGeometry(-5, p.get());
  for (short v : p->lx) ASSERT_EQ(v, 0);
  EXPECT_EQ(p->lx_max, 0);
  // A NaN exponent still yields odd half widths inside the table.
  p->kernel_exponent = std::nanf("");
  MP_CalcKernelGeometry(10, p.get());
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(Lx(*p, i), 1);
}

TEST(KernelShape, LoopStepAndItsZeroMultiplierGuard) {
  auto p = Block();
  p->cpu_loopstep_mulitplier = 1.0f * 0.65f * 17.5f;  // 11.375
  EXPECT_EQ(MP_calcLoopstep(1, 250, p.get()), 23);
  // Below 1 (or NaN) the multiplier would divide by zero: taken as 1.
  for (float m : {0.0f, 0.5f, 0.999f, -3.0f, std::nanf("")}) {
    p->cpu_loopstep_mulitplier = m;
    EXPECT_EQ(MP_calcLoopstep(1, 250, p.get()), 251) << m;
  }
  p->cpu_loopstep_mulitplier = 1e30f;
  EXPECT_EQ(MP_calcLoopstep(1, 250, p.get()), 1);
  // A zero step would never advance a window loop.
  p->cpu_loopstep_mulitplier = 11.375f;
  EXPECT_EQ(MP_calcLoopstep(0, 5, p.get()), 1);
}

TEST(KernelShape, OperatorRadius) {
  auto p = Block();
  p->p[0][0] = 0.5f;
  p->previewscalingfactor = 0.25f;
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelTMfattal", p.get()), 62);  // trunc(62.5)
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelRadialBlur", p.get()), 25);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelChromaticAberration", p.get()), 3);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelDeNoiseColor", p.get()), 2);  // ((0.5 * 50) / 3) * 0.25
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelDirBlur", p.get()), 125);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelPaintbrush", p.get()), 1);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelManualRGBpoint", p.get()), 0);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelBokehBlur", p.get()), 256);
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelGradationLagrange", p.get()), 500);
  EXPECT_EQ(MP_GetOperatorRadius("not an operator", p.get()), 500);
  p->p[0][0] = 37.9f;
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelHDRlinBlurHorVer", p.get()), 37);
  // Values outside 0..1 never give a negative or unbounded radius.
  p->p[0][0] = -1.0f;
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelTMfattal", p.get()), 0);
  p->p[0][0] = 1e30f;
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelTMfattal", p.get()), MP_MAX_OPERATOR_RADIUS);
  p->p[0][0] = std::nanf("");
  EXPECT_EQ(MP_GetOperatorRadius("MP_calcPixelTMfattal", p.get()), 0);
}

TEST(KernelShape, LoopstepFactorAndPackOverride) {
  EXPECT_EQ(MP_GetLoopstepFactor("MP_calcPixelTMfattal"), 0.9f);
  EXPECT_EQ(MP_GetLoopstepFactor("MP_calcPixelTMiterAIU03"), 0.9f);
  EXPECT_EQ(MP_GetLoopstepFactor("MP_calcPixelTMsigmoid"), 1.0f);
  EXPECT_EQ(MP_GetLoopstepFactor("MP_calcPixelTMintense"), 1.0f);
  EXPECT_EQ(MP_GetLoopstepFactor("MP_calcPixelSharpen"), 1.0f);

  struct Case {
    const char* name;
    float p10;
    int pack;
  };
  const Case cases[] = {
      {"MP_calcPixelUHDLumSharpen", 0.0f, 32}, {"MP_calcPixelUHDLumSharpen", 1.0f, 8},
      {"MP_calcPixelUHDLumSharpen", 0.5f, 16},                                         // q = trunc(4.6) + 1 = 5
      {"MP_calcPixelDeNoiseHD", 0.0f, 64},     {"MP_calcPixelDeNoiseHD", 0.25f, 32},   // q = 3
      {"MP_calcPixelDeNoiseHD", 1.0f, 4},      {"MP_calcPixelHDLumSharpen", 0.8f, 8},  // q = 8
      {"MP_calcPixelDeNoiseU2HD", 0.28f, 16},  {"MP_calcPixelDeNoiseU2HD", 0.29f, 8},
      {"MP_calcPixelSharpen", 0.0f, 0},        {"MP_calcPixelDeNoiseHD", std::nanf(""), 64},
  };
  for (const Case& c : cases) {
    auto p = Block();
    p->p[1][0] = c.p10;
    EXPECT_EQ(MP_GetKernelWorkSizeOverride(c.name, p.get()), c.pack) << c.name << " " << c.p10;
  }
}

TEST(KernelShape, PixelsPerKernelPack) {
  const int savedPack = MP_UI_GetMaxPixelPerKernelPack();
  MP_UI_SetMaxPixelPerKernelPack(8192);
  auto p = Block();
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 4.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelNegative", p.get()), 128 * 8192);  // radius 0
  p->p[0][0] = 0.6f;
  p->previewscalingfactor = 1.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelTMfattal", p.get()), 100 * 8192);  // radius 300
  // Radius 10: 112, times (4 + 1) / 2 = 280, capped at 256.
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelErode", p.get()), 256 * 8192);
  p->unit_kernel_multiplier = 0.25f;  // k = 2: no exponent scaling
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelErode", p.get()), 128 * 8192);
  p->unit_kernel_multiplier = 1.0f;
  p->p[1][0] = 0.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelUHDLumSharpen", p.get()), 32 * 8192);  // the override wins
  // A huge exponent is capped at 256, a negative one at 2.
  p->kernel_exponent = 1e9f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelTMfattal", p.get()), 256 * 8192);
  p->kernel_exponent = -10.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelTMfattal", p.get()), 2 * 8192);
  MP_UI_SetMaxPixelPerKernelPack(savedPack);
}
