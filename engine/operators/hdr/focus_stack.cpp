// Focus-stacking weight maps (see focus_stack.h).

#include "operators/hdr/focus_stack.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/resample.h"
#include "operators/hdr/weights_frame.h"
#include "operators/families.h"
#include "operators/hdr/focus_stack_args.h"
#include "framework/operator_args_view.h"

using namespace MP_hdr;

// The focus stacks' tables place their arguments alike: their bodies read
// them through the first one's.
using FocusArgs = MP_ArgView<MP_HDRfocusstackpsflumArgs>;
static_assert(MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackpsfrgbArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstacklinArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstacklumArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackmceArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackmseArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackvarArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackrgbArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackpyramidmceArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackpyramidmseArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackpyramidvarArgs) &&
              MP_SameArgLayout(MP_HDRfocusstackpsflumArgs, MP_HDRfocusstackpyramidrgbArgs));

namespace {

// (|i| / 65535)^e for i = -65535..65535, entry 65535 + i.
alignas(64) float g_Power[2 * 65535 + 1];

float Megapixels(int w, int h) { return float(w) * float(h) / 1000000.0f; }

// Sparse gradient: sampled neighbour differences through the power table.
template <bool RGB>
int SparseGradient(int width, int height, const uint16_t* src, uint16_t* dst, const MP_Params* params) {
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, RGB ? 0u : 2u, &mem, &px); rc != MP_SUCCESS || px == 0)
    return rc;
  auto* lum = static_cast<uint16_t*>(mem);
  const float e = RGB ? 1.25f : 1.5f;
  TableBands(65536u, [&](uint32_t f, uint32_t end, uint32_t) {
    for (uint32_t i = f; i < end; ++i) {
      const float v = MP_Pow(float(i) * kU, e);
      g_Power[65535 + i] = v;
      g_Power[65535 - i] = v;
    }
  });
  const size_t w = size_t(width);
  if constexpr (!RGB) {
    const Luma L(params, 16384.0f);
    RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) lum[i] = uint16_t(L(src + i * 3));
    });
  }
  const MP_GridRadius gr = Radius(params);
  const int Q = MP_MaxI(1, gr.r0);
  const int step = MP_MaxI(1, int(MP_Pow(float(Q), 0.4f)));
  const FocusArgs args(params);
  const float g = WeightFactor(args.get<"weight">());
  const float t = 0.13f * MP_Pow(args.get<"strength">(), 1.8f);
  constexpr int dirs[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = 0; x < width; ++x) {
        float sum = 0.0f;
        int count = 0;
        for (const auto& d : dirs)
          for (int ky = -Q; ky <= Q; ky += step) {
            const int ya = y + ky, yb = ya + d[1];
            if (ya < 0 || ya >= height || yb < 0 || yb >= height) continue;
            for (int kx = -Q; kx <= Q; kx += step) {
              const int xa = x + kx, xb = xa + d[0];
              if (xa < 0 || xa >= width || xb < 0 || xb >= width) continue;
              const size_t p = size_t(ya) * w + size_t(xa), q = size_t(yb) * w + size_t(xb);
              if constexpr (RGB) {
                const uint16_t* a = src + p * 3;
                const uint16_t* b = src + q * 3;
                sum += g_Power[65535 + a[1] - b[1]] + g_Power[65535 + a[0] - b[0]] + g_Power[65535 + a[2] - b[2]];
                count += 3;
              } else {
                sum += g_Power[65535 + lum[p] - lum[q]];
                count += 1;
              }
            }
          }
        dst[size_t(y) * w + size_t(x)] = Encode(sum / float(MP_MaxI(1, count)) * g - t);
      }
  });
  return MP_SUCCESS;
}

// Windowed luminance: the distance of the pixel's luminance from the window
// mean (lin) or the mean absolute difference to it (lum).
template <bool Mean>
int WindowedLuminance(int width, int height, const uint16_t* src, uint16_t* dst, const MP_Params* params) {
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, 2u, &mem, &px); rc != MP_SUCCESS || !mem) return rc;
  auto* lum = static_cast<uint16_t*>(mem);
  const size_t w = size_t(width);
  const Luma L(params, 16384.0f);
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) lum[i] = uint16_t(L(src + i * 3));
  });
  const int R = Radius(params).r;
  const FocusArgs args(params);
  const float g = WeightFactor(args.get<"weight">());
  float t = (Mean ? 0.13f : 0.29f) * args.get<"strength">();
  const float M = Megapixels(width, height);
  if (!Mean && M > 1.0f) t /= MP_Pow(M, 0.01f);
  WeightPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = 0; x < width; ++x) {
        const int L0 = lum[size_t(y) * w + size_t(x)];
        int64_t S = 0, K = 0;
        float acc = 0.0f;
        const int ya = MP_MaxI(-R, -y), yb = MP_MinI(R, height - 1 - y);
        for (int dy = ya; dy <= yb; ++dy) {
          const int hw = MP_ClampI(params->lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF);
          const int xa = x + MP_MaxI(-hw, -x), xb = x + MP_MinI(hw, width - 1 - x);
          const uint16_t* row = lum + size_t(y + dy) * w;
          int64_t rs = 0;
          for (int c = xa; c <= xb; ++c) rs += Mean ? int64_t(row[c]) : int64_t(std::abs(L0 - int(row[c])));
          K += xb - xa + 1;
          if (Mean) S += rs;
          else acc += float(rs);
        }
        const float m =
            Mean ? float((K * L0 > S ? K * L0 - S : S - K * L0)) * (kU / float(K)) : (kU / float(K)) * acc;
        dst[size_t(y) * w + size_t(x)] = Encode(m * g - t);
      }
  });
  return MP_SUCCESS;
}

constexpr float kModeStrength[4] = {0.14f, 0.27f, 0.40f, 0.72f};

// The measure of every pixel of a w x h level image into m.
void Measure(int mode, int width, int height, const uint16_t* img, float* m, const Luma& L) {
  const size_t w = size_t(width);
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y) * w + size_t(x);
        const Neighbours n = NeighboursOf(x, y, width, height);
        const size_t nb[4] = {n.up, n.left, n.right, n.down};
        const uint16_t* c = img + i * 3;
        float v = 0.0f;
        if (mode == 0) {
          const int sc = c[0] + c[1] + c[2];
          float s = 0.0f;
          for (size_t q : nb) {
            const uint16_t* o = img + q * 3;
            const float d = float(std::abs(o[0] + o[1] + o[2] - sc)) * kU * 0.33333f;
            s += d * d * d;
          }
          v = sqrtf(s * 0.25f);
        } else if (mode == 1) {
          float s = 0.0f;
          for (size_t q : nb)
            for (int k = 0; k < 3; ++k) {
              const float d = float(int(img[q * 3 + k]) - int(c[k])) * kU;
              s += d * d;
            }
          v = sqrtf(s / 12.0f);
        } else if (mode == 2) {
          int s = 0;
          for (size_t q : nb)
            for (int k = 0; k < 3; ++k) s += std::abs(int(img[q * 3 + k]) - int(c[k]));
          v = float(s) * kU / 12.0f;
        } else {
          const int l[5] = {L(c), L(img + n.up * 3), L(img + n.left * 3), L(img + n.right * 3),
                            L(img + n.down * 3)};
          const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
          int s = 0;
          for (int k : l) s += std::abs(k - mean);
          v = float(s) * kU / 5.0f;
        }
        m[i] = v;
      }
  });
}

// The window mean of m for rows [y0, y1) of a w x h level into out.
void WindowRows(int width, int height, const float* m, uint16_t* out, int R, const short* lx, float g, float t,
                uint32_t y0, uint32_t y1) {
  const size_t w = size_t(width);
  for (int y = int(y0); y < int(y1); ++y)
    for (int x = 0; x < width; ++x) {
      float S = 0.0f;
      int K = 0;
      const int ya = MP_MaxI(-R, -y), yb = MP_MinI(R, height - 1 - y);
      for (int dy = ya; dy <= yb; ++dy) {
        const int hw = MP_ClampI(lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF);
        const int xa = x + MP_MaxI(-hw, -x), xb = x + MP_MinI(hw, width - 1 - x);
        const float* row = m + size_t(y + dy) * w;
        for (int c = xa; c <= xb; ++c) S += row[c];
        K += xb - xa + 1;
      }
      out[size_t(y) * w + size_t(x)] = Encode(S / float(K) * g - t);
    }
}

struct EngineValues {
  int R;
  float g, t;
};
EngineValues EngineOf(int mode, int width, int height, const MP_Params* p) {
  const FocusArgs args(p);
  EngineValues e{Radius(p).r, WeightFactor(args.get<"weight">()),
                 args.get<"strength">() * 0.5f * kModeStrength[mode & 3]};
  const float M = Megapixels(width, height);
  if (M > 1.0f) e.t /= MP_Pow(M, 0.08f);
  return e;
}

}  // namespace

int MP_calcPixelHDRfocusstackpsflum(int w, int h, uint16_t* s, uint16_t* d, int, int, MP_Params* p) {
  return SparseGradient<false>(w, h, s, d, p);
}
int MP_calcPixelHDRfocusstackpsfrgb(int w, int h, uint16_t* s, uint16_t* d, int, int, MP_Params* p) {
  return SparseGradient<true>(w, h, s, d, p);
}
int MP_calcPixelHDRfocusstacklin(int w, int h, uint16_t* s, uint16_t* d, int, int, MP_Params* p) {
  return WindowedLuminance<true>(w, h, s, d, p);
}
int MP_calcPixelHDRfocusstacklum(int w, int h, uint16_t* s, uint16_t* d, int, int, MP_Params* p) {
  return WindowedLuminance<false>(w, h, s, d, p);
}

int MP_CalcFocusStackWeights(int mode, int width, int height, uint16_t* src, uint16_t* dst, int, int,
                             MP_Params* params) {
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, 8u, &mem, &px); rc != MP_SUCCESS || !mem) return rc;
  auto* m = static_cast<float*>(mem);
  const EngineValues e = EngineOf(mode, width, height, params);
  Measure(mode & 3, width, height, src, m, Luma(params, 16384.0f));
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    WindowRows(width, height, m, dst, e.R, params->lx, e.g, e.t, y0, y1);
  });
  return MP_SUCCESS;
}

int MP_CalcFocusStackWeightsPyramid(int mode, int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                    MP_Params* params) {
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, 8u, &mem, &px); rc != MP_SUCCESS || px == 0) return rc;
  auto* m = static_cast<float*>(mem);
  auto* level = m ? MP_AllocLargeArray<uint16_t>(px * 4u) : nullptr;
  auto* acc = level ? MP_AllocLargeArray<uint32_t>(px) : nullptr;
  struct Free {
    void* a;
    void* b;
    ~Free() {
      MP_FreeLarge(a);
      MP_FreeLarge(b);
    }
  } release{level, acc};
  if (!acc) return MP_OUTOFMEMORY;
  std::memset(acc, 0, size_t(px) * 4u);
  const EngineValues e = EngineOf(mode, width, height, params);
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  for (float scale : {1.0f, 0.5f, 0.25f}) {
    const int lw = MP_MaxI(1, int(float(width) * scale)), lh = MP_MaxI(1, int(float(height) * scale));
    const uint16_t* img = src;
    uint16_t* plane = dst;
    if (scale < 1.0f) {
      uint16_t* li = level;
      plane = level + size_t(lw) * size_t(lh) * 3u;
      MP_MT_zoomPictureRect(float(lw), float(lh), float(lw), float(width), float(height), 0.0f, 0.0f, float(width),
                            float(height), src, li);
      img = li;
    }
    Measure(mode & 3, lw, lh, img, m, L);
    WeightPasses(lh, [&](uint32_t y0, uint32_t y1, uint32_t) {
      WindowRows(lw, lh, m, plane, e.R, params->lx, e.g, e.t, y0, y1);
    });
    if (scale < 1.0f)
      MP_MT_ResampleRect(float(width), float(height), float(width), float(lw), float(lh), 0.0f, 0.0f, float(lw),
                         float(lh), plane, dst);
    RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) acc[i] += dst[i];
    });
  }
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) dst[i] = uint16_t(acc[i] / 3u);
  });
  return MP_SUCCESS;
}

int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t* src, uint16_t* dst, int, int tempPixelBytes,
                                 MP_Params* params) {
  const MP_ArgView<MP_HDRlinBlurHorVerArgs> args(params);
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, 0u, &mem, &px); rc != MP_SUCCESS || px == 0) return rc;
  const int k = MP_TruncToRange(args.get<"passes">(), -1, 1 << 20);
  const float rf = args.get<"passes">() != 0.0f ? args.get<"totalRadiusInPixels">() / args.get<"passes">() : 0.0f;
  int r = MP_TruncToRange(rf, -1, 1 << 20);
  const uint64_t bpp = uint64_t(tempPixelBytes < 2 ? 2 : tempPixelBytes);
  auto* temp = static_cast<uint16_t*>(MP_AllocLarge(px, bpp));
  if (!temp) return MP_OUTOFMEMORY;
  struct Free {
    void* a;
    ~Free() { MP_FreeLarge(a); }
  } release{temp};
  if (r < 1 || k < 1) return MP_SUCCESS;
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  const int w = width, h = height;
  for (int pass = 0; pass < k; ++pass) {
    if (r >= w) r = w - 1;
    const uint16_t* in = pass == 0 ? src : dst;
    if (r < 1) {  // a one-pixel-wide plane: nothing to average across
      if (in != dst) std::memcpy(dst, in, size_t(px) * 2u);
      continue;
    }
    const uint32_t f = 65536u / uint32_t(2 * r);
    auto mean = [f](uint32_t S) { return uint16_t(MP_MinI(int(((S >> 8) * f) >> 8), 65535)); };
    auto col = [&](int c) { return panorama ? (c % w + w) % w : MP_ClampI(c, 0, w - 1); };
    RowBands(h, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (int y = int(y0); y < int(y1); ++y) {
        const uint16_t* row = in + size_t(y) * size_t(w);
        uint16_t* out = temp + size_t(y) * size_t(w);
        uint32_t S = 0;
        for (int c = -r; c <= r - 1; ++c) S += row[col(c)];
        for (int x = 0; x < w; ++x) {
          S += row[col(x + r)];
          S -= row[col(x - r)];
          out[x] = mean(S);
        }
      }
    });
    // Columns in bands, each with its running sums per column.
    MP_ParallelBands(uint32_t(w), MP_UI_GetIdealThreadCount(), [&](uint32_t x0, uint32_t x1, uint32_t) {
      std::vector<uint32_t> sums(x1 - x0, 0u);
      auto rowOf = [h](int y) { return size_t(MP_ClampI(y, 0, h - 1)); };
      for (int y = -r; y <= r - 1; ++y)
        for (uint32_t x = x0; x < x1; ++x) sums[x - x0] += temp[rowOf(y) * size_t(w) + x];
      for (int y = 0; y < h; ++y) {
        const uint16_t* enter = temp + rowOf(y + r) * size_t(w);
        const uint16_t* leave = temp + rowOf(y - r) * size_t(w);
        uint16_t* out = dst + size_t(y) * size_t(w);
        for (uint32_t x = x0; x < x1; ++x) {
          uint32_t& S = sums[x - x0];
          S += enter[x];
          S -= leave[x];
          out[x] = mean(S);
        }
      }
    });
  }
  return MP_SUCCESS;
}

namespace {
template <int Mode>
int Single(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return MP_CalcFocusStackWeights(Mode, w, h, s, d, a, b, p);
}
template <int Mode>
int Pyramid(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return MP_CalcFocusStackWeightsPyramid(Mode, w, h, s, d, a, b, p);
}
}  // namespace

void MP_RegisterFocusStack() {
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpsflum", &MP_calcPixelHDRfocusstackpsflum);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpsflum", MP_HDRfocusstackpsflumArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpsfrgb", &MP_calcPixelHDRfocusstackpsfrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpsfrgb", MP_HDRfocusstackpsfrgbArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstacklin", &MP_calcPixelHDRfocusstacklin);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstacklin", MP_HDRfocusstacklinArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstacklum", &MP_calcPixelHDRfocusstacklum);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstacklum", MP_HDRfocusstacklumArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackmce", &Single<0>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackmce", MP_HDRfocusstackmceArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackmse", &Single<1>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackmse", MP_HDRfocusstackmseArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackvar", &Single<2>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackvar", MP_HDRfocusstackvarArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackrgb", &Single<3>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackrgb", MP_HDRfocusstackrgbArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpyramidmce", &Pyramid<0>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidmce", MP_HDRfocusstackpyramidmceArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpyramidmse", &Pyramid<1>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidmse", MP_HDRfocusstackpyramidmseArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpyramidvar", &Pyramid<2>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidvar", MP_HDRfocusstackpyramidvarArgs);
  MP_RegisterOperator("MP_calcPixelHDRfocusstackpyramidrgb", &Pyramid<3>);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidrgb", MP_HDRfocusstackpyramidrgbArgs);
  MP_RegisterOperator("MP_calcPixelHDRlinBlurHorVer", &MP_calcPixelHDRlinBlurHorVer);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlinBlurHorVer", MP_HDRlinBlurHorVerArgs);
}
