#pragma once
// A post-processing dock with recording fakes for the panel tests: the dock
// host counts preview-timer stops and tile refreshes, the panel services
// keep three preset tiles and record every tool-window, compare-window and
// browser call, the prompt is scripted and the options are switchable.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_tool_hosts.h"
#include "support/polish_requests.h"

namespace panel_test {

class FakeHost : public testsupport::CFreshPostProcessingDockHost {
 public:
  void reportUsage(const QString& code) override { usage << code; }
  void addToCounter(const QString& counter, int value) override { counters << counter + QString::number(value); }
  void stopPreviewTimer() override { ++timerStops; }
  void updatePreviews(bool onlySelected) override { previews += onlySelected ? 1 : 100; }
  QString userFolderPath() const override { return folder; }
  void togglePreviewMode() override {
    CFreshPostProcessingDockHost::togglePreviewMode();
    ++toggles;
    if (onToggle) onToggle();
  }
  QStringList usage, counters;
  int timerStops = 0, previews = 0, toggles = 0;
  QString folder = QDir::tempPath() + QStringLiteral("/");
  std::function<void()> onToggle;
};

class FakeServices : public testsupport::CFreshPPPanelServices {
 public:
  FakeServices() {
    for (auto& t : tiles) t = std::make_unique<CPostProcessing>();
  }
  void setGreyScaleForAllPresets(float c, float s) override {
    for (auto& t : tiles) {
      t->SetGreyScaleColor(c);
      t->SetGreyScaleSaturation(s);
    }
  }
  void setFilmTypeForAllPresets(int n) override {
    for (auto& t : tiles) t->SetFilmType(n);
  }
  void setStructureDetectionForAllPresets(const SStructureDetection& s) override {
    ++structureReports;
    for (auto& t : tiles)
      t->SetStructureDetectionParameters(s.iType, s.fSmooth, s.afValues[0], s.afValues[1], s.afValues[2],
                                         s.afValues[3], s.bShow, s.auiColors[0], s.auiColors[1], s.auiColors[2],
                                         s.auiColors[3]);
  }
  int runVariantBrowser(const SVariantBrowserRun& run) override {
    browserNames = run.names;
    browserPreselected = run.iPreselected;
    browserPreviews = int(run.previews.size());
    return browserResult;
  }
  const uint16_t* getCurrentImageData(int* w, int* h) override {
    *w = imageWidth;
    *h = imageHeight;
    return image.empty() ? nullptr : image.data();
  }
  const uint16_t* getPostProcessingImageData(int* w, int* h) override { return getCurrentImageData(w, h); }
  void processEvents() override {
    ++eventRuns;
    if (onProcessEvents) onProcessEvents();
  }
  bool hasStencilPainter() const override { return true; }
  bool showStencilPainter(const uint16_t*, int, int) override {
    ++stencilShows;
    if (onShow) onShow();
    return windowResult;
  }
  bool hasColorModule() const override { return true; }
  bool showColorModule() override {
    ++colorModuleShows;
    if (onShow) onShow();
    return windowResult;
  }
  void clearStencilPainter() override { ++stencilClears; }
  void clearColorModule() override { ++colorModuleClears; }
  bool isAutoUndoStencilChecked() const override { return autoUndo; }
  bool isAutoUndoColorModuleChecked() const override { return autoUndo; }
  void setUndo() override { ++undos; }
  bool isPostProcessingActionChecked() const override { return postProcessingAction; }
  bool showImageCompare(const SImageCompare& compare) override {
    compares.push_back(compare);
    return true;
  }
  bool saveWebAnimation(int quality, const QString& author, const QString& title) override {
    webAnim << QString::number(quality) << author << title;
    return true;
  }

  std::unique_ptr<CPostProcessing> tiles[3];
  int structureReports = 0, eventRuns = 0, stencilShows = 0, colorModuleShows = 0, stencilClears = 0,
      colorModuleClears = 0, undos = 0;
  QStringList browserNames, webAnim;
  int browserPreselected = -1, browserPreviews = 0, browserResult = -1;
  std::vector<uint16_t> image = std::vector<uint16_t>(4 * 3 * 3, 0x1234);
  int imageWidth = 4, imageHeight = 3;
  bool windowResult = false, autoUndo = false, postProcessingAction = false;
  std::function<void()> onShow;
  std::function<void()> onProcessEvents;  // the renders a tool window waits for
  std::vector<SImageCompare> compares;
};

class FakeOptions : public GUI::IOptionsLink {
 public:
  bool isSecurityQueryChecked() const override { return security; }
  bool isInformationChecked() const override { return information; }
  bool security = true, information = true;
};

class PanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 1920, 1080);
    testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() { StopEngine(); }

  void SetUp() override {
    gui.services.pPrompt = &prompt;
    gui.services.pOptions = &options;
  }
  void TearDown() override { QFile::remove(QDir::homePath() + QStringLiteral("/Vexo/pptoolbar.ini")); }

  // The dock, its log captured; with a current preset counting its updates.
  // Its panels reach `services`, or the given ones.
  void MakeDock(bool withPreset = true, IPPPanelServices* panelServices = nullptr) {
    testing::internal::CaptureStdout();
    if (dock) DropQueuedPolishRequests();  // the old dock's, before the new one posts its own
    dock =
        std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(),
                                                      host, panelServices ? *panelServices : services, srHost);
    log = QString::fromStdString(testing::internal::GetCapturedStdout());
    QObject::connect(dock.get(), &IPostProcessingDock::updateCurrentPostProcessing, [this] {
      ++updates;
      if (dock->m_pCurrentPostProcessing) dock->m_pCurrentPostProcessing->m_bPanelChanged = false;
    });
    if (withPreset) dock->m_pCurrentPostProcessing = &preset;
  }

  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  FakeOptions options;
  FakeHost host;
  FakeServices services;
  testsupport::CFreshSRPanelHost srHost;
  CPostProcessing preset;
  TestWidgetPtr<HDRPostProcessingDockWidget> dock;
  QString log;
  int updates = 0;
};

}  // namespace panel_test
