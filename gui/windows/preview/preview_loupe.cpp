#include "windows/preview/preview_loupe.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "kit/pixmap_request.h"
#include "views/exposure_views.h"

namespace PreviewLoupe {

bool PipetteActive() {
  return QApplication::overrideCursor() != nullptr && PositionPickerContext().iPreviewCursorMode == 4;
}

QLabel* CreateWindow() {
  auto* loupe = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  loupe->setFixedSize(kSize, kSize);
  loupe->hide();
  return loupe;
}

QImage Render(const QImage& picture, QPoint pixel) {
  const int half = kCells / 2;
  if (picture.width() < kCells || picture.height() < kCells) return QImage();
  const int cx = std::clamp(pixel.x(), half, picture.width() - half - 1);
  const int cy = std::clamp(pixel.y(), half, picture.height() - half - 1);
  struct SFree {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint32_t, SFree> patch(static_cast<uint32_t*>(std::malloc(kCells * kCells * 4)));
  std::unique_ptr<uint32_t, SFree> out(static_cast<uint32_t*>(std::malloc(kSize * kSize * 4)));
  if (!patch || !out) return QImage();
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < kCells; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(cy - half + y));
    for (int x = 0; x < kCells; ++x) patch.get()[y * kCells + x] = row[cx - half + x];
  }
  MP_UI_RenderImagePreview(kSize, kSize, kCells, kCells, patch.get(), out.get());
  return QImage(reinterpret_cast<const uchar*>(out.get()), kSize, kSize, kSize * 4, QImage::Format_ARGB32).copy();
}

void Update(QLabel* loupe, const QPixmap& picture, QPoint pixel, QPoint globalPosition) {
  if (!loupe) return;
  if (!PipetteActive()) {
    loupe->hide();
    return;
  }
  const int half = kCells / 2;
  if (picture.width() >= kCells && picture.height() >= kCells) {
    // Only the block is read from the picture.
    const int cx = std::clamp(pixel.x(), half, picture.width() - half - 1);
    const int cy = std::clamp(pixel.y(), half, picture.height() - half - 1);
    const QImage block = picture.copy(cx - half, cy - half, kCells, kCells).toImage();
    const QImage image = Render(block, QPoint(half, half));
    if (!image.isNull()) {
      SPixmapFromImage request(&image);
      loupe->setPixmap(request.pixmap);
    }
  }
  loupe->move(globalPosition + QPoint(10, 10));
}

}  // namespace PreviewLoupe
