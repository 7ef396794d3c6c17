// The post-processing dock's side of its panels: building them in the
// constructor's order, the getters the main window reads, and the dock's
// part of a render recipe.
#include <QCheckBox>

#include <algorithm>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "network/nn_model.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_optimizer.h"
#include "postprocessing/panel_structure.h"
#include "postprocessing/panel_tones.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"

void HDRPostProcessingDockWidget::InitializePanels() {
  m_pGreyConversionPanel = new CGreyConversionPanel(*this);
  m_pFilmTypePanel = new CFilmTypePanel(*this);
  m_pStructurePanel = new CStructurePanel(*this);
  m_pOptimizerPanel = new COptimizerPanel(*this);
  m_pColorTonesPanel = new CColorTonesPanel(*this);
  m_pVirtualDetailPanel = new CVirtualDetailPanel(*this);
  m_pToolWindowPanels = new CToolWindowPanels(*this);
  m_pLUTState = std::make_unique<CLUTState>(*this);
  m_pLUTPanel = new CLUTPanel(*this);
  m_pNNPanel = new CNNPanel(*this);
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
  step("InitializeLUTArea", [this] { m_pLUTPanel->InitializeLUTArea(); });
  step("InitializeNNArea", [this] { m_pNNPanel->InitializeNNArea(); });
}

void HDRPostProcessingDockWidget::FillProtectMaskComboBox(QComboBox* combo) { ::FillProtectMaskComboBox(combo); }

void HDRPostProcessingDockWidget::GetColorToneValues(float* r, float* g, float* b, float* r2, float* g2,
                                                     float* b2) const {
  m_pColorTonesPanel->GetColorToneValues(r, g, b, r2, g2, b2);
}

void HDRPostProcessingDockWidget::GetVirtualDetailValues(float* strength, float* grey, float* red, float* yellow,
                                                         float* green, float* cyan, float* blue,
                                                         float* purple) const {
  const std::array<float, 8> v = GetVirtualDetailValues();
  float* const out[8] = {strength, grey, red, yellow, green, cyan, blue, purple};
  for (size_t i = 0; i < 8; ++i)
    if (out[i]) *out[i] = v[i];
}

void HDRPostProcessingDockWidget::UpdateVirtualDetailWidgetsEnabled() {
  if (m_pVirtualDetailPanel && m_pVirtualDetailPanel->m_pVirtualDetailResetButton)
    m_pVirtualDetailPanel->UpdateVirtualDetailWidgetsEnabled();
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

void HDRPostProcessingDockWidget::SnapshotPanelState() {
  if (m_pSRPanel) m_pSRPanel->storeSnapshot();
}

SPPDockValues HDRPostProcessingDockWidget::RenderValues() const {
  // A dock without one of the panels keeps that panel's own start values.
  SPPDockValues v;
  v.fFilmTypeGrain = 0.2f;
  v.bLUTActive = true;
  v.bNNActive = true;
  if (m_pFilmTypePanel && m_pFilmTypePanel->m_pFilmTypComboBox) {
    v.iFilmType = m_pFilmTypePanel->GetFilmTypeIndex();
    v.fFilmTypeIntensity = m_pFilmTypePanel->m_pFilmTypIntensitySlider->relativeValue();
    v.fFilmTypeGrain = m_pFilmTypePanel->m_pFilmTypGrainingSlider->relativeValue();
  }
  const float* record = v.iFilmType >= 1 ? GetFilmTypeRecord(v.iFilmType) : nullptr;
  if (record) {
    v.filmTypeRecord.emplace();
    std::copy(record, record + PP_FILMTYPE_VALUES, v.filmTypeRecord->begin());
  }
  v.fIntensity = GetPPIntensity();
  if (m_pVirtualDetailPanel && m_pVirtualDetailPanel->m_pVirtualDetailComboBox) {
    v.iVirtualDetailMaskMode = m_pVirtualDetailPanel->GetVirtualDetailMaskMode();
    v.uiVirtualDetailCategories = m_pVirtualDetailPanel->GetVirtualDetailCategories();
    v.afVirtualDetailValues = m_pVirtualDetailPanel->VirtualDetailValues();
  }
  v.iLUTSize = GetLUTSize();
  v.pLUT = GetLUTData();
  v.pLUTAdjusted = GetLUTCalcData();
  if (m_pLUTState) {
    v.bLUTActive = m_pLUTState->IsLUTActive();
    v.iLUTLayerMode = m_pLUTState->GetLUTLayerMode();
    v.lutAdjustments = MakeLUTAdjustments(m_pLUTState->SliderValues(), m_pLUTState->GetLUTColortoneColorspace());
  } else {
    v.lutAdjustments = MakeLUTAdjustments(DefaultLUTSliderValues(), 0);
  }
  if (m_pNNPanel && m_pNNPanel->m_pNNActiveButton) {
    v.bNNActive = m_pNNPanel->IsNNActive();
    v.fNNIntensity = m_pNNPanel->GetNNIntensity();
    v.iNetworkMaskMode = m_pNNPanel->GetNNProtectMode();
  }
  if (m_pFilmTypePanel) v.iFilmTypePrePost = m_pFilmTypePanel->FilmTypePrePost();
  v.bPanoramaMode = m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked();
  if (m_pStructurePanel) v.iTonemappingMultipleMode = m_pStructurePanel->TonemappingMultipleMode();
  if (m_pToolWindowPanels) {
    v.bStencilActive = m_pToolWindowPanels->StencilsApplied();
    v.bColorModuleActive = m_pToolWindowPanels->ColorModuleApplied();
    v.bColorModuleWindowOpen = m_pToolWindowPanels->ColorModuleWindowOpen();
  }
  // The engine's kernel exponent, at least 3.5 during a real-time sweep.
  v.fKernelExponent = MP_UI_GetKernelExponent();
  if (m_bRealtimeSweep) v.fKernelExponent = std::max(v.fKernelExponent, 3.5f);
  return v;
}

int HDRPostProcessingDockWidget::GetFilmTypeIndex() const { return RenderValues().iFilmType; }

float HDRPostProcessingDockWidget::GetFilmTypeIntensity() const { return RenderValues().fFilmTypeIntensity; }

float HDRPostProcessingDockWidget::GetFilmTypeGrain() const { return RenderValues().fFilmTypeGrain; }

const float* HDRPostProcessingDockWidget::GetFilmTypeRecord(int filmType) const {
  // The records are read once at construction and never change.
  return m_pFilmTypePanel ? m_pFilmTypePanel->GetFilmTypeRecord(filmType) : nullptr;
}

int HDRPostProcessingDockWidget::GetVirtualDetailMaskMode() const { return RenderValues().iVirtualDetailMaskMode; }

uint32_t HDRPostProcessingDockWidget::GetVirtualDetailCategories() const {
  return RenderValues().uiVirtualDetailCategories;
}

std::array<float, 8> HDRPostProcessingDockWidget::GetVirtualDetailValues() const {
  return RenderValues().afVirtualDetailValues;
}

QString HDRPostProcessingDockWidget::GetLUTFilePath(int index) const {
  return ::GetLUTFilePath(m_pLUTState ? m_pLUTState->m_pLUTComboBox : nullptr, index);
}

void HDRPostProcessingDockWidget::SelectLUTComboEntry(const QString& text) {
  if (m_pLUTState) ::SelectLUTComboEntry(m_pLUTState->m_pLUTComboBox, text);
}

bool HDRPostProcessingDockWidget::IsLUTActive() const { return RenderValues().bLUTActive; }

int HDRPostProcessingDockWidget::GetLUTSize() const { return m_pLUTState ? m_pLUTState->m_iLUTSize : 0; }

const float* HDRPostProcessingDockWidget::GetLUTData() const {
  return m_pLUTState ? m_pLUTState->m_pLUTData.get() : nullptr;
}

float* HDRPostProcessingDockWidget::GetLUTCalcData() const {
  return m_pLUTState ? m_pLUTState->m_pLUTCalcData.get() : nullptr;
}

int HDRPostProcessingDockWidget::GetLUTLayerMode() const { return RenderValues().iLUTLayerMode; }

SLUTAdjustments HDRPostProcessingDockWidget::GetLUTAdjustments() const { return RenderValues().lutAdjustments; }

int HDRPostProcessingDockWidget::GetLUTCalcSize() const {
  return m_pLUTState ? m_pLUTState->GetLUTCalcSize() : 17;
}

int HDRPostProcessingDockWidget::GetLUTColortoneColorspace() const {
  return RenderValues().lutAdjustments.colortoneColorspace;
}

float HDRPostProcessingDockWidget::GetLUTSliderValue(ELUTSlider slider) const {
  if (m_pLUTState) return m_pLUTState->slider(slider)->relativeValue();
  return DefaultLUTSliderValues()[size_t(slider)];
}

bool HDRPostProcessingDockWidget::IsNNActive() const { return RenderValues().bNNActive; }

float HDRPostProcessingDockWidget::GetNNIntensity() const { return RenderValues().fNNIntensity; }

int HDRPostProcessingDockWidget::GetNetworkMaskMode() const { return RenderValues().iNetworkMaskMode; }

void HDRPostProcessingDockWidget::UpdateNNArea() {
  if (m_pNNPanel) m_pNNPanel->UpdateNNArea();
}

void HDRPostProcessingDockWidget::ResetNN() {
  if (m_pNNPanel) m_pNNPanel->ResetNN();
  else MP_NN_Reset();
}

void HDRPostProcessingDockWidget::FillNNComboBox() {
  if (m_pNNPanel) m_pNNPanel->FillNNComboBox();
}

void HDRPostProcessingDockWidget::SelectNNComboBoxEntry(QString name) {
  if (m_pNNPanel) m_pNNPanel->SelectNNComboBoxEntry(name);
}

QString HDRPostProcessingDockWidget::GetDefaultNNDatabasePath() { return ::GetDefaultNNDatabasePath(); }

QString HDRPostProcessingDockWidget::GetNNDatabasePath() { return ::GetNNDatabasePath(); }

void HDRPostProcessingDockWidget::SetNNDatabasePath(QString path) { ::SetNNDatabasePath(path); }

void HDRPostProcessingDockWidget::SaveWidgetSettings(QSettings& settings) {
  if (m_pNNPanel && m_pNNPanel->m_pNNGroupBox) m_pNNPanel->SaveWidgetSettings(settings);
}

void HDRPostProcessingDockWidget::LoadWidgetSettings(const CPostProcessingDockProject& project) {
  if (m_pNNPanel && m_pNNPanel->m_pNNGroupBox) m_pNNPanel->LoadWidgetSettings(project);
}

void HDRPostProcessingDockWidget::ImportNNButtonClicked() {
  if (m_pNNPanel) m_pNNPanel->ImportNNButtonClicked();
}

void HDRPostProcessingDockWidget::ExportNNButtonClicked() {
  if (m_pNNPanel) m_pNNPanel->ExportNNButtonClicked();
}

void HDRPostProcessingDockWidget::ExportNoImagesNNButtonClicked() {
  if (m_pNNPanel) m_pNNPanel->ExportNoImagesNNButtonClicked();
}

void HDRPostProcessingDockWidget::copyToOriginalClicked() { m_pOptimizerPanel->copyToOriginalClicked(); }
