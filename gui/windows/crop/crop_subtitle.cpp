#include "windows/crop/crop_subtitle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "files/result_writer.h"
#include "kit/helpers_geometry.h"

SSubtitleMetrics SubtitleMetrics(int width, int height, int textSize) {
  static constexpr int kDivisors[3] = {40, 30, 20};
  if (width <= 0 || height <= 0 || textSize < 0 || textSize > 2) return {};
  float p = float(std::min(width, height)) / float(kDivisors[textSize]);
  if (p <= 0.01f) p = 0.01f;
  return {p, std::max(height / 20, 1)};
}

void PaintSubTitle(QPainter& painter, int x1, int y1, int x2, int y2, const SCropData& data, bool box) {
  const int W = x2 - x1, H = y2 - y1;
  const SSubtitleMetrics m = SubtitleMetrics(W, H, data.iTextSize);
  if (m.fPointSize <= 0.0f) return;
  painter.save();
  QPaintDevice* device = painter.device();
  const int dw = device ? device->width() : W, dh = device ? device->height() : H;
  const QRect text(QPoint(x1, y1 + m.iMargin),
                   QPoint(x1 + std::min(W, dw) - 1, y1 + m.iMargin + std::min(H - 2 * m.iMargin, dh) - 1));
  const int align = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop) | Qt::TextSingleLine;
  QFont font(data.strFont);
  font.setPointSizeF(double(m.fPointSize));
  // Hard-edged glyphs: the writer takes every pixel that is not black as text.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (box && !data.strText.isEmpty() && data.bTextBackground) {
    QRect b = painter.boundingRect(text, align, data.strText);
    const float p = m.fPointSize;
    b.setLeft(std::max(b.left() - Helper::RoundToInt(p * 0.35f), x1));
    b.setRight(std::min(b.right() + Helper::RoundToInt(p * 0.25f), x2));
    b.setTop(std::max(b.top() - Helper::RoundToInt(p * 0.2f), y1));
    b.setBottom(std::min(b.bottom() + Helper::RoundToInt(p * 0.15f), y2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64, 128));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawRect(b);
  }
  painter.setPen(QColor(255, 255, 255, 255));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawText(text, align, data.strText);
  painter.restore();
}

void PaintSubTitleToImage(QPainter& painter, const SCropData& data) {
  QPaintDevice* device = painter.device();
  if (!device || device->width() < 1 || device->height() < 1) return;
  PaintSubTitle(painter, 0, 0, device->width(), device->height(), data, false);
}
