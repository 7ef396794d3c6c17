#pragma once
// What the post-processing pipeline reaches of the rest of the program: the
// post-processing dock, the main window, the options window, the current
// image series and the kernel runner.
//
// Every value a run reads of the windows comes in its render recipe
// (services/pp_recipe.h); what stays here are the dock's operator
// definitions, the main window's notifications, the options, the series
// and the kernel runner. The "CNoWindow" classes answer as a freshly
// started program does, so presets load and runs work without any window.
// The app layer's service context (services/app_services.h) holds the owners.

#include <QString>

#include <cstdint>

#include "services/pp_recipe.h"

struct MP_Params;

// --- Post-processing dock -----------------------------------------------------------

// The dock as the pipeline's presets and the render recipe need it.
class IPostProcessingDockState {
 public:
  virtual ~IPostProcessingDockState();
  // True when the loaded operator definitions define the operator.
  virtual bool HasOperatorKernel(const QString& kernel) const = 0;
  // GUI thread: the dock's part of a render recipe as the controls stand now.
  virtual SPPDockValues RenderValues() const = 0;
};

// Without a dock: every catalogue operator is known and the panels are neutral.
class CNoWindowPostProcessingDock : public IPostProcessingDockState {
 public:
  bool HasOperatorKernel(const QString& kernel) const override;
  SPPDockValues RenderValues() const override;
};

// --- Main window ------------------------------------------------------------------------

class IPostProcessingMainWindow {
 public:
  virtual ~IPostProcessingMainWindow();
  virtual void centerPreviewOnce() = 0;
  virtual void enableSaveAction() = 0;
  // Counts one more change and returns the new count.
  virtual int incrementChangeCounter() = 0;
  // The timeline dock's deselectAll.
  virtual void deselectTimeline() = 0;
  virtual void updateWindowTitle() = 0;
  // The image preview's finishChange and setChangePending.
  virtual void finishPreviewChange(bool changed) = 0;
  virtual void setPreviewChangePending(bool pending) = 0;
  // Usage statistics (may be absent).
  virtual bool hasStatistics() const = 0;
  virtual void addToCounter(const QString& counter, int value) = 0;
  // A critical error that the user must see (a message box with one OK
  // button).
  virtual void showCriticalError(const QString& title, const QString& text) = 0;
};

// Without a main window: nothing to tell, no statistics, and a critical
// error goes to the standard output.
class CNoWindowPostProcessingMainWindow : public IPostProcessingMainWindow {
 public:
  void centerPreviewOnce() override {}
  void enableSaveAction() override {}
  int incrementChangeCounter() override { return 0; }
  void deselectTimeline() override {}
  void updateWindowTitle() override {}
  void finishPreviewChange(bool) override {}
  void setPreviewChangePending(bool) override {}
  bool hasStatistics() const override { return false; }
  void addToCounter(const QString&, int) override {}
  void showCriticalError(const QString& title, const QString& text) override;
};

// --- Image series -----------------------------------------------------------------------

class IPostProcessingSeries {
 public:
  virtual ~IPostProcessingSeries();
  // The series' depth map (RGB48) and its size; null when it has none.
  virtual const uint16_t* getDepthMap(int* width, int* height) const = 0;
  // Builds the adjustment mask of `maskMode` for the image in the operator
  // masks (nothing for a mode of 0 or below).
  virtual void CalcAdjustmentMasks(uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                                   int unused, int maskMode, float value) = 0;
};

// --- Kernel runner ----------------------------------------------------------------------

class IPPKernelRunner {
 public:
  virtual ~IPPKernelRunner();
  // OpenCLManager::executeKernel's arguments and result; the default hands
  // the call to the OpenCL manager.
  virtual int executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                            uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                            int progressStepId, float progressBase, float progressScale, bool upload,
                            bool readBack);
};
