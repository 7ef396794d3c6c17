#pragma once
// The hosts of the application layer as a freshly started program without
// windows answers them. A test derives from the fresh host and overrides
// what it looks at; the program's own hosts implement every method.

#include <QFont>
#include <QPainter>
#include <QRect>

#include <algorithm>

#include "files/result_writer.h"
#include "progress/progress.h"
#include "services/exposure_host.h"
#include "services/pp_services.h"

namespace testsupport {

// The subtitle painted plainly in white along the bottom edge.
inline void PaintPlainSubtitle(QPainter& painter, const SCropData& crop) {
  const QRect area = painter.viewport();
  QFont font = painter.font();
  font.setPixelSize(std::max(8, area.height() / 20));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(area.adjusted(0, 0, 0, -area.height() / 20), Qt::AlignHCenter | Qt::AlignBottom, crop.strText);
}

// A save of `path` as a freshly started program without windows asks for
// it: the options' start values (or those given), the master file's own
// resolution, no series to fuse, the plain subtitle.
inline SResultSaveRequest FreshSaveRequest(const QString& path, int quality = 100,
                                           const QString& masterPath = QString(), const SCropData* crop = nullptr,
                                           const SFileFormatOptions& options = {}) {
  SResultSaveRequest r;
  r.path = path;
  r.quality = quality;
  r.options = options;
  r.masterPath = masterPath;
  r.crop = crop;
  r.paintSubtitle = PaintPlainSubtitle;
  return r;
}

// The writer with a fresh request (and, for a fused result, its float image).
inline SResultWriteOutcome WriteFresh(const QString& path, const uint16_t* image, int quality, bool hdrSource,
                                      const float* floatImage, int width, int height, const QString& masterPath,
                                      const SCropData* crop, const SFileFormatOptions& options = {}) {
  SResultSaveRequest r = FreshSaveRequest(path, quality, masterPath, crop, options);
  r.hdrSource = hdrSource;
  r.floatImage = floatImage;
  return writeResult(r, image, width, height);
}
inline std::unique_ptr<CPendingResultWrite> PrepareFresh(const QString& path, const uint16_t* image, int quality,
                                                         bool hdrSource, const float* floatImage, int width,
                                                         int height, const QString& masterPath,
                                                         const SCropData* crop, SResultWriteOutcome* outcome) {
  SResultSaveRequest r = FreshSaveRequest(path, quality, masterPath, crop);
  r.hdrSource = hdrSource;
  r.floatImage = floatImage;
  return prepareResult(r, image, width, height, outcome);
}

// A scope that drops every report; a test overrides Message to see them.
class CFreshProgressScope : public IProgressScope {
 public:
  void Message(const SMessage&) override {}
  void AddStep(uint32_t, bool) override {}
  void SetTitle(const QString&) override {}
  void Finish() override {}
  bool ShowedError() const override { return false; }
  void KeepWarningsInView() override {}
};

// The RAW import options' defaults, no video, dock or window bookkeeping.
using CFreshExposureHost = CNoWindowExposureHost;

// The catalogue's operators and neutral panels; a main window with nothing
// to tell and no statistics.
using CFreshPostProcessingDock = CNoWindowPostProcessingDock;
using CFreshPostProcessingMainWindow = CNoWindowPostProcessingMainWindow;

}  // namespace testsupport
