#pragma once
// Where a printed result lands on the page: landscape for a result wider
// than high, and the picture scaled into the page's viewport with its aspect
// kept, centred, and shrunk to 90 % for a 5 % margin on every side.

#include <QRect>
#include <QSize>

inline bool PrintLandscape(int width, int height) { return width > height; }
// The painter's new viewport inside `viewport` for a result of `result`.
QRect PrintViewport(const QRect& viewport, const QSize& result);
