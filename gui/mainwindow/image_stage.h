#pragma once
// CImageStage: the workspace's side of IImageStage for the export and open
// controllers: the pictures the display stage shows, the preview
// and its mode, the presets dock's tile previews, the enlargement's render
// settings (the super-resolution panel's, or a test's) and its compare
// window.

#include <memory>

#include "mainwindow/main_window_shell.h"

class IDisplayStage;
class ISuperResolutionOptions;
struct SWindowActions;
struct SWindowViews;

class CImageStage : public IImageStage {
 public:
  CImageStage(IDisplayStage& display, IOpenWork& work, const SWindowViews& views, const SWindowActions& actions);
  ~CImageStage() override;

  uint16_t* resultImageData(int* width, int* height) const override;
  uint16_t* finishedImageData(int* width, int* height) const override;
  SWorkingImage workingImage() const override;
  bool seriesStageShown() const override;
  bool previewModeOn() const override;
  HDRImagePreview* preview() override;
  IPresetsDock* presetTiles() override;
  bool tilePreviewsRunning() const override;
  const ISuperResolutionOptions& renderOptions() const override;
  ISRCompareWindow* compareWindow() override;

  // The render settings a test sets (null: the panel's again).
  void setRenderOptions(std::unique_ptr<ISuperResolutionOptions> options);

 private:
  IDisplayStage& m_display;
  IOpenWork& m_work;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  std::shared_ptr<ISuperResolutionOptions> m_pOptions;  // null: the panel's
};
