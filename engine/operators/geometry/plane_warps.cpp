#include "operators/geometry/plane_warps.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/geometry/geometry_frame.h"

namespace {

// What the four share: centre in pixels, picture size.
struct WarpBase {
  float cx, cy;
  float W, H;
  int width, height;
};

WarpBase MakeBase(int width, int height, const MP_Params* params) {
  return {float(width) * params->p[3][0], float(height) * params->p[3][1], float(width),
          float(height), width, height};
}

// Zoom, then a logarithmic tilt along y (one logarithm per row) and along x.
struct PerspectiveMap {
  WarpBase b;
  float s, ky, kx;

  struct RowState {
    float Y1, fy;
  };
  RowState Row(int y) const {
    const float Y1 = (float(y) - b.cy) * s + b.cy;
    return {Y1, std::log(1.0f + (Y1 - b.cy) * ky / b.H)};
  }
  bool Source(const RowState& r, int x, float* sx, float* sy) const {
    const float X1 = (float(x) - b.cx) * s + b.cx;
    const float X2 = X1 - (X1 - b.cx) * r.fy;
    const float Y2 = r.Y1 - (r.Y1 - b.cy) * r.fy;
    const float fx = std::log(1.0f + (X2 - b.cx) * kx / b.W);
    *sx = X2 - (X2 - b.cx) * fx;
    *sy = Y2 - (Y2 - b.cy) * fx;
    return MP_InsidePicture(*sx, *sy, b.width, b.height);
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

template <class Map>
int RunWarp(const Map& map, int width, int height, uint16_t* src, uint16_t* dst,
            int srcPixelBytes, int dstPixelBytes, MP_Params* params) {
  const MP_RemapOp<Map> op{map, src, width, height};
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 4, 5};
  return MP_RunGeometryFrame(args, [] {}, op);
}

}  // namespace

int MP_calcPixelPerspective(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const PerspectiveMap m{MakeBase(width, height, params), 1.0f / (p[2][0] + 1.0f),
                         -(p[0][0] - 0.5f), -(p[1][0] - 0.5f)};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelScissor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                        int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const ScissorMap m{MakeBase(width, height, params), 1.0f / (p[2][0] + 1.0f), 0.5f - p[1][0],
                     p[0][0] - 0.5f};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStretch(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                        int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const StretchMap m{MakeBase(width, height, params), 1.0f / (p[2][0] + 1.0f), 0.5f - p[1][0],
                     0.5f - p[0][0]};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelMagnet(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                       int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const float a = (p[0][0] * 2.0f - 1.0f) * 0.05f;
  const float R = MP_MinF(float(width), float(height)) * p[1][0];
  const MagnetMap m{MakeBase(width, height, params), a, p[2][0] + 1.0f, R};
  return RunWarp(m, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterPlaneWarps() {
  MP_RegisterOperator("MP_calcPixelPerspective", &MP_calcPixelPerspective);
  MP_RegisterOperator("MP_calcPixelScissor", &MP_calcPixelScissor);
  MP_RegisterOperator("MP_calcPixelStretch", &MP_calcPixelStretch);
  MP_RegisterOperator("MP_calcPixelMagnet", &MP_calcPixelMagnet);
}
