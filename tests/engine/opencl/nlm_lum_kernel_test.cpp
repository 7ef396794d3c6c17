// The luminance non-local-means device kernels on PoCL against their CPU
// operators: whole images, with a masking curve and a layer blend.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "framework/splines.h"
#include "kernel_test_support.h"
#include "opencl_test_support.h"
#include "operators/denoise/nlm_lum.h"
#include "operators/sharpen/hd_lum_sharpen.h"

namespace {

class NLMLumKernel : public OpenCLTest {};

TEST_F(NLMLumKernel, DeviceTwinsMatchTheCpuOperators) {
  ASSERT_TRUE(StartDevice());
  MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
  MP_SetEngineThreadCount(3);
  const uint32_t w = 61, h = 47;  // interior pixels and every border case
  const Image src = TestImage(w, h, 5);
  struct Case {
    const char* name;
    MP_OperatorDriver cpu;
    float s, q, curve[6], layer, opacity;
  };
  const Case cases[] = {
      {"MP_calcPixelDeNoiseLumHD", &MP_calcPixelDeNoiseLumHD, 0.6f, 0.0f, {1, 1, 1, 1, 1, 1}, 0, 100},
      {"MP_calcPixelDeNoiseLumHD", &MP_calcPixelDeNoiseLumHD, 0.8f, 0.223f, {0, 0.8f, 1, 1, 0.8f, 0}, 0, 100},
      {"MP_calcPixelDeNoiseLumHD", &MP_calcPixelDeNoiseLumHD, 0.5f, 0.5f, {1, 1, 1, 1, 1, 1}, 0, 60},
      {"MP_calcPixelHDLumSharpen", &MP_calcPixelHDLumSharpen, 0.5f, 0.223f, {1, 1, 1, 1, 1, 1}, 0, 100},
      {"MP_calcPixelHDLumSharpen", &MP_calcPixelHDLumSharpen, 1.0f, 0.112f, {0, 0.8f, 1, 1, 0.8f, 0}, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " q " + std::to_string(c.q));
    MP_Params params = ZeroParams();
    params.p[0][0] = c.s;
    params.p[1][0] = c.q;
    for (int k = 0; k < 6; ++k) params.p[2][2 * k] = 0.2f * k, params.p[2][2 * k + 1] = c.curve[k];
    params.p[3][0] = c.layer;
    params.p[3][1] = c.opacity;
    Image cpu = src, device(src.size(), 0);
    MP_Params cpuParams = params;
    ASSERT_EQ(c.cpu(int(w), int(h), cpu.data(), cpu.data(), 6, 6, &cpuParams), MP_SUCCESS);
    ASSERT_GE(MP_PrepareSplineCoefficients(c.name, &params), 0);
    ASSERT_TRUE(RunKernelDirect(OpenCLManager::instance(), MP_CALCMODE_OPENCL_CPU, c.name, w, h, src.data(),
                                device.data(), params));
    EXPECT_LE(MaxDifference(cpu, device), KernelTolerance(c.name));
  }
}

}  // namespace
