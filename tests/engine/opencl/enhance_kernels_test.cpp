// The device twins of the enhance, denoise and smoothing operators on
// PoCL's CPU device, against their CPU operators within the tolerance the
// kernel source documents: launched directly on whole images and through
// the runner in overlapping stripes.

#include <gtest/gtest.h>

#include <QFile>

#include <string>

#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "device_twin_check.h"
#include "kernel_test_support.h"
#include "opencl_test_support.h"
#include "framework/splines.h"
#include "operators/colour/local_white_balance.h"
#include "operators/denoise/banding.h"
#include "operators/denoise/colour_clouds.h"
#include "operators/smooth/chromatic_aberration.h"
#include "operators/families.h"

namespace {

class EnhanceKernels : public OpenCLTest {
 protected:
  void SetUp() override {
    OpenCLTest::SetUp();
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_UI_SetCancelRequest(0);
    MP_RegisterChromaticAberration();
    MP_RegisterBandingDenoise();
    MP_RegisterColourClouds();
    static const bool tables = (MP_BuildLookupTables(), true);
    (void)tables;
  }
  void TearDown() override {
    MP_InitParameterCells();
    OpenCLTest::TearDown();
  }
  // The runner's result in the given calculation mode, in place.
  static Image Run(int mode, const char* name, const Image& src, uint32_t w, uint32_t h, MP_Params p,
                   std::string* log = nullptr) {
    MP_UI_SetCalcMode(mode);
    Image img = src;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::instance()->executeKernel(name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f,
                                                       1.0f, true, true),
              0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return img;
  }
};

struct DeviceCase {
  const char* name;
  void (*setup)(MP_Params&);
  int radius;  // of the kernel rows for a direct launch
};

const DeviceCase kCases[] = {
    {"MP_calcPixelChromaticAberration",
     [](MP_Params& p) {
       p.p[0][0] = 0.15f;  // radius 4
       p.p[1][0] = 0.8f;
       p.p[2][1] = 100.0f;
     },
     4},
    {"MP_calcPixelChromaticAberration",
     [](MP_Params& p) {
       p.p[0][0] = 0.1f;  // radius 3, blended by a layer method at 60 %
       p.p[1][0] = 1.0f;
       p.p[2][0] = 3.0f;
       p.p[2][1] = 60.0f;
     },
     3},
    {"MP_calcPixelDeNoiseBanding",
     [](MP_Params& p) {
       p.p[0][0] = 0.024f;  // r0 12, loop step 1 + 12 / 4 = 4: the walk on the step grid
       p.cpu_loopstep_mulitplier = 4.0f;
       p.p[1][0] = 0.7f;
       const float ys[6] = {0.2f, 0.6f, 1.0f, 1.0f, 0.8f, 0.5f};
       for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = ys[k];
       p.p[3][1] = 100.0f;
     },
     12},
    {"MP_calcPixelDeNoiseBanding",
     [](MP_Params& p) {
       p.p[0][0] = 0.01f;  // r0 5, step 1
       p.cpu_loopstep_mulitplier = 100.0f;
       p.p[1][0] = 0.2f;
       for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = 1.0f;
       p.p[3][0] = 5.0f;
       p.p[3][1] = 70.0f;
     },
     5},
    {"MP_calcPixelColorClouds",
     [](MP_Params& p) {
       p.p[0][0] = 0.024f;  // r0 12, loop step 1 + 12 / 4 = 4: the walk on the step grid
       p.cpu_loopstep_mulitplier = 4.0f;
       p.p[1][0] = 0.6f;
       const float ys[6] = {0.3f, 0.7f, 1.0f, 1.0f, 0.9f, 0.6f};
       for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = ys[k];
       p.p[3][1] = 100.0f;
     },
     12},
    {"MP_calcPixelColorClouds",
     [](MP_Params& p) {
       p.p[0][0] = 0.01f;  // r0 5, step 1, blended by a layer method at 70 %
       p.cpu_loopstep_mulitplier = 100.0f;
       p.p[1][0] = 0.2f;
       for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = 1.0f;
       p.p[3][0] = 5.0f;
       p.p[3][1] = 70.0f;
     },
     5},
};

TEST_F(EnhanceKernels, DeviceTwinsMatchTheirCpuOperators) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 300, h = 130;
  ExpectDeviceTwinsMatch(kCases, TestImage(w, h, 3), w, h, [](const DeviceCase&, MP_Params&) {});
}

TEST_F(EnhanceKernels, StripesOverlapByTheRadius) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 64, h = 1100;  // three stripes of 500 rows
  const Image src = TestImage(w, h, 5);
  MP_UI_SetUnitKernelMultiplier(1.0f);
  MP_Params p = ZeroParams();
  kCases[0].setup(p);
  p.unit_kernel_multiplier = 1.0f;
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * w * h / 0.9 - 1.0);
  std::string log;
  const Image device = Run(MP_CALCMODE_OPENCL_CPU, kCases[0].name, src, w, h, p, &log);
  EXPECT_NE(log.find("MP_calcPixelChromaticAberration/OCL_CPU/zerlegt"), std::string::npos) << log;
  const Image cpu = Run(MP_CALCMODE_CPU, kCases[0].name, src, w, h, p);
  EXPECT_LE(MaxDifference(cpu, device), KernelTolerance(kCases[0].name));
  EXPECT_NE(cpu, src);
}

// Local white balance has a kernel that the engine's program leaves out by
// its switch lines; built with the area and layer switches only, it agrees
// with the CPU operator in both panorama modes, also where the walk is on a
// coarse step grid and when a layer method blends the result.
TEST_F(EnhanceKernels, LocalWhiteBalanceKernelMatchesTheCpuOperator) {
  ASSERT_TRUE(StartDevice());
  MP_RegisterLocalWhiteBalance();
  OpenCLManager* m = OpenCLManager::instance();
  QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QByteArray source =
      "#define FEATURE_FILTERLIST_GEOMETRY \n#define FEATURE_FILTERLIST_LAYEREFFECT_EXT2 \n"
      "#define FEATURE_FILTERLIST_LAYEREFFECT_EXT \n#define FEATURE_FILTERLIST_LAYEREFFECT \n" +
      file.readAll();
  const char* strings[1] = {source.constData()};
  const size_t lengths[1] = {size_t(source.size())};
  cl_int err = CL_SUCCESS;
  cl_program program = m->clCreateProgramWithSource(m->context(MP_CALCMODE_OPENCL_CPU), 1, strings, lengths, &err);
  ASSERT_EQ(err, CL_SUCCESS);
  ASSERT_EQ(m->clBuildProgram(program, 0, nullptr, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);

  const char* name = "MP_calcPixelLocalWhitebalance";
  const int tolerance = KernelTolerance(name);
  ASSERT_GE(tolerance, 0);
  struct Case {
    float radius, strength, loopMultiplier, method, opacity;
    int kernelRows;
  };
  const Case cases[] = {
      {0.024f, 0.8f, 4.0f, 0.0f, 100.0f, 12},  // r0 12, loop step 1 + 12 / 4 = 4
      {0.01f, 1.0f, 100.0f, 0.0f, 100.0f, 5},  // r0 5, step 1
      {0.01f, 0.6f, 100.0f, 5.0f, 60.0f, 5},   // blended by a layer method at 60 %
  };
  const uint32_t w = 120, h = 70;
  Image src = TestImage(w, h, 7);
  // A colour cast over the right half, for the balance to act on.
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = w / 2; x < w; ++x)
      src[(size_t(y) * w + x) * 3] = uint16_t(src[(size_t(y) * w + x) * 3] / 2 + 30000);
  for (const Case& c : cases) {
    for (int panorama : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "radius " << c.radius << " panorama " << panorama);
      MP_Params p = ZeroParams();
      p.unit_kernel_multiplier = 1.0f;
      p.panoramamode = panorama;
      MP_UI_SetPanoramaMode(panorama);
      p.p[0][0] = c.radius;
      p.p[1][0] = c.strength;
      p.cpu_loopstep_mulitplier = c.loopMultiplier;
      p.p[2][0] = c.method;
      p.p[2][1] = c.opacity;
      MP_CalcKernelGeometry(c.kernelRows, &p);
      Image cpu = src;
      MP_Params q = p;
      ASSERT_EQ(MP_GetOperatorDriver(name)(int(w), int(h), cpu.data(), cpu.data(), 6, 6, &q), MP_SUCCESS);
      Image device(src.size(), 0);
      MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
      ASSERT_TRUE(
          RunKernelDirect(m, MP_CALCMODE_OPENCL_CPU, name, w, h, src.data(), device.data(), p, 0, program));
      EXPECT_LE(MaxDifference(cpu, device), tolerance);
      EXPECT_GT(MaxDifference(cpu, src), 1000);
    }
  }
  MP_UI_SetPanoramaMode(0);
  m->clReleaseProgram(program);
}

}  // namespace
