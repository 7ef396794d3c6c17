#include "operators/artistic/cubify_ornament.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "image/display.h"
#include "mp_params.h"
#include "operators/frame/relief_tables.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/cubify_ornament_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kSpriteShade = 2.2888533e-5f;  // 1.5 / 65535: 43690 leaves the colour

// ---- Cubify --------------------------------------------------------------------

struct CubeLayout {
  int s, d;  // cube size, step
  float q;   // own-colour weight
};

// Lays the cubes row by row on the calling thread into `cubes` (cleared).
void LayCubes(const CubeLayout& L, const MP_TextureView& sheet, int w, int h, const uint16_t* src,
              uint16_t* cubes) {
  const int d = L.d, s = L.s;
  const uint16_t* tex = sheet.rgb48();
  const size_t tw = size_t(sheet.width);
  const int sheetRow = 64 * (s - 1);
  int r = 0;
  for (int yc = -2 * d; yc < h + 2 * d; yc += 2 * d - s, r ^= 1) {
    for (int xc = (r - 2) * d; xc < (r + 2) * d + w; xc += 2 * d) {
      const int ya = MP_MaxI(0, yc - d), yb = MP_MinI(h, yc + d);
      const int xa = MP_MaxI(0, xc - d), xb = MP_MinI(w, xc + d);
      if (ya >= yb || xa >= xb) continue;
      const auto sprite = [&](int x, int y) {
        return tex + (size_t(y - yc + d + sheetRow) * tw + size_t(x - xc + d)) * 3;
      };
      uint64_t sum[3] = {0, 0, 0}, count = 0;
      for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
          if (sprite(x, y)[0] == 0) continue;
          const uint16_t* p = src + (size_t(y) * size_t(w) + size_t(x)) * 3;
          sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
          ++count;
        }
      float mean[3] = {0, 0, 0};
      if (count > 0)
        for (int c = 0; c < 3; ++c) mean[c] = float(uint32_t(sum[c] / count));
      for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
          const uint16_t* t = sprite(x, y);
          if (t[0] == 0) continue;
          const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
          for (int c = 0; c < 3; ++c) {
            const float v = (float(src[i + c]) * L.q + (1.0f - L.q) * mean[c]) * (float(t[c]) * kSpriteShade);
            cubes[i + c] = uint16_t(MP_TruncToRange(MP_MinF(v, 65535.0f), 0, 65535));
          }
        }
    }
  }
}

// The cube picture mixed into the source by the brightness curve.
struct CubifyOp {
  const uint16_t* cubes;
  int width;

  const uint16_t* Row(int y) const { return cubes + size_t(y) * size_t(width) * 3; }
  void Effect(const uint16_t* row, int x, const uint16_t* s, const float*, float* E) const {
    const uint16_t* cube = row + size_t(x) * 3;
    const float sum = float(s[0]) + float(s[1]) + float(s[2]);
    const float wgt = MP_SharedFloatTable[uint32_t(MP_TruncToRange(sum * 0.33333f, 0, INT32_MAX)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c)
      E[c] = MP_MinF(1.0f, (float(cube[c]) * wgt + (1.0f - wgt) * float(s[c])) * MP_U16_TO_FLOAT);
  }
};

// ---- Ornament ------------------------------------------------------------------

constexpr int kOrnamentSamples = 100000;  // capacity of the radius and taper arrays
constexpr float kPi = 3.1415927f;
constexpr float kDrift = 2e-5f;
constexpr int kOrnamentBands = 16;  // sample bands per stroke pass

struct OrnamentJob {
  std::atomic<uint16_t>* mask;  // the running maximum of every stamp
  const float* R;
  const float* A;
  int width, height;
  float a0;
  int curves;
  float f[6];
};

inline void RaiseTo(std::atomic<uint16_t>& cell, uint16_t v) {
  uint16_t old = cell.load(std::memory_order_relaxed);
  while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
  }
}

// Stamps the curve samples [iFirstRow, iEndRow) of every curve, mirrored at
// both axes and (transposed) at the diagonal.
void OrnamentStrokeWorker(TaskFuncParams t) {
  const auto& job = *static_cast<const OrnamentJob*>(t.pJob);
  const int w = job.width, h = job.height;
  const auto stamp = [&](int x, int y, uint16_t v) {
    if (x < w && y < h) {
      RaiseTo(job.mask[size_t(y) * size_t(w) + size_t(x)], v);
      RaiseTo(job.mask[size_t(y) * size_t(w) + size_t(w - 1 - x)], v);
      RaiseTo(job.mask[size_t(h - 1 - y) * size_t(w) + size_t(x)], v);
      RaiseTo(job.mask[size_t(h - 1 - y) * size_t(w) + size_t(w - 1 - x)], v);
    }
    if (x < h && y < w) {
      RaiseTo(job.mask[size_t(x) * size_t(w) + size_t(y)], v);
      RaiseTo(job.mask[size_t(x) * size_t(w) + size_t(w - 1 - y)], v);
      RaiseTo(job.mask[size_t(h - 1 - x) * size_t(w) + size_t(y)], v);
      RaiseTo(job.mask[size_t(h - 1 - x) * size_t(w) + size_t(w - 1 - y)], v);
    }
  };
  for (int j = 0; j < job.curves; ++j) {
    const float u = float(j) / float(job.curves);
    const float g = (float(j) * 0.5f + 1.9f) * u + 1.0f;
    const float a = (u + 0.5f) * job.a0;
    const float speed = g * kDrift * kPi;
    const float wx1 = speed * job.f[0], wx2 = speed * job.f[2], wx3 = speed * job.f[4];
    const float wy1 = speed * job.f[3], wy2 = speed * job.f[1], wy3 = speed * job.f[5];
    float lastX = -1e8f, lastY = -1e8f;
    for (uint32_t ti = t.iFirstRow; ti < t.iEndRow; ++ti) {
      const float tf = float(ti);
      const float X =
          (0.4f * std::sin(tf * wx1) + tf * kDrift + 0.2f * std::sin(tf * wx2) + 0.1f * std::sin(tf * wx3)) *
          (a * 0.5f) * float(w);
      const float Y = (0.2f * std::sin(tf * wy1) + 0.4f * std::sin(tf * wy2) + 0.1f * std::sin(tf * wy3)) *
                      (a * 0.25f) * job.A[ti] * float(h);
      if (std::fabs(X - lastX) <= 0.5f && std::fabs(Y - lastY) <= 0.5f) continue;
      lastX = X, lastY = Y;
      const float r = job.R[ti], r2 = r * r;
      if (!(r2 > 0.0f)) continue;  // a zero radius stamps nothing
      const int reach = MP_TruncToRange(r + 0.5f, 0, 1 << 20);
      const int cx = MP_TruncToRange(X, -(1 << 28), 1 << 28), cy = MP_TruncToRange(Y, -(1 << 28), 1 << 28);
      // Only points below max(w, h) can land in the picture, directly or transposed.
      const int last = MP_MaxI(w, h) - 1;
      for (int y = MP_MaxI(cy - reach, 0); y <= MP_MinI(cy + reach, last); ++y)
        for (int x = MP_MaxI(cx - reach, 0); x <= MP_MinI(cx + reach, last); ++x) {
          const float dd = (float(x) - X) * (float(x) - X) + (float(y) - Y) * (float(y) - Y);
          if (!(dd < r2)) continue;
          stamp(x, y, uint16_t(MP_SharedIntLUT[MP_TruncToRange(dd * 65535.0f / r2, 0, 65535)]));
        }
    }
  }
}

struct OrnamentOp {
  const uint16_t* mask;
  int width;
  float colour[3];
  uint32_t colour16[3];  // trunc(colour * 65535)

  const uint16_t* Row(int y) const { return mask + size_t(y) * size_t(width); }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint32_t m = uint32_t(row[x]) >> 2;
    for (int c = 0; c < 3; ++c) d[c] = uint16_t((uint32_t(s[c]) * (16384u - m) + m * colour16[c]) >> 14);
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float mf = float(row[x]) * MP_U16_TO_FLOAT;
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - mf) * S[c] + mf * colour[c];
  }
};

constexpr MP_FramePolicy kOrnamentFinal = [] {
  MP_FramePolicy p = MP_FRAME_ARTISTIC;
  p.progress = MP_ProgressCadence::Never;
  return p;
}();

}  // namespace

int MP_calcPixelCubify(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_CubifyArgs> p(params);
  CubeLayout L{};
  L.s = MP_TruncToRange(p.get<"cubeSize">() * 7.0f + 1.0f, 1, 8);
  L.q = p.get<"ownColour">();
  const int e = MP_TruncToRange(p.get<"distance">() * 8.0f + 0.05f, 0, 8);
  L.d = e + 2 * L.s + 1;
  // The sprite window of this cube size must lie inside the sheet.
  MP_TextureView sheet;
  if (!MP_TextureSlotView(MP_CUBE_TEXTURE_SLOT, 6, &sheet) || sheet.width < 2 * L.d ||
      sheet.height < 64 * (L.s - 1) + 2 * L.d)
    return MP_OUTOFMEMORY;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  MP_FrameRun run;
  uint64_t bytes = 0;
  const uint64_t pixelBytes = uint64_t(dstPixelBytes > 0 ? dstPixelBytes : 6);
  if (__builtin_mul_overflow(uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0), pixelBytes,
                             &bytes))
    return MP_OUTOFMEMORY;
  const int rc = MP_FrameBegin(run, MP_FRAME_ARTISTIC, args, bytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* cubes = reinterpret_cast<uint16_t*>(run.extra);
  MP_FillSharedCurveTable(params, p.Row<"brightness">(), MP_UI_GetIdealThreadCount());
  std::memset(cubes, 0, size_t(width) * size_t(height) * 6);
  LayCubes(L, sheet, width, height, src, cubes);
  MP_FrameRunPasses(run, CubifyOp{cubes, width});
  return MP_FrameEnd(run);
}

int MP_calcPixelOrnament(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_OrnamentArgs> p(params);
  // The counts and sizes as rows in 0..1 give them: row values beyond must not
  // reach past the arrays (1..75001 samples) nor stamp endlessly.
  const float r0 = MP_ClampF(p.get<"density">(), 0.0f, 1.0f), r1 = MP_ClampF(p.get<"brushSize">(), 0.0f, 1.0f);
  const float r2 = MP_ClampF(p.get<"amplitude">(), 0.0f, 1.0f), r3 = MP_ClampF(p.get<"curveCount">(), 0.0f, 1.0f);
  const float samples = r0 * 50000.0f * (r2 * 1.5f) + 1.0f;
  const int M = MP_TruncToRange(samples, 1, kOrnamentSamples);
  const float Mf = samples;
  const float b = (r1 * 49.0f + 1.0f) * params->previewscalingfactor;
  const float a0 = r2 * 1.5f;
  const int N = MP_TruncToRange(r3 * 39.0f + 1.1f, 1, 40);
  const float fs = (p.get<"frequency">() * 2.0f + 0.05f) * 2.0f;
  const float k = p.get<"taper">();
  const int variant = MP_TruncToRange(p.get<"variant">() * 10000.0f, 0, 10000);

  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  MP_FrameRun run;
  const uint64_t maskBytes = MP_PlaneBytes(width, height);
  std::unique_ptr<float[]> R(new (std::nothrow) float[kOrnamentSamples]);
  std::unique_ptr<float[]> A(new (std::nothrow) float[kOrnamentSamples]);
  if (!R || !A) return MP_OUTOFMEMORY;
  const int rc = MP_FrameBegin(run, kOrnamentFinal, args, maskBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* mask = reinterpret_cast<uint16_t*>(run.extra);
  static_assert(sizeof(std::atomic<uint16_t>) == sizeof(uint16_t) && std::atomic<uint16_t>::is_always_lock_free);

  MP_SetRandomSeed(int(0x87654321u));
  for (int i = 0; i <= variant; ++i) {
    const int hi = MP_GetRandom() & 0x7FFF, lo = MP_GetRandom() & 0x7FFF;
    MP_SetRandomSeed(hi * 65536 + lo);
  }
  std::memset(mask, 0, size_t(maskBytes));
  float U[6];
  for (float& u : U) u = float(MP_GetRandom() & 0x7FFF) / 32767.0f;
  OrnamentJob job{};
  job.mask = reinterpret_cast<std::atomic<uint16_t>*>(mask);
  job.width = width;
  job.height = height;
  job.a0 = a0;
  job.curves = N;
  job.f[0] = (U[0] * 0.75f + 0.25f) * fs;
  job.f[1] = (U[1] * 0.75f + 0.25f) * fs;
  job.f[2] = (U[2] * 1.5f + 0.5f) * fs;
  job.f[3] = (U[3] * 1.5f + 0.5f) * fs;
  job.f[4] = (U[4] * 2.0f + 1.0f) * fs;
  job.f[5] = (U[5] * 2.0f + 1.0f) * fs;
  const float step = 1.0f / Mf;
  for (int t = 0; t < M; ++t) {
    const float u = float(t) * step;
    R[t] = std::sqrt(std::sin(u * kPi)) * b;
    A[t] = (1.0f - std::pow(u, 0.25f)) * k + (1.0f - k);
  }
  job.R = R.get();
  job.A = A.get();
  MP_ParallelBands(65536u, MP_MinI(16, MP_UI_GetIdealThreadCount()), [](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i)
      MP_SharedIntLUT[i] = int32_t(std::sqrt(1.0f - std::sqrt(float(i) * MP_U16_TO_FLOAT)) * 65535.0f);
  });

  // Four passes of 16 sample bands whatever the thread count: each band's
  // first sample always stamps, so the band ends shape the ornament. The
  // mask ends as the maximum of all stamps. Started here for the progress
  // report after each pass.
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  const float fM = float(M), bands = float(4 * kOrnamentBands);
  for (int pass = 0; pass < 4; ++pass) {
    const float base = float(pass) * 0.25f * fM;
    for (int j = 0; j < kOrnamentBands; ++j) {
      const uint32_t first = uint32_t(MP_TruncToRange(float(j) * fM / bands + base, 0, M));
      const uint32_t end = uint32_t(MP_TruncToRange(float(j + 1) * fM / bands + base, 0, M));
      if (end <= first) continue;
      tmpl.iFirstRow = first;
      tmpl.iEndRow = end;
      MP_StartTask(&OrnamentStrokeWorker, &tmpl);
    }
    MP_WaitForTasks();
    ProgressUpdate(g_iProgressStepId, float(pass + 1) * 0.25f * g_fProgressScale + g_fProgressBase);
  }

  OrnamentOp op{
      mask, width, {p.get<"tintColourRed">(), p.get<"tintColourGreen">(), p.get<"tintColourBlue">()}, {}};
  for (int c = 0; c < 3; ++c) op.colour16[c] = uint32_t(MP_TruncToRange(op.colour[c] * 65535.0f, 0, 65535));
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterCubifyOrnament() {
  MP_RegisterOperator("MP_calcPixelCubify", &MP_calcPixelCubify);
  MP_RegisterOperatorArgs("MP_calcPixelCubify", MP_CubifyArgs);
  MP_RegisterOperator("MP_calcPixelOrnament", &MP_calcPixelOrnament);
  MP_RegisterOperatorArgs("MP_calcPixelOrnament", MP_OrnamentArgs);
}
