#pragma once
// A main window for the controllers' tests: it answers what a controller
// asks of the window's interfaces and records the calls.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files/result_writer.h"
#include "files/sr_render_options.h"
#include "mainwindow/children.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/series_link.h"
#include "series/open_request.h"
#include "support/fresh_app_hosts.h"
#include "support/fresh_mainwindow_hosts.h"
#include "support/fresh_windows.h"

namespace mwtest {

// The workspace's parts as a controller sees them: what it asks of the
// window, the open work, the stage and the settings, and of the other
// controllers it calls; each call recorded.
class FakeShell : public IControllerHost,
                  public IMainWindowShell,
                  public IOpenWork,
                  public IImageStage,
                  public IWindowSettings,
                  public IOpenTools,
                  public ISeriesStage,
                  public IUndoLevels,
                  public IHistoryRecord,
                  public ISystemTextures,
                  public IStartPageText {
 public:
  QWidget* dialogParent() override { return &widget; }
  ISeriesLink* currentSeries() const override { return series.get(); }
  bool filterMode() const override { return bFilter; }
  bool refuseInFilterMode(int kind) override {
    if (!bFilter) return false;
    refusals.push_back(kind);
    return true;
  }
  bool exampleProjectOpen() const override { return false; }
  QString sourcePath() const override { return QString(); }
  SHandOverTarget handOverTarget() const override { return handOver; }
  QString userFolder() const override { return QDir::tempPath() + QStringLiteral("/"); }
  QString homeFolder() const override { return QDir::tempPath(); }
  QString homepage() const override { return QString(); }
  void closeShell() override { ++iClosed; }
  uint16_t* resultImageData(int*, int*) const override { return nullptr; }
  uint16_t* finishedImageData(int*, int*) const override { return nullptr; }
  SWorkingImage workingImage() const override { return {}; }
  bool seriesStageShown() const override { return true; }
  bool previewModeOn() const override { return false; }
  HDRImagePreview* preview() override { return pPreview; }
  IPresetsDock* presetTiles() override { return nullptr; }
  bool tilePreviewsRunning() const override { return false; }
  const ISuperResolutionOptions& renderOptions() const override { return options; }
  ISRCompareWindow* compareWindow() override { return nullptr; }
  // The export controller's result "written" for a send-to: a small file,
  // unless the save is to fail.
  void saveResult(const QString& fileName, bool forSendTo) {
    saved << fileName;
    EXPECT_TRUE(forSendTo);
    if (!bSaveFails) {
      QFile f(fileName);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("image");
    }
  }
  void inform(const QString&, const QString& text, const QString&) override { boxes << text; }
  bool ask(const QString&, const QString& text, bool) override {
    boxes << text;
    return false;
  }
  void reportError(const QString&, const QString& text) override { errors << text; }
  IProgressLink& progress() override { return progressLink; }
  void countUse(const QString& counter, int value) override { counts[counter] += value; }
  IOptionsWindow* optionsWindow() const override { return nullptr; }
  SOptionsValues settings() const override { return settingsValues; }
  QString lastDialogPath(const QString&) const override { return QString(); }
  void rememberDialogPath(const QString&, const QString&, bool) override {}
  // ISeriesStage
  bool closeProject() override {
    ++iCloseAsked;
    if (bCloseRefused) return false;
    series.reset();
    return true;
  }
  void closeProjectWithoutAsking() override { series.reset(); }
  void seriesExposuresRemoved() override {}
  QString openFilter(bool) const override { return QStringLiteral("Bilder (*.png *.jpg *.tif)"); }
  QString lastFileFilter(bool) const override { return QString(); }
  void rememberFileFilter(const QString&, bool) override {}
  void readyExposureHost() override { ++iExposureHostReadied; }
  void syncOperatorDock() override {}
  IRawDevelopmentWindow* rawDevelopmentWindow() override { return bNoRawWindow ? nullptr : &development; }
  SSeriesCalculation seriesCalculation() const override { return calculation; }
  void runRawDevelopment() override {}
  void adoptSeries(std::unique_ptr<ISeriesLink> loaded) override {
    series = std::move(loaded);
    ++iAdopted;
  }
  QString runImageStacking() override { return QString(); }
  IBatchWindow* batchWindow() override { return nullptr; }
  // IUndoLevels, IHistoryRecord, ISystemTextures
  void keepUndoLevel() override {}
  void setUndo() override {}
  void forgetLevels() override {}
  void ensureUndoSpace(bool) override {}
  void addEntry(bool) override {}
  void seriesPixelsChanged() override {}
  void noteVideoLoaded(const QString& video) override { strVideo = video; }
  SRuntimeSettings& runtime() override { return runtimeSettings; }
  void setSeries(std::unique_ptr<ISeriesLink> kept) override { series = std::move(kept); }
  bool videoLoaded() const override { return !strVideo.isEmpty(); }
  QString importApplication() const override { return QStringLiteral("none"); }
  const QString& startPageHtml() const override { return strStartPage; }
  bool keepCurrentWork() override {
    ++iWorkAsked;
    return bKeepWork;
  }
  void forgetVideo() override { strVideo.clear(); }
  void forgetHandOver() override { ++iHandOverForgotten; }
  void markStartHandled() override {}
  void markWorkUnchanged() override {}
  void noteChange() override {}
  void armPreviewCentring() override { ++iCentringArmed; }
  void resetDockLayout() override { ++iLayoutReset; }
  void rebuildToolBar(bool imageLayout) override { toolBarLayouts.push_back(imageLayout); }
  void updateWindowTitle() override { ++iTitleUpdates; }
  void deselectTimeline() override {}
  void ensureSystemTexturesLoaded() override {}

  QWidget widget;
  // The RAW development window's options as a test sets them.
  class CDevelopment : public testsupport::CFreshRawDevelopmentWindow {
   public:
    CDevelopment() : CFreshRawDevelopmentWindow(nullptr) {}
    SRawDevelopmentOptions options() const override { return raw; }
    SRawDevelopmentOptions raw;
  } development;
  SSeriesCalculation calculation;  // the docks' values; weight preset -1: no dock
  std::unique_ptr<ISeriesLink> series = CreateSeriesLink();
  CFreshSROptions options;
  SOptionsValues settingsValues;
  testsupport::CFreshProgressLink progressLink;
  bool bFilter = false, bSaveFails = false;
  HDRImagePreview* pPreview = nullptr;
  SHandOverTarget handOver;
  std::vector<int> refusals;
  QStringList saved, boxes, errors;
  QMap<QString, int> counts;
  int iClosed = 0, iCloseAsked = 0, iAdopted = 0, iExposureHostReadied = 0;
  bool bNoRawWindow = false;  // a program built without the RAW development window
  bool bCloseRefused = false;
  QString strVideo;
  // The processing controller's view of the window: empty unless a test fills it.
  SRuntimeSettings runtimeSettings;
  QString strStartPage = QStringLiteral("<p>start</p>");
  bool bKeepWork = false;
  int iWorkAsked = 0, iHandOverForgotten = 0, iCentringArmed = 0, iLayoutReset = 0, iTitleUpdates = 0;
  std::vector<bool> toolBarLayouts;
};

}  // namespace mwtest
