#pragma once
// The post-processing dock's interface: what the main window calls on the
// dock, every call pure. The dock's own class (pp_dock.h) implements it.

#include <QString>

#include <memory>

#include "kit/dockwidget.h"

class CPostProcessing;
class ISuperResolutionOptions;

class IPostProcessingDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IPostProcessingDock(const QString& title, QWidget* parent);
  virtual void SetPostProcessing(CPostProcessing* chain) = 0;
  virtual bool IsVirtualDetailActive() const = 0;
  virtual bool IsNNActive() const = 0;
  virtual void ResetSRZoomPreset() = 0;
  // Keeps the folder in m_strSettingsFolder.
  virtual void SetSettingsFolder(const QString& folder) = 0;
  virtual void LoadStencilPainterSettings() = 0;
  virtual void SaveStencilPainterSettings() = 0;
  virtual void ResetVirtualDetail() = 0;
  virtual void ResetSRChangedFlags() = 0;
  virtual void ClickFilterAllButton() = 0;
  virtual void ActivateColorModule() = 0;
  virtual void UpdateSRZoomSlider() = 0;
  virtual void SRZoomSliderChanged() = 0;
  // The super-resolution panel's options (null: no panel).
  virtual const ISuperResolutionOptions* superResolutionOptions() const = 0;
  // Takes the panels' values on the GUI thread for a render or batch run
  // that reads them from another thread.
  virtual void SnapshotPanelState() = 0;
  // The send-back buttons of a hand-over's host application and plug-in type.
  virtual void SetExportButtonsVisible(QString application, QString mode) = 0;
  // The post-processing intensity slider set to `relative` (0..1) and applied.
  virtual void SetPostProcessingIntensity(float relative) = 0;
  QString m_strSettingsFolder;
 Q_SIGNALS:
  void updateCurrentPostProcessing();
};
