#pragma once
// The preview's magnifying loupe: while a position picker's pipette owns the
// mouse (an override cursor and picker mode 4), a small always-on-top window
// beside the cursor shows the 7 x 7 picture pixels around it as a grid of
// 15 x 15 cells.

#include <QImage>
#include <QPoint>

#include "kit/position_picker.h"

class QLabel;
class QPixmap;

namespace PreviewLoupe {

inline constexpr int kCells = 7;
inline constexpr int kSize = 105;  // kCells cells of 15 pixels

// The pipette is active: an application override cursor is set and the
// picker is in mode 4.
bool PipetteActive();
// The parentless loupe window (105 x 105, splash screen, stays on top), hidden.
QLabel* CreateWindow();
// The loupe picture of the block around the pixel (the centre held to
// 3 .. width - 4 and 3 .. height - 4); a null image for a picture smaller
// than the block or when the work buffers cannot be had.
QImage Render(const QImage& picture, QPoint pixel);
// Refreshes the loupe for a mouse move over the picture at the pixel: in
// pipette mode a new picture (the old one stays when none could be made)
// and the window at the global position + (10, 10); otherwise hidden.
void Update(QLabel* loupe, const QPixmap& picture, QPoint pixel, QPoint globalPosition);

}  // namespace PreviewLoupe
