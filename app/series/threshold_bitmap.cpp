#include "series/threshold_bitmap.h"

#include <cstring>
#include <vector>

#include "core/align_params.h"
#include "core/colormath.h"

int MP_CalcMTB(int, const uint16_t* image, uint8_t* bitmap, int width, int height, float*, float*,
               float*) {
  if (!image || !bitmap || width < 1 || height < 1) return -2;
  float lr = 0.0f, lg = 0.0f, lb = 0.0f;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  const size_t n = size_t(width) * size_t(height);
  std::vector<uint16_t> lum(n);
  std::vector<uint32_t> histogram(65536, 0);
  for (size_t i = 0; i < n; ++i) {
    const float l = float(image[i * 3]) * lr + float(image[i * 3 + 1]) * lg + float(image[i * 3 + 2]) * lb;
    lum[i] = uint16_t(l < 0.0f ? 0.0f : (l > 65535.0f ? 65535.0f : l));
    ++histogram[lum[i]];
  }
  size_t count = 0;
  int median = 0;
  for (; median < 65535; ++median) {
    count += histogram[size_t(median)];
    if (count * 2 >= n) break;
  }
  int size = MP_UI_GetAlignMTBSize();
  if (size != 2 && size != 6) size = 4;
  const int band = size * 64;  // noise band around the median
  for (size_t i = 0; i < n; ++i) bitmap[i] = lum[i] > median + band ? 1 : 0;
  return 0;
}

void MP_CalcMTBMask(int, int, int width, int height, uint8_t* bitmap, uint8_t* scratch) {
  if (!bitmap || !scratch || width < 1 || height < 1) return;
  std::memcpy(scratch, bitmap, size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int ones = 0, all = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= width || yy >= height) continue;
          ones += scratch[size_t(yy) * size_t(width) + size_t(xx)];
          ++all;
        }
      bitmap[size_t(y) * size_t(width) + size_t(x)] = ones * 2 > all ? 1 : 0;
    }
}

float MP_CalcMTBEqualityRatio(const uint8_t* a, const uint8_t* b, int width, int height) {
  if (!a || !b || width < 1 || height < 1) return 0.0f;
  size_t same = 0, all = 0;
  for (int y = 0; y < height; y += 4)
    for (int x = 0; x < width; x += 4) {
      const size_t i = size_t(y) * size_t(width) + size_t(x);
      same += a[i] == b[i];
      ++all;
    }
  return all ? float(same) / float(all) : 0.0f;
}

float MP_CalcMTBEquality(int slot, const uint8_t* reference, uint8_t* scratch, uint8_t* work,
                         const uint16_t* image, int width, int height) {
  if (!reference || !scratch || !work || MP_CalcMTB(slot, image, work, width, height, nullptr,
                                                   nullptr, nullptr) != 0)
    return 0.0f;
  MP_CalcMTBMask(slot, 2, width, height, work, scratch);
  const size_t n = size_t(width) * size_t(height);
  size_t same = 0;
  for (size_t i = 0; i < n; ++i) same += reference[i] == work[i];
  return float(same) / float(n);
}
