// The main window's side of the HDR operator dock.
#include "windows/hdroperator/hdr_operator_dock.h"

#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/main_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_hosts.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "mainwindow/controller_host.h"
#include "options/options_store.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"

class CWindowHDRDockHost : public IHDROperatorDockHost {
 public:
  explicit CWindowHDRDockHost(CWorkspace& workspace) : m_ws(workspace), m_views(workspace.views()) {}
  void recalculateDeGhosting() override { m_ws.stages().series.recalculateDeGhosting(true); }
  void clearWeightAdjustMaps() override { m_ws.stages().series.clearWeightAdjustMaps(true); }
  void recalculateIfLoaded() override { m_ws.stages().series.recalculateIfLoaded(); }
  void saveDepthMap() override { m_ws.exportController().saveDepthMap(); }
  void sendResultToHostApplication() override { m_ws.exportController().sendResultToHostApplication(); }
  void exitProgram() override { m_ws.window().close(); }
  SRawDevelopmentOptions rawDevelopmentOptions() const override {
    return m_views.rawDevelopment ? m_views.rawDevelopment->options() : SRawDevelopmentOptions();
  }
  void syncRawDevelopmentWindow() override {
    if (m_views.rawDevelopment) m_views.rawDevelopment->syncFromOperatorDock();
  }
  bool securityQueries() const override { return m_ws.settingsStore().values().autoSafeBox; }
  void addToCounter(const QString& counter) override { m_ws.host().countUse(counter, 1); }
  bool seriesDynamicRange(float* value) const override {
    if (!m_ws.series()) return false;
    *value = m_ws.series()->exposureSeries().m_fDynamicRange;
    return true;
  }
  bool previewMode() const override { return m_ws.session().runtime().m_bPreviewMode; }
  bool previewModeButtonVisible() const override {
    return m_views.preview && m_views.preview->previewModeButtonShown();
  }
  void togglePreviewMode() override {
    if (m_views.preview) m_views.preview->togglePreviewMode();
  }
  void saveZoomAndScroll() override {
    if (m_views.preview) m_views.preview->saveZoomAndScroll();
  }
  void restoreZoomAndScroll() override {
    if (m_views.preview) m_views.preview->restoreZoomAndScroll();
  }
  const uint16_t* hdrImage(int* width, int* height) override {
    return m_ws.stages().display.resultImageData(width, height);
  }

 private:
  CWorkspace& m_ws;
  const SWindowViews& m_views;
};

std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(CWorkspace& workspace) {
  return std::make_unique<CWindowHDRDockHost>(workspace);
}
