// The batch window's host in the shipped program: the main window's HDR
// operator dock (its thread-safe snapshot), presets dock, options and writers.
#include <QCheckBox>
#include <QListWidget>

#include <cstring>
#include <typeinfo>

#include "windows/batch/batch_window.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "mainwindow/main_window.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "windows/options/options_window.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/window_hosts.h"
#include "postprocessing/pp_dock_interface.h"
#include "files/result_writer.h"
#include "series/exposure_series.h"
#include "util/desktop_utils.h"

class CWindowBatchHost : public IBatchHost {
 public:
  CWindowBatchHost(HDRMainWindow& window, const SWindowViews& views) : m_window(window), m_views(views) {}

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
    request.raw = m_window.processing().rawOptions();
    request.filterMode = m_window.isFilterMode();
    request.videoLoaded = m_window.isVideoLoaded();
    request.importApplication = m_window.getImportApplication();
    request.calculation = m_window.processing().calculationValues();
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
    return m_window.renderAndSaveResult(path, image, 100, false, width, height, masterPath, nullptr);
  }
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& masterPath,
                                                     SResultWriteOutcome* outcome) override {
    return m_window.prepareRenderedResult(path, image, 100, false, width, height, masterPath, nullptr, outcome);
  }
  bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) override {
    return saveHDRImage(path, width, height, bitmap);
  }
  QString productFolder() const override { return UserFolderPath(); }
  void applyLuminanceWeights() override { ApplyLuminanceWeights(m_window.settings()); }
  SPPRenderValues renderValues() const override { return m_window.processing().renderValues(); }
  void prepareShow() override {
    m_window.ensureSystemTexturesLoaded();
    // The enlargement's values for the batch thread's render.
    if (m_views.postProcessingDock) m_views.postProcessingDock->SnapshotPanelState();
  }
  int mainWindowHeight() const override { return m_window.height(); }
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
  bool autoAddExtension() const override { return m_window.settings().batchAutoAddExtension; }
  bool recursiveDefault() const override { return m_window.settings().batchRecursive; }

 private:
  HDRMainWindow& m_window;
  const SWindowViews& m_views;
};

std::unique_ptr<IBatchHost> CreateWindowBatchHost(HDRMainWindow& window, const SWindowViews& views) {
  return std::make_unique<CWindowBatchHost>(window, views);
}
