#include "services/pp_services.h"

#include <iostream>

#include "framework/catalogue.h"
#include "opencl/opencl_manager.h"

IPostProcessingDockState::~IPostProcessingDockState() = default;
IPostProcessingMainWindow::~IPostProcessingMainWindow() = default;
IPostProcessingSeries::~IPostProcessingSeries() = default;
IPPKernelRunner::~IPPKernelRunner() = default;

bool CNoWindowPostProcessingDock::HasOperatorKernel(const QString& kernel) const {
  const QByteArray name = kernel.toLatin1();
  return MP_FindCatalogueIndex(std::string_view(name.constData(), size_t(name.size()))) >= 0;
}

SPPDockValues CNoWindowPostProcessingDock::RenderValues() const { return SPPDockValues(); }

void CNoWindowPostProcessingMainWindow::showCriticalError(const QString& title, const QString& text) {
  std::cout << title.toLocal8Bit().constData() << ": " << text.toLocal8Bit().constData() << std::endl;
}

int IPPKernelRunner::executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                   uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel,
                                   MP_Params* params, int progressStepId, float progressBase, float progressScale,
                                   bool upload, bool readBack) {
  return OpenCLManager::instance()->executeKernel(name, width, height, source, destination, srcBytesPerPixel,
                                                  dstBytesPerPixel, params, progressStepId, progressBase,
                                                  progressScale, upload, readBack);
}
