#pragma once
// CPostProcessingStage: the main window's post-processing stage. It
// recalculates the series when the operator, a mode or the preview's view
// changes, runs the post-processing chains of the presets and the expert
// dock with the render recipe's values, and hands the windows' values down
// to the series. What is shown of it goes through the display stage
// (IDisplayStage). It reaches the window only through the interfaces it
// receives.

#include <optional>

#include "mainwindow/late_peer.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "services/pp_recipe.h"
#include "windows/common/window_views.h"

class CExposureSeries;
class COptionsStore;
class CPostProcessing;
class ICropWindow;
class IExifDock;
class IGeometryPainter;
class IHDROperatorDock;
class IPostProcessingDock;
class IPresetsDock;
class IRawDevelopmentWindow;
class HDRPresetGroupBox;
class IExposureDock;
class IImagePreview;
class IColorModule;
class ISelectivePainter;
class IStencilPainter;
struct SRawDevelopmentOptions;
struct SSeriesCalculation;
struct SAppServices;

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
  // The chain shown or last rendered; null after a reset or a return to the
  // series stage. The display is told whether one is current.
  virtual CPostProcessing* currentChain() const = 0;
  virtual void setCurrentChain(CPostProcessing* chain) = 0;
  virtual void updateCurrentPostProcessing() = 0;
  // The current chain rendered again though it did not change (the series
  // under it was recalculated): its recalculation request holds for that
  // one update. Nothing without a current chain.
  virtual void renderCurrentChainAgain() = 0;
  // The series recalculated after a change of its pixels or geometry, and shown again.
  virtual void geometryClicked() = 0;
  // The operator dock changed (`forced`: recalculated even when the state is
  // the same).
  virtual void operatorUpdated(bool forced) = 0;
  // A series exists (a new one made, after the RAW development window when
  // the options ask for it: false when the user cancelled it) and holds the
  // docks' operator and values.
  virtual bool createSeriesIfNeeded() = 0;
  // Hands the RAW import options' and the docks' values to a series; the
  // series keeps them for what follows.
  virtual void handSeriesValues(CExposureSeries& series) const = 0;
  // The post-processing stage; `uncheckedByAction`: the stage's action was
  // clicked while on, which keeps the stage.
  virtual void postProcessing(bool uncheckedByAction) = 0;
  // Back to the series stage: the result shown, no chain current.
  virtual void editExposureLatitude() = 0;
  // The series calculated again with the docks' values (`updateDisplay`:
  // shown on the series stage).
  virtual void recalculateHDR(bool updateDisplay, bool skipPreviewPass) = 0;
  // The preview's switches: the working size and the real-time mode.
  virtual void previewModeToggled(bool previewMode) = 0;
  virtual void realTimeModeToggled(bool realTime) = 0;
  // The preview's refresh button: the shown chain rendered once.
  virtual void refreshClicked() = 0;
  // GUI thread: the render recipe's values as the dock, the tool windows and
  // the options stand now; every render of a chain (previews, the result,
  // the preset tiles and the batch) runs with such a value.
  virtual SPPRenderValues renderValues() const = 0;
  // What a series' preparation and calculations take from the RAW import
  // options window and the docks, read on the GUI thread.
  virtual SRawDevelopmentOptions rawOptions() const = 0;
  virtual SSeriesCalculation calculationValues() const = 0;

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

// The views the post-processing reads, as the workspace fills them.
struct SPostProcessingViews {
  CViewOf<IExposureDock> exposureDock;
  IHDROperatorDock* const& operatorDock;
  IExifDock* const& exifDock;
  IPresetsDock* const& presetsDock;
  IPostProcessingDock* const& postProcessingDock;
  CViewOf<IImagePreview> preview;
  IRawDevelopmentWindow* const& rawDevelopment;
  ICropWindow* const& cropWindow;
  IGeometryPainter* const& geometryPainter;
  // What a chain's render takes from the painters and the colour module.
  IStencilPainter* const& stencilPainter;
  ISelectivePainter* const& selectivePainter;
  IColorModule* const& colorModule;
  static SPostProcessingViews Of(const SWindowViews& views);
};

class CPostProcessingStage : public IPostProcessingStage {
 public:
  // `views` and `actions`: filled by the workspace as it builds them (the
  // stage reads them only once they are); `settings`: null for a fresh
  // program's settings.
  CPostProcessingStage(IControllerHost& common, IDisplayStage& display, IOpenWork& work, IOpenTools& tools,
                       std::optional<SPostProcessingViews> views, const SWindowActions& actions,
                       const COptionsStore* settings, SAppServices& app);
  ~CPostProcessingStage() override;
  CPostProcessingStage(const CPostProcessingStage&) = delete;
  CPostProcessingStage& operator=(const CPostProcessingStage&) = delete;
  // The views, once the workspace built them (where the constructor took none).
  void connectViews(const SPostProcessingViews& views) { m_views.connect(views); }

  // IPostProcessingStage
  void enterNesting() override;
  void releaseNesting() override;
  unsigned nestingDepth() const override { return m_uNesting; }
  CPostProcessing* currentChain() const override { return m_pCurrentChain; }
  void setCurrentChain(CPostProcessing* chain) override;
  void renderCurrentChainAgain() override;

  SPPRenderValues renderValues() const override;
  SRawDevelopmentOptions rawOptions() const override;
  SSeriesCalculation calculationValues() const override;
  void handSeriesValues(CExposureSeries& series) const override;
  bool createSeriesIfNeeded() override;
  void recalculateHDR(bool updateDisplay, bool skipPreviewPass) override;
  void operatorUpdated(bool forced) override;
  void updateCurrentPostProcessing() override;
  // A preset tile's chain shown (`tileOnly`: only its tile rendered).
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void previewModeToggled(bool previewMode) override;
  void realTimeModeToggled(bool realTime) override;
  void refreshClicked() override;
  // The preview's limit and heat-map views.
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked() override;
  void postProcessing(bool uncheckedByAction) override;
  void editExposureLatitude() override;
  // The weight maps edited on the series stage.
  void editWeightMaps();

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }
  SRuntimeSettings& runtime() const { return m_work.runtime(); }
  void openPostProcessingScope(IProgressLink& progress);
  int postProcessingSteps() const;
  void renderShownChainAgain();

  IControllerHost& m_common;
  IDisplayStage& m_display;
  IOpenWork& m_work;
  IOpenTools& m_tools;
  CLatePeers<SPostProcessingViews> m_views{"post-processing stage"};
  const SWindowActions& m_actions;
  const COptionsStore* m_pSettings;
  SAppServices& m_app;
  // A post-processing update asked for while a chain was running; it runs
  // once when the running update ends.
  bool m_bUpdatePending = false;
  CPostProcessing* m_pCurrentChain = nullptr;
  double m_dLastPreviewRefresh = 0.0;
  unsigned m_uNesting = 0;
};
