#pragma once
// The processing stages wired to each other as the workspace wires them, on
// the stage fixture's fake window (stage_fixture.h): the display, the
// post-processing stage, the series stage and the edits of the whole
// series, each the real one, with no main window and no workspace. Their
// progress scopes are counted and the presets dock counts its timer
// restarts, so a test sees what each run opened.

#include <gtest/gtest.h>

#include <memory>

#include "controller_fixture.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_stage.h"
#include "stage_fixture.h"

namespace mwtest {

// The fake window's answers with every progress scope counted.
class CountingProgressHost : public IControllerHost {
 public:
  explicit CountingProgressHost(IControllerHost& shell) : m_shell(shell) {}
  QWidget* dialogParent() override { return m_shell.dialogParent(); }
  QString userFolder() const override { return m_shell.userFolder(); }
  IProgressLink& progress() override { return recording; }
  bool filterMode() const override { return m_shell.filterMode(); }
  bool refuseInFilterMode(int kind) override { return m_shell.refuseInFilterMode(kind); }
  void inform(const QString& title, const QString& text, const QString& button) override {
    m_shell.inform(title, text, button);
  }
  bool ask(const QString& title, const QString& text, bool acceptDefault) override {
    return m_shell.ask(title, text, acceptDefault);
  }
  void reportError(const QString& title, const QString& text) override { m_shell.reportError(title, text); }
  void countUse(const QString& counter, int value) override { m_shell.countUse(counter, value); }
  RecordingProgress recording;

 private:
  IControllerHost& m_shell;
};

class StagesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    presets = new CountingPresetsDock(QStringLiteral("Voreinstellungen"), &shell.widget);
    views.presetsDock = presets;
    display = std::make_unique<CDisplayStage>(host, shell, shell, SDisplayViews::Of(views), actions, nullptr,
                                              m_app.services);
    processing = std::make_unique<CPostProcessingStage>(
        host, *display, shell, shell, SPostProcessingViews::Of(views), actions, nullptr, m_app.services);
    series = std::make_unique<CSeriesStage>(host, shell, shell,
                                            SSeriesStagePeers{*display, *processing, project, undo, shell, shell},
                                            SSeriesViews::Of(views), actions, nullptr);
    edits = std::make_unique<CSeriesEdits>(host, shell, SSeriesEditPeers{*display, *processing},
                                           SSeriesEditViews::Of(views), actions, m_gui.services);
    // The presets dock's tiles reach the post-processing stage, as the
    // window's docks connect them: its selected chain becomes the current.
    QObject::connect(presets, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&IPresetsDock::updatePostProcessing),
                     &shell.widget, [this](CPostProcessing* chain, HDRPresetGroupBox* tile) {
                       processing->updatePostProcessing(chain, tile);
                     });
    QObject::connect(presets,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&IPresetsDock::updatePostProcessing),
                     &shell.widget, [this](CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
                       processing->updatePostProcessing(chain, tile, tileOnly);
                     });
  }
  void TearDown() override {
    edits.reset();
    series.reset();
    processing.reset();
    StageTest::TearDown();
  }
  // What the open controller does with a loaded series: the series stage
  // adopts it, as the open controller hands it over.
  void adoptOpenedSeries() override {
    std::unique_ptr<ISeriesLink> opened = std::move(shell.series);
    series->adoptSeries(std::move(opened));
  }
  // The current chain (null: none).
  CPostProcessing* currentChain() const { return processing->currentChain(); }
  // The count of progress scopes opened and closed.
  int opened() const { return host.recording.iOpened; }
  int closed() const { return host.recording.iClosed; }

  CountingProgressHost host{shell};
  CountingPresetsDock* presets = nullptr;
  std::unique_ptr<CPostProcessingStage> processing;
  std::unique_ptr<CSeriesStage> series;
  std::unique_ptr<CSeriesEdits> edits;
};

}  // namespace mwtest
