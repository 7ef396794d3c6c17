#include "operators/geometry/offset_trapez_mirror.h"

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/offset_trapez_mirror_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---- Offset: a cyclic shift, sampled with wrap-around --------------------------

struct OffsetOp {
  const uint16_t* src;
  int width, height;
  float shiftX, shiftY;  // pixels

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    uint32_t r, g, b;
    MP_SampleRGB48BilinearWrapU32(float(x) + shiftX, float(y) + shiftY, width, height, src, &r, &g, &b);
    d[0] = uint16_t(r);
    d[1] = uint16_t(g);
    d[2] = uint16_t(b);
  }
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const {
    MP_SampleRGB48BilinearWrapF(E, float(x) + shiftX, float(y) + shiftY, width, height, src);
  }
};

// ---- Trapez: keystones and one-sided stretches of the sampling point ------------

struct TrapezMap {
  float a, b, c, d;  // vertical and horizontal keystone, vertical and horizontal stretch
  float W, H;
  int width, height;

  // Without a horizontal keystone the rows' own steps (the vertical keystone
  // and stretch) are taken once per row: the same values, fewer operations.
  struct RowState {
    int y;
    float Y;  // the row's source row (no horizontal keystone)
    float m;  // the vertical keystone's inset of the row
  };
  RowState Row(int y) const {
    RowState r{y, float(y), 0.0f};
    if (b != 0.0f) return r;
    r.Y = KeystoneRow(float(y), &r.m);
    r.Y = StretchRow(r.Y);
    return r;
  }

  float KeystoneRow(float Y, float* m) const {
    if (a < 0.0f) {
      const float A = -a;
      Y = (2.0f / (2.0f - Y / H) - 1.0f) * A * H + (1.0f - A) * Y;
      *m = (1.0f - Y / H) * W * 0.25f * A;
    } else if (a > 0.0f) {
      Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * a * H + (1.0f - a) * Y;
      *m = W * 0.25f * a * Y / H;
    } else {
      *m = 0.0f;
    }
    return Y;
  }
  float StretchRow(float Y) const {
    if (c < 0.0f) return H - (1.0f - 0.5f * -c) * (H - Y);
    if (c > 0.0f) return Y * (1.0f - 0.5f * c);
    return Y;
  }
  // The column steps of a pixel: vertical keystone inset, then stretch.
  template <bool Keystone, int Stretch>
  float Column(float X, float m) const {
    if constexpr (Keystone) X = (W - 2.0f * m) * X / W + m;
    if constexpr (Stretch < 0) X = W - (1.0f - 0.5f * -d) * (W - X);
    if constexpr (Stretch > 0) X = X * (1.0f - 0.5f * d);
    return X;
  }

  bool Source(const RowState& row, int x, float* sx, float* sy) const {
    if (b == 0.0f) {
      const float X = float(x);
      float r;
      if (a < 0.0f || a > 0.0f)
        r = d < 0.0f   ? Column<true, -1>(X, row.m)
            : d > 0.0f ? Column<true, 1>(X, row.m)
                       : Column<true, 0>(X, row.m);
      else r = d < 0.0f ? Column<false, -1>(X, 0.0f) : d > 0.0f ? Column<false, 1>(X, 0.0f) : X;
      *sx = r;
      *sy = row.Y;
      return MP_InsidePicture(*sx, *sy, width, height);
    }
    float X = float(x), Y = float(row.y);
    float m;
    Y = KeystoneRow(Y, &m);
    if (a < 0.0f || a > 0.0f) X = (W - 2.0f * m) * X / W + m;
    if (b < 0.0f) {
      const float B = -b;
      X = (2.0f / (2.0f - X / W) - 1.0f) * B * W + (1.0f - B) * X;
      const float n = (1.0f - X / W) * H * 0.25f * B;
      Y = (H - 2.0f * n) * Y / H + n;
    } else if (b > 0.0f) {
      X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * b * W + (1.0f - b) * X;
      const float n = H * 0.25f * b * X / W;
      Y = (H - 2.0f * n) * Y / H + n;
    }
    Y = StretchRow(Y);
    if (d < 0.0f) X = Column<false, -1>(X, 0.0f);
    else if (d > 0.0f) X = Column<false, 1>(X, 0.0f);
    *sx = X;
    *sy = Y;
    return MP_InsidePicture(X, Y, width, height);
  }

  template <bool Keystone, int Stretch>
  void ColumnRun(const RowState& row, int x0, float* sx, float* sy) const {
    for (int k = 0; k < kRemapRun; ++k) {
      sx[k] = Column<Keystone, Stretch>(float(x0 + k), row.m);
      sy[k] = row.Y;
    }
  }
  void Points(const RowState& row, int x0, float* sx, float* sy) const {
    if (b != 0.0f) {
      for (int k = 0; k < kRemapRun; ++k) Source(row, x0 + k, &sx[k], &sy[k]);
      return;
    }
    const int s = d < 0.0f ? -1 : d > 0.0f ? 1 : 0;
    if (a < 0.0f || a > 0.0f) {
      if (s < 0) ColumnRun<true, -1>(row, x0, sx, sy);
      else if (s > 0) ColumnRun<true, 1>(row, x0, sx, sy);
      else ColumnRun<true, 0>(row, x0, sx, sy);
    } else {
      if (s < 0) ColumnRun<false, -1>(row, x0, sx, sy);
      else if (s > 0) ColumnRun<false, 1>(row, x0, sx, sy);
      else ColumnRun<false, 0>(row, x0, sx, sy);
    }
  }
};

// ---- Mirrors: one side of an axis mirrored onto the other, fully or mixed -------

template <bool Horizontal>
struct MirrorOp {
  const uint16_t* src;
  int width, height;
  int axis;  // X0 (HorMirror) or Y0 (VerMirror)
  float m;   // -1..1

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int pos = Horizontal ? x : y;
    const int size = Horizontal ? width : height;
    const int mirrored = 2 * axis - pos;
    float amount = 0.0f;
    if (m < 0.0f && pos < axis && mirrored < size) amount = -m;
    else if (m > 0.0f && pos > axis && mirrored >= 0) amount = m;
    if (amount == 0.0f) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const uint16_t* q = Horizontal ? src + (size_t(y) * size_t(width) + size_t(mirrored)) * 3
                                   : src + (size_t(mirrored) * size_t(width) + size_t(x)) * 3;
    for (int k = 0; k < 3; ++k) E[k] = float(q[k]) * MP_U16_TO_FLOAT * amount + (1.0f - amount) * S[k];
  }
};

template <bool Horizontal>
int RunMirror(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
              MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  static_assert(MP_SameArgLayout(MP_HorMirrorArgs, MP_VerMirrorArgs));
  const MP_ArgView<MP_HorMirrorArgs> p(params);
  MirrorOp<Horizontal> op{};
  op.src = src;
  op.width = width;
  op.height = height;
  op.axis = Horizontal ? MP_detail::SaturatingTrunc(float(width) * p.get<"axisX">())
                       : MP_detail::SaturatingTrunc(float(height) * p.get<"axisY">());
  op.m = p.get<"mirroring">() * 2.0f - 1.0f;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

// ---- Dissolve -----------------------------------------------------------------

constexpr int kDissolveBands = 16;

// One pass of 16 fixed bands, no progress: Dissolve's iterations and its
// final blend. The band ends are trunc(b * h / 16).
constexpr MP_FramePolicy kDissolveBlend = {MP_PassRule::Fixed,
                                           1,
                                           MP_BandEndRule::SinglePrecision,
                                           MP_ProgressCadence::Never,
                                           MP_FrameOutput::Direct,
                                           MP_WorkerChoice::Auto,
                                           MP_BandSplit::Rows,
                                           0,
                                           kDissolveBands};

struct DissolveJob {
  const uint16_t* read;
  uint16_t* write;
  int width, height;
  int weight;  // own-colour share in 1/256 (0..64)
  uint32_t state[kDissolveBands];
};

// Scatters the rows of a band: each pixel takes a neighbour up to 3 pixels
// away, drawn from the band's own generator (so thread count does not matter).
void DissolveWorker(TaskFuncParams t) {
  static constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
  const auto& job = *static_cast<const DissolveJob*>(t.pJob);
  uint32_t state = job.state[t.iBand];
  const int w = job.width, h = job.height, own = job.weight;
  for (uint32_t y = t.iFirstRow; y < t.iEndRow; ++y) {
    uint16_t* d = job.write + size_t(y) * size_t(w) * 3;
    const uint16_t* s = job.read + size_t(y) * size_t(w) * 3;
    for (int x = 0; x < w; ++x, d += 3, s += 3) {
      state = state * 214013u + 2531011u;
      const int dx = kOffsets[(state >> 16) & 7u];
      state = state * 214013u + 2531011u;
      const int dy = kOffsets[(state >> 16) & 7u];
      int nx = x + dx, ny = int(y) + dy;
      nx = nx < 0 ? 0 : (nx > w - 1 ? w - 1 : nx);
      ny = ny < 0 ? 0 : (ny > h - 1 ? h - 1 : ny);
      const uint16_t* n = job.read + (size_t(ny) * size_t(w) + size_t(nx)) * 3;
      if (own == 0) {
        d[0] = n[0], d[1] = n[1], d[2] = n[2];
      } else {
        for (int c = 0; c < 3; ++c)
          d[c] = uint16_t((uint32_t(n[c]) * uint32_t(256 - own) + uint32_t(s[c]) * uint32_t(own)) >> 8);
      }
    }
  }
}

// A fresh 30-bit seed from the engine generator: two 15-bit draws.
int DrawSeed() {
  const int hi = MP_GetRandom() & 0x7FFF;
  const int lo = MP_GetRandom() & 0x7FFF;
  return hi * 65536 + lo;
}

}  // namespace

int MP_calcPixelOffset(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_OffsetArgs> p(params);
  OffsetOp op{src, width, height, 0.0f, 0.0f};
  op.shiftX = float(width) * (0.5f - p.get<"horizontal">());
  op.shiftY = float(height) * (0.5f - p.get<"vertical">());
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

int MP_calcPixelTrapez(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_TrapezArgs> p(params);
  TrapezMap m{};
  m.a = (p.get<"verticalTrapezoid">() - 0.5f) * 2.0f;
  m.b = (p.get<"horizontalTrapezoid">() - 0.5f) * 2.0f;
  m.c = (p.get<"verticalStretch">() - 0.5f) * 2.0f;
  m.d = (p.get<"horizontalStretch">() - 0.5f) * 2.0f;
  m.W = float(width);
  m.H = float(height);
  m.width = width;
  m.height = height;
  const MP_RemapOp<TrapezMap> op{m, src, width, height};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

int MP_calcPixelHorMirror(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  return RunMirror<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelVerMirror(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  return RunMirror<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelDissolve(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_DissolveArgs> p(params);
  // 1..50 iterations, as rows in 0..1 give: at least one, so the result is
  // written, and no endless run for a stray row value.
  const int n = MP_detail::SaturatingTrunc(p.get<"radius">() * 49.0f * params->previewscalingfactor + 1.0f);
  const int iterations = n < 1 ? 1 : (n > 50 ? 50 : n);
  // The slider range 0..1: beyond it the draws per band (100 at the top) and
  // the own-colour share (64/256) would only cost time or leave the blend.
  const int randomness = MP_ClampI(MP_detail::SaturatingTrunc(p.get<"randomness">() * 100.0f), 0, 100);
  const float smoothing = MP_ClampF(p.get<"smoothing">(), 0.0f, 1.0f) * 0.25f;

  // Two images A and B in one scratch block.
  const uint64_t pixelBytes = uint64_t(dstPixelBytes > 0 ? dstPixelBytes : 6);
  uint64_t image;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), pixelBytes, &image) || image > UINT64_MAX / 2)
    return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(2 * image));
  if (!scratch) return MP_OUTOFMEMORY;
  uint16_t* A = reinterpret_cast<uint16_t*>(scratch);
  uint16_t* B = A + size_t(width) * size_t(height) * 3;

  MP_SetRandomSeed(0x12345678);
  const int frames = MP_detail::SaturatingTrunc(MP_UI_GetVideoFPS() * MP_UI_GetVideoPosInSeconds());
  for (int k = 0; k < frames; ++k) MP_SetRandomSeed(DrawSeed());

  DissolveJob job{};
  job.width = width;
  job.height = height;
  job.weight = MP_detail::SaturatingTrunc(smoothing * 256.0f);
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  for (int i = 0; i < iterations; ++i) {
    for (int b = 0; b < kDissolveBands; ++b) {
      int seed = DrawSeed();
      MP_SetRandomSeedIndexed(b, seed);
      for (int z = 0; z < randomness; ++z) {
        const int hi = MP_GetRandomIndexed(b) & 0x7FFF;
        const int lo = MP_GetRandomIndexed(b) & 0x7FFF;
        seed = hi * 65536 + lo;
        MP_SetRandomSeedIndexed(b, seed);
      }
      job.state[b] = uint32_t(seed);
    }
    job.read = i == 0 ? src : ((i & 1) ? B : A);
    job.write = (i & 1) ? A : B;
    // 16 row bands whatever the thread count: band b draws from state[b].
    MP_BandPlan plan;
    plan.total = uint32_t(height);
    plan.bands = kDissolveBands;
    MP_DispatchPlan(&DissolveWorker, tmpl, plan);
    if (i == 0 || i == iterations / 2 || i == iterations - 1)
      ProgressUpdate(g_iProgressStepId,
                     float(i + 1) * 0.9f / float(iterations) * g_fProgressScale + g_fProgressBase);
  }
  const uint16_t* result = (iterations & 1) ? B : A;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  const int rc = MP_FrameBlendResult(kDissolveBlend, args, result);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

void MP_RegisterOffsetTrapezMirror() {
  MP_RegisterOperator("MP_calcPixelOffset", &MP_calcPixelOffset);
  MP_RegisterOperatorArgs("MP_calcPixelOffset", MP_OffsetArgs);
  MP_RegisterOperator("MP_calcPixelTrapez", &MP_calcPixelTrapez);
  MP_RegisterOperatorArgs("MP_calcPixelTrapez", MP_TrapezArgs);
  MP_RegisterOperator("MP_calcPixelDissolve", &MP_calcPixelDissolve);
  MP_RegisterOperatorArgs("MP_calcPixelDissolve", MP_DissolveArgs);
  MP_RegisterOperator("MP_calcPixelHorMirror", &MP_calcPixelHorMirror);
  MP_RegisterOperatorArgs("MP_calcPixelHorMirror", MP_HorMirrorArgs);
  MP_RegisterOperator("MP_calcPixelVerMirror", &MP_calcPixelVerMirror);
  MP_RegisterOperatorArgs("MP_calcPixelVerMirror", MP_VerMirrorArgs);
}
