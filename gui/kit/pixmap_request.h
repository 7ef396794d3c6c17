#pragma once
// Pixmaps may be created only in the GUI thread. Every place that turns a
// rendered QImage into a QPixmap goes through SPixmapFromImage: in the GUI
// thread it converts at once; on another thread the GUI thread converts and
// the requester waits. A thread the GUI thread waits for without processing
// events must not request pixmaps (it would wait forever).

#include <QPixmap>

class QImage;

struct SPixmapFromImage {
  SPixmapFromImage() = default;
  // Converts `image` (kept by the caller until the constructor returns).
  explicit SPixmapFromImage(const QImage* image);
  // Converts another image; the old pixmap is replaced.
  void setImage(const QImage* image);

  const QImage* pImage = nullptr;
  QPixmap pixmap;
};

namespace GUI {
// Fills the request's pixmap from its image; returns when it is filled. The
// pixmap owns its pixels: the image's buffer may go once this returns.
void CreatePixmapThreadSafe(SPixmapFromImage& request);
}  // namespace GUI
