#pragma once
// A small camera RAW file for the tests: a little-endian DNG whose first
// image is an 8-bit JPEG preview and whose sub-image is the 16-bit Bayer
// mosaic (RGGB), written by the tests themselves through a small TIFF
// directory writer. Make and model are tags of the first directory; the
// JPEG itself carries no EXIF block (tests that need EXIF write it into the
// file with exiftool). Without a preview the mosaic is the first image and
// the file names no camera.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace extest {

struct SDngFixture {
  int width = 64;  // mosaic size (even)
  int height = 48;
  // Photosite values by colour (red, green, blue) on a white level of 65535.
  uint16_t red = 20000, green = 30000, blue = 10000;
  QByteArray previewJpeg;  // the JPEG of the preview; empty: none, and no make or model
  int previewWidth = 32, previewHeight = 24;
  QString make = QStringLiteral("Testmaker");
  QString model = QStringLiteral("Bayer 64");
  // What the mosaic's directory declares, when not its own size and
  // uncompressed data (a damaged or hostile file): 0 keeps each.
  int declaredWidth = 0, declaredHeight = 0;
  int compression = 0;
};

// Writes the DNG; false when the file cannot be written.
bool WriteDng(const QString& path, const SDngFixture& fixture);

// A JPEG (quality 95) of a picture in one flat colour.
QByteArray FlatJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b);

}  // namespace extest
