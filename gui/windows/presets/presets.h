#pragma once
// The presets dock's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include <QSize>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kit/dockwidget.h"
#include "windows/common/child_window.h"
#include "windows/common/signal_types.h"

class CPostProcessing;
class HDRPresetGroupBox;

// The presets dock: preset tiles with background previews. The fresh dock
// holds one neutral preset (no operators) as its selected tile.
class CPresetsDockBase : public HDRDockWidget {
  Q_OBJECT
 public:
  CPresetsDockBase(const QString& title, QWidget* parent);
  ~CPresetsDockBase() override;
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
  // What the panels set on every tile.
  virtual void setGreyScaleForAllPresets(float colour, float saturation) {
    (void)colour;
    (void)saturation;
  }
  virtual void setFilmTypeForAllPresets(int filmType) { (void)filmType; }
  virtual void setStructureDetectionForAllPresets(int mode, float value, float w1, float w2, float w3, float w4,
                                                  bool flag, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
    (void)mode, (void)value, (void)w1, (void)w2, (void)w3, (void)w4, (void)flag, (void)c1, (void)c2, (void)c3,
        (void)c4;
  }
  virtual void SetPPIntensity(float value) { (void)value; }
  // The tiles a batch can render: (title, position) of every tile that
  // loaded; the selected tile's position (-1: none); a tile's chain.
  virtual std::vector<std::pair<QString, int>> presetTiles() const { return {}; }
  virtual int presetInUse() const { return -1; }
  virtual CPostProcessing* presetPipeline(int position) const {
    (void)position;
    return nullptr;
  }
  // The window that combines two of this dock's presets (parent: the main window).
  virtual CChildWindow* createCombineWindow(QWidget* parent);
 Q_SIGNALS:
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void combineClicked();

 protected:
  QTimer m_previewTimer;
  std::unique_ptr<CPostProcessing> m_pNeutral;
  CPostProcessing* m_pSelected = nullptr;
};
