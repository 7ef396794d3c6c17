#include "operators/artistic/underwater_mandelbrot.h"

#include <cmath>
#include <cstring>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/underwater_mandelbrot_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- UnderWater

constexpr int kUnderWaterLayerRow = 1;
constexpr int kUnderWaterGeometryRow = 2;

// clamp(v, 0, 1) that maps NaN to 0 instead of passing it on.
inline float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// 14-bit absorption factors of one row: red, green, blue.
struct WaterRow {
  uint32_t fr, fg, fb;
};

struct UnderWaterOp {
  float depth;
  float height;

  static uint32_t Factor(float v) { return 16384u - uint32_t(Clamp01(v) * 16384.0f); }

  WaterRow Row(int y) const {
    const float t = float(y) / height * 0.2f + depth;
    return {Factor(t * 1.5f), Factor((t - 0.25f) * 1.5f), Factor((t - 0.5f) * 1.5f)};
  }
  void Plain(const WaterRow& f, int, const uint16_t* s, uint16_t* d) const {
    const uint32_t r = (uint32_t(s[0]) * f.fr) >> 14;
    const uint32_t g = (uint32_t(s[1]) * f.fg) >> 14;
    const uint32_t b = (uint32_t(s[2]) * f.fb) >> 14;
    d[0] = uint16_t(r);
    d[1] = uint16_t(g);
    d[2] = uint16_t(b);
  }
  void Effect(const WaterRow& f, int, const uint16_t* s, const float*, float* e) const {
    e[0] = float((uint32_t(s[0]) * f.fr) >> 14) * MP_U16_TO_FLOAT;
    e[1] = float((uint32_t(s[1]) * f.fg) >> 14) * MP_U16_TO_FLOAT;
    e[2] = float((uint32_t(s[2]) * f.fb) >> 14) * MP_U16_TO_FLOAT;
  }
};

// ---------------------------------------------------------------- Mandelbrot

constexpr int kMandelbrotLayerRow = 8;
constexpr int kMandelbrotGeometryRow = 9;

// Eight fixed passes with progress after each: a pixel may take up to
// alias^2 x maxiter iterations, so the progress must keep moving.
constexpr MP_FramePolicy kMandelbrotPolicy = {MP_PassRule::Fixed, 8, MP_BandEndRule::SinglePrecision,
                                              MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

struct MandelbrotOp {
  int maxiter;
  int alias;
  float offset;
  float spread;
  float twirl;
  float base[3];  // colour scaled so that its largest channel is 1
  float cminX, cminY, pw, ph;

  // b(q): a triangle wave of period 2 between 1 and 0.
  float Band(float q) const {
    float u = std::fmod(q + offset, 2.0f);
    if (u > 1.0f) u = 2.0f - u;
    return 1.0f - u;
  }

  void Pixel(int x, int y, float* out) const {
    float sum[3] = {0.0f, 0.0f, 0.0f};
    const float falias = float(alias);
    for (int yy = 0; yy < alias; ++yy) {
      float cy = cminY + (float(y) + float(yy) / falias) * ph;
      if (MP_Fabs(cy) < ph / 2.0f) cy = 0.0f;  // hit the real axis exactly
      for (int xx = 0; xx < alias; ++xx) {
        const float cx = cminX + (float(x) + float(xx) / falias) * pw;
        float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
        float kx = 1.0f, ky = 1.0f;  // saved orbit point for the cycle check
        int iter = 0, m = 1, n = 0;
        while (iter < maxiter && zx2 + zy2 < 4.0f) {
          zy = 2.0f * zx * zy + cy;
          zx = zx2 - zy2 + cx;
          zx2 = zx * zx;
          zy2 = zy * zy;
          if (MP_Fabs(zx - kx) < 1e-8f && MP_Fabs(zy - ky) < 1e-8f) {
            iter = maxiter + 1;  // periodic orbit: inside the set
            break;
          }
          if (++n == m) {
            n = 0;
            ++m;
            kx = zx;
            ky = zy;
          }
          ++iter;
        }
        if (iter < maxiter) {
          const float fi = float(iter);
          sum[0] += Band(fi / (spread * twirl)) * base[0];
          sum[1] += Band(fi / spread) * base[1];
          sum[2] += Band(fi / (spread * (2.0f - twirl))) * base[2];
        }
      }
    }
    const float samples = float(alias * alias);
    out[0] = sum[0] / samples;
    out[1] = sum[1] / samples;
    out[2] = sum[2] / samples;
  }

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    float c[3];
    Pixel(x, y, c);
    MP_FrameStore(d, c);
  }
  void Effect(int y, int x, const uint16_t*, const float*, float* e) const { Pixel(x, y, e); }
};

MandelbrotOp MakeMandelbrot(int width, int height, const MP_Params& params) {
  const MP_ArgView<MP_MandelbrotArgs> p(&params);
  MandelbrotOp op{};
  // The iteration and supersampling counts are held to their ranges (16 to
  // 10000, 1 to 10): they are loop counts.
  op.maxiter = MP_TruncToRange(p.get<"iterations">() * 9984.0f + 16.0f, 16, 10000);
  const float mag = (powf(p.get<"magnification">(), 3.0f) * 649900.0f + 100.0f) / 100.0f;
  op.offset = p.get<"colourOffset">() * 2.0f;
  op.spread = 64.0f + powf(p.get<"colourBands">(), 1.5f) * 1024.0f;
  op.twirl = 0.2f + p.get<"colourRotation">() * 1.6f;
  op.alias = MP_TruncToRange(p.get<"edgeSmoothing">() * 9.0f + 1.0f + 0.001f, 1, 10);
  const float aspect = float(width) / float(height);
  const float px = p.get<"centreX">() * 3.3f - 2.3f;
  const float py = p.get<"centreY">() * 3.3f / aspect - 1.65f / aspect;
  const float colr = p.get<"colourRed">() + 0.001f;
  const float colg = p.get<"colourGreen">() + 0.001f;
  const float colb = p.get<"colourBlue">() + 0.001f;

  op.cminX = px - 1.65f / mag;
  const float cmaxX = px + 1.65f / mag;
  op.cminY = py - 1.65f / aspect / mag;
  const float cmaxY = py + 1.65f / aspect / mag;
  op.pw = (cmaxX - op.cminX) / float(width);
  op.ph = (cmaxY - op.cminY) / float(height);
  float v = MP_MaxF(MP_MaxF(colr, colg), colb);
  if (v <= 0.0f) v = 0.001f;
  op.base[0] = colr / v;
  op.base[1] = colg / v;
  op.base[2] = colb / v;
  return op;
}

}  // namespace

int MP_calcPixelUnderWater(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_UnderWaterArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const UnderWaterOp op{named.get<"depth">(), float(height)};
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kUnderWaterLayerRow, kUnderWaterGeometryRow};
  return MP_RunFrame(MP_FRAME_ARTISTIC, args, op);
}

int MP_calcPixelMandelbrot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kMandelbrotLayerRow, kMandelbrotGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kMandelbrotPolicy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const MandelbrotOp op = MakeMandelbrot(width, height, *params);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterUnderWaterMandelbrot() {
  MP_RegisterOperator("MP_calcPixelUnderWater", &MP_calcPixelUnderWater);
  MP_RegisterOperatorArgs("MP_calcPixelUnderWater", MP_UnderWaterArgs);
  MP_RegisterOperator("MP_calcPixelMandelbrot", &MP_calcPixelMandelbrot);
  MP_RegisterOperatorArgs("MP_calcPixelMandelbrot", MP_MandelbrotArgs);
}
