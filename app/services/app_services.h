#pragma once
// The services the app layer reads from the windows above it: the
// post-processing dock's controls, the main window, the options window, the
// current image series, the active progress scope and the kernel runner.
//
// One context for the layer. The composition root creates it, fills in the
// owners it has built and installs it once; tests build their own with fakes
// (CScopedAppServices). A service left null reads as on a freshly started
// program: the default dock, main window and options, no series, no
// progress scope, the OpenCL manager's kernel runner.

#include "postprocessing/pp_services.h"
#include "progress/progress.h"

struct SAppServices {
  IPostProcessingDockState* pPostProcessingDock = nullptr;
  IPostProcessingMainWindow* pMainWindow = nullptr;
  IPostProcessingOptions* pOptions = nullptr;
  IPostProcessingSeries* pSeries = nullptr;    // the program's current series
  IProgressScope* pProgressScope = nullptr;    // the active scope (one at a time)
  IPPKernelRunner* pKernelRunner = nullptr;    // every operator call of the pipeline

  // The owner, or the fresh-program default.
  IPostProcessingDockState& postProcessingDock() const;
  IPostProcessingMainWindow& mainWindow() const;
  IPostProcessingOptions& options() const;
  IPPKernelRunner& kernelRunner() const;
};

// The installed context; a fresh-program context until one is installed.
SAppServices& AppServices();
// Installs a context the caller keeps alive (null: the fresh-program one).
void InstallAppServices(SAppServices* services);

// Installs its own context for its lifetime and puts the previous one back.
class CScopedAppServices {
 public:
  CScopedAppServices();
  ~CScopedAppServices();
  CScopedAppServices(const CScopedAppServices&) = delete;
  CScopedAppServices& operator=(const CScopedAppServices&) = delete;

  SAppServices services;

 private:
  SAppServices* m_pPrevious;
};
