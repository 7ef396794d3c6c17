// Fractal grain: octaves of band-seeded noise added into a grain map at
// growing sizes (coarse first, each map enlarged bilinearly for the next),
// then applied under a masking curve to the channels, the HSV value or the
// HSL lightness. The noise is split into eight fixed bands, each from its
// own generator, so it does not depend on the engine thread count.
#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_args_view.h"
#include "framework/operator_registry.h"
#include "image/display.h"
#include "image/resample.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/grain/grain.h"
#include "operators/grain/grain_mix.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/grain/fractal_grain_args.h"

namespace {

constexpr int kNeutral = 32639;  // a map value without grain
constexpr int kBands = 8;

struct FractalValues {
  int A, R, N;
};

template <const auto& Table>
FractalValues Read(const MP_Params* params) {
  const MP_ArgView<Table> p(params);
  const float a = powf(MP_MaxF(p.template get<"iso">(), 0.0f), 0.75f) * 32766.0f + 1.0f;
  return {a >= 32767.0f ? 32767 : int(a), MP_TruncToRange(p.template get<"randomness">() * 1000.0f, 0, 1000000),
          MP_TruncToRange(p.template get<"iterations">() * 50.0f, 0, 10000)};
}

struct GrainMap {
  const uint16_t* map;
  size_t width;
  const uint16_t* Row(int y) const { return map + size_t(uint32_t(y)) * width; }
  int Value(const uint16_t* row, int x) const { return int(row[x]) - kNeutral; }
  float Shift(float v, int g) const { return MP_ClampF(float(g) * 0.5f * 3.0518509e-5f + v, 0.0f, 1.0f); }
};

struct Buffers {
  int16_t* noise = nullptr;
  uint16_t* resampled = nullptr;
  uint16_t* map = nullptr;
  ~Buffers() {
    MP_FreeLarge(noise);
    MP_FreeLarge(resampled);
    MP_FreeLarge(map);
  }
};

template <MP_GrainModel Model, const auto& Table>
int Driver(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const FractalValues v = Read<Table>(params);
  uint32_t states[kBands];
  MP_FractalGrainSeeds(params, states);

  const uint64_t n = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  Buffers b;
  b.noise = MP_AllocLargeArray<int16_t>(n);
  b.resampled = MP_AllocLargeArray<uint16_t>(n * 3);
  b.map = MP_AllocLargeArray<uint16_t>(n);
  if (!b.noise || !b.resampled || !b.map) return MP_OUTOFMEMORY;

  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, sb, db, params, MP_ArgView<Table>::LayerRow(),
                                            MP_ArgView<Table>::AreasRow()});
  if (rc != MP_SUCCESS) return rc;
  MP_FillCurveTables(params, MP_ArgView<Table>::template Row<"masking">(), MP_SharedIntLUT,
                     MP_UI_GetIdealThreadCount());
  std::memset(b.map, 0x7F, size_t(n) * 2);

  const int a = int(float(v.A) / (sqrtf(float(v.N)) + 1.0f));
  for (int o = 0; o <= v.N; ++o) {
    const int l = v.N - o;
    const int sw = width / MP_MaxI(1, l + 1), sh = height / MP_MaxI(1, l + 1);
    const int tw = width / MP_MaxI(1, l), th = height / MP_MaxI(1, l);
    if (sw >= 16 && sh >= 16 && tw >= 16 && th >= 16) {
      int16_t* noise = b.noise;
      uint16_t* map = b.map;
      MP_ParallelBands(kBands, kBands, [&](uint32_t k0, uint32_t k1, uint32_t) {
        for (uint32_t k = k0; k < k1; ++k) {
          const int r0 = MP_MaxI(0, int(float(k) * 0.125f * float(sh)));
          const int r1 = MP_MinI(int(float(k + 1) * 0.125f * float(sh)), sh);
          uint32_t x = states[k];
          for (size_t i = size_t(r0) * size_t(sw); i < size_t(r1 > r0 ? r1 : r0) * size_t(sw); ++i)
            noise[i] = int16_t(((int32_t(MP_GrainDraw(x)) * a) >> 14) - a);
        }
      });
      const size_t values = size_t(sw) * size_t(sh);
      MP_ParallelBands(uint32_t(sh), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
        for (size_t i = size_t(y0) * size_t(sw); i < size_t(y1) * size_t(sw) && i < values; ++i) {
          const int m = int(map[i]) + noise[i];
          map[i] = uint16_t(m < 0 ? 0 : (m > 65535 ? 65535 : m));
        }
      });
      if (o < v.N) {
        MP_MT_ResampleRect(float(tw), float(th), float(tw), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh),
                           map, b.resampled);
        std::memcpy(map, b.resampled, size_t(tw) * size_t(th) * 2);
      }
    }
    if (o == v.N) ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  }

  MP_GrainMixOp<Model, GrainMap> op{};
  op.src = GrainMap{b.map, size_t(uint32_t(width))};
  op.SetWeights(params);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

// The three grains' tables place the randomness alike.
static_assert(MP_SameArgLayout(MP_FractalGrainArgs, MP_FractalHSVGrainArgs) &&
              MP_SameArgLayout(MP_FractalGrainArgs, MP_FractalHSLGrainArgs));

void MP_FractalGrainSeeds(const MP_Params* params, uint32_t states[8]) {
  MP_GrainFrameSeed(17351);
  MP_GrainBandSeeds(kBands, Read<MP_FractalGrainArgs>(params).R, states);
}

int MP_calcPixelFractalGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::RGB, MP_FractalGrainArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                         params);
}
int MP_calcPixelFractalHSVGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::HSV, MP_FractalHSVGrainArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                            params);
}
int MP_calcPixelFractalHSLGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::HSL, MP_FractalHSLGrainArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                            params);
}

void MP_RegisterFractalGrain() {
  MP_RegisterOperator("MP_calcPixelFractalGrain", &MP_calcPixelFractalGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalGrain", MP_FractalGrainArgs);
  MP_RegisterOperator("MP_calcPixelFractalHSVGrain", &MP_calcPixelFractalHSVGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalHSVGrain", MP_FractalHSVGrainArgs);
  MP_RegisterOperator("MP_calcPixelFractalHSLGrain", &MP_calcPixelFractalHSLGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalHSLGrain", MP_FractalHSLGrainArgs);
}
