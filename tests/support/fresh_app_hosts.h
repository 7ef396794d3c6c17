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

// The options' start values, no series and no master; the subtitle painted
// plainly in white along the bottom edge.
class CFreshResultWriterHost : public IResultWriterHost {
 public:
  SFileFormatOptions fileFormatOptions() const override { return m_options; }
  int masterOutputDpi() const override { return 0; }
  void paintSubtitle(QPainter& painter, const SCropData& crop) const override {
    const QRect area = painter.viewport();
    QFont font = painter.font();
    font.setPixelSize(std::max(8, area.height() / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area.adjusted(0, 0, 0, -area.height() / 20), Qt::AlignHCenter | Qt::AlignBottom,
                     crop.strText);
  }
  bool seriesFusionSource(MP_FloatConversionRecord*) const override { return false; }
  SFileFormatOptions m_options;
};

// A scope that drops every report; a test overrides Message to see them.
class CFreshProgressScope : public IProgressScope {
 public:
  void Message(const SMessage&) override {}
  void AddStep(uint32_t, bool) override {}
  void SetTitle(const QString&) override {}
  void Finish() override {}
};

// The RAW import options' defaults, no video, dock or window bookkeeping.
using CFreshExposureHost = CNoWindowExposureHost;

// The catalogue's operators and neutral panels; a main window with nothing
// to tell and no statistics.
using CFreshPostProcessingDock = CNoWindowPostProcessingDock;
using CFreshPostProcessingMainWindow = CNoWindowPostProcessingMainWindow;

}  // namespace testsupport
