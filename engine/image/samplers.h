#pragma once
// Sub-pixel samplers: read an engine image at a fractional position.
//
// Pixel (i, j) sits at the integer position (i, j); there is no half-pixel
// offset. Weights are 14-bit fixed point (16384 = 1.0); the vertical step of
// the bilinear filter comes first and each step truncates (arithmetic shift).
//
// Three addressing kinds:
//  - clamped: coordinates are held inside the image, the edge pixel repeats
//    beyond it. Negative coordinates (and NaN) read the first column or row.
//  - wrap-around: the image is a tile repeating in both directions. Every
//    finite coordinate is reduced by a floating remainder first, so huge and
//    negative values terminate at once; non-finite ones read position 0.
//  - table-weighted: clamped, with the sub-pixel weights taken from the
//    engine's interpolation weight table (for the exposure alignment).
//
// Every sampler needs a non-null image of at least 1 x 1 pixels (3 x 3 for
// MP_SampleRGB48Box3x3Wrap), never reads outside it, never writes to it,
// allocates nothing and keeps no state: row-band workers call them at once.

#include <cmath>
#include <cstdint>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "mp_types.h"

namespace MP_detail {

// Truncation toward zero that is defined for every float: values beyond the
// int range saturate, NaN gives 0.
inline int32_t SaturatingTrunc(float v) {
  if (v >= 2147483520.0f) return INT32_MAX;
  if (v <= -2147483520.0f) return INT32_MIN + 128;
  if (v != v) return 0;
  return int32_t(v);
}

// One axis of a sampling position: the two neighbouring pixels and the
// fraction between them.
struct Axis {
  int32_t i0;
  int32_t i1;
  float frac;
};

// Clamped addressing. Beyond the far edge both taps are the last pixel, so
// the fraction does not matter there.
inline Axis ClampAxis(float u, int32_t size) {
  if (!(u > 0.0f)) u = 0.0f;
  const float limit = float(size);
  if (u >= limit) u = limit;
  const int32_t t = int32_t(u);
  Axis a;
  a.i0 = t >= size ? size - 1 : t;
  a.i1 = a.i0 + 1 >= size ? size - 1 : a.i0 + 1;
  a.frac = u - float(t);
  return a;
}

// Brings a coordinate into 0..size (size itself may result from rounding).
inline float WrapCoord(float u, int32_t size) {
  const float s = float(size);
  if (u >= 0.0f && u < s) return u;
  if (!std::isfinite(u)) return 0.0f;
  u = std::fmod(u, s);  // exact: the remainder is representable
  if (u < 0.0f) u += s;
  return u;
}

// Wrap-around addressing: a sample on the last pixel blends it with pixel 0.
inline Axis WrapAxis(float u, int32_t size) {
  u = WrapCoord(u, size);
  int32_t t = int32_t(u);
  const float frac = u - float(t);
  if (t >= size) t -= size;
  Axis a;
  a.i0 = t;
  a.i1 = t + 1 >= size ? t + 1 - size : t + 1;
  a.frac = frac;
  return a;
}

inline int32_t Weight14(float frac) { return int32_t(frac * 16384.0f); }

// 16-bit bilinear of one channel: vertical first, then horizontal, >> 14 each.
inline int32_t Bilinear16(int32_t p00, int32_t p01, int32_t p10, int32_t p11, int32_t wx, int32_t wy) {
  // p<column><row>
  const int32_t v0 = (p00 * (16384 - wy) + p01 * wy) >> 14;
  const int32_t v1 = (p10 * (16384 - wy) + p11 * wy) >> 14;
  return (v0 * (16384 - wx) + v1 * wx) >> 14;
}

// 8-bit bilinear on a 16-bit scale (x 256): the vertical step shifts by 6.
inline int32_t Bilinear8(int32_t p00, int32_t p01, int32_t p10, int32_t p11, int32_t wx, int32_t wy) {
  const int32_t v0 = (p00 * (16384 - wy) + p01 * wy) >> 6;
  const int32_t v1 = (p10 * (16384 - wy) + p11 * wy) >> 6;
  return (v0 * (16384 - wx) + v1 * wx) >> 14;
}

// The four taps of an image with `channels` values per pixel.
template <class T>
struct Taps {
  const T* a;  // (x0, y0)
  const T* b;  // (x0, y1)
  const T* c;  // (x1, y0)
  const T* d;  // (x1, y1)
  int32_t wx;
  int32_t wy;
};

template <class T>
inline Taps<T> MakeTaps(const T* image, int32_t width, const Axis& ax, const Axis& ay) {
  const int64_t r0 = int64_t(ay.i0) * width;
  const int64_t r1 = int64_t(ay.i1) * width;
  Taps<T> t;
  t.a = image + 3 * (r0 + ax.i0);
  t.b = image + 3 * (r1 + ax.i0);
  t.c = image + 3 * (r0 + ax.i1);
  t.d = image + 3 * (r1 + ax.i1);
  t.wx = Weight14(ax.frac);
  t.wy = Weight14(ay.frac);
  return t;
}

template <class T>
inline int32_t Lerp16(const Taps<T>& t, int ch) {
  return Bilinear16(t.a[ch], t.b[ch], t.c[ch], t.d[ch], t.wx, t.wy);
}

template <class T>
inline int32_t Lerp8(const Taps<T>& t, int ch) {
  return Bilinear8(t.a[ch], t.b[ch], t.c[ch], t.d[ch], t.wx, t.wy);
}

inline Taps<uint16_t> Clamped48(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
  return MakeTaps(img, w, ClampAxis(x, w), ClampAxis(y, h));
}
inline Taps<uint16_t> Wrapped48(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
  return MakeTaps(img, w, WrapAxis(x, w), WrapAxis(y, h));
}
inline Taps<uint8_t> Clamped24(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
  return MakeTaps(img, w, ClampAxis(x, w), ClampAxis(y, h));
}
inline Taps<uint8_t> Wrapped24(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
  return MakeTaps(img, w, WrapAxis(x, w), WrapAxis(y, h));
}

// Index of `i` reduced into 0..size-1 (usually one subtraction at most).
inline int32_t WrapIndex(int32_t i, int32_t size) {
  if (i < size) return i;
  i -= size;
  return i < size ? i : i % size;
}

}  // namespace MP_detail

// ---------------------------------------------------------------------------
// Clamped RGB48 samplers.

inline void MP_SampleRGB48Nearest(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                  uint32_t* r, uint32_t* g, uint32_t* b) {
  const MP_detail::Axis ax = MP_detail::ClampAxis(x, width);
  const MP_detail::Axis ay = MP_detail::ClampAxis(y, height);
  const uint16_t* p = image + 3 * (int64_t(ay.i0) * width + ax.i0);
  *r = p[0];
  *g = p[1];
  *b = p[2];
}

inline void MP_SampleRGB48Bilinear(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                   uint32_t* r, uint32_t* g, uint32_t* b) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  *r = uint32_t(MP_detail::Lerp16(t, 0));
  *g = uint32_t(MP_detail::Lerp16(t, 1));
  *b = uint32_t(MP_detail::Lerp16(t, 2));
}

inline void MP_SampleRGB48BilinearU32B(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                       uint32_t* r, uint32_t* g, uint32_t* b) {
  MP_SampleRGB48Bilinear(x, y, width, height, image, r, g, b);
}

// Adds the sample to what r, g, b hold.
inline void MP_SampleRGB48BilinearU32(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                      uint32_t* r, uint32_t* g, uint32_t* b) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  *r += uint32_t(MP_detail::Lerp16(t, 0));
  *g += uint32_t(MP_detail::Lerp16(t, 1));
  *b += uint32_t(MP_detail::Lerp16(t, 2));
}

inline void MP_SampleRGB48BilinearU16(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                      uint16_t* r, uint16_t* g, uint16_t* b) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  *r = uint16_t(MP_detail::Lerp16(t, 0));
  *g = uint16_t(MP_detail::Lerp16(t, 1));
  *b = uint16_t(MP_detail::Lerp16(t, 2));
}

// Channels 0 and 1 only (two-channel displacement maps).
inline void MP_SampleRGB48BilinearU16B(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                       uint16_t* c0, uint16_t* c1) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  *c0 = uint16_t(MP_detail::Lerp16(t, 0));
  *c1 = uint16_t(MP_detail::Lerp16(t, 1));
}

// out[0..2] = channel / 65535; returns out.
inline float* MP_SampleRGB48BilinearF(float* out, float x, float y, int32_t width, int32_t height,
                                      const uint16_t* image) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  out[0] = float(MP_detail::Lerp16(t, 0)) * MP_U16_TO_FLOAT;
  out[1] = float(MP_detail::Lerp16(t, 1)) * MP_U16_TO_FLOAT;
  out[2] = float(MP_detail::Lerp16(t, 2)) * MP_U16_TO_FLOAT;
  return out;
}

// Feature vectors of the network engine: each channel / 65535, clamped to 0..1.
inline void MP_SampleFeaturePlane(float x, float y, int32_t width, int32_t height, const uint16_t* image, float* r,
                                  float* g, float* b) {
  const auto t = MP_detail::Clamped48(x, y, width, height, image);
  *r = MP_ClampF(float(MP_detail::Lerp16(t, 0)) * MP_U16_TO_FLOAT, 0.0f, 1.0f);
  *g = MP_ClampF(float(MP_detail::Lerp16(t, 1)) * MP_U16_TO_FLOAT, 0.0f, 1.0f);
  *b = MP_ClampF(float(MP_detail::Lerp16(t, 2)) * MP_U16_TO_FLOAT, 0.0f, 1.0f);
}

inline float MP_SampleRGB48BilinearR(float x, float y, int32_t width, int32_t height, const uint16_t* image) {
  return float(MP_detail::Lerp16(MP_detail::Clamped48(x, y, width, height, image), 0)) * MP_U16_TO_FLOAT;
}
inline float MP_SampleRGB48BilinearG(float x, float y, int32_t width, int32_t height, const uint16_t* image) {
  return float(MP_detail::Lerp16(MP_detail::Clamped48(x, y, width, height, image), 1)) * MP_U16_TO_FLOAT;
}
inline float MP_SampleRGB48BilinearB(float x, float y, int32_t width, int32_t height, const uint16_t* image) {
  return float(MP_detail::Lerp16(MP_detail::Clamped48(x, y, width, height, image), 2)) * MP_U16_TO_FLOAT;
}

// Channel 1, 0..65535.
inline int32_t MP_SampleRGB48ChannelBilinear(float x, float y, int32_t width, int32_t height,
                                             const uint16_t* image) {
  return MP_detail::Lerp16(MP_detail::Clamped48(x, y, width, height, image), 1);
}

// ---------------------------------------------------------------------------
// Clamped RGB24 samplers (8-bit values on a 16-bit scale: 255 reads 65280).

inline float* MP_SampleRGB24BilinearF(float* out, float x, float y, int32_t width, int32_t height,
                                      const uint8_t* image) {
  const auto t = MP_detail::Clamped24(x, y, width, height, image);
  out[0] = float(MP_detail::Lerp8(t, 0)) * MP_U16_TO_FLOAT;
  out[1] = float(MP_detail::Lerp8(t, 1)) * MP_U16_TO_FLOAT;
  out[2] = float(MP_detail::Lerp8(t, 2)) * MP_U16_TO_FLOAT;
  return out;
}

inline float* MP_SampleRGB24BilinearF2(float* out, float x, float y, int32_t width, int32_t height,
                                       const uint8_t* image) {
  const auto t = MP_detail::Clamped24(x, y, width, height, image);
  out[0] = float(MP_detail::Lerp8(t, 0)) * MP_U16_TO_FLOAT;
  out[1] = float(MP_detail::Lerp8(t, 1)) * MP_U16_TO_FLOAT;
  return out;
}

inline int32_t MP_SampleRGB24ChannelBilinear(float x, float y, int32_t width, int32_t height,
                                             const uint8_t* image) {
  return MP_detail::Lerp8(MP_detail::Clamped24(x, y, width, height, image), 1);
}

// ---------------------------------------------------------------------------
// Wrap-around samplers.

inline float* MP_SampleRGB48BilinearWrapF(float* out, float x, float y, int32_t width, int32_t height,
                                          const uint16_t* image) {
  const auto t = MP_detail::Wrapped48(x, y, width, height, image);
  out[0] = float(MP_detail::Lerp16(t, 0)) * MP_U16_TO_FLOAT;
  out[1] = float(MP_detail::Lerp16(t, 1)) * MP_U16_TO_FLOAT;
  out[2] = float(MP_detail::Lerp16(t, 2)) * MP_U16_TO_FLOAT;
  return out;
}

inline void MP_SampleRGB48BilinearWrapU32(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                          uint32_t* r, uint32_t* g, uint32_t* b) {
  const auto t = MP_detail::Wrapped48(x, y, width, height, image);
  *r = uint32_t(MP_detail::Lerp16(t, 0));
  *g = uint32_t(MP_detail::Lerp16(t, 1));
  *b = uint32_t(MP_detail::Lerp16(t, 2));
}

// Catmull-Rom weights of the four taps around a fraction, 14-bit, summing to
// exactly 16384 (a flat area stays flat, an integer position returns the pixel).
namespace MP_detail {
inline void CubicWeights14(float t, int32_t w[4]) {
  const float t2 = t * t, t3 = t2 * t;
  w[0] = int32_t((-0.5f * t3 + t2 - 0.5f * t) * 16384.0f);
  w[2] = int32_t((-1.5f * t3 + 2.0f * t2 + 0.5f * t) * 16384.0f);
  w[3] = int32_t((0.5f * t3 - 0.5f * t2) * 16384.0f);
  w[1] = 16384 - w[0] - w[2] - w[3];
}
inline int32_t WrapTap(int32_t i, int32_t size) {
  i %= size;
  return i < 0 ? i + size : i;
}
}  // namespace MP_detail

// 4 x 4 cubic interpolation (Catmull-Rom, 14-bit weights, vertical step
// first) with wrap-around addressing; results clamped to 0..65535.
inline void MP_SampleRGB48BicubicWrap(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                      uint32_t* r, uint32_t* g, uint32_t* b) {
  using namespace MP_detail;
  const Axis ax = WrapAxis(x, width);
  const Axis ay = WrapAxis(y, height);
  int32_t wx[4], wy[4];
  CubicWeights14(ax.frac, wx);
  CubicWeights14(ay.frac, wy);
  const uint16_t* rows[4];
  int32_t cols[4];
  for (int k = 0; k < 4; ++k) {
    rows[k] = image + 3 * int64_t(WrapTap(ay.i0 - 1 + k, height)) * width;
    cols[k] = 3 * WrapTap(ax.i0 - 1 + k, width);
  }
  int64_t sum[3] = {0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    int64_t v[3] = {0, 0, 0};
    for (int l = 0; l < 4; ++l) {
      const uint16_t* p = rows[l] + cols[k];
      for (int c = 0; c < 3; ++c) v[c] += int64_t(p[c]) * wy[l];
    }
    for (int c = 0; c < 3; ++c) sum[c] += (v[c] >> 14) * wx[k];
  }
  auto out = [](int64_t s) {
    s >>= 14;
    return uint32_t(s < 0 ? 0 : (s > 65535 ? 65535 : s));
  };
  *r = out(sum[0]);
  *g = out(sum[1]);
  *b = out(sum[2]);
}

// Mean of the nine bilinear samples at (x + dx, y + dy), dx, dy in {-1, 0, 1}:
// a bilinear sample smoothed by a 3 x 3 box. Needs at least 3 x 3 pixels.
inline void MP_SampleRGB48Box3x3Wrap(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                     uint32_t* r, uint32_t* g, uint32_t* b) {
  using namespace MP_detail;
  const float u = WrapCoord(x - 1.0f, width);
  const float v = WrapCoord(y - 1.0f, height);
  int32_t ix = int32_t(u);
  int32_t iy = int32_t(v);
  const int32_t wx = Weight14(u - float(ix));
  const int32_t wy = Weight14(v - float(iy));
  if (ix >= width) ix -= width;
  if (iy >= height) iy -= height;
  const uint16_t* rows[4];
  int32_t cols[4];
  for (int k = 0; k < 4; ++k) {
    rows[k] = image + 3 * int64_t(WrapIndex(iy + k, height)) * width;
    cols[k] = 3 * WrapIndex(ix + k, width);
  }
  int32_t sum[3] = {0, 0, 0};
  for (int l = 0; l < 3; ++l) {
    for (int k = 0; k < 3; ++k) {
      const uint16_t* p00 = rows[l] + cols[k];
      const uint16_t* p01 = rows[l + 1] + cols[k];
      const uint16_t* p10 = rows[l] + cols[k + 1];
      const uint16_t* p11 = rows[l + 1] + cols[k + 1];
      for (int c = 0; c < 3; ++c) sum[c] += Bilinear16(p00[c], p01[c], p10[c], p11[c], wx, wy);
    }
  }
  *r = uint32_t(sum[0] / 9);
  *g = uint32_t(sum[1] / 9);
  *b = uint32_t(sum[2] / 9);
}

inline float MP_SampleRGB48ChannelBilinearWrapF(float x, float y, int32_t width, int32_t height,
                                                const uint16_t* image) {
  return float(MP_detail::Lerp16(MP_detail::Wrapped48(x, y, width, height, image), 1)) * MP_U16_TO_FLOAT;
}

inline float* MP_SampleRGB24BilinearWrapF(float* out, float x, float y, int32_t width, int32_t height,
                                          const uint8_t* image) {
  const auto t = MP_detail::Wrapped24(x, y, width, height, image);
  out[0] = float(MP_detail::Lerp8(t, 0)) * MP_U16_TO_FLOAT;
  out[1] = float(MP_detail::Lerp8(t, 1)) * MP_U16_TO_FLOAT;
  out[2] = float(MP_detail::Lerp8(t, 2)) * MP_U16_TO_FLOAT;
  return out;
}

inline float MP_SampleRGB24ChannelBilinearWrapF(float x, float y, int32_t width, int32_t height,
                                                const uint8_t* image) {
  return float(MP_detail::Lerp8(MP_detail::Wrapped24(x, y, width, height, image), 1)) * MP_U16_TO_FLOAT;
}

inline int32_t MP_SampleRGB24ChannelBilinearWrap(float x, float y, int32_t width, int32_t height,
                                                 const uint8_t* image) {
  return MP_detail::Lerp8(MP_detail::Wrapped24(x, y, width, height, image), 1);
}

// Texture and relief map of one size, sampled together: adds to acc the
// texture's channels 0, 1, 2 and the map's channels 0 and 2, each 0..65280.
// The vertical step is taken as a difference from the upper row.
inline void MP_SampleRGB24BilinearWrapFmod(float x, float y, int32_t width, int32_t height, const uint8_t* imageA,
                                           const uint8_t* imageB, uint32_t* acc) {
  using namespace MP_detail;
  const Axis ax = WrapAxis(x, width);
  const Axis ay = WrapAxis(y, height);
  const int32_t wx = Weight14(ax.frac);
  const int32_t wy = Weight14(ay.frac);
  const int64_t o00 = 3 * (int64_t(ay.i0) * width + ax.i0);
  const int64_t o01 = 3 * (int64_t(ay.i1) * width + ax.i0);
  const int64_t o10 = 3 * (int64_t(ay.i0) * width + ax.i1);
  const int64_t o11 = 3 * (int64_t(ay.i1) * width + ax.i1);
  auto one = [&](const uint8_t* img, int c) {
    const int32_t a0 = img[o00 + c], a1 = img[o01 + c];
    const int32_t b0 = img[o10 + c], b1 = img[o11 + c];
    const int32_t v0 = a0 * 256 + (((a1 - a0) * wy) >> 6);
    const int32_t v1 = b0 * 256 + (((b1 - b0) * wy) >> 6);
    return uint32_t((v0 * (16384 - wx) + v1 * wx) >> 14);
  };
  acc[0] += one(imageA, 0);
  acc[1] += one(imageA, 1);
  acc[2] += one(imageA, 2);
  acc[3] += one(imageB, 0);
  acc[4] += one(imageB, 2);
}

// ---------------------------------------------------------------------------
// Table-weighted samplers and row resamplers. The weights come from `table`
// (256 entries, the weight of the second neighbour in 1/16384); the engine's
// interpolation weight table is what the alignment passes.

// One record of a row resample table.
struct MP_RowResampleEntry {
  uint32_t iCol0;    // 3 * first source column
  uint32_t iCol1;    // 3 * second source column
  uint32_t iWeight;  // weight of the second column
  uint32_t iInside;  // 1 when the source column lies inside the row
};
static_assert(sizeof(MP_RowResampleEntry) == 16);

namespace MP_detail {

// Clamped axis with table weights (negative coordinates read position 0).
struct TableAxis {
  int32_t i0;
  int32_t i1;
  int32_t w;
};

inline TableAxis TableClampAxis(const int32_t* table, float u, int32_t size) {
  const Axis a = ClampAxis(u, size);
  TableAxis t;
  t.i0 = a.i0;
  t.i1 = a.i1;
  t.w = table[int32_t(a.frac * 255.0f) & 255];
  return t;
}

inline void TableRowPixel(const uint16_t* row0, const uint16_t* row1, int32_t c0, int32_t c1, int32_t wx,
                          int32_t wy, uint16_t* out) {
  for (int c = 0; c < 3; ++c)
    out[c] = uint16_t(Bilinear16(row0[c0 + c], row1[c0 + c], row0[c1 + c], row1[c1 + c], wx, wy));
}

}  // namespace MP_detail

inline void MP_SampleRGB48BilinearTableW(const int32_t* table, float x, float y, int32_t width, int32_t height,
                                         const uint16_t* image, uint16_t* out) {
  using namespace MP_detail;
  const TableAxis ax = TableClampAxis(table, x, width);
  const TableAxis ay = TableClampAxis(table, y, height);
  const uint16_t* row0 = image + 3 * int64_t(ay.i0) * width;
  const uint16_t* row1 = image + 3 * int64_t(ay.i1) * width;
  TableRowPixel(row0, row1, 3 * ax.i0, 3 * ax.i1, ax.w, ay.w, out);
}

// Row y resampled into `width` destination pixels; source column of pixel i
// is x0 + i * dx (accumulated in single precision). `inside` leaves pixels
// whose source column falls outside 0..width-1 untouched.
inline void MP_ResampleRowRGB48W(const int32_t* table, float x0, float dx, float y, int32_t width, int32_t height,
                                 const uint16_t* source, uint16_t* destination, bool inside) {
  using namespace MP_detail;
  const TableAxis ay = TableClampAxis(table, y, height);
  const uint16_t* row0 = source + 3 * int64_t(ay.i0) * width;
  const uint16_t* row1 = source + 3 * int64_t(ay.i1) * width;
  float x = x0;
  for (int32_t i = 0; i < width; ++i, x += dx) {
    if (inside) {
      const int32_t t = SaturatingTrunc(x);
      if (t < 0 || t >= width) continue;
    }
    const TableAxis ax = TableClampAxis(table, x, width);
    TableRowPixel(row0, row1, 3 * ax.i0, 3 * ax.i1, ax.w, ay.w, destination + 3 * int64_t(i));
  }
}

inline void MP_BuildRowResampleTableW(const int32_t* table, float x0, float dx, int32_t width,
                                      MP_RowResampleEntry* records) {
  float x = x0;
  for (int32_t i = 0; i < width; ++i, x += dx) {
    MP_RowResampleEntry& e = records[i];
    const int32_t t = MP_detail::SaturatingTrunc(x);
    if (t < 0 || t >= width) {
      e.iInside = 0;
      continue;
    }
    const MP_detail::TableAxis ax = MP_detail::TableClampAxis(table, x, width);
    e.iCol0 = uint32_t(3 * ax.i0);
    e.iCol1 = uint32_t(3 * ax.i1);
    e.iWeight = uint32_t(ax.w);
    e.iInside = 1;
  }
}

// Resamples row y by precomputed records; `inside` skips records whose flag
// is not 1, otherwise every record is used (its columns held inside the row,
// so a record never filled cannot make the sampler read outside the image).
inline void MP_ResampleRowRGB48ByTableW(const int32_t* table, float y, int32_t width, int32_t height,
                                        const uint16_t* source, uint16_t* destination,
                                        const MP_RowResampleEntry* records, bool inside) {
  using namespace MP_detail;
  const TableAxis ay = TableClampAxis(table, y, height);
  const uint16_t* row0 = source + 3 * int64_t(ay.i0) * width;
  const uint16_t* row1 = source + 3 * int64_t(ay.i1) * width;
  const uint32_t lastCol = 3 * uint32_t(width - 1);
  for (int32_t i = 0; i < width; ++i) {
    const MP_RowResampleEntry& e = records[i];
    if (inside && e.iInside != 1) continue;
    const uint32_t c0 = e.iCol0 < lastCol ? e.iCol0 : lastCol;
    const uint32_t c1 = e.iCol1 < lastCol ? e.iCol1 : lastCol;
    const uint32_t wx = e.iWeight < 16384u ? e.iWeight : 16384u;
    TableRowPixel(row0, row1, int32_t(c0), int32_t(c1), int32_t(wx), ay.w, destination + 3 * int64_t(i));
  }
}

// The same forms with the engine's interpolation weight table
// (MP_InterpWeightTable, refilled by MP_UI_CalcZoomTable before alignment).

// out[0..2] as u16.
inline void MP_SampleRGB48BilinearTable(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                        uint16_t* out) {
  MP_SampleRGB48BilinearTableW(MP_InterpWeightTable, x, y, width, height, image, out);
}

inline void MP_ResampleRowRGB48(float x0, float dx, float y, int32_t width, int32_t height, const uint16_t* source,
                                uint16_t* destination) {
  MP_ResampleRowRGB48W(MP_InterpWeightTable, x0, dx, y, width, height, source, destination, false);
}

inline void MP_ResampleRowRGB48Inside(float x0, float dx, float y, int32_t width, int32_t height,
                                      const uint16_t* source, uint16_t* destination) {
  MP_ResampleRowRGB48W(MP_InterpWeightTable, x0, dx, y, width, height, source, destination, true);
}

inline void MP_BuildRowResampleTable(float x0, float dx, int32_t width, MP_RowResampleEntry* records) {
  MP_BuildRowResampleTableW(MP_InterpWeightTable, x0, dx, width, records);
}

inline void MP_ResampleRowRGB48ByTable(float, float, float y, int32_t width, int32_t height,
                                       const uint16_t* source, uint16_t* destination,
                                       const MP_RowResampleEntry* records) {
  MP_ResampleRowRGB48ByTableW(MP_InterpWeightTable, y, width, height, source, destination, records, false);
}

inline void MP_ResampleRowRGB48InsideByTable(float, float, float y, int32_t width, int32_t height,
                                             const uint16_t* source, uint16_t* destination,
                                             const MP_RowResampleEntry* records) {
  MP_ResampleRowRGB48ByTableW(MP_InterpWeightTable, y, width, height, source, destination, records, true);
}
