#pragma once
// Conversion of a decoded bitmap of any supported type into an engine RGB48
// buffer (rows top first, three values a pixel).

#include <QString>

#include <cstdint>

#include "operators/hdr/intensity_blend.h"

struct FIBITMAP;

// Standard bitmaps (other colour types through a 24-bit copy), 16-bit grey,
// RGB16 and RGBA16 (alpha dropped), and the three float types, which are
// mapped from their minimum..maximum through the view gamma (RGB float
// without `threaded` only through the view gamma, unnormalised). Writes
// nothing for a bitmap without pixels or of another type; does not take the
// bitmap. With `threaded` the copies run in row bands on the task pool (only
// on the thread that owns the engine's pool, never from loader threads).
// Finally the options window passes its luminance weights to the engine.
void FiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool threaded);
// FiBitmapToRGB48 for any bitmap of the loader: a header-only JPEG (see
// LoadImageForExposure) is decoded from its file straight into the
// destination, whose pages are first touched in row bands when `threaded`
// (a fresh buffer's first touch costs far more than the decoding's writes).
// False with a reason when that decode fails; true for every other bitmap.
bool BitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool threaded, QString* error);

// Pixels of a header-only JPEG decoded ahead of time by DecodeJpegFileToRGB48
// (on a loader thread). While a scope lives, BitmapToRGB48 on the thread
// that made it copies them for a header-only bitmap of that file and size
// instead of decoding the file again; the pixels stay the caller's.
class CDecodedJpegScope {
 public:
  CDecodedJpegScope(const QString& path, const uint16_t* pixels, int width, int height);
  ~CDecodedJpegScope();
  CDecodedJpegScope(const CDecodedJpegScope&) = delete;
  CDecodedJpegScope& operator=(const CDecodedJpegScope&) = delete;
  // The scope's pixels when they are those of the file at that size, else null.
  static const uint16_t* PixelsFor(const QString& path, int width, int height);

 private:
  QString m_strPath;
  const uint16_t* m_pPixels;
  int m_iWidth, m_iHeight;
  CDecodedJpegScope* m_pOuter;
};

// Whether FiBitmapToRGB48 writes this bitmap (it has pixels of a handled type).
bool FiBitmapToRGB48Handles(FIBITMAP* bitmap);

// The band copies: 8-bit blue-green-red (3 or 4 bytes a pixel) times 256,
// and 48-bit copied, rows flipped; `pitch` bytes from one library row to the
// next, row 0 the bottom one.
void MP_MT_Bitmap24ToRGB16(int width, int height, const uint8_t* bits, int pitch, int bytesPerPixel,
                           uint16_t* destination);
void MP_MT_Bitmap48ToRGB16(int width, int height, const uint8_t* bits, int pitch, uint16_t* destination);
// Float RGB (`channels` floats a pixel, 3 or 4, alpha ignored) to RGB48:
// negatives count as 0; min (from 1e8) and max (from 0) over the colour
// values, leaving out outliers more than 2^20 times above the octave of the
// 99.9th percentile (they come out white); add = ln(ln(range) + 1), 0 where that has no real value (a range
// up to 1/e); each value ((v - min) / range)^(1 / (view gamma + add)) x 65535,
// clamped and truncated. Prints "Min: %f | Max: %f -> add: %f".
void MP_MT_FloatBitmapToRGB16(int width, int height, const uint8_t* bits, int pitch, int channels,
                              uint16_t* destination, bool threaded);
// The exponent offset above for a value range.
float MP_FloatRangeGammaAdd(float range);
