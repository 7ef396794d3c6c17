#include "kit/helpers_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/helpers_geometry.h"

namespace Helper {

void InitImageMetric(SImageMetric& m) { m = SImageMetric(); }
void MakeImageMetric(SImageMetric& m, void* data, const QSize& size) { m = SImageMetric{data, size}; }
void ClearImageMetric(SImageMetric& m) { m = SImageMetric(); }
void SetImageMetric(SImageMetric& m, void* data, const QSize& size) {
  m.data = data;
  m.size = size;
}
bool IsValidImageMetric(const SImageMetric& m) { return m.data && m.size.width() >= 1 && m.size.height() >= 1; }

void ConvertARGB32ToRGB48(const QSize& size, const unsigned char* argb, unsigned short* rgb48) {
  if (!argb || !rgb48 || size.height() < 1 || size.width() < 1) return;
  const size_t width = size_t(size.width());
  for (size_t y = 0; y < size_t(size.height()); ++y) {
    const unsigned char* src = argb + y * width * 4;
    unsigned short* dst = rgb48 + y * width * 3;
    for (size_t x = 0; x < width; ++x, src += 4, dst += 3) {
      // bytes in memory: blue, green, red, alpha
      dst[0] = static_cast<unsigned short>(src[2] * 257);
      dst[1] = static_cast<unsigned short>(src[1] * 257);
      dst[2] = static_cast<unsigned short>(src[0] * 257);
    }
  }
}

bool DrawCheckerboard(QImage& image, int cells, const QColor& colour1, const QColor& colour2) {
  if (image.isNull() || cells < 1 || !colour1.isValid() || !colour2.isValid()) return false;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(image.rect(), colour1);
  const float cell = std::max(float(std::max(image.width(), image.height())) / float(cells), 16.0f);
  for (int r = 0; r < cells; ++r) {
    for (int c = (r % 2 == 0) ? 1 : 0; c < cells; c += 2) {
      const float x = float(c) * cell, y = float(r) * cell;
      if (!(x < float(image.width())) || !(y < float(image.height()))) continue;
      const float w = cell + (c == cells - 1 ? 1.0f : 0.0f);
      const float h = cell + (r == cells - 1 ? 1.0f : 0.0f);
      painter.fillRect(QRectF(x, y, w, h), colour2);
    }
  }
  painter.end();
  return true;
}

bool DrawColorWheel(QImage& image, float margin, float innerRadius, float outerSat, float innerSat, float value,
                    bool fill, bool opaque) {
  margin = std::max(margin, 0.0f);
  innerRadius = std::max(innerRadius, 0.0f);
  outerSat = MiddleOfThree(outerSat, 0.0f, 1.0f);
  innerSat = MiddleOfThree(innerSat, 0.0f, 1.0f);
  if (image.isNull() || image.depth() != 32) return false;
  const float radius = float(RoundToInt(std::min(image.width(), image.height()) / 2.0f)) - margin;
  if (!(radius > 0.0f) || !(radius >= innerRadius)) return false;
  const int cx = RoundToInt(image.width() / 2.0f);
  const int cy = RoundToInt(image.height() / 2.0f);
  if (fill) image.fill(QColor(0, 0, 0, opaque ? 255 : 0));
  const float span = radius - innerRadius;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const float dx = float(x - cx), dy = float(y - cy);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < innerRadius || d > radius) continue;
      const float t = span > 0.0f ? MiddleOfThree((d - innerRadius) / span, 0.0f, 1.0f) : 0.0f;
      const float sat = MiddleOfThree(innerSat + (outerSat - innerSat) * t, innerSat, outerSat);
      const float angle =
          (x == cx && y == cy) ? 0.0f : std::atan2(float(y - cy), float(cx - x)) * 57.2957763671875f;
      const float hue = MiddleOfThree(WrapIntoRange(360.0f - WrapIntoRange(angle) - 90.0f) / 360.0f, 0.0f, 1.0f);
      line[x] = QColor::fromHsvF(hue, sat, value, 1.0f).rgba();
    }
  }
  return true;
}

bool ConvertToGray(QImage& image) {
  if (image.isNull()) return false;
  if (image.bytesPerLine() != image.width() * 4) return true;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
      line[x] = qRgba(g, g, g, qAlpha(p));
    }
  }
  return true;
}

bool CRGB48Buffer::SetCheckerboard() {
  std::puts("CRGB48Buffer::SetCheckerboard()");
  std::fflush(stdout);
  if (Width() < 1 || Height() < 1 || !Data()) return false;
  QImage image(Size(), QImage::Format_RGB32);
  if (!DrawCheckerboard(image, 24, QColor::fromRgb(0x585858), QColor::fromRgb(0xA8A8A8))) return false;
  ConvertARGB32ToRGB48(Size(), image.constBits(), Data());
  return true;
}

}  // namespace Helper
