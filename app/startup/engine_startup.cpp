#include "startup/engine_startup.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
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

// libtiff's messages for the files the image library opens, through the
// same handler as the library's own.
void TiffMessage(bool error, const char* module, const char* format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  const QString line = TiffMessageLine(error, module, text);
  if (line.isEmpty()) return;
  FreeImageMessageHandler(FIF_TIFF, line.toLocal8Bit().constData());
}
void TiffWarning(const char* module, const char* format, va_list args) {
  TiffMessage(false, module, format, args);
}
void TiffError(const char* module, const char* format, va_list args) { TiffMessage(true, module, format, args); }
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

QString TiffMessageLine(bool error, const char* module, const char* text) {
  const char* t = text ? text : "";
  // The image library asks libtiff about every EXIF tag of a TIFF it reads,
  // and libtiff names each tag it has no definition for (cameras' and
  // editors' private ones): neither says anything about the file.
  if (std::strstr(t, "unknown tag") || std::strncmp(t, "Unknown field with tag", 22) == 0) return {};
  const QString where = module && *module ? QString::fromLocal8Bit(module) + QStringLiteral(": ") : QString();
  return (error ? QStringLiteral("TIFF error: ") : QStringLiteral("TIFF warning: ")) + where +
         QString::fromLocal8Bit(t);
}

void InstallImageLibraryMessageHandler() {
  FreeImage_SetOutputMessage(&FreeImageMessageHandler);
  TIFFSetWarningHandler(&TiffWarning);
  TIFFSetErrorHandler(&TiffError);
}

void StopEngine() {
  MP_UI_ReleaseEngine();
  OpenCLManager::destroyInstance();
}
