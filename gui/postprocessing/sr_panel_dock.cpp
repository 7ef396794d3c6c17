// The post-processing dock's side of the super-resolution panel: the builder
// step and what the main window calls on the dock.

#include <QVBoxLayout>

#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"

void HDRPostProcessingDockWidget::InitializeSRArea() {
  m_pSRPanel = new CSRPanel(this, *m_pSRPanelHost);
  m_pContentLayout->addWidget(m_pSRPanel);
}

void HDRPostProcessingDockWidget::ResetSRZoomPreset() { m_pSRPanel->ResetSRZoomPreset(); }
void HDRPostProcessingDockWidget::ResetSRChangedFlags() { m_pSRPanel->ResetSRChangedFlags(); }
void HDRPostProcessingDockWidget::UpdateSRZoomSlider() { m_pSRPanel->UpdateSRZoomSlider(); }
void HDRPostProcessingDockWidget::SRZoomSliderChanged() { m_pSRPanel->SRZoomSliderChanged(); }

const ISuperResolutionOptions* HDRPostProcessingDockWidget::superResolutionOptions() const { return m_pSRPanel; }
