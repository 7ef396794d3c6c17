#include "startup/engine_startup.h"

#include <cstdio>

#include "core/engine.h"
#include "lifecycle/engine_lifecycle.h"
#include "progress/progress.h"
#include "opencl/opencl_manager.h"
#include "opencl/opencl_startup.h"
#include "mp_types.h"

void StartEngine(const QString& programFolder, int idealThreadCount, int screenWidth,
                 int screenHeight) {
  const QByteArray textures = (programFolder + QStringLiteral("/textures/")).toLatin1();
  MP_UI_InitEngine(textures.constData(), idealThreadCount, screenWidth, screenHeight);
  // Operator progress reaches the active progress scope.
  InstallEngineProgressSink();
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kCpuMaxAllocBytes);
  std::printf("CPU -> possible maximum picture size: %g Megapixel\n",
              MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU));
  std::fflush(stdout);
}

bool StartOpenCL(const QString& programFolder) {
  return MP_StartOpenCL(MP_RunOpenCLProbe(programFolder));
}

void StopEngine() {
  MP_UI_ReleaseEngine();
  OpenCLManager::destroyInstance();
}
