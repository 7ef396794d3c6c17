// Relief lighting: light tuner, reflector and soft relief. The slope of a
// luminance plane around each pixel, from signed weights, is taken as a
// surface normal and lit from the user's direction.
#include "operators/colour/relief.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/frame/wrapping_blur_args.h"
#include "operators/colour/relief_args.h"
#include "framework/operator_args_view.h"

namespace {

// Signed weights and their absolute values over offsets -50..50.
float g_fSignedKernelTable[2 * MP_MAX_LT_KERNELSIZE + 1];
float g_fAbsKernelTable[2 * MP_MAX_LT_KERNELSIZE + 1];

inline float& Signed(int d) { return g_fSignedKernelTable[d + MP_MAX_LT_KERNELSIZE]; }
inline float& Abs(int d) { return g_fAbsKernelTable[d + MP_MAX_LT_KERNELSIZE]; }

// The tables have room for offsets up to 50: larger radii are limited.
int ReliefRadius(float k) {
  const int r = MP_Int(k);
  return r < 1 ? 1 : (r > MP_MAX_LT_KERNELSIZE ? MP_MAX_LT_KERNELSIZE : r);
}

void GaussianReliefWeights(int k) {
  const float kk = float(k) * float(k);
  for (int d = -k; d <= k; ++d) {
    Signed(d) = MP_SignF(float(d)) * expf(-float(d * d) / kk) / (3.1415927f * kk);
    Abs(d) = MP_Fabs(Signed(d));
  }
}

void SoftReliefWeights(int k) {
  for (int d = -k; d <= k; ++d) {
    Signed(d) = MP_SignF(float(d)) * float(k) / float(std::abs(d) + 1);
    Abs(d) = MP_Fabs(Signed(d));
  }
}

void ScaledGammaTable(float g) {
  MP_FillTableSlices([g](uint32_t first, uint32_t end) {
    for (uint32_t i = first; i < end; ++i)
      MP_SharedFloatTable[i] = powf(float(i) * MP_U16_TO_FLOAT, g) * (g * 0.5f + 1.0f);
  });
}

// The relief estimate at (x, y) over `plane`, with `L0` the centre value.
struct Relief {
  const float* plane;
  int width, height, k;
  const int16_t* lx;
  bool panorama;
  float scale;  // of the normalised slope (an empty window keeps the raw sums)

  void Estimate(int x, int y, float L0, float* dxs, float* dys) const {
    int y1 = -k, y2 = k;
    if (y - k < 0) y1 = -y;
    if (y + k >= height - 1) y2 = height - 1 - y;
    float Sx = 0, Ax = 0, Sy = 0, Ay = 0;
    for (int dy = y1; dy <= y2; ++dy) {
      // A kernel row wider than the radius would read past the weight tables.
      const int n = lx[500 + dy] < k ? lx[500 + dy] : k;
      int x1 = -n, x2 = n;
      if (!panorama) {
        if (x - n < 0) x1 = -x;
        if (x + n >= width - 1) x2 = width - 1 - x;
      }
      const float* row = plane + size_t(y + dy) * size_t(width);
      float Rs = 0;
      for (int dx = x1; dx <= x2; ++dx) {
        int cx = x + dx;
        if (panorama) cx = ((cx % width) + width) % width;
        const float diff = L0 - row[cx];
        Sx += diff * Signed(dx);
        Ax += Abs(dx);
        Rs += diff;
      }
      Sy += Rs * Signed(dy);
      Ay += float(x2 - x1 + 1) * Abs(dy);
    }
    *dxs = Ax > 0.0f ? scale * Sx / Ax : Sx;
    *dys = Ay > 0.0f ? scale * Sy / Ay : Sy;
  }
};

struct Light {
  float x, y, z, len;
};
Light MakeLight(float px, float py, float scale, float z) {
  Light l{(px - 0.5f) * scale, (py - 0.5f) * scale, z, 0.0f};
  l.len = sqrtf(l.x * l.x + l.y * l.y + l.z * l.z);
  return l;
}

struct LightTunerOp {
  Relief relief;
  Light light;
  int Row(int y) const { return y; }
  float Factor(int x, int y) const {
    float dx, dy;
    relief.Estimate(x, y, relief.plane[size_t(y) * size_t(relief.width) + size_t(x)], &dx, &dy);
    const float c = (dx * light.x + dy * light.y + light.z) / (sqrtf(dx * dx + dy * dy + 1.0f) * light.len);
    return MP_SharedFloatTable[uint32_t(MP_Int(MP_Fabs(c) * 65535.0f)) & 0xFFFFu];
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float f = Factor(x, y);
    uint16_t o[3];
    for (int c = 0; c < 3; ++c) o[c] = uint16_t(MP_Int(MP_MinF(f * float(s[c]), 65535.0f)));
    d[0] = o[0], d[1] = o[1], d[2] = o[2];
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float f = Factor(x, y);
    for (int c = 0; c < 3; ++c) E[c] = f * S[c];
  }
};

struct ReflectorOp {
  Relief relief;
  Light light;
  float Rn[3];
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float L0 = relief.plane[size_t(y) * size_t(relief.width) + size_t(x)];
    float dx, dy;
    relief.Estimate(x, y, L0, &dx, &dy);
    const float c =
        (dx * light.x + dy * light.y + 0.125f * light.z) / (sqrtf(dx * dx + dy * dy + 0.015625f) * light.len);
    const float m = powf(MP_Fabs(c), 4.001f) * (4.001f * 0.5f + 1.0f) * (0.95f * L0) * light.len;
    for (int i = 0; i < 3; ++i) E[i] = S[i] + Rn[i] * m;
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int i = 0; i < 3; ++i) S[i] = float(s[i]) * MP_U16_TO_FLOAT;
    Effect(y, x, s, S, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(MP_ClampF(E[i], 0.0f, 1.0f) * 65535.0f));
  }
};

inline float Lum(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

struct SoftReliefOp {
  Relief relief;
  Light light;
  float s;
  float Q[3];
  const MP_Params* params;
  int Row(int y) const { return y; }
  // The colour towards X + Q with the luminance of X, weighted by s, over F.
  void Tint(const float* X, const float* F, float* out) const {
    float N[3] = {X[0] + Q[0], X[1] + Q[1], X[2] + Q[2]};
    const float len = sqrtf(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    for (float& n : N) n = len > 0.0f ? n / len : 0.57734996f;
    const float k = s * Lum(params, X) / (Lum(params, N) + 0.001f);
    for (int i = 0; i < 3; ++i) out[i] = k * N[i] + (1.0f - s) * F[i];
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    float dx, dy;
    relief.Estimate(x, y, Lum(params, S), &dx, &dy);
    const float c = (dx * light.x + dy * light.y + light.z) / (sqrtf(dx * dx + dy * dy + 1.0f) * light.len);
    const float f = MP_SharedFloatTable[uint32_t(std::abs(MP_Int(c * 65535.0f))) & 0xFFFFu];
    const float F[3] = {f * S[0], f * S[1], f * S[2]};
    float R1[3], R2[3];
    Tint(F, F, R1);
    Tint(R1, F, R2);
    for (int i = 0; i < 3; ++i) E[i] = MP_ClampF(R2[i], 0.0f, 1.0f);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int i = 0; i < 3; ++i) S[i] = float(s[i]) * MP_U16_TO_FLOAT;
    Effect(y, x, s, S, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(E[i] * 65535.0f));
  }
};

constexpr MP_FramePolicy kReliefFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                         MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

float* PlaneBuffer(int width, int height, uint64_t bytesPerPixel) {
  uint64_t bytes;
  if (width < 1 || height < 1 || __builtin_mul_overflow(uint64_t(width) * uint64_t(height), bytesPerPixel, &bytes))
    return nullptr;
  return static_cast<float*>(MP_GetScratchBuffer(bytes));
}

void FloatLuminancePlane(const uint16_t* src, float* plane, int width, int height, MP_Params* params) {
  MP_FrameJob job;
  job.width = width;
  job.height = height;
  job.source = src;
  job.plane = plane;
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_FloatLuminanceWorker2, t, uint32_t(height), MP_UI_GetIdealThreadCount());
}

Relief MakeRelief(const float* plane, int width, int height, int k, const MP_Params* params, float scale = 1.0f) {
  return Relief{plane, width, height, k, params->lx, MP_UI_GetPanoramaMode() != 0, scale};
}

float Radius(const MP_Params* p, float v) { return v * p->previewscalingfactor * p->unit_kernel_multiplier; }

}  // namespace

int MP_calcPixelLightTuner(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_LightTunerArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float* plane = PlaneBuffer(width, height, 4);
  if (!plane) return MP_OUTOFMEMORY;
  const int k = ReliefRadius(Radius(params, args.get<"radius">() * 50.0f));
  const float g = args.get<"strength">() * 2.0f + 0.001f;
  const Light light = MakeLight(args.get<"lightDirectionX">(), args.get<"lightDirectionY">(), 0.5f, 0.1f);
  return MP_RunColourFrame(
      kReliefFrame,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                   args.AreasRow()},
      [&](const MP_FrameRun&) {
        FloatLuminancePlane(src, plane, width, height, params);
        GaussianReliefWeights(k);
        ScaledGammaTable(g);
      },
      [&](const MP_FrameRun&) {
        return LightTunerOp{MakeRelief(plane, width, height, k, params), light};
      });
}

int MP_calcPixelAddReflector(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_AddReflectorArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float* plane = PlaneBuffer(width, height, 4);
  if (!plane) return MP_OUTOFMEMORY;
  const int k = ReliefRadius(Radius(params, 25.0f));
  const Light light = MakeLight(args.get<"lightDirectionX">(), args.get<"lightDirectionY">(), 0.5f, 0.15f);
  return MP_RunColourFrame(
      kReliefFrame,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                   args.AreasRow()},
      [&](const MP_FrameRun&) {
        FloatLuminancePlane(src, plane, width, height, params);
        GaussianReliefWeights(k);
      },
      [&](const MP_FrameRun&) {
        ReflectorOp op{MakeRelief(plane, width, height, k, params), light, {}};
        const float c[3] = {args.get<"reflectorColourRed">(), args.get<"reflectorColourGreen">(),
                            args.get<"reflectorColourBlue">()};
        const float mx = MP_MaxF(c[0], MP_MaxF(c[1], c[2])) + 0.001f;
        for (int i = 0; i < 3; ++i) op.Rn[i] = c[i] / mx;
        return op;
      });
}

int MP_calcPixelSoftRelief(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_SoftReliefArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float* plane = PlaneBuffer(width, height, 6);
  if (!plane) return MP_OUTOFMEMORY;
  auto* half = reinterpret_cast<uint16_t*>(plane + size_t(width) * size_t(height));
  const int k = ReliefRadius(Radius(params, args.get<"radius">() * 50.0f));
  const float g = args.get<"strength">() * 1.5f + 0.001f;
  const float b = args.get<"softening">() * 0.05f + 0.001f;
  const int r = MP_Int(float(MP_MaxI(width, height)) * b * 0.5f);
  const Light light = MakeLight(args.get<"lightDirectionX">(), args.get<"lightDirectionY">(), 0.95f, 0.1f);
  return MP_RunColourFrame(
      kReliefFrame,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                   args.AreasRow()},
      [&](const MP_FrameRun&) {
        const uint32_t wr = uint32_t(MP_Int(params->lumr * 16384.0f)),
                       wg = uint32_t(MP_Int(params->lumg * 16384.0f)),
                       wb = uint32_t(MP_Int(params->lumb * 16384.0f));
        const size_t w = size_t(width);
        MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
          for (size_t i = y0 * w; i < y1 * w; ++i)
            half[i] = uint16_t((src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 15);
        });
        if (r >= 1) {
          MP_Params blur;
          std::memset(&blur, 0, sizeof(blur));
          const MP_ArgBlock<MP_WrappingBlurArgs> block(&blur);
          block.set<"radius">(float(2 * r)), block.set<"passes">(2.0f);
          auto* h16 = reinterpret_cast<int16_t*>(half);
          MP_BlurShortBuffer(width, height, h16, h16, 2, 2, &blur);
        }
        MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
          for (size_t i = y0 * w; i < y1 * w; ++i) plane[i] = float(half[i]) * (1.0f / 32768.0f);
        });
        SoftReliefWeights(k);
        ScaledGammaTable(g);
      },
      [&](const MP_FrameRun&) {
        SoftReliefOp op{MakeRelief(plane, width, height, k, params, 40.0f), light, args.get<"tint">(), {}, params};
        op.Q[0] = args.get<"tintColourRed">(), op.Q[1] = args.get<"tintColourGreen">();
        op.Q[2] = args.get<"tintColourBlue">();
        return op;
      });
}

void MP_RegisterRelief() {
  MP_RegisterOperator("MP_calcPixelLightTuner", &MP_calcPixelLightTuner);
  MP_RegisterOperatorArgs("MP_calcPixelLightTuner", MP_LightTunerArgs);
  MP_RegisterOperator("MP_calcPixelAddReflector", &MP_calcPixelAddReflector);
  MP_RegisterOperatorArgs("MP_calcPixelAddReflector", MP_AddReflectorArgs);
  MP_RegisterOperator("MP_calcPixelSoftRelief", &MP_calcPixelSoftRelief);
  MP_RegisterOperatorArgs("MP_calcPixelSoftRelief", MP_SoftReliefArgs);
}
