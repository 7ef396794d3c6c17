// OpenCL at start-up: the probe run from the program folder, the start-up
// sequence, kernel.ini over simulated starts and the speed decision.

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine.h"
#include "core/parameters.h"
#include "framework/classification.h"
#include "kernel_test_support.h"
#include "opencl/opencl_startup.h"
#include "opencl_test_support.h"
#include "probe_env.h"

namespace {

// --- The probe, as the program's start-up runs it ----------------------------------

TEST(OpenCLProbe, ExitCodesArriveAsSignedBytes) {
  const struct {
    const char* label;
    ProbeRuntime runtime;
    const char* platformResult;
    int expected;
  } cases[] = {
      {"working runtime", ProbeRuntime::System, nullptr, 0},
      {"missing runtime", ProbeRuntime::Missing, nullptr, -3},
      {"no clGetPlatformIDs", ProbeRuntime::NoPlatformIDs, nullptr, -4},
      {"platform query fails", ProbeRuntime::Fake, "-1001", -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir probeDir;
    QTemporaryDir runtimeDir;
    const QString folder = CopyProbeInto(probeDir);
    ScopedEnv path("LD_LIBRARY_PATH", PrepareRuntimeFolder(runtimeDir, c.runtime));
    ScopedEnv result("FAKECL_PLATFORM_RESULT", c.platformResult ? QByteArray(c.platformResult) : QByteArray());
    EXPECT_EQ(MP_RunOpenCLProbe(folder), c.expected);
  }
}

TEST(OpenCLProbe, ACrashedOrMissingProbeIsNotUsable) {
  QTemporaryDir probeDir;
  QTemporaryDir runtimeDir;
  const QString folder = CopyProbeInto(probeDir);
  {
    ScopedEnv path("LD_LIBRARY_PATH", PrepareRuntimeFolder(runtimeDir, ProbeRuntime::Fake));
    ScopedEnv crash("FAKECL_CRASH", "1");
    EXPECT_EQ(MP_RunOpenCLProbe(folder), MP_OPENCL_PROBE_NOT_USABLE);
  }
  QTemporaryDir empty;
  EXPECT_EQ(MP_RunOpenCLProbe(empty.path()), MP_OPENCL_PROBE_NOT_USABLE);
}

// --- Start-up sequence and kernel.ini ------------------------------------------------

class Startup : public OpenCLTest {
 protected:
  void SetUp() override {
    OpenCLTest::SetUp();
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_ResetKernelForceCPU();
    OpenCLManager::setKernelIniCounter(0);
    RegisterColourOperators();
  }
  void TearDown() override {
    MP_ResetKernelForceCPU();
    OpenCLManager::setKernelIniCounter(0);
    MP_InitParameterCells();
    OpenCLTest::TearDown();
  }

  // One program start on these machines: the GPU mode asks for PoCL's CPU
  // device. Returns whether OpenCL is used; `measured` tells whether the
  // speed test ran.
  bool SimulatedStart(bool* measured = nullptr) {
    OpenCLManager::destroyInstance();
    OpenCLManager::setGpuDeviceTypeForTests(CL_DEVICE_TYPE_CPU);
    ::testing::internal::CaptureStdout();
    const bool used = MP_StartOpenCL(0);
    const std::string out = Captured();
    if (measured) *measured = out.find("Checking kernel specific execution speeds") != std::string::npos;
    return used;
  }

  static void WriteIni(const QList<QPair<QString, QVariant>>& values) {
    QDir().mkpath(QFileInfo(OpenCLManager::kernelIniPath()).absolutePath());
    QSettings s(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
    s.clear();
    for (const auto& [k, v] : values) s.setValue(k, v);
  }
  static uint32_t IniValue(const char* key) {
    return QSettings(OpenCLManager::kernelIniPath(), QSettings::IniFormat).value(key).toUInt();
  }
};

TEST_F(Startup, ProbeFailureOrMissingRuntimeKeepsTheCpu) {
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e9);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(MP_StartOpenCL(-3));
  EXPECT_EQ(Captured(), "");  // not even loaded
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);

  OpenCLManager::destroyInstance();
  OpenCLManager::setRuntimeLibraryForTests("/nonexistent/libOpenCL.so.1");
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(MP_StartOpenCL(0));
  EXPECT_EQ(Captured(), "OpenCL.dll could not be loaded\n");
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
}

TEST_F(Startup, NoGpuDeviceKeepsTheCpu) {
  // Without the test hook the GPU mode finds no device on these machines.
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(MP_StartOpenCL(0));
  const std::string out = Captured();
  EXPECT_NE(out.find("g_OpenCLManager.setMaxMemAllocSize finished, error: -1"), std::string::npos);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
  EXPECT_FALSE(QFileInfo::exists(OpenCLManager::kernelIniPath()));
}

TEST_F(Startup, FirstStartMeasuresAndWritesTheFile) {
  bool measured = false;
  ASSERT_TRUE(SimulatedStart(&measured));
  EXPECT_TRUE(measured);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
  EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
  EXPECT_FALSE(OpenCLManager::instance()->hasPendingDeviceImage());

  QSettings s(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
  const QStringList keys = s.allKeys();
  EXPECT_EQ(keys.size(), 15);
  EXPECT_EQ(s.value("forceCPU_MP_loaded").toUInt(), 0u);
  for (const char* key : {"forceCPU_MP_calcPixelReExposePicture", "forceCPU_MP_calcPixelHDRsatlig",
                          "forceCPU_MP_calcPixelColorSpaceConversion"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
    EXPECT_LE(s.value(key).toUInt(), 1u);
  }
  // The HDR flags are written but never set.
  EXPECT_EQ(s.value("forceCPU_MP_calcPixelHDRlinear").toUInt(), 0u);
  // The measured flags are the engine's.
  EXPECT_EQ(s.value("forceCPU_MP_calcPixelSyntheticExposePicture").toUInt(),
            MP_GetKernelForceCPU("MP_calcPixelSyntheticExposePicture"));
  EXPECT_EQ(s.value("forceCPU_MP_calcPixelHDLumSharpen").toUInt(),
            s.value("forceCPU_MP_calcPixelDeNoiseLumHD").toUInt());
}

TEST_F(Startup, FlagsAreReadForNineteenStartsAndMeasuredOnTheTwentieth) {
  WriteIni({{"forceCPU_MP_loaded", 17},
            {"forceCPU_MP_calcPixelSyntheticExposePicture", 1},
            {"forceCPU_MP_calcPixelColorSpaceConversion", 0},
            {"forceCPU_MP_calcPixelHDRlinear", 1}});
  bool measured = true;
  ASSERT_TRUE(SimulatedStart(&measured));
  EXPECT_FALSE(measured);
  EXPECT_EQ(IniValue("forceCPU_MP_loaded"), 18u);
  EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelSyntheticExposePicture"), 1u);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelSyntheticExposePicture"), 1);
  EXPECT_EQ(MP_IsCPUOnlyOperator("MP_calcPixelColorSpaceConversion"), 0);
  EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelHDRlinear"), 0u);  // not read from the file

  ASSERT_TRUE(SimulatedStart(&measured));
  EXPECT_FALSE(measured);
  EXPECT_EQ(IniValue("forceCPU_MP_loaded"), 19u);

  ASSERT_TRUE(SimulatedStart(&measured));
  EXPECT_TRUE(measured);
  EXPECT_EQ(IniValue("forceCPU_MP_loaded"), 0u);
  EXPECT_EQ(IniValue("forceCPU_MP_calcPixelHDRlinear"), 0u);
}

TEST_F(Startup, AFileWithoutKeysCountsFromOne) {
  WriteIni({{"unrelated", 5}});
  MP_SetKernelForceCPU("MP_calcPixelColorSpaceConversion", 1);
  OpenCLManager* m = OpenCLManager::instance();
  EXPECT_TRUE(m->loadKernelIni());
  EXPECT_EQ(OpenCLManager::kernelIniCounter(), 1u);
  EXPECT_EQ(IniValue("forceCPU_MP_loaded"), 1u);
  EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelColorSpaceConversion"), 0u);
  QFile::remove(OpenCLManager::kernelIniPath());
  EXPECT_FALSE(m->loadKernelIni());
}

TEST(KernelSpeed, TheCpuWinsBelowTheSinglePrecisionRatio) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double cpu, copy, device;
    bool cpuWins;
  } cases[] = {
      {98.0, 0.0, 100.0, true},                               // 0.98 lies below the single-precision 0.98
      {98.1, 0.0, 100.0, false}, {50.0, 60.0, 100.0, false},  // the copy time counts for the CPU side
      {99.0, -5.0, 100.0, true},                              // a negative copy time lowers it
      {10.0, 0.0, 0.0, false},                                // an infinite ratio: the device wins
      {inf, 0.0, 1.0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OpenCLManager::cpuWinsKernelSpeed(c.cpu, c.copy, c.device), c.cpuWins)
        << c.cpu << " " << c.copy << " " << c.device;
}

}  // namespace
