#include "operators/artistic/c64_kaleidoskop_pointilize.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/frame_rows.h"
#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/colour/weighed_bw.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/rotate.h"
#include "operators/families.h"
#include "operators/artistic/c64_kaleidoskop_pointilize_args.h"
#include "framework/operator_args_view.h"
#include "operators/colour/weighed_bw_args.h"

namespace {

struct FreeLarge {
  void operator()(void* p) const { MP_FreeLarge(p); }
};
using LargeImage = std::unique_ptr<uint16_t, FreeLarge>;

LargeImage AllocImage(int width, int height, int planes) {
  return LargeImage(MP_AllocLargeArray<uint16_t>(uint64_t(width) * uint64_t(height) * uint64_t(planes)));
}

// One pass of one band per thread over the rows (maps and rounds).
template <class Body>
void OnePass(int height, Body&& body) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [&](uint32_t y0, uint32_t y1, uint32_t) { body(y0, y1); });
}

// ---- C64 -----------------------------------------------------------------------

constexpr uint8_t kPalette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                                     {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                                     {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                                     {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

int NearestPaletteEntry(const int* mean) {
  int best = 0, bestD = INT32_MAX;
  for (int i = 0; i < 16; ++i) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += (mean[c] - kPalette[i][c]) * (mean[c] - kPalette[i][c]);
    if (d < bestD) bestD = d, best = i;
  }
  return best;
}

}  // namespace

int MP_calcPixelC64(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                    MP_Params* params) {
  const MP_ArgView<MP_C64Args> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  (void)srcPixelBytes, (void)dstPixelBytes;
  // It draws on the calling thread: a cancel request leaves the destination.
  if (width < 1 || height < 1 || MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  const int bh = MP_TruncToRange(args.get<"blockSize">() * 9.0f + 1.0f + 0.05f, 1, 1 << 20);
  const int bw = 2 * bh;
  int method;
  float opacity;
  MP_FrameLayerRow(params, 1, &method, &opacity);
  if (MP_PrepareGeometry(width, height, 2, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const bool areas = params->geometry_needed != 0;
  const bool blend = areas || method > 0 || opacity < 1.0f;
  for (int y0 = 0; y0 < height; y0 += bh) {
    const int y1 = MP_MinI(y0 + bh, height);
    for (int x0 = 0; x0 < width; x0 += bw) {
      const int x1 = MP_MinI(x0 + bw, width);
      uint64_t sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x0)) * 3;
        for (int x = x0; x < x1; ++x, p += 3) sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
      }
      const uint64_t count = uint64_t(x1 - x0) * uint64_t(y1 - y0);
      int mean[3];
      for (int c = 0; c < 3; ++c) mean[c] = int((sum[c] / count) >> 8);
      const uint8_t* entry = kPalette[NearestPaletteEntry(mean)];
      const uint16_t v16[3] = {uint16_t(entry[0] * 256), uint16_t(entry[1] * 256), uint16_t(entry[2] * 256)};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
          if (!blend) {
            dst[i] = v16[0], dst[i + 1] = v16[1], dst[i + 2] = v16[2];
            continue;
          }
          float S[3], E[3];
          for (int c = 0; c < 3; ++c)
            S[c] = float(src[i + c]) * MP_U16_TO_FLOAT, E[c] = float(v16[c]) * MP_U16_TO_FLOAT;
          const float g = areas ? MP_calcGeometryMethodOpacity(x, y, width, height, 2, params) : 1.0f;
          if (g > 0.0f) MP_FrameBlendStep(S, E, method, opacity, g);
          MP_FrameStore(dst + i, g > 0.0f ? E : S);
        }
    }
    if (y1 % 1024 == 0)
      ProgressUpdate(g_iProgressStepId, float(y1) / float(height) * g_fProgressScale + g_fProgressBase);
  }
  return MP_SUCCESS;
}

int MP_calcPixelKaleidoskop(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_KaleidoskopArgs> p(params);
  const int n = MP_TruncToRange(p.get<"corners">() * 13.0f + 3.05f + 0.001f, 3, 16);  // the slider's 3..16 corners
  const float tw = (1.0f - p.get<"twist">() - 0.5f) * 0.0007f / params->previewscalingfactor;
  const float invZ = 1.0f / (std::pow(p.get<"zoom">(), 1.8f) + 1.0f);
  const float k = p.get<"contrast">() * 0.99f + 0.01f;
  const float cx = float(width) * p.get<"centreX">(), cy = float(height) * p.get<"centreY">();
  auto block = std::make_unique<MP_Params>(*params);
  LargeImage images = AllocImage(width, height, 6);
  if (!images) return MP_OUTOFMEMORY;
  uint16_t* A = images.get();
  uint16_t* B = A + size_t(width) * size_t(height) * 3;
  MP_FillSineTable2();
  constexpr float kPi = 3.1415927f;
  const float a0 =
      (1.0f - (0.5f / float(n) * 2.0f + 0.5f) - 0.75f) * 2.0f * kPi + MP_UI_GetVideoPosInSeconds() * 0.37f;

  // Each round: per channel the brighter of a pixel and its turned, zoomed copy.
  const size_t w = size_t(width);
  for (int i = 0; i < n; ++i) {
    const uint16_t* S = i == 0 ? src : ((i & 1) ? B : A);
    uint16_t* D = (i & 1) ? A : B;
    OnePass(height, [&](uint32_t y0, uint32_t y1) {
      for (uint32_t y = y0; y < y1; ++y)
        for (size_t x = 0; x < w; ++x) {
          const float dx = float(x) - cx, dy = float(y) - cy;
          const float r = std::sqrt(dx * dx + dy * dy) * invZ * 0.9995f;
          const float turn = (std::atan2(dy, dx) + a0 + r * tw) * 10430.378f;
          const uint32_t j = uint32_t(MP_detail::SaturatingTrunc(turn));
          const float s = MP_SharedFloatTable[j & 0xFFFFu], c = MP_SharedFloatTable[(j + 16384u) & 0xFFFFu];
          uint32_t v[3];
          MP_SampleRGB48BilinearWrapU32(cx - r * s, cy + r * c, width, height, S, &v[0], &v[1], &v[2]);
          const uint16_t* own = S + (size_t(y) * w + x) * 3;
          uint16_t* out = D + (size_t(y) * w + x) * 3;
          for (int ch = 0; ch < 3; ++ch) out[ch] = uint16_t(MP_MaxI(int(v[ch]), int(own[ch])));
        }
    });
    ProgressUpdate(g_iProgressStepId, float(i + 1) * 0.8f / float(n) * g_fProgressScale + g_fProgressBase);
  }
  // The contrast step into A (in place when the last round wrote A).
  const MP_ArgBlock<MP_WeighedBWArgs> contrast(block.get());
  contrast.set<"intensity">(k);
  contrast.setLayer(0.0f, 100.0f);
  contrast.clearAreas();
  MP_calcPixelWeighedBW(width, height, (n & 1) ? B : A, A, srcPixelBytes, dstPixelBytes, block.get());
  ProgressUpdate(g_iProgressStepId, 0.9f * g_fProgressScale + g_fProgressBase);
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  const int rc = MP_FrameBlendResult(MP_FRAME_ARTISTIC, args, A);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

int MP_calcPixelPointilize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_PointilizeArgs> p(params);
  const float psf = params->previewscalingfactor;
  const int N = MP_TruncToRange(psf * psf * (p.get<"passes">() * 49.0f) + 1.0f, 1, 50);  // 1..50 rounds
  const float m = std::pow(p.get<"ownColour">(), 0.9f) * 0.98f;
  const int km = MP_TruncToRange(m * 256.0f, 0, 256);
  // The map and the two round images in one block.
  LargeImage memory = AllocImage(width, height, 7);
  if (!memory) return MP_OUTOFMEMORY;
  const size_t w = size_t(width), pixels = w * size_t(height);
  uint16_t* A = memory.get();
  uint16_t* B = A + pixels * 3;
  uint16_t* map = B + pixels * 3;
  const int32_t wr = int32_t(params->lumr * 16384.0f), wg = int32_t(params->lumg * 16384.0f),
                wb = int32_t(params->lumb * 16384.0f);
  OnePass(height, [&](uint32_t y0, uint32_t y1) {
    for (size_t i = y0 * w; i < y1 * w; ++i) {
      const uint16_t* s = src + i * 3;
      const int hi = MP_MaxI(s[0], MP_MaxI(s[1], s[2])), lo = MP_MinI(s[0], MP_MinI(s[1], s[2]));
      const int64_t lum = (int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 15;
      map[i] = uint16_t(MP_ClampI(int(lum) + ((hi - lo) >> 1), 0, 65535));
    }
  });
  MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, map, map, 2, 2);
  static constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (int i = 0; i < N; ++i) {
    const uint16_t* S = i == 0 ? src : ((i & 1) ? B : A);
    uint16_t* D = (i & 1) ? A : B;
    OnePass(height, [&](uint32_t y0, uint32_t y1) {
      for (uint32_t y = y0; y < y1; ++y)
        for (size_t x = 0; x < w; ++x) {
          const size_t at = size_t(y) * w + x;
          if (y == 0 || y + 1 == uint32_t(height) || x == 0 || x + 1 == w) {
            std::memcpy(D + at * 3, S + at * 3, 6);
            continue;
          }
          size_t best = at;
          for (const auto& nb : kNeighbours) {
            const size_t q = (size_t(int64_t(y) + nb[1])) * w + size_t(int64_t(x) + nb[0]);
            if (map[q] > map[best]) best = q;
          }
          for (int c = 0; c < 3; ++c)
            D[at * 3 + c] = uint16_t(
                (uint32_t(S[best * 3 + c]) * uint32_t(256 - km) + uint32_t(S[at * 3 + c]) * uint32_t(km)) >> 8);
        }
    });
    if ((i & 7) == 0)
      ProgressUpdate(g_iProgressStepId, float(i + 1) * 0.9f / float(N) * g_fProgressScale + g_fProgressBase);
  }
  MP_FramePolicy once = MP_FRAME_SINGLE_PASS;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  const int rc = MP_FrameBlendResult(once, args, (N & 1) ? B : A);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

void MP_RegisterC64KaleidoskopPointilize() {
  MP_RegisterOperator("MP_calcPixelC64", &MP_calcPixelC64);
  MP_RegisterOperatorArgs("MP_calcPixelC64", MP_C64Args);
  MP_RegisterOperator("MP_calcPixelKaleidoskop", &MP_calcPixelKaleidoskop);
  MP_RegisterOperatorArgs("MP_calcPixelKaleidoskop", MP_KaleidoskopArgs);
  MP_RegisterOperator("MP_calcPixelPointilize", &MP_calcPixelPointilize);
  MP_RegisterOperatorArgs("MP_calcPixelPointilize", MP_PointilizeArgs);
}
