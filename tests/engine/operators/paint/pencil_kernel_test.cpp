// The pencil's device kernel on PoCL's CPU device against the CPU operator,
// launched directly and through the runner, within the one level the kernel
// source documents.

#include <gtest/gtest.h>

#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/kernel_shape.h"
#include "framework/dispatcher.h"
#include "framework/operator_registry.h"
#include "core/taskpool.h"
#include "engine/opencl/device_twin_check.h"
#include "engine/opencl/opencl_test_support.h"
#include "operators/paint/pencil_paint.h"
#include "operators/families.h"

namespace {

class PencilKernel : public OpenCLTest {
 protected:
  void SetUp() override {
    OpenCLTest::SetUp();
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_UI_SetCancelRequest(0);
    MP_RegisterPencilPaint();
    static const bool tables = (MP_BuildLookupTables(), true);
    (void)tables;
  }
  void TearDown() override {
    MP_InitParameterCells();
    OpenCLTest::TearDown();
  }
};

struct PencilCase {
  const char* name;
  void (*setup)(MP_Params&);
  int radius;
};

void Curve(MP_Params& p) {
  const float ys[6] = {0.1f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};
  for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * float(k), p.p[2][2 * k + 1] = ys[k];
}

const PencilCase kCases[] = {
    {"MP_calcPixelPencilPaint",
     [](MP_Params& p) {
       p.previewscalingfactor = 0.2f;  // radius 5
       p.p[0][0] = 0.4f;
       p.p[1][0] = 0.3f;
       Curve(p);
       p.p[3][1] = 100.0f;
     },
     5},
    {"MP_calcPixelPencilPaint",
     [](MP_Params& p) {
       p.previewscalingfactor = 0.12f;  // radius 3, blended by a layer method at 60 %
       p.p[0][0] = 0.9f;
       p.p[1][0] = 0.8f;
       Curve(p);
       p.p[3][0] = 3.0f;
       p.p[3][1] = 60.0f;
     },
     3},
};

TEST_F(PencilKernel, DeviceEqualsTheCpuWithinOneLevel) {
  ASSERT_TRUE(StartDevice());
  EXPECT_EQ(KernelTolerance("MP_calcPixelPencilPaint"), 1);
  const uint32_t w = 160, h = 90;
  ExpectDeviceTwinsMatch(kCases, TestImage(w, h, 9), w, h, [](const PencilCase&, MP_Params&) {});
}

TEST_F(PencilKernel, RunnerTakesTheDeviceAndMatches) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 120, h = 70;
  const Image src = TestImage(w, h, 4);
  MP_Params p = ZeroParams();
  kCases[0].setup(p);
  p.unit_kernel_multiplier = 1.0f;
  MP_CalcKernelGeometry(kCases[0].radius, &p);
  auto run = [&](int mode, std::string* log) {
    MP_UI_SetCalcMode(mode);
    Image img = src;
    MP_Params q = p;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::instance()->executeKernel("MP_calcPixelPencilPaint", w, h, img.data(), img.data(), 6,
                                                       6, &q, -1, 0.0f, 1.0f, true, true),
              0);
    *log = ::testing::internal::GetCapturedStdout();
    return img;
  };
  std::string deviceLog, cpuLog;
  const int logging = MP_UI_GetLogging();
  MP_UI_SetLogging(1);
  const Image device = run(MP_CALCMODE_OPENCL_CPU, &deviceLog);
  const Image cpu = run(MP_CALCMODE_CPU, &cpuLog);
  MP_UI_SetLogging(logging);
  EXPECT_NE(deviceLog.find("MP_calcPixelPencilPaint/OCL_CPU"), std::string::npos) << deviceLog;
  EXPECT_LE(MaxDifference(cpu, device), 1);
  EXPECT_NE(cpu, src);
}

}  // namespace
