#include "windows/presets/presets.h"

#include "postprocessing/post_processing.h"
#include "windows/presets/presets_dock_combine.h"

CPresetsDockBase::CPresetsDockBase(const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_pNeutral(std::make_unique<CPostProcessing>()) {
  m_pNeutral->SetDisplayName(QStringLiteral("Neutral"));
  m_pSelected = m_pNeutral.get();
  m_previewTimer.setSingleShot(true);
}

CPresetsDockBase::~CPresetsDockBase() = default;

// Without the dock's tiles the window combines nothing.
CChildWindow* CPresetsDockBase::createCombineWindow(QWidget* parent) {
  return new HDRPresetCombineWindow(parent, nullptr);
}

void CPresetsDockBase::updatePreviews(bool onlySelected) {
  stopPreviewTimer();
  if (onlySelected && selectedPreset()) Q_EMIT updatePostProcessing(selectedPreset(), selectedTile(), false);
  startPreviewTimer(20);
}
