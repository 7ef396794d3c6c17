// The batch window's host in the shipped program: the main window's HDR
// operator dock (its thread-safe snapshot), presets dock, options and writers.
#include <QCheckBox>
#include <QListWidget>

#include <cstring>
#include <typeinfo>

#include "windows/batch/batch_window.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "options/options_store.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "windows/options/options_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/window_hosts.h"
#include "postprocessing/pp_dock_interface.h"
#include "files/result_writer.h"
#include "series/exposure_series.h"
#include "util/desktop_utils.h"

class CWindowBatchHost : public IBatchHost {
 public:
  explicit CWindowBatchHost(CWorkspace& workspace) : m_ws(workspace), m_views(workspace.views()) {}

  QString fusionKernel() const override {
    return m_views.operatorDock ? m_views.operatorDock->getCurrentOperatorKernel()
                                : QStringLiteral("MP_calcPixelHDRaverage");
  }
  void fusionParameters(float* rows) const override {
    std::memset(rows, 0, sizeof(float) * SERIES_PARAM_ROWS * SERIES_PARAM_VALUES);
    if (m_views.operatorDock) m_views.operatorDock->getOperatorParameters(rows);
  }
  SOpenRequest seriesRequest() const override {
    SOpenRequest request;
    request.raw = m_ws.stages().postProcessing.rawOptions();
    request.filterMode = m_ws.session().isFilterMode();
    request.videoLoaded = m_ws.session().videoLoaded();
    request.importApplication = m_ws.session().importApplication();
    request.calculation = m_ws.stages().postProcessing.calculationValues();
    return request;
  }
  std::vector<std::pair<QString, int>> presetTiles() const override {
    return m_views.presetsDock ? m_views.presetsDock->presetTiles() : std::vector<std::pair<QString, int>>();
  }
  int presetInUse() const override { return m_views.presetsDock ? m_views.presetsDock->presetInUse() : -1; }
  CPostProcessing* presetPipeline(int position) const override {
    return m_views.presetsDock ? m_views.presetsDock->presetPipeline(position) : nullptr;
  }
  SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                    const QString& masterPath) override {
    return m_ws.exportController().renderAndSaveResult(path, image, 100, false, width, height, masterPath,
                                                       nullptr);
  }
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& masterPath,
                                                     SResultWriteOutcome* outcome) override {
    return m_ws.exportController().prepareRenderedResult(path, image, 100, false, width, height, masterPath,
                                                         nullptr, outcome);
  }
  bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) override {
    return saveHDRImage(path, width, height, bitmap);
  }
  QString productFolder() const override { return UserFolderPath(); }
  void applyLuminanceWeights() override { ApplyLuminanceWeights(m_ws.settingsStore().values()); }
  SPPRenderValues renderValues() const override { return m_ws.stages().postProcessing.renderValues(); }
  void prepareShow() override {
    m_ws.content().ensureSystemTexturesLoaded();
    // The enlargement's values for the batch thread's render.
    if (m_views.postProcessingDock) m_views.postProcessingDock->SnapshotPanelState();
  }
  int mainWindowHeight() const override { return m_ws.window().height(); }
  QStringList operatorTexts() const override {
    return m_views.operatorDock ? m_views.operatorDock->operatorTexts() : QStringList();
  }
  QString currentOperatorText() const override {
    return m_views.operatorDock ? m_views.operatorDock->currentOperatorText() : QString();
  }
  void selectOperatorText(const QString& text) override {
    if (m_views.operatorDock) m_views.operatorDock->selectOperatorText(text);
  }
  QWidget* rawDevelopmentWindow() const override {
    // The interface's own stand-in is no window to prepare with.
    IRawDevelopmentWindow* raw = m_views.rawDevelopment;
    return raw && typeid(*raw) != typeid(IRawDevelopmentWindow) ? raw : nullptr;
  }
  bool autoAddExtension() const override { return m_ws.settingsStore().values().batchAutoAddExtension; }
  bool recursiveDefault() const override { return m_ws.settingsStore().values().batchRecursive; }

 private:
  CWorkspace& m_ws;
  const SWindowViews& m_views;
};

std::unique_ptr<IBatchHost> CreateWindowBatchHost(CWorkspace& workspace) {
  return std::make_unique<CWindowBatchHost>(workspace);
}
