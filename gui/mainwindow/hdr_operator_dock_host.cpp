// The main window's side of the HDR operator dock.
#include "windows/hdroperator/hdr_operator_dock.h"

#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_hosts.h"
#include "mainwindow/work_session.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/controller_host.h"
#include "options/options_store.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"

class CWindowHDRDockHost : public IHDROperatorDockHost {
 public:
  CWindowHDRDockHost(const SOperatorDockHostParts& parts, const CLatePeers<SOperatorDockHostPeers>& peers)
      : m_p(parts), m_peers(peers) {}
  void recalculateDeGhosting() override { m_p.series.recalculateDeGhosting(true); }
  void clearWeightAdjustMaps() override { m_p.series.clearWeightAdjustMaps(true); }
  void recalculateIfLoaded() override { m_p.series.recalculateIfLoaded(); }
  void saveDepthMap() override { m_p.exports.saveDepthMap(); }
  void sendResultToHostApplication() override { m_p.handOffs.sendResultToHostApplication(); }
  void exitProgram() override { m_p.shell.closeShell(); }
  SRawDevelopmentOptions rawDevelopmentOptions() const override {
    return m_peers->rawDevelopment ? m_peers->rawDevelopment->options() : SRawDevelopmentOptions();
  }
  void syncRawDevelopmentWindow() override {
    if (m_peers->rawDevelopment) m_peers->rawDevelopment->syncFromOperatorDock();
  }
  bool securityQueries() const override { return m_p.settings.values().autoSafeBox; }
  void addToCounter(const QString& counter) override { m_p.common.countUse(counter, 1); }
  bool seriesDynamicRange(float* value) const override {
    ISeriesLink* series = m_p.work.currentSeries();
    if (!series) return false;
    *value = series->exposureSeries().m_fDynamicRange;
    return true;
  }
  bool previewMode() const override { return m_p.work.runtime().m_bPreviewMode; }
  bool previewModeButtonVisible() const override {
    return m_peers->preview && m_peers->preview->previewModeButtonShown();
  }
  void togglePreviewMode() override {
    if (m_peers->preview) m_peers->preview->togglePreviewMode();
  }
  void saveZoomAndScroll() override {
    if (m_peers->preview) m_peers->preview->saveZoomAndScroll();
  }
  void restoreZoomAndScroll() override {
    if (m_peers->preview) m_peers->preview->restoreZoomAndScroll();
  }
  const uint16_t* hdrImage(int* width, int* height) override { return m_p.display.resultImageData(width, height); }

 private:
  SOperatorDockHostParts m_p;
  const CLatePeers<SOperatorDockHostPeers>& m_peers;
};

std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(const SOperatorDockHostParts& parts,
                                                              const CLatePeers<SOperatorDockHostPeers>& peers) {
  return std::make_unique<CWindowHDRDockHost>(parts, peers);
}
