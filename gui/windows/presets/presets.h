#pragma once
// The presets dock's interface: the calls the main window makes, every one
// pure; the dock of this folder implements it.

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

// The presets dock: preset tiles with background previews.
class IPresetsDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IPresetsDock(const QString& title, QWidget* parent);
  ~IPresetsDock() override;
  // The timer that renders the tiles' previews one after another.
  virtual void stopPreviewTimer() = 0;
  virtual void startPreviewTimer(int ms) = 0;
  virtual bool isPreviewTimerActive() const = 0;
  // Renders the tiles again; with onlySelected only the selected tile, for
  // which the three-argument update is emitted.
  virtual void updatePreviews(bool onlySelected) = 0;
  virtual void resetCalculatedStates() = 0;
  virtual HDRPresetGroupBox* selectedTile() const = 0;
  virtual CPostProcessing* selectedPreset() const = 0;
  virtual QSize tileLabelSize() const = 0;
  virtual void updateTilePreview(HDRPresetGroupBox* tile) = 0;
  virtual void enableTileEditing(HDRPresetGroupBox* tile) = 0;
  virtual void selectTile(HDRPresetGroupBox* tile) = 0;
  virtual void resetLabelHighlights() = 0;
  virtual void reloadAllPresets() = 0;
  virtual void clearAllPreviews() = 0;
  // What the panels set on every tile.
  virtual void setGreyScaleForAllPresets(float colour, float saturation) = 0;
  virtual void setFilmTypeForAllPresets(int filmType) = 0;
  virtual void setStructureDetectionForAllPresets(int mode, float value, float w1, float w2, float w3, float w4,
                                                  bool flag, uint32_t c1, uint32_t c2, uint32_t c3,
                                                  uint32_t c4) = 0;
  virtual void SetPPIntensity(float value) = 0;
  // The tiles a batch can render: (title, position) of every tile that
  // loaded; the selected tile's position (-1: none); a tile's chain.
  virtual std::vector<std::pair<QString, int>> presetTiles() const = 0;
  virtual int presetInUse() const = 0;
  virtual CPostProcessing* presetPipeline(int position) const = 0;
  // The window that combines two of this dock's presets (parent: the main window).
  virtual CChildWindow* createCombineWindow(QWidget* parent) = 0;
 Q_SIGNALS:
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void combineClicked();
};
