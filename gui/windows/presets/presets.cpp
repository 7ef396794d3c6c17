#include "windows/presets/presets.h"

#include "postprocessing/post_processing.h"

IPresetsDock::IPresetsDock(const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_pNeutral(std::make_unique<CPostProcessing>()) {
  m_pNeutral->SetDisplayName(QStringLiteral("Neutral"));
  m_pSelected = m_pNeutral.get();
  m_previewTimer.setSingleShot(true);
}

IPresetsDock::~IPresetsDock() = default;

void IPresetsDock::updatePreviews(bool onlySelected) {
  stopPreviewTimer();
  if (onlySelected && selectedPreset()) Q_EMIT updatePostProcessing(selectedPreset(), selectedTile(), false);
  startPreviewTimer(20);
}
