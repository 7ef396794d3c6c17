#pragma once
// Stand-ins for the stages a stage calls, recording what it asks of them:
// the display (the dock groups it is told to show, the exposure displays,
// whether a chain is shown) and the post-processing stage (its nesting,
// current chain, updates, the chain's renders, geometry and operator
// recalculations), and the project file the series stage clears.

#include <QPixmap>

#include <vector>

#include "mainwindow/display_stage.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "series/open_request.h"

namespace mwtest {

class RecordingDisplay : public IDisplayStage {
 public:
  bool seriesStageShown() const override { return bSeriesStage; }
  bool postProcessingShown() const override { return false; }
  SWorkingImage workingImage() const override { return {}; }
  unsigned progressDelay() const override { return 0; }
  void setChainShown(bool shown) override { chainShown.push_back(shown); }
  CExposure* selectedExposure() const override { return nullptr; }
  bool selectedExposureColour() const override { return false; }
  void forgetSelectedExposure() override {}
  uint16_t* currentImageData(int*, int*) const override { return nullptr; }
  uint16_t* resultImageData(int*, int*) const override { return nullptr; }
  uint16_t* masterImageData(int*, int*) const override { return nullptr; }
  uint16_t* postProcessingImageData(int*, int*) const override { return nullptr; }
  QPixmap swapPixmap() const override { return {}; }
  QPixmap displayedPixmap() const override { return {}; }
  void showPostProcessingResult(bool) override {}
  void refreshHistogram(CExposure*, bool, int, int, bool) override {}
  void refreshHistogramOfSeries(int, int, bool) override {}
  void refreshChainHistogram() override {}
  void updateHistogram() override {}
  void showHistogram() override {}
  void showResultImage() override {}
  void updateExposureDock() override {}
  void updateExposureDisplay(bool, bool, bool) override { ++iExposureDisplays; }
  void updateDockWidgets(unsigned mode) override { dockModes.push_back(mode); }
  void refreshCompareDock() override {}
  void displayExposure(CExposure*, bool) override {}
  void installExposureHost() override {}
  bool bSeriesStage = true;
  std::vector<unsigned> dockModes;
  int iExposureDisplays = 0;
  // What the post-processing stage told of its current chain, in order.
  std::vector<bool> chainShown;
};

class RecordingPostProcessing : public IPostProcessingStage {
 public:
  void enterNesting() override {
    ++iEntered;
    ++uDepth;
  }
  void releaseNesting() override { --uDepth; }
  unsigned nestingDepth() const override { return uDepth; }
  CPostProcessing* currentChain() const override { return pChain; }
  void setCurrentChain(CPostProcessing* chain) override { pChain = chain; }
  void updateCurrentPostProcessing() override { ++iUpdates; }
  void renderCurrentChainAgain() override { ++iChainRenders; }
  void geometryClicked() override { ++iGeometry; }
  void operatorUpdated(bool) override { ++iOperatorUpdates; }
  bool createSeriesIfNeeded() override { return true; }
  void handSeriesValues(CExposureSeries&) const override {}
  void postProcessing(bool) override {}
  void editExposureLatitude() override {}
  void recalculateHDR(bool, bool) override {}
  void previewModeToggled(bool) override {}
  void realTimeModeToggled(bool) override {}
  void refreshClicked() override {}
  SPPRenderValues renderValues() const override { return {}; }
  SRawDevelopmentOptions rawOptions() const override { return {}; }
  SSeriesCalculation calculationValues() const override { return {}; }
  int iEntered = 0, iUpdates = 0, iGeometry = 0, iOperatorUpdates = 0, iChainRenders = 0;
  unsigned uDepth = 0;
  CPostProcessing* pChain = nullptr;
};

class RecordingProjectFile : public IProjectFile {
 public:
  void clearProjectPath() override { ++iCleared; }
  int iCleared = 0;
};

}  // namespace mwtest
