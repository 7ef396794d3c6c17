#include "services/app_services.h"

#include "services/exposure_host.h"

namespace {
IPostProcessingDockState g_defaultDock;
IPostProcessingMainWindow g_defaultMainWindow;
IPostProcessingOptions g_defaultOptions;
IPPKernelRunner g_defaultRunner;
// The exposures' surroundings while no window has installed its host.
class CNoWindowExposureHost : public IExposureHost {
 public:
  SRawDevelopmentOptions rawDevelopmentOptions() const override { return SRawDevelopmentOptions(); }
  bool isVideoLoaded() const override { return false; }
  bool isFilterMode() const override { return false; }
  QString importApplication() const override { return QString(); }
  bool hasExposureDock() const override { return false; }
  int weightPresetIndex() const override { return 0; }
  int masterMode() const override { return 2; }
  bool viewGammaChecked() const override { return false; }
  float sigmoidRelativeValue() const override { return 0.5f; }
  void onSeriesCalculation() override {}
  void refreshCompareDock() override {}
  void reportLargestImageLoaded(int64_t) override {}
};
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
IPostProcessingOptions& SAppServices::options() const { return pOptions ? *pOptions : g_defaultOptions; }
IPPKernelRunner& SAppServices::kernelRunner() const { return pKernelRunner ? *pKernelRunner : g_defaultRunner; }
IExposureHost& SAppServices::exposureHost() const {
  return pExposureHost ? *pExposureHost : g_defaultExposureHost;
}

IExposureHost::~IExposureHost() = default;
IExposureHost& ExposureHost() { return AppServices().exposureHost(); }

SAppServices& AppServices() { return g_pInstalled ? *g_pInstalled : g_freshProgram; }
void InstallAppServices(SAppServices* services) { g_pInstalled = services; }

CScopedAppServices::CScopedAppServices() : m_pPrevious(g_pInstalled) { g_pInstalled = &services; }
CScopedAppServices::~CScopedAppServices() { g_pInstalled = m_pPrevious; }
