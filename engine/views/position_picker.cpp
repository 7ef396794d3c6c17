#include "views/position_picker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/resample.h"
#include "mp_types.h"
#include "operators/operators_init.h"

namespace {

constexpr uint16_t kWhite = 65535, kLineGrey = 52000;

inline uint16_t* At(uint16_t* buffer, int stride, int x, int y) {
  return buffer + (size_t(y) * size_t(stride) + size_t(x)) * 3;
}

inline void Set(uint16_t* p, uint16_t r, uint16_t g, uint16_t b) {
  p[0] = r;
  p[1] = g;
  p[2] = b;
}

// The line's points: (x0, y0) + (k + 0.5) d / L for k < trunc(L), L = |d|
// (1 when 0), truncated to pixels; those outside the buffer are skipped.
template <class Plot>
void Walk(int width, int height, float x0, float y0, float x1, float y1, Plot plot) {
  const float dx = x1 - x0, dy = y1 - y0;
  float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0f) length = 1.0f;
  const int n = int(length);
  for (int k = 0; k < n; ++k) {
    const int x = int(x0 + (float(k) + 0.5f) * dx / length);
    const int y = int(y0 + (float(k) + 0.5f) * dy / length);
    if (x >= 0 && x < width && y >= 0 && y < height) plot(x, y);
  }
}

template <class Paint>
void Marker(int cx, int cy, int width, int height, int stride, int s, Paint paint) {
  cx = std::clamp(cx, 1, std::max(1, width - 2));
  cy = std::clamp(cy, 1, std::max(1, height - 2));
  for (int dy = -s; dy <= s; ++dy)
    for (int dx = -s; dx <= s; ++dx) {
      const bool edgeX = std::abs(dx) == s, edgeY = std::abs(dy) == s;
      if (edgeX && edgeY) continue;
      const int x = cx + dx, y = cy + dy;
      if (x < 0 || x >= width || y < 0 || y >= height) continue;
      (void)stride;
      paint(x, y, uint16_t(edgeX || edgeY ? 16383 : 65535));
    }
}

void Cross(uint16_t* buffer, int width, int height, float px, float py, int s) {
  MP_DrawPickerLine(buffer, width, height, px, py - 8.0f, px, py + 8.0f, kWhite, kWhite, kWhite);
  MP_DrawPickerLine(buffer, width, height, px - 8.0f, py, px + 8.0f, py, kWhite, kWhite, kWhite);
  MP_DrawPickerMarker(int(px), int(py), width, height, width, s, buffer);
}

void ChannelColour(int channel, int* r, int* g, int* b) {
  switch (channel) {
    case 1:
    case 5:
      *r = 255;
      *g = 96;
      *b = 64;
      break;
    case 2:
    case 6:
      *r = 96;
      *g = 255;
      *b = 96;
      break;
    case 3:
    case 7:
      *r = 96;
      *g = 96;
      *b = 255;
      break;
    default: *r = *g = *b = 255; break;
  }
}

float Spline(float x, const float* p, int clamp) {
  return MP_CalcCubicSpline(x, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], clamp);
}

}  // namespace

void MP_DrawPickerMarker(int x, int y, int width, int height, int stride, int s, uint16_t* buffer) {
  if (!buffer) return;
  Marker(x, y, width, height, stride, s,
         [&](int px, int py, uint16_t v) { Set(At(buffer, stride, px, py), v, v, v); });
}

void MP_DrawPickerMarkerBlend(int x, int y, int width, int height, int stride, int s, uint16_t* buffer,
                              float alpha) {
  if (!buffer) return;
  const uint32_t a = uint32_t(int(alpha * 256.0f));
  Marker(x, y, width, height, stride, s, [&](int px, int py, uint16_t v) {
    uint16_t* p = At(buffer, stride, px, py);
    for (int c = 0; c < 3; ++c) p[c] = uint16_t((uint32_t(p[c]) * (256 - a) + uint32_t(v) * a) >> 8);
  });
}

void MP_DrawPickerGrid(uint16_t* buffer, int width, int height, int stride, int n) {
  if (!buffer || n < 1 || width < 1 || height < 1) return;
  auto dot = [&](int x, int y, bool outer) {
    uint16_t* p = At(buffer, stride, x, y);
    for (int c = 0; c < 3; ++c) p[c] = outer ? 49151 : uint16_t(float(p[c]) * 0.5f + 24575.625f);
  };
  for (int i = 0; i <= n; ++i) {
    const bool outer = i == 0 || i == n;
    const int row = int(float(height - 1) - float(i) * float(height - 1) / float(n));
    const int column = int(float(i) * float(width - 1) / float(n));
    for (int x = 0; x < width; x += 2) dot(x, row, outer);
    for (int y = 0; y < height; y += 2) dot(column, y, outer);
  }
}

int MP_DrawPickerLine(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1, uint16_t r,
                      uint16_t g, uint16_t b) {
  if (!buffer) return MP_ZEROPOINTER;
  Walk(width, height, x0, y0, x1, y1, [&](int x, int y) { Set(At(buffer, width, x, y), r, g, b); });
  return MP_SUCCESS;
}

int MP_DrawPickerLineBlend(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                           uint16_t r, uint16_t g, uint16_t b, float alpha) {
  if (!buffer) return MP_ZEROPOINTER;
  const uint16_t colour[3] = {r, g, b};
  Walk(width, height, x0, y0, x1, y1, [&](int x, int y) {
    uint16_t* p = At(buffer, width, x, y);
    for (int c = 0; c < 3; ++c) p[c] = uint16_t(float(p[c]) * (1.0f - alpha) + float(colour[c]) * alpha);
  });
  return MP_SUCCESS;
}

int MP_DrawPickerThickLine(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                           uint16_t r, uint16_t g, uint16_t b) {
  if (!buffer) return MP_ZEROPOINTER;
  Walk(width, height, x0, y0, x1, y1, [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && px < width && py >= 0 && py < height) Set(At(buffer, width, px, py), r, g, b);
      }
  });
  return MP_SUCCESS;
}

int MP_DrawPickerCurve(uint16_t* buffer, int width, int height, int stride, const float* points, int channel) {
  if (!buffer || !points) return MP_ZEROPOINTER;
  MP_DrawPickerGrid(buffer, width, height, stride, 5);
  for (int i = 0; i < 3 * width; ++i) {
    const float v = Spline(float(i) / float(3 * width), points, 0);
    int c[3] = {52000, 52000, 52000};
    if (v < 0.0f) c[0] = 16000, c[1] = 16000, c[2] = 52000;
    else if (v > 1.0f) c[0] = 52000, c[1] = 22000, c[2] = 16000;
    if (channel == 1 || channel == 5) c[1] /= 2, c[2] /= 2;
    if (channel == 2 || channel == 6) c[0] /= 2, c[2] /= 2;
    if (channel == 3 || channel == 7) c[0] /= 2, c[1] /= 2;
    const int x = std::min(i / 3, width - 1);
    const int y = std::clamp(height - int(float(height) * v), 0, height - 1);
    Set(At(buffer, stride, x, y), uint16_t(c[0]), uint16_t(c[1]), uint16_t(c[2]));
    for (const int ny : {std::max(y - 1, 0), std::min(y + 1, height - 1)}) {
      if (ny == y) continue;
      uint16_t* p = At(buffer, stride, x, ny);
      for (int k = 0; k < 3; ++k) p[k] = uint16_t((uint32_t(c[k]) + 3u * p[k]) >> 2);
    }
  }
  const int s = MP_UI_GetPickerMarkerSize();
  for (int k = 0; k < 6; ++k)
    MP_DrawPickerMarkerBlend(int(float(width) * points[2 * k]), height - int(float(height) * points[2 * k + 1]),
                             width, height, stride, s, buffer, 0.5f);
  return MP_SUCCESS;
}

int MP_UI_RenderPositionPicker(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                               uint32_t* output, const float* points, uint16_t backgroundR, uint16_t backgroundG,
                               uint16_t backgroundB, int fillBackground, int drawSource, int positionMode,
                               int lineMode, int triangleMode, int curveMode, int colourMode, int positionType,
                               int channel, int drawDiagonal) {
  if (width < 1 || height < 1) return MP_ZEROPOINTER;
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  auto* buffer = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 6));
  if (!buffer || !output || !points) return MP_ZEROPOINTER;
  std::memset(buffer, 0, pixels * 6);
  const float W = float(width), H = float(height);
  const int s = MP_UI_GetPickerMarkerSize();
  if (fillBackground)
    for (uint64_t i = 0; i < pixels; ++i) Set(buffer + i * 3, backgroundR, backgroundG, backgroundB);
  if (drawSource && source && sourceWidth > 0 && sourceHeight > 0)
    MP_zoomPictureRect(W, H, W, float(sourceWidth), float(sourceHeight), 0.0f, 0.0f, float(sourceWidth),
                       float(sourceHeight), source, buffer);
  const float px = W * points[0], py = H * points[1];
  if (positionMode) {
    MP_DrawPickerGrid(buffer, width, height, width, 4);
    switch (positionType) {
      case 0: Cross(buffer, width, height, px, py, s); break;
      case 1: {
        // A sun: 64 black rays filling a disc, then 16 yellow ones.
        for (int i = 0; i < 64; ++i) {
          const float a = float(i) * float(M_PI) / 32.0f;
          MP_DrawPickerLine(buffer, width, height, px + float(int(9.0f * std::sin(a))),
                            py + float(int(9.0f * std::cos(a))), px, py, 0, 0, 0);
        }
        for (int i = 0; i < 16; ++i) {
          const float a = float(i) * float(M_PI) / 8.0f;
          MP_DrawPickerLine(buffer, width, height, px + float(int(9.0f * std::sin(a))),
                            py + float(int(9.0f * std::cos(a))), px, py, kWhite, kWhite, 0);
        }
        break;
      }
      case 2:
        MP_zoomPictureRect(W, H, W, float(MP_MANDELBROT_IMAGE_SIZE), float(MP_MANDELBROT_IMAGE_SIZE), 0.0f, 0.0f,
                           float(MP_MANDELBROT_IMAGE_SIZE), float(MP_MANDELBROT_IMAGE_SIZE), MP_MandelbrotImage,
                           buffer);
        Cross(buffer, width, height, px, py, s);
        break;
      case 3:
        MP_DrawPickerThickLine(buffer, width, height, 0.0f, py, W, py, kLineGrey, kLineGrey, kLineGrey);
        Cross(buffer, width, height, px, py, s);
        break;
      default: break;
    }
  }
  if (lineMode) {
    MP_DrawPickerGrid(buffer, width, height, width, 4);
    const float x0 = px, y0 = py, x1 = W * points[2], y1 = H * points[3];
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {
      // Through both points to beyond the edges.
      const float t = 1000.0f / length;
      MP_DrawPickerThickLine(buffer, width, height, x0 - t * dx, y0 - t * dy, x1 + t * dx, y1 + t * dy, kLineGrey,
                             kLineGrey, kLineGrey);
    }
    MP_DrawPickerMarker(int(x0), int(y0), width, height, width, s, buffer);
    MP_DrawPickerMarker(int(x1), int(y1), width, height, width, s, buffer);
  }
  if (triangleMode) {
    const float x[3] = {px, W * points[2], W * points[4]}, y[3] = {py, H * points[3], H * points[5]};
    for (int k = 0; k < 3; ++k)
      MP_DrawPickerLine(buffer, width, height, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], kLineGrey, kLineGrey,
                        kLineGrey);
    for (int k = 0; k < 3; ++k) MP_DrawPickerMarker(int(x[k]), int(y[k]), width, height, width, s, buffer);
  }
  if (curveMode) {
    float* table = MP_SharedFloatTable;
    for (int i = 0; i < 256; ++i) table[i] = Spline(float(i) / 255.0f, points, 1);
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    const uint32_t wr = uint32_t(int(lr * 16384.0f)), wg = uint32_t(int(lg * 16384.0f)),
                   wb = uint32_t(int(lb * 16384.0f));
    // The curve's effect on the picture at half brightness.
    for (uint64_t i = 0; i < pixels; ++i) {
      uint16_t* p = buffer + i * 3;
      const uint32_t L = (p[0] * wr + p[1] * wg + p[2] * wb) >> 14;
      const float v =
          (table[std::min<uint32_t>(L >> 8, 255)] * 0.9f + float(L) * (1.0f / 65535.0f) * 0.1f) * 32767.0f;
      const uint16_t g = uint16_t(int(v));
      Set(p, g, g, g);
    }
    int cr = 255, cg = 255, cb = 255;
    ChannelColour(channel, &cr, &cg, &cb);
    const bool linear = channel >= 0 && channel <= 3;
    const int first = std::max(0, height - 12);
    auto tick = [&](int x) {
      if (!linear) return false;
      for (int k = 1; k <= 10; ++k)
        if (x == int(float(k) * W / 11.0f)) return true;
      return false;
    };
    for (int x = 0; x < width; ++x) {
      const float f = float(x) / W;
      const uint32_t v = uint32_t(int((linear ? f : f * f) * 65535.0f));
      const uint16_t separator = uint16_t((77823u - v) >> 1);
      const bool isTick = tick(x);
      for (int y = first; y < height; ++y) {
        uint16_t* p = At(buffer, width, x, y);
        if (y == first || isTick) Set(p, separator, separator, separator);
        else
          Set(p, uint16_t((v * uint32_t(cr)) >> 8), uint16_t((v * uint32_t(cg)) >> 8),
              uint16_t((v * uint32_t(cb)) >> 8));
      }
    }
    if (drawDiagonal)
      MP_DrawPickerLineBlend(buffer, width, height, 0.0f, H, W, 0.0f, kWhite, kWhite, kWhite, 0.4f);
    MP_DrawPickerCurve(buffer, width, height, width, points, channel);
  }
  if (colourMode) {
    MP_zoomPictureRect(W, H, W, float(MP_COLOR_WHEEL_IMAGE_SIZE), float(MP_COLOR_WHEEL_IMAGE_SIZE), 0.0f, 0.0f,
                       float(MP_COLOR_WHEEL_IMAGE_SIZE), float(MP_COLOR_WHEEL_IMAGE_SIZE), MP_ColorWheelImage,
                       buffer);
    const uint16_t r = uint16_t(int(points[2] * 65535.0f)), g = uint16_t(int(points[3] * 65535.0f)),
                   b = uint16_t(int(points[4] * 65535.0f));
    for (const int cx : {0, width})
      for (const int cy : {0, height})
        for (int dy = -30; dy <= 30; ++dy)
          for (int dx = -30; dx <= 30; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (std::abs(dx) + std::abs(dy) > 30 || x < 0 || x >= width || y < 0 || y >= height) continue;
            Set(At(buffer, width, x, y), r, g, b);
          }
    Cross(buffer, width, height, px, py, s);
  }
  for (uint64_t i = 0; i < pixels; ++i) {
    const uint16_t* p = buffer + i * 3;
    output[i] = 0xFF000000u | uint32_t(p[0] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8);
  }
  return MP_SUCCESS;
}
