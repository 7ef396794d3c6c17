// The kernel runner on PoCL's CPU device (the OpenCL CPU mode) and on the
// stand-in runtime: kernel parity with the CPU operators, whole images and
// stripes, device chaining, and the CPU fall-back of every device failure.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/classification.h"
#include "framework/dispatcher.h"
#include "kernel_test_support.h"
#include "opencl_test_support.h"

namespace {

class Runner : public OpenCLTest {
 protected:
  void SetUp() override {
    OpenCLTest::SetUp();
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_UI_SetCancelRequest(0);
    MP_ResetKernelForceCPU();
    RegisterColourOperators();
  }
  void TearDown() override {
    MP_UI_SetCancelRequest(0);
    MP_InitParameterCells();
    MP_SetProgressSink(nullptr);
    OpenCLTest::TearDown();
  }

  // Runs `name` through the runner on a copy of `src` (in place) and returns it.
  Image Run(const char* name, const Image& src, uint32_t w, uint32_t h, MP_Params params, int* result = nullptr,
            std::string* log = nullptr) {
    Image img = src;
    if (log) ::testing::internal::CaptureStdout();
    const int r = OpenCLManager::instance()->executeKernel(name, w, h, img.data(), img.data(), 6, 6, &params, -1,
                                                           0.0f, 1.0f, true, true);
    if (log) *log = Captured();
    if (result) *result = r;
    return img;
  }

  // The operator's result on the CPU alone.
  static Image Cpu(const char* name, const Image& src, uint32_t w, uint32_t h, MP_Params params) {
    Image img = src;
    EXPECT_EQ(MP_calcPixelByName(name, int(w), int(h), img.data(), img.data(), 6, 6, &params, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    return img;
  }

  // Limits the device so that an image of w x h needs stripes.
  static void ForceStripes(uint32_t w, uint32_t h) {
    const double whole = 12.0 * w * h;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, whole / 0.9 - 1.0);
  }
};

struct KernelCase {
  const char* name;
  void (*setup)(MP_Params&);
};

const KernelCase kKernelCases[] = {
    {"MP_calcPixelSyntheticExposePicture", [](MP_Params& p) { p.p[0][0] = 0.8f; }},
    {"MP_calcPixelSyntheticExposePicture", [](MP_Params& p) { p.p[0][0] = 0.15f; }},
    {"MP_calcPixelColorSpaceConversion", [](MP_Params& p) { SetSRGBRoundTrip(p); }},
    {"MP_calcPixelReExposePicture",
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.85f;
     }},
    {"MP_calcPixelReExposePicture",
     [](MP_Params& p) {
       p.p[0][0] = 0.9f;
       p.p[1][0] = 0.1f;
     }},
    {"MP_calcPixelbwpoint",
     [](MP_Params& p) {
       p.lummin = 0.1f;
       p.lummax = 0.8f;
     }},
    {"MP_calcPixelbwpoint",
     [](MP_Params& p) {
       p.lummin = 0.5f;
       p.lummax = 0.5f;
     }},
};

// Every kernel matches its CPU operator within the documented tolerance, over
// the whole image and in 500-row stripes, launched directly (ReExposePicture
// and bwpoint never reach the device through the runner).
TEST_F(Runner, KernelsMatchTheirCpuOperatorsWholeAndInStripes) {
  ASSERT_TRUE(StartDevice());
  MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
  const uint32_t w = 1000, h = 520;  // 1000 columns: a main block and a rest
  const Image src = TestImage(w, h);
  for (const KernelCase& c : kKernelCases) {
    SCOPED_TRACE(c.name);
    MP_Params params = ZeroParams();
    c.setup(params);
    const int tolerance = KernelTolerance(c.name);
    ASSERT_GE(tolerance, 0);
    const Image cpu = Cpu(c.name, src, w, h, params);
    for (uint32_t stripe : {0u, 500u}) {
      Image device(src.size(), 0);
      ASSERT_TRUE(RunKernelDirect(OpenCLManager::instance(), MP_CALCMODE_OPENCL_CPU, c.name, w, h, src.data(),
                                  device.data(), params, stripe));
      EXPECT_LE(MaxDifference(cpu, device), tolerance) << "stripe " << stripe;
    }
  }
}

// Through the runner: the device path for the operators that may use it,
// whole and in stripes (600 rows, R = 50: stripes 0 and 500).
TEST_F(Runner, DeviceOperatorsMatchTheCpuThroughTheRunner) {
  ASSERT_TRUE(StartDevice());
  MP_UI_SetUnitKernelMultiplier(50.0f);  // R = 50 for the radius-1 operators
  const uint32_t w = 256, h = 600;
  const Image src = TestImage(w, h, 7);
  const double deviceLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
  for (const KernelCase& c : {kKernelCases[0], kKernelCases[2]}) {
    SCOPED_TRACE(c.name);
    MP_Params params = ZeroParams();
    c.setup(params);
    const Image cpu = Cpu(c.name, src, w, h, params);
    for (const bool stripes : {false, true}) {
      MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, deviceLimit);
      if (stripes) ForceStripes(w, h);
      std::vector<std::pair<int, float>> progress;
      static std::vector<std::pair<int, float>>* sink;
      sink = &progress;
      MP_SetProgressSink([](int id, float v) { sink->emplace_back(id, v); });
      Image img = src;
      MP_Params block = params;
      ::testing::internal::CaptureStdout();
      const int r = OpenCLManager::instance()->executeKernel(c.name, w, h, img.data(), img.data(), 6, 6, &block, 3,
                                                             0.25f, 0.3f, true, true);
      const std::string log = Captured();
      MP_SetProgressSink(nullptr);
      EXPECT_EQ(r, 0);
      EXPECT_LE(MaxDifference(cpu, img), KernelTolerance(c.name));
      const std::string way = stripes ? "/OCL_CPU/zerlegt(50,500),Err:0" : "/OCL_CPU/komplett(50,500),Err:0";
      EXPECT_NE(log.find(std::string(c.name) + way), std::string::npos) << log;
      if (stripes) {
        ASSERT_EQ(progress.size(), 2u);
        EXPECT_EQ(progress[1].first, 3);
        EXPECT_FLOAT_EQ(progress[1].second, 1000.0f * 0.3f / 600.0f + 0.25f);
        EXPECT_EQ(block.y_offset, 0);
      }
    }
  }
}

TEST_F(Runner, StripesStartAtRadiusPlusStripeHeight) {
  ASSERT_TRUE(StartDevice());
  MP_UI_SetUnitKernelMultiplier(50.0f);
  const uint32_t w = 64;
  for (const auto& [h, word] : {std::pair<uint32_t, const char*>{550, "zerlegt"}, {549, "komplett"}}) {
    ForceStripes(w, h);
    MP_Params params = ZeroParams();
    params.p[0][0] = 0.7f;
    std::string log;
    Run("MP_calcPixelSyntheticExposePicture", TestImage(w, h), w, h, params, nullptr, &log);
    EXPECT_NE(log.find(std::string("/OCL_CPU/") + word), std::string::npos) << h << log;
  }
}

// Consecutive device steps keep the image on the device: the second step
// reads the first one's output slot, not the host image.
TEST_F(Runner, ConsecutiveDeviceStepsKeepTheImageOnTheDevice) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 300, h = 200;
  const Image src = TestImage(w, h, 3);
  MP_Params expose = ZeroParams();
  expose.p[0][0] = 0.7f;
  MP_Params convert = ZeroParams();
  SetSRGBRoundTrip(convert);
  const Image expected = Cpu("MP_calcPixelColorSpaceConversion",
                             Cpu("MP_calcPixelSyntheticExposePicture", src, w, h, expose), w, h, convert);

  OpenCLManager* m = OpenCLManager::instance();
  Image img = src;
  EXPECT_EQ(m->executeKernel("MP_calcPixelSyntheticExposePicture", w, h, img.data(), img.data(), 6, 6, &expose, -1,
                             0, 0, true, false),
            0);
  EXPECT_TRUE(m->hasPendingDeviceImage());
  EXPECT_EQ(img, src);                                 // nothing read back yet
  std::fill(img.begin(), img.end(), uint16_t(12345));  // the host copy is not used
  EXPECT_EQ(m->executeKernel("MP_calcPixelColorSpaceConversion", w, h, img.data(), img.data(), 6, 6, &convert, -1,
                             0, 0, false, true),
            0);
  EXPECT_FALSE(m->hasPendingDeviceImage());
  EXPECT_LE(MaxDifference(expected, img), KernelTolerance("MP_calcPixelSyntheticExposePicture"));
}

// A result kept on the device is read back before a CPU step runs on the
// image, so the CPU step continues from it.
TEST_F(Runner, PendingDeviceResultIsReadBackBeforeACpuStep) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 200, h = 120;
  const Image src = TestImage(w, h, 5);
  MP_Params expose = ZeroParams();
  expose.p[0][0] = 0.75f;
  MP_Params reexpose = ZeroParams();
  reexpose.p[0][0] = 0.4f;
  reexpose.p[1][0] = 0.6f;
  const Image expected = Cpu("MP_calcPixelReExposePicture",
                             Cpu("MP_calcPixelSyntheticExposePicture", src, w, h, expose), w, h, reexpose);
  OpenCLManager* m = OpenCLManager::instance();
  Image img = src;
  m->executeKernel("MP_calcPixelSyntheticExposePicture", w, h, img.data(), img.data(), 6, 6, &expose, -1, 0, 0,
                   true, false);
  ASSERT_TRUE(m->hasPendingDeviceImage());
  // Re-exposure is CPU-only: it runs through the dispatcher.
  m->executeKernel("MP_calcPixelReExposePicture", w, h, img.data(), img.data(), 6, 6, &reexpose, -1, 0, 0, false,
                   true);
  EXPECT_FALSE(m->hasPendingDeviceImage());
  EXPECT_LE(MaxDifference(expected, img), 2 * KernelTolerance("MP_calcPixelSyntheticExposePicture"));
}

// Every failure the device can show ends in the CPU run, with the caller's
// source and parameter block as a CPU run leaves them, and its log line.
TEST_F(Runner, EveryDeviceFailureFallsBackToTheCpu) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  ASSERT_TRUE(StartDevice(VEXO_FAKE_OPENCL));
  struct Failure {
    const char* key;
    long at;
    const char* line;
  };
  const Failure failures[] = {
      {"fail_create_buffer_at", 1, "ERROR checkErr: clCreateBuffer (-4)"},
      {"fail_create_buffer_at", 3, "ERROR checkErr: clCreateBuffer (-4)"},
      {"fail_create_kernel", 1, "ERROR checkErr: clCreateKernel (-46)"},
      {"fail_write_at", 1, "ERROR checkErr: clEnqueueWriteBuffer (-5)"},
      {"fail_launch_at", 1, "ERROR checkErr: clEnqueueNDRangeKernel (-5)"},
      {"fail_read_at", 1, "ERROR checkErr: clEnqueueReadBuffer (-5)"},
  };
  const uint32_t w = 160, h = 600;
  const Image src = TestImage(w, h, 9);
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.65f;
  const char* name = "MP_calcPixelSyntheticExposePicture";
  const double deviceLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);

  // The reference: the same call with the CPU forced.
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  MP_Params cpuBlock = params;
  Image cpu = src;
  OpenCLManager::instance()->executeKernel(name, w, h, cpu.data(), cpu.data(), 6, 6, &cpuBlock, -1, 0, 0, true,
                                           true);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

  for (const bool stripes : {false, true}) {
    for (const Failure& f : failures) {
      SCOPED_TRACE(std::string(f.key) + (stripes ? " stripes" : " whole"));
      MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, deviceLimit);
      if (stripes) {
        MP_UI_SetUnitKernelMultiplier(50.0f);
        ForceStripes(w, h);
      } else {
        MP_UI_SetUnitKernelMultiplier(0.5f);
      }
      for (const char* key : {"fail_create_buffer_at", "fail_create_kernel", "fail_write_at", "fail_launch_at",
                              "fail_read_at", "create_buffer_calls", "write_calls", "launches", "read_calls"})
        fake.set(key, 0);
      fake.set(f.key, f.at);
      // Separate buffers: the source must survive, the destination gets the CPU result.
      Image in = src;
      Image out(src.size(), 7);
      MP_Params block = params;
      ::testing::internal::CaptureStdout();
      const int r = OpenCLManager::instance()->executeKernel(name, w, h, in.data(), out.data(), 6, 6, &block, -1,
                                                             0, 0, true, true);
      const std::string log = Captured();
      EXPECT_EQ(r, 0);
      EXPECT_EQ(in, src);
      EXPECT_EQ(out, cpu);
      EXPECT_NE(log.find(f.line), std::string::npos) << log;
      // The fall-back is a CPU run, which the log calls "komplett" also for stripes.
      EXPECT_NE(log.find(std::string(name) + "/CPU/komplett"), std::string::npos) << log;
      if (!stripes) {
        EXPECT_EQ(std::memcmp(&block, &cpuBlock, sizeof(MP_Params)), 0);
      }
      EXPECT_FALSE(OpenCLManager::instance()->hasPendingDeviceImage());
    }
  }
}

// A failing step that was to continue from an image kept on the device falls
// back on that image, not on the stale host copy.
TEST_F(Runner, FallbackAfterAKeptDeviceImageContinuesFromIt) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  ASSERT_TRUE(StartDevice(VEXO_FAKE_OPENCL));
  const uint32_t w = 128, h = 64;
  const Image src = TestImage(w, h, 11);
  MP_Params expose = ZeroParams();
  expose.p[0][0] = 0.8f;
  MP_Params convert = ZeroParams();
  SetSRGBRoundTrip(convert);
  const Image expected = Cpu("MP_calcPixelColorSpaceConversion",
                             Cpu("MP_calcPixelSyntheticExposePicture", src, w, h, expose), w, h, convert);
  OpenCLManager* m = OpenCLManager::instance();
  Image img = src;
  m->executeKernel("MP_calcPixelSyntheticExposePicture", w, h, img.data(), img.data(), 6, 6, &expose, -1, 0, 0,
                   true, false);
  ASSERT_TRUE(m->hasPendingDeviceImage());
  fake.set("launches", 0);
  fake.set("fail_launch_at", 1);
  ::testing::internal::CaptureStdout();
  m->executeKernel("MP_calcPixelColorSpaceConversion", w, h, img.data(), img.data(), 6, 6, &convert, -1, 0, 0,
                   false, true);
  Captured();
  EXPECT_LE(MaxDifference(expected, img), KernelTolerance("MP_calcPixelSyntheticExposePicture"));
}

// Every launch event is released, whole and in stripes.
TEST_F(Runner, NoEventIsLeftUnreleased) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  ASSERT_TRUE(StartDevice(VEXO_FAKE_OPENCL));
  const uint32_t w = 100, h = 600;
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.6f;
  Run("MP_calcPixelSyntheticExposePicture", TestImage(w, h), w, h, params);
  MP_UI_SetUnitKernelMultiplier(50.0f);
  ForceStripes(w, h);
  std::string log;
  Run("MP_calcPixelSyntheticExposePicture", TestImage(w, h), w, h, params, nullptr, &log);
  EXPECT_NE(log.find("zerlegt"), std::string::npos);
  EXPECT_GT(fake.get("events_created"), 4);
  EXPECT_EQ(fake.get("events_released"), fake.get("events_created"));
}

// Launches made outside the runner's clean-up leave their events listed:
// the manager releases them when it goes.
TEST_F(Runner, DestroyingTheManagerReleasesListedEvents) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  ASSERT_TRUE(StartDevice(VEXO_FAKE_OPENCL));
  MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
  const uint32_t w = 64, h = 16;
  const Image src = TestImage(w, h);
  Image out(src.size(), 0);
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.6f;
  ASSERT_TRUE(RunKernelDirect(OpenCLManager::instance(), MP_CALCMODE_OPENCL_CPU,
                              "MP_calcPixelSyntheticExposePicture", w, h, src.data(), out.data(), params));
  EXPECT_GT(fake.get("events_created"), fake.get("events_released"));
  OpenCLManager::destroyInstance();
  EXPECT_GT(fake.get("events_created"), 0);
  EXPECT_EQ(fake.get("events_released"), fake.get("events_created"));
}

// A pack smaller than one row would give launches of height 0, which newer
// runtimes accept and which would never finish the image: the CPU runs it.
TEST_F(Runner, APackBelowOneRowRunsOnTheCpuInsteadOfLaunchingNothing) {
  for (const char* library : {static_cast<const char*>(nullptr), VEXO_FAKE_OPENCL}) {
    SCOPED_TRACE(library ? "stand-in" : "PoCL");
    FakeRuntime fake;
    OpenCLManager::destroyInstance();
    OpenCLManager::setRuntimeLibraryForTests(QString());
    ASSERT_TRUE(StartDevice(library));
    MP_UI_SetMaxPixelPerKernelPack(1);  // 128 work-items per launch
    const uint32_t w = 300, h = 20;
    const Image src = TestImage(w, h);
    MP_Params params = ZeroParams();
    params.p[0][0] = 0.9f;
    int r = -99;
    std::string log;
    const Image out = Run("MP_calcPixelSyntheticExposePicture", src, w, h, params, &r, &log);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(out, Cpu("MP_calcPixelSyntheticExposePicture", src, w, h, params));
    EXPECT_NE(log.find("ERROR enqueueKernel: "), std::string::npos) << log;
    EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
    if (library) {
      EXPECT_EQ(fake.get("zero_launches"), 0);
    }
  }
}

TEST_F(Runner, OperatorNamesMustFitTheNameBuffer) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 8, h = 8;
  const Image src = TestImage(w, h);
  MP_Params params = ZeroParams();
  const std::string tooLong = "MP_calcPixelSyntheticExposePicture" + std::string(256, 'x');
  // The first 255 characters would still not be the operator, but a name cut
  // to the buffer must never run in place of the one asked for.
  int r = -1;
  std::string log;
  Image out = Run(tooLong.c_str(), src, w, h, params, &r, &log);
  EXPECT_EQ(out, src);
  EXPECT_EQ(r, MP_SUCCESS);
  EXPECT_NE(log.find("ERROR executeKernel: operator name missing or longer than 255"), std::string::npos);
  out = Run(nullptr, src, w, h, params, &r);
  EXPECT_EQ(out, src);
  // 255 characters fit: an unknown name leaves the image as it is.
  out = Run(std::string(255, 'y').c_str(), src, w, h, params, &r, &log);
  EXPECT_EQ(out, src);
  EXPECT_EQ(log.find("ERROR executeKernel"), std::string::npos);
}

// A forced CPU run is "CPU" and "komplett" in the log whatever the image size,
// also where the device would have run the image in stripes.
TEST_F(Runner, AForcedCpuRunIsLoggedWholeForEveryImageSize) {
  ASSERT_TRUE(StartDevice());
  const double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 0.0);
  MP_UI_SetUnitKernelMultiplier(50.0f);
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.7f;
  const char* name = "MP_calcPixelSyntheticExposePicture";
  struct Case {
    uint32_t w, h;
  };
  for (const Case c : {Case{64, 32}, Case{64, 549}, Case{64, 550}, Case{100, 1200}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    ForceStripes(c.w, c.h);
    const Image src = TestImage(c.w, c.h);
    std::string log;
    Run(name, src, c.w, c.h, params, nullptr, &log);
    if (c.h >= 550) {
      EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/zerlegt"), std::string::npos) << log;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const Image out = Run(name, src, c.w, c.h, params, nullptr, &log);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    EXPECT_EQ(out, Cpu(name, src, c.w, c.h, params));
    EXPECT_NE(log.find(std::string(name) + "/CPU/komplett(50,500),Err:0"), std::string::npos) << log;
    EXPECT_EQ(log.find("zerlegt"), std::string::npos) << log;
  }
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, cpuLimit);
}

TEST_F(Runner, CancelNeutralValuesAndForcedCpu) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 64, h = 32;
  const Image src = TestImage(w, h);
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.9f;
  std::string log;

  MP_UI_SetCancelRequest(1);
  EXPECT_EQ(Run("MP_calcPixelSyntheticExposePicture", src, w, h, params, nullptr, &log), src);
  EXPECT_EQ(log, "");
  MP_UI_SetCancelRequest(0);

  // manualbwpoint at its neutral values: skipped, no log line.
  MP_Params neutral = ZeroParams();
  neutral.p[1][0] = 1.0f;
  EXPECT_EQ(Run("MP_calcPixelmanualbwpoint", src, w, h, neutral, nullptr, &log), src);
  EXPECT_EQ(log, "");

  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  const Image out = Run("MP_calcPixelSyntheticExposePicture", src, w, h, params, nullptr, &log);
  EXPECT_EQ(out, Cpu("MP_calcPixelSyntheticExposePicture", src, w, h, params));
  EXPECT_NE(log.find("MP_calcPixelSyntheticExposePicture/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

  // A force-CPU flag keeps a measured kernel on the CPU.
  MP_SetKernelForceCPU("MP_calcPixelSyntheticExposePicture", 1);
  Run("MP_calcPixelSyntheticExposePicture", src, w, h, params, nullptr, &log);
  EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
}

// The runner and the pipeline ask one function where a step runs; a flag
// from kernel.ini other than 0 or 1 reads as 1.
TEST_F(Runner, ForceCpuFlagsReadAsZeroOrOne) {
  ASSERT_TRUE(StartDevice());
  const uint32_t w = 64, h = 32;
  const Image src = TestImage(w, h);
  MP_Params params = ZeroParams();
  params.p[0][0] = 0.9f;
  const char* const name = "MP_calcPixelSyntheticExposePicture";
  struct Case {
    uint32_t flag;
    bool cpuOnly;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{0xFFFFFFFFu, true}}) {
    SCOPED_TRACE(c.flag);
    MP_SetKernelForceCPU(name, c.flag);
    EXPECT_EQ(OpenCLManager::runsOnCpuOnly(name), c.cpuOnly);
    std::string log;
    Run(name, src, w, h, params, nullptr, &log);
    EXPECT_EQ(log.find("/CPU/komplett") != std::string::npos, c.cpuOnly) << log;
  }
  // Operators without a flag keep their class.
  EXPECT_TRUE(OpenCLManager::runsOnCpuOnly("MP_calcPixelDeNoiseLumIterHD"));
  EXPECT_FALSE(OpenCLManager::runsOnCpuOnly("MP_calcPixelNoSuchOperator"));
  EXPECT_FALSE(OpenCLManager::runsOnCpuOnly(nullptr));
}

// The kernel-size multiplier is an unclamped engine setting and the block
// comes from presets: extreme values give a bounded radius and the CPU
// operator's result on a sanitised block, never an undefined conversion.
TEST_F(Runner, ExtremeKernelMultipliersAndBlocksStayDefined) {
  const uint32_t w = 40, h = 24;
  const Image src = TestImage(w, h);
  const char* const name = "MP_calcPixelSyntheticExposePicture";
  MP_Params clean = ZeroParams();
  clean.p[0][0] = 0.9f;
  const Image expected = Cpu(name, src, w, h, clean);
  for (const float m :
       {std::numeric_limits<float>::infinity(), -1.0e30f, 3.0e38f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(m);
    MP_UI_SetUnitKernelMultiplier(m);
    MP_Params params = clean;
    params.p[7][3] = std::numeric_limits<float>::infinity();  // a cell the operator ignores
    int r = -1;
    const Image out = Run(name, src, w, h, params, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
