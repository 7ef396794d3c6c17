#include "operators/geometry/plane_warps.h"

#include <immintrin.h>

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "framework/operator_args_view.h"
#include "operators/geometry/plane_warps_args.h"

namespace {

// What the four share: centre in pixels, picture size.
struct WarpBase {
  float cx, cy;
  float W, H;
  int width, height;
};

// The centre of the warp with table `Table`.
template <const auto& Table>
WarpBase MakeBase(int width, int height, const MP_Params* params) {
  const MP_ArgView<Table> args(params);
  return {float(width) * args.template get<"centreX">(),
          float(height) * args.template get<"centreY">(),
          float(width),
          float(height),
          width,
          height};
}

// Zoom, then a logarithmic tilt along y (one logarithm per row) and along x.
struct PerspectiveMap {
  WarpBase b;
  float s, ky, kx;

  // The row's zoomed and tilted y (Y2) and its offset from the centre.
  struct RowState {
    float fy, Y2, dY2;
  };
  RowState Row(int y) const {
    const float Y1 = (float(y) - b.cy) * s + b.cy;
    const float fy = std::log(1.0f + (Y1 - b.cy) * ky / b.H);
    const float Y2 = Y1 - (Y1 - b.cy) * fy;
    return {fy, Y2, Y2 - b.cy};
  }
  bool Source(const RowState& r, int x, float* sx, float* sy) const {
    const float X1 = (float(x) - b.cx) * s + b.cx;
    const float X2 = X1 - (X1 - b.cx) * r.fy;
    const float fx = std::log(1.0f + (X2 - b.cx) * kx / b.W);
    *sx = X2 - (X2 - b.cx) * fx;
    *sy = r.Y2 - r.dY2 * fx;
    return MP_InsidePicture(*sx, *sy, b.width, b.height);
  }
  // Source's steps in 8 lanes around the library logarithm of each pixel
  // (kept exact: no vector logarithm gives the library's last bit).
  __attribute__((target("avx2"))) void PointsAvx2(const RowState& r, int x0, float* sx, float* sy) const {
    const __m256 cx = _mm256_set1_ps(b.cx), vs = _mm256_set1_ps(s), fy = _mm256_set1_ps(r.fy);
    const __m256 vkx = _mm256_set1_ps(kx), vW = _mm256_set1_ps(b.W), one = _mm256_set1_ps(1.0f);
    const __m256 Y2 = _mm256_set1_ps(r.Y2), dY2 = _mm256_set1_ps(r.dY2);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    alignas(32) float arg[8];
    for (int k = 0; k < kRemapRun; k += 8) {
      const __m256 x = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + k), lane));
      const __m256 X1 = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(x, cx), vs), cx);
      const __m256 X2 = _mm256_sub_ps(X1, _mm256_mul_ps(_mm256_sub_ps(X1, cx), fy));
      const __m256 dX2 = _mm256_sub_ps(X2, cx);
      _mm256_store_ps(arg, _mm256_add_ps(one, _mm256_div_ps(_mm256_mul_ps(dX2, vkx), vW)));
      for (float& a : arg) a = std::log(a);
      const __m256 fx = _mm256_load_ps(arg);
      _mm256_store_ps(sx + k, _mm256_sub_ps(X2, _mm256_mul_ps(dX2, fx)));
      _mm256_store_ps(sy + k, _mm256_sub_ps(Y2, _mm256_mul_ps(dY2, fx)));
    }
  }
};

struct ScissorMap {
  WarpBase b;
  float s, qy, qx;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    const float dx = float(x) - b.cx, dy = float(y) - b.cy;
    *sx = (dx + dy * qx * b.W / b.H) * s + b.cx;
    *sy = (dy + dx * qy * b.H / b.W) * s + b.cy;
    return MP_InsidePicture(*sx, *sy, b.width, b.height);
  }
};

struct StretchMap {
  WarpBase b;
  float s, ty, tx;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    *sx = (float(x) - b.cx) * (1.0f + tx) * s + b.cx;
    *sy = (float(y) - b.cy) * (1.0f + ty) * s + b.cy;
    return MP_InsidePicture(*sx, *sy, b.width, b.height);
  }
};

// A flat-topped push away from (or pull toward) the centre within radius R.
struct MagnetMap {
  WarpBase b;
  float a, zoom, R;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    float X = float(x), Y = float(y);
    float vx = b.cx - X, vy = b.cy - Y;
    const float d2 = vx * vx + vy * vy;
    // Radius 0 displaces nothing (and would divide 0 by 0 at the centre).
    if (R > 0.0f && d2 <= R * R) {
      const float d = std::sqrt(d2);
      if (d > 0.0f) {
        vx /= d;
        vy /= d;
      }
      float t = std::fabs((d / R - 0.5f) * 2.0f);
      t *= t;
      t *= t;
      t *= t;
      const float m = (1.0f - t) * R * a;
      X = X + m * vx;
      Y = Y + m * vy;
    }
    *sx = (X - b.cx) / zoom + b.cx;
    *sy = (Y - b.cy) / zoom + b.cy;
    return MP_InsidePicture(*sx, *sy, b.width, b.height);
  }
};

// The four warps place their layer and areas rows alike.
using WarpArgs = MP_ArgView<MP_PerspectiveArgs>;
template <const auto& Table>
constexpr bool kWarpRows =
    MP_ArgView<Table>::LayerRow() == WarpArgs::LayerRow() && MP_ArgView<Table>::AreasRow() == WarpArgs::AreasRow();
static_assert(kWarpRows<MP_ScissorArgs> && kWarpRows<MP_StretchArgs> && kWarpRows<MP_MagnetArgs>);

template <class Map>
int RunWarp(const Map& map, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
            int dstPixelBytes, MP_Params* params) {
  const MP_RemapOp<Map> op{map, src, width, height};
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, WarpArgs::LayerRow(), WarpArgs::AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

}  // namespace

int MP_calcPixelPerspective(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_PerspectiveArgs> p(params);
  const PerspectiveMap m{MakeBase<MP_PerspectiveArgs>(width, height, params), 1.0f / (p.get<"zoom">() + 1.0f),
                         -(p.get<"verticalTilt">() - 0.5f), -(p.get<"horizontalTilt">() - 0.5f)};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelScissor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_ScissorArgs> p(params);
  const ScissorMap m{MakeBase<MP_ScissorArgs>(width, height, params), 1.0f / (p.get<"zoom">() + 1.0f),
                     0.5f - p.get<"verticalShear">(), p.get<"horizontalShear">() - 0.5f};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStretch(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_StretchArgs> p(params);
  const StretchMap m{MakeBase<MP_StretchArgs>(width, height, params), 1.0f / (p.get<"zoom">() + 1.0f),
                     0.5f - p.get<"verticalStretch">(), 0.5f - p.get<"horizontalStretch">()};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelMagnet(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_MagnetArgs> p(params);
  const float a = (p.get<"strength">() * 2.0f - 1.0f) * 0.05f;
  const float R = MP_MinF(float(width), float(height)) * p.get<"size">();
  const MagnetMap m{MakeBase<MP_MagnetArgs>(width, height, params), a, p.get<"zoom">() + 1.0f, R};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterPlaneWarps() {
  MP_RegisterOperator("MP_calcPixelPerspective", &MP_calcPixelPerspective);
  MP_RegisterOperatorArgs("MP_calcPixelPerspective", MP_PerspectiveArgs);
  MP_RegisterOperator("MP_calcPixelScissor", &MP_calcPixelScissor);
  MP_RegisterOperatorArgs("MP_calcPixelScissor", MP_ScissorArgs);
  MP_RegisterOperator("MP_calcPixelStretch", &MP_calcPixelStretch);
  MP_RegisterOperatorArgs("MP_calcPixelStretch", MP_StretchArgs);
  MP_RegisterOperator("MP_calcPixelMagnet", &MP_calcPixelMagnet);
  MP_RegisterOperatorArgs("MP_calcPixelMagnet", MP_MagnetArgs);
}
