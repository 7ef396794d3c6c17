// RAW geometry correction. Arguments (0.5 neutral except `scale`, the centre
// and `automaticFit`): `lensDistortion`, `verticalPerspective` /
// `horizontalPerspective`, `rotation` (+-20 degrees), `scale` (the scale - 1),
// `aspect`, `shiftX` / `shiftY`, `centreX` / `centreY` as fractions of the
// size, `automaticFit`, `trapezoidAndStretchCorrections`. Values are held to 0..1 so that the
// perspective logarithms keep positive arguments. Every output pixel maps
// back into the source and samples it bilinearly; outside is black.

#include "operators/enhance/raw_geometry.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/enhance/raw_geometry_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A slider's value held to 0..1.
float Unit(float v) { return MP_ClampF(v, 0.0f, 1.0f); }

bool Inside(const MP_RawGeometry& g, float X, float Y) {
  return X >= 0.0f && X < g.W - 1.0f && Y >= 0.0f && Y < g.H - 1.0f;
}

struct GeometryOp : MP_PlainAsEffect<GeometryOp> {
  MP_RawGeometry g;
  const uint16_t* source;
  int width, height;

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    float X, Y;
    MP_RawGeometryMap(g, float(x), float(y), &X, &Y);
    if (!Inside(g, X, Y)) {
      d[0] = d[1] = d[2] = 0;
      return;
    }
    float v[3];
    MP_SampleRGB48BilinearF(v, X, Y, width, height, source);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(v[c] * 65535.0f));
  }
};

// Border pixels of rows [first, end) that map outside the source, counted
// until the first one.
int CountOutside(const MP_RawGeometry& g, int width, int height, uint32_t first, uint32_t end) {
  int count = 0;
  for (uint32_t yy = first; yy < end && count == 0; ++yy) {
    const int y = int(yy);
    auto test = [&](int x) {
      float X, Y;
      MP_RawGeometryMap(g, float(x), float(y), &X, &Y);
      if (!Inside(g, X, Y)) ++count;
    };
    if (y == 0 || y == height - 1) {
      for (int x = 0; x < width; ++x) test(x);
    } else {
      test(0);
      if (width > 1) test(width - 1);
    }
  }
  return count;
}

// Whether some border pixel maps outside at scale s, in the frame's passes
// of 64 rows per thread; stops after the first pass that finds one.
bool BorderLeavesSource(MP_RawGeometry g, float s, int width, int height) {
  g.scale = s;
  const int T = MP_MinI(64, MP_UI_GetIdealThreadCount());
  const float q = float(height) / float(64 * MP_UI_GetIdealThreadCount());
  const int P = q >= 1.0f ? int(q) : 1;
  int counters[64] = {};
  for (int p = 0; p < P; ++p) {
    const uint32_t r0 = uint32_t(int64_t(height) * p / P), r1 = uint32_t(int64_t(height) * (p + 1) / P);
    for (int& c : counters) c = 0;  // a band that does not run counts nothing
    MP_BandPlan plan;
    plan.first = r0;
    plan.total = r1 - r0;
    plan.bands = T;
    MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t band) {
      counters[band] = CountOutside(g, width, height, f, e);
    });
    int sum = 0;
    for (int c : counters) sum += c;
    if (sum > 0) return true;
  }
  return false;
}

}  // namespace

MP_RawGeometry MP_RawGeometryFromParams(const MP_Params* p, int width, int height) {
  const MP_ArgView<MP_RAWGeometryArgs> args(p);
  MP_RawGeometry g{};
  g.W = float(width);
  g.H = float(height);
  const float p0 = Unit(args.get<"lensDistortion">());
  g.distort = p0 != 0.5f;
  g.pincushion = p0 > 0.5f;
  if (g.distort) {
    const float a = MP_Fabs(p0 - 0.5f);
    const float u = (0.5f * MP_SignF(p0 - 0.5f) * MP_Pow(2.0f * a, 0.5f) + 0.5f) - 0.5f;
    const float k = 9.5f * MP_Pow(2.0f * MP_Fabs(u), 0.25f);
    g.D = 10.0f - MP_Fabs(k);
    const float b = 2.0f * a;
    g.g = 1.0f / (b * b * b * b * 0.4f + 1.0f);
    if (g.pincushion) g.g = 1.0f / g.g;
  }
  g.pv = (Unit(args.get<"verticalPerspective">()) - 0.5f) / g.H;
  g.ph = (Unit(args.get<"horizontalPerspective">()) - 0.5f) / g.W;
  g.theta0 = ((1.0f - (Unit(args.get<"rotation">()) - 0.5f) / 9.0f + 0.5f) - 0.75f) * 2.0f * kPi;
  g.scale = Unit(args.get<"scale">()) + 1.0f;
  g.E = 1.0f + (Unit(args.get<"aspect">()) - 0.5f) * 2.0f * 0.2f;
  g.sx = g.W * (Unit(args.get<"shiftX">()) - 0.5f) * 2.0f * 0.2f;
  g.sy = g.H * (Unit(args.get<"shiftY">()) - 0.5f) * 2.0f * 0.2f;
  g.cx = g.W * Unit(args.get<"centreX">());
  g.cy = g.H * Unit(args.get<"centreY">());
  for (int i = 0; i < 4; ++i)
    g.t[i] = (1.0f - Unit(args.cellAt<"trapezoidAndStretchCorrections">(i)) - 0.5f) * 2.0f;
  return g;
}

void MP_RawGeometryMap(const MP_RawGeometry& g, float x, float y, float* outX, float* outY) {
  const float W = g.W, H = g.H, cx = g.cx, cy = g.cy;
  float x1 = x, y1 = y;
  if (g.distort) {
    const float m = MP_MinF(W, H);
    const float dx = (x - cx) / m, dy = (y - cy) / m;
    const float r = sqrtf(dx * dx + dy * dy + g.D * g.D);
    float f = g.pincushion ? g.D / r : r / g.D;
    f = f * g.g;
    x1 = (x - W / 2.0f) * f + W / 2.0f;
    y1 = (y - H / 2.0f) * f + H / 2.0f;
  }
  const float a = MP_Log((y1 - cy) * g.pv + 1.0f);
  const float y2 = y1 - (y1 - cy) * a;
  const float x2 = x1 - (x1 - cx) * a;
  const float b = MP_Log((x2 - cx) * g.ph + 1.0f);
  const float u = x2 - (x2 - cx) * b - cx;
  const float v = y2 - (y2 - cy) * b - cy;
  const float rho = sqrtf(v * v + u * u) * (1.0f / g.scale) * 0.9995f;
  const float phi = atan2f(v, u) + g.theta0;
  float X = cx - rho * sinf(phi);
  float Y = rho * cosf(phi) + cy;

  const float t0 = g.t[0], t1 = g.t[1], t2 = g.t[2], t3 = g.t[3];
  if (t0 < 0.0f) {
    const float a0 = -t0;
    Y = (2.0f / (2.0f - Y / H) - 1.0f) * a0 * H + (1.0f - a0) * Y;
    const float e = (1.0f - Y / H) * (W * 0.25f * a0);
    X = (W - e - e) * (X / W) + e;
  } else if (t0 > 0.0f) {
    Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * t0 * H + (1.0f - t0) * Y;
    const float e = W * 0.25f * t0 * (Y / H);
    X = (W - e - e) * (X / W) + e;
  }
  if (t1 < 0.0f) {
    const float a1 = -t1;
    X = (2.0f / (2.0f - X / W) - 1.0f) * a1 * W + (1.0f - a1) * X;
    const float e = (1.0f - X / W) * (H * 0.25f * a1);
    Y = (H - e - e) * (Y / H) + e;
  } else if (t1 > 0.0f) {
    X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * t1 * W + (1.0f - t1) * X;
    const float e = H * 0.25f * t1 * (X / W);
    Y = (H - e - e) * (Y / H) + e;
  }
  if (t2 < 0.0f) {
    Y = H - (1.0f + 0.5f * t2) * (H - Y);
  } else if (t2 > 0.0f) {
    Y = Y * (1.0f - 0.5f * t2);
  }
  if (t3 < 0.0f) {
    X = W - (1.0f + 0.5f * t3) * (W - X);
  } else if (t3 > 0.0f) {
    X = X * (1.0f - 0.5f * t3);
  }
  *outX = (X - cx) / g.E + cx - g.sx;
  *outY = (Y - cy) * g.E + cy - g.sy;
}

float MP_RawGeometryFitScale(const MP_RawGeometry& g, int width, int height) {
  // From a strong magnification down by halving steps to the smallest scale
  // whose output border maps inside the source.
  float best = 5.01f, s = 5.01f, step = 5.0f;
  for (int i = 0; i < 20; ++i) {
    if (BorderLeavesSource(g, s, width, height)) {
      step = MP_Fabs(step);
    } else {
      best = s;
      step = -MP_Fabs(step);
    }
    s = s + step;
    step = step * 0.5f;
  }
  return best;
}

bool MP_RawGeometryBorderInside(MP_RawGeometry g, float scale, int width, int height) {
  return !BorderLeavesSource(g, scale, width, height);
}

int MP_calcPixelRAWGeometry(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_RAWGeometryArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN, args);
  if (rc != MP_SUCCESS || run.empty) return rc;

  GeometryOp op{};
  op.g = MP_RawGeometryFromParams(params, width, height);
  op.source = src;
  op.width = width;
  op.height = height;
  const float best = int(named.get<"automaticFit">()) != 0 ? MP_RawGeometryFitScale(op.g, width, height) : 1.0f;
  op.g.scale = (Unit(named.get<"scale">()) + 1.0f) - 1.0f + best;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterRAWGeometry() {
  MP_RegisterOperator("MP_calcPixelRAWGeometry", &MP_calcPixelRAWGeometry);
  MP_RegisterOperatorArgs("MP_calcPixelRAWGeometry", MP_RAWGeometryArgs);
}
