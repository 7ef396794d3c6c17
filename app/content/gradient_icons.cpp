#include "content/gradient_icons.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "image/box_blur.h"
#include "image/resample.h"

QImage DrawGradientIcon(int index) {
  if (index < 1 || index > kGradientIconCount) return {};
  const int shape = (index - 1) / 8, direction = (index - 1) % 8;
  const float angle = float(direction) * 0.78539816f;
  const float dx = std::cos(angle), dy = std::sin(angle);
  QImage image(kGradientIconSide, kGradientIconSide, QImage::Format_ARGB32);
  for (int y = 0; y < kGradientIconSide; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kGradientIconSide; ++x) {
      const float u = (float(x) + 0.5f) / kGradientIconSide * 2.0f - 1.0f;
      const float v = (float(y) + 0.5f) / kGradientIconSide * 2.0f - 1.0f;
      const float along = std::clamp((u * dx + v * dy) * 0.5f + 0.5f, 0.0f, 1.0f);  // 0..1 in the direction
      const float r = std::min(1.0f, std::sqrt(u * u + v * v) / 1.41421356f);
      float g = along;
      switch (shape) {
        case 0: g = along; break;                                                       // linear
        case 1: g = 1.0f - std::fabs(along * 2.0f - 1.0f); break;                       // ridge
        case 2: g = along * along; break;                                               // soft start
        case 3: g = std::sqrt(along); break;                                            // soft end
        case 4: g = along < 0.5f ? 0.0f : (along - 0.5f) * 2.0f; break;                 // half
        case 5: g = std::clamp((along - 0.35f) / 0.3f, 0.0f, 1.0f); break;              // narrow edge
        case 6: g = 1.0f - r; break;                                                    // radial
        case 7: g = r; break;                                                           // radial inverted
        case 8: g = (1.0f - r) * along; break;                                          // radial with direction
        case 9: g = 0.5f + 0.5f * std::cos(along * 6.2831853f); break;                  // wave
        default: g = std::clamp(1.0f - std::fabs(u * dy - v * dx), 0.0f, 1.0f); break;  // band
      }
      const int c = std::clamp(int(std::lround(g * 255.0f)), 0, 255);
      line[x] = qRgba(c, c, c, 255);
    }
  }
  return image;
}

QImage GradientIconImage(int index) {
  if (index < 1 || index > kGradientIconCount) return {};
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const QIcon icon = QIcon::fromTheme(QString::asprintf("Gradient%02d", index));
    if (!icon.isNull()) {
      const QImage image = icon.pixmap(kGradientIconSide, kGradientIconSide, QIcon::Normal, QIcon::Off).toImage();
      if (!image.isNull()) return image.convertToFormat(QImage::Format_ARGB32);
    }
  }
  return DrawGradientIcon(index);
}

void CombineGradientMask(const QImage& iconImage, uint16_t* mask, int width, int height, int mode) {
  if (!mask || iconImage.isNull() || width < 1 || height < 1) return;
  const QImage icon =
      iconImage.size() == QSize(kGradientIconSide, kGradientIconSide)
          ? iconImage.convertToFormat(QImage::Format_ARGB32)
          : iconImage.scaled(kGradientIconSide, kGradientIconSide).convertToFormat(QImage::Format_ARGB32);
  const int n = kGradientIconSide;
  auto* small = MP_AllocLargeArray<uint16_t>(uint64_t(n) * n * 3);
  auto* scaled = MP_AllocLargeArray<uint16_t>(uint64_t(width) * uint64_t(height) * 3);
  if (small && scaled) {
    for (int y = 0; y < n; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
      for (int x = 0; x < n; ++x) {
        uint16_t* p = small + (size_t(y) * n + x) * 3;
        p[0] = uint16_t(qRed(line[x]) * 256);
        p[1] = uint16_t(qGreen(line[x]) * 256);
        p[2] = uint16_t(qBlue(line[x]) * 256);
      }
    }
    MP_MT_zoomPictureRect(float(width), float(height), float(width), float(n), float(n), 0.0f, 0.0f, float(n),
                          float(n), small, scaled);
    const int k = std::max(width, height) / 20 + 1;
    MP_MT_BlurRGB48KernelSize(k, 2, width, height, scaled, scaled, 6, 6);
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
      const int g = scaled[i * 3 + 1];
      if (mode == 0) mask[i] = uint16_t(g);
      else if (mode == 1) mask[i] = uint16_t(MP_MaxI(mask[i], g));
      else if (mode == 2) mask[i] = uint16_t(MP_MinI(mask[i], g));
    }
  }
  MP_FreeLarge(small);
  MP_FreeLarge(scaled);
}

void CreateGradientImage(int index, uint16_t* mask, int width, int height, int mode) {
  if (!mask || index < 1 || index > kGradientIconCount) return;
  CombineGradientMask(GradientIconImage(index), mask, width, height, mode);
}
