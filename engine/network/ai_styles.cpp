// AI style operators that embed one network between classic pixel operators:
// the landscape looks (network, then dynamic luminance, midtone contrast and
// vibrance at the operator's own sliders), the artwork looks (enhance,
// paintbrush and contrast before the network, a colour and a tone step after
// it) and the fairytale look (up to three adjustments after the network).
// Each ends in the AI blend of the adjusted network output into the source.
//
// The classic steps run by catalogue name with private parameter blocks; a
// step whose operator is not built is left out. The areas of the operator's
// own geometry row go into the engine-wide tables right before the blend:
// the classic steps and the networks' feature planes prepare those tables
// for themselves.
#include <cmath>
#include <iterator>
#include <memory>
#include <new>

#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "network/ai_operators.h"
#include "network/ai_private.h"
#include "network/nn_apply.h"
#include "operators/frame/entry_check.h"
#include "operators/smooth/gauss_smooth.h"

namespace {

void Run(const char* name, int width, int height, uint16_t* image, int srcPixelBytes, int dstPixelBytes,
         MP_Params* q) {
  MP_AIRunClassic(name, width, height, image, image, srcPixelBytes, dstPixelBytes, q);
}

// The contrast step of the brightness/contrast/gamma operator: brightness and
// gamma neutral, contrast 0.5 + 0.5 a under the bell curve of a.
void Contrast(int width, int height, uint16_t* image, int sb, int db, MP_Params* q, float a) {
  q->p[0][0] = 0.5f;
  q->p[1][0] = 0.5f + 0.5f * a;
  q->p[2][0] = 0.5f;
  MP_AISetCurveY(q->p[3], 0.1f * a, 0.6f * a, 0.9f * a, 0.9f * a, 0.6f * a, 0.1f * a);
  MP_AISetLayer(q->p[4], 0.0f, 100.0f);
  MP_AIClearRow(q->p[5]);
  Run("MP_calcPixelBasicTools", width, height, image, sb, db, q);
}

// Colour intensity below 0.5, colour vibrance from 0.5 on, unmasked.
void Colour(int width, int height, uint16_t* image, int sb, int db, MP_Params* q, float col) {
  q->p[0][0] = col;
  MP_AISetCurveY(q->p[1], 1, 1, 1, 1, 1, 1);
  MP_AISetLayer(q->p[2], 0.0f, 100.0f);
  MP_AIClearRow(q->p[3]);
  Run(col < 0.5f ? "MP_calcPixelColorIntensity" : "MP_calcPixelColorVibrance", width, height, image, sb, db, q);
}

void DynamicLuminance(int width, int height, uint16_t* image, int sb, int db, MP_Params* q, float intensity) {
  q->p[0][0] = intensity;
  q->p[1][0] = 0.0f;
  MP_AISetLayer(q->p[2], 0.0f, 100.0f);
  MP_AIClearRow(q->p[3]);
  Run("MP_calcPixelDynamicLuminance", width, height, image, sb, db, q);
}

// Blends `result` into the source with the operator's row `geometryRow`.
void Blend(int width, int height, const uint16_t* src, uint16_t* dst, const uint16_t* result, MP_Params* p,
           float s, int layerRow, int geometryRow) {
  MP_PrepareGeometry(width, height, geometryRow, p);
  MP_AIBlendJob j{width, height, s, p->p[layerRow][1] * 0.01f, int(p->p[layerRow][0]), geometryRow, src,
                  dst,   result, p};
  MP_AIBlendRows(j);
}

void ApplySlot(int slot, const uint16_t* in, uint16_t* out, int width, int height, const float* cx,
               const float* cy, float rangeShare) {
  MP_NN_ApplySlot(slot, in, out, width, height, cx, cy, g_iProgressStepId, g_fProgressBase,
                  g_fProgressScale * rangeShare);
}

// --- Landscape ------------------------------------------------------------------

struct Landscape {
  const char* name;
  int slot;
  bool grey;  // black-and-white to colour: the source turns grey first
};
constexpr Landscape kLandscapes[] = {
    {"MP_calcPixelAILandscapeAutumn", 90, false},   {"MP_calcPixelAILandscapeBW2Col", 91, true},
    {"MP_calcPixelAILandscapeIRPurple", 92, false}, {"MP_calcPixelAILandscapeSunset", 93, false},
    {"MP_calcPixelAILandscapeWinter", 94, false},
};

int LandscapeOp(const Landscape& m, int width, int height, uint16_t* src, uint16_t* dst, int sb, int db,
                MP_Params* p) {
  const float s = p->p[0][0];
  const float intensity = p->p[1][0], vibrance = p->p[2][0], contrast = p->p[3][0];
  MP_AIImage result(width, height);
  if (!result.data) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> q(new (std::nothrow) MP_Params(*p));
  if (!q) return MP_OUTOFMEMORY;
  if (m.grey) {
    // The grey source is made in the destination, so a call with separate
    // buffers leaves the caller's source as it was.
    MP_MT_CopyImage(src, dst, width, height);
    src = dst;
    const size_t w = size_t(width);
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
      for (size_t i = a * w; i < b * w; ++i) {
        uint16_t* px = dst + 3 * i;
        const uint16_t g = uint16_t((int(px[0]) + int(px[1]) + int(px[2])) / 3);
        px[0] = px[1] = px[2] = g;
      }
    });
  }
  MP_MT_CopyImage(src, result.data, width, height);
  float cx[6], cy[6];
  MP_AICurve(p, 4, nullptr, cx, cy);
  ApplySlot(m.slot, src, result.data, width, height, cx, cy, 0.9f);

  DynamicLuminance(width, height, result.data, sb, db, q.get(), intensity);
  q->p[0][0] = 0.5f;
  q->p[1][0] = contrast;
  q->p[2][0] = 0.5f;
  MP_AISetCurveY(q->p[3], 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
  MP_AISetLayer(q->p[4], 0.0f, 100.0f);
  MP_AIClearRow(q->p[5]);
  Run("MP_calcPixelBasicTools", width, height, result.data, sb, db, q.get());
  q->p[0][0] = vibrance;
  MP_AISetCurveY(q->p[1], 1, 1, 1, 1, 1, 1);
  MP_AISetLayer(q->p[2], 0.0f, 100.0f);
  MP_AIClearRow(q->p[3]);
  Run("MP_calcPixelColorVibrance", width, height, result.data, sb, db, q.get());

  Blend(width, height, src, dst, result.data, p, s, 5, 6);
  return MP_SUCCESS;
}

// --- Artwork and fairytale ----------------------------------------------------

// The private block of the artwork and fairytale steps; with `kernel` also
// the enhance pre-step's kernel widths and its first value.
std::unique_ptr<MP_Params> StyleBlock(const MP_Params* p, bool kernel) {
  const float psf = p->previewscalingfactor;
  std::unique_ptr<MP_Params> q = MP_AIPrivateBlock(psf, kernel ? int(psf * 245.0f) : -1);
  if (!q) return q;
  q->cpu_loopstep_mulitplier =
      MP_UI_GetCPULoopStepMultiplier() * (MP_GetLoopstepFactor("MP_calcPixelEnhance") * 500.0f * 0.035f);
  if (kernel) q->p[0][0] = 0.49f;
  return q;
}

enum class Final { WeighedBWHalf, WeighedBW, GaussAura };
struct Artwork {
  const char* name;
  int slot;
  float brush;  // first paintbrush value
  Final final;
};
constexpr Artwork kArtworks[] = {
    {"MP_calcPixelAIArtwork2", 150, 0.001f, Final::WeighedBWHalf},
    {"MP_calcPixelAIArtwork5", 151, 0.38809675f, Final::GaussAura},
    {"MP_calcPixelAIArtwork6", 152, 0.2590645f, Final::WeighedBW},
    {"MP_calcPixelAIArtwork9", 153, 0.22680645f, Final::WeighedBW},
};

int ArtworkOp(const Artwork& m, int width, int height, uint16_t* src, uint16_t* dst, int sb, int db,
              MP_Params* p) {
  const float s = std::pow(p->p[0][0], 0.8f);
  const float d = p->p[1][0], col = p->p[2][0], a = p->p[3][0], pb = p->p[4][0];
  MP_AIImage block(width, height, 2);
  if (!block.data) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> q = StyleBlock(p, true);
  if (!q) return MP_OUTOFMEMORY;
  uint16_t* A = block.data;
  uint16_t* B = block.second;

  // The pre-steps do not advance the progress.
  const float span = g_fProgressScale;
  g_fProgressScale = 0.0f;
  MP_MT_CopyImage(src, A, width, height);
  q->p[1][0] = d;
  q->p[2][0] = d;
  MP_AISetCurveY(q->p[3], 1, 1, 1, 1, 1, 1);
  MP_AISetLayer(q->p[4], 0.0f, 100.0f);
  MP_AIClearRow(q->p[5]);
  Run("MP_calcPixelEnhance", width, height, A, 6, 6, q.get());
  q->p[0][0] = m.brush;
  q->p[1][0] = 0.5f;
  q->p[2][0] = pb;
  q->p[3][0] = 0.6f;
  q->p[4][0] = 0.5f;
  q->p[5][0] = 0.0f;
  q->p[6][0] = 0.6f;
  q->p[6][1] = 0.4f;
  MP_AISetLayer(q->p[7], 0.0f, 100.0f);
  MP_AIClearRow(q->p[8]);
  Run("MP_calcPixelPaintbrush", width, height, A, 6, 6, q.get());
  Contrast(width, height, A, sb, db, q.get(), a);
  g_fProgressScale = span;

  MP_MT_CopyImage(A, B, width, height);
  ApplySlot(m.slot, A, B, width, height, MP_AIFlatX, MP_AIFlatY, 1.0f);
  Colour(width, height, B, sb, db, q.get(), col);
  if (m.final == Final::GaussAura) {
    q->p[0][0] = (a + s) * 0.5f * 0.2f;
    q->p[1][0] = 0.0f;
    q->p[2][0] = 0.0f;
    MP_AISetLayer(q->p[3], 0.0f, 100.0f);
    MP_AIClearRow(q->p[4]);
    MP_CalcGaussAuraDefault(width, height, B, B, sb, db, q.get());
  } else {
    q->p[0][0] = 0.25f;
    MP_AISetLayer(q->p[1], 0.0f, a * (m.final == Final::WeighedBWHalf ? 50.0f : 100.0f));
    MP_AIClearRow(q->p[2]);
    Run("MP_calcPixelWeighedBW", width, height, B, sb, db, q.get());
  }
  Blend(width, height, src, dst, B, p, s, 5, 6);
  return MP_SUCCESS;
}

int Fairytale(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  const float s = p->p[0][0];
  const float lum = p->p[1][0], c = p->p[2][0], col = p->p[3][0];
  MP_AIImage block(width, height, 2);
  if (!block.data) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> q = StyleBlock(p, false);
  if (!q) return MP_OUTOFMEMORY;
  uint16_t* A = block.data;
  uint16_t* B = block.second;
  MP_MT_CopyImage(src, A, width, height);
  MP_MT_CopyImage(A, B, width, height);
  ApplySlot(154, A, B, width, height, MP_AIFlatX, MP_AIFlatY, 1.0f);
  // Sliders within 0.001 of neutral skip their step.
  if (std::fabs(0.5f - lum) >= 0.001f) DynamicLuminance(width, height, B, sb, db, q.get(), lum);
  if (c >= 0.001f) Contrast(width, height, B, sb, db, q.get(), c);
  if (std::fabs(0.5f - col) >= 0.001f) Colour(width, height, B, sb, db, q.get(), col);
  Blend(width, height, src, dst, B, p, s, 4, 5);
  return MP_SUCCESS;
}

}  // namespace

void MP_RegisterAIStyles() {
  MP_AIRegisterMembers<kLandscapes, &LandscapeOp>();
  MP_AIRegisterMembers<kArtworks, &ArtworkOp>();
  MP_RegisterOperator("MP_calcPixelAIFairytale", &Fairytale);
}
