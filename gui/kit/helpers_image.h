#pragma once
// Image memory records and synthetic images: pointer-plus-size records, the
// ARGB32 to RGB48 conversion, checkerboards, colour wheels and grey conversion.

#include <QColor>
#include <QImage>
#include <QSize>

#include <stdexcept>
#include <vector>

namespace Helper {

struct SImageMetric {
  void* data = nullptr;
  QSize size{0, 0};
};

class CExceptionInvalidImageMetric : public std::runtime_error {
 public:
  CExceptionInvalidImageMetric() : std::runtime_error("Invalid image metric detected") {}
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

// The RGB48 image buffer (three unsigned 16-bit values per pixel, rows packed).
// Only what the kit needs of it; the colour module's buffer family grows it.
class CRGB48Buffer {
 public:
  bool Create(int width, int height);
  void Destroy();
  int Width() const { return m_size.width(); }
  int Height() const { return m_size.height(); }
  QSize Size() const { return m_size; }
  unsigned short* Data() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  const unsigned short* Data() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  // Fills the buffer with a checkerboard of 24 cells in 0x585858 and 0xA8A8A8.
  bool SetCheckerboard();

 private:
  QSize m_size{0, 0};
  std::vector<unsigned short> m_pixels;
};

}  // namespace Helper
