#include "views/option_previews.h"

#include <algorithm>
#include <cmath>

#include "core/colorwheel.h"
#include "image/display.h"
#include "image/image_stats.h"
#include "mp_types.h"

namespace {

constexpr uint32_t kPreviewBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Out of 256: red, yellow, green, cyan, blue, magenta and back to red.
constexpr int kFieldTable[3][7] = {
    {100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};

// trunc(255 v), held to a byte.
inline uint32_t Channel(float v) { return uint32_t(std::clamp(int(255.0f * v), 0, 255)); }
inline uint32_t Opaque(float r, float g, float b) {
  return 0xFF000000u | (Channel(r) << 16) | (Channel(g) << 8) | Channel(b);
}

void Fill(uint32_t* buffer, int width, int height, int stride, uint32_t pixel) {
  for (int y = 0; y < height; ++y) std::fill_n(buffer + int64_t(y) * stride, std::max(0, width), pixel);
}

struct SFieldColour {
  float c[3];
};

SFieldColour FieldColour(int x, int y, int width, int height, int bright) {
  const float u = float(x) / float(width) * 6.0f;
  const int k = std::clamp(int(u), 0, 5);
  const float f = u - float(k), t = float(y) / float(height);
  SFieldColour out{};
  for (int ch = 0; ch < 3; ++ch) {
    float c = (float(kFieldTable[ch][k + 1]) * f + float(kFieldTable[ch][k]) * (1.0f - f)) / 256.0f * (1.0f - t) +
              0.4f * t;
    if (bright) c *= 1.9f;
    out.c[ch] = c;
  }
  return out;
}

}  // namespace

int MP_UI_RenderQualityPreview(uint32_t* buffer, int width, int height, int stride, float q) {
  if (!buffer) return MP_ZEROPOINTER;
  Fill(buffer, width, height, stride, kPreviewBackground);
  const float halfHeight = float(height) * 0.5f;
  for (int y = 0; y < height; ++y) {
    const float t = std::fabs(float(y) - halfHeight) / halfHeight;
    const float a = float(std::pow(double(t), double(2.0f / q)));
    const int half = int(std::pow(double(1.0f - a), double(q * 0.5f)) * double(float(width) * 0.5f));
    uint32_t* row = buffer + int64_t(y) * stride;
    for (int x = std::max(0, width / 2 - half); x < std::min(width, width / 2 + half); ++x) row[x] = kWhite;
  }
  for (int y = 0; y < height; ++y) buffer[int64_t(y) * stride + width / 2] = kWhite;
  for (int x = 0; x < width - 1; ++x) buffer[int64_t(height / 2) * stride + x] = kWhite;
  return 0;
}

int MP_UI_RenderOptimizePreview(uint32_t* buffer, int width, int height, int stride, float p) {
  if (!buffer) return MP_ZEROPOINTER;
  Fill(buffer, width, height, stride, kPreviewBackground);
  for (int x = 0; x < width; ++x) {
    const float b = float(x) / float(width);
    const int top = std::max(0, int((1.0f - std::pow(b, p)) * float(height)));
    const uint32_t grey = MP_DisplayGrey(Channel(b));
    for (int y = top; y < height; ++y) buffer[int64_t(y) * stride + x] = grey;
  }
  return 0;
}

int MP_UI_RenderColorWheelImage(uint32_t* buffer, int width, int height, int stride) {
  if (!buffer) return MP_ZEROPOINTER;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r, g, b;
      MP_ColorWheelToRGB(float(x) / float(width), float(y) / float(height), &r, &g, &b);
      buffer[int64_t(y) * stride + x] = Opaque(r, g, b);
    }
  return 0;
}

int MP_UI_RenderColorWheelImage2(uint32_t* buffer, int width, int height, int stride, float wr, float wg,
                                 float wb) {
  if (!buffer) return MP_ZEROPOINTER;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r, g, b;
      MP_ColorWheelToRGB(float(x) / float(width), float(y) / float(height), &r, &g, &b);
      buffer[int64_t(y) * stride + x] = MP_DisplayGrey(Channel(r * wr + g * wg + b * wb));
    }
  return 0;
}

float MP_UI_RenderTemperatureBar(uint32_t* buffer, int width, int height, int stride, float minimum, float maximum,
                                 float position) {
  if (!buffer) return -2.0f;
  const float product = float(width) * position;
  int m = std::min(width - 1, int(product));
  if (product < 0.0f && !(position < 0.0f)) m = 0;
  for (int x = 0; x < width; ++x) {
    const float T = float(x) / float(width) * (maximum - minimum) + minimum;
    float c[3];
    MP_GetWhiteValueFromTemperature(T, &c[0], &c[1], &c[2]);
    for (float& v : c) {
      if (x == m) v = 1.0f - v;
      else if (x == m - 2 || x == m - 1) v = (v + 0.7f) * 0.5f;
      else if (x == m + 1 || x == m + 2) v = (v + 0.3f) * 0.5f;
    }
    const uint32_t pixel = Opaque(c[0], c[1], c[2]);
    for (int y = 0; y < height; ++y) buffer[int64_t(y) * stride + x] = pixel;
  }
  return minimum + (maximum - minimum) * position;
}

int MP_UI_RenderColorField(uint32_t* buffer, int width, int height, int stride, float x, float y, int bright) {
  constexpr int kNoColour = 0x5F5F5F;
  if (!buffer) return kNoColour;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const SFieldColour f = FieldColour(i, j, width, height, bright);
      buffer[int64_t(j) * stride + i] = Opaque(f.c[0], f.c[1], f.c[2]);
    }
  const int mx = int(float(width) * x), my = int(float(height) * y);
  if (mx < 0 || my < 0 || mx >= width || my >= height) return kNoColour;
  const SFieldColour f = FieldColour(mx, my, width, height, bright);
  const int colour = int((Channel(f.c[0]) << 16) | (Channel(f.c[1]) << 8) | Channel(f.c[2]));
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int px = mx + dx, py = my + dy;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const bool ring = std::abs(dx) == 3 || std::abs(dy) == 3;
      buffer[int64_t(py) * stride + px] = MP_DisplayGrey(Channel(ring ? 0.1f : 0.9f));
    }
  return colour;
}

void MP_UI_FindColorFieldPosition(int width, int height, int colour, int bright, float* x, float* y) {
  if (!x || !y) return;
  const float target[3] = {float((colour >> 16) & 0xFF) / 256.0f, float((colour >> 8) & 0xFF) / 256.0f,
                           float(colour & 0xFF) / 256.0f};
  float best = 100.0f;
  int bx = -1, by = -1;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const SFieldColour f = FieldColour(i, j, width, height, bright);
      const float d =
          std::fabs(f.c[0] - target[0]) + std::fabs(f.c[1] - target[1]) + std::fabs(f.c[2] - target[2]);
      if (d < best) {
        best = d;
        bx = i;
        by = j;
      }
    }
  if (bx < 0) {
    *x = *y = 0.5f;
    return;
  }
  *x = float(bx) / float(width);
  *y = float(by) / float(height);
}
