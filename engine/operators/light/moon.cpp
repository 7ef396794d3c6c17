#include "operators/light/moon.h"

#include <cmath>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/moon_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;

struct MoonJob {
  int width, height;
  int cx, cy;
  float radius;  // R of the disc, R2 of the halo
  int extent;    // Ri or Ri2
  float light[3];
  float lightLength;
  float tint[3];
  float haloGain;  // phase strength x 0.75 x halo entry
  bool panorama;
  const uint8_t* texture;
  int texWidth, texHeight;
  uint16_t* layer;
};

// The image column of relative column x, or -1 when it is cut off.
inline int Column(const MoonJob& j, int x) {
  int X = j.cx + x;
  if (j.panorama) {
    if (X < 0) X += j.width;
    else if (X >= j.width) X -= j.width;
  }
  return X >= 0 && X < j.width ? X : -1;
}

// The lit surface point of relative pixel (x, y) on a sphere of radius R:
// d = distance / R and the dot product with the light; false when unlit.
inline bool Surface(const MoonJob& j, int x, int y, float* d, float* z, float* dot, float* cosv) {
  *d = std::sqrt(float(x * x + y * y)) / j.radius;
  if (!(*d < 1.0f)) return false;
  *z = std::sqrt(1.0f - *d);
  const float n[3] = {float(x) / j.radius, float(y) / j.radius, *z};
  *dot = n[0] * j.light[0] + n[1] * j.light[1] + n[2] * j.light[2];
  if (!(*dot < 0.0f)) return false;
  *cosv = *dot / (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) * j.lightLength);
  return true;
}

// Relative rows [iFirstRow, iEndRow) - extent of the disc.
void MoonDiscWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const MoonJob*>(t.pJob);
  for (uint32_t r = t.iFirstRow; r < t.iEndRow; ++r) {
    const int y = int(r) - j.extent;
    const int Y = j.cy + y;
    if (Y < 0 || Y >= j.height) continue;
    const float tv = (float(y) / float(j.extent) * 0.5f + 0.5f) * float(j.texHeight);
    uint16_t* row = j.layer + size_t(Y) * size_t(j.width) * 3;
    for (int x = -j.extent; x < j.extent; ++x) {
      const int X = Column(j, x);
      float d, z, dot, cosv;
      if (X < 0 || !Surface(j, x, y, &d, &z, &dot, &cosv)) continue;
      const float wgt = -cosv * z * 0.99f + 0.01f;
      const float tu = (float(x) / float(j.extent) * 0.5f + 0.5f) * float(j.texWidth);
      float s[3];
      MP_SampleRGB24BilinearF(s, tu, tv, j.texWidth, j.texHeight, j.texture);
      for (int c = 0; c < 3; ++c)
        row[size_t(X) * 3 + c] = uint16_t(MP_TruncToRange(s[c] * j.tint[c] * 65535.0f * wgt, 0, 65535));
    }
  }
}

// The halo adds to the disc.
void MoonHaloWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const MoonJob*>(t.pJob);
  for (uint32_t r = t.iFirstRow; r < t.iEndRow; ++r) {
    const int y = int(r) - j.extent;
    const int Y = j.cy + y;
    if (Y < 0 || Y >= j.height) continue;
    uint16_t* row = j.layer + size_t(Y) * size_t(j.width) * 3;
    for (int x = -j.extent; x < j.extent; ++x) {
      const int X = Column(j, x);
      float d, z, dot, cosv;
      if (X < 0 || !Surface(j, x, y, &d, &z, &dot, &cosv)) continue;
      const float f = (1.0f - d) * (-cosv * z * 0.99f + 0.01f) * j.haloGain;
      for (int c = 0; c < 3; ++c) {
        uint16_t& v = row[size_t(X) * 3 + c];
        v = uint16_t(MP_MinI(int(v) + MP_TruncToRange(f * j.tint[c] * 65535.0f, 0, 65535), 65535));
      }
    }
  }
}

// Rows -extent .. extent - 1 in the frame's passes (taken from the height).
void RunSquare(MP_TaskFunc worker, MoonJob& j) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(2 * j.extent);
  plan.bands = threads;
  plan.passes = MP_LightPassCount(j.height, threads, 64);
  TaskFuncParams t{};
  t.pJob = &j;
  MP_DispatchPlan(worker, t, plan);
}

struct MoonOp {
  const uint16_t* layer;
  uint32_t width;
  int32_t a;  // trunc(k * 16384)
  float k;
  const uint16_t* Row(int y) const { return layer + size_t(uint32_t(y)) * width * 3; }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* m = row + size_t(x) * 3;
    for (int c = 0; c < 3; ++c) {
      const int64_t v = ((int64_t(m[c]) + s[c]) * a + (16384 - int64_t(a)) * s[c]) >> 14;
      d[c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* m = row + size_t(x) * 3;
    for (int c = 0; c < 3; ++c)
      E[c] = MP_MinF((1.0f - k) * S[c] + k * (S[c] + float(m[c]) * MP_U16_TO_FLOAT), 1.0f);
  }
};

}  // namespace

int MP_calcPixelMoon(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params) {
  const MP_ArgView<MP_MoonArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const auto* texture = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(MP_MOON_TEXTURE_SLOT));
  const int tw = MP_UI_GetTextureWidth(MP_MOON_TEXTURE_SLOT);
  const int th = MP_UI_GetTextureHeight(MP_MOON_TEXTURE_SLOT);
  // The moon is read as 8-bit RGB: any other layout counts as missing.
  if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureBytesPerPixel(MP_MOON_TEXTURE_SLOT) != 3)
    return MP_OUTOFMEMORY;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_LightBegin(run, MP_FRAME_ARTISTIC, args, 6);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* layer = reinterpret_cast<uint16_t*>(run.extra);
  MP_LightZero(layer, uint64_t(width) * uint64_t(height) * 3, height);

  MoonJob j{};
  j.width = width;
  j.height = height;
  j.cx = MP_TruncToRange(float(width) * named.get<"positionX">(), -(1 << 30), 1 << 30);
  j.cy = MP_TruncToRange(float(height) * named.get<"positionY">(), -(1 << 30), 1 << 30);
  const float size = MP_LightFinite(named.get<"size">(), 0.0f, 4.0f);
  const float R = float(MP_MinI(width, height)) * size * 0.5f + 1.0f;
  const double a = 2.0 * 3.14159265358979 * double(MP_LightFinite(named.get<"phase">(), -4.0f, 4.0f));
  j.light[0] = float(2.0 * std::sin(a));
  j.light[1] = float(-0.4 * std::sin(a));
  j.light[2] = float(2.0 * std::cos(a));
  j.lightLength = std::sqrt(j.light[0] * j.light[0] + j.light[1] * j.light[1] + j.light[2] * j.light[2]);
  const float c = 2.0f * MP_LightFinite(named.get<"colour">(), 0.0f, 1.0f);
  float rgb[3];
  if (c < 1.0f) {
    rgb[0] = 255.0f;
    rgb[1] = 240.0f * c + 255.0f * (1.0f - c);
    rgb[2] = 96.0f * c + 255.0f * (1.0f - c);
  } else {
    const float d = c - 1.0f;
    rgb[0] = 255.0f;
    rgb[1] = 240.0f * (1.0f - d) + 96.0f * d;
    rgb[2] = 96.0f * (1.0f - d) + 32.0f * d;
  }
  for (int k = 0; k < 3; ++k) j.tint[k] = rgb[k] / 255.0f;
  j.panorama = MP_UI_GetPanoramaMode() != 0;
  j.texture = texture;
  j.texWidth = tw;
  j.texHeight = th;
  j.layer = layer;

  j.radius = R;
  j.extent = MP_TruncToRange(R + 1.0f, 1, 1 << 20);
  RunSquare(&MoonDiscWorker, j);

  const float halo = MP_LightFinite(named.get<"halo">(), 0.0f, 4.0f);
  const float phase = (1.0f - MP_Fabs(named.get<"phase">() - 0.5f) * 2.0f) * 1.5f;
  j.radius = R * (1.0f + 6.0f * halo);
  j.extent = MP_TruncToRange(j.radius + 1.0f, 1, 1 << 20);
  j.haloGain = MP_LightFinite(phase, -2.0f, 2.0f) * 0.75f * halo;
  if (j.haloGain > 0.0f) RunSquare(&MoonHaloWorker, j);

  const float k = MP_LightFinite(named.get<"intensity">(), -4.0f, 4.0f);
  const MoonOp op{layer, uint32_t(width), MP_TruncToRange(k * 16384.0f, -65536, 65536), k};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterMoon() {
  MP_RegisterOperator("MP_calcPixelMoon", &MP_calcPixelMoon);
  MP_RegisterOperatorArgs("MP_calcPixelMoon", MP_MoonArgs);
}
