#include "mainwindow/image_stage.h"

#include <QAction>

#include "files/sr_render_options.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/window_actions.h"
#include "postprocessing/pp_dock_interface.h"
#include "windows/common/window_views.h"

CImageStage::CImageStage(IDisplayStage& display, IOpenWork& work, const SWindowViews& views,
                         const SWindowActions& actions)
    : m_display(display), m_work(work), m_views(views), m_actions(actions) {}

CImageStage::~CImageStage() = default;

uint16_t* CImageStage::resultImageData(int* width, int* height) const {
  return m_display.resultImageData(width, height);
}

uint16_t* CImageStage::finishedImageData(int* width, int* height) const {
  return m_display.postProcessingImageData(width, height);
}

SWorkingImage CImageStage::workingImage() const { return m_display.workingImage(); }

bool CImageStage::seriesStageShown() const { return m_display.seriesStageShown(); }

bool CImageStage::previewModeOn() const { return m_work.runtime().m_bPreviewMode; }

HDRImagePreview* CImageStage::preview() { return m_views.preview; }

IPresetsDock* CImageStage::presetTiles() { return m_views.presetsDock; }

bool CImageStage::tilePreviewsRunning() const {
  return m_actions.postProcessing && m_actions.postProcessing->isChecked();
}

// The super-resolution panel's render settings (its defaults until it exists).
const ISuperResolutionOptions& CImageStage::renderOptions() const {
  static const CFreshSROptions defaults;
  if (m_pOptions) return *m_pOptions;
  if (m_views.postProcessingDock)
    if (const ISuperResolutionOptions* panel = m_views.postProcessingDock->superResolutionOptions()) return *panel;
  return defaults;
}

ISRCompareWindow* CImageStage::compareWindow() { return m_views.srCompare; }

void CImageStage::setRenderOptions(std::unique_ptr<ISuperResolutionOptions> options) {
  m_pOptions = std::move(options);
}
