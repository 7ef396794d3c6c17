#include "mainwindow/main_window_log.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"

void MainWindowLog(const QString& line) {
  if (GUI::ILogSink* sink = GUI::GuiServices().pLog) {
    sink->logLine(line);
    return;
  }
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void TimedStep(const char* step, const std::function<void()>& work) {
  const double t = MP_GetTicks();
  work();
  MainWindowLog(QString::number(qint64(MP_GetElapsedMs(t))) + QStringLiteral(" ms - ") + QLatin1String(step));
}

double MeanValue(const uint16_t* plane, int width, int height) {
  if (!plane || width < 1 || height < 1) return 0.0;
  uint64_t sum = 0;
  const size_t n = size_t(width) * size_t(height);
  for (size_t i = 0; i < n; ++i) sum += plane[i];
  return double(sum) / double(int32_t(uint32_t(width) * uint32_t(height)));
}

double AnalysisValue(const uint16_t* image, const uint16_t* weights, int width, int height, int x0, int x1, int y0,
                     int y1) {
  if (!image || !weights || width < 1 || height < 1) return 0.0;
  if (!MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 4)) return 0.0;
  if (y0 >= y1) return 0.0;
  const int64_t n = int64_t(width) * height;
  const int s = n < 1000000 ? 1 : n < 5000000 ? 2 : n < 10000000 ? 3 : n < 20000000 ? 4 : 5;
  auto sumAt = [&](int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint16_t* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
  };
  double A = 0.0, W = 0.0;
  for (int y = y0; y < y1; y += s) {
    for (int x = x0; x < x1; x += s) {
      const int csum = sumAt(x, y);
      int S = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx || dy) S += std::abs(sumAt(x + dx, y + dy) - csum);
      const float lum = std::max(0.00001f, float(csum) / 65535.0f);
      if (lum > 0.05f && lum < 0.95f) {
        const double contrast = double(S) / 65535.0 * 0.33333 * 0.125 / double(lum);
        const double w = double(weights[size_t(std::clamp(y, 0, height - 1)) * size_t(width) +
                                        size_t(std::clamp(x, 0, width - 1))]) /
                         65535.0;
        A += contrast * w;
        W += w;
      }
    }
  }
  return A / std::max(1.0, W);
}

void HoverPreviewSize(int* width, int* height) {
  *width = MP_UI_GetScreenWidth() / 3;
  *height = *width * 3 / 4;
}

QString ProgramID() {
  return QString::asprintf("%03d%02d%04d", 13, 3, 300) +
         QStringLiteral("_%1").arg(QDateTime::currentMSecsSinceEpoch());
}
