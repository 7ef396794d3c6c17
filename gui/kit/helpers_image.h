#pragma once
// Image memory records and synthetic images: pointer-plus-size records, the
// ARGB32 to RGB48 conversion, checkerboards, colour wheels and grey conversion.

#include <QColor>
#include <QImage>
#include <QSize>

#include "kit/growing_buffer.h"

#include <stdexcept>
#include <vector>

namespace Helper {

struct SImageMetric {
  void* data = nullptr;
  QSize size{0, 0};
};

void InitImageMetric(SImageMetric& m);
void MakeImageMetric(SImageMetric& m, void* data, const QSize& size);
void ClearImageMetric(SImageMetric& m);
void SetImageMetric(SImageMetric& m, void* data, const QSize& size);
bool IsValidImageMetric(const SImageMetric& m);

void ConvertARGB32ToRGB48(const QSize& size, const unsigned char* argb, unsigned short* rgb48);
bool DrawCheckerboard(QImage& image, int cells, const QColor& colour1, const QColor& colour2);
// A hue/saturation disc or ring; hue 0 (red) straight above the centre,
// growing clockwise. The image must have a 32-bit format.
bool DrawColorWheel(QImage& image, float margin, float innerRadius, float outerSaturation, float innerSaturation,
                    float value, bool fill, bool opaque);
bool ConvertToGray(QImage& image);

}  // namespace Helper
