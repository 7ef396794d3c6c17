#include "operators/structures/relief.h"

#include <cmath>

#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/relief_args.h"
#include "framework/operator_args_view.h"

namespace {

struct ReliefRow {
  float v;
  int y;
};

// l^2 * sqrt(A / 0.4), l the cosine between the surface normal (nx, ny, 1)
// and the light (lx, ly, 1).
inline float LightTerm(float nx, float ny, float lx, float ly, float root) {
  const float l0 = nx * lx + ny * ly + 1.0f;
  const float l = l0 > 0.0f ? l0 / std::sqrt((nx * nx + ny * ny + 1.0f) * (lx * lx + ly * ly + 1.0f)) : 0.0f;
  return l * l * root;
}

// Metal (tiled, detail from the texture) and wave (stretched once, detail
// from the displaced source).
template <bool Wave>
struct MetalOp {
  const uint8_t* texture;
  const uint16_t* source;
  int tw, th, width, height;
  MP_TiledMapping map;  // metal only
  float amount, shift, lx, ly;
  float root;   // sqrt(A / 0.4)
  float rootA;  // sqrt(A)

  ReliefRow Row(int y) const { return {Wave ? float(y) * float(th) / float(height) : map.V(y), y}; }
  // The result on the 0..1 scale, not yet clamped.
  void Relief(const ReliefRow& r, int x, float* E) const {
    const float u = Wave ? float(x) * float(tw) / float(width) : map.U(x);
    float t[3], S[3];
    MP_SampleRGB24BilinearWrapF(t, u, r.v, tw, th, texture);
    const float nx = 8.0f - 16.0f * t[0], ny = 8.0f - 16.0f * t[2];
    const float d = shift * amount;
    MP_SampleRGB48BilinearF(S, float(x) - nx * d, float(r.y) + ny * d, width, height, source);
    const float L = LightTerm(nx, ny, lx, ly, root);
    const float g = Wave ? (S[0] + S[1] + S[2]) * 0.33333f * 2.0f - 1.0f : 2.0f * t[1] - 1.0f;
    const float q = g * rootA;
    const float F = Wave ? L + g * amount + (1.0f - amount) : g * amount + (1.0f - amount) + L;
    for (int c = 0; c < 3; ++c) E[c] = ((1.0f - q) * S[c] + q) * F;
  }
  void Effect(const ReliefRow& r, int x, const uint16_t*, const float*, float* E) const { Relief(r, x, E); }
  void Plain(const ReliefRow& r, int x, const uint16_t*, uint16_t* d) const {
    float E[3];
    Relief(r, x, E);
    if constexpr (Wave) {
      for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRangeU(E[c] * 65535.0f, 65535));
    } else {
      for (float& e : E) e = MP_ClampF(e, 0.0f, 1.0f);
      MP_FrameStore(d, E);
    }
  }
};

struct PuzzleOp {
  const uint8_t* texture;
  int tw, th, width, height;
  float repeat, lx, ly, lightNorm;
  const float* shade;

  float Row(int y) const { return float(y) * repeat * float(th) / float(height); }
  float Factor(float v, int x) const {
    float t[3];
    MP_SampleRGB24BilinearWrapF(t, float(x) * repeat * float(tw) / float(width), v, tw, th, texture);
    const float a = t[0] - 0.5f, b = t[2] - 0.5f;
    const float l0 = a * lx + b * ly + 2.0f;
    if (!(l0 > 0.0f)) return 0.0f;
    const float l = l0 / std::sqrt((a * a + b * b + 4.0f) * lightNorm);
    return shade[MP_TruncToRangeU(l * 65535.0f, 0xFFFFFFFFu) & 0xFFFF];
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const {
    const float f = Factor(v, x);
    for (int c = 0; c < 3; ++c) E[c] = f * S[c];
  }
  void Plain(float v, int x, const uint16_t* s, uint16_t* d) const {
    const float f = Factor(v, x);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRangeU(MP_MinF(65535.0f, f * float(s[c])), 65535));
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::WorkBuffer};

bool Texture(const MP_Params* params, int base, int variants, MP_TextureView* view) {
  return MP_TextureSlotView(MP_VariantSlot(params, base, variants), 3, view);
}

// The table of the wave or the metal structure.
template <bool Wave>
constexpr const auto& ReliefTable() {
  if constexpr (Wave) return MP_StructureWaveArgs;
  else return MP_StructureMetalArgs;
}

template <bool Wave>
int RunMetal(int base, int variants, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
             int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (!Texture(params, base, variants, &texture)) return MP_OUTOFMEMORY;
  const int tw = texture.width, th = texture.height;
  MetalOp<Wave> op{};
  op.texture = texture.rgb24();
  op.source = src;
  op.tw = tw, op.th = th, op.width = width, op.height = height;
  const float psf = params->previewscalingfactor;
  using Args = MP_ArgView<ReliefTable<Wave>()>;
  const Args args(params);
  op.amount = 0.4f * args.template get<"brightness">();
  op.shift = (Wave ? 256.0f : 16.0f) * args.template get<"shift">() * psf;
  if constexpr (!Wave)
    op.map = MP_TiledMappingOf(width, height, tw, th,
                               (1.0f + 1.5f * args.template get<"scaling">()) / float(MP_MinI(width, height)));
  op.lx = args.template get<"lightDirectionX">() - 0.5f, op.ly = args.template get<"lightDirectionY">() - 0.5f;
  op.root = std::sqrt(op.amount / 0.4f);
  op.rootA = std::sqrt(op.amount);
  const int layer = Wave ? 4 : 5;
  return MP_RunFrame(
      kPolicy, MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layer, layer + 1}, op);
}

}  // namespace

int MP_calcPixelStructureMetal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return RunMetal<false>(25, 7, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStructureWave(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return RunMetal<true>(400, 4, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStructurePuzzle(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructurePuzzleArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (!Texture(params, 33, 7, &texture)) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, kPolicy,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float exponent = 4.0f * args.get<"brightness">();
  MP_ParallelBands(65536, MP_UI_GetIdealThreadCount(), [exponent](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i)
      MP_SharedFloatTable[i] = 1.2f * std::pow(float(i) * (1.0f / 65535.0f), exponent);
  });
  const float lx = args.get<"lightDirectionX">() - 0.5f, ly = args.get<"lightDirectionY">() - 0.5f;
  const PuzzleOp op{texture.rgb24(),
                    texture.width,
                    texture.height,
                    width,
                    height,
                    1.0f + 3.0f * args.get<"scaling">(),
                    lx,
                    ly,
                    lx * lx + ly * ly + 1.0f,
                    MP_SharedFloatTable};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterReliefStructures() {
  MP_RegisterOperator("MP_calcPixelStructureMetal", &MP_calcPixelStructureMetal);
  MP_RegisterOperatorArgs("MP_calcPixelStructureMetal", MP_StructureMetalArgs);
  MP_RegisterOperator("MP_calcPixelStructureWave", &MP_calcPixelStructureWave);
  MP_RegisterOperatorArgs("MP_calcPixelStructureWave", MP_StructureWaveArgs);
  MP_RegisterOperator("MP_calcPixelStructurePuzzle", &MP_calcPixelStructurePuzzle);
  MP_RegisterOperatorArgs("MP_calcPixelStructurePuzzle", MP_StructurePuzzleArgs);
}
