#include "image/display.h"

#include <algorithm>
#include <cmath>

int32_t MP_SharedIntLUT[65536];
int32_t MP_SharedIntLUT2[65536];

namespace {

// Truncation toward zero, saturating to the int range; NaN gives 0.
int64_t TruncSat(float v) {
  if (v != v) return 0;
  if (v >= 2147483520.0f) return 2147483647;
  if (v <= -2147483520.0f) return -2147483647;
  return int64_t(v);
}

struct ConvertJob {
  int64_t width;
  int64_t sourceRowLength;
  const uint16_t* source;
  void* destination;
};

void MP_MT_ConvertRGB48ToARGB32Worker(TaskFuncParams p) {
  const auto* job = static_cast<const ConvertJob*>(p.pJob);
  const int64_t w = job->width;
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    const uint16_t* s = job->source + y * w * 3;
    uint32_t* d = static_cast<uint32_t*>(job->destination) + y * w;
    for (int64_t x = 0; x < w; ++x, s += 3) d[x] = MP_DisplayPixel(s[0], s[1], s[2]);
  }
}

void ConvertRowsToRGB24(const ConvertJob& job, int64_t first, int64_t end) {
  const int64_t w = job.width;
  for (int64_t y = first; y < end; ++y) {
    const uint16_t* s = job.source + y * job.sourceRowLength * 3;
    uint8_t* d = static_cast<uint8_t*>(job.destination) + y * w * 3;
    for (int64_t i = 0; i < w * 3; ++i) d[i] = uint8_t(s[i] >> 8);
  }
}

void MP_MT_ConvertRGB48ToRGB24Worker(TaskFuncParams p) {
  ConvertRowsToRGB24(*static_cast<const ConvertJob*>(p.pJob), p.iFirstRow, p.iEndRow);
}

}  // namespace

void MP_CalcViewCurve(float gamma) {
  for (int i = 0; i < 65536; ++i) MP_SharedIntLUT[i] = int32_t(65535.0f * powf(float(i) / 65535.0f, gamma));
}

MP_FitRect MP_CalcFitRectPixels(int viewWidth, int viewHeight, int imageWidth, int imageHeight) {
  const int64_t W = viewWidth, H = viewHeight;
  const int64_t fw = TruncSat(float(imageWidth) * float(viewHeight) / float(imageHeight));
  const int64_t fh = TruncSat(float(viewWidth) * float(imageHeight) / float(imageWidth));
  int64_t x0, x1, y0, y1;
  if (fw > W) {
    x0 = 0;
    x1 = W;
    y0 = (H - fh) / 2;
    y1 = y0 + fh;
  } else {
    y0 = 0;
    y1 = H;
    x0 = std::max<int64_t>((W - fw) / 2, 0);
    x1 = (W - fw) / 2 + fw;
  }
  x0 = std::min(x0, W);
  x1 = std::min(std::max<int64_t>(x1, 0), W);
  y0 = std::min(std::max<int64_t>(y0, 0), H);
  y1 = std::min(std::max<int64_t>(y1, 0), H);
  return MP_FitRect{int(x0), int(y0), int(x1), int(y1)};
}

int MP_UI_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                      float* right, float* bottom) {
  float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
  if (viewWidth > 0 && viewHeight > 0) {
    const MP_FitRect f = MP_CalcFitRectPixels(viewWidth, viewHeight, imageWidth, imageHeight);
    l = float(f.x0) / float(viewWidth);
    t = float(f.y0) / float(viewHeight);
    r = float(f.x1) / float(viewWidth);
    b = float(f.y1) / float(viewHeight);
  }
  if (left) *left = l;
  if (top) *top = t;
  if (right) *right = r;
  if (bottom) *bottom = b;
  return 1;
}

int MP_UI_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                       float* right, float* bottom) {
  float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
  if (viewWidth > 0 && viewHeight > 0 && imageWidth > 0 && imageHeight > 0) {
    const float W = float(viewWidth), H = float(viewHeight);
    const float fw = float(imageWidth) * H / float(imageHeight);
    const float fh = W * float(imageHeight) / float(imageWidth);
    if (W >= fw) {
      l = (W - fw) * 0.5f;
      r = l + fw;
      l = std::max(l, 0.0f);
      t = 0.0f;
      b = H;
    } else {
      l = 0.0f;
      r = W;
      t = (H - fh) * 0.5f;
      b = t + fh;
    }
    l = std::min(l, W);
    r = std::clamp(r, 0.0f, W);
    t = std::clamp(t, 0.0f, H);
    b = std::clamp(b, 0.0f, H);
    l /= W;
    r /= W;
    t /= H;
    b /= H;
  }
  if (left) *left = l;
  if (top) *top = t;
  if (right) *right = r;
  if (bottom) *bottom = b;
  return 1;
}

void MP_PaintFitBackground(uint32_t* buffer, int viewWidth, int viewHeight, int stride, const MP_FitRect& rect,
                           uint32_t pixel) {
  if (buffer == nullptr || viewWidth < 1 || viewHeight < 1) return;
  auto fill = [&](int64_t y, int64_t xa, int64_t xb) {
    uint32_t* row = buffer + y * int64_t(stride);
    for (int64_t x = xa; x < xb; ++x) row[x] = pixel;
  };
  for (int64_t y = 0; y < rect.y0; ++y) fill(y, 0, viewWidth);
  for (int64_t y = rect.y0; y < rect.y1; ++y) {
    fill(y, 0, rect.x0);
    fill(y, rect.x1, viewWidth);
  }
  for (int64_t y = rect.y1; y < viewHeight; ++y) fill(y, 0, viewWidth);
}

void MP_DispatchRenderBands(MP_TaskFunc worker, TaskFuncParams tmpl, uint32_t first, uint32_t end, int bands) {
  if (bands == 0) bands = MP_UI_GetIdealThreadCount();
  if (bands < 1 || end <= first) {
    MP_WaitForTasks();
    return;
  }
  MP_BandPlan plan;
  plan.first = first;
  plan.total = end - first;
  plan.bands = bands;
  MP_DispatchPlan(worker, tmpl, plan);
}

void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* source, uint32_t* destination) {
  if (source == nullptr || destination == nullptr || width < 1 || height < 1) return;
  ConvertJob job{width, width, source, destination};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchRenderBands(&MP_MT_ConvertRGB48ToARGB32Worker, tmpl, 0, uint32_t(height));
}

int MP_RGB24BandCount(int threads, int64_t pixels) {
  if (threads > 8 && pixels < 250000) return 8;
  if (threads > 16 && pixels < 1000000) return 16;
  if (threads > 32 && pixels < 1500000) return 32;
  return threads;
}

void MP_MT_ConvertRGB48ToRGB24(int width, int height, uint32_t sourceRowLength, uint32_t, const uint16_t* source,
                               uint8_t* destination) {
  if (source == nullptr || destination == nullptr || width < 1 || height < 1) return;
  ConvertJob job{width, sourceRowLength, source, destination};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  const int bands = MP_RGB24BandCount(MP_UI_GetIdealThreadCount(), int64_t(width) * height);
  MP_DispatchRenderBands(&MP_MT_ConvertRGB48ToRGB24Worker, tmpl, 0, uint32_t(height), bands);
}

void MP_ConvertRGB48ToRGB24(int width, int height, uint32_t sourceRowLength, uint32_t, const uint16_t* source,
                            uint8_t* destination) {
  if (source == nullptr || destination == nullptr || width < 1 || height < 1) return;
  ConvertJob job{width, sourceRowLength, source, destination};
  ConvertRowsToRGB24(job, 0, height);
}
