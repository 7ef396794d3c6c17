#pragma once
// The one routine that draws a crop's subtitle: into the selection of the
// crop view (with its darkened box) and over a whole saved result (white
// text only; the writer darkens and shadows it itself). All sizes follow the
// rectangle it is drawn into.

#include <QRect>

class QPainter;
struct SCropData;

// Point size and margin of the text for a rectangle of w x h, or a point size
// of 0 when nothing is drawn (empty rectangle, unknown size).
struct SSubtitleMetrics {
  float fPointSize = 0.0f;
  int iMargin = 0;
};
SSubtitleMetrics SubtitleMetrics(int width, int height, int textSize);

// Draws into the rectangle (left x1, top y1, right x2, bottom y2); the box
// flag allows the darkened box behind the text.
void PaintSubTitle(QPainter& painter, int x1, int y1, int x2, int y2, const SCropData& data, bool box);
// The subtitle over the painter's whole device, without a box.
void PaintSubTitleToImage(QPainter& painter, const SCropData& data);
