#include "startup/engine_startup.h"

#include <FreeImage.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "core/engine.h"
#include "core/taskpool.h"
#include "lifecycle/engine_lifecycle.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"
#include "opencl/opencl_startup.h"
#include "progress/progress.h"

namespace {
const std::string kUnderscores(61, '_');

void FreeImageMessageHandler(FREE_IMAGE_FORMAT format, const char* message) {
  std::fputs(ImageLibraryMessageText(int(format), message).toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}
}  // namespace

void StartEngine(const QString& programFolder, int idealThreadCount, int screenWidth, int screenHeight) {
  const QByteArray textures = (programFolder + QStringLiteral("/textures/")).toLocal8Bit();
  MP_UI_InitEngine(textures.constData(), idealThreadCount, screenWidth, screenHeight);
  // Operator progress reaches the active progress scope.
  InstallEngineProgressSink();
  std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << " (ReadValue: " << idealThreadCount
            << ")" << std::endl;
  std::cout << "Setting Screen Resolution: " << screenWidth << " x " << screenHeight << std::endl;
  std::cout << kUnderscores << std::endl;
  std::cout << "Checking availability of calculation methods" << std::endl;
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kCpuMaxAllocBytes);
  std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU) << " Megapixel"
            << std::endl;
}

int StartOpenCL(const QString& programFolder) {
  const int probe = MP_RunOpenCLProbe(programFolder);
  std::cout << MP_OpenCLProbeFileName().toStdString() << " = " << probe << std::endl;
  const int errorFlag = MP_StartOpenCL(probe) ? 0 : -1;
  std::cout << "siErrorFlag: " << errorFlag << std::endl;
  if (errorFlag) {
    std::cout << "OpenCL init failed" << std::endl;
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
  } else {
    std::cout << "OpenCL init successful" << std::endl;
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
  }
  std::cout << kUnderscores << std::endl;
  std::cout << "OpenCL initialisation finished" << std::endl;
  return errorFlag;
}

QString ImageLibraryMessageText(int format, const char* message) {
  QString text = QStringLiteral("\n*** ");
  if (format != FIF_UNKNOWN) {
    const char* name = FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format));
    text += QString::asprintf("%s Format\n", name ? name : "");
  }
  text += QString::asprintf("%s\n", message ? message : "");
  text += QStringLiteral(" ***\n");
  return text;
}

void InstallImageLibraryMessageHandler() { FreeImage_SetOutputMessage(&FreeImageMessageHandler); }

void StopEngine() {
  MP_UI_ReleaseEngine();
  OpenCLManager::destroyInstance();
}
