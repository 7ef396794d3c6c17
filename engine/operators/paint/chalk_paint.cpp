#include "operators/paint/chalk_paint.h"

#include <cmath>
#include <cstring>

#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/samplers.h"
#include "operators/denoise/minmax.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/chalk_paint_args.h"
#include "operators/denoise/minmax_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr MP_FramePolicy kStampPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};
constexpr MP_FramePolicy kBlendPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::Never, MP_FrameOutput::Direct};

// The smoothed colours lifted toward white and scaled so that the largest
// channel is full.
void ColourRows(const uint16_t* smoothed, uint16_t* colours, size_t first, size_t end, int lift) {
  for (size_t i = first; i < end; ++i) {
    const uint16_t* p = smoothed + i * 3;
    float v[3];
    for (int k = 0; k < 3; ++k)
      v[k] = float(((int64_t(p[k]) * (16384 - lift) + int64_t(lift) * 65535) >> 14) + 1) * MP_U16_TO_FLOAT;
    const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    float n[3];
    for (int k = 0; k < 3; ++k) n[k] = v[k] / len;
    const float top = 65535.0f / MP_MaxF(n[0], MP_MaxF(n[1], n[2]));
    for (int k = 0; k < 3; ++k) colours[i * 3 + k] = uint16_t(MP_TruncToRange(n[k] * top, 0, 65535));
  }
}

// Edge strength: the mean absolute difference of the channel sum against the
// eight neighbours (clamped at the border), through the edge curve.
void EdgeRows(const uint16_t* smoothed, uint16_t* edges, int width, int height, uint32_t first, uint32_t end) {
  const size_t w = size_t(width);
  auto sum = [&](int x, int y) {
    const uint16_t* p = smoothed + (size_t(y) * w + size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
  };
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    for (int x = 0; x < width; ++x) {
      const int c = sum(x, y);
      int total = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          total += std::abs(c - sum(MP_ClampI(x + dx, 0, width - 1), MP_ClampI(y + dy, 0, height - 1)));
        }
      const int e = (total >> 3) / 3;
      edges[size_t(y) * w + size_t(x)] = uint16_t(MP_TruncToRange(MP_CurveTable[e], 0, 65535));
    }
  }
}

// Paraboloid dabs of radius v / 65535 x rmax round every edge pixel: the
// stroke rows [first, end) from the edge rows that can reach them.
void StampRows(const uint16_t* edges, uint16_t* strokes, int width, int height, float rmax, int first, int end) {
  const int reach = MP_TruncToRange(rmax, 0, 1 << 20);
  const int ya = MP_MaxI(0, first - reach), yb = MP_MinI(height - 1, end - 1 + reach);
  const size_t w = size_t(width);
  for (int y = ya; y <= yb; ++y) {
    const uint16_t* row = edges + size_t(y) * w;
    for (int x = 0; x < width; ++x) {
      const uint16_t v = row[x];
      const int r = MP_TruncToRange(float(v) * MP_U16_TO_FLOAT * rmax, 0, 1 << 20);
      if (r <= 0) continue;
      const float inv = 1.0f / float(r * r);
      const int dy0 = MP_MaxI(-r + 1, first - y), dy1 = MP_MinI(r - 1, end - 1 - y);
      for (int dy = dy0; dy <= dy1; ++dy) {
        uint16_t* out = strokes + size_t(y + dy) * w;
        for (int dx = -r + 1; dx < r; ++dx) {
          const int d2 = dx * dx + dy * dy;
          const int xx = x + dx;
          if (d2 >= r * r || xx < 0 || xx >= width) continue;
          const int hgt = MP_TruncToRange((1.0f - float(d2) * inv) * float(v), 0, 65535);
          if (hgt > out[xx]) out[xx] = uint16_t(hgt);
        }
      }
    }
  }
}

// The chalk texture laid once over the whole picture, centred, square texels.
void TextureRows(uint16_t* strokes, int width, int height, const MP_TextureView& t, float kt, uint32_t first,
                 uint32_t end) {
  const float mx = float(MP_MaxI(width, height));
  const float du = (1.0f / mx) * float(t.width) * kt;
  for (uint32_t y = first; y < end; ++y) {
    const float v = (float(y) / mx - 0.5f) * float(t.height) * kt;
    float u = (0.0f / mx - 0.5f) * float(t.width) * kt;
    uint16_t* row = strokes + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x, u += du) {
      const int32_t T = MP_SampleRGB24ChannelBilinearWrap(u, v, t.width, t.height, t.rgb24());
      row[x] = uint16_t((uint32_t(T >> 2) * row[x]) >> 14);
    }
  }
}

}  // namespace

int MP_calcPixelChalkPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ChalkPaintArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int variant = MP_TruncToRange(named.get<"texture">() * 3.0f + 0.05f, 0, 3);
  const float exponent = (1.0f - std::pow(named.get<"edgeHardness">(), 0.5f)) * 0.65f + 0.25f;
  const float a = named.get<"strokeSize">();
  const float dab = (1.0f - a) * 0.5f + 0.5f;
  float kt = a * 20.0f + 2.0f;
  if (variant == 1 || variant == 2) kt *= 0.4f;
  const int lift = MP_TruncToRange(named.get<"brighten">() * 16384.0f, 0, 16384);
  const float b = named.get<"background">();
  const float board[3] = {named.get<"boardColourRed">(), named.get<"boardColourGreen">(),
                          named.get<"boardColourBlue">()};

  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(510 + variant, 3, &texture)); !entry.run)
    return entry.code;
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  if (pixels > SIZE_MAX / 6) return MP_OUTOFMEMORY;
  const MP_LightBuffer<uint16_t> smoothed(pixels * 3), colours(pixels * 3), edges(pixels), strokes(pixels);
  if (!smoothed || !colours || !edges || !strokes) return MP_OUTOFMEMORY;

  MP_Params smooth;
  std::memcpy(&smooth, params, sizeof(MP_Params));
  const MP_ArgBlock<MP_DeNoiseMinMaxArgs> stage(&smooth);
  stage.set<"strength">(1.0f);
  stage.setCurve<"masking">({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  stage.setLayer(0.0f, 100.0f);
  stage.clearAreas();
  // Without its smoothed picture nothing can be composed.
  if (MP_calcPixelDeNoiseMinMax(width, height, src, smoothed.get(), srcPixelBytes, dstPixelBytes, &smooth) !=
      MP_SUCCESS)
    return MP_OUTOFMEMORY;
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;

  const size_t w = size_t(width);
  MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
    ColourRows(smoothed.get(), colours.get(), size_t(first) * w, size_t(end) * w, lift);
  });
  MP_ParallelBands(65536, MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i)
      MP_CurveTable[i] = MP_MaxF(0.0f, std::pow(float(i) * MP_U16_TO_FLOAT, exponent) - 0.2f) / 0.8f * 65535.0f;
  });
  MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
    EdgeRows(smoothed.get(), edges.get(), width, height, first, end);
  });
  std::memset(strokes.get(), 0, size_t(pixels) * 2);
  const float rmax = MP_MaxF(7.0f, MP_MaxF(float(width), float(height)) * 0.02f) * dab;
  // The stamp passes report progress after each pass.
  auto stamp = [&](uint32_t first, uint32_t end, uint32_t) {
    StampRows(edges.get(), strokes.get(), width, height, rmax, int(first), int(end));
  };
  MP_FrameRun run;
  run.policy = kStampPolicy;
  run.args = MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1};
  MP_FrameDispatch(run, &MP_detail::BandTrampoline<decltype(stamp)>, &stamp);
  MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
    TextureRows(strokes.get(), width, height, texture, kt, first, end);
  });
  uint16_t top = 0;
  for (size_t i = 0; i < size_t(pixels); ++i) top = strokes.get()[i] > top ? strokes.get()[i] : top;
  float m = float(top) * MP_U16_TO_FLOAT;
  if (m <= 0.0f) m = 0.001f;
  const float inv = 1.0f / m;
  MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
    uint16_t* s = strokes.get();
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i)
      s[i] = uint16_t(MP_TruncToRange(float(s[i]) * inv, 0, 65535));
    uint16_t* out = smoothed.get();
    const uint16_t* c = colours.get();
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i) {
      const float mk = float(s[i]) * MP_U16_TO_FLOAT;
      for (int k = 0; k < 3; ++k) {
        const float bg = float(src[i * 3 + k]) * b + (1.0f - b) * (board[k] * 65535.0f);
        out[i * 3 + k] = uint16_t(MP_TruncToRange(bg * (1.0f - mk) + float(c[i * 3 + k]) * mk, 0, 65535));
      }
    }
  });
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  return MP_FrameBlendResult(kBlendPolicy,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          named.LayerRow(), named.AreasRow()},
                             smoothed.get());
}

void MP_RegisterChalkPaint() {
  MP_RegisterOperator("MP_calcPixelChalkPaint", &MP_calcPixelChalkPaint);
  MP_RegisterOperatorArgs("MP_calcPixelChalkPaint", MP_ChalkPaintArgs);
}
