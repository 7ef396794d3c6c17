#include "operators/hdr/storage_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Cosine weights c(m) = cos(m pi / 16) for m = j k, j 0..7, k 1, 3, .., 15.
struct CosineTables {
  int32_t iw[113];
  float fw[113], iv[113];
  CosineTables() {
    for (int m = 0; m < 113; ++m) {
      const float c = std::cos(float(m) * 3.1415927f * 0.0625f);
      iw[m] = int32_t(2048.0f * c);
      fw[m] = c * 0.25f * 0.015625f * 0.00048828125f;
      iv[m] = c * 0.00048828125f * 0.25f * 64.0f;
    }
    iv[0] *= 0.70710677f;
  }
};
const CosineTables& Cos() {
  static const CosineTables t;
  return t;
}

constexpr uint8_t kZigzag[64][2] = {  // (row, column)
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 0}, {3, 1}, {2, 2},
    {1, 3}, {0, 4}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4},
    {1, 5}, {0, 6}, {0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}, {7, 1}, {6, 2}, {5, 3},
    {4, 4}, {3, 5}, {2, 6}, {1, 7}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {7, 3}, {6, 4}, {5, 5},
    {4, 6}, {3, 7}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {7, 5}, {6, 6}, {5, 7}, {6, 7}, {7, 6}, {7, 7}};

using Buffer = std::unique_ptr<uint16_t[]>;
Buffer Alloc(size_t n) { return Buffer(new (std::nothrow) uint16_t[n]); }

void DifferencePrepare(uint16_t* image, int width, int height) {
  for (int y = 0; y < height; ++y) {
    uint16_t* row = image + size_t(y) * size_t(width) * 3;
    for (int c = 0; c < 3; ++c) {
      uint16_t previous = row[c];
      for (int x = 1; x < width; ++x) {
        const uint16_t p = row[size_t(x) * 3 + size_t(c)];
        row[size_t(x) * 3 + size_t(c)] = uint16_t(32768 + (p >> 1) - (previous >> 1));
        previous = p;
      }
    }
  }
}

void DifferenceRestore(uint16_t* image, int width, int height) {
  for (int y = 0; y < height; ++y) {
    uint16_t* row = image + size_t(y) * size_t(width) * 3;
    for (int c = 0; c < 3; ++c) {
      uint16_t t = row[c];
      for (int x = 1; x < width; ++x) {
        uint16_t& d = row[size_t(x) * 3 + size_t(c)];
        t = uint16_t(t + 2 * d - 65536);
        d = t;
      }
    }
  }
}

bool BytePlanes(uint16_t* image, size_t pixels, bool prepare) {
  Buffer work = Alloc(pixels * 3);
  if (!work) return false;
  uint8_t* img = reinterpret_cast<uint8_t*>(image);
  uint8_t* w = reinterpret_cast<uint8_t*>(work.get());
  // Pixel bytes R lo, R hi, G lo, G hi, B lo, B hi; planes R lo, G lo, B lo,
  // R hi, G hi, B hi.
  static constexpr int kPlaneOf[6] = {0, 3, 1, 4, 2, 5};
  for (size_t i = 0; i < pixels; ++i)
    for (int b = 0; b < 6; ++b) {
      const size_t planePos = size_t(kPlaneOf[b]) * pixels + i;
      if (prepare) w[planePos] = img[i * 6 + size_t(b)];
      else w[i * 6 + size_t(b)] = img[planePos];
    }
  std::memcpy(image, work.get(), pixels * 6);
  return true;
}

void Deinterleave(const uint16_t* rgb, uint16_t* planes, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i)
    for (size_t c = 0; c < 3; ++c) planes[c * pixels + i] = rgb[i * 3 + c];
}
void Interleave(const uint16_t* planes, uint16_t* rgb, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i)
    for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = planes[c * pixels + i];
}

// Bit 8's placement of one plane: coefficients by zigzag position, then the
// remainder columns of the block rows, then the remainder rows.
void Group(const uint16_t* src, uint16_t* dst, int width, int height, bool forward) {
  const int Wb = width / 8 * 8, Hb = height / 8 * 8;
  size_t k = 0;
  auto place = [&](size_t planePos) {
    if (forward) dst[k++] = src[planePos];
    else dst[planePos] = src[k++];
  };
  for (int z = 0; z < 64; ++z)
    for (int by = 0; by < Hb; by += 8)
      for (int bx = 0; bx < Wb; bx += 8)
        place(size_t(by + kZigzag[z][0]) * size_t(width) + size_t(bx + kZigzag[z][1]));
  for (int y = 0; y < Hb; ++y)
    for (int x = Wb; x < width; ++x) place(size_t(y) * size_t(width) + size_t(x));
  for (int y = Hb; y < height; ++y)
    for (int x = 0; x < width; ++x) place(size_t(y) * size_t(width) + size_t(x));
}

bool PlanarPrepare(uint16_t* image, int width, int height, bool grouped) {
  const size_t pixels = size_t(width) * size_t(height);
  Buffer copy = Alloc(pixels * 3);
  if (!copy) return false;
  Deinterleave(image, copy.get(), pixels);
  std::memcpy(image, copy.get(), pixels * 6);  // remainder samples stay as planes
  for (size_t c = 0; c < 3; ++c) MP_ForwardDCT8x8Plane(copy.get() + c * pixels, image + c * pixels, width, height);
  if (grouped) {
    std::memcpy(copy.get(), image, pixels * 6);
    for (size_t c = 0; c < 3; ++c) Group(copy.get() + c * pixels, image + c * pixels, width, height, true);
  }
  return true;
}

bool PlanarRestore(uint16_t* image, int width, int height, bool grouped) {
  const size_t pixels = size_t(width) * size_t(height);
  Buffer copy = Alloc(pixels * 3);
  if (!copy) return false;
  if (grouped) {
    for (size_t c = 0; c < 3; ++c) Group(image + c * pixels, copy.get() + c * pixels, width, height, false);
    std::memcpy(image, copy.get(), pixels * 6);
  } else {
    std::memcpy(copy.get(), image, pixels * 6);
  }
  for (size_t c = 0; c < 3; ++c) MP_InverseDCT8x8Plane(image + c * pixels, copy.get() + c * pixels, width, height);
  Interleave(copy.get(), image, pixels);
  return true;
}

}  // namespace

void MP_ForwardDCT8x8Plane(const uint16_t* source, uint16_t* destination, int width, int height) {
  const CosineTables& t = Cos();
  for (int y0 = 0; y0 + 8 <= height; y0 += 8)
    for (int x0 = 0; x0 + 8 <= width; x0 += 8) {
      int32_t S[8][8];  // [y][u]
      for (int y = 0; y < 8; ++y) {
        const uint16_t* row = source + size_t(y0 + y) * size_t(width) + size_t(x0);
        for (int u = 0; u < 8; ++u) {
          int32_t s = 0;
          for (int x = 0; x < 8; ++x) s += int32_t(row[x]) * t.iw[(2 * x + 1) * u];
          S[y][u] = s;
        }
      }
      for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
          float k = 0.0f;
          for (int y = 0; y < 8; ++y) k += float(S[y][u]) * t.fw[(2 * y + 1) * v];
          if (v == 0) k *= 0.70710677f;
          if (u == 0) k *= 0.70710677f;
          destination[size_t(y0 + v) * size_t(width) + size_t(x0 + u)] =
              uint16_t(std::min(std::max(k, -32767.0f), 32767.0f) + 32767.5f);
        }
    }
}

void MP_InverseDCT8x8Plane(const uint16_t* source, uint16_t* destination, int width, int height) {
  const CosineTables& t = Cos();
  for (int y0 = 0; y0 + 8 <= height; y0 += 8)
    for (int x0 = 0; x0 + 8 <= width; x0 += 8) {
      float T[8][8];  // [v][x]
      for (int v = 0; v < 8; ++v) {
        const uint16_t* row = source + size_t(y0 + v) * size_t(width) + size_t(x0);
        for (int x = 0; x < 8; ++x) {
          int32_t s = 0;
          for (int u = 1; u < 8; ++u) s += (int32_t(row[u]) - 32767) * t.iw[(2 * x + 1) * u];
          T[v][x] = 2048.0f * float(int32_t(row[0]) - 32767) * 0.70710677f + float(s);
        }
      }
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          float f = 0.0f;
          for (int v = 0; v < 8; ++v) f += T[v][x] * t.iv[(2 * y + 1) * v];
          const int32_t i = int32_t(f);
          destination[size_t(y0 + y) * size_t(width) + size_t(x0 + x)] = uint16_t(std::clamp(i, 0, 65535));
        }
    }
}

int MP_CompressPrepareRGB16(uint16_t* image, int width, int height, int mode) {
  if (!image || width < 1 || height < 1) return mode;
  const size_t pixels = size_t(width) * size_t(height);
  int applied = 0;
  if (mode & MP_STORAGE_DIFFERENCE) {
    DifferencePrepare(image, width, height);
    applied |= MP_STORAGE_DIFFERENCE;
  }
  if ((mode & MP_STORAGE_BYTE_PLANES) && BytePlanes(image, pixels, true)) applied |= MP_STORAGE_BYTE_PLANES;
  if ((mode & MP_STORAGE_DCT) && PlanarPrepare(image, width, height, false)) applied |= MP_STORAGE_DCT;
  if ((mode & MP_STORAGE_DCT_GROUPED) && PlanarPrepare(image, width, height, true))
    applied |= MP_STORAGE_DCT_GROUPED;
  return applied;
}

bool MP_CompressRestoreRGB16(uint16_t* image, int width, int height, int mode) {
  if (!image || width < 1 || height < 1) return true;
  const size_t pixels = size_t(width) * size_t(height);
  if ((mode & MP_STORAGE_DCT_GROUPED) && !PlanarRestore(image, width, height, true)) return false;
  if ((mode & MP_STORAGE_DCT) && !PlanarRestore(image, width, height, false)) return false;
  if ((mode & MP_STORAGE_BYTE_PLANES) && !BytePlanes(image, pixels, false)) return false;
  if (mode & MP_STORAGE_DIFFERENCE) DifferenceRestore(image, width, height);
  return true;
}
