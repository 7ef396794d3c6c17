#pragma once
// CSeriesStage: the exposure series as the user works on it. It applies the
// exposure dock's exposure and series actions, adopts a loaded series and
// sets the window up after a load, and resets the project. What follows a
// change (the recalculation, the chains) is the post-processing stage's;
// what is shown, the display's; the edits of the whole series (geometry,
// de-ghosting, RAW development, crop, analysis) are CSeriesEdits'
// (series_edits.h).

#include <memory>
#include <vector>

#include <optional>

#include "mainwindow/late_peer.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "windows/common/window_views.h"

class CChildWindow;
class CExposure;
class COptionsStore;
class ICompareDock;
class ICropWindow;
class IExifDock;
class IExposureDock;
class IHDROperatorDock;
class IHistogramDock;
class IImagePreview;
class IInfoDock;
class IPostProcessingDock;
class IPresetsDock;
class ITimelineDock;
class IDisplayStage;
class IPostProcessingStage;
class IProjectFile;
class IStartPageText;
class ISystemTextures;
class IUndoLevels;

// What the opening asks of the stage.
class ISeriesStage {
 public:
  virtual ~ISeriesStage() = default;
  // A loaded series becomes the workspace's (the current one is gone by
  // then): the start is handled, the docks, actions and title follow.
  virtual void adoptSeries(std::unique_ptr<ISeriesLink> series) = 0;
  // Closes the current project as "Neues Projekt" does: false when the user refused.
  virtual bool closeProject() = 0;
  // The same without the question (a batch window's empty pick).
  virtual void closeProjectWithoutAsking() = 0;
  // The series' pixels changed: its result and display follow.
  virtual void seriesPixelsChanged() = 0;
  // Exposures left the series: it is recalculated and shown again.
  virtual void seriesExposuresRemoved() = 0;
  // The series' notifications reach the workspace from here on.
  virtual void readyExposureHost() = 0;
};

// What the exposure dock, the window hosts and the menus ask of the series.
class ISeriesOperations {
 public:
  virtual ~ISeriesOperations() = default;
  // "Neues Projekt": the reset with the compare dock locked around it.
  virtual bool newProject() = 0;
  // The same from the menu: refused in filter mode.
  virtual bool newProjectFromAction() = 0;
  // Closes the tool windows and, with a series, forgets it and everything
  // shown of it; false when the user kept the work.
  virtual bool resetProject() = 0;
  virtual void updateActionsAfterLoad(bool fromProject, bool postProcessingStage) = 0;
  virtual void activateExposure(CExposure* exposure, bool active) = 0;
  virtual void syntheticExposure(CExposure* exposure) = 0;
  virtual void deleteExposure(CExposure* exposure) = 0;
  virtual void globalWeightChanged(CExposure* exposure, float weight) = 0;
  virtual void synExposureValueChanged(CExposure* exposure, float value) = 0;
  virtual void reverseExposureOrder() = 0;
  virtual void skipImages(int n) = 0;
  virtual void activateAllExposures() = 0;
};

// The views the series stage reads, as the workspace fills them.
struct SSeriesViews {
  CViewOf<IExposureDock> exposureDock;
  IHDROperatorDock* const& operatorDock;
  IExifDock* const& exifDock;
  CViewOf<IHistogramDock> histogramDock;
  IPresetsDock* const& presetsDock;
  IPostProcessingDock* const& postProcessingDock;
  CViewOf<IInfoDock> infoDock;
  CViewOf<IInfoDock> startInfoDock;
  ICompareDock* const& compareDock;
  ITimelineDock* const& timelineDock;
  // The preview with the tool bar of its buttons.
  CViewOf<IImagePreview> preview;
  ICropWindow* const& cropWindow;
  // What a reset does to the tool windows (rejected, closed when shown,
  // closed always, told to forget the series).
  const std::vector<CChildWindow*>& dialogs;
  const std::vector<CChildWindow*>& controlledWindows;
  const std::vector<CChildWindow*>& modules;
  const std::vector<CChildWindow*>& seriesViews;
  static SSeriesViews Of(const SWindowViews& views);
};

// The stages and controllers the series stage calls.
struct SSeriesStagePeers {
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  IProjectFile& project;
  IUndoLevels& undo;
  ISystemTextures& textures;
  const IStartPageText& startPage;
};

class CSeriesStage : public ISeriesStage, public ISeriesOperations {
 public:
  // `settings`: null for a fresh program's settings.
  CSeriesStage(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work, const SSeriesStagePeers& peers,
               std::optional<SSeriesViews> views, const SWindowActions& actions, const COptionsStore* settings);
  ~CSeriesStage() override;
  CSeriesStage(const CSeriesStage&) = delete;
  CSeriesStage& operator=(const CSeriesStage&) = delete;
  // The views, once the workspace built them (where the constructor took none).
  void connectViews(const SSeriesViews& views) { m_views.connect(views); }

  // ISeriesStage
  void adoptSeries(std::unique_ptr<ISeriesLink> series) override;
  bool closeProject() override { return newProject(); }
  void closeProjectWithoutAsking() override;
  void seriesPixelsChanged() override;
  void seriesExposuresRemoved() override;
  void readyExposureHost() override;

  // ISeriesOperations
  bool newProject() override;
  bool newProjectFromAction() override;
  bool resetProject() override;
  void updateActionsAfterLoad(bool fromProject, bool postProcessingStage) override;
  void activateExposure(CExposure* exposure, bool active) override;
  void syntheticExposure(CExposure* exposure) override;
  void deleteExposure(CExposure* exposure) override;
  void globalWeightChanged(CExposure* exposure, float weight) override;
  void synExposureValueChanged(CExposure* exposure, float value) override;
  void reverseExposureOrder() override;
  void skipImages(int n) override;
  void activateAllExposures() override;

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }
  SRuntimeSettings& runtime() const { return m_work.runtime(); }
  // After a change to the series' exposures: in real-time mode the HDR image
  // is recalculated and shown (display flags as for updateExposureDisplay),
  // otherwise the preview only finishes its change.
  void recalculateAfterExposureChange(bool showSelected, bool updatePreview, bool dockFlag);
  void seriesListChanged();
  void closeToolWindows();
  void resetToolWindows();
  // The reset's timing lines in the log.
  class CStepLog;
  void showEmptyWindow(CStepLog& step);

  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IOpenWork& m_work;
  SSeriesStagePeers m_peers;
  CLatePeers<SSeriesViews> m_views{"series stage"};
  const SWindowActions& m_actions;
  const COptionsStore* m_pSettings;
};
