#pragma once
// The presets dock as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include <QSize>
#include <QString>
#include <QTimer>

#include <memory>

#include "kit/dockwidget.h"
#include "windows/common/signal_types.h"

class CPostProcessing;
class HDRPresetGroupBox;

// The presets dock: preset tiles with background previews. The fresh dock
// holds one neutral preset (no operators) as its selected tile.
class IPresetsDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IPresetsDock(const QString& title, QWidget* parent);
  ~IPresetsDock() override;
  void dockTitle(QString&) override {}
  virtual void stopPreviewTimer() { m_previewTimer.stop(); }
  virtual void startPreviewTimer(int ms) { m_previewTimer.start(ms); }
  bool isPreviewTimerActive() const { return m_previewTimer.isActive(); }
  // Renders the tiles again; with onlySelected only the selected tile, for
  // which the three-argument update is emitted.
  virtual void updatePreviews(bool onlySelected);
  virtual void resetCalculatedStates() {}
  virtual HDRPresetGroupBox* selectedTile() const { return nullptr; }
  virtual CPostProcessing* selectedPreset() const { return m_pSelected; }
  virtual QSize tileLabelSize() const { return QSize(144, 90); }
  virtual void updateTilePreview(HDRPresetGroupBox*) {}
  virtual void enableTileEditing(HDRPresetGroupBox*) {}
  virtual void selectTile(HDRPresetGroupBox*) {}
  virtual void resetLabelHighlights() {}
  virtual void reloadAllPresets() {}
  virtual void clearAllPreviews() {}
 Q_SIGNALS:
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void combineClicked();

 protected:
  QTimer m_previewTimer;
  std::unique_ptr<CPostProcessing> m_pNeutral;
  CPostProcessing* m_pSelected = nullptr;
};
