#include "views/exposure_views.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/parameters.h"
#include "framework/tonemap_luts.h"
#include "image/display.h"

namespace {

// Column stepping of the preview and weight-map views.
struct SColumns {
  int32_t a, d;
  SColumns(float x0, float x1, int width)
      : a(int32_t(x0 * 16384.0f)), d(int32_t((x1 - x0) / float(width) * 16384.0f)) {}
  int32_t operator()(int i) const { return (a + i * d) >> 14; }
};

struct SCompareJob {
  int colour, x0, x1, iw, y0, y1, ih, IW, IH, W;
  const int32_t* split;
  uint32_t* destination;
  const uint16_t* left;
  const uint16_t* right;
  int leftCurve, rightCurve;
};

inline bool OnHatch(int x, int y) {
  const int ym = y % 4;
  return x % 4 == ym || 3 - (x + 1) % 4 == ym;
}

}  // namespace

void MP_CalcMarkFlags(int mode, float low, float high, int ramp) {
  const int n = ramp ? 256 : 65536;
  const float s = ramp ? 255.0f : 65535.0f;
  const float e = 0.045454547f;
  const int la = int((low - e) * s), lb = int((low + e) * s);
  const int ha = int((high - e) * s), hb = int((high + e) * s);
  const int l = int(low * s), h = int(high * s);
  for (int i = 0; i < n; ++i) {
    int f = 0;
    switch (mode) {
      case 1: f = (la < i && i < lb) || (ha < i && i < hb); break;
      case 2: f = ramp ? (l < i && i <= h) : (l <= i && i <= h); break;
      case 3: f = ramp ? (i < l || i >= h) : (i <= l || i >= h); break;
      default: break;
    }
    MP_SharedIntLUT2[i] = f;
  }
}

void MP_UI_RenderExposurePreview(float viewWidth, float viewHeight, float rowLength, float sourceWidth, float,
                                 float x0, float y0, float x1, float y1, const uint16_t* source,
                                 uint32_t* destination, int useViewCurve) {
  if (!source || !destination || !(viewWidth > 0.0f) || !(viewHeight > 0.0f)) return;
  const int w = int(viewWidth), h = int(viewHeight), stride = int(rowLength);
  const int64_t sw = int64_t(sourceWidth);
  const SColumns column(x0, x1, w);
  const float dy = (y1 - y0) / float(h);
  const bool limits = MP_UI_GetShowLimits() != 0;
  const bool curve = !limits && useViewCurve;
  if (curve) MP_CalcViewCurve(MP_UI_GetViewGamma());
  for (int j = 0; j < h; ++j) {
    const int64_t row = int64_t(float(j) * dy + y0) * sw;
    uint32_t* out = destination + int64_t(j) * stride;
    for (int i = 0; i < w; ++i) {
      const uint16_t* p = source + (row + column(i)) * 3;
      if (limits) {
        const int L = (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2;
        if (L >= 57344) out[i] = 0xFF000000u | (255u << 16) | (uint32_t(2047 - (L >> 5)) << 8);
        else if (L >= 8192) out[i] = MP_DisplayGrey(uint32_t(L >> 8));
        else out[i] = 0xFF000000u | (uint32_t(L >> 5) << 16) | 255u;
      } else if (curve) {
        out[i] = 0xFF000000u | (uint32_t(MP_SharedIntLUT[p[0]] >> 8) << 16) |
                 (uint32_t(MP_SharedIntLUT[p[1]] >> 8) << 8) | uint32_t(MP_SharedIntLUT[p[2]] >> 8);
      } else {
        out[i] = MP_DisplayPixel(p[0], p[1], p[2]);
      }
    }
  }
}

void MP_UI_RenderWeightMap(float viewWidth, float viewHeight, float rowLength, float sourceWidth, float, float x0,
                           float y0, float x1, float y1, const uint16_t* weights, const int16_t* adjust,
                           uint32_t* destination) {
  if (!weights || !adjust || !destination || !(viewWidth > 0.0f) || !(viewHeight > 0.0f)) return;
  const int w = int(viewWidth), h = int(viewHeight), stride = int(rowLength);
  const int64_t sw = int64_t(sourceWidth);
  const SColumns column(x0, x1, w);
  const float dy = (y1 - y0) / float(h);
  for (int j = 0; j < h; ++j) {
    const int64_t row = int64_t(float(j) * dy + y0) * sw;
    uint32_t* out = destination + int64_t(j) * stride;
    for (int i = 0; i < w; ++i) {
      const int64_t k = row + column(i);
      int v = (int(weights[k]) + 2 * int(MP_HDRCurveTable[int(adjust[k]) + 32768])) >> 8;
      v = v < 0 ? 0 : (v > 255 ? 255 : v);
      out[i] = MP_DisplayGrey(uint32_t(v));
    }
  }
}

void MP_UI_RenderImagePreview(int viewWidth, int viewHeight, int patchWidth, int patchHeight,
                              const uint32_t* patch, uint32_t* destination) {
  if (!patch || !destination || patchWidth < 1 || patchHeight < 1) return;
  const int bw = viewWidth / patchWidth, bh = viewHeight / patchHeight;
  const int cc = patchWidth >> 1, cr = patchHeight >> 1;
  for (int r = 0; r < patchHeight; ++r)
    for (int c = 0; c < patchWidth; ++c) {
      const uint32_t p = patch[r * patchWidth + c];
      const uint32_t frame = MP_DisplayGrey(c == cc && r == cr ? 255u : 46u);
      for (int k = 0; k < bh; ++k)
        for (int j = 0; j < bw; ++j) {
          const int x = c * bw + j, y = r * bh + k;
          uint32_t v;
          if (j > 0 && j < bw - 1 && k > 0 && k < bh - 1) v = 0xFF000000u | (p & 0xFFFFFFu);
          else if (x == 0 || y == 0 || x == viewWidth - 1 || y == viewHeight - 1) v = 0xFFFFFFFFu;
          else v = frame;
          destination[y * viewWidth + x] = v;
        }
    }
}

void MP_MT_RenderCompareViewWorker(TaskFuncParams params) {
  const SCompareJob& job = *static_cast<const SCompareJob*>(params.pJob);
  const float k = (1.0f / float(job.iw)) * float(job.IW);
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    int s = job.split[y];
    if (s < job.x0) s = job.x0;
    if (s >= job.x1) s = job.x1 - 1;
    const int64_t sy = int64_t(float(y - job.y0) / float(job.ih) * float(job.IH));
    for (int x = job.x0; x < job.x1; ++x) {
      const bool right = x >= s;
      const uint16_t* image = right ? job.right : job.left;
      const int curve = right ? job.rightCurve : job.leftCurve;
      const int64_t sx = int64_t(float(x - job.x0) * k);
      const uint16_t* p = image + (sy * job.IW + sx) * 3;
      int R = p[0], G = p[1], B = p[2];
      const int L4 = R + 2 * G + B;
      if (curve) {
        R = MP_SharedIntLUT[R];
        G = MP_SharedIntLUT[G];
        B = MP_SharedIntLUT[B];
      }
      R >>= 8;
      G >>= 8;
      B >>= 8;
      if (MP_SharedIntLUT2[L4 >> 2] && OnHatch(x, y)) {
        R = 255 - R;
        G = 255 - G;
        B = 255 - B;
      }
      if (!job.colour) R = G = B = (R + G + B) / 3;
      job.destination[int64_t(y) * job.W + x] =
          0xFF000000u | (uint32_t(R) << 16) | (uint32_t(G) << 8) | uint32_t(B);
    }
  }
}

int MP_MT_RenderCompareView(int W, int H, uint32_t* destination, int IW, int IH, const uint16_t* image1,
                            const uint16_t* image2, int curve1, int curve2, float ax, float ay, float bx, float by,
                            int swap, float low, float high, int markMode, int colour) {
  float topX = ax, topY = ay, bottomX = bx, bottomY = by;
  if (ay > by) {
    topX = bx;
    topY = by;
    bottomX = ax;
    bottomY = ay;
  }
  if (!destination || !image1 || !image2 || W < 1 || H < 1 || IW < 1 || IH < 1) return 0;
  std::vector<int32_t> split;
  try {
    split.resize(static_cast<size_t>(H));
  } catch (...) {
    return 0;
  }
  const MP_FitRect r = MP_CalcFitRectPixels(W, H, IW, IH);
  const int iw = r.x1 - r.x0, ih = r.y1 - r.y0;
  if (iw < 1 || ih < 1) return 0;
  MP_PaintFitBackground(destination, W, H, W, r, MP_DisplayBackground(MP_UI_GetThemeColor1()));
  const int tx = r.x0 + int(float(iw - 1) * topX), bxp = r.x0 + int(float(iw - 1) * bottomX);
  const int ty = r.y0 + int(float(ih - 1) * topY), byp = r.y0 + int(float(ih - 1) * bottomY);
  for (int y = r.y0; y < r.y1; ++y) {
    if (std::fabs(bottomY - topY) <= 0.01f) {
      split[size_t(y)] = y < ty ? r.x1 : r.x0;
    } else if (std::fabs(bottomX - topX) > 0.01f) {
      const int q = byp - ty - 1;
      const float f = q > 0 ? 1.0f / float(q) : 1.0f;
      const float t = float(y - ty) * f;
      split[size_t(y)] = int((1.0f - t) * float(tx) + t * float(bxp));
    } else {
      split[size_t(y)] = tx;
    }
  }
  MP_CalcMarkFlags(markMode, low, high, 0);
  if (curve1 || curve2) MP_CalcViewCurve(MP_UI_GetViewGamma());
  SCompareJob job{colour,
                  r.x0,
                  r.x1,
                  iw,
                  r.y0,
                  r.y1,
                  ih,
                  IW,
                  IH,
                  W,
                  split.data(),
                  destination,
                  swap ? image2 : image1,
                  swap ? image1 : image2,
                  swap ? curve2 : curve1,
                  swap ? curve1 : curve2};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchRenderBands(&MP_MT_RenderCompareViewWorker, tmpl, uint32_t(r.y0), uint32_t(r.y1));
  return 1;
}

int MP_UI_RenderLuminanceView(int W, int H, uint32_t* destination, float low, float high, int markMode,
                              int phase) {
  if (!destination || W < 1 || H < 1) return 0;
  MP_CalcMarkFlags(markMode, low, high, 1);
  std::vector<uint32_t> base(static_cast<size_t>(W)), mark(static_cast<size_t>(W));
  const float tickStep = float(W) / 11.0f;
  for (int x = 0; x < W; ++x) {
    const int v = (x * 255) / W;
    uint32_t b = markMode == 0 ? MP_DisplayGrey(uint32_t((v >> 2) + 63)) : MP_DisplayGrey(uint32_t(v));
    if (x > 0 && x < W - 1)
      for (int k = 1; k <= 10; ++k)
        if (x == int(float(k) * tickStep)) b = MP_DisplayGrey(uint32_t((303 - v) >> 1));
    base[size_t(x)] = b;
    if (MP_SharedIntLUT2[v]) {
      uint32_t m = 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        const uint32_t ch = (b >> (8 * c)) & 0xFFu;
        m |= (((ch * 176u + uint32_t(255 - v) * 80u) >> 8) & 0xFFu) << (8 * c);
      }
      mark[size_t(x)] = m;
    } else {
      mark[size_t(x)] = b;
    }
  }
  for (int y = 0; y < H; ++y) {
    const int ph = (phase + y) % 6;
    for (int x = 0; x < W; ++x)
      destination[int64_t(y) * W + x] = (x % 6 == ph || 5 - (x + 1) % 6 == ph) ? mark[size_t(x)] : base[size_t(x)];
  }
  return 1;
}
