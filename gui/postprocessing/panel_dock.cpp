// The post-processing dock's side of its panels: building them in the
// constructor's order, the getters the pipeline and the main window read,
// and the snapshot of those values for runs off the GUI thread.
#include <QThread>

#include "core/taskpool.h"
#include "kit/hdrslider.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/panel_optimizer.h"
#include "postprocessing/panel_structure.h"
#include "postprocessing/panel_tones.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "postprocessing/pp_dock.h"

void HDRPostProcessingDockWidget::InitializePanels() {
  m_pDefaultPanelServices = std::make_unique<IPPPanelServices>();
  if (!m_pPanelServices) m_pPanelServices = m_pDefaultPanelServices.get();
  m_pGreyConversionPanel = new CGreyConversionPanel(*this);
  m_pFilmTypePanel = new CFilmTypePanel(*this);
  m_pStructurePanel = new CStructurePanel(*this);
  m_pOptimizerPanel = new COptimizerPanel(*this);
  m_pColorTonesPanel = new CColorTonesPanel(*this);
  m_pVirtualDetailPanel = new CVirtualDetailPanel(*this);
  m_pToolWindowPanels = new CToolWindowPanels(*this);
  const auto step = [this](const char* name, auto&& build) {
    const double t = MP_GetTicks();
    build();
    LogStep(t, name);
  };
  step("InitializeGreyConversion", [this] { m_pGreyConversionPanel->InitializeGreyConversion(); });
  step("InitializeFilmtypes", [this] {
    m_pFilmTypePanel->InitializeFilmtypes();
    m_slStartupLog << m_pFilmTypePanel->m_slLog;
  });
  step("InitializeMultipleTonemapping", [this] { m_pStructurePanel->InitializeMultipleTonemapping(); });
  step("InitializeStructureDetection", [this] { m_pStructurePanel->InitializeStructureDetection(); });
  step("InitializeOptimizerArea", [this] { m_pOptimizerPanel->InitializeOptimizerArea(); });
  step("InitializeColorTones", [this] { m_pColorTonesPanel->InitializeColorTones(); });
  step("InitializeVirtualDetailArea", [this] { m_pVirtualDetailPanel->InitializeVirtualDetailArea(); });
  step("InitializeColorModule", [this] { m_pToolWindowPanels->InitializeColorModule(); });
  step("InitializeStencilPainter", [this] { m_pToolWindowPanels->InitializeStencilPainter(); });
  step("InitializeWebAnimArea", [this] { m_pToolWindowPanels->InitializeWebAnimArea(); });
  m_snapshot = Snapshot();
}

IPPPanelServices& HDRPostProcessingDockWidget::panelServices() const { return *m_pPanelServices; }

void HDRPostProcessingDockWidget::SetPanelServices(IPPPanelServices* services) {
  m_pPanelServices = services ? services : m_pDefaultPanelServices.get();
}

void HDRPostProcessingDockWidget::FillProtectMaskComboBox(QComboBox* combo) { ::FillProtectMaskComboBox(combo); }

void HDRPostProcessingDockWidget::GetColorToneValues(float* r, float* g, float* b, float* r2, float* g2,
                                                     float* b2) const {
  m_pColorTonesPanel->GetColorToneValues(r, g, b, r2, g2, b2);
}

bool HDRPostProcessingDockWidget::IsVirtualDetailActive() const {
  return m_pVirtualDetailPanel && m_pVirtualDetailPanel->IsVirtualDetailActive();
}

void HDRPostProcessingDockWidget::ResetVirtualDetail() {
  if (m_pVirtualDetailPanel) m_pVirtualDetailPanel->ResetVirtualDetail();
}

void HDRPostProcessingDockWidget::ActivateColorModule() {
  if (m_pToolWindowPanels) m_pToolWindowPanels->ActivateColorModule();
}

bool HDRPostProcessingDockWidget::OnGuiThread() const { return QThread::currentThread() == thread(); }

HDRPostProcessingDockWidget::SPanelState HDRPostProcessingDockWidget::Snapshot() const {
  SPanelState s;
  if (m_pFilmTypePanel && m_pFilmTypePanel->m_pFilmTypComboBox) {
    s.iFilmType = m_pFilmTypePanel->GetFilmTypeIndex();
    s.fFilmTypeIntensity = m_pFilmTypePanel->m_pFilmTypIntensitySlider->relativeValue();
    s.fFilmTypeGrain = m_pFilmTypePanel->m_pFilmTypGrainingSlider->relativeValue();
  }
  if (m_pVirtualDetailPanel && m_pVirtualDetailPanel->m_pVirtualDetailComboBox) {
    s.iVirtualDetailMaskMode = m_pVirtualDetailPanel->GetVirtualDetailMaskMode();
    s.uiVirtualDetailCategories = m_pVirtualDetailPanel->GetVirtualDetailCategories();
    s.afVirtualDetailValues = m_pVirtualDetailPanel->VirtualDetailValues();
  }
  return s;
}

HDRPostProcessingDockWidget::SPanelState HDRPostProcessingDockWidget::CurrentPanelState() const {
  if (OnGuiThread()) return Snapshot();
  std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return m_snapshot;
}

void HDRPostProcessingDockWidget::SnapshotPanelState() {
  const SPanelState s = Snapshot();
  std::lock_guard<std::mutex> lock(m_snapshotMutex);
  m_snapshot = s;
}

int HDRPostProcessingDockWidget::GetFilmTypeIndex() const { return CurrentPanelState().iFilmType; }

float HDRPostProcessingDockWidget::GetFilmTypeIntensity() const { return CurrentPanelState().fFilmTypeIntensity; }

float HDRPostProcessingDockWidget::GetFilmTypeGrain() const { return CurrentPanelState().fFilmTypeGrain; }

const float* HDRPostProcessingDockWidget::GetFilmTypeRecord(int filmType) const {
  // The records are read once at construction and never change.
  return m_pFilmTypePanel ? m_pFilmTypePanel->GetFilmTypeRecord(filmType) : nullptr;
}

int HDRPostProcessingDockWidget::GetVirtualDetailMaskMode() const {
  return CurrentPanelState().iVirtualDetailMaskMode;
}

uint32_t HDRPostProcessingDockWidget::GetVirtualDetailCategories() const {
  return CurrentPanelState().uiVirtualDetailCategories;
}

std::array<float, 8> HDRPostProcessingDockWidget::GetVirtualDetailValues() const {
  return CurrentPanelState().afVirtualDetailValues;
}

void HDRPostProcessingDockWidget::copyToOriginalClicked() { m_pOptimizerPanel->copyToOriginalClicked(); }
