#include "views/framed_views.h"

#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/parameters.h"
#include "framework/local_adjust.h"
#include "framework/texture_fetch.h"
#include "image/display.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "mp_types.h"

namespace {

struct SFramed {
  int x0, x1, iw, y0, y1, ih, IW, IH, W;
  uint32_t* destination;
};

struct SCropJob {
  SFramed f;
  int cl, ct, cr, cb;
  const uint16_t* image;
};

struct SGeometryJob {
  SFramed f;
  bool geometry;
  float opacity;
  const uint16_t* image;
};

struct STextureJob {
  SFramed f;
  int kind, bytes;
  const void* pixels;
};

SFramed Fit(int W, int H, int IW, int IH, uint32_t* destination) {
  const MP_FitRect r = MP_CalcFitRectPixels(W, H, IW, IH);
  return SFramed{r.x0, r.x1, r.x1 - r.x0, r.y0, r.y1, r.y1 - r.y0, IW, IH, W, destination};
}

void Background(const SFramed& f, int H) {
  MP_PaintFitBackground(f.destination, f.W, H, f.W, MP_FitRect{f.x0, f.y0, f.x1, f.y1},
                        MP_DisplayBackground(uint32_t(MP_UI_GetThemeColor1())));
}

template <class Job>
void Bands(MP_TaskFunc worker, const Job& job) {
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<Job*>(&job);
  MP_DispatchRenderBands(worker, tmpl, uint32_t(job.f.y0), uint32_t(job.f.y1));
}

inline int RoundAway(float v) { return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f); }

inline uint32_t Pixel(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

}  // namespace

void MP_MT_RenderCropViewWorker(TaskFuncParams params) {
  const SCropJob& job = *static_cast<const SCropJob*>(params.pJob);
  const SFramed& f = job.f;
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    const int64_t sy = int64_t(float(y - f.y0) / float(f.ih) * float(f.IH));
    for (int x = f.x0; x < f.x1; ++x) {
      const int64_t sx = int64_t(float(x - f.x0) / float(f.iw) * float(f.IW));
      const uint16_t* p = job.image + (sy * f.IW + sx) * 3;
      uint32_t R = p[0] >> 8, G = p[1] >> 8, B = p[2] >> 8;
      if (!(job.cl < x && x < job.cr && job.ct < y && y < job.cb)) R = G = B = (((R + 2 * G + B) >> 2) + 32) >> 1;
      f.destination[int64_t(y) * f.W + x] = Pixel(R, G, B);
    }
  }
}

int MP_MT_RenderCropView(int W, int H, uint32_t* destination, int IW, int IH, const uint16_t* image, float left,
                         float top, float right, float bottom, float* outLeft, float* outTop, float* outRight,
                         float* outBottom) {
  float* outs[4] = {outLeft, outTop, outRight, outBottom};
  if (!destination || !image || W < 1 || H < 1 || IW < 1 || IH < 1) {
    for (float* o : outs)
      if (o) *o = -1.0f;
    return 0;
  }
  const bool draw = !(outLeft && outTop && outRight);
  const SFramed f = Fit(W, H, IW, IH, destination);
  if (draw) {
    const uint32_t bg = MP_DisplayBackground(uint32_t(MP_UI_GetThemeColor1()));
    for (int64_t i = 0; i < int64_t(W) * H; ++i) destination[i] = bg;
    SCropJob job{f, 0, 0, 0, 0, image};
    job.cl = f.x0 + RoundAway(float(f.iw - 1) * left) - (left >= 0.5f ? 1 : 0);
    job.ct = f.y0 + RoundAway(float(f.ih - 1) * top) - (top >= 0.5f ? 1 : 0);
    job.cr = f.x0 + RoundAway(float(f.iw - 1) * right) + (right <= 0.5f ? 1 : 0);
    job.cb = f.y0 + RoundAway(float(f.ih - 1) * bottom) + (bottom <= 0.5f ? 1 : 0);
    Bands(&MP_MT_RenderCropViewWorker, job);
  }
  const float values[4] = {float(f.x0) / float(W), float(f.y0) / float(H), float(f.x1) / float(W),
                           float(f.y1) / float(H)};
  for (int i = 0; i < 4; ++i)
    if (outs[i]) *outs[i] = values[i];
  return 1;
}

void MP_MT_RenderGeometryViewWorker(TaskFuncParams params) {
  const SGeometryJob& job = *static_cast<const SGeometryJob*>(params.pJob);
  const MP_Params* block = reinterpret_cast<const MP_Params*>(params.pUserC);
  const SFramed& f = job.f;
  float o = job.opacity < 0.0f ? 0.0f : (job.opacity > 1.0f ? 1.0f : job.opacity);
  const uint32_t a = uint32_t(o * 256.0f);
  const float k = (1.0f / float(f.iw + 1)) * float(f.IW);
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    const float fy = float(y - f.y0) / float(f.ih + 1) * float(f.IH);
    for (int x = f.x0; x < f.x1; ++x) {
      uint32_t c[3];
      MP_SampleRGB48BilinearU32B(float(x - f.x0) * k, fy, f.IW, f.IH, job.image, &c[0], &c[1], &c[2]);
      if (!job.geometry) {
        for (uint32_t& v : c) v >>= 8;
      } else if (block->geometry_needed == 0) {
        for (uint32_t& v : c) v = ((256 - a) * v) >> 17;
      } else {
        const uint32_t m =
            uint32_t(65535.0f * MP_calcGeometryMethodOpacity(x - f.x0, y - f.y0, f.iw, f.ih, 0, block));
        for (uint32_t& v : c) v = ((256 - a) * v + a * m) >> 17;
      }
      f.destination[int64_t(y) * f.W + x] = Pixel(c[0], c[1], c[2]);
    }
  }
}

int MP_MT_RenderGeometryView(int W, int H, uint32_t* destination, int IW, int IH, const uint16_t* image,
                             const float* row, int count, float opacity) {
  if (MP_UI_GetCalculationRunning() || !destination || !image || W < 1 || H < 1 || IW < 1 || IH < 1) return 0;
  const SFramed f = Fit(W, H, IW, IH, destination);
  if (f.iw < 1 || f.ih < 1) return 0;
  Background(f, H);
  auto block = std::make_unique<MP_Params>();
  std::memset(block.get(), 0, sizeof(MP_Params));
  if (row && count > 0)
    std::memcpy(block->p[0], row,
                sizeof(float) * size_t(count < MP_MAX_PARAMETERSETS ? count : MP_MAX_PARAMETERSETS));
  MP_PrepareGeometry(f.iw, f.ih, 0, block.get());
  const SGeometryJob job{f, row != nullptr, opacity, image};
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<SGeometryJob*>(&job);
  tmpl.pUserC = reinterpret_cast<uintptr_t>(block.get());
  MP_DispatchRenderBands(&MP_MT_RenderGeometryViewWorker, tmpl, uint32_t(f.y0), uint32_t(f.y1));
  return 1;
}

int MP_UI_RenderGeometryOverlay(int W, int H, int IW, int IH, int* left, int* top, int* right, int* bottom) {
  if (W < 1 || H < 1 || IW < 1 || IH < 1) return 0;
  const MP_FitRect r = MP_CalcFitRectPixels(W, H, IW, IH);
  if (left) *left = r.x0;
  if (top) *top = r.y0;
  if (right) *right = r.x1 - 1;
  if (bottom) *bottom = r.y1 - 1;
  return 1;
}

void MP_MT_RenderTextureSlotWorker(TaskFuncParams params) {
  const STextureJob& job = *static_cast<const STextureJob*>(params.pJob);
  const SFramed& f = job.f;
  const bool rgb24 = job.bytes == 3;
  const auto* p8 = static_cast<const uint8_t*>(job.pixels);
  const auto* p16 = static_cast<const uint16_t*>(job.pixels);
  const float k = (1.0f / float(f.iw + 1)) * float(f.IW);
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    const float fy = float(y - f.y0) / float(f.ih + 1) * float(f.IH);
    for (int x = f.x0; x < f.x1; ++x) {
      const float fx = float(x - f.x0) * k;
      uint32_t out;
      if (job.kind == 0) {
        const int32_t g = rgb24 ? MP_SampleRGB24ChannelBilinear(fx, fy, f.IW, f.IH, p8)
                                : MP_SampleRGB48ChannelBilinear(fx, fy, f.IW, f.IH, p16);
        out = MP_DisplayGrey(uint32_t(g) >> 8);
      } else if (job.kind >= 1 && job.kind <= 4) {
        uint32_t r = 0, g = 0, b = 0;
        if (rgb24) MP_tex2D8intClip16(fx, fy, f.IW, f.IH, p8, &r, &g, &b);
        else MP_tex2D16intClipInt(fx, fy, f.IW, f.IH, p16, &r, &g, &b);
        switch (job.kind) {
          case 1:
            if (r >= 65280 && g == 0 && b >= 65280) r = g = b = ((x % 16 < 8) == (y % 16 < 8)) ? 12032u : 20224u;
            out = Pixel(r >> 8, g >> 8, b >> 8);
            break;
          case 2: out = Pixel((r + 32767) >> 9, (g + 32767) >> 9, (b + 32767) >> 9); break;
          case 3: out = MP_DisplayGrey((r + g) >> 9); break;
          default: out = Pixel(r >> 8, g >> 8, b >> 8); break;
        }
      } else {
        continue;
      }
      f.destination[int64_t(y) * f.W + x] = out;
    }
  }
}

int MP_MT_RenderTextureSlot(int W, int H, uint32_t* destination, int slot) {
  if (!destination || slot < 0 || slot >= MP_TEXTURE_SLOTS || W < 1 || H < 1) return 0;
  const void* pixels = MP_UI_GetTexturePixels(slot);
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  if (!pixels || tw < 1 || th < 1) return 0;
  const SFramed f = Fit(W, H, tw, th, destination);
  if (f.iw < 1 || f.ih < 1) return 0;
  Background(f, H);
  const STextureJob job{f, MP_UI_GetTextureKind(slot), MP_UI_GetTextureBytesPerPixel(slot), pixels};
  Bands(&MP_MT_RenderTextureSlotWorker, job);
  return 1;
}

void MP_MT_RenderSRCompareWorker(TaskFuncParams params) {
  const MP_SRCompareRequest& q = *static_cast<const MP_SRCompareRequest*>(params.pJob);
  const float sy = (q.fBottom - q.fTop) / float(q.iDestHeight);
  const float sx = (q.fRight - q.fLeft) / float(q.iDestWidth);
  auto sample1 = [&](float fx, float fy) {
    if (q.iSmooth) {
      uint16_t r, g, b;
      const float px = float(q.iWidth1) * fx - 0.5f, py = float(q.iHeight1) * fy - 0.5f;
      MP_SampleRGB48BilinearU16(px > 0.0f ? px : 0.0f, py > 0.0f ? py : 0.0f, q.iWidth1, q.iHeight1, q.pImage1, &r,
                                &g, &b);
      return Pixel(uint32_t(r) >> 8, uint32_t(g) >> 8, uint32_t(b) >> 8);
    }
    int64_t cx = int64_t(float(q.iWidth1) * fx), cy = int64_t(float(q.iHeight1) * fy);
    cx = cx < 0 ? 0 : (cx >= q.iWidth1 ? q.iWidth1 - 1 : cx);
    cy = cy < 0 ? 0 : (cy >= q.iHeight1 ? q.iHeight1 - 1 : cy);
    const uint16_t* p = q.pImage1 + (cy * q.iWidth1 + cx) * 3;
    return Pixel(p[0] >> 8, p[1] >> 8, p[2] >> 8);
  };
  auto sample2 = [&](float fx, float fy) {
    uint32_t r, g, b;
    if (q.iSmooth) {
      const float px = float(q.iWidth2) * fx - 0.5f, py = float(q.iHeight2) * fy - 0.5f;
      MP_SampleRGB48Bilinear(px > 0.0f ? px : 0.0f, py > 0.0f ? py : 0.0f, q.iWidth2, q.iHeight2, q.pImage2, &r,
                             &g, &b);
    } else {
      MP_SampleRGB48Nearest(float(q.iWidth2) * fx, float(q.iHeight2) * fy, q.iWidth2, q.iHeight2, q.pImage2, &r,
                            &g, &b);
    }
    return Pixel(r >> 8, g >> 8, b >> 8);
  };
  for (uint32_t yy = params.iFirstRow; yy < params.iEndRow; ++yy) {
    const int y = int(yy);
    const float fy = q.fTop + float(y) * sy;
    uint32_t* out = q.pDestination + int64_t(y) * q.iDestWidth;
    for (int x = 0; x < q.iDestWidth; ++x) {
      const bool before = x < q.iSplit;
      const int p = (q.iMode >= 2 && !before) ? x - q.iSplit : x;
      const float fx = q.fLeft + float(p) * sx;
      const bool first = q.iMode == 0 || q.iMode == 2 ? !before : before;
      if (q.iMode >= 2 && (fx < 0.0f || fx > 1.0f)) {
        out[x] = 0;
        continue;
      }
      out[x] = first ? sample1(fx, fy) : sample2(fx, fy);
    }
  }
}

int MP_MT_RenderSRCompare(const MP_SRCompareRequest* q) {
  if (!q || !q->pDestination || !q->pImage1 || !q->pImage2) return MP_ZEROPOINTER;
  if (q->iMode < 0 || q->iMode > 3 || q->iDestWidth < 1 || q->iDestHeight < 1 || q->iWidth1 < 1 ||
      q->iHeight1 < 1 || q->iWidth2 < 1 || q->iHeight2 < 1)
    return MP_SUCCESS;
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<MP_SRCompareRequest*>(q);
  MP_DispatchRenderBands(&MP_MT_RenderSRCompareWorker, tmpl, 0, uint32_t(q->iDestHeight));
  return MP_SUCCESS;
}
