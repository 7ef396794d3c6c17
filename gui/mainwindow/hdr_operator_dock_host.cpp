// The main window's side of the HDR operator dock.
#include "windows/hdroperator/hdr_operator_dock.h"

#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/series_link.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"

class CWindowHDRDockHost : public IHDROperatorDockHost {
 public:
  CWindowHDRDockHost(HDRMainWindow& window, const SWindowViews& views) : w(window), m_views(views) {}
  void recalculateDeGhosting() override { w.recalculateDeGhosting(true); }
  void clearWeightAdjustMaps() override { w.clearWeightAdjustMaps(true); }
  void recalculateIfLoaded() override { w.recalculateIfLoaded(); }
  void saveDepthMap() override { w.saveDepthMap(); }
  void sendResultToHostApplication() override { w.sendResultToHostApplication(); }
  void exitProgram() override { w.exit(); }
  SRawDevelopmentOptions rawDevelopmentOptions() const override {
    return m_views.rawDevelopment ? m_views.rawDevelopment->options() : SRawDevelopmentOptions();
  }
  void syncRawDevelopmentWindow() override {
    if (m_views.rawDevelopment) m_views.rawDevelopment->syncFromOperatorDock();
  }
  bool securityQueries() const override { return w.settings().autoSafeBox; }
  void addToCounter(const QString& counter) override { w.addToCounter(counter, 1); }
  bool seriesDynamicRange(float* value) const override {
    if (!w.series()) return false;
    *value = w.series()->exposureSeries().m_fDynamicRange;
    return true;
  }
  bool previewMode() const override { return w.runtimeSettings().m_bPreviewMode; }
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
  const uint16_t* hdrImage(int* width, int* height) override { return w.getHDRImageData(width, height); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
};

std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(HDRMainWindow& window, const SWindowViews& views) {
  return std::make_unique<CWindowHDRDockHost>(window, views);
}
