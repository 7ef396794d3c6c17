#pragma once
// CProcessingController: the main window's processing. It recalculates the
// series when an exposure, the operator or a mode changes, runs the
// post-processing chains of the presets and the expert dock, applies the
// exposure dock's series actions and the preview's geometry buttons,
// analyses the series, crops and develops it, resets the project and sets
// the window up after a load, and hands the windows' values down to the
// series. What is shown of it goes through the display stage
// (IDisplayStage). It reaches the window only through the interfaces it
// receives.

#include <QPixmap>

#include <cstdint>
#include <memory>
#include <vector>

#include "mainwindow/content_catalogue.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_actions.h"
#include "windows/common/window_views.h"
#include "services/pp_recipe.h"
#include "series/raw_value_block.h"

class QAction;
class QToolBar;
class CExposure;
class CExposureSeries;
class COptionsStore;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRInfoDockWidget;
class CChildWindow;
class CPostProcessing;
class HDRPresetGroupBox;
class IExposure;
class IExposureHost;
class CExposureSeries;
struct SRawDevelopmentOptions;
struct SSeriesCalculation;
struct SAppServices;
struct SCropData;
struct SSeriesAnalysis;
enum class EAnalysisAction;
namespace GUI {
struct SGuiServices;
}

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

// The other controllers the processing calls.
struct SProcessingPeers {
  IProjectFile& project;
  IUndoLevels& undo;
  ISystemTextures& textures;
  const IStartPageText& startPage;
};

// What the other stages ask of the post-processing.
class IPostProcessingStage {
 public:
  virtual ~IPostProcessingStage() = default;
  // An update of the chains begins: the presets dock's preview timer stops
  // when the outermost one begins.
  virtual void enterNesting() = 0;
  // It ends: the timer restarts 20 ms after the outermost one.
  virtual void releaseNesting() = 0;
  // Updates in progress (the presets dock's preview timer runs only at 0).
  virtual unsigned nestingDepth() const = 0;
  virtual void updateCurrentPostProcessing() = 0;
  // The series recalculated after a change of its pixels or geometry, and shown again.
  virtual void geometryClicked() = 0;
  // Crops the series to the crop data (pixel bounds widened to the minimum).
  virtual void cropSeriesFromCropData(const SCropData* crop) = 0;

  // Brackets a post-processing update.
  class CNestingGuard {
   public:
    explicit CNestingGuard(IPostProcessingStage& stage) : m_stage(stage) { m_stage.enterNesting(); }
    ~CNestingGuard() { m_stage.releaseNesting(); }
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;

   private:
    IPostProcessingStage& m_stage;
  };
};

class CProcessingController : public ISeriesStage, public IPostProcessingStage {
 public:
  // `views` and `actions`: filled by the workspace as it builds them (the
  // controller reads them only once they are); `settings`: null for a fresh
  // program's settings.
  CProcessingController(IControllerHost& common, IMainWindowShell& shell, IDisplayStage& display, IOpenWork& work,
                        IOpenTools& tools, const SProcessingPeers& peers, const SWindowViews& views,
                        const SWindowActions& actions, const COptionsStore* settings, SAppServices& app,
                        const GUI::SGuiServices& gui);
  ~CProcessingController() override;

  // ISeriesStage
  void adoptSeries(std::unique_ptr<ISeriesLink> series) override;
  bool closeProject() override { return newProject(); }
  void closeProjectWithoutAsking() override;
  void seriesPixelsChanged() override { geometryClicked(); }
  void seriesExposuresRemoved() override;
  void readyExposureHost() override { m_display.installExposureHost(); }

  CProcessingController(const CProcessingController&) = delete;
  CProcessingController& operator=(const CProcessingController&) = delete;

  // IPostProcessingStage
  void enterNesting() override;
  void releaseNesting() override;
  unsigned nestingDepth() const override { return m_uNesting; }

  // GUI thread: the render recipe's values as the dock, the tool windows and
  // the options stand now; every render of a chain (previews, the result,
  // the preset tiles and the batch) runs with such a value.
  SPPRenderValues renderValues() const;

  // --- Recalculation and post-processing -----------------------------------------------------
  // What a series' preparation and calculations take from the RAW import
  // options window and the docks, read on the GUI thread.
  SRawDevelopmentOptions rawOptions() const;
  SSeriesCalculation calculationValues() const;
  // Hands those values to a series; the series keeps them for what follows.
  void handSeriesValues(CExposureSeries& series) const;
  bool createSeriesIfNeeded();
  void recalculateHDR(bool updateDisplay, bool skipPreviewPass);
  void operatorUpdated(bool forced);
  void updateCurrentPostProcessing() override;
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void previewModeToggled(bool previewMode);
  void realTimeModeToggled(bool realTime);
  void refreshClicked();
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked() override;
  // The post-processing stage; `uncheckedByAction`: the stage's action was
  // clicked while on, which keeps the stage.
  void postProcessing(bool uncheckedByAction);
  void editExposureLatitude();
  void editWeightMaps();

  // --- Project reset and the state after loading ------------------------------------------------
  bool newProject();
  bool newProjectFromAction();
  // Closes the tool windows and, with a series, forgets it and everything
  // shown of it; false when the user kept the work.
  bool resetProject();
  void updateActionsAfterLoad(bool fromProject, bool postProcessingStage);

  // --- Exposures and series operations --------------------------------------------------------
  void activateExposure(CExposure* exposure, bool active);
  void syntheticExposure(CExposure* exposure);
  void deleteExposure(CExposure* exposure);
  void globalWeightChanged(CExposure* exposure, float weight);
  void synExposureValueChanged(CExposure* exposure, float value);
  void reverseExposureOrder();
  void skipImages(int n);
  void activateAllExposures();
  // The preview's geometry buttons; rotations are refused in filter mode.
  void mirror();
  void flip();
  void rotateLeft();
  void rotateRight();
  void recalculateDeGhosting(bool recalculate);
  void clearWeightAdjustMaps(bool recalculate);
  void recalculateIfLoaded();
  void rawDevelopExposureSeries(SRawModuleData::ValueBlock values);
  // The crop data as pixel bounds of the series (x1, y1 exclusive): 0; -9
  // when a side was below 32 pixels (widened to 32); -2 without data or series.
  int cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1);
  void cropSeriesFromCropData(const SCropData* crop) override;
  void analyseExposureSeries();

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }
  SRuntimeSettings& runtime() const { return m_work.runtime(); }
  void openPostProcessingScope(IProgressLink& progress);
  int postProcessingSteps() const;
  void renderShownChainAgain();
  // After a change to the series' exposures: in real-time mode the HDR image
  // is recalculated and shown (display flags as for updateExposureDisplay),
  // otherwise the preview only finishes its change.
  void recalculateAfterExposureChange(bool showSelected, bool updatePreview, bool dockFlag);
  void seriesListChanged();
  void transformSeries(bool rotation, int stepId, const char* title, const char* counter,
                       int (CExposureSeries::*operation)());
  EAnalysisAction askAnalysisAction(const SSeriesAnalysis& analysis);
  void closeToolWindows();
  void resetToolWindows();
  // The reset's timing lines in the log.
  class CStepLog;
  void showEmptyWindow(CStepLog& step);

  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IDisplayStage& m_display;
  IOpenWork& m_work;
  IOpenTools& m_tools;
  SProcessingPeers m_peers;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  const COptionsStore* m_pSettings;
  SAppServices& m_app;
  const GUI::SGuiServices& m_gui;
  // A post-processing update asked for while a chain was running; it runs
  // once when the running update ends.
  bool m_bUpdatePending = false;
  double m_dLastPreviewRefresh = 0.0;
  unsigned m_uNesting = 0;
};
