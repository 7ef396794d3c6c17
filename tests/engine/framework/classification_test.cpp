// Operator classes by name, with the neutral values of the table rows.
#include "framework/classification.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/catalogue.h"
#include "framework/classification_tables.h"
#include "mp_params.h"

namespace {

std::unique_ptr<MP_Params> Block() { return std::make_unique<MP_Params>(); }

struct FlagGuard {
  ~FlagGuard() { MP_ResetKernelForceCPU(); }
};

}  // namespace

TEST(Classification, NeutralTestFollowsEachRow) {
  struct Case {
    const char* name;
    void (*fill)(MP_Params&);
    int effective;
  };
  const Case cases[] = {
      {"MP_calcPixelSharpen", [](MP_Params& p) { p.p[0][0] = 0.001f; }, 0},
      {"MP_calcPixelSharpen", [](MP_Params& p) { p.p[0][0] = 0.0011f; }, 1},
      {"MP_calcPixelSharpen", [](MP_Params& p) { p.p[2][0] = 3; }, 1},         // a layer mode is not neutral
      {"MP_calcPixelColorMix", [](MP_Params& p) { p.p[0][0] = 0.0005f; }, 1},  // row 0 must be 0
      {"MP_calcPixelColorMix", [](MP_Params&) {}, 0},
      {"MP_calcPixelLightShadow", [](MP_Params& p) { p.p[0][0] = 1, p.p[2][0] = p.p[3][0] = 0.5f; }, 0},
      {"MP_calcPixelLightShadow", [](MP_Params& p) { p.p[0][0] = 1, p.p[2][0] = 0.5f, p.p[3][0] = 0.502f; }, 1},
      {"MP_calcPixelColorTemperature", [](MP_Params& p) { p.p[0][0] = 0.353851852f; }, 0},
      {"MP_calcPixelColorTemperature", [](MP_Params& p) { p.p[0][0] = 0.3555f; }, 1},
      {"MP_calcPixelHSL", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f, p.p[3][0] = 0.9f; }, 0},
      // Palette rows use 0.499..0.501, BWcorrection the narrower 0.4999..0.5001.
      {"MP_calcPixelColorPalette",
       [](MP_Params& p) {
         for (int k = 0; k < 8; ++k) p.p[k][0] = 0.4995f;
       },
       0},
      {"MP_calcPixelBWcorrection",
       [](MP_Params& p) {
         for (int k = 0; k < 8; ++k) p.p[k][0] = 0.4995f;
       },
       1},
      {"MP_calcPixelBWcorrection",
       [](MP_Params& p) {
         for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f;
       },
       0},
      {"MP_calcPixelGradationLagrange",
       [](MP_Params& p) {
         for (int j = 0; j < 6; ++j) p.p[0][2 * j] = p.p[0][2 * j + 1] = 0.2f * float(j);
       },
       0},
      {"MP_calcPixelGradationLagrange", [](MP_Params& p) { p.p[0][4] = 0.4f, p.p[0][5] = 0.45f; }, 1},
      {"MP_calcPixelWhitebalance",
       [](MP_Params& p) { p.p[0][2] = 0.3f, p.p[0][3] = 0.3005f, p.p[0][4] = 0.3009f; }, 0},
      {"MP_calcPixelWhitebalance", [](MP_Params& p) { p.p[0][2] = 0.3f, p.p[0][4] = 0.302f, p.p[0][3] = 0.301f; },
       1},
      {"MP_calcPixelLocalContrast", [](MP_Params& p) { p.p[1][0] = 0.25f; }, 0},
      {"MP_calcPixelSoftContrast", [](MP_Params& p) { p.p[1][0] = 0.25f; }, 1},
      {"MP_calcPixelSoftRGBContrast", [](MP_Params& p) { p.p[1][0] = -0.0009f; }, 0},
      {"MP_calcPixelmanualbwpoint", [](MP_Params& p) { p.p[1][0] = 1.0f; }, 0},
      {"MP_calcPixelRadialBlur", [](MP_Params& p) { p.p[1][0] = 0.5f; }, 0},
      {"MP_calcPixelHueShift",
       [](MP_Params& p) {
         for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
       },
       0},
      {"MP_calcPixelHueShift",
       [](MP_Params& p) {
         for (int k = 0; k < 5; ++k) p.p[k][0] = 0.5f;
       },
       1},
      // Not in the table: effective whatever the values.
      {"MP_calcPixelNegative", [](MP_Params&) {}, 1},
      {"NotAnOperator", [](MP_Params&) {}, 1},
  };
  for (const Case& c : cases) {
    auto p = Block();
    c.fill(*p);
    EXPECT_EQ(MP_IsOperatorEffective(c.name, p.get()), c.effective) << c.name;
  }
  EXPECT_EQ(MP_IsOperatorEffective("MP_calcPixelSharpen", nullptr), 1);
  // A NaN is never neutral.
  auto p = Block();
  p->p[0][0] = __builtin_nanf("");
  EXPECT_EQ(MP_IsOperatorEffective("MP_calcPixelSharpen", p.get()), 1);
}

TEST(Classification, DefaultsForNamesInNoEntry) {
  const char* n = "MP_calcPixelNegative";
  EXPECT_EQ(MP_IsWholeImageOperator(n), 0);
  EXPECT_EQ(MP_IsMaskOperator(n), 0);
  EXPECT_EQ(MP_IsMaskRemoveOperator(n), 0);
  EXPECT_EQ(MP_IsToneMappingOperator(n), 0);
  EXPECT_EQ(MP_NeedsOriginalImage(n), 0);
  EXPECT_EQ(MP_IsCPUOnlyOperator(n), 1);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelNoSuchOperator"), 0);
  EXPECT_EQ(MP_IsCPUOnlyOperator(nullptr), 0);
}

TEST(Classification, NameTables) {
  EXPECT_EQ(MP_IsWholeImageOperator("MP_calcPixelAddFrame"), 1);
  EXPECT_EQ(MP_IsWholeImageOperator("MP_calcPixelMotivFrame"), 1);
  EXPECT_EQ(MP_IsWholeImageOperator("MP_calcPixelMotiv"), 0);
  EXPECT_EQ(MP_IsMaskRemoveOperator("MP_calcPixelMaskRemove"), 1);
  EXPECT_EQ(MP_IsMaskOperator("MP_calcPixelMaskRemove"), 1);
  EXPECT_EQ(MP_IsMaskOperator("MP_calcPixelMaskAISky"), 1);
  EXPECT_EQ(MP_IsMaskOperator("MP_calcPixelMaskLocalContrast"), 0);  // uses a mask, is none
  EXPECT_EQ(MP_IsMaskRemoveOperator("MP_calcPixelMaskDetail"), 0);
  EXPECT_EQ(MP_IsToneMappingOperator("MP_calcPixelLumRetinex"), 1);
  EXPECT_EQ(MP_IsToneMappingOperator("MP_calcPixelTMiterAIU04"), 1);
  EXPECT_EQ(MP_NeedsOriginalImage("MP_calcPixelDeNoiseRecover"), 1);
  EXPECT_EQ(MP_NeedsOriginalImage("MP_calcPixelOriginalBlend"), 1);
  // Mask operators are exactly catalogue entries 27..50.
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) {
    const std::string n(MP_OperatorCatalogue[i].name);
    EXPECT_EQ(MP_IsMaskOperator(n.c_str()), (i >= 26 && i <= 49) ? 1 : 0) << n;
  }
}

TEST(Classification, CpuOnlyFollowsTheForceCpuFlags) {
  FlagGuard guard;
  MP_ResetKernelForceCPU();
  // With no flag set, every catalogue operator without a device kernel is
  // CPU-only; the kernel tables name catalogue operators, each in one table.
  int cpuOnly = 0, withKernel = 0;
  for (const auto& e : MP_OperatorCatalogue) {
    cpuOnly += MP_IsCPUOnlyOperator(std::string(e.name).c_str());
    const bool kernel = MP_DeviceOperators.contains(e.name) || MP_MeasuredDeviceOperators.contains(e.name) ||
                        MP_UnmeasuredDeviceOperators.contains(e.name);
    withKernel += kernel ? 1 : 0;
  }
  EXPECT_EQ(withKernel, int(MP_DeviceOperators.size() + MP_MeasuredDeviceOperators.size() +
                            MP_UnmeasuredDeviceOperators.size()));
  EXPECT_GT(withKernel, 0);
  EXPECT_EQ(cpuOnly, MP_CATALOGUE_SIZE - withKernel);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelWarp"), 0);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelDeNoiseLumHD"), 0);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelDeNoiseLumIterHD"), 1);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelHDRlinear"), 0);

  MP_SetKernelForceCPU("MP_calcPixelDeNoiseLumHD", 1);
  MP_SetKernelForceCPU("MP_calcPixelSharpen", 0);  // no device kernel: stays CPU-only
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelDeNoiseLumHD"), 1);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelSharpen"), 1);
  MP_SetKernelForceCPU("MP_calcPixelHDRsatlig", 1);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelHDRsatlig"), 1);

  // Only the fourteen listed kernels keep a flag.
  MP_SetKernelForceCPU("MP_calcPixelWarp", 1);
  EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelWarp"), 0u);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelWarp"), 0);
  EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelDeNoiseLumHD"), 1u);
  MP_ResetKernelForceCPU();
  for (auto k : MP_ForceCPUKernels) EXPECT_EQ(MP_GetKernelForceCPU(std::string(k).c_str()), 0u);
}
