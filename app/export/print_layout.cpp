#include "export/print_layout.h"

QRect PrintViewport(const QRect& viewport, const QSize& result) {
  const int vw = viewport.right() - viewport.left() + 1;
  const int vh = viewport.bottom() - viewport.top() + 1;
  const QSize s = result.scaled(vw, vh, Qt::KeepAspectRatio);
  const int sw = s.width(), sh = s.height();
  return QRect(viewport.left() + (vw - sw) / 2 + sw * 5 / 100, viewport.top() + (vh - sh) / 2 + sh * 5 / 100,
               sw * 90 / 100, sh * 90 / 100);
}
