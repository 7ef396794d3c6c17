#pragma once
// The post-processing dock's base class (not an interface): what the main
// window calls on the dock. The dock's own class (pp_dock.h) derives from it; the default answers are those of a
// dock that has no panels yet, and the calls the window makes only on a dock with panels have none.

#include <QString>

#include <memory>

#include "kit/dockwidget.h"

class CPostProcessing;
class ISuperResolutionOptions;

class CPostProcessingDockBase : public HDRDockWidget {
  Q_OBJECT
 public:
  CPostProcessingDockBase(const QString& title, QWidget* parent);
  void dockTitle(QString&) override {}
  virtual void SetPostProcessing(CPostProcessing* chain) { m_pChain = chain; }
  virtual bool IsVirtualDetailActive() const { return false; }
  virtual bool IsNNActive() const { return false; }
  virtual void ResetSRZoomPreset() {}
  virtual void SetSettingsFolder(const QString& folder) { m_strSettingsFolder = folder; }
  virtual void LoadStencilPainterSettings() {}
  virtual void SaveStencilPainterSettings() {}
  virtual void ResetVirtualDetail() {}
  virtual void ResetSRChangedFlags() {}
  virtual void ClickFilterAllButton() {}
  virtual void ActivateColorModule() {}
  virtual void UpdateSRZoomSlider() {}
  virtual void SRZoomSliderChanged() {}
  // The super-resolution panel's options (null: no panel).
  virtual const ISuperResolutionOptions* superResolutionOptions() const { return nullptr; }
  // Takes the panels' values on the GUI thread for a render or batch run
  // that reads them from another thread.
  virtual void SnapshotPanelState() {}
  // The send-back buttons of a hand-over's host application and plug-in type.
  virtual void SetExportButtonsVisible(QString application, QString mode) = 0;
  // The post-processing intensity slider set to `relative` (0..1) and applied.
  virtual void SetPostProcessingIntensity(float relative) = 0;
  CPostProcessing* m_pChain = nullptr;
  QString m_strSettingsFolder;
 Q_SIGNALS:
  void updateCurrentPostProcessing();
};
