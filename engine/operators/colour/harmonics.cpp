// Colour harmonics: a 17-point LUT from a reference texture (tone curves
// towards the reference's distribution, desaturation of the hues it lacks),
// adjusted by the LUT adjustment and applied to the image, then blended.
#include "operators/colour/harmonics.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/operator_registry.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/colour/lut.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/harmonics_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_ColorHarmonicArgs>;
static_assert(MP_SameArgLayout(MP_ColorHarmonicArgs, MP_ColorAHarmonicArgs) &&
              MP_SameArgLayout(MP_ColorHarmonicArgs, MP_ColorBHarmonicArgs) &&
              MP_SameArgLayout(MP_ColorHarmonicArgs, MP_ColorDHarmonicArgs) &&
              MP_SameArgLayout(MP_ColorHarmonicArgs, MP_ColorCHarmonicArgs));

namespace {

constexpr int kN = 17;
constexpr size_t kLutFloats = size_t(kN) * kN * kN * 3;

// The effect colour comes from the recoloured work image.
struct WorkImageOp {
  const uint16_t* work;
  uint32_t width;
  const uint16_t* Row(int y) const { return work + size_t(uint32_t(y)) * width * 3; }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float*, float* E) const {
    const uint16_t* w = row + size_t(x) * 3;
    for (int c = 0; c < 3; ++c) E[c] = float(w[c]) * MP_U16_TO_FLOAT;
  }
};

void Report(float share) { ProgressUpdate(g_iProgressStepId, g_fProgressBase + share * g_fProgressScale); }

int Harmonic(int K, int base, MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int slot = MP_ClampI(MP_Int(NamedArgs(params).get<"referencePicture">() * float(K) + 0.05f), 0, K) + base;
  const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const bool present = texture && tw >= 1 && th >= 1 && MP_UI_GetTextureBytesPerPixel(slot) == 6;
  if (const MP_Entry entry = MP_CheckSlot(present, MP_ENTRY_SLOT_OPTIONAL); !entry.run) return entry.code;

  auto* luts = static_cast<float*>(std::malloc(2 * kLutFloats * sizeof(float)));
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  auto* work = static_cast<uint16_t*>(MP_AllocLarge(pixels, 6));
  const MP_FramePolicy onePass = {MP_PassRule::Fixed, 1, MP_BandEndRule::SinglePrecision,
                                  MP_ProgressCadence::Never, MP_FrameOutput::Direct};
  MP_FrameRun run;
  const int rc = luts && work ? MP_FrameBegin(run, onePass,
                                              MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                           params, NamedArgs::LayerRow(), NamedArgs::AreasRow()})
                              : MP_OUTOFMEMORY;
  if (rc == MP_SUCCESS) Report(0.01f);
  // Without its count arrays the reference LUT stays unwritten: nothing is applied.
  if (rc == MP_SUCCESS && MP_CalcHarmonicLUT(texture, tw, th, luts, kN, 2)) {
    float* reference = luts;
    float* adjusted = luts + kLutFloats;
    Report(0.1f);
    const float I = NamedArgs(params).get<"intensity">();
    const float contrast = powf(NamedArgs(params).get<"contrast">(), 1.0f - 0.5f * I);
    const float saturation = powf(NamedArgs(params).get<"saturation">(), 1.0f - 0.25f * I);
    const float t = 0.35385185f;
    MP_calcLUTtoLUTCalc(kN, reference, adjusted, I, NamedArgs(params).get<"brightness">(), contrast, saturation,
                        0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f,
                        0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f - NamedArgs(params).get<"skin">(),
                        1.0f - NamedArgs(params).get<"sky">(), 0.0f);
    // The lookup always runs in the work image, so a cancelled lookup never
    // leaves half-recoloured rows in the destination.
    std::memcpy(work, src, size_t(pixels) * 6);
    Report(0.2f);
    MP_calcLUTtoImage(width, height, kN, adjusted, 0, work);
    Report(0.6f);
    if (MP_UI_GetCancelRequest() == 0) {
      if (run.blend) MP_FrameRunPasses(run, WorkImageOp{work, uint32_t(width)});
      else std::memcpy(dst, work, size_t(pixels) * 6);
    }
    Report(1.0f);
  }
  std::free(luts);
  MP_FreeLarge(work);
  return MP_SUCCESS;
}

}  // namespace

bool MP_CalcHarmonicLUT(const uint16_t* image, int width, int height, float* lut, int N, int mode) {
  if (!image || !lut || width < 1 || height < 1 || N < 2) return false;
  auto* counts = static_cast<uint32_t*>(std::calloc(3 * 65536, sizeof(uint32_t)));
  if (!counts) return false;
  const uint64_t P = uint64_t(width) * uint64_t(height);
  float bins[360] = {};
  for (uint64_t i = 0; i < P; ++i) {
    const uint16_t* px = image + 3 * i;
    for (int c = 0; c < 3; ++c) ++counts[c * 65536 + px[c]];
    float h, s, v;
    MP_RGBtoHSV(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &h, &s, &v);
    bins[MP_ClampI(MP_Int(h * 359.0f), 0, 359)] += s;
  }
  for (float& b : bins) b = b / float(P) * 30.0f;
  float sigma[360];
  for (int i = 0; i < 360; ++i) {
    float sum = 0.0f, wsum = 0.0f;
    for (int d = -60; d <= 60; ++d) {
      const float w = float(60 - std::abs(d)) / 60.0f;
      sum += w * w * bins[(i + d + 360) % 360];
      wsum += w * w;
    }
    sigma[i] = MP_ClampF(sum / wsum, 0.0f, 1.0f);
  }
  // Quantile points per channel, from the running counts.
  float q[3][65];
  const int n = MP_MinI(N, 65);
  for (int c = 0; c < 3; ++c) {
    uint32_t* h = counts + c * 65536;
    for (int v = 1; v < 65536; ++v) h[v] += h[v - 1];
    for (int k = 0; k < n; ++k) {
      const uint32_t theta = uint32_t(uint64_t(k) * P / uint64_t(N - 1));
      int v = 0;
      if (k < N / 2)
        while (v < 65536 && !(h[v] > theta)) ++v;
      else
        while (v < 65536 && !(h[v] >= theta)) ++v;
      q[c][k] = float(v);
    }
  }
  std::free(counts);
  float gamma[3];
  for (int c = 0; c < 3; ++c) gamma[c] = (0.5f - q[c][N / 2] / 65536.0f) * 1.1f + 1.0f;
  const float last = float(N - 1);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const int idx[3] = {i, j, k};
        float c1[3];
        for (int c = 0; c < 3; ++c) {
          const float c0 = q[c][idx[c]] * 0.4f / 65536.0f + float(idx[c]) / last * 0.6f;
          c1[c] = powf(c0, gamma[c]);
        }
        if (mode == 2) {
          float h, s, v;
          MP_RGBtoHSV(float(i) / last, float(j) / last, float(k) / last, &h, &s, &v);
          const float phi = powf(sigma[MP_ClampI(MP_Int(h * 359.0f), 0, 359)], 0.25f);
          const float Y = 0.299f * c1[0] + 0.587f * c1[1] + 0.114f * c1[2];
          for (float& c : c1) c = phi * c + (1.0f - phi) * Y;
        }
        float* e = lut + 3 * ((size_t(k) * N + j) * N + i);
        e[0] = c1[0], e[1] = c1[1], e[2] = c1[2];
      }
  return true;
}

int MP_calcPixelColorHarmonic(MP_COLOUR_DRIVER_ARGS) {
  return Harmonic(29, 950, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelColorAHarmonic(MP_COLOUR_DRIVER_ARGS) {
  return Harmonic(9, 880, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelColorBHarmonic(MP_COLOUR_DRIVER_ARGS) {
  return Harmonic(11, 690, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelColorCHarmonic(MP_COLOUR_DRIVER_ARGS) {
  return Harmonic(9, 710, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterColorHarmonics() {
  MP_RegisterOperator("MP_calcPixelColorHarmonic", &MP_calcPixelColorHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorHarmonic", MP_ColorHarmonicArgs);
  MP_RegisterOperator("MP_calcPixelColorAHarmonic", &MP_calcPixelColorAHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorAHarmonic", MP_ColorAHarmonicArgs);
  MP_RegisterOperator("MP_calcPixelColorBHarmonic", &MP_calcPixelColorBHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorBHarmonic", MP_ColorBHarmonicArgs);
  MP_RegisterOperator("MP_calcPixelColorCHarmonic", &MP_calcPixelColorCHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorDHarmonic", MP_ColorDHarmonicArgs);
  MP_RegisterOperatorArgs("MP_calcPixelColorCHarmonic", MP_ColorCHarmonicArgs);
}
