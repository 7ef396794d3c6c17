#include "operators/artistic/bubbles.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/frame_rows.h"
#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/bubbles_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---- Bubble --------------------------------------------------------------------

struct SphereJob {
  const uint16_t* src;
  uint16_t* result;
  float* plane;  // height of the sphere drawn at each pixel (0: none)
  MP_Params* params;
  int width, height;
  float c;
  int s;
  float m;
  float lx, ly, lz;
  bool blend;
  int method;
  float opacity;
};

void DrawSpheres(const SphereJob& J) {
  const int w = J.width, h = J.height, s = J.s;
  const float L2 = J.lx * J.lx + J.ly * J.ly + J.lz * J.lz;
  const bool areas = J.params->geometry_needed != 0;
  for (int y0 = 0; y0 < h; y0 += s) {
    const int ye = MP_MinI(y0 + s, h);
    for (int x0 = 0; x0 < w; x0 += s) {
      const int xe = MP_MinI(x0 + s, w);
      float sum[3] = {0, 0, 0};
      for (int y = y0; y < ye; ++y) {
        uint64_t row[3] = {0, 0, 0};
        const uint16_t* p = J.src + (size_t(y) * size_t(w) + size_t(x0)) * 3;
        for (int x = x0; x < xe; ++x, p += 3) row[0] += p[0], row[1] += p[1], row[2] += p[2];
        for (int ch = 0; ch < 3; ++ch) sum[ch] += float(row[ch]);
      }
      const float count = float((ye - y0) * (xe - x0));
      float mean[3];
      for (int ch = 0; ch < 3; ++ch) mean[ch] = sum[ch] * MP_U16_TO_FLOAT / count;
      const float r = (mean[1] + mean[0] + mean[2] + 0.5f) * 0.3333f * J.c;
      const float r2 = r * r, ir = 1.0f / (r + 0.001f), e = (r / J.c) * 0.5f;
      const int cx = (x0 + xe) / 2, cy = (y0 + ye) / 2;
      const int before = MP_TruncToRange(float(s) * e, 0, 1 << 20);
      const int after = MP_TruncToRange((e + 1.0f) * float(s), 0, 1 << 20);
      const int xa = MP_MaxI(0, x0 - before), xb = MP_MinI(w, x0 + after);
      const int ya = MP_MaxI(0, y0 - before), yb = MP_MinI(h, y0 + after);
      for (int y = ya; y < yb; ++y) {
        const int dy = y - cy;
        const float rest = r2 - float(dy * dy);
        if (!(rest > 0.0f)) continue;
        const float ny = float(dy) / float(s);
        for (int x = xa; x < xb; ++x) {
          const int dx = x - cx;
          if (!(rest > float(dx * dx))) continue;
          const size_t i = size_t(y) * size_t(w) + size_t(x);
          const float t = 1.0f - std::sqrt(float(dx * dx + dy * dy)) * ir;
          if (!(t > J.plane[i])) continue;
          const float z = std::sqrt(t);
          const float nx = float(dx) / float(s);
          float v = (nx * J.lx + ny * J.ly + z * J.lz) / (std::sqrt(nx * nx + ny * ny + z * z) * L2);
          v *= v;
          v *= v;
          v *= v;
          v *= v;
          const float shade = v + z;
          const uint16_t* sp = J.src + i * 3;
          float col[3], S[3];
          for (int ch = 0; ch < 3; ++ch) {
            S[ch] = float(sp[ch]) * MP_U16_TO_FLOAT;
            col[ch] = ((1.0f - J.m) * mean[ch] + J.m * S[ch]) * shade;
          }
          uint16_t* out = J.result + i * 3;
          if (!J.blend) {
            J.plane[i] = t;
            for (float& cc : col) cc = MP_MinF(cc, 1.0f);
            MP_FrameStore(out, col);
            continue;
          }
          const float q = areas ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, J.params) : 1.0f;
          if (!(q > 0.0f)) {
            MP_FrameStore(out, S);
            continue;
          }
          J.plane[i] = t;
          MP_FrameBlendStep(S, col, J.method, J.opacity, q);
          MP_FrameStore(out, col);
        }
      }
    }
    if (y0 % (8 * s) == 0)
      ProgressUpdate(g_iProgressStepId, float(y0) / float(h) * g_fProgressScale + g_fProgressBase);
  }
}

// The blend of black with the source where no sphere lies.
void SphereBackground(const SphereJob& J) {
  const int w = J.width, h = J.height;
  const bool areas = J.params->geometry_needed != 0;
  MP_ParallelBands(uint32_t(h), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (uint32_t y = y0; y < y1; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        if (J.plane[i] != 0.0f) continue;
        float S[3], E[3] = {0, 0, 0};
        for (int ch = 0; ch < 3; ++ch) S[ch] = float(J.src[i * 3 + ch]) * MP_U16_TO_FLOAT;
        const float q = areas ? MP_calcGeometryMethodOpacity(x, int(y), w, h, 4, J.params) : 1.0f;
        if (!(q > 0.0f)) {
          MP_FrameStore(J.result + i * 3, S);
          continue;
        }
        MP_FrameBlendStep(S, E, J.method, J.opacity, q);
        MP_FrameStore(J.result + i * 3, E);
      }
  });
}

// ---- AirBubbles and SoapBubbles --------------------------------------------------

struct BubbleSet {
  const uint16_t* images[MP_BUBBLE_TEXTURES];
  int tw, th;
};

// 0: all six images of one size; 1: some image missing; -1: sizes differ.
int GetBubbleSet(BubbleSet* set) {
  MP_TextureView first;
  if (!MP_TextureSlotView(MP_BUBBLE_TEXTURE_FIRST_SLOT, 6, &first)) return 1;
  set->tw = first.width;
  set->th = first.height;
  for (int i = 0; i < MP_BUBBLE_TEXTURES; ++i) {
    MP_TextureView v;
    if (!MP_TextureSlotView(MP_BUBBLE_TEXTURE_FIRST_SLOT + i, 6, &v)) return 1;
    if (v.width != set->tw || v.height != set->th) return -1;
    set->images[i] = v.rgb48();
  }
  return 0;
}

inline float Draw11() { return float(MP_GetRandom() & 0x7FF) / 2047.0f; }

template <bool Soap>
void DrawBubbles(const BubbleSet& set, int w, int h, uint16_t* image, const MP_Params* params) {
  static_assert(MP_SameArgLayout(MP_AirBubblesArgs, MP_SoapBubblesArgs));
  const MP_ArgView<MP_AirBubblesArgs> p(params);
  // Count and size as rows in 0..1 give them (10..1000 bubbles, size at most 1):
  // a stray row value must not draw millions of bubbles or huge ones.
  const int n = MP_TruncToRange((MP_ClampF(p.get<"count">(), 0.0f, 1.0f) * 0.99f + 0.01f) * 1000.0f, 10, 1000);
  const float k = MP_ClampF(p.get<"size">(), 0.0f, 1.0f) * 0.99f + 0.01f;
  const int32_t g = MP_TruncToRange(p.get<"intensity">() * 16383.0f, 0, INT32_MAX / 65536);
  const float a = Soap ? p.get<"scatter">() : p.get<"scatter">() * 0.5f;
  const float px = p.get<"centreX">(), py = p.get<"centreY">();
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  const int tw = set.tw, th = set.th, tw2 = tw / 2, th2 = th / 2;
  for (int b = 0; b < n; ++b) {
    float bx = (Draw11() - 0.5f) * a + px;
    float by = (Draw11() - 0.5f) * a + py;
    if (!Soap) {
      float vx = (Draw11() - 0.5f) * 0.002f;
      float vy = (Draw11() + 0.1f) * 0.001f;
      const int steps = MP_GetRandom() & 0xFF;
      for (int i = 0; i < steps; ++i) {
        bx = bx + vx;
        vx = vx * 0.99f;
        by = by - vy;
        vy = vy + 0.0001f;
      }
    }
    const float scale = Soap ? 2.0f : 1.0f;
    const int R = MP_TruncToRange(
        float(MP_GetRandom() & 0xFF) * (1.0f / 256.0f) * k * params->previewscalingfactor * float(tw) * scale, 0,
        1 << 20);
    const int cy = MP_TruncToRange(float(h) * by, -(1 << 28), 1 << 28);
    const int cx = MP_TruncToRange(float(w) * bx, -(1 << 28), 1 << 28);
    const uint16_t* tex = set.images[MP_GetRandom() % MP_BUBBLE_TEXTURES];
    if (R > 0) {
      const float sy = float(th2 - 1) / float(R), sx = float(tw2 - 1) / float(R);
      for (int dy = -R; dy <= R; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= h) continue;
        const int ty = Soap ? th - int(float(dy) * sy) - th2 - 1 : int(float(dy) * sy) + th2;
        if (ty < 0 || ty >= th) continue;
        for (int dx = -R; dx <= R; ++dx) {
          int x = cx + dx;
          if (panorama) {
            if (x < 0) x += w;
            else if (x >= w) x -= w;
          }
          if (x < 0 || x >= w) continue;
          const int tx = int(float(dx) * sx) + tw2;
          if (tx < 0 || tx >= tw) continue;
          const uint16_t* t = tex + (size_t(ty) * size_t(tw) + size_t(tx)) * 3;
          uint16_t* d = image + (size_t(y) * size_t(w) + size_t(x)) * 3;
          if (Soap) {
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_MinI(int(d[c]) + ((int32_t(t[c]) * g) >> 14), 65535));
          } else {
            const int bright = (int(t[0]) + 2 * int(t[1]) + int(t[2])) >> 2;
            if (bright <= 128) continue;
            const int add = (bright * g) >> 14;
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_MinI(int(d[c]) + add, 65535));
          }
        }
      }
    }
    if (b % (Soap ? 128 : 256) == 0)
      ProgressUpdate(g_iProgressStepId, float(b) / float(n) * g_fProgressScale + g_fProgressBase);
  }
}

// Draws the bubbles into a scratch copy of the source and blends (or copies)
// it into the destination; the source is only read.
template <bool Soap>
int RunBubbles(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
               MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  BubbleSet set{};
  const int images = GetBubbleSet(&set);
  if (images < 0) return MP_OUTOFMEMORY;
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return MP_OUTOFMEMORY;
  auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!work) return MP_OUTOFMEMORY;
  std::memcpy(work, src, size_t(bytes));
  MP_SetRandomSeed(Soap ? int(0x86315279u) : 0x12345678);
  if (images == 0) DrawBubbles<Soap>(set, width, height, work, params);
  const MP_FrameArgs args{width,
                          height,
                          src,
                          dst,
                          srcPixelBytes,
                          dstPixelBytes,
                          params,
                          MP_ArgView<MP_AirBubblesArgs>::LayerRow(),
                          MP_ArgView<MP_AirBubblesArgs>::AreasRow()};
  MP_FramePolicy policy = MP_FRAME_ARTISTIC;
  policy.progress = MP_ProgressCadence::Never;
  const int rc = MP_FrameBlendResult(policy, args, work);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

}  // namespace

int MP_calcPixelBubble(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_BubbleArgs> p(params);
  SphereJob J{};
  J.c = MP_MinF(float(width), float(height)) * p.get<"cellSize">() * 0.05f + 3.0f;
  J.s = MP_TruncToRange(J.c + 0.05f, 3, 1 << 20);
  J.m = p.get<"ownColour">();
  J.lx = p.get<"lightDirectionX">() - 0.5f;
  J.ly = p.get<"lightDirectionY">() - 0.5f;
  J.lz = 1.0f;
  // The result (6 bytes a pixel), then the float plane at the next 4-byte step.
  uint64_t pixels = uint64_t(width) * uint64_t(height), bytes;
  if (__builtin_mul_overflow(pixels, uint64_t(10), &bytes) || __builtin_add_overflow(bytes, uint64_t(2), &bytes))
    return MP_OUTOFMEMORY;
  const uint64_t planeOffset = (pixels * 6 + 3) & ~uint64_t(3);
  auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_PrepareGeometry(width, height, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  std::memset(scratch, 0, size_t(bytes));
  J.src = src;
  J.result = reinterpret_cast<uint16_t*>(scratch);
  J.plane = reinterpret_cast<float*>(scratch + planeOffset);
  J.params = params;
  J.width = width;
  J.height = height;
  MP_FrameLayerRow(params, 3, &J.method, &J.opacity);
  J.blend = J.method > 0 || J.opacity < 1.0f || params->geometry_needed != 0;
  DrawSpheres(J);
  if (J.blend) SphereBackground(J);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;  // background bands may not have run
  std::memmove(dst, J.result, size_t(pixels * 6));
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return MP_SUCCESS;
}

int MP_calcPixelAirBubbles(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  return RunBubbles<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelSoapBubbles(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return RunBubbles<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterBubbles() {
  MP_RegisterOperator("MP_calcPixelBubble", &MP_calcPixelBubble);
  MP_RegisterOperatorArgs("MP_calcPixelBubble", MP_BubbleArgs);
  MP_RegisterOperator("MP_calcPixelAirBubbles", &MP_calcPixelAirBubbles);
  MP_RegisterOperatorArgs("MP_calcPixelAirBubbles", MP_AirBubblesArgs);
  MP_RegisterOperator("MP_calcPixelSoapBubbles", &MP_calcPixelSoapBubbles);
  MP_RegisterOperatorArgs("MP_calcPixelSoapBubbles", MP_SoapBubblesArgs);
}
