#include "views/special_views.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/engine.h"
#include "core/parameters.h"
#include "framework/texture_fetch.h"
#include "framework/tonemap_luts.h"
#include "image/display.h"
#include "mp_types.h"

int MP_BrushSpotShape = 0;

namespace {

// --- Panorama view -----------------------------------------------------------------------

struct SPanoramaJob {
  // Directions through the image plane's corners: top left, top right,
  // bottom left, bottom right.
  float c00[3], c10[3], c01[3], c11[3];
  int W, H, stride, SW, SH, N;
  const uint16_t* panorama;
  uint32_t* destination;
};

struct SPoint {
  float x, y;
};

// The direction through view pixel (x, y): down the plane's left and right
// edges by y / H, then across by x / W.
inline void Direction(const SPanoramaJob& j, int x, int y, float d[3]) {
  const float ty = float(y) / float(j.H), tx = float(x) / float(j.W);
  for (int c = 0; c < 3; ++c) {
    const float l = j.c00[c] + (j.c01[c] - j.c00[c]) * ty;
    const float r = j.c10[c] + (j.c11[c] - j.c10[c]) * ty;
    d[c] = l + (r - l) * tx;
  }
}

// Equirectangular position of a direction (the ratio held to -1..1 so that a
// rounded length never makes asin undefined).
inline SPoint Position(const SPanoramaJob& j, const float d[3]) {
  const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const float ratio = std::clamp(d[1] / len, -1.0f, 1.0f);
  return {(0.5f - std::atan2(d[2], d[0]) * 0.15915494f) * float(j.SW),
          (0.5f - std::asin(ratio) * 0.31830987f) * float(j.SH)};
}

inline SPoint PixelPosition(const SPanoramaJob& j, int x, int y) {
  float d[3];
  Direction(j, x, y, d);
  return Position(j, d);
}

void PanoramaTile(const SPanoramaJob& j, int xa, int ya, int yEnd) {
  const int N = j.N, xEnd = std::min(xa + N, j.W);
  const SPoint p00 = PixelPosition(j, xa, ya), p10 = PixelPosition(j, xa + N, ya);
  const SPoint p01 = PixelPosition(j, xa, ya + N), p11 = PixelPosition(j, xa + N, ya + N);
  const float minX = std::min({p00.x, p10.x, p01.x, p11.x}), maxX = std::max({p00.x, p10.x, p01.x, p11.x});
  const float minY = std::min({p00.y, p10.y, p01.y, p11.y}), maxY = std::max({p00.y, p10.y, p01.y, p11.y});
  if (maxX - minX < 0.5f * float(j.SW) && minY > 0.05f * float(j.SH) && maxY < 0.95f * float(j.SH)) {
    // Away from the seam and the poles: linear stepping.
    const float n = float(N);
    const float stepX = (p10.x - p00.x) / n, stepY = (p10.y - p00.y) / n;
    for (int y = ya; y < yEnd; ++y) {
      const float k = float(y - ya);
      float sx = p00.x + k * (p01.x - p00.x) / n, sy = p00.y + k * (p01.y - p00.y) / n;
      uint32_t* out = j.destination + int64_t(y) * j.stride;
      for (int x = xa; x < xEnd; ++x, sx += stepX, sy += stepY) {
        const int64_t c = std::clamp(int(sx), 0, j.SW - 1), r = std::clamp(int(sy), 0, j.SH - 1);
        const uint16_t* p = j.panorama + (r * j.SW + c) * 3;
        out[x] = MP_DisplayPixel(p[0], p[1], p[2]);
      }
    }
    return;
  }
  for (int y = ya; y < yEnd; ++y) {
    uint32_t* out = j.destination + int64_t(y) * j.stride;
    for (int x = xa; x < xEnd; ++x) {
      const SPoint s = PixelPosition(j, x, y);
      float v[3];
      MP_tex2D16intSeemlessFloat(v, s.x, s.y, j.SW, j.SH, j.panorama);
      out[x] = 0xFF000000u | (uint32_t(int(v[0] * 65535.0f) >> 8) << 16) |
               (uint32_t(int(v[1] * 65535.0f) >> 8) << 8) | uint32_t(int(v[2] * 65535.0f) >> 8);
    }
  }
}

// --- Sequence frame ----------------------------------------------------------------------

struct SSequenceJob {
  int SW, SH, DW, DH;
  const uint16_t* image[2];
  const uint16_t* weights[2];
  const int16_t* adjust[2];
  uint32_t* destination;
  int a, g;
};

// Effective weight max(0, w + 2 x curve[adjust]).
inline int EffectiveWeight(uint16_t w, int16_t adjust) {
  return std::max(0, int(w) + 2 * int(MP_HDRCurveTable[int(adjust) + 32768]));
}

// --- Text shadow -------------------------------------------------------------------------

struct SShadowJob {
  uint16_t* image;
  const uint16_t* layer;
  int rowLength, LW, LH, c0, c1, areaLeft, areaTop;
};

constexpr int kShadowRadius = 5;

}  // namespace

uint32_t MP_PanoramaBandEnd(int band, int bands, int viewHeight) {
  if (band >= bands) return uint32_t(viewHeight);
  int64_t end = int64_t(band) * viewHeight / bands;
  if (end > viewHeight) end = viewHeight;
  return uint32_t(end / 32 * 32);
}

void MP_MT_RenderPanoramaViewWorker(TaskFuncParams params) {
  const SPanoramaJob& j = *static_cast<const SPanoramaJob*>(params.pJob);
  const int end = int(params.iEndRow);
  for (int ya = int(params.iFirstRow); ya < end; ya += j.N) {
    const int yEnd = std::min({ya + j.N, end, j.H});
    for (int xa = 0; xa < j.W; xa += j.N) PanoramaTile(j, xa, ya, yEnd);
  }
}

void MP_MT_RenderPanoramaView(float yaw, float pitch, float f, int W, int H, int rowLength, int SW, int SH,
                              const uint16_t* panorama, uint32_t* destination) {
  if (!panorama || !destination || W < 1 || H < 1 || SW < 1 || SH < 1) return;
  const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const float F[3] = {-sy * cp, -sp, cy * cp}, R[3] = {cy, 0.0f, sy}, U[3] = {sy * sp, -cp, -cy * sp};
  SPanoramaJob job{};
  const float u = 1.0f / f, v = 0.5f / f;
  for (int c = 0; c < 3; ++c) {
    const float front = 0.7f * F[c];
    job.c00[c] = front - u * R[c] - v * U[c];
    job.c10[c] = front + u * R[c] - v * U[c];
    job.c01[c] = front - u * R[c] + v * U[c];
    job.c11[c] = front + u * R[c] + v * U[c];
  }
  job.W = W;
  job.H = H;
  job.stride = rowLength;
  job.SW = SW;
  job.SH = SH;
  job.N = W < 1600 ? 16 : 32;
  job.panorama = panorama;
  job.destination = destination;
  TaskFuncParams params{};
  params.pJob = &job;
  const int bands = MP_UI_GetIdealThreadCount();
  // Started here: band ends fall on whole 32-row blocks but the last band takes the rest, which no plan rule cuts.
  uint32_t first = 0;
  for (int b = 1; b <= bands; ++b) {
    const uint32_t end = MP_PanoramaBandEnd(b, bands, H);
    if (end <= first) continue;
    params.iFirstRow = first;
    params.iEndRow = end;
    params.iBand = uint32_t(b - 1);
    MP_StartTask(&MP_MT_RenderPanoramaViewWorker, &params);
    first = end;
  }
  MP_WaitForTasks();
}

void MP_MT_RenderSequenceFrameWorker(TaskFuncParams params) {
  const SSequenceJob& j = *static_cast<const SSequenceJob*>(params.pJob);
  const float k = (1.0f / float(j.DW)) * float(j.SW);
  const int a = j.a, g = j.g;
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    const int64_t sy = std::min(int(float(y) / float(j.DH) * float(j.SH)), j.SH - 1);
    uint32_t* out = j.destination + int64_t(y) * j.DW;
    for (int x = 0; x < j.DW; ++x) {
      const int64_t i = sy * j.SW + std::min(int(float(x) * k), j.SW - 1);
      const int mA = EffectiveWeight(j.weights[0][i], j.adjust[0][i]);
      const int mB = EffectiveWeight(j.weights[1][i], j.adjust[1][i]);
      const int m = ((256 - a) * mA + a * mB) >> 16;
      const int m3 = (3 * m) >> 1;
      uint32_t px = 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        const int P = ((256 - a) * int(j.image[0][i * 3 + c]) + a * int(j.image[1][i * 3 + c])) >> 8;
        const int v = std::min(255, ((((P * m3) >> 8) * g) + (256 - g) * P) >> 16);
        px |= uint32_t(v) << (16 - 8 * c);
      }
      out[x] = px;
    }
  }
}

int MP_MT_RenderSequenceFrame(int SW, int SH, const uint16_t* imageA, const uint16_t* weightsA,
                              const int16_t* adjustA, const uint16_t* imageB, const uint16_t* weightsB,
                              const int16_t* adjustB, int DW, int DH, uint32_t* destination, float blend,
                              float weightDisplay, int, int smoothBlend) {
  if (!imageA || !weightsA || !adjustA || !imageB || !weightsB || !adjustB || !destination) return MP_ZEROPOINTER;
  if (SW < 1 || SH < 1 || DW < 1 || DH < 1) return MP_SUCCESS;
  const float s = smoothBlend == 1 ? blend : (blend < 0.5f ? 0.0f : 1.0f);
  SSequenceJob job{SW,
                   SH,
                   DW,
                   DH,
                   {imageA, imageB},
                   {weightsA, weightsB},
                   {adjustA, adjustB},
                   destination,
                   int(s * 256.0f),
                   int(weightDisplay * 255.0f)};
  TaskFuncParams params{};
  params.pJob = &job;
  MP_DispatchRenderBands(&MP_MT_RenderSequenceFrameWorker, params, 0, uint32_t(DH));
  return MP_SUCCESS;
}

void MP_MT_PaintTextShadowWorker(TaskFuncParams params) {
  const SShadowJob& j = *static_cast<const SShadowJob*>(params.pJob);
  const int R = kShadowRadius;
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int my = int(yy) - j.areaTop;
    if (my < 0 || my >= j.LH) continue;
    const int top = std::max(0, my - R), bottom = std::min(my + R, j.LH - 1);
    uint16_t* row = j.image + int64_t(yy) * j.rowLength * 3;
    for (int x = j.c0; x < j.c1; ++x) {
      const int mx = x - j.areaLeft;
      if (mx < 0 || mx >= j.LW) continue;
      if (j.layer[(int64_t(my) * j.LW + mx) * 3] != 0) continue;
      const int left = std::max(0, mx - R), right = std::min(mx + R, j.LW - 1);
      int n = 0;
      for (int v = top; v <= bottom; ++v) {
        const uint16_t* m = j.layer + int64_t(v) * j.LW * 3;
        for (int u = left; u <= right; ++u) n += m[u * 3] != 0;
      }
      const int A = (bottom - top + 1) * (right - left + 1);
      const uint32_t f = uint32_t(float(A - n) / float(A) * 256.0f);
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = uint16_t((uint32_t(row[x * 3 + c]) * f) >> 8);
    }
  }
}

void MP_MT_PaintTextShadow(uint16_t* image, const uint16_t* layer, int rowLength, int LW, int LH, int textLeft,
                           int textRight, int textTop, int textBottom, int areaLeft, int areaRight, int areaTop,
                           int areaBottom) {
  if (!image || !layer || rowLength < 1 || LW < 1 || LH < 1) return;
  const int R = kShadowRadius;
  const int r0 = std::clamp(textTop - R, areaTop, areaBottom),
            r1 = std::clamp(textBottom + R, areaTop, areaBottom);
  const int c0 = std::clamp(textLeft - R, areaLeft, areaRight),
            c1 = std::clamp(textRight + R, areaLeft, areaRight);
  if (r1 <= r0 || c1 <= c0) return;
  SShadowJob job{image, layer, rowLength, LW, LH, c0, c1, areaLeft, areaTop};
  TaskFuncParams params{};
  params.pJob = &job;
  MP_DispatchRenderBands(&MP_MT_PaintTextShadowWorker, params, uint32_t(r0), uint32_t(r1));
}

void MP_UI_RenderBrushSpot(int width, int height, uint32_t red, uint32_t green, uint32_t blue, float opacity) {
  MP_BrushSpot& cache = MP_BrushSpotCache;
  if (cache.pixels && cache.width == width && cache.height == height && cache.shape == MP_BrushSpotShape &&
      cache.red == int(red) && cache.green == int(green) && cache.blue == int(blue) && cache.opacity == opacity)
    return;
  MP_FreeBrushSpotCache();
  cache = MP_BrushSpot{};
  if (width < 1 || height < 1) return;
  const size_t count = size_t(width) * size_t(height);
  auto* pixels = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
  if (!pixels) return;
  cache = MP_BrushSpot{pixels, width, height, MP_BrushSpotShape, int(red), int(green), int(blue), opacity};
  const float R = float(std::max(width, height)) / 2.0f;
  const float cx = float(width) / 2.0f, cy = float(height) / 2.0f;
  const float R2 = R * R, inv = 1.0f / R2;
  const uint32_t colour = (red << 16) + (green << 8) + blue;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float dx = cx - float(x), dy = cy - float(y);
      const float d2 = dx * dx + dy * dy;
      if (!(d2 < R2)) continue;
      const int t = int((1.0f - (R2 - d2) * inv) * 255.0f);
      const int alpha = std::min(255, int(float(std::max((255 - t) >> 3, 1)) * opacity));
      pixels[size_t(y) * size_t(width) + size_t(x)] = (uint32_t(alpha) << 24) + colour;
    }
}

int MP_UI_RenderSigmoidGraph(uint32_t* destination, int W, int H, int rowLength, float p) {
  if (!destination) return MP_ZEROPOINTER;
  if (W < 1 || H < 1) return 0;
  const float k = 1.732f - 1.722f * p;
  const float s = std::fabs(p - 0.5f) * 2.0f * 0.7f + 0.1f;
  const float lo = 1.0f / (std::exp(5.0f * s) * k + 1.0f);
  const float hi = 1.0f / (std::exp(-5.0f * s) * k + 1.0f);
  const uint32_t background = MP_DisplayBackground(uint32_t(MP_UI_GetThemeColor1()));
  auto at = [&](int x, int y) -> uint32_t& { return destination[int64_t(y) * rowLength + x]; };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) at(x, y) = background;
  const uint32_t grid = MP_DisplayGrey(128);
  for (int j = 0; j <= 4; ++j) {
    const int row = int(float(H - 1) - float(j) * float(H - 1) * 0.25f);
    if (row >= 0 && row < H)
      for (int x = 0; x < W; x += 2) at(x, row) = grid;
    const int column = int(float(j) * float(W - 1) * 0.25f);
    if (column >= 0 && column < W)
      for (int y = 0; y < H; y += 2) at(column, y) = grid;
  }
  // A one-column graph has no span; its column counts as the last.
  const float span = float(std::max(1, W - 1));
  for (int x = 0; x < W; ++x) {
    const float t = float(x) / span * 10.0f;
    const float y = 1.0f / (std::exp(-(t - 5.0f) * s) * k + 1.0f);
    const int top = std::clamp(H - int((y - lo) / (hi - lo) * float(H)), 0, H);
    const uint32_t grey = MP_DisplayGrey(uint32_t(float(x) / float(W) * 255.0f));
    for (int row = top; row < H; ++row) at(x, row) = grey;
  }
  return 0;
}
