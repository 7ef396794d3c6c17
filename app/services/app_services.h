#pragma once
// The services the app layer reads from the windows above it: the
// post-processing dock's controls, the main window, the settings, the
// active progress scope, the kernel runner, the windows' side of the
// exposures and the maker of progress windows. A run's series comes in its
// render recipe, not from here.
//
// One context for the layer. The composition root creates it, fills in the
// owners it has built and installs it once; tests build their own with fakes
// (CScopedAppServices). A service left null reads as on a freshly started
// program: the default dock, main window and options, no progress scope,
// the OpenCL manager's kernel runner, the RAW import defaults for the
// exposures and no progress window.

#include "services/pp_services.h"

class COptionsStore;
class CExposureSeries;
class IExposureHost;
class IProgressScope;
class IProgressWindow;
class QString;

// Creates a hidden progress window with the base title; null: no window.
using ProgressWindowFactory = IProgressWindow* (*)(const QString& title);

struct SAppServices {
  IPostProcessingDockState* pPostProcessingDock = nullptr;
  IPostProcessingMainWindow* pMainWindow = nullptr;
  const COptionsStore* pSettings = nullptr;  // the program's settings (options_store.h)
  IProgressScope* pProgressScope = nullptr;  // the active scope (one at a time)
  IPPKernelRunner* pKernelRunner = nullptr;  // every operator call of the pipeline
  IExposureHost* pExposureHost = nullptr;    // what exposures and the series read of the windows
  // The progress scopes' windows (null: a scope shows nothing).
  ProgressWindowFactory progressWindowFactory = nullptr;
  // The most recently constructed exposure series still alive: the one
  // being loaded, whose camera names the RAW profiles (kept by the series).
  CExposureSeries* pNewestExposureSeries = nullptr;

  // The owner, or the fresh-program default.
  IPostProcessingDockState& postProcessingDock() const;
  IPostProcessingMainWindow& mainWindow() const;
  IPPKernelRunner& kernelRunner() const;
  IExposureHost& exposureHost() const;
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
