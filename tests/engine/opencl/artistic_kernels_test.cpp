// The device twins of Warp and Plastics on PoCL's CPU device, against their
// CPU operators within the tolerance the kernel source documents: launched
// directly on whole images, and Plastics through the runner in stripes.

#include <gtest/gtest.h>

#include <string>

#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "device_twin_check.h"
#include "kernel_test_support.h"
#include "opencl_test_support.h"
#include "operators/artistic/warp_plastics.h"
#include "operators/families.h"

namespace {

class ArtisticKernels : public OpenCLTest {
 protected:
  void SetUp() override {
    OpenCLTest::SetUp();
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_UI_SetCancelRequest(0);
    MP_RegisterWarpPlastics();
    static const bool tables = (MP_BuildLookupTables(), true);
    (void)tables;
  }
  void TearDown() override {
    MP_InitParameterCells();
    OpenCLTest::TearDown();
  }
};

struct DeviceCase {
  const char* name;
  void (*setup)(MP_Params&);
  int radius;
};

void Curve(MP_Params& p, int row, const float* ys) {
  for (int k = 0; k < 6; ++k) p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = ys[k];
}

const DeviceCase kCases[] = {
    {"MP_calcPixelWarp",
     [](MP_Params& p) {
       p.p[0][0] = 0.3f, p.p[1][0] = 0.4f, p.p[2][0] = 0.35f, p.p[2][1] = 0.6f;
       const float ys[6] = {0.1f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};
       Curve(p, 3, ys);
       p.p[4][1] = 100.0f;
     },
     0},
    {"MP_calcPixelWarp",  // blended by a layer method at 70 %
     [](MP_Params& p) {
       p.p[0][0] = 0.1f, p.p[1][0] = 0.8f, p.p[2][0] = 1.0f, p.p[2][1] = 0.0f;
       const float ys[6] = {1, 1, 1, 1, 1, 1};
       Curve(p, 3, ys);
       p.p[4][0] = 3.0f, p.p[4][1] = 70.0f;
     },
     0},
    {"MP_calcPixelPlastics",
     [](MP_Params& p) {
       p.p[0][0] = 0.08f, p.p[1][0] = 0.3f, p.p[2][0] = 0.8f, p.p[2][1] = 0.3f;
       p.p[3][1] = 100.0f;
     },
     4},
    {"MP_calcPixelPlastics",
     [](MP_Params& p) {
       p.p[0][0] = 0.04f, p.p[1][0] = 0.9f, p.p[2][0] = 0.2f, p.p[2][1] = 0.9f;
       p.p[3][0] = 5.0f, p.p[3][1] = 60.0f;
     },
     2},
};

TEST_F(ArtisticKernels, DeviceTwinsMatchTheirCpuOperators) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 160, h = 96;
  // The device reads the areas unprepared, up to the last active set (as the runner counts).
  ExpectDeviceTwinsMatch(kCases, TestImage(w, h, 7), w, h, [](const DeviceCase& c, MP_Params& d) {
    const int g = MP_GetGeometryParameterIndex(c.name);
    for (int s = 0; s < 32; ++s)
      if (d.p[g][8 * s] != 0.0f) d.geometry_needed = s + 1;
  });
}

TEST_F(ArtisticKernels, PlasticsStripesOverlapByTheRadius) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 64, h = 1100;
  const Image src = TestImage(w, h, 5);
  MP_UI_SetUnitKernelMultiplier(1.0f);
  MP_Params p = ZeroParams();
  kCases[2].setup(p);
  p.unit_kernel_multiplier = 1.0f;
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * w * h / 0.9 - 1.0);
  MP_UI_SetLogging(1);  // the split is read from the log
  auto run = [&](int mode, std::string* log) {
    MP_UI_SetCalcMode(mode);
    Image img = src;
    MP_Params q = p;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::instance()->executeKernel("MP_calcPixelPlastics", w, h, img.data(), img.data(), 6, 6,
                                                       &q, -1, 0.0f, 1.0f, true, true),
              0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return img;
  };
  std::string log;
  const Image device = run(MP_CALCMODE_OPENCL_CPU, &log);
  EXPECT_NE(log.find("MP_calcPixelPlastics/OCL_CPU/zerlegt"), std::string::npos) << log;
  const Image cpu = run(MP_CALCMODE_CPU, nullptr);
  EXPECT_LE(MaxDifference(cpu, device), KernelTolerance("MP_calcPixelPlastics"));
  EXPECT_NE(cpu, src);
}

}  // namespace
