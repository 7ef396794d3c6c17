// Geometric, colour-class and network masks of the mask run.
#include "operators/frame/entry_check.h"
#include "operators/masks/mask_geometry.h"

#include <cmath>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_types.h"
#include "framework/mask_blocks.h"
#include "operators/masks/mask_frame.h"
#include "framework/sp_mask_ops.h"
#include "operators/families.h"
#include "framework/operator_args_view.h"
#include "operators/masks/mask_geometry_args.h"

namespace {

MP_MaskDepthMapFn g_depthMap = nullptr;
MP_MaskSkyMapFn g_skyMap = nullptr;

enum class Shape { Gradient, Vignette, ExpVignette, Skin, Sky, Grass };

struct ShapeJob {
  Shape shape;
  const uint16_t* source;
  uint16_t* own;
  int width, height;
  float x1, y1, x2, y2;  // line, or the centre in x1, y1
  float extent;          // gradient extent E, or vignette radius R
  float exponent;        // exponential vignette X
  float tolerance;       // colour classes
  float horizon;         // sky
};

inline uint16_t ToMask(float v) { return uint16_t(MP_TruncToRange(v * 65535.0f, 0, 65535)); }

void ShapeRows(const ShapeJob& j, uint32_t first, uint32_t end) {
  const int w = j.width;
  const float invW = 1.0f / float(w), invH = 1.0f / float(j.height);
  constexpr float k = MP_U16_TO_FLOAT;
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    uint16_t* out = j.own + size_t(y) * size_t(w);
    switch (j.shape) {
      case Shape::Gradient: {
        const float v = float(y) / float(j.height);
        const float dx = j.x2 - j.x1, dy = j.y2 - j.y1;
        float q = dx * dx + dy * dy;
        if (q <= 0.0f) q = 0.001f;
        const float kk = 0.99f - 0.99f * j.extent;
        const float e = 0.25f + 0.75f * j.extent;
        float u = 0.0f;
        for (int x = 0; x < w; ++x, u += invW) {
          const float t = ((u - j.x1) * dx + (v - j.y1) * dy) / q;
          const float ex = u - j.x1 - t * dx, ey = v - j.y1 - t * dy;
          const float g = MP_MinF(1.0f, powf(ex * ex + ey * ey, e));
          out[x] = ToMask(MP_MaxF(0.0f, 1.0f - g - kk) / (1.0f - kk));
        }
        break;
      }
      case Shape::Vignette:
      case Shape::ExpVignette: {
        const float s = 1.0f / (sqrtf(2.0f) * j.extent + 0.01f);
        const float dv = (float(y) * invH - j.y1) * s;
        for (int x = 0; x < w; ++x) {
          const float du = (float(x) * invW - j.x1) * s;
          float d = j.shape == Shape::Vignette ? du * du + dv * dv
                                               : powf(MP_Fabs(du), j.exponent) + powf(MP_Fabs(dv), j.exponent);
          d = MP_MinF(d, 1.0f);
          out[x] = ToMask(1.0f - sqrtf(d));
        }
        break;
      }
      default: {
        float fade = 1.0f;
        if (j.shape == Shape::Sky) {
          const float h0 = MP_MaxF(0.001f, j.horizon), v = float(y) / float(j.height);
          const float r = v / h0, r2 = r * r;
          fade = v < h0 ? 1.0f - r2 * r2 : 0.0f;
        }
        const uint16_t* px = j.source + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, px += 3) {
          float h, s, v;
          MP_RGBtoHSV(float(px[0]) * k, float(px[1]) * k, float(px[2]) * k, &h, &s, &v);
          float weight = j.shape == Shape::Skin  ? MP_GetSkinColorWeight(h, s, v, j.tolerance)
                         : j.shape == Shape::Sky ? MP_GetSkyColorWeight(h, s, v, j.tolerance)
                                                 : MP_GetGrassColorWeight(h, s, v, j.tolerance);
          out[x] = ToMask(j.shape == Shape::Sky ? fade * weight : weight);
        }
        break;
      }
    }
  }
}

// The pass-wise split: P = max(1, trunc(height / (64 T))) passes of J bands,
// band ends floor(height * (q J + i) / (J P)) in integers.
void RunShape(const ShapeJob& j) {
  const int T = MP_UI_GetIdealThreadCount();
  const int J = MP_MaskOperatorBands();
  const int P = MP_MaxI(1, j.height / (64 * T));
  MP_BandPlan plan;
  plan.total = uint32_t(j.height);
  plan.bands = J * P;
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) { ShapeRows(j, f, e); });
}

// What follows the own mask: fade, squeeze, invert flags and smoothing.
struct Tail {
  int invert = 0;
  int show = 0;
  bool squeeze = false;    // in geometry mask mode 1
  float fade = 1.0f;       // below 1: MP_MT_ScaleMask
  bool classTail = false;  // median and blur before the invert
  float radius = 0.0f;
  bool stretch = false;  // the AI masks stretch their map
};

// The planes of the call and the source copied in; `job` (when given) is
// set up for a row worker of `shape` into the own mask.
int Begin(int width, int height, const uint16_t* src, uint16_t* dst, MP_Params* p, MP_MaskPlanes* planes,
          ShapeJob* job = nullptr, Shape shape = Shape::Gradient) {
  const int rc = MP_GetMaskPlanes(width, height, planes);
  if (rc != MP_SUCCESS) return rc;
  MP_MaskCopySource(width, height, src, dst);
  if (job) {
    *job = ShapeJob{};
    job->shape = shape, job->source = src, job->own = planes->own, job->width = width, job->height = height;
  }
  return MP_SUCCESS;
}

int Finish(const Tail& t, int width, int height, uint16_t* dst, const MP_MaskPlanes& planes, MP_Params* p) {
  uint16_t* G2 = planes.own;
  if (t.classTail) {
    MP_MT_CalcSPGrey16Median(1, width, height, G2);
    MP_MT_BlurMask(G2, width, height, t.radius);
    if (t.stretch) MP_MT_StretchMask(G2, width, height, p);
  }
  MP_MT_InvertMask(G2, width, height, t.invert, p);
  if (t.squeeze && MP_UI_GetGeometryMaskMode() == 1) MP_MT_SqueezeMaskSideBySide(G2, width, height, p);
  MP_MT_ScaleMask(G2, width, height, t.fade, p);
  MP_MT_MinimumMask(planes.combined, G2, width, height, p);
  MP_MT_ShowMask(dst, planes.combined, width, height, t.show, p);
  return MP_SUCCESS;
}

// The gradient and the vignettes: their table `Table` gives the extent or
// radius, the invert and show switches and the line or centre.
template <Shape S, const auto& Table>
int Geometric(int width, int height, uint16_t* src, uint16_t* dst, MP_Params* p) {
  const MP_ArgView<Table> args(p);
  MP_MaskPlanes planes{};
  ShapeJob j;
  const int rc = Begin(width, height, src, dst, p, &planes, &j, S);
  if (rc != MP_SUCCESS) return rc;
  if constexpr (S == Shape::Gradient) {
    j.extent = args.template get<"extent">();
    const float* line = args.template cells<"gradientX1">();
    static_assert(MP_ArgView<Table>::template Column<"gradientY2">() == 3);
    j.x1 = line[0], j.y1 = line[1], j.x2 = line[2], j.y2 = line[3];
  } else if constexpr (S == Shape::Vignette) {
    j.extent = args.template get<"radius">();
    j.x1 = args.template get<"centreX">(), j.y1 = args.template get<"centreY">();
  } else {
    j.extent = args.template get<"radius">();
    const float x = args.template get<"shape">() + 1.0f;
    j.exponent = x * x;
    j.x1 = args.template get<"positionX">(), j.y1 = args.template get<"positionY">();
  }
  RunShape(j);
  Tail t;
  t.invert = MP_MaskInvertFlag(args.template get<"maskInvert">());
  t.show = MP_MaskShowWeight(args.template get<"maskShow">());
  t.squeeze = true;
  if constexpr (&Table[0] == &MP_MaskExpVignetteSourceArgs[0]) t.fade = args.template get<"fade">();
  return Finish(t, width, height, dst, planes, p);
}

// The colour-class masks: tolerance, smoothing, invert and show switches;
// the sky adds its horizon.
template <Shape S, const auto& Table>
int ColourClass(bool protect, int width, int height, uint16_t* src, uint16_t* dst, MP_Params* p) {
  const MP_ArgView<Table> args(p);
  MP_MaskPlanes planes{};
  ShapeJob j;
  const int rc = Begin(width, height, src, dst, p, &planes, &j, S);
  if (rc != MP_SUCCESS) return rc;
  j.tolerance = powf(args.template get<"tolerance">(), 0.75f);
  if constexpr (S == Shape::Sky) j.horizon = args.template get<"centreY">();
  RunShape(j);
  if (protect) MP_MT_InvertMask(planes.own, width, height, 1, p);
  Tail t;
  t.classTail = true;
  t.radius = MP_MaskSmoothRadius(p, args.template get<"maskSmooth">());
  t.invert = MP_MaskInvertFlag(args.template get<"maskInvert">());
  t.show = MP_MaskShowWeight(args.template get<"maskShow">());
  return Finish(t, width, height, dst, planes, p);
}

// The masks from a network's map: depth or sky.
template <const auto& Table>
int Network(int width, int height, uint16_t* src, uint16_t* dst, MP_Params* p) {
  constexpr bool depth = &Table[0] == &MP_MaskAIDepthmapArgs[0];
  const MP_ArgView<Table> args(p);
  MP_MaskPlanes planes{};
  const int rc = Begin(width, height, src, dst, p, &planes);
  if (rc != MP_SUCCESS) return rc;
  int mapped = MP_ZEROPOINTER;
  if constexpr (depth) {
    if (g_depthMap)
      mapped = g_depthMap(args.template get<"depth">(), args.template get<"maskSmooth">(), width, height, src,
                          planes.own, p, 0, 0.0f, 0.0f);
  } else if (g_skyMap) {
    mapped = g_skyMap(args.template get<"strength">(), width, height, src, planes.own, p, 0, 0.0f, 0.0f);
  }
  // Without a model (or its work memory) the own mask selects everything,
  // rather than whatever an earlier mask operator left in G2.
  if (mapped != MP_SUCCESS) {
    uint16_t* own = planes.own;
    MP_ParallelBands(uint32_t(height), MP_MaskOperatorBands(), [&](uint32_t f, uint32_t e, uint32_t) {
      for (size_t i = size_t(f) * size_t(width); i < size_t(e) * size_t(width); ++i) own[i] = 65535;
    });
  }
  Tail t;
  t.classTail = true;
  t.stretch = true;
  t.radius = args.template get<"maskSmooth">() * (depth ? 5.0f : 50.0f) * p->previewscalingfactor;
  t.invert = MP_MaskInvertFlag(args.template get<"maskInvert">());
  t.show = MP_MaskShowWeight(args.template get<"maskShow">());
  return Finish(t, width, height, dst, planes, p);
}

}  // namespace

void MP_SetMaskNetworkMaps(MP_MaskDepthMapFn depth, MP_MaskSkyMapFn sky) {
  g_depthMap = depth;
  g_skyMap = sky;
}

#define SHAPE_OPERATOR(fn, call)                                                                         \
  int fn(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {                  \
    if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code; \
    return call;                                                                                         \
  }

SHAPE_OPERATOR(MP_calcPixelMaskGradient,
               (Geometric<Shape::Gradient, MP_MaskGradientArgs>(width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskVignette,
               (Geometric<Shape::Vignette, MP_MaskVignetteArgs>(width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskExpVignette,
               (Geometric<Shape::ExpVignette, MP_MaskExpVignetteArgs>(width, height, src, dst, p)))
SHAPE_OPERATOR(MP_CalcMaskExpVignetteSource,
               (Geometric<Shape::ExpVignette, MP_MaskExpVignetteSourceArgs>(width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskSkin,
               (ColourClass<Shape::Skin, MP_MaskSkinArgs>(false, width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskProtectSkin,
               (ColourClass<Shape::Skin, MP_MaskProtectSkinArgs>(true, width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskSky, (ColourClass<Shape::Sky, MP_MaskSkyArgs>(false, width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskGrass,
               (ColourClass<Shape::Grass, MP_MaskGrassArgs>(false, width, height, src, dst, p)))
SHAPE_OPERATOR(MP_calcPixelMaskAIDepthmap, Network<MP_MaskAIDepthmapArgs>(width, height, src, dst, p))
SHAPE_OPERATOR(MP_calcPixelMaskAISky, Network<MP_MaskAISkyArgs>(width, height, src, dst, p))

void MP_RegisterGeometryMasks() {
  MP_RegisterOperator("MP_calcPixelMaskGradient", &MP_calcPixelMaskGradient);
  MP_RegisterOperatorArgs("MP_calcPixelMaskGradient", MP_MaskGradientArgs);
  MP_RegisterOperator("MP_calcPixelMaskVignette", &MP_calcPixelMaskVignette);
  MP_RegisterOperatorArgs("MP_calcPixelMaskVignette", MP_MaskVignetteArgs);
  MP_RegisterOperator("MP_calcPixelMaskExpVignette", &MP_calcPixelMaskExpVignette);
  MP_RegisterOperatorArgs("MP_calcPixelMaskExpVignette", MP_MaskExpVignetteArgs);
  MP_RegisterOperator("MP_calcPixelMaskSkin", &MP_calcPixelMaskSkin);
  MP_RegisterOperatorArgs("MP_calcPixelMaskSkin", MP_MaskSkinArgs);
  MP_RegisterOperator("MP_calcPixelMaskProtectSkin", &MP_calcPixelMaskProtectSkin);
  MP_RegisterOperatorArgs("MP_calcPixelMaskProtectSkin", MP_MaskProtectSkinArgs);
  MP_RegisterOperator("MP_calcPixelMaskSky", &MP_calcPixelMaskSky);
  MP_RegisterOperatorArgs("MP_calcPixelMaskSky", MP_MaskSkyArgs);
  MP_RegisterOperator("MP_calcPixelMaskGrass", &MP_calcPixelMaskGrass);
  MP_RegisterOperatorArgs("MP_calcPixelMaskGrass", MP_MaskGrassArgs);
  MP_RegisterOperator("MP_calcPixelMaskAIDepthmap", &MP_calcPixelMaskAIDepthmap);
  MP_RegisterOperatorArgs("MP_calcPixelMaskAIDepthmap", MP_MaskAIDepthmapArgs);
  MP_RegisterOperator("MP_calcPixelMaskAISky", &MP_calcPixelMaskAISky);
  MP_RegisterOperatorArgs("MP_calcPixelMaskAISky", MP_MaskAISkyArgs);
}
