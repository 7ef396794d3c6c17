#pragma once
// CToolWindowRuns: the tool windows run on the series from the menus, the
// docks and the preview: the options window, the calculation settings'
// reset, the crop window, the RAW adjustment window, the presets dock's
// combine window and the focus fusion's depth map for a mask. Around each
// the tile previews pause; what follows is the stages' work.

#include <cstdint>
#include <optional>

#include "mainwindow/late_peer.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "options/options_file.h"
#include "windows/common/window_views.h"

class CChildWindow;
class COptionsStore;
class IOptionsWindow;
class ICropWindow;
class IPresetsDock;
class IRawDevelopmentWindow;
class IDisplayStage;
class IImagePreview;
class IPostProcessingStage;
class IRawModule;
class ISeriesCropping;
class IUndoLevels;

// What the menus, the docks and the window hosts run.
class IToolWindowRuns {
 public:
  virtual ~IToolWindowRuns() = default;
  // The options window: after an apply the series and the shown chain are
  // recalculated; the tile previews pause around it.
  virtual void runOptionsWindow() = 0;
  // The calculation settings of the options and the RAW development reset
  // (after asking when the security questions are on), then recalculated.
  virtual void resetCalculationSettings() = 0;
  // The crop window on the series (refused in filter mode), then the crop.
  virtual void cropFromWindow() = 0;
  // The RAW adjustment window on the series (an undo level first when the
  // options say so).
  virtual void runRawModule() = 0;
  // The presets dock's combine window, inside one post-processing update.
  virtual void runPresetCombine() = 0;
  // The focus fusion's depth map scaled into the mask after asking: 0, -11
  // when declined, -2 when there is none.
  virtual int copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) = 0;
};

// The views the runs read, as the workspace fills them.
struct SToolRunViews {
  IPresetsDock* const& presetsDock;
  CViewOf<IImagePreview> preview;
  IOptionsWindow* const& options;
  IRawDevelopmentWindow* const& rawDevelopment;
  ICropWindow* const& cropWindow;
  IRawModule* const& rawModule;
  CChildWindow* const& presetCombine;
  static SToolRunViews Of(const SWindowViews& views);
};

// The stages and the controller the runs hand their results to.
struct SToolRunPeers {
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  ISeriesCropping& series;
  IUndoLevels& undo;
};

class CToolWindowRuns : public IToolWindowRuns {
 public:
  // `settings`: null for a fresh program's settings.
  CToolWindowRuns(IControllerHost& common, IOpenWork& work, const SToolRunPeers& peers,
                  std::optional<SToolRunViews> views, const SWindowActions& actions,
                  const COptionsStore* settings);
  CToolWindowRuns(const CToolWindowRuns&) = delete;
  CToolWindowRuns& operator=(const CToolWindowRuns&) = delete;
  // The views, once the workspace built them (where the constructor took none).
  void connectViews(const SToolRunViews& views) { m_views.connect(views); }

  void runOptionsWindow() override;
  void resetCalculationSettings() override;
  void cropFromWindow() override;
  void runRawModule() override;
  void runPresetCombine() override;
  int copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) override;

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }

  IControllerHost& m_common;
  IOpenWork& m_work;
  SToolRunPeers m_peers;
  CLatePeers<SToolRunViews> m_views{"tool-window runs"};
  const SWindowActions& m_actions;
  const COptionsStore* m_pSettings;
  // The settings the open work was last calculated with, from the first
  // showing of the options window on.
  std::optional<SOptionsValues> m_appliedSettings;
};
