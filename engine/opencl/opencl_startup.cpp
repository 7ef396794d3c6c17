#include "opencl/opencl_startup.h"

#include <QDir>
#include <QProcess>

#include <cstdint>
#include <iostream>

#include "mp_types.h"
#include "opencl/opencl_deps.h"
#include "opencl/opencl_manager.h"

namespace {
// The probe only loads a library and asks one question.
constexpr int kProbeTimeoutMs = 30000;
}  // namespace

QString MP_OpenCLProbeFileName() { return QStringLiteral("devprobe"); }

int MP_RunOpenCLProbe(const QString& programFolder) {
  const QString program = QDir(programFolder).absoluteFilePath(MP_OpenCLProbeFileName());
  QProcess probe;
  probe.setProgram(program);
  probe.setArguments({});
  probe.setProcessChannelMode(QProcess::ForwardedChannels);
  probe.start();
  if (!probe.waitForStarted(kProbeTimeoutMs)) return MP_OPENCL_PROBE_NOT_USABLE;
  if (!probe.waitForFinished(kProbeTimeoutMs)) {
    probe.kill();
    probe.waitForFinished();
    return MP_OPENCL_PROBE_NOT_USABLE;
  }
  if (probe.exitStatus() != QProcess::NormalExit) return MP_OPENCL_PROBE_NOT_USABLE;
  // The exit status is one byte; the probe's codes are signed.
  return int(int8_t(uint8_t(probe.exitCode() & 0xFF)));
}

bool MP_StartOpenCL(int probeResult) {
  bool ok = probeResult == 0;
  OpenCLManager* manager = OpenCLManager::instance();
  if (ok) ok = manager->load();
  if (ok) {
    const int result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << result << std::endl;
    ok = result == 0;
  }
  if (ok) {
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    std::cout << "GPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU)
              << " Megapixel" << std::endl;
    std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
    ok = manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
  }
  if (!ok) {
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    return false;
  }
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  if (!manager->loadKernelIni()) {
    manager->checkKernelSpeeds();
    manager->saveKernelIni();
  }
  manager->calcPixelPerKernelPack();
  return true;
}
