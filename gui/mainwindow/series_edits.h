#pragma once
// CSeriesEdits: the edits of the whole exposure series: the preview's
// geometry buttons, the de-ghosting and the weight maps, the RAW
// development, the crop and the series analysis. Each works on the open
// series under a progress scope; what follows (the recalculation) is the
// post-processing stage's, what is shown the display's.

#include <optional>

#include "mainwindow/late_peer.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "series/raw_value_block.h"
#include "windows/common/window_views.h"

class CExposureSeries;
class IDisplayStage;
class IExposureDock;
class IImagePreview;
class IPostProcessingStage;
class IPresetsDock;
struct SCropData;
struct SSeriesAnalysis;
enum class EAnalysisAction;
namespace GUI {
struct SGuiServices;
}

// What the crop window's run asks of the series.
class ISeriesCropping {
 public:
  virtual ~ISeriesCropping() = default;
  // The crop data as pixel bounds of the series (x1, y1 exclusive): 0; -9
  // when a side was below 32 pixels (widened to 32); -2 without data or series.
  virtual int cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) = 0;
  // The series cropped to those bounds (a warning when they were widened).
  virtual void cropSeriesFromCropData(const SCropData* crop) = 0;
};

// What the preview, the HDR operator dock, the RAW development and the
// exposure dock ask of the whole series.
class ISeriesEdits : public ISeriesCropping {
 public:
  // The preview's geometry buttons; rotations are refused in filter mode.
  virtual void mirror() = 0;
  virtual void flip() = 0;
  virtual void rotateLeft() = 0;
  virtual void rotateRight() = 0;
  virtual void recalculateDeGhosting(bool recalculate) = 0;
  virtual void clearWeightAdjustMaps(bool recalculate) = 0;
  virtual void recalculateIfLoaded() = 0;
  virtual void rawDevelopExposureSeries(SRawModuleData::ValueBlock values) = 0;
  // The exposure dock's analysis: the user picks what it deactivates.
  virtual void analyseExposureSeries() = 0;
};

// The views the edits read, as the workspace fills them.
struct SSeriesEditViews {
  CViewOf<IExposureDock> exposureDock;
  IPresetsDock* const& presetsDock;
  CViewOf<IImagePreview> preview;
  static SSeriesEditViews Of(const SWindowViews& views);
};

// The stages the edits call.
struct SSeriesEditPeers {
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
};

class CSeriesEdits : public ISeriesEdits {
 public:
  CSeriesEdits(IControllerHost& common, IOpenWork& work, const SSeriesEditPeers& peers,
               std::optional<SSeriesEditViews> views, const SWindowActions& actions, const GUI::SGuiServices& gui);
  ~CSeriesEdits() override;
  CSeriesEdits(const CSeriesEdits&) = delete;
  CSeriesEdits& operator=(const CSeriesEdits&) = delete;
  // The views, once the workspace built them (where the constructor took none).
  void connectViews(const SSeriesEditViews& views) { m_views.connect(views); }

  int cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) override;
  void cropSeriesFromCropData(const SCropData* crop) override;
  void mirror() override;
  void flip() override;
  void rotateLeft() override;
  void rotateRight() override;
  void recalculateDeGhosting(bool recalculate) override;
  void clearWeightAdjustMaps(bool recalculate) override;
  void recalculateIfLoaded() override;
  void rawDevelopExposureSeries(SRawModuleData::ValueBlock values) override;
  void analyseExposureSeries() override;

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }
  void transformSeries(bool rotation, int stepId, const char* title, const char* counter,
                       int (CExposureSeries::*operation)());
  EAnalysisAction askAnalysisAction(const SSeriesAnalysis& analysis);

  IControllerHost& m_common;
  IOpenWork& m_work;
  SSeriesEditPeers m_peers;
  CLatePeers<SSeriesEditViews> m_views{"series edits"};
  const SWindowActions& m_actions;
  const GUI::SGuiServices& m_gui;
};
