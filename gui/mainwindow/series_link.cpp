#include "mainwindow/series_link.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <new>

#include "exposure/exposure.h"
#include "instance/message_interpreter.h"
#include "series/exposure_series.h"
#include "series/open_request.h"
#include "services/app_services.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The series is made by the first successful open (or the first call that
// needs it), so an unused link never becomes the current series.
class CSeriesLink : public ISeriesLink {
 public:
  bool openExposures(SOpenRequest& request, QString* error) override {
    const VecSExp& files = request.files;
    auto fail = [&](const char* text) {
      if (error) *error = Tr(text);
      return false;
    };
    const bool any =
        std::any_of(files.begin(), files.end(), [](const SExp& f) { return QFileInfo(f.strPath).isFile(); });
    if (!any) {
      // Missing or a folder: the cause of the first file is told.
      if (error) *error = ImageOpenProblem(files.empty() ? QString() : files.front().strPath);
      return false;
    }
    // The new series is the current one while it loads; files that give no
    // exposure leave the previous series current.
    CExposureSeries* previous = AppServices().pNewestExposureSeries;
    auto series = std::make_unique<CExposureSeries>();
    if (m_series) {
      std::memcpy(series->m_fParams, m_series->m_fParams, sizeof(series->m_fParams));
      series->m_strName = m_series->m_strName;
    }
    series->StoreCalculationState();
    const int outOfMemory = IExposure::OutOfMemoryCount();
    bool thrown = false;
    try {
      series->LoadExposures(request);
    } catch (const std::bad_alloc&) {
      // A container of the load that could not grow: the same end as a
      // buffer that could not be had.
      IExposure::ReportOutOfMemory();
      thrown = true;
    }
    if (thrown || series->Count() < 1 || !series->m_pRGB48) {
      series.reset();
      AppServices().pNewestExposureSeries = previous;
      // Files that did not fit the memory are not called unreadable.
      if (IExposure::OutOfMemoryCount() != outOfMemory) {
        if (error)
          *error = QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        return false;
      }
      return fail("Die Datei kann nicht als Bild gelesen werden.");
    }
    m_series = std::move(series);
    return true;
  }
  int exposureCount() const override { return m_series ? m_series->Count() : 0; }
  CExposure* exposure(int i) const override { return m_series ? m_series->GetExposure(i) : nullptr; }
  CExposure* master() const override { return m_series ? m_series->m_pMaster : nullptr; }
  CExposureSeries& exposureSeries() override {
    if (!m_series) m_series = std::make_unique<CExposureSeries>();
    return *m_series;
  }
  int width() const override { return rgb48() ? m_series->m_iWidth : 0; }
  int height() const override { return rgb48() ? m_series->m_iHeight : 0; }
  int previewWidth() const override { return previewRgb48() ? m_series->m_iPreviewWidth : 0; }
  int previewHeight() const override { return previewRgb48() ? m_series->m_iPreviewHeight : 0; }
  uint16_t* rgb48() const override { return m_series ? m_series->m_pRGB48 : nullptr; }
  uint16_t* previewRgb48() const override { return m_series ? m_series->m_pPreviewRGB48 : nullptr; }
  bool CalculateHDR(bool force, bool skipPreviewPass) override {
    return exposureCount() > 0 && m_series->CalculateHDR(force, skipPreviewPass);
  }
  void StoreCalculationState() override { exposureSeries().StoreCalculationState(); }
  bool HasCalculationStateChanged(bool reset) override {
    return exposureSeries().HasCalculationStateChanged(reset);
  }
  void SetFusionOperator(const QString& kernel, const float* rows) override {
    CExposureSeries& s = exposureSeries();
    s.m_strName = kernel;
    if (rows) std::memcpy(s.m_fParams, rows, sizeof(s.m_fParams));
  }
  bool Crop(const QRect& rect) override {
    if (exposureCount() < 1) return false;
    const QRect r = rect.intersected(QRect(0, 0, m_series->m_iWidth, m_series->m_iHeight));
    if (r.isEmpty()) return false;
    m_series->Resize(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), true);
    return m_series->m_iWidth == r.width() && m_series->m_iHeight == r.height();
  }
  const uint16_t* getDepthMap(int* w, int* h) const override {
    if (m_series) return m_series->getDepthMap(w, h);
    if (w) *w = 0;
    if (h) *h = 0;
    return nullptr;
  }
  void CalcAdjustmentMasks(uint16_t* image, int width, int height, int fullWidth, int fullHeight, int unused,
                           int maskMode, float value) override {
    if (m_series)
      m_series->CalcAdjustmentMasks(image, width, height, fullWidth, fullHeight, unused, maskMode, value);
  }

 private:
  std::unique_ptr<CExposureSeries> m_series;
};

}  // namespace

std::unique_ptr<ISeriesLink> CreateSeriesLink() { return std::make_unique<CSeriesLink>(); }
