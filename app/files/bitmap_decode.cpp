#include "files/bitmap_decode.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "core/cpu_features.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/decode_local.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"

namespace {

// Runs body(first, end) over the rows, in bands when threaded.
template <class Body>
void Rows(int height, bool threaded, Body&& body) {
  if (threaded && height > 1) {
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                     [&](uint32_t first, uint32_t end, uint32_t) { body(int(first), int(end)); });
  } else {
    body(0, height);
  }
}

inline const uint8_t* LibraryRow(const uint8_t* bits, int pitch, int height, int y) {
  return bits + size_t(height - 1 - y) * size_t(pitch);
}

// 8-bit blue-green-red, `Bpp` bytes a pixel, to 16-bit red-green-blue;
// the stride is a constant so that the row loop vectorises.
template <int Bpp>
void Copy24Rows(int width, int height, const uint8_t* bits, int pitch, uint16_t* dst, int first, int end) {
  for (int y = first; y < end; ++y) {
    const uint8_t* s = LibraryRow(bits, pitch, height, y);
    uint16_t* d = dst + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x) {
      d[3 * x] = uint16_t(s[Bpp * x + FI_RGBA_RED] << 8);
      d[3 * x + 1] = uint16_t(s[Bpp * x + FI_RGBA_GREEN] << 8);
      d[3 * x + 2] = uint16_t(s[Bpp * x + FI_RGBA_BLUE] << 8);
    }
  }
}

#if defined(__x86_64__) || defined(__i386__)
// The same with byte shuffles, eight pixels a step: each output value is a
// zero low byte and the sample as high byte. Three loads of 16 bytes cover
// the 24 (or 32) bytes of eight pixels without reading past them.
template <int Bpp>
__attribute__((target("ssse3"))) void Copy24RowsShuffled(int width, int height, const uint8_t* bits, int pitch,
                                                         uint16_t* dst, int first, int end) {
  static_assert(FI_RGBA_RED == 2 && FI_RGBA_BLUE == 0, "blue-green-red byte order");
  constexpr int kStep = Bpp * 8;
  const int o1 = Bpp == 3 ? 4 : 8, o2 = Bpp == 3 ? 8 : 16;
  const char z = char(0x80);
  // Source byte of each output value, relative to its load.
  const __m128i m0 = Bpp == 3 ? _mm_setr_epi8(z, 2, z, 1, z, 0, z, 5, z, 4, z, 3, z, 8, z, 7)
                              : _mm_setr_epi8(z, 2, z, 1, z, 0, z, 6, z, 5, z, 4, z, 10, z, 9);
  const __m128i m1 = Bpp == 3 ? _mm_setr_epi8(z, 2, z, 7, z, 6, z, 5, z, 10, z, 9, z, 8, z, 13)
                              : _mm_setr_epi8(z, 0, z, 6, z, 5, z, 4, z, 10, z, 9, z, 8, z, 14);
  const __m128i m2 = Bpp == 3 ? _mm_setr_epi8(z, 8, z, 7, z, 12, z, 11, z, 10, z, 15, z, 14, z, 13)
                              : _mm_setr_epi8(z, 5, z, 4, z, 10, z, 9, z, 8, z, 14, z, 13, z, 12);
  const int blocks = width / 8;
  for (int y = first; y < end; ++y) {
    const uint8_t* s = LibraryRow(bits, pitch, height, y);
    uint16_t* d = dst + size_t(y) * size_t(width) * 3;
    for (int k = 0; k < blocks; ++k, s += kStep, d += 24) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + o1));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + o2));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(a, m0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_shuffle_epi8(b, m1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm_shuffle_epi8(c, m2));
    }
    for (int x = blocks * 8; x < width; ++x, s += Bpp, d += 3) {
      d[0] = uint16_t(s[FI_RGBA_RED] << 8);
      d[1] = uint16_t(s[FI_RGBA_GREEN] << 8);
      d[2] = uint16_t(s[FI_RGBA_BLUE] << 8);
    }
  }
}
#endif

void Copy24(int width, int height, const uint8_t* bits, int pitch, int bpp, uint16_t* dst, bool threaded) {
  Rows(height, threaded, [&](int first, int end) {
#if defined(__x86_64__) || defined(__i386__)
    if (MP_CPU_Has(MP_CpuLevel::Ssse3)) {
      if (bpp == 4) Copy24RowsShuffled<4>(width, height, bits, pitch, dst, first, end);
      else Copy24RowsShuffled<3>(width, height, bits, pitch, dst, first, end);
      return;
    }
#endif
    if (bpp == 4) Copy24Rows<4>(width, height, bits, pitch, dst, first, end);
    else Copy24Rows<3>(width, height, bits, pitch, dst, first, end);
  });
}

// 16-bit types: `values` per pixel, the first three copied (one copied
// three times for grey).
void Copy16(int width, int height, const uint8_t* bits, int pitch, int values, uint16_t* dst, bool threaded) {
  Rows(height, threaded, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      const uint16_t* s = reinterpret_cast<const uint16_t*>(LibraryRow(bits, pitch, height, y));
      uint16_t* d = dst + size_t(y) * size_t(width) * 3;
      if (values == 3) {
        std::memcpy(d, s, size_t(width) * 6);
      } else if (values == 1) {
        for (int x = 0; x < width; ++x, d += 3) d[0] = d[1] = d[2] = s[x];
      } else {
        for (int x = 0; x < width; ++x, s += values, d += 3) {
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
      }
    }
  });
}

inline uint16_t ScaleFloat(float v) {
  const float s = v * 65535.0f;
  if (!(s > 0.0f)) return 0;  // also NaN
  if (s >= 65535.0f) return 65535;
  return uint16_t(s);
}

// Min (from 1e8) and max (from 0) of the colour values, negatives as 0.
// Values more than 2^20 times above the octave of the 99.9th percentile of
// the positive values are outliers (a stray 1e30 in a float file would
// otherwise map every other value to black): they take no part in the
// maximum and come out white, as +Inf does. Pictures without such values
// keep their plain maximum.
void FloatRange(int width, int height, const uint8_t* bits, int pitch, int channels, int colours, float* minOut,
                float* maxOut) {
  float mn = 1e8f, mx = 0.0f;
  uint64_t octaves[256] = {};  // positive normal values by binary exponent
  uint64_t counted = 0;
  for (int y = 0; y < height; ++y) {
    const float* s = reinterpret_cast<const float*>(bits + size_t(y) * size_t(pitch));
    for (int x = 0; x < width; ++x, s += channels)
      for (int c = 0; c < colours; ++c) {
        if (!std::isfinite(s[c])) continue;  // Inf and NaN take no part in the range
        const float v = s[c] > 0.0f ? s[c] : 0.0f;
        if (v < mn) mn = v;
        if (v > mx) mx = v;
        uint32_t b;
        std::memcpy(&b, &v, 4);
        if (b >> 23 == 0) continue;  // black (and denormal) values say nothing of the bright end
        ++octaves[b >> 23];
        ++counted;
      }
  }
  uint32_t top;
  std::memcpy(&top, &mx, 4);
  top >>= 23;
  // The octave below which all but 0.1 % of the values lie.
  const uint64_t tail = counted / 1000;
  uint64_t above = 0;
  int quantile = 255;
  while (quantile > 0 && above + octaves[quantile] <= tail) above += octaves[quantile--];
  constexpr int kOutlierOctaves = 20;
  if (int(top) > quantile + kOutlierOctaves) {
    const int limitBits = quantile + kOutlierOctaves + 1;  // first octave of the outliers
    mx = 0.0f;
    for (int y = 0; y < height; ++y) {
      const float* s = reinterpret_cast<const float*>(bits + size_t(y) * size_t(pitch));
      for (int x = 0; x < width; ++x, s += channels)
        for (int c = 0; c < colours; ++c) {
          if (!std::isfinite(s[c])) continue;
          const float v = s[c] > 0.0f ? s[c] : 0.0f;
          uint32_t b;
          std::memcpy(&b, &v, 4);
          if (int(b >> 23) < limitBits && v > mx) mx = v;
        }
    }
  }
  *minOut = mn;
  *maxOut = mx;
}

// Normalised float conversion; `colours` 1 writes the one value to all three.
void NormalisedFloat(int width, int height, const uint8_t* bits, int pitch, int channels, int colours,
                     uint16_t* dst, bool threaded) {
  float mn = 0.0f, mx = 0.0f;
  FloatRange(width, height, bits, pitch, channels, colours, &mn, &mx);
  if (mn >= mx) mx = mn + 0.001f;
  float range = mx - mn;
  if (range < 0.0f) range = 0.0f;
  const float add = MP_FloatRangeGammaAdd(range);
  std::printf("Min: %f | Max: %f -> add: %f\r\n", mn, mx, add);
  const float exponent = 1.0f / (MP_UI_GetViewGamma() + add);
  Rows(height, threaded, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      const float* s = reinterpret_cast<const float*>(LibraryRow(bits, pitch, height, y));
      uint16_t* d = dst + size_t(y) * size_t(width) * 3;
      for (int x = 0; x < width; ++x, s += channels, d += 3) {
        for (int c = 0; c < 3; ++c) {
          float v = s[colours == 1 ? 0 : c];
          if (!std::isfinite(v)) {
            d[c] = v > 0.0f ? 65535 : 0;  // +Inf white, -Inf and NaN black
            continue;
          }
          if (!(v > 0.0f)) v = 0.0f;
          d[c] = ScaleFloat(std::pow((v - mn) / range, exponent));
        }
      }
    }
  });
}

}  // namespace

float MP_FloatRangeGammaAdd(float range) {
  const float inner = std::log(range) + 1.0f;
  if (!(inner > 0.0f)) return 0.0f;  // range up to 1/e: no real value
  const float add = std::log(inner);
  return std::isfinite(add) ? add : 0.0f;
}

void MP_MT_Bitmap24ToRGB16(int width, int height, const uint8_t* bits, int pitch, int bytesPerPixel,
                           uint16_t* destination) {
  if (!bits || !destination || width < 1 || height < 1) return;
  Copy24(width, height, bits, pitch, bytesPerPixel, destination, true);
}

void MP_MT_Bitmap48ToRGB16(int width, int height, const uint8_t* bits, int pitch, uint16_t* destination) {
  if (!bits || !destination || width < 1 || height < 1) return;
  Copy16(width, height, bits, pitch, 3, destination, true);
}

void MP_MT_FloatBitmapToRGB16(int width, int height, const uint8_t* bits, int pitch, int channels,
                              uint16_t* destination, bool threaded) {
  if (!bits || !destination || width < 1 || height < 1) return;
  NormalisedFloat(width, height, bits, pitch, channels, 3, destination, threaded);
}

namespace {
thread_local CDecodedJpegScope* t_pDecodedJpeg = nullptr;
}  // namespace

CDecodedJpegScope::CDecodedJpegScope(const QString& path, const uint16_t* pixels, int width, int height)
    : m_strPath(path), m_pPixels(pixels), m_iWidth(width), m_iHeight(height), m_pOuter(t_pDecodedJpeg) {
  t_pDecodedJpeg = this;
}

CDecodedJpegScope::~CDecodedJpegScope() { t_pDecodedJpeg = m_pOuter; }

const uint16_t* CDecodedJpegScope::PixelsFor(const QString& path, int width, int height) {
  for (const CDecodedJpegScope* s = t_pDecodedJpeg; s; s = s->m_pOuter)
    if (s->m_pPixels && s->m_iWidth == width && s->m_iHeight == height && s->m_strPath == path)
      return s->m_pPixels;
  return nullptr;
}

bool BitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool threaded, QString* error) {
  const QString path = DeferredJpegPath(bitmap);
  if (path.isEmpty()) {
    FiBitmapToRGB48(bitmap, destination, threaded);
    return true;
  }
  if (!destination) return true;  // as FiBitmapToRGB48: nothing to write into
  const int w = int(FreeImage_GetWidth(bitmap));
  const int h = int(FreeImage_GetHeight(bitmap));
  const size_t rowValues = size_t(w) * 3;
  const uint16_t* ahead = CDecodedJpegScope::PixelsFor(path, w, h);
  if (ahead) {
    // The same values as the decode below: copied on all threads, which
    // make the pages as they go.
    Rows(h, threaded, [&](int first, int end) {
      std::memcpy(destination + size_t(first) * rowValues, ahead + size_t(first) * rowValues,
                  size_t(end - first) * rowValues * sizeof(uint16_t));
    });
    MP_UI_SetLoadTypeFlag(0);
    return true;
  }
  // The decode in this process writes from one thread: one write a memory
  // page first, so that the page faults run on all threads. Values the
  // helper streams are read in while it decodes, their pages made then.
  if (DecodeRunsHere())
    Rows(h, threaded, [&](int first, int end) {
      const size_t begin = size_t(first) * rowValues, stop = size_t(end) * rowValues;
      for (size_t i = begin; i < stop; i += 2048) destination[i] = 0;
    });
  QString reason;
  const bool ok = DecodeJpegFileToRGB48(path, destination, w, h, &reason);
  if (!ok && error) *error = reason;
  MP_UI_SetLoadTypeFlag(0);
  return ok;
}

bool FiBitmapToRGB48Handles(FIBITMAP* bitmap) {
  if (!bitmap || !FreeImage_HasPixels(bitmap)) return false;
  switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF: return true;
    default: return false;
  }
}

void FiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool threaded) {
  if (!destination || !FiBitmapToRGB48Handles(bitmap)) return;
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
  FIBITMAP* temporary = nullptr;
  FIBITMAP* source = bitmap;
  if (type == FIT_BITMAP) {
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    if ((colour != FIC_RGB && colour != FIC_RGBALPHA) || (bpp != 24 && bpp != 32)) {
      temporary = FreeImage_ConvertTo24Bits(bitmap);
      if (!temporary) return;
      source = temporary;
    }
  }
  const bool isFloat = type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF;
  MP_UI_SetLoadTypeFlag(isFloat ? 1 : 0);

  const int w = int(FreeImage_GetWidth(source));
  const int h = int(FreeImage_GetHeight(source));
  const uint8_t* bits = FreeImage_GetBits(source);
  const int pitch = int(FreeImage_GetPitch(source));
  switch (type) {
    case FIT_BITMAP: Copy24(w, h, bits, pitch, int(FreeImage_GetBPP(source) / 8), destination, threaded); break;
    case FIT_UINT16: Copy16(w, h, bits, pitch, 1, destination, threaded); break;
    case FIT_RGB16: Copy16(w, h, bits, pitch, 3, destination, threaded); break;
    case FIT_RGBA16: Copy16(w, h, bits, pitch, 4, destination, threaded); break;
    case FIT_FLOAT: NormalisedFloat(w, h, bits, pitch, 1, 1, destination, threaded); break;
    case FIT_RGBAF: NormalisedFloat(w, h, bits, pitch, 4, 3, destination, threaded); break;
    case FIT_RGBF:
      if (threaded) {
        NormalisedFloat(w, h, bits, pitch, 3, 3, destination, true);
      } else {
        const float exponent = 1.0f / MP_UI_GetViewGamma();
        for (int y = 0; y < h; ++y) {
          const float* s = reinterpret_cast<const float*>(LibraryRow(bits, pitch, h, y));
          uint16_t* d = destination + size_t(y) * size_t(w) * 3;
          for (int i = 0; i < w * 3; ++i) d[i] = ScaleFloat(std::pow(s[i] > 0.0f ? s[i] : 0.0f, exponent));
        }
      }
      break;
    default: break;
  }
  if (temporary) FreeImage_Unload(temporary);
}
