#include "services/app_services.h"

#include "services/exposure_host.h"

#include "core/colormath.h"

namespace {
CNoWindowPostProcessingDock g_defaultDock;
CNoWindowPostProcessingMainWindow g_defaultMainWindow;
IPPKernelRunner g_defaultRunner;
CNoWindowExposureHost g_defaultExposureHost;

SAppServices g_freshProgram;
SAppServices* g_pInstalled = nullptr;
}  // namespace

IPostProcessingDockState& SAppServices::postProcessingDock() const {
  return pPostProcessingDock ? *pPostProcessingDock : g_defaultDock;
}
IPostProcessingMainWindow& SAppServices::mainWindow() const {
  return pMainWindow ? *pMainWindow : g_defaultMainWindow;
}
IPPKernelRunner& SAppServices::kernelRunner() const { return pKernelRunner ? *pKernelRunner : g_defaultRunner; }
IExposureHost& SAppServices::exposureHost() const {
  return pExposureHost ? *pExposureHost : g_defaultExposureHost;
}

IExposureHost::~IExposureHost() = default;

void SetEngineLuminanceWeights(const SLuminanceWeights& weights) {
  if (weights) MP_UI_SetLuminanceWeights((*weights)[0], (*weights)[1], (*weights)[2]);
}
IExposureHost& ExposureHost() { return AppServices().exposureHost(); }

SAppServices& AppServices() { return g_pInstalled ? *g_pInstalled : g_freshProgram; }
void InstallAppServices(SAppServices* services) { g_pInstalled = services; }

CScopedAppServices::CScopedAppServices() : m_pPrevious(g_pInstalled) { g_pInstalled = &services; }
CScopedAppServices::~CScopedAppServices() { g_pInstalled = m_pPrevious; }
