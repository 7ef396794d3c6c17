#include "operators/light/fire_smoke.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "operators/frame/entry_check.h"
#include "operators/light/glow_field.h"
#include "operators/light/kirlian.h"
#include "operators/frame/light_common.h"
#include "operators/light/streak_strips.h"
#include "operators/smooth/local_contrast.h"
#include "operators/families.h"
#include "operators/light/fire_smoke_args.h"
#include "operators/smooth/local_contrast_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;

inline int FloorI(float v) {
  const int i = int(v);
  return i - (float(i) > v ? 1 : 0);
}

// Multiplications of w0 by the decay until it falls below 0.0001, at most w.
int MaxSteps(float startWeight, float decay, int w) {
  int n = 0;
  for (float m = startWeight; m >= 0.0001f && n < w; m *= decay) ++n;
  return n;
}

// A flame fetches the pixel it would reach kAhead steps on at its present
// velocity. Measured best on a 6-megapixel picture: farther on, the straight
// line misses the flame as it bends and blows sideways, nearer the pixel
// comes too late; 4 steps take about a sixth less processor time than 16.
constexpr float kAhead = 4.0f;
// Streaks stepped in turn (measured best on a 6-megapixel picture; since a
// flame step no longer merges deposits, 16 flames beat 8 and match 24 or 32).
constexpr int kFlamesInTurn = 16, kPlumesInTurn = 16;

// What flames and plumes share: where a streak starts and how long it is;
// and the loop that walks streaks with a sink each through a strip
// (operators/light/streak_strips.h), which the plumes take.
struct RisingWalk {
  int width, height;
  const uint16_t* field;
  const MP_Params* params;  // areas of the geometry row
  int maxSteps;
  float lenScale;

  RisingWalk(int w, int h, const uint16_t* f, const MP_Params* p, float startWeight, float decay)
      : width(w),
        height(h),
        field(f),
        params(p),
        maxSteps(MaxSteps(startWeight, decay, w)),
        lenScale(std::sqrt(std::sqrt(float(w) * float(h)))) {}

  // The length of the streak at (x, y) from the field's contrast code less
  // `floor`, shortened by the areas: false when it has no step, else its
  // length (at most the step count) and its steps.
  bool Length(uint32_t x, uint32_t y, float floor, float& len, int& steps) const {
    const uint16_t* d0 = field + (size_t(y) * size_t(width) + x) * 3;
    const float o = params->geometry_needed != 0
                        ? MP_calcGeometryMethodOpacity(int(x), int(y), width, height, kGeometryRow, params)
                        : 1.0f;
    const float c = float(d0[1]) * MP_U16_TO_FLOAT;
    len = (2.0f * MP_Fabs(c - 0.5f) - floor) * lenScale * float(width) * o;
    if (!(len >= 1.0f)) return false;
    len = MP_MinF(len, float(maxSteps));
    steps = int(len);
    return steps >= 1;
  }

  // One step of a streak whose pixels lie in rows [y0, y1): w.Cell(st, i,
  // iy) gives the pixel under the position (false outside the picture),
  // w.Step(st, i, sink) deposits there and moves on. True while the streak
  // goes on, else false with the sink flushed and `entered` -1 (ended) or
  // the row it entered. The pixels a streak reaches are seldom cached:
  // w.Fetch(q) fetches what a step at pixel q reads, here for the pixel of
  // the next step, while the other streaks in turn take theirs; in the
  // strip's own rows only, which no other core writes.
  template <class W, class Sink>
  [[gnu::always_inline]] static bool Advance(const W& w, typename W::State& st, uint32_t y0, uint32_t y1,
                                             Sink& sink, int& entered) {
    entered = -1;
    size_t i;
    int iy;
    if (st.s < st.n && w.Cell(st, i, iy)) {
      if (uint32_t(iy) - y0 < y1 - y0) {
        w.Step(st, i, sink);
        ++st.s;
        size_t q;
        int qy;
        if (w.Cell(st, q, qy) && uint32_t(qy) - y0 < y1 - y0) w.Fetch(q);
        return true;
      }
      entered = iy;
    }
    sink.Flush();
    return false;
  }

  // Walk over many streaks, K at a time, each with a sink of its own
  // (operators/light/streak_strips.h).
  template <int K, class W, class Sink>
  static void WalkMany(const W& w, typename W::State* st, int count, uint32_t y0, uint32_t y1, int* rows,
                       Sink proto) {
    Sink sinks[K];
    for (Sink& k : sinks) k = proto;
    MP_InterleaveStreaks<K>(
        st, count, rows, [&](int slot, typename W::State& s, int& row) __attribute__((always_inline)) {
          return Advance(w, s, y0, y1, sinks[slot], row);
        });
  }
};

using V4f = float __attribute__((vector_size(16)));
using V4l = int64_t __attribute__((vector_size(32)));
using V4lUnaligned = int64_t __attribute__((vector_size(32), aligned(8)));  // small buffers align to 16 bytes

// The fourth lane of a flame pixel from its red and blue field codes: the
// velocity steps as the walk adds them, float(red - 32767) / 32768 with the
// rescaled codes, else float(red - 32767) * turbulence / 65535.
inline int64_t FlameSteps(uint16_t red, uint16_t blue, bool rescaled, float turbulence) {
  const int r = int(red) - 32767, b = int(blue) - 32767;
  const float sx = rescaled ? float(r) / 32768.0f : float(r) * turbulence / 65535.0f;
  const float sy = rescaled ? float(b) / 32768.0f : float(b) * turbulence / 65535.0f;
  uint32_t ux, uy;
  std::memcpy(&ux, &sx, 4);
  std::memcpy(&uy, &sy, 4);
  return int64_t(uint64_t(ux) | uint64_t(uy) << 32);
}

// The flame walk. The glow image G holds four lanes a pixel, 32 bytes, never
// across two cache lines in a large buffer: three 32.32 sums, then the
// velocity steps a flame takes at the pixel (x in bits 0-31, y in bits
// 32-63, two floats), which a flame step reads from the line it adds into.
struct FlameWalk : RisingWalk {
  const MP_FireFlames& j;
  bool rescaled;  // red and blue codes hold velocity steps
  bool wide;      // the processor has AVX-512 (F, DQ, VL)

  FlameWalk(const MP_FireFlames& job, bool rescaledField)
      : RisingWalk(job.width, job.height, job.field, job.params, job.startWeight, job.decay),
        j(job),
        rescaled(rescaledField),
        wide(MP_LightWideVectors()) {}

  struct State {
    // kc, dk: the colour and its step (a fourth lane of zeroes). ws: the
    // weight times 2^32, the scale of the fixed-point deposits (a
    // power-of-two scale changes no rounding: the deposits of the plain
    // weight, with one multiplication less).
    V4f kc, dk;
    float px, py, vx, vy, ws;
    int s, n;
  };

  bool Start(uint32_t x, uint32_t y, State& st) const {
    float len;
    if (!Length(x, y, 0.005f, len, st.n)) return false;
    const size_t i0 = size_t(y) * size_t(width) + x;
    const uint16_t* a = j.picture + i0 * 3;
    st.kc = V4f{0.0f, 0.0f, 0.0f, 0.0f};
    st.dk = st.kc;
    for (int ch = 0; ch < 3; ++ch) {
      st.kc[ch] = float(a[ch]) * MP_U16_TO_FLOAT;
      st.dk[ch] = (j.tint[ch] - st.kc[ch]) * (1.0f / len);
    }
    st.ws = j.startWeight * 4294967296.0f;
    st.px = float(x), st.py = float(y);
    st.vy = -0.8f;
    st.vx = float(field[i0 * 3]) * MP_U16_TO_FLOAT - 0.5f + j.wind;
    st.s = 0;
    return true;
  }

  // What every step reads, held apart from the job so that it stays in
  // registers while the glow is written.
  struct Frame {
    int64_t* glow;
    uint32_t width, height, y0, rows;
    float fw, fh, decay;
  };

  // One step: the pixel under the position (floored with the rescaled
  // field; else truncated, so that (-1, 0) lands on 0), then the deposit,
  // the colour, weight, velocity and position. The tests on the position
  // pick the same pixels as flooring or truncating and testing the pixel
  // would. True while the flame goes on, else false with `entered` -1 or
  // the row it entered. The pixel's four lanes are read and written whole:
  // the deposit's fourth lane is 0 (the colour's is), so the velocity steps
  // stay as they are.
  template <bool Floor>
  [[gnu::always_inline]] static bool Advance(const Frame& f, State& st, int& entered) {
    entered = -1;
    const float px = st.px, py = st.py;
    const bool low = Floor ? px >= 0.0f && py >= 0.0f : px > -1.0f && py > -1.0f;
    if (st.s < st.n && low && px < f.fw && py < f.fh) {
      const int ix = int(px), iy = int(py);
      // Exact also where float(width) is not (above 2^24).
      if (uint32_t(ix) < f.width && uint32_t(iy) < f.height && uint32_t(iy) - f.y0 < f.rows) {
        const int jx = int(px + st.vx * kAhead), jy = int(py + st.vy * kAhead);
        if (uint32_t(jx) < f.width && uint32_t(jy) - f.y0 < f.rows)
          __builtin_prefetch(f.glow + (size_t(uint32_t(jy)) * f.width + uint32_t(jx)) * 4, 1);
        V4lUnaligned* g =
            reinterpret_cast<V4lUnaligned*>(f.glow + (size_t(uint32_t(iy)) * f.width + uint32_t(ix)) * 4);
        V4lUnaligned lanes = *g;
        lanes += __builtin_convertvector(st.kc * st.ws, V4l);
        *g = lanes;
        st.kc += st.dk;
        st.ws *= f.decay;
        const int64_t packed = lanes[3];
        float steps[2];
        std::memcpy(steps, &packed, 8);
        st.vx += steps[0];
        st.vy += steps[1];
        st.px += st.vx;
        st.py += st.vy;
        ++st.s;
        return true;
      }
      if (uint32_t(ix) < f.width && uint32_t(iy) < f.height) entered = iy;
    }
    return false;
  }

  template <bool Floor>
  [[gnu::always_inline]] void Many(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    const Frame f{j.glow, uint32_t(width), uint32_t(height), y0, y1 - y0, float(width), float(height), j.decay};
    MP_InterleaveStreaks<kFlamesInTurn>(
        st, count,
        rows, [&f](int, State& s, int& row) __attribute__((always_inline)) { return Advance<Floor>(f, s, row); });
  }

  template <bool Floor>
  void ManyPlain(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    Many<Floor>(st, count, y0, y1, rows);
  }
  template <bool Floor>
  MP_LIGHT_WIDE_TARGET void ManyWide(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    Many<Floor>(st, count, y0, y1, rows);
  }

  void RunMany(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    if (wide) rescaled ? ManyWide<true>(st, count, y0, y1, rows) : ManyWide<false>(st, count, y0, y1, rows);
    else rescaled ? ManyPlain<true>(st, count, y0, y1, rows) : ManyPlain<false>(st, count, y0, y1, rows);
  }
};

// res = s + g (g.r + g.g + g.b + 1) / (s.r + s.g + s.b + 1), g = f * G.
inline void AddGlow(const float* S, const float* G, float f, float* res) {
  const float g[3] = {f * G[0], f * G[1], f * G[2]};
  const float q = (g[0] + g[1] + g[2] + 1.0f) / (S[0] + S[1] + S[2] + 1.0f);
  for (int c = 0; c < 3; ++c) res[c] = S[c] + g[c] * q;
}

// Sharp flames, clamped; the plain worker of the first composition pass.
struct FlamesOp {
  const float* glow;
  uint32_t width;
  float factor;
  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Plain(size_t row, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float E[3];
    AddGlow(S, glow + (row + size_t(x)) * 3, factor, E);
    for (float& e : E) e = MP_ClampF(e, 0.0f, 1.0f);
    MP_FrameStore(d, E);
  }
  void Effect(size_t row, int x, const uint16_t*, const float* S, float* E) const {
    AddGlow(S, glow + (row + size_t(x)) * 3, factor, E);
  }
};

// One composition pass over the whole picture: band i of B ends at trunc(i h / B).
constexpr MP_FramePolicy kComposePlain = {MP_PassRule::Fixed, 1, MP_BandEndRule::SinglePrecision,
                                          MP_ProgressCadence::Never, MP_FrameOutput::Direct};
constexpr MP_FramePolicy kComposeBlend = {MP_PassRule::Fixed,
                                          1,
                                          MP_BandEndRule::SinglePrecision,
                                          MP_ProgressCadence::Never,
                                          MP_FrameOutput::Direct,
                                          MP_WorkerChoice::AlwaysBlend};

// The preparation both operators share: the local-contrast copy A, the
// areas of the geometry row and the direction field D built from A (the
// luminance plane in the engine scratch buffer). MP_OUTOFMEMORY when a
// buffer cannot be had or the local-contrast stage fails.
template <const auto& Table>
int PrepareField(int width, int height, uint16_t* src, int srcPixelBytes, int dstPixelBytes, MP_Params* params,
                 uint16_t* field) {
  static_assert(MP_ArgView<Table>::AreasRow() == kGeometryRow);
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  MP_LightBuffer<uint16_t> base(pixels * 3);
  if (!base) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
  if (!copy) return MP_OUTOFMEMORY;
  const MP_ArgBlock<MP_LocalContrastArgs> stage(copy.get());
  stage.set<"radius">(0.2f), stage.set<"strength">(0.0f);
  stage.setCurve<"masking">({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  stage.setLayer(0.0f, 100.0f);
  stage.clearAreas();
  // The stage reports in the first tenth; it leaves the progress values
  // moved, so the shares are set from the values before it.
  const float progressBase = g_fProgressBase, progressScale = g_fProgressScale;
  g_fProgressScale = progressScale * 0.1f;
  const int contrast =
      MP_calcPixelLocalContrast(width, height, src, base.get(), srcPixelBytes, dstPixelBytes, copy.get());
  g_fProgressBase = progressBase + progressScale * 0.1f;
  g_fProgressScale = progressScale * 0.1f * 9.0f;
  // A failed stage leaves A undefined: nothing may be built from it.
  if (contrast != MP_SUCCESS) return MP_OUTOFMEMORY;
  auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_PrepareGeometry(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_BuildGlowField(base.get(), width, height, MP_GlowKernelRadius(params),
                    MP_GlowBlurHalfWidth(params, MP_ArgView<Table>(params).template get<"smoothing">()), plane,
                    field, params);
  return MP_SUCCESS;
}

// --- Smoke ----------------------------------------------------------------------

struct SmokePlumes {
  int width = 0, height = 0;
  const uint16_t* field = nullptr;
  const float* force = nullptr;  // F0..F3 per pixel
  int64_t* density = nullptr;    // 32.32 sums, one per pixel
  MP_Params* params = nullptr;
  float decay = 0.99f, startWeight = 0.005f, wind = 0.0f;
};

// The plume walk. Plumes start at every second column and every second
// row, from column and row 0, whatever the thread count.
struct PlumeWalk : RisingWalk {
  const SmokePlumes& j;

  explicit PlumeWalk(const SmokePlumes& job)
      : RisingWalk(job.width, job.height, job.field, job.params, job.startWeight, job.decay), j(job) {}

  struct State {
    float px, py, vx, vy, tt, ws, dt;  // ws: the weight times 2^32
    int s, n;
  };

  bool Start(uint32_t x, uint32_t y, State& st) const {
    if ((x | y) & 1u) return false;
    float len;
    if (!Length(x, y, 0.001f, len, st.n)) return false;
    const uint16_t* d0 = field + (size_t(y) * size_t(width) + x) * 3;
    st.px = float(x) + 0.5f, st.py = float(y) + 0.5f;
    st.vx = float(d0[0]) * MP_U16_TO_FLOAT - 0.5f + j.wind, st.vy = -0.8f;
    st.tt = 0.0f, st.ws = j.startWeight * 4294967296.0f;
    st.dt = 1.0f / len;
    st.s = 0;
    return true;
  }

  bool Cell(const State& st, size_t& i, int& iy) const {
    if (st.px < 0.0f || st.px >= float(width) || st.py < 0.0f || st.py >= float(height)) return false;
    iy = FloorI(st.py);
    i = size_t(iy) * size_t(width) + size_t(FloorI(st.px));
    return true;
  }

  void Fetch(size_t q) const {
    __builtin_prefetch(j.density + q, 1);
    __builtin_prefetch(j.force + q * 4);
  }

  void Step(State& st, size_t i, MP_GlowSink<1>& sink) const {
    sink.AddScaled(i, &st.tt, st.ws);
    st.ws *= j.decay;
    const float u = st.tt * st.tt;
    st.tt += st.dt;
    const float* f = j.force + i * 4;
    st.vx = (st.vx + f[0] + u * u * f[2]) * 0.998f;
    st.vy = (st.vy + f[1] + u * u * f[3]) * 0.998f - (1.0f - u) * 0.008f;
    st.px += st.vx;
    st.py += st.vy;
  }

  void RunMany(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    WalkMany<kPlumesInTurn>(*this, st, count, y0, y1, rows, MP_GlowSink<1>{j.density});
  }
};

// Progress over the walk's share of the range.
void WalkProgress(uint32_t rows, uint32_t total) { MP_LightProgress(rows, total); }

// The smoke colour over the picture where the density is: d of 1/3 or more
// covers the pixel.
struct SmokeOp {
  const float* density;
  uint32_t width;
  float colour[3];
  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Effect(size_t row, int x, const uint16_t*, const float* S, float* E) const {
    const float tt = MP_MaxF(1.0f - std::sqrt(3.0f * density[row + size_t(x)]), 0.0f);
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - tt) * colour[c] + tt * S[c];
  }
};

// Six swirl frequencies from the seeded engine generator.
void SwirlFrequencies(int width, int height, float q, int rounds, float* f) {
  const float base = (1.0f / float(width + height)) * 3.1415927f * q;
  MP_SetRandomSeed(0x12345678);
  for (int i = 0; i < rounds; ++i) {
    const uint32_t a = uint32_t(MP_GetRandom() & 0x7FFF);
    const uint32_t b = uint32_t(MP_GetRandom() & 0x7FFF);
    MP_SetRandomSeed(a * 65536u + b);
  }
  constexpr float kScale[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
  for (int k = 0; k < 6; ++k) f[k] = (float(MP_GetRandom() % 32767) / 32767.0f + 1.5f) * kScale[k] * base;
}

}  // namespace

bool MP_FireFlamePasses(const MP_FireFlames& job) {
  const int width = job.width, height = job.height;
  if (width < 1 || height < 1) return true;
  // The field rescale: the red and blue codes become velocity steps.
  const bool rescaled = width < 32767 && height < 32767;
  const float turbulence = job.turbulence;
  uint16_t* f = job.field;
  if (rescaled) {
    MP_ParallelBands(
        uint32_t(height), MP_UI_GetIdealThreadCount(), [f, turbulence, width](uint32_t a, uint32_t b, uint32_t) {
          for (size_t i = size_t(a) * uint32_t(width); i < size_t(b) * uint32_t(width); ++i)
            for (int c : {0, 2}) {
              const float v = float(int(f[i * 3 + size_t(c)]) - 32767) * turbulence * (1.0f / 65535.0f) * 32767.0f;
              f[i * 3 + size_t(c)] = uint16_t(32769 + MP_TruncToRange(v, -32769, 32766));
            }
        });
  }
  // The flames, into zeroed sums beside each pixel's velocity steps.
  int64_t* q = job.glow;
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [=](uint32_t a, uint32_t b, uint32_t) {
    for (size_t i = size_t(a) * uint32_t(width); i < size_t(b) * uint32_t(width); ++i) {
      q[i * 4] = q[i * 4 + 1] = q[i * 4 + 2] = 0;
      q[i * 4 + 3] = FlameSteps(f[i * 3], f[i * 3 + 2], rescaled, turbulence);
    }
  });
  return MP_StreakStripWalk(FlameWalk(job, rescaled), width, height, MP_UI_GetIdealThreadCount(), &WalkProgress);
}

int MP_calcPixelFire(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params) {
  const MP_ArgView<MP_FireArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const float sq = std::sqrt(MP_MaxF(psf, 0.0f));
  MP_FireFlames job;
  job.width = width;
  job.height = height;
  job.decay =
      MP_LightFinite(std::sqrt(MP_MaxF(named.get<"flameLength">(), 0.0f)) * sq * 0.01f + 0.989f, 0.0f, 1.0f);
  job.startWeight = MP_LightFinite((named.get<"intensity">() / sq) * 2.0f * 0.006f + 0.001f, 0.0f, 1000.0f);
  job.wind = MP_LightFinite((named.get<"wind">() * 2.0f - 1.0f) * 1.5f, -1000.0f, 1000.0f);
  job.turbulence = MP_LightFinite((named.get<"turbulence">() + 0.1f) * 0.1f, -1000.0f, 1000.0f);
  MP_LightUnitColour(named.cells<"flameColourRed">(), job.tint);
  const float glowLevel = named.get<"intensity">() * named.get<"intensity">() * 10.0f * (psf + 1.0f) + 0.25f;
  const float flames = 1.0f - named.get<"sharpness">() * 0.5f;
  const float halo = named.get<"sharpness">() * 2.0f;

  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  // 1.-2. Direction field D, glow sums and their float image.
  MP_LightBuffer<uint16_t> field(pixels * 3);
  MP_LightBuffer<int64_t> sums(pixels * 4);
  MP_LightBuffer<float> glow(pixels * 3);
  if (!field || !sums || !glow) return MP_OUTOFMEMORY;
  const int prepared =
      PrepareField<MP_FireArgs>(width, height, src, srcPixelBytes, dstPixelBytes, params, field.get());
  if (prepared != MP_SUCCESS) return prepared;

  // 3.-4. Field rescale and flames.
  job.picture = src;
  job.field = field.get();
  job.glow = sums.get();
  job.params = params;
  // An incomplete glow (no room to hand flames from strip to strip) composes nothing.
  if (!MP_FireFlamePasses(job)) return MP_OUTOFMEMORY;
  field.reset();

  // 5. Glow level: the largest value becomes the level.
  float* g = glow.get();
  const int64_t* q = sums.get();
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [g, q, width](uint32_t a, uint32_t b, uint32_t) {
    for (size_t i = size_t(a) * uint32_t(width); i < size_t(b) * uint32_t(width); ++i)
      for (int c = 0; c < 3; ++c) g[i * 3 + size_t(c)] = MP_GlowValue(q[i * 4 + size_t(c)]);
  });
  sums.reset();
  float m = 0.0f;
  for (uint64_t i = 0; i < pixels * 3; ++i) m = MP_MaxF(m, g[i]);
  if (m > 0.0f) {
    const float scale = glowLevel / m;
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                     [g, scale, width](uint32_t a, uint32_t b, uint32_t) {
                       for (size_t i = size_t(a) * uint32_t(width) * 3; i < size_t(b) * uint32_t(width) * 3; ++i)
                         g[i] *= scale;
                     });
  }

  // 6. Composition: sharp flames, then the blurred glow as a halo, blended
  // by the layer row (no areas here: they limited where flames start).
  const int hr = MP_TruncToRange(sq * float(height + width) * 0.2f, 0, 1 << 30);
  MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, -1};
  MP_FrameRun run;
  if (hr > 0) {
    args.layerRow = -1;
    int rc = MP_FrameBegin(run, kComposePlain, args);
    if (rc != MP_SUCCESS) return rc;
    MP_FrameRunPasses(run, FlamesOp{g, uint32_t(width), flames});
    MP_MT_BlurFloat(hr, 5, width, height, g, g, 12, 12);
    args.source = dst;
    args.layerRow = kLayerRow;
    rc = MP_FrameBegin(run, kComposeBlend, args);
    if (rc != MP_SUCCESS) return rc;
    MP_FrameRunPasses(run, FlamesOp{g, uint32_t(width), halo});
  } else {
    const int rc = MP_FrameBegin(run, kComposeBlend, args);
    if (rc != MP_SUCCESS) return rc;
    MP_FrameRunPasses(run, FlamesOp{g, uint32_t(width), flames});
  }
  return MP_SUCCESS;
}

int MP_calcPixelSmoke(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  const MP_ArgView<MP_SmokeArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const float sq = std::sqrt(MP_MaxF(psf, 0.0f));
  SmokePlumes job;
  job.width = width;
  job.height = height;
  job.decay = MP_LightFinite(std::sqrt(0.5f) * sq * 0.01f + 0.989f, 0.0f, 1.0f);
  const float dens = args.get<"density">() * 1.2f;
  job.startWeight = MP_LightFinite((dens * dens / sq) * 2.0f * 0.006f + 0.001f, 0.0f, 1000.0f);
  job.wind = MP_LightFinite((args.get<"wind">() * 2.0f - 1.0f) * 1.5f, -1000.0f, 1000.0f);
  const float push = MP_LightFinite((args.get<"lift">() + 0.1f) * 0.2f, -1000.0f, 1000.0f);
  const float q = MP_LightFinite(args.get<"turbulence">() + 0.1f, -1000.0f, 1000.0f);
  const int rounds = MP_TruncToRange(args.get<"variant">() * 100.0f + 9.0f, 0, 1 << 20);
  const float colour[3] = {args.get<"smokeColourRed">(), args.get<"smokeColourGreen">(),
                           args.get<"smokeColourBlue">()};
  const int blur = MP_GlowBlurHalfWidth(params, args.get<"smoothing">());

  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  MP_LightBuffer<uint16_t> field(pixels * 3);
  MP_LightBuffer<int64_t> sums(pixels);
  MP_LightBuffer<float> density(pixels);
  MP_LightBuffer<float> swirl(uint64_t(width + height) * 8);
  if (!field || !sums || !density || !swirl) return MP_OUTOFMEMORY;
  const int prepared =
      PrepareField<MP_SmokeArgs>(width, height, src, srcPixelBytes, dstPixelBytes, params, field.get());
  if (prepared != MP_SUCCESS) return prepared;

  // 1.-2. Swirl table and force field (in the scratch buffer that held the plane).
  auto* force = static_cast<float*>(MP_GetScratchBuffer(pixels * 16));
  if (!force) return MP_OUTOFMEMORY;
  float f[6];
  SwirlFrequencies(width, height, q, rounds, f);
  float* table = swirl.get();
  for (int i = 0; i < width + height; ++i) {
    float* e = table + size_t(i) * 8;
    const float v = float(i);
    e[0] = -std::sin(v * f[0]), e[1] = std::cos(v * f[1]), e[2] = std::sin(v * f[2]);
    e[3] = std::cos(v * f[3]), e[4] = std::sin(v * f[4]), e[5] = std::cos(v * f[5]);
  }
  const uint16_t* d = field.get();
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [=](uint32_t y0, uint32_t y1, uint32_t) {
    for (uint32_t y = y0; y < y1; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y) * uint32_t(width) + uint32_t(x);
        const float* ta = table + size_t(height + x - int(y)) * 8;
        const float* tb = table + size_t(x + int(y)) * 8;
        float* F = force + i * 4;
        F[0] = (float(d[i * 3]) * MP_U16_TO_FLOAT - 0.5f) * push;
        F[1] = (float(d[i * 3 + 2]) * MP_U16_TO_FLOAT - 0.5f) * push;
        F[2] = (ta[1] + tb[0] + ta[2]) * 0.333f * q * 1.4f;
        F[3] = ((ta[3] + tb[4] + tb[5]) * 0.333f - 0.2f) * q * 1.4f;
      }
  });
  swirl.reset();

  // 3. Plumes.
  MP_LightZero(sums.get(), pixels, height);
  job.field = field.get();
  job.force = force;
  job.density = sums.get();
  job.params = params;
  if (!MP_StreakStripWalk(PlumeWalk(job), width, height, MP_UI_GetIdealThreadCount(), &WalkProgress))
    return MP_OUTOFMEMORY;
  field.reset();

  // 4. Density as floats, blurred.
  float* g = density.get();
  const int64_t* qs = sums.get();
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [g, qs, width](uint32_t a, uint32_t b, uint32_t) {
                     for (size_t i = size_t(a) * uint32_t(width); i < size_t(b) * uint32_t(width); ++i)
                       g[i] = MP_GlowValue(qs[i]);
                   });
  sums.reset();
  MP_BlurFloatMulti(2 * blur + 6, 3, width, height, g, g, 4, 4);

  // 5. Composition, blended by the layer row (areas limited where plumes start).
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, kComposeBlend,
                    MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, -1});
  if (rc != MP_SUCCESS) return rc;
  MP_FrameRunPasses(run, SmokeOp{g, uint32_t(width), {colour[0], colour[1], colour[2]}});
  return MP_SUCCESS;
}

void MP_RegisterFireSmoke() {
  MP_RegisterOperator("MP_calcPixelFire", &MP_calcPixelFire);
  MP_RegisterOperatorArgs("MP_calcPixelFire", MP_FireArgs);
  MP_RegisterOperator("MP_calcPixelSmoke", &MP_calcPixelSmoke);
  MP_RegisterOperatorArgs("MP_calcPixelSmoke", MP_SmokeArgs);
}
