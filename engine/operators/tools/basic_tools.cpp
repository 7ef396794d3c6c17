// Brightness, contrast and gamma; sharpen and sub-sharpen. All three weigh
// or gain each pixel by values of its own position (the sharpeners by a
// luminance plane computed first), so they run in place.
#include "operators/frame/entry_check.h"
#include "operators/tools/basic_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/kernel_weights.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/row_workers.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/luminance_plane.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/tools/basic_tools_args.h"
#include "framework/operator_args_view.h"

namespace {

MP_FrameArgs Args(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* p, int layerRow,
                  int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, sb, db, p, layerRow, geometryRow};
}

// ---- Brightness, contrast and gamma -------------------------------------------

struct BasicToolsOp {
  float d, k;
  const MP_Params* params;
  // The stored value of each channel value for a pixel fully in the mask:
  // there the result depends on that value alone.
  std::vector<uint16_t> full;

  BasicToolsOp(float brightness, float contrast, const MP_Params* p) : d(brightness), k(contrast), params(p) {
    full.resize(65536);
    const float t = 1.0f * d;  // m * d at m = 1, as the effect forms it
    for (uint32_t v = 0; v < 65536; ++v) {
      const float y = MP_ClampF(((t + float(v) * MP_U16_TO_FLOAT) - 0.5f) * k + 0.5f, 0.0f, 1.0f);
      full[v] = MP_FloatToU16(MP_SharedFloatTable[int32_t(y * 65535.0f)]);
    }
  }

  int Row(int) const { return 0; }
  float Mask(const float* S) const {
    const float L = (S[1] * params->lumg + S[0] * params->lumr) + S[2] * params->lumb;
    return MP_CurveTable[uint32_t(MP_TruncToRange(L * 65535.0f, -(1 << 30), 1 << 30)) & 0xFFFFu];
  }
  // Without a layer to blend: the table for the pixels fully in the mask,
  // the same values as the effect stored.
  void Plain(int, int x, const uint16_t* s, uint16_t* out) const {
    float S[3];
    MP_detail::FrameSource<BasicToolsOp>(s, S);
    if (Mask(S) == 1.0f) {
      const uint16_t r = full[s[0]], g = full[s[1]], b = full[s[2]];
      out[0] = r, out[1] = g, out[2] = b;
      return;
    }
    float E[3];
    Effect(0, x, s, S, E);
    MP_FrameStore(out, E);
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float m = Mask(S);
    const float w = 1.0f - m;
    const float t = m * d;
    if (m == 1.0f) {
      // Fully in the mask (the usual case): the mixes by m and 1 - m below
      // give the curve's values exactly, so they are left out.
      for (int c = 0; c < 3; ++c) {
        const float y = MP_ClampF(((t + S[c]) - 0.5f) * k + 0.5f, 0.0f, 1.0f);
        E[c] = MP_SharedFloatTable[int32_t(y * 65535.0f)];
      }
      return;
    }
    for (int c = 0; c < 3; ++c) {
      const float x = S[c];
      float y = ((t + x) - 0.5f) * k + 0.5f;
      y = y * m + w * x;
      y = MP_ClampF(y, 0.0f, 1.0f);
      E[c] = m * MP_SharedFloatTable[int32_t(y * 65535.0f)] + w * x;
    }
  }
};

// ---- Sharpen ----------------------------------------------------------------------

struct PlaneRows {
  const uint16_t* up;
  const uint16_t* mid;
  const uint16_t* down;
};

PlaneRows NeighbourRows(const uint16_t* plane, int width, int height, int y) {
  const int yu = y > 0 ? y - 1 : 0;
  const int yd = y + 1 < height ? y + 1 : height - 1;
  const size_t w = size_t(width);
  return {plane + size_t(yu) * w, plane + size_t(y) * w, plane + size_t(yd) * w};
}

// A row of the sharpener: the plane's row and, per column, the least and
// the greatest of the three rows around it, so that a pixel's 3 x 3 range
// is the range of three columns.
struct SharpenRow {
  const uint16_t* mid;
  const uint16_t* low;
  const uint16_t* high;
};

struct SharpenOp {
  const uint16_t* plane;
  int width, height;
  bool panorama;
  float s;

  SharpenRow Row(int y) const {
    thread_local std::vector<uint16_t> columns;
    const size_t w = size_t(width);
    if (columns.size() < 2 * w) columns.resize(2 * w);
    const PlaneRows r = NeighbourRows(plane, width, height, y);
    uint16_t* low = columns.data();
    uint16_t* high = low + w;
    for (size_t x = 0; x < w; ++x) {
      const uint16_t a = r.up[x], b = r.mid[x], c = r.down[x];
      low[x] = std::min({a, b, c});
      high[x] = std::max({a, b, c});
    }
    return {r.mid, low, high};
  }
  // Inlined into the frame's pixel loop: called, it kept the loop waiting on
  // its stores.
  [[gnu::always_inline]] void Effect(const SharpenRow& r, int x, const uint16_t*, const float* S, float* E) const {
    int xl = x - 1, xr = x + 1;
    if (xl < 0) xl = panorama ? width - 1 : 0;
    if (xr >= width) xr = panorama ? 0 : width - 1;
    const int mn = std::min({r.low[xl], r.low[x], r.low[xr]});
    const int mx = std::max({r.high[xl], r.high[x], r.high[xr]});
    const int Y0 = r.mid[x];
    const float m = MP_CurveTable[Y0];
    if (mx - mn <= 0) {
      for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * S[c];
      return;
    }
    // A black centre in a non-flat neighbourhood has no defined gain (0 / 0):
    // it becomes black.
    if (Y0 == 0) {
      E[0] = E[1] = E[2] = 0.0f;
      return;
    }
    const float a = MP_MinF(float(mx - mn) * 0.00030518044f, 1.0f);
    const float q = float(Y0 - (mn >> 1)) / (float((mx >> 1) - (mn >> 1) + 32768) * (float(Y0) * MP_U16_TO_FLOAT));
    const float gain = (q * a + (1.0f - a)) * s + (1.0f - s);
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * (S[c] * gain);
  }
};

// ---- Sub-sharpen ------------------------------------------------------------------

struct SubSharpenOp : MP_PlainAsEffect<SubSharpenOp> {
  const uint16_t* plane;
  int width, height;
  bool panorama;
  bool areas;  // mixes by the area opacity of row 2 itself
  float s;
  int64_t w;  // neighbourhood weight, 14-bit
  int64_t wr, wg, wb;
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t* px, uint16_t* d) const {
    float o = 1.0f;
    if (areas) {
      o = MP_calcGeometryMethodOpacity(x, y, width, height, 2, params);
      if (!(o > 0.0f)) {
        d[0] = px[0], d[1] = px[1], d[2] = px[2];
        return;
      }
    }
    const int64_t Y = (int64_t(px[0]) * wr + int64_t(px[1]) * wg + int64_t(px[2]) * wb) >> 14;
    int mn = 65535, mx = 0;
    const size_t W = size_t(width);
    for (int dy = -1; dy <= 1; ++dy) {
      int yy = y + dy;
      if (yy < 0 || yy >= height) {
        if (panorama) continue;
        yy = yy < 0 ? 0 : height - 1;
      }
      const uint16_t* row = plane + size_t(yy) * W;
      for (int dx = -1; dx <= 1; ++dx) {
        int xx = x + dx;
        if (xx < 0 || xx >= width) {
          if (!panorama) continue;
          xx = xx < 0 ? width - 1 : 0;
        }
        const int v = row[xx];
        mn = v < mn ? v : mn;
        mx = v > mx ? v : mx;
      }
    }
    const int64_t base = (16384 - w) * Y;
    const float lo = float(int64_t(mn) * w + base) * 4.656684e-10f;
    const float hi = float(int64_t(mx) * w + base) * 4.656684e-10f + 0.5f;
    const float L = float(Y) * MP_U16_TO_FLOAT;
    const float gain = (1.0f - s) + (L - lo) / ((hi - lo) * (L + 0.001f)) * s;
    for (int c = 0; c < 3; ++c) {
      const float v = float(px[c]);
      // A strong gain on a dark pixel among bright ones can turn negative: 0 then.
      const float cg = MP_ClampF(v * gain, 0.0f, 65535.0f);
      d[c] = uint16_t(int32_t(o < 1.0f ? MP_ClampF((1.0f - o) * v + o * cg, 0.0f, 65535.0f) : cg));
    }
  }
};

}  // namespace

int MP_calcPixelBasicTools(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_BasicToolsArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 4, 5));
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float d = (args.get<"brightness">() - 0.5f) * 2.0f;
  const float k = args.get<"contrast">() * 2.0f;
  float e = (1.0f - args.get<"gammaCorrection">()) * 1.99f + 0.005f;
  if (e >= 1.0f) e = e * e;
  MP_FillGammaTable(e, MP_TableJobTasks());
  MP_FillCurveTable(params, args.Row<"masking">(), MP_TableJobTasks());
  MP_FrameRunPasses(run, BasicToolsOp{d, k, params});
  return MP_FrameEnd(run);
}

int MP_calcPixelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_SharpenArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_FrameBeginWithLuminance(
      run, MP_FRAME_TONAL, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3), &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  MP_RunTableJob(&MP_MT_SplineLUTRow1Worker, nullptr, params, MP_TableJobTasks());
  MP_FrameRunPasses(run, SharpenOp{plane, width, height, MP_UI_GetPanoramaMode() != 0, args.get<"strength">()});
  return MP_FrameEnd(run);
}

int MP_calcPixelSubSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SubSharpenArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_FrameBeginWithLuminance(
      run, MP_FRAME_TONAL, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, 2), &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  int64_t w = int64_t(MP_TruncToRange(args.get<"neighbourhoodWeight">() * 16384.0f, 0, 16384));
  SubSharpenOp op{};
  op.plane = plane;
  op.width = width;
  op.height = height;
  op.panorama = MP_UI_GetPanoramaMode() != 0;
  op.areas = run.blend;
  op.s = args.get<"strength">();
  op.w = w;
  op.wr = int64_t(params->lumr * 16384.0f);
  op.wg = int64_t(params->lumg * 16384.0f);
  op.wb = int64_t(params->lumb * 16384.0f);
  op.params = params;
  run.blend = false;  // its area mix is integer and exact outside: the operator's own
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterBasicTools() {
  MP_RegisterOperator("MP_calcPixelBasicTools", &MP_calcPixelBasicTools);
  MP_RegisterOperatorArgs("MP_calcPixelBasicTools", MP_BasicToolsArgs);
  MP_RegisterOperator("MP_calcPixelSharpen", &MP_calcPixelSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelSharpen", MP_SharpenArgs);
  MP_RegisterOperator("MP_calcPixelSubSharpen", &MP_calcPixelSubSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelSubSharpen", MP_SubSharpenArgs);
}
