// Kernel speed test and the kernel settings file: for a few kernels the
// program measures once whether the device or the CPU runs them faster and
// keeps the answer as a per-kernel force-CPU flag in kernel.ini, which also
// counts starts so that the measurement repeats every twentieth start.

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"
#include "opencl/opencl_deps.h"
#include "opencl/opencl_manager.h"
#include "core/settings_file.h"

namespace {

const char* const kSeparator = "_____________________________________________________________";
const char* const kCounterKey = "forceCPU_MP_loaded";
const char* const kKeyPrefix = "forceCPU_";

// The flagged kernels in the order of the file; `read` marks the eight whose
// flags are taken from the file.
struct KernelFlag {
  const char* kernel;
  bool read;
};
constexpr KernelFlag kKernelFlags[] = {
    {"MP_calcPixelReExposePicture", true},   {"MP_calcPixelSyntheticExposePicture", true},
    {"MP_calcPixelColorIntensity", true},    {"MP_calcPixelDeNoiseMedian", true},
    {"MP_calcPixelSharpen", true},           {"MP_calcPixelColorSpaceConversion", true},
    {"MP_calcPixelDeNoiseLumHD", true},      {"MP_calcPixelHDLumSharpen", true},
    {"MP_calcPixelHDRlumentropy", false},    {"MP_calcPixelHDRlumrgb", false},
    {"MP_calcPixelHDRlinear", false},        {"MP_calcPixelHDRloglinear", false},
    {"MP_calcPixelHDRquadriclinear", false}, {"MP_calcPixelHDRsatlig", false},
};
static_assert(std::size(kKernelFlags) == 14);

// Starts counted since the last measurement (0..19), engine state.
uint32_t g_kernelIniCounter = 0;

constexpr int kTestSide = 700;
constexpr int kTestSideLumHD = 500;

QString Key(const char* kernel) { return QLatin1String(kKeyPrefix) + QLatin1String(kernel); }

// Identity points p[row][0..11] = 0, 0, 0.2, 0.2, ..., 1, 1.
void IdentityPoints(MP_Params& p, int row) {
  for (int i = 0; i < 6; ++i) p.p[row][2 * i] = p.p[row][2 * i + 1] = 0.2f * float(i);
}

// Rows of the colour-intensity runs, also used for the copy time.
void ColorIntensityRows(MP_Params& p) {
  p.p[0][0] = 0.4f;
  IdentityPoints(p, 1);
  p.p[2][0] = 0.0f;
  p.p[2][1] = 100.0f;
  for (float& v : p.p[3]) v = 0.0f;
  p.p[4][0] = 0.0f;
  p.p[4][1] = 100.0f;
}

}  // namespace

uint32_t OpenCLManager::kernelIniCounter() { return g_kernelIniCounter; }
void OpenCLManager::setKernelIniCounter(uint32_t value) { g_kernelIniCounter = value; }

bool OpenCLManager::cpuWinsKernelSpeed(double cpuMs, double copyTimeMs, double deviceMs) {
  return double(0.98f) > (cpuMs + copyTimeMs) / deviceMs;
}

QString OpenCLManager::kernelIniPath() { return QDir::homePath() + QStringLiteral("/Vexo/kernel.ini"); }

bool OpenCLManager::loadKernelIni() {
  const QString path = kernelIniPath();
  if (!QFileInfo::exists(path)) return false;
  CReadOnlySettings settings(path);
  const uint32_t counter = settings.value(QLatin1String(kCounterKey)).toUInt() + 1;
  if (counter >= 20) {
    g_kernelIniCounter = 0;
    return false;
  }
  g_kernelIniCounter = counter;
  for (const KernelFlag& flag : kKernelFlags)
    if (flag.read) MP_SetKernelForceCPU(flag.kernel, settings.value(Key(flag.kernel)).toUInt());
  UpdateSettingsFile(path, [&](QSettings& s) { s.setValue(QLatin1String(kCounterKey), counter); });
  return true;
}

void OpenCLManager::saveKernelIni() {
  const QString path = kernelIniPath();
  const bool written = UpdateSettingsFile(path, [&](QSettings& settings) {
    settings.setValue(QLatin1String(kCounterKey), g_kernelIniCounter);
    for (const KernelFlag& flag : kKernelFlags)
      settings.setValue(Key(flag.kernel), MP_GetKernelForceCPU(flag.kernel));
  });
  if (!written)
    std::cout << "ERROR saveKernelIni: " << path.toLocal8Bit().constData() << " not written" << std::endl;
}

int OpenCLManager::compareKernelSpeed(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                      uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel,
                                      MP_Params* params, bool upload, bool readBack, double copyTimeMs) {
  MP_UI_SetLogging(0);
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  MP_StartTimer();
  executeKernel(name, width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params, -1, 0.0f,
                0.0f, upload, readBack);
  const double cpu = MP_GetTimerMs();

  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  MP_StartTimer();
  executeKernel(name, width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params, -1, 0.0f,
                0.0f, upload, readBack);
  const double device = MP_GetTimerMs();

  const bool cpuWins = cpuWinsKernelSpeed(cpu, copyTimeMs, device);
  if (cpuWins) std::cout << name << " --> CPU: " << cpu << " vs GPU: " << device << std::endl;
  else std::cout << name << " --> GPU: " << device << " vs CPU: " << cpu << std::endl;
  MP_UI_SetLogging(1);
  return cpuWins ? 1 : 0;
}

void OpenCLManager::checkKernelSpeeds() {
  const double startTicks = MP_GetTicks();
  std::cout << kSeparator << std::endl;
  std::cout << "Checking kernel specific execution speeds" << std::endl;

  const size_t count = size_t(kTestSide) * kTestSide * 3;
  auto* source = static_cast<uint16_t*>(std::malloc(count * sizeof(uint16_t)));
  auto* destination = static_cast<uint16_t*>(std::malloc(count * sizeof(uint16_t)));
  if (source && destination) {
    for (size_t i = 0; i < count; ++i) source[i] = uint16_t(std::rand() % 32767);

    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_SetBlockEngineSettings(&params);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;

    const uint32_t side = kTestSide;
    const char* const intensity = "MP_calcPixelColorIntensity";
    std::cout << "Calulating GPU buffer copy time ..." << std::endl;
    ColorIntensityRows(params);
    executeKernel(intensity, side, side, source, destination, 6, 6, &params, -1, 0.0f, 0.0f, true, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_StartTimer();
    executeKernel(intensity, side, side, source, destination, 6, 6, &params, -1, 0.0f, 0.0f, true, true);
    const double with = MP_GetTimerMs();
    executeKernel(intensity, side, side, source, destination, 6, 6, &params, -1, 0.0f, 0.0f, true, false);
    MP_StartTimer();
    executeKernel(intensity, side, side, source, destination, 6, 6, &params, -1, 0.0f, 0.0f, false, false);
    const double without = MP_GetTimerMs();
    const double copy = with - without;
    std::cout << "Time with Buffercopy: " << with << std::endl;
    std::cout << "Time without Buffercopy: " << without << std::endl;
    std::cout << "Time Buffercopy: " << copy << std::endl;

    auto compare = [&](const char* kernel, uint32_t s) {
      return uint32_t(compareKernelSpeed(kernel, s, s, source, destination, 6, 6, &params, false, false, copy));
    };
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    MP_SetKernelForceCPU("MP_calcPixelReExposePicture", compare("MP_calcPixelReExposePicture", side));
    params.p[0][0] = 0.4f;
    MP_SetKernelForceCPU("MP_calcPixelSyntheticExposePicture",
                         compare("MP_calcPixelSyntheticExposePicture", side));
    ColorIntensityRows(params);
    MP_SetKernelForceCPU(intensity, compare(intensity, side));
    params.p[0][0] = 0.5f;
    MP_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", compare("MP_calcPixelDeNoiseMedian", side));
    MP_SetKernelForceCPU("MP_calcPixelSharpen", compare("MP_calcPixelSharpen", side));
    for (int i = 0; i <= 8; ++i) params.p[0][i] = 0.5f;
    MP_SetKernelForceCPU("MP_calcPixelColorSpaceConversion", compare("MP_calcPixelColorSpaceConversion", side));
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.445f;
    IdentityPoints(params, 2);
    params.p[3][0] = 0.0f;
    params.p[3][1] = 100.0f;
    for (float& v : params.p[4]) v = 0.0f;
    const uint32_t lumHD = compare("MP_calcPixelDeNoiseLumHD", kTestSideLumHD);
    MP_SetKernelForceCPU("MP_calcPixelDeNoiseLumHD", lumHD);
    MP_SetKernelForceCPU("MP_calcPixelHDLumSharpen", lumHD);
  }
  // The last runs kept their results on the device; they belong to the test
  // images, which go now.
  releaseDeviceImages();
  std::free(source);
  std::free(destination);
  std::cout << "compareKernelSpeeds: " << MP_GetElapsedMs(startTicks) << " ms" << std::endl;
}
