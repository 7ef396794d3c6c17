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
#include "mainwindow/work_session.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/window_settings.h"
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
#include "windows/common/window_views.h"

class CWindowBatchHost : public IBatchHost {
 public:
  explicit CWindowBatchHost(const SBatchHostParts& parts) : m_p(parts) {}

  QString fusionKernel() const override {
    return m_p.operatorDock ? m_p.operatorDock->getCurrentOperatorKernel()
                            : QStringLiteral("MP_calcPixelHDRaverage");
  }
  void fusionParameters(float* rows) const override {
    std::memset(rows, 0, sizeof(float) * SERIES_PARAM_ROWS * SERIES_PARAM_VALUES);
    if (m_p.operatorDock) m_p.operatorDock->getOperatorParameters(rows);
  }
  SOpenRequest seriesRequest() const override {
    SOpenRequest request;
    request.raw = m_p.postProcessing.rawOptions();
    request.filterMode = m_p.common.filterMode();
    request.videoLoaded = m_p.work.videoLoaded();
    request.importApplication = m_p.work.importApplication();
    request.calculation = m_p.postProcessing.calculationValues();
    return request;
  }
  std::vector<std::pair<QString, int>> presetTiles() const override {
    return m_p.presetsDock ? m_p.presetsDock->presetTiles() : std::vector<std::pair<QString, int>>();
  }
  int presetInUse() const override { return m_p.presetsDock ? m_p.presetsDock->presetInUse() : -1; }
  CPostProcessing* presetPipeline(int position) const override {
    return m_p.presetsDock ? m_p.presetsDock->presetPipeline(position) : nullptr;
  }
  SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                    const QString& masterPath) override {
    return m_p.exports.renderAndSaveResult(path, image, 100, false, width, height, masterPath, nullptr);
  }
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& masterPath,
                                                     SResultWriteOutcome* outcome) override {
    return m_p.exports.prepareRenderedResult(path, image, 100, false, width, height, masterPath, nullptr, outcome);
  }
  bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) override {
    return saveHDRImage(path, width, height, bitmap);
  }
  QString productFolder() const override { return UserFolderPath(); }
  void applyLuminanceWeights() override { ApplyLuminanceWeights(m_p.settings.values()); }
  SPPRenderValues renderValues() const override { return m_p.postProcessing.renderValues(); }
  void prepareShow() override {
    m_p.textures.ensureSystemTexturesLoaded();
    // The enlargement's values for the batch thread's render.
    if (m_p.postProcessingDock) m_p.postProcessingDock->SnapshotPanelState();
  }
  int mainWindowHeight() const override { return m_p.common.dialogParent()->height(); }
  QStringList operatorTexts() const override {
    return m_p.operatorDock ? m_p.operatorDock->operatorTexts() : QStringList();
  }
  QString currentOperatorText() const override {
    return m_p.operatorDock ? m_p.operatorDock->currentOperatorText() : QString();
  }
  void selectOperatorText(const QString& text) override {
    if (m_p.operatorDock) m_p.operatorDock->selectOperatorText(text);
  }
  QWidget* rawDevelopmentWindow() const override {
    // The interface's own stand-in is no window to prepare with.
    IRawDevelopmentWindow* raw = m_p.rawDevelopment;
    return raw && typeid(*raw) != typeid(IRawDevelopmentWindow) ? raw : nullptr;
  }
  bool autoAddExtension() const override { return m_p.settings.values().batchAutoAddExtension; }
  bool recursiveDefault() const override { return m_p.settings.values().batchRecursive; }

 private:
  SBatchHostParts m_p;
};

std::unique_ptr<IBatchHost> CreateWindowBatchHost(const SBatchHostParts& parts) {
  return std::make_unique<CWindowBatchHost>(parts);
}
