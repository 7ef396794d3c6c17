// Invariants every registered operator driver keeps, checked for every name
// the registry lists (and the enlargement's own passes, which are called
// directly): thread count and in-place calls do not change the result,
// layer opacity 0 returns the source, pixels outside the areas keep the
// source, missing work memory and a cancel request leave the destination,
// progress stays within the driver's share, the name reaches the driver.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "engine/operators/op_blocks.h"
#include "engine/operators/op_fixture.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_args.h"
#include "framework/operator_registry.h"
#include "operators/families.h"
#include "framework/kernel_shape.h"
#include "operators/sharpen/enlarge_sharpen.h"
#include "engine/operators/structures/synthetic_textures.h"
#include "engine/operators/light/light_textures.h"
#include "network/ai_operators.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "engine/network/nn_test_support.h"

#include <QTemporaryDir>

using namespace optest;

namespace {

constexpr int kDerived = -2;  // row taken from the operator's argument table

// What the argument table cannot tell of an operator. A registered name
// without an entry gets the block and the rows of its argument table; each
// is held to doing something under its block.
struct Profile {
  const char* name;
  void (*fill)(MP_Params*) = nullptr;  // a block under which the operator does something
  int layerRow = kDerived;             // kDerived: the table's layer-mode row; -1 none
  int geometryRow = kDerived;          // kDerived: the table's areas row (MP_GetGeometryParameterIndex)
  bool allocates = false;              // work memory grows with the image: an impossible one fails
  bool shiftedSource = false;          // normalises the source into 0.001..1 first
  bool mayStopShort = false;           // may skip its last progress report
  int slot = -1;                       // the model slot its network runs from (the fill loads one)
  bool sourceWithoutNetwork = true;    // with the slot empty the source comes back
  // Where the operator's work is not on the image: true when it did it.
  bool (*effect)(const std::vector<uint16_t>& src, const std::vector<uint16_t>& out) = nullptr;
  // Works on the mask planes, not the image: no layer or areas rows apply.
  bool planesOnly = false;
};

void KernelBlock(MP_Params* p) {
  p->p[0][0] = 0.1f;
  p->p[1][0] = 0.0f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.499f;
  p->p[4][0] = 0.4975f;
  p->p[5][0] = 0.75f;
  p->p[6][0] = 0.5f;
  Layer(p, 7, 0, 100);
}
void DownscaleBlock(MP_Params* p) {
  KernelBlock(p);
  p->p[0][0] = 0.15f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = 0.25f;
  p->p[6][0] = 1.0f;
  Layer(p, 7, 33, 100);
}
void DeblurBlock(MP_Params* p) {
  KernelBlock(p);
  p->p[0][0] = 0.25f;
  p->p[2][0] = 0.6f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = 0.5f;
  p->p[5][0] = 0.87f;
  Layer(p, 7, 33, 100);
}
void LocalBlock(MP_Params* p) {
  p->p[0][0] = 0.0625f;
  p->p[1][0] = 0.8f;
  p->p[2][0] = 0.87f;
  p->p[3][0] = 0.5f;
  Layer(p, 4, 0, 100);
}
void SRLocalBlock(MP_Params* p) {
  LocalBlock(p);
  Layer(p, 4, 33, 100);
}
void OverdriveBlock(MP_Params* p) {
  p->p[0][0] = 0.8f;
  p->p[1][0] = 0.112f;
  const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0, 0.8f, 1, 1, 0.8f, 0};
  for (int k = 0; k < 6; ++k) p->p[2][2 * k] = xs[k], p->p[2][2 * k + 1] = ys[k];
  Layer(p, 3, 0, 100);
}
void LevelsBlock(MP_Params* p) {  // the points the callers set before the call
  p->lummin = 0.1f;
  p->lummax = 0.8f;
}
void AutomaticLevelsBlock(MP_Params* p) {
  LevelsBlock(p);
  Layer(p, 0, 0, 100);
}

void Rows(MP_Params* p, std::initializer_list<float> values) {
  int r = 0;
  for (float v : values) p->p[r++][0] = v;
}
void AdjustHSLBlock(MP_Params* p) {
  Rows(p, {0.7f, 0.7f, 0.6f, 0.0f});
  p->p[4][2] = 0.3f, p->p[4][3] = 0.4f, p->p[4][4] = 0.5f;
  Layer(p, 5, 0, 100);
}
// A 16 x 16 grain texture (a soft dot) in the first grain slot.
void AnalogGrainBlock(MP_Params* p) {
  if (MP_UI_GetTexturePixels(900) == nullptr && MP_UI_AllocTexture(900, 16, 16, 6, 0) == MP_SUCCESS) {
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(900));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
        const uint16_t v = uint16_t(d < 64 ? 60000 - d * 900 : 0);
        for (int c = 0; c < 3; ++c) t[(y * 16 + x) * 3 + c] = v;
      }
  }
  Rows(p, {0.0f, 1.0f, 0.251f, 0.5f});
  FlatCurve(p, 4, 1.0f);
  Layer(p, 6, 0, 100);
}
// A 64 x 64 disc in the first shape slot of each bokeh operator.
void InstallBokehShape(int slot) {
  if (MP_UI_GetTexturePixels(slot) != nullptr || MP_UI_AllocTexture(slot, 64, 64, 6, 0) != MP_SUCCESS) return;
  auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint16_t v = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28 ? 65535 : 0;
      for (int c = 0; c < 3; ++c) t[(y * 64 + x) * 3 + c] = v;
    }
}
void BokehBlock(MP_Params* p) {
  InstallBokehShape(68);
  InstallBokehShape(660);
  Rows(p, {0.0f, 0.1f, 0.5f, 0.5f, 0.5f, 1.0f});
  Layer(p, 6, 0, 100);
}
// End of the basic tools' blocks.

void SmoothGeometry(MP_Params* p) {  // radius 4, loop step 1
  p->p[0][0] = 0.4f;
  p->previewscalingfactor = 0.02f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(4, p);
}

void ColorEnhanceBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.5f;
  p->p[3][2] = 0.45f;  // the texture's colour direction
  p->p[3][3] = 0.55f;
  p->p[3][4] = 0.65f;
  Layer(p, 4, 0, 100);
}

void ColourDenoiseBlock(MP_Params* p) {
  p->p[0][0] = 0.5f;  // r0 8: radius 8, step 4
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(8, p);
  p->p[1][0] = 0.9f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}

// The harmonics read reference textures: a small coloured one in the first
// slot of each group.
void HarmonicBlock(MP_Params* p) {
  for (int slot : {950, 880, 690, 710}) {
    if (MP_UI_GetTexturePixels(slot)) continue;
    MP_UI_AllocTexture(slot, 16, 12, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
    for (int i = 0; i < 16 * 12; ++i)
      t[3 * i] = uint16_t(i * 331), t[3 * i + 1] = uint16_t(20000 + i * 97), t[3 * i + 2] = uint16_t(i * 53);
  }
  p->p[0][0] = 0.0f, p->p[1][0] = 0.9f, p->p[2][0] = 0.6f, p->p[3][0] = 0.5f, p->p[4][0] = 0.6f;
  p->p[5][0] = 0.5f, p->p[6][0] = 0.5f;
  Layer(p, 7, 0, 100);
}

// Painting looks and texture structures. Texture slots get small synthetic
// textures when the slot is empty.
void EnsureNoise(int slot, int size) {
  if (!MP_UI_GetTexturePixels(slot)) InstallNoiseRGB24(slot, size, size, unsigned(slot));
}
void TiltFogBlock(MP_Params* p) {
  EnsureNoise(520, 16);
  p->p[1][0] = 0.6f, p->p[2][0] = 0.8f, p->p[3][0] = 0.3f;
  p->p[4][0] = 0.0f, p->p[4][1] = 0.3f, p->p[4][2] = 1.0f, p->p[4][3] = 0.7f;
  p->p[5][2] = 0.9f, p->p[5][3] = 0.9f, p->p[5][4] = 1.0f;
  Layer(p, 6, 0, 100);
}
void PaintInstallBrush(int slot, int size) {
  if (MP_UI_GetTexturePixels(slot)) return;
  InstallRGB48(slot, size, size, [size](int x, int y, int) {
    const int d = (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2);
    return d < (size / 2 - 1) * (size / 2 - 1) ? 65535 : 0;
  });
}
void PaintBrushBlock(MP_Params* p) {
  PaintInstallBrush(440, 16);
  Rows(p, {0.0f, 0.0f, 0.05f, 0.8f, 0.003f, 0.0f});
  Layer(p, 7, 0, 100);
}
void PaintAquaBlock(MP_Params* p) {
  PaintInstallBrush(770, 32);
  p->previewscalingfactor = 0.2f;
  Rows(p, {0.0f, 0.1f, 0.8f, 0.5f, 0.3f, 0.2f, 0.0f});
  Layer(p, 7, 0, 100);
}
void PaintChalkBlock(MP_Params* p) {
  EnsureNoise(510, 32);
  Rows(p, {0.0f, 0.3f, 0.5f, 0.4f, 0.5f});
  p->p[5][2] = 0.1f, p->p[5][3] = 0.2f, p->p[5][4] = 0.15f;
  Layer(p, 6, 0, 100);
}
void MicroStructureBlock(MP_Params* p) {
  for (int t = 0; t < 7; ++t) EnsureNoise(1000 + t, 32);
  Rows(p, {0.0f, 0.8f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f});
  Layer(p, 9, 0, 100);
}
void CoffeeBlock(MP_Params* p) {
  if (!MP_UI_GetTexturePixels(1300)) InstallDiscRGB24(1300, 48, 48);
  Rows(p, {0.0f, 0.9f, 0.4f, 1.0f, 0.6f, 0.7f, 0.5f});
  p->p[7][0] = 0.4f, p->p[7][1] = 0.5f;
  Layer(p, 8, 0, 100);
}
void EnsureGradient48(int slot) {
  if (!MP_UI_GetTexturePixels(slot))
    InstallRGB48(slot, 32, 32,
                 [](int x, int y, int c) { return c == 0 ? 2000 * x : (c == 1 ? 2000 * y : 30000); });
}
void ToneBlock(MP_Params* p) {
  EnsureGradient48(1310);
  EnsureGradient48(140);
  Rows(p, {0.0f, 0.8f, 0.4f, 0.6f, 0.6f, 0.2f, 0.3f});
  FlatCurve(p, 7, 1.0f);
  Layer(p, 8, 0, 100);
}
void DustBlock(MP_Params* p) {
  if (!MP_UI_GetTexturePixels(61))
    InstallRGB48(61, 512, 512, [](int x, int y, int) { return (x * 7 + y * 13) % 97 < 30 ? 20000 : 65535; });
  Rows(p, {0.0f, 0.5f, 1.0f, 0.9f, 0.2f});  // the largest patches: 8 pixels on the test image
  Layer(p, 6, 0, 100);
}
void SpotBlock(MP_Params* p) {
  if (!MP_UI_GetTexturePixels(740)) InstallDiscRGB24(740, 600, 600);
  Rows(p, {0.0f, 0.6f, 0.3f, 0.9f, 0.4f});
  p->p[5][0] = 0.4f, p->p[5][1] = 0.5f;
  p->p[6][2] = 1.0f, p->p[6][3] = 0.7f, p->p[6][4] = 0.3f;
  Layer(p, 7, 0, 100);
}
// End of the painting and texture blocks.
// Texture light and structure overlays: small synthetic textures in
// their first slots.
void OverlayEnsureDisc(int slot) {
  if (!MP_UI_GetTexturePixels(slot)) InstallDiscRGB24(slot, 48, 48);
}
void OverlayLightStructureBlock(MP_Params* p) {
  EnsureGradient48(110);
  Rows(p, {0.0f, 0.8f, 0.6f, 0.7f});
  p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}
void OverlayGlowBlock(MP_Params* p) {
  OverlayEnsureDisc(600);
  Rows(p, {0.0f, 0.5f, 0.4f, 0.8f, 0.6f, 0.7f});
  p->p[6][0] = 0.4f, p->p[6][1] = 0.5f;
  FlatCurve(p, 7, 1.0f);
  Layer(p, 8, 0, 100);
}
void OverlayBurstBlock(MP_Params* p) {
  OverlayEnsureDisc(720);
  OverlayEnsureDisc(1290);
  Rows(p, {0.0f, 0.8f, 0.4f, 0.8f, 0.6f, 0.7f, 0.3f});
  p->p[7][0] = 0.4f, p->p[7][1] = 0.5f;
  Layer(p, 8, 0, 100);
}
void OverlayBorderBlock(MP_Params* p) {
  for (int slot : {630, 680, 930}) OverlayEnsureDisc(slot);
  Rows(p, {0.0f, 0.5f, 0.3f, 0.8f, 0.5f, 0.6f, 0.7f});
  FlatCurve(p, 7, 1.0f);
  Layer(p, 8, 0, 100);
}
void OverlayBokehBlock(MP_Params* p) {
  for (int slot : {1200, 1255, 1270, 1230}) OverlayEnsureDisc(slot);
  Rows(p, {0.0f, 0.8f, 0.3f, 0.3f, 0.7f, 0.5f, 0.6f, 0.7f});
  FlatCurve(p, 8, 1.0f);
  Layer(p, 9, 0, 100);
}
void OverlayWindowBlock(MP_Params* p) {
  OverlayEnsureDisc(790);
  Rows(p, {0.0f, 0.3f, 0.2f, 0.7f, 0.5f});
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}
void OverlayDoubleBlock(MP_Params* p) {
  EnsureNoise(280, 48);  // variant 0: the photograph itself
  Rows(p, {0.0f, 0.9f, 0.7f, 0.7f});
  p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}
void OverlayFilmframeBlock(MP_Params* p) {
  EnsureNoise(300, 48);
  Rows(p, {0.0f, 0.8f});
  Layer(p, 2, 0, 100);
}
void OverlayProjectionBlock(MP_Params* p) {
  EnsureNoise(340, 48);
  Rows(p, {0.0f, 0.6f, 0.4f, 0.0f});
  Layer(p, 4, 0, 100);
}
void OverlayVignetteBlock(MP_Params* p) {
  OverlayEnsureDisc(240);
  Rows(p, {0.0f, 0.9f, 0.5f});
  p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
  Layer(p, 4, 0, 100);
}
void OverlayClothBlock(MP_Params* p) {
  for (int slot : {4, 46, 11}) EnsureNoise(slot, 48);
  Rows(p, {0.0f, 0.5f, 0.7f, 0.5f});
  Layer(p, 4, 0, 100);
}
void OverlayStoneBlock(MP_Params* p) {
  EnsureNoise(200, 48);
  Rows(p, {0.0f, 0.5f, 0.7f, 0.5f, 0.3f});
  p->p[5][0] = 0.6f, p->p[5][1] = 0.4f;
  Layer(p, 6, 0, 100);
}
void OverlayPaperBlock(MP_Params* p) {
  EnsureNoise(18, 48);
  Rows(p, {0.0f, 0.5f, 0.7f});
  p->p[3][2] = 0.9f, p->p[3][3] = 0.6f, p->p[3][4] = 0.3f;
  Layer(p, 4, 0, 100);
}
void OverlayMetalBlock(MP_Params* p) {
  EnsureNoise(25, 48);
  Rows(p, {0.0f, 0.5f, 0.7f, 0.5f});
  p->p[4][0] = 0.7f, p->p[4][1] = 0.3f;
  Layer(p, 5, 0, 100);
}
void OverlayReliefBlock(MP_Params* p) {  // wave and puzzle
  EnsureNoise(400, 48);
  EnsureNoise(33, 48);
  Rows(p, {0.0f, 0.7f, 0.3f});
  p->p[3][0] = 0.7f, p->p[3][1] = 0.3f;
  Layer(p, 4, 0, 100);
}
// End of the texture overlay blocks.

void ColourSmoothBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.6f;
  p->p[2][2] = 0.5f, p->p[2][3] = 0.6f, p->p[2][4] = 0.7f;  // the texture's colour direction
  Layer(p, 3, 0, 100);
}

// A 24 x 24 8-bit moon texture (light and dark stripes) in its slot.
void MoonBlock(MP_Params* p) {
  if (MP_UI_GetTexturePixels(1) == nullptr && MP_UI_AllocTexture(1, 24, 24, 3, 0) == MP_SUCCESS) {
    auto* t = static_cast<uint8_t*>(MP_UI_GetTexturePixels(1));
    for (int i = 0; i < 24 * 24 * 3; ++i) t[i] = uint8_t((i / 3) % 24 < 12 ? 230 : 150);
  }
  Rows(p, {0.6f, 0.4f, 0.8f, 0.5f, 0.3f, 0.3f});
  p->p[5][1] = 0.3f;
  Layer(p, 6, 0, 100);
}
void SnowBlock(MP_Params* p) {
  InstallSnowTexture();
  Rows(p, {0.0f, 0.5f, 0.05f});
  Layer(p, 3, 0, 100);
}

// Mask operators: a fresh, fully selected combined mask for every run (the
// planes outlast the call) and "Maske anzeigen" at 100 %, so the image shows
// the mask.
void FreshMaskPlanes() { MP_UI_AllocOperatorMaskBuffer(128, 128, 1); }
void MaskBlock(MP_Params* p) {  // c, smoothing, luminance addition, invert, show
  FreshMaskPlanes();
  Rows(p, {0.6f, 0.1f, 0.7f, 0.0f, 1.0f, 0.0f});
  p->p[5][2] = 0.3f, p->p[5][3] = 0.5f, p->p[5][4] = 0.7f;  // the colour row
}
void MaskMinMaxBlock(MP_Params* p) {
  FreshMaskPlanes();
  Rows(p, {0.251f, 0.75f, 0.1f, 0.5f, 0.0f, 1.0f});
}
void MaskGradationBlock(MP_Params* p) {
  FreshMaskPlanes();
  Rows(p, {0.1f, 0.5f, 0.0f, 1.0f});
  for (int k = 0; k < 6; ++k) p->p[4][2 * k] = 0.2f * float(k), p->p[4][2 * k + 1] = 0.04f * float(k * k);
}
void MaskLineBlock(MP_Params* p) {  // extent or radius, invert, show, position
  FreshMaskPlanes();
  Rows(p, {0.5f, 0.0f, 1.0f});
  p->p[3][0] = 0.1f, p->p[3][1] = 0.3f, p->p[3][2] = 0.9f, p->p[3][3] = 0.6f;
}
void MaskExpVignetteBlock(MP_Params* p) {
  FreshMaskPlanes();
  Rows(p, {0.5f, 0.5f, 0.0f, 1.0f});
  p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
}
void MaskClassBlock(MP_Params* p) {  // tolerance, smoothing, invert, show, horizon
  FreshMaskPlanes();
  Rows(p, {0.8f, 0.04f, 0.0f, 1.0f});
  p->p[4][0] = 0.5f, p->p[4][1] = 0.7f;
}

void GeometryWarpGlassBlock(MP_Params* p) {  // a slope texture in slot 2
  InstallRGB48(2, 17, 13,
               [](int x, int y, int c) { return c == 1 ? 0 : 20000 + ((x * 7 + y * 3 + c * 5) % 11) * 2500; });
  Rows(p, {0.3f, 0.8f});
  p->p[2][0] = 0.8f, p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
}

void ArtisticCubifyBlock(MP_Params* p) {  // a cube sheet in slot 3, cube size 2
  InstallRGB48(3, 20, 80, [](int x, int y, int c) {
    const int sx = x % 10 - 5, sy = (y % 64) % 10 - 5;
    return sx * sx + sy * sy > 20 ? 0 : 30000 + 4000 * c + 900 * (sx + sy);
  });
  Rows(p, {0.15f, 0.3f, 0.0f});
  FlatCurve(p, 3, 0.8f);
  Layer(p, 4, 0, 100);
}
void ArtisticBubbleImagesBlock(MP_Params* p) {  // six bubble images in slots 40..45
  for (int i = 0; i < 6; ++i)
    InstallRGB48(40 + i, 16, 16, [i](int x, int y, int c) {
      const int dx = x - 8, dy = y - 8;
      return dx * dx + dy * dy < 49 ? 20000 + 3000 * c + 2000 * i + 500 * dx : 0;
    });
  Rows(p, {0.02f, 0.5f, 0.8f, 0.6f});
  p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
  Layer(p, 5, 0, 100);
}
void ArtisticOverlayBlock(MP_Params* p) {  // the first picture of each range
  for (int slot : {360, 420, 480})
    InstallRGB24(slot, 12, 9, [](int x, int y, int c) { return (x * 40 + y * 25 + c * 60) % 256; });
  Rows(p, {0.0f, 0.7f});
  Layer(p, 2, 0, 100);
}
void ArtisticThemeMosaikBlock(MP_Params* p) {  // a theme sheet of 6 x 6 pictures in slot 540
  InstallRGB48(540, 36, 30,
               [](int x, int y, int c) { return ((x / 6) * 7000 + (y / 5) * 3000 + x * 300 + c * 9000) % 65536; });
  Rows(p, {0.0f, 0.5f, 0.5f});
  Layer(p, 3, 0, 100);
}

bool FreesTheMaskPlanes(const Image& src, const Image& out) {
  return MP_UI_GetOperatorMaskRGB() == nullptr && MP_UI_GetOperatorMaskGrey1() == nullptr && out == src;
}

// A small network of the test's own: a 2 x 2 colour patch to one pixel,
// written as a network file once and loaded into a model slot on demand.
const QString& NetworkFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    nntest::MakeNetwork(2, 2, 1, 1, 3, 3, -3, 0, 0, 11);
    const QString file = dir.filePath(QStringLiteral("invariants.xai"));
    EXPECT_TRUE(MP_NN_ExportToPath(file, true, nullptr));
    MP_NN_Reset();  // the engine's own network stays empty
    return file;
  }();
  return path;
}
void LoadNetwork(int slot) {
  if (MP_UI_IsAIBufferLoaded(slot)) return;
  QString error;
  EXPECT_TRUE(MP_NN_ImportToAIBuffer(NetworkFile(), slot, &error)) << error.toStdString();
}
// An AI operator: strength row, blend curve row (-1: none), layer row, and
// its network in the slot.
template <int Slot, int StrengthRow, int CurveRow, int LayerRow, int Strength100 = 80>
void AIBlock(MP_Params* p) {
  LoadNetwork(Slot);
  p->p[StrengthRow][0] = float(Strength100) / 100.0f;
  if (CurveRow >= 0) FlatCurve(p, CurveRow, 1.0f);
  Layer(p, LayerRow, 0, 100);
}
// The network step of the iterative tone mapping; the classic steps are
// not registered, so without the network the source comes back.
template <int Slot>
void TMiterAIBlock(MP_Params* p) {
  LoadNetwork(Slot);
  Rows(p, {0.5f, 0.8f, 0.5f, 0.5f, 0.5f});
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}
// The network's HDR fusion weights: weight factor and exponent.
template <int Slot>
void AIHDRBlock(MP_Params* p) {
  LoadNetwork(Slot);
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.5f;
}

void WhiteBalanceBlock(MP_Params* p) {  // a grey point off grey
  p->p[0][2] = 0.6f, p->p[0][3] = 0.5f, p->p[0][4] = 0.4f;
  Layer(p, 1, 0, 100);
}

// A block of its own (fill) only where the argument table's blocks cannot
// give the case; the comment beside the entry says what the block does
// besides setting rows: load a network, install textures, start from fresh
// mask planes, prepare the kernel geometry or set the block's own settings.
const Profile kProfiles[] = {
    {.name = "MP_calcPixelDeNoiseHD", .allocates = true},
    {.name = "MP_calcPixelDeNoiseUHD", .allocates = true},
    {.name = "MP_calcPixelDeNoiseU2HD", .allocates = true},
    {.name = "MP_calcPixelHDSharpen", .allocates = true},
    {.name = "MP_calcPixelKernelSharpen", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelKernelRGBSharpen", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelLocalKernelSharpen", .allocates = true},
    {.name = "MP_calcPixelColorIntensity", .shiftedSource = true},
    {.name = "MP_calcPixelColorVibrance", .shiftedSource = true},
    {.name = "MP_calcPixelSmartColorVibrance", .shiftedSource = true},
    {.name = "MP_calcPixelLogGradationLagrange", .allocates = true},
    {.name = "MP_calcPixelbwpoint", .fill = &LevelsBlock},                    // sets the block's own settings
    {.name = "MP_calcPixelautomaticbwpoint", .fill = &AutomaticLevelsBlock},  // sets the block's own settings
    // Basic tools, grain and tonal operators.
    {.name = "MP_calcPixelAdjustHSL", .fill = &AdjustHSLBlock},        // no table block changes the test image
    {.name = "MP_calcPixelWhitebalance", .fill = &WhiteBalanceBlock},  // the start grey point changes nothing
    {.name = "MP_calcPixelAddGrain", .allocates = true},
    {.name = "MP_calcPixelFractalGrain", .allocates = true},
    {.name = "MP_calcPixelFractalHSVGrain", .allocates = true},
    {.name = "MP_calcPixelFractalHSLGrain", .allocates = true},
    {.name = "MP_calcPixelAnalogGrain",
     .fill = &AnalogGrainBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelAnalogHSVGrain",
     .fill = &AnalogGrainBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelAnalogHSLGrain",
     .fill = &AnalogGrainBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelLuminanceContrast", .allocates = true},
    {.name = "MP_calcPixelSoftAstroDetail", .allocates = true},
    {.name = "MP_calcPixelSoftContrast", .allocates = true},
    {.name = "MP_calcPixelSoftDetail", .allocates = true},
    {.name = "MP_calcPixelSoftContour", .allocates = true},
    {.name = "MP_calcPixelSoftRGBContrast", .allocates = true},
    {.name = "MP_calcPixelSoftBorderlight", .allocates = true},
    {.name = "MP_calcPixelErode", .allocates = true},
    {.name = "MP_calcPixelDilate", .allocates = true},
    {.name = "MP_calcPixelDoppler", .allocates = true},
    {.name = "MP_calcPixelRemoveArtifacts", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelDitherFS", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelHighlightRecover", .allocates = true},
    {.name = "MP_calcPixelFocus", .allocates = true},
    {.name = "MP_calcPixelTiltShift", .allocates = true},
    {.name = "MP_calcPixelBokehBlur", .fill = &BokehBlock, .allocates = true},   // installs the textures it reads
    {.name = "MP_calcPixelBokehLight", .fill = &BokehBlock, .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelDeNoiseGapfill", .allocates = true},
    {.name = "MP_calcPixelDeNoiseMinMax", .allocates = true},
    {.name = "MP_calcPixelDeNoiseIterative", .allocates = true},
    {.name = "MP_calcPixelReduceVignette", .allocates = true},
    {.name = "MP_calcPixelGaussAura", .allocates = true},
    {.name = "MP_calcPixelLocalContrast", .allocates = true},
    {.name = "MP_calcPixelDeNoiseColor", .fill = &ColourDenoiseBlock},  // prepares the kernel geometry
    {.name = "MP_calcPixelColorEnhance", .fill = &ColorEnhanceBlock},   // prepares the kernel geometry
    {.name = "MP_calcPixelExposureValue", .allocates = true},
    {.name = "MP_calcPixelColorHarmonic", .fill = &HarmonicBlock},   // installs the textures it reads
    {.name = "MP_calcPixelColorAHarmonic", .fill = &HarmonicBlock},  // installs the textures it reads
    {.name = "MP_calcPixelColorBHarmonic", .fill = &HarmonicBlock},  // installs the textures it reads
    {.name = "MP_calcPixelColorCHarmonic", .fill = &HarmonicBlock},  // installs the textures it reads
    {.name = "MP_calcPixelLightTuner", .allocates = true},
    {.name = "MP_calcPixelAddReflector", .allocates = true},
    {.name = "MP_calcPixelSoftRelief", .allocates = true},
    {.name = "MP_calcPixelDirBlur", .allocates = true},
    {.name = "MP_calcPixelDoubleDynamicLuminance", .allocates = true},
    {.name = "MP_calcPixelWeighedRGB", .allocates = true},
    {.name = "MP_calcPixelHorBlur", .allocates = true},
    {.name = "MP_calcPixelVerBlur", .allocates = true},
    {.name = "MP_calcPixelDirSharpen", .allocates = true},
    {.name = "MP_calcPixelRadialBlur", .allocates = true},
    {.name = "MP_calcPixelChromaticZoom", .allocates = true},
    {.name = "MP_calcPixelDeNoiseLumHD", .allocates = true},
    {.name = "MP_calcPixelDeNoiseLumUHD", .allocates = true},
    {.name = "MP_calcPixelDeNoiseLumU2HD", .allocates = true},
    {.name = "MP_calcPixelDeNoiseLumIterHD", .allocates = true},
    {.name = "MP_calcPixelHDLumSharpen", .allocates = true},
    {.name = "MP_calcPixelUHDLumSharpen", .allocates = true},
    {.name = "MP_calcPixelU2HDLumSharpen", .allocates = true},
    {.name = "MP_calcPixelMaskHDLumSharpen", .allocates = true},
    {.name = "MP_calcPixelMaskDeNoiseLumHD", .allocates = true},
    {.name = "MP_calcPixelMaskDeNoiseArtifactsLumHD", .allocates = true},
    {.name = "MP_calcPixelGradientSharpen", .allocates = true},
    {.name = "MP_calcPixelRetinex", .allocates = true},
    {.name = "MP_calcPixelLumRetinex", .allocates = true},
    {.name = "MP_calcPixelOilpaint", .allocates = true},
    {.name = "MP_calcPixelTiltFog", .fill = &TiltFogBlock},  // installs the textures it reads
    // Its last stroke chunk reports s / n < 1 and the plain copy reports nothing.
    {.name = "MP_calcPixelHatching", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelAddMicroStructure",
     .fill = &MicroStructureBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureCoffee",
     .fill = &CoffeeBlock,
     .allocates = true},                                                // installs the textures it reads
    {.name = "MP_calcPixelStructureGradientTone", .fill = &ToneBlock},  // installs the textures it reads
    {.name = "MP_calcPixelStructureTone", .fill = &ToneBlock},          // installs the textures it reads
    {.name = "MP_calcPixelStructureDust",
     .fill = &DustBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureSpot",
     .fill = &SpotBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelWarp", .allocates = true},
    {.name = "MP_calcPixelPlastics", .allocates = true},
    {.name = "MP_calcPixelHorizon", .allocates = true},
    {.name = "MP_calcPixelRotate", .allocates = true},
    {.name = "MP_calcPixelChromaticMove", .allocates = true},
    {.name = "MP_calcPixelWaxPaint", .allocates = true},
    {.name = "MP_calcPixelPopart", .allocates = true},
    {.name = "MP_calcPixelRybPopart", .allocates = true},
    {.name = "MP_calcPixelPsycho", .allocates = true},
    {.name = "MP_calcPixelRybPsycho", .allocates = true},
    {.name = "MP_calcPixelPolygonize", .allocates = true},
    {.name = "MP_calcPixelTMmeandiff", .allocates = true},
    {.name = "MP_calcPixelTMmeanlog", .allocates = true},
    {.name = "MP_calcPixelTMmeanlin", .allocates = true},
    {.name = "MP_calcPixelTMmeanexp", .allocates = true},
    {.name = "MP_calcPixelTMfattal", .allocates = true},
    {.name = "MP_calcPixelTMintense", .allocates = true},
    {.name = "MP_calcPixelTMgradlum", .allocates = true},
    {.name = "MP_calcPixelTMconstgradlum", .allocates = true},
    {.name = "MP_calcPixelTMsigmoid", .allocates = true},
    {.name = "MP_calcPixelTMlummeangrad", .allocates = true},
    {.name = "MP_calcPixelHDRlinBlurHorVer", .allocates = true},
    {.name = "MP_calcPixelBalanceChroma", .allocates = true},
    {.name = "MP_calcPixelDeNoiseRecover", .allocates = true},
    {.name = "MP_calcPixelColorSmooth", .fill = &ColourSmoothBlock},  // prepares the kernel geometry
    {.name = "MP_calcPixelSkySmooth", .fill = &ColourSmoothBlock},    // prepares the kernel geometry
    {.name = "MP_calcPixelMaskLocalContrast", .allocates = true},
    {.name = "MP_calcPixelKirlian", .allocates = true},
    {.name = "MP_calcPixelReflection", .allocates = true},
    {.name = "MP_calcPixelMoon", .fill = &MoonBlock, .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelFlash", .allocates = true},
    {.name = "MP_calcPixelStars", .allocates = true},
    {.name = "MP_calcPixelYeartime", .allocates = true},
    {.name = "MP_calcPixelLensFlare", .allocates = true},
    {.name = "MP_calcPixelLensGlow", .allocates = true},
    {.name = "MP_calcPixelSnow", .fill = &SnowBlock},  // installs the textures it reads
    {.name = "MP_calcPixelSoftKirlian", .allocates = true},
    {.name = "MP_calcPixelFluidKirlian", .allocates = true},
    {.name = "MP_calcPixelPolarLight", .allocates = true},
    {.name = "MP_calcPixelBWcorrection", .allocates = true},
    {.name = "MP_calcPixelToneCalibrate", .allocates = true},
    {.name = "MP_calcPixelAutoRGBTransform", .allocates = true},
    {.name = "MP_calcPixelPolfilter", .allocates = true},
    {.name = "MP_calcPixelPastell", .allocates = true},
    {.name = "MP_calcPixelReduceFog", .allocates = true},
    {.name = "MP_calcPixelFlattenLuminance", .allocates = true},
    {.name = "MP_calcPixelVelvetGaussSmooth", .allocates = true},
    {.name = "MP_calcPixelGradientHDSharpen", .allocates = true},
    {.name = "MP_calcPixelGradientSoften", .allocates = true},
    {.name = "MP_calcPixelImageBloom", .allocates = true},
    {.name = "MP_calcPixelNeonLight", .allocates = true},
    {.name = "MP_calcPixelStyleButtercream", .allocates = true},
    {.name = "MP_calcPixelStyleHolga", .allocates = true},
    {.name = "MP_calcPixelStyleOrton", .allocates = true},
    {.name = "MP_calcPixelStyleLomo", .allocates = true},
    {.name = "MP_calcPixelStyleDragan", .allocates = true},
    {.name = "MP_calcPixelStyleLithPrint", .allocates = true},
    {.name = "MP_calcPixelStyleInfrared", .allocates = true},
    {.name = "MP_calcPixelStyleHighKey", .allocates = true},
    {.name = "MP_calcPixelStyleLowKey", .allocates = true},
    {.name = "MP_calcPixelStyleCross", .allocates = true},
    {.name = "MP_calcPixelStyleIndianSummer", .allocates = true},
    // The masks: each block starts from fresh mask planes.
    {.name = "MP_calcPixelMaskDetail", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskNonDetail", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskLuminance", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskSaturation", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskColor", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskHighlights", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskMidtones", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskShadows", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskChannelR", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskChannelG", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskChannelB", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskMinMax", .fill = &MaskMinMaxBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskGradation", .fill = &MaskGradationBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskArtifacts", .fill = &MaskBlock, .allocates = true, .planesOnly = true},
    {.name = "MP_calcPixelMaskGradient", .fill = &MaskLineBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskVignette", .fill = &MaskLineBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskExpVignette", .fill = &MaskExpVignetteBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskSkin", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskProtectSkin", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskSky", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskGrass", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskAIDepthmap", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelMaskAISky", .fill = &MaskClassBlock, .planesOnly = true},
    {.name = "MP_calcPixelOffset", .allocates = true},
    {.name = "MP_calcPixelTrapez", .allocates = true},
    {.name = "MP_calcPixelDissolve", .allocates = true},
    {.name = "MP_calcPixelHorMirror", .allocates = true},
    {.name = "MP_calcPixelVerMirror", .allocates = true},
    {.name = "MP_calcPixelPerspective", .allocates = true},
    {.name = "MP_calcPixelScissor", .allocates = true},
    {.name = "MP_calcPixelStretch", .allocates = true},
    {.name = "MP_calcPixelMagnet", .allocates = true},
    {.name = "MP_calcPixelLensCorrection", .allocates = true},
    {.name = "MP_calcPixelAirbag", .allocates = true},
    {.name = "MP_calcPixelGlasStruct",
     .fill = &GeometryWarpGlassBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelTwirl", .allocates = true},
    {.name = "MP_calcPixelWaveDistort", .allocates = true},
    {.name = "MP_calcPixelAddFrame", .allocates = true},
    {.name = "MP_calcPixelMotivFrame", .allocates = true},
    {.name = "MP_calcPixelBlackWhite", .allocates = true},
    {.name = "MP_calcPixelAging", .allocates = true},
    {.name = "MP_calcPixelHalftone", .allocates = true},
    {.name = "MP_calcPixelCubify",
     .fill = &ArtisticCubifyBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelOrnament", .allocates = true},
    {.name = "MP_calcPixelBubble", .allocates = true},
    {.name = "MP_calcPixelAirBubbles",
     .fill = &ArtisticBubbleImagesBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelSoapBubbles",
     .fill = &ArtisticBubbleImagesBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelFlags",
     .fill = &ArtisticOverlayBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelFotoMosaik", .allocates = true},
    {.name = "MP_calcPixelThemeMosaik",
     .fill = &ArtisticThemeMosaikBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelKaleidoskop", .allocates = true},
    {.name = "MP_calcPixelPointilize", .allocates = true},
    {.name = "MP_calcPixelMotiv",
     .fill = &ArtisticOverlayBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelHWMotiv",
     .fill = &ArtisticOverlayBlock,
     .allocates = true},                                                          // installs the textures it reads
    {.name = "MP_calcPixelStructureLight", .fill = &OverlayLightStructureBlock},  // installs the textures it reads
    {.name = "MP_calcPixelStructureGlow",
     .fill = &OverlayGlowBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureFirework",
     .fill = &OverlayBurstBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureSparkler",
     .fill = &OverlayBurstBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelLightBorder",
     .fill = &OverlayBorderBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelFaultExposure",
     .fill = &OverlayBorderBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureLaser",
     .fill = &OverlayBorderBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelBokehGlow",
     .fill = &OverlayBokehBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelBokehHeartGlow",
     .fill = &OverlayBokehBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelBokehStarGlow",
     .fill = &OverlayBokehBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureNeonLights",
     .fill = &OverlayBokehBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelLightWindow",
     .fill = &OverlayWindowBlock,
     .allocates = true},                                                         // installs the textures it reads
    {.name = "MP_calcPixelStructureDouble", .fill = &OverlayDoubleBlock},        // installs the textures it reads
    {.name = "MP_calcPixelStructureFilmframe", .fill = &OverlayFilmframeBlock},  // installs the textures it reads
    {.name = "MP_calcPixelStructureProjection",
     .fill = &OverlayProjectionBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureVignette",
     .fill = &OverlayVignetteBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureCloth",
     .fill = &OverlayClothBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureLinen",
     .fill = &OverlayClothBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureCrack",
     .fill = &OverlayClothBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureStone",
     .fill = &OverlayStoneBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructurePaper",
     .fill = &OverlayPaperBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureMetal",
     .fill = &OverlayMetalBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructureWave",
     .fill = &OverlayReliefBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelStructurePuzzle",
     .fill = &OverlayReliefBlock,
     .allocates = true},  // installs the textures it reads
    {.name = "MP_calcPixelFire", .allocates = true},
    {.name = "MP_calcPixelSmoke", .allocates = true},
    {.name = "MP_calcPixelPencilPaint", .allocates = true},
    {.name = "MP_calcPixelColorPencilPaint", .allocates = true},
    {.name = "MP_calcPixelLightPaint", .allocates = true},
    {.name = "MP_calcPixelComicPaint", .allocates = true},
    // The ring scan reports after rings 0, 511, ...: the last report may be the base.
    {.name = "MP_calcPixelPainting", .allocates = true, .mayStopShort = true},
    {.name = "MP_calcPixelOelbild", .allocates = true},
    // The stroke passes report after every fourth pass, below the full scale.
    {.name = "MP_calcPixelPaintbrush",
     .fill = &PaintBrushBlock,
     .allocates = true,
     .mayStopShort = true},  // installs the textures it reads
    {.name = "MP_calcPixelAquaPaintbrush",
     .fill = &PaintAquaBlock,
     .allocates = true,
     .mayStopShort = true},  // installs the textures it reads
    {.name = "MP_calcPixelChalkPaint",
     .fill = &PaintChalkBlock,
     .allocates = true},  // installs the textures it reads
    // Iterative tone mapping and the mask removal.
    {.name = "MP_calcPixelTMitercontrast", .allocates = true},
    {.name = "MP_calcPixelTMiterbrillance", .allocates = true},
    {.name = "MP_calcPixelMaskRemove", .effect = &FreesTheMaskPlanes, .planesOnly = true},
    // AI operators and network steps, each with the test's network in its slot.
    {.name = "MP_calcPixelAIJpgArtifacts", .fill = &AIBlock<30, 0, 1, 2>, .slot = 30},  // loads its network
    {.name = "MP_calcPixelAIDayToNight", .fill = &AIBlock<31, 0, 1, 2>, .slot = 31},    // loads its network
    {.name = "MP_calcPixelAIOptimize", .fill = &AIBlock<32, 0, 1, 2>, .slot = 32},      // loads its network
    {.name = "MP_calcPixelAISunlight", .fill = &AIBlock<33, 0, 1, 2>, .slot = 33},      // loads its network
    {.name = "MP_calcPixelAICompress", .fill = &AIBlock<34, 0, 1, 2>, .slot = 34},      // loads its network
    {.name = "MP_calcPixelAIMicrodetails", .fill = &AIBlock<35, 0, 1, 2>, .slot = 35},  // loads its network
    {.name = "MP_calcPixelAISharpen", .fill = &AIBlock<36, 0, 1, 2>, .slot = 36},       // loads its network
    {.name = "MP_calcPixelAIDenoise", .fill = &AIBlock<37, 0, 1, 2>, .slot = 37},       // loads its network
    {.name = "MP_calcPixelAIGlamour", .fill = &AIBlock<38, 0, 1, 2>, .slot = 38},       // loads its network
    {.name = "MP_calcPixelAIDetails", .fill = &AIBlock<39, 0, 1, 2>, .slot = 39},       // loads its network
    {.name = "MP_calcPixelAIColorBalance", .fill = &AIBlock<40, 0, 1, 2>, .slot = 40},  // loads its network
    {.name = "MP_calcPixelAIColorAge", .fill = &AIBlock<41, 0, 1, 2>, .slot = 41},      // loads its network
    // Micro-detail sharpening and the HDR weights below: the network reports
    // over half the operator's share of progress.
    {.name = "MP_calcPixelAIMDSharpen",
     .fill = &AIBlock<50, 1, 2, 3>,
     .mayStopShort = true,
     .slot = 50},  // loads its network
    // Denoise below strength 0.25 mixes the source with the first model's result.
    {.name = "MP_calcPixelDeNoiseAIQ1", .fill = &AIBlock<0, 0, 1, 2, 20>, .slot = 0},  // loads its network
    {.name = "MP_calcPixelDeNoiseAIQ2", .fill = &AIBlock<1, 0, 1, 2, 20>, .slot = 1},  // loads its network
    {.name = "MP_calcPixelDeNoiseAIQ3", .fill = &AIBlock<2, 0, 1, 2, 20>, .slot = 2},  // loads its network
    {.name = "MP_calcPixelDeNoiseAIQ4", .fill = &AIBlock<3, 0, 1, 2, 20>, .slot = 3},  // loads its network
    {.name = "MP_calcPixelAIBlueShadow", .fill = &AIBlock<42, 0, 1, 2>, .slot = 42},   // loads its network
    // Dehaze runs its black and white point step, the looks their classic
    // steps, with or without the network.
    {.name = "MP_calcPixelAIDeHaze",
     .fill = &AIBlock<43, 0, 1, 2>,
     .slot = 43,
     .sourceWithoutNetwork = false},                                                   // loads its network
    {.name = "MP_calcPixelAIHDRContrast", .fill = &AIBlock<44, 0, 1, 2>, .slot = 44},  // loads its network
    // loads its network:
    {.name = "MP_calcPixelAILandscapeAutumn",
     .fill = &AIBlock<90, 0, 4, 5>,
     .slot = 90,
     .sourceWithoutNetwork = false},
    // loads its network:
    {.name = "MP_calcPixelAILandscapeBW2Col",
     .fill = &AIBlock<91, 0, 4, 5>,
     .slot = 91,
     .sourceWithoutNetwork = false},
    // loads its network:
    {.name = "MP_calcPixelAILandscapeIRPurple",
     .fill = &AIBlock<92, 0, 4, 5>,
     .slot = 92,
     .sourceWithoutNetwork = false},
    // loads its network:
    {.name = "MP_calcPixelAILandscapeSunset",
     .fill = &AIBlock<93, 0, 4, 5>,
     .slot = 93,
     .sourceWithoutNetwork = false},
    // loads its network:
    {.name = "MP_calcPixelAILandscapeWinter",
     .fill = &AIBlock<94, 0, 4, 5>,
     .slot = 94,
     .sourceWithoutNetwork = false},
    {.name = "MP_calcPixelAIArtwork2",
     .fill = &AIBlock<150, 0, -1, 5>,
     .slot = 150,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelAIArtwork5",
     .fill = &AIBlock<151, 0, -1, 5>,
     .slot = 151,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelAIArtwork6",
     .fill = &AIBlock<152, 0, -1, 5>,
     .slot = 152,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelAIArtwork9",
     .fill = &AIBlock<153, 0, -1, 5>,
     .slot = 153,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelAIFairytale",
     .fill = &AIBlock<154, 0, -1, 4>,
     .slot = 154,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelTMiterAI01",
     .fill = &TMiterAIBlock<60>,
     .allocates = true,
     .slot = 60},  // loads its network
    {.name = "MP_calcPixelTMiterAI02",
     .fill = &TMiterAIBlock<61>,
     .allocates = true,
     .slot = 61},  // loads its network
    {.name = "MP_calcPixelTMiterAI03",
     .fill = &TMiterAIBlock<62>,
     .allocates = true,
     .slot = 62},  // loads its network
    {.name = "MP_calcPixelTMiterAI04",
     .fill = &TMiterAIBlock<63>,
     .allocates = true,
     .slot = 63},  // loads its network
    {.name = "MP_calcPixelTMiterAIU01",
     .fill = &TMiterAIBlock<70>,
     .allocates = true,
     .slot = 70},  // loads its network
    {.name = "MP_calcPixelTMiterAIU02",
     .fill = &TMiterAIBlock<71>,
     .allocates = true,
     .slot = 71},  // loads its network
    {.name = "MP_calcPixelTMiterAIU03",
     .fill = &TMiterAIBlock<72>,
     .allocates = true,
     .slot = 72},  // loads its network
    {.name = "MP_calcPixelTMiterAIU04",
     .fill = &TMiterAIBlock<73>,
     .allocates = true,
     .slot = 73},  // loads its network
    // The weights go to a Grey16 plane: without the network it is left alone.
    {.name = "MP_calcPixelAIHDR01",
     .fill = &AIHDRBlock<80>,
     .mayStopShort = true,
     .slot = 80,
     .sourceWithoutNetwork = false},  // loads its network
    {.name = "MP_calcPixelAIHDR02",
     .fill = &AIHDRBlock<81>,
     .mayStopShort = true,
     .slot = 81,
     .sourceWithoutNetwork = false},  // loads its network
};

// Drivers that break an invariant in families whose fix belongs elsewhere:
// the invariant is skipped for them, with the reason.
struct KnownException {
  const char* name;
  const char* invariant;  // test name
  const char* reason;
};
const KnownException kKnownExceptions[] = {
    {"MP_calcPixelDitherFS", "AreasLimitTheEffect",
     "error diffusion: each pixel's level depends on the error of every earlier pixel, so inside "
     "an area the dither pattern differs from the whole-image pattern by up to one level"},
    {"MP_calcPixelBokehBlur", "AreasLimitTheEffect",
     "the area opacity g also shrinks the shape (diameter by g squared) and weighs the spread "
     "result twice, so within a partly opaque area the effect is weaker than over the whole image"},
    {"MP_calcPixelBokehLight", "AreasLimitTheEffect",
     "the area opacity g also shrinks the shape (diameter by g squared) and weighs the spread "
     "light twice, so within a partly opaque area the effect is weaker than over the whole image"},
    {"MP_calcPixelGaussAura", "LayerOpacityZeroReturnsTheSource",
     "the black and white point stretch of the result follows the layer blend"},
    // The original blend mixes the processed image it finds in the destination
    // with the earlier image in the source: its destination is an input.
    {"MP_calcPixelOriginalBlend", "InPlaceEqualsSeparateBuffers", "the destination is an input"},
    {"MP_calcPixelOriginalBlend", "LayerOpacityZeroReturnsTheSource", "the destination is an input"},
    {"MP_calcPixelOriginalBlend", "AreasLimitTheEffect", "the destination is an input"},
    {"MP_calcPixelOriginalBlend", "PreSmoothingKeepsThreadAndBufferInvariance", "the destination is an input"},
    // The AI HDR fusion operators write one weight per pixel into a Grey16
    // plane, not an image: in place they overwrite their own source.
    {"MP_calcPixelAIHDR01", "InPlaceEqualsSeparateBuffers", "the destination is a weight plane"},
    {"MP_calcPixelAIHDR02", "InPlaceEqualsSeparateBuffers", "the destination is a weight plane"},
    {"MP_calcPixelAIHDR01", "PreSmoothingKeepsThreadAndBufferInvariance", "the destination is a weight plane"},
    {"MP_calcPixelAIHDR02", "PreSmoothingKeepsThreadAndBufferInvariance", "the destination is a weight plane"},
    // Recover denoising takes its reference image from the destination.
    {"MP_calcPixelDeNoiseRecover", "InPlaceEqualsSeparateBuffers", "the destination is an input"},
    {"MP_calcPixelDeNoiseRecover", "LayerOpacityZeroReturnsTheSource", "the destination is an input"},
    {"MP_calcPixelDeNoiseRecover", "AreasLimitTheEffect", "the destination is an input"},
    {"MP_calcPixelDeNoiseRecover", "PreSmoothingKeepsThreadAndBufferInvariance", "the destination is an input"},
    {"MP_calcPixelColorClouds", "AreasLimitTheEffect",
     "with areas the blending worker runs, whose luminance term adds 0.001 of the full scale "
     "instead of 0.001 of one unit: every pixel comes out darker by 0.001 / its luminance"},
    {"MP_calcPixelFlash", "AreasLimitTheEffect",
     "the areas only scale the streak radius where the walk is inside the picture: a disc drawn "
     "from a position just outside keeps its full size, and the aura and layer passes apply no "
     "areas"},
    // The black-and-white to colour look turns the source grey before its
    // blend: at opacity 0 and outside its areas the grey source comes back.
    {"MP_calcPixelAILandscapeBW2Col", "LayerOpacityZeroReturnsTheSource", "the blend's source is the grey image"},
    {"MP_calcPixelAILandscapeBW2Col", "AreasLimitTheEffect", "the blend's source is the grey image"},
    // The colour-class and network masks take their median's plane from the
    // scratch buffer, which grows with the image; but an image larger than
    // the operator-mask planes is refused (MP_ZEROPOINTER) before that.
    {"MP_calcPixelMaskSkin", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    {"MP_calcPixelMaskProtectSkin", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    {"MP_calcPixelMaskSky", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    {"MP_calcPixelMaskGrass", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    {"MP_calcPixelMaskAIDepthmap", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    {"MP_calcPixelMaskAISky", "MissingWorkMemoryLeavesTheDestination", "planes checked first"},
    // The glow stage of the light texture glows, the laser and the light
    // window adds its halo at full opacity: the opacity weighs the first
    // stage only.
    {"MP_calcPixelLightBorder", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelFaultExposure", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelStructureLaser", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelBokehGlow", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelBokehHeartGlow", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelBokehStarGlow", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelStructureNeonLights", "LayerOpacityZeroReturnsTheSource", "the glow stage has opacity 1"},
    {"MP_calcPixelLightWindow", "LayerOpacityZeroReturnsTheSource", "the second pass has opacity 1"},
    {"MP_calcPixelStructureLight", "AreasLimitTheEffect",
     "the black and white point after-pass stretches by the luminance range of the whole result, "
     "which the areas change"},
    // Fire's areas limit where flames start; the flames rise out of them and
    // the halo pass blends by the layer row onto the sharp-flame picture.
    {"MP_calcPixelFire", "AreasLimitTheEffect", "flames rise out of the areas they start in"},
    {"MP_calcPixelFire", "LayerOpacityZeroReturnsTheSource", "the halo blends onto the sharp flames"},
    {"MP_calcPixelSmoke", "AreasLimitTheEffect", "plumes rise out of the areas they start in"},
};

// Operators whose destination is a 16-bit grey plane of width x height
// values (HDR weight maps, focus stacking): the destination can never be
// the RGB source, so the in-place invariants do not apply.
bool WritesGreyPlane(const std::string& name) {
  return name.rfind("MP_calcPixelHDR", 0) == 0 || name.rfind("MP_calcPixelFastHDR", 0) == 0;
}

const char* KnownReason(const std::string& name, const char* invariant) {
  if (WritesGreyPlane(name) && (std::strcmp(invariant, "InPlaceEqualsSeparateBuffers") == 0 ||
                                std::strcmp(invariant, "PreSmoothingKeepsThreadAndBufferInvariance") == 0))
    return "writes a grey weight plane, not an RGB image: the destination cannot be the source";
  for (const KnownException& e : kKnownExceptions)
    if (name == e.name && std::strcmp(invariant, e.invariant) == 0) return e.reason;
  return nullptr;
}

// The generic block for an operator without an argument table (the
// argument tables' test fails for it): every value row before the layer row
// at 0.6, the layer row at method 0, opacity 100 %, no areas.
void GenericBlock(MP_Params* p, int layerRow) {
  const int rows = layerRow > 0 ? layerRow : 1;
  for (int r = 0; r < rows; ++r) p->p[r][0] = 0.6f;
  if (layerRow >= 0) Layer(p, layerRow, 0, 100);
}

struct Case {
  std::string name;
  Driver driver;
  bool registered;  // reached through the name dispatcher
  Profile profile;  // rows resolved
};

// The enlargement's passes: drivers of the common form that the
// enlargement calls directly (no catalogue name), with their own rows.
struct Pass {
  const char* name;
  MP_OperatorDriver driver;
  Profile profile;
};
const Pass kPasses[] = {
    {"MP_SR_SharpenDownscale", &MP_SR_SharpenDownscale, {"", &DownscaleBlock, -1, 8, true}},
    {"MP_SR_DeBlurLocal", &MP_SR_DeBlurLocal, {"", &DeblurBlock, -1, 8, true}},
    {"MP_SR_LocalKernelSharpen", &MP_SR_LocalKernelSharpen, {"", &SRLocalBlock, -1, 5, true}},
    {"MP_SR_SharpenOverdrive", &MP_SR_SharpenOverdrive, {"", &OverdriveBlock, 3, 4, true}},
};

// The row of the argument table's layer mode, -1 without one.
int TableLayerRow(const std::string& name) {
  for (const MP_Arg& a : MP_GetOperatorArgs(name.c_str()))
    if (a.id == "layerMode") return a.row;
  return -1;
}

Profile Resolve(const std::string& name) {
  Profile p{};
  for (const Profile& k : kProfiles)
    if (name == k.name) p = k;
  if (p.planesOnly) p.layerRow = p.geometryRow = -1;
  if (p.geometryRow == kDerived) p.geometryRow = MP_GetGeometryParameterIndex(name.c_str());
  if (p.layerRow == kDerived) p.layerRow = TableLayerRow(name);
  return p;
}

// Every registered driver, listed once while registration runs; the
// registrations are taken back so the suite's other tests see the state
// they make themselves.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  std::vector<MP_RegisteredOperator> listed(static_cast<size_t>(MP_ListRegisteredOperators(nullptr, 0)));
  MP_ListRegisteredOperators(listed.data(), int(listed.size()));
  for (const MP_RegisteredOperator& r : listed) {
    Case c;
    c.name = r.name;
    if (r.driver) {
      c.driver = r.driver;
    } else {
      const MP_PassCountDriver d = r.passCountDriver;
      c.driver = [d](int w, int h, uint16_t* s, uint16_t* t, int sb, int db, MP_Params* p) {
        return d(MP_DISPATCH_BLUR_PASSES, w, h, s, t, sb, db, p);
      };
    }
    c.registered = true;
    c.profile = Resolve(c.name);
    cases.push_back(c);
  }
  for (const MP_RegisteredOperator& r : listed) {
    if (r.driver) MP_TryRegisterOperator(r.name, nullptr);
    if (r.passCountDriver) MP_TryRegisterPassCountOperator(r.name, nullptr);
  }
  for (const Pass& pass : kPasses) {
    Case c{pass.name, pass.driver, false, pass.profile};
    c.profile.name = pass.name;
    cases.push_back(c);
  }
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OperatorInvariants : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string invariant = test;
    invariant = invariant.substr(0, invariant.find('/'));
    if (const char* reason = KnownReason(c.name, invariant.c_str())) GTEST_SKIP() << "known exception: " << reason;
  }
};

constexpr int W = 41, H = 37;

// The block an operator's argument table gives: every argument at its start
// value (the layer at the plain mix with full opacity, no areas). Variant 1
// puts every slider at the upper end of its range; variants 2k + 2 and
// 2k + 3 put slider k alone at its upper or its lower end.
bool IsSlider(const MP_Arg& a) {
  switch (a.kind) {
    case MP_ArgKind::Level:
    case MP_ArgKind::Percent:
    case MP_ArgKind::Angle:
    case MP_ArgKind::Switch:
    case MP_ArgKind::Count: return true;
    case MP_ArgKind::Choice: return a.name != "Ebenenmodus";
    default: return false;
  }
}
std::vector<const MP_Arg*> Sliders(MP_ArgTable table) {
  std::vector<const MP_Arg*> out;
  for (const MP_Arg& a : table)
    if (IsSlider(a) && a.cells == 1) out.push_back(&a);
  return out;
}
std::unique_ptr<MP_Params> TableBlock(MP_ArgTable table, int variant) {
  auto p = Block();
  MP_SetArgStarts(table, p.get());
  const std::vector<const MP_Arg*> sliders = Sliders(table);
  if (variant == 1)
    for (const MP_Arg* a : sliders) p->p[a->row][a->column] = a->hi;
  if (variant >= 2 && size_t(variant - 2) / 2 < sliders.size()) {
    const MP_Arg* a = sliders[size_t(variant - 2) / 2];
    p->p[a->row][a->column] = variant % 2 == 0 ? a->hi : a->lo;
  }
  return p;
}

// The first variant of the table block under which the operator changes the
// test image (the start values where none does), chosen once per operator.
int TableVariant(const Case& c, MP_ArgTable table) {
  static std::map<std::string, int> chosen;
  const auto it = chosen.find(c.name);
  if (it != chosen.end()) return it->second;
  const int variants = 2 + 2 * int(Sliders(table).size());
  const Image src = Textured(W, H);
  const int smoothing = MP_UI_GetPrecalcSmooth();  // chosen without pre-smoothing, whichever test asks first
  MP_UI_SetPrecalcSmooth(0);
  int pick = 0;
  for (int v = 0; v < variants; ++v) {
    const Image out = RunSep(
        c.driver, src, W, H, [table, v] { return TableBlock(table, v); }, 2);
    if (c.profile.effect ? c.profile.effect(src, out) : MeanAbsDiff(out, src) > 1.0) {
      pick = v;
      break;
    }
  }
  MP_UI_SetPrecalcSmooth(smoothing);
  return chosen[c.name] = pick;
}

BlockMaker Maker(const Case& c) {
  return [&c] {
    const MP_ArgTable table = c.registered ? MP_GetOperatorArgs(c.name.c_str()) : MP_ArgTable{};
    if (!c.profile.fill && c.registered && MP_HasOperatorArgs(c.name.c_str()))
      return TableBlock(table, TableVariant(c, table));
    auto p = Block();
    if (c.profile.fill) c.profile.fill(p.get());
    else GenericBlock(p.get(), c.profile.layerRow);
    return p;
  };
}

// The source value an operator writes back for a pixel it leaves alone.
uint16_t Untouched(const Case& c, uint16_t v) {
  return c.profile.shiftedSource ? uint16_t(int((float(v) * MP_U16_TO_FLOAT * 0.999f + 0.001f) * 65535.0f))
                                 : RoundTrip(v);
}

TEST_P(OperatorInvariants, ChangesTheImageAndIgnoresTheThreadCount) {
  const Case& c = GetParam();
  const Image src = Textured(W, H);
  const Image one = RunSep(c.driver, src, W, H, Maker(c), 1);
  const Image many = RunSep(c.driver, src, W, H, Maker(c), 7);
  EXPECT_EQ(one, many);
  if (c.profile.effect) {
    EXPECT_TRUE(c.profile.effect(src, one)) << "the chosen parameters must do something";
  } else {
    EXPECT_GT(MeanAbsDiff(one, src), 1.0) << "the chosen parameters must do something";
  }
}

// An operator that runs a network changes the image with the network in its
// slot and, where nothing else runs, returns the source without it.
TEST_P(OperatorInvariants, ItsNetworkChangesTheImageAndWithoutItTheSourceComesBack) {
  const Case& c = GetParam();
  if (c.profile.slot < 0) GTEST_SKIP() << "runs no network";
  const Image src = Textured(W, H, 71);
  const Image with = RunSep(c.driver, src, W, H, Maker(c), 3);
  auto empty = [&c] {
    auto p = Maker(c)();
    MP_UI_ReleaseAIBuffer(c.profile.slot);
    return p;
  };
  const Image without = RunSep(c.driver, src, W, H, empty, 3);
  EXPECT_NE(with, without) << "the network must change the result";
  if (c.profile.sourceWithoutNetwork) {
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(without[i]), int(Untouched(c, src[i])), 1) << c.name << " at " << i;
  }
}

TEST_P(OperatorInvariants, InPlaceEqualsSeparateBuffers) {
  const Case& c = GetParam();
  const Image src = Textured(W, H, 11);
  const Image sep = RunSep(c.driver, src, W, H, Maker(c), 3);
  const Image inplace = RunInPlace(c.driver, src, W, H, Maker(c), 3);
  EXPECT_EQ(sep, inplace);
}

TEST_P(OperatorInvariants, LayerOpacityZeroReturnsTheSource) {
  const Case& c = GetParam();
  if (c.profile.layerRow < 0) GTEST_SKIP() << "no layer row";
  const Image src = Textured(W, H, 5);
  auto mk = [&c] {
    auto p = Maker(c)();
    p->p[c.profile.layerRow][1] = 0.0f;
    return p;
  };
  const Image out = RunSep(c.driver, src, W, H, mk, 4);
  ASSERT_EQ(out.size(), src.size()) << c.name;
  ASSERT_FALSE(src.empty());
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_NEAR(int(out[i]), int(Untouched(c, src[i])), 1) << c.name << " at " << i;
}

TEST_P(OperatorInvariants, AreasLimitTheEffect) {
  const Case& c = GetParam();
  const int g = c.profile.geometryRow;
  if (g < 0) GTEST_SKIP() << "no geometry row";
  auto mk = [&c, g] {
    auto p = Maker(c)();
    float* a = p->p[g];  // one additive area round the top-left part
    const float area[8] = {1, 0.3f, 0.3f, 1, 0.5f, 1, 0.25f, 0.25f};
    for (int k = 0; k < 8; ++k) a[k] = area[k];
    return p;
  };
  const Image src = Textured(W, H, 21);
  const Image out = RunSep(c.driver, src, W, H, mk, 4);
  const Image full = RunSep(c.driver, src, W, H, Maker(c), 4);
  // The bottom-right corner lies outside the area: the source comes back
  // (the downscale pass's mid-tone mix weighs by 32767 of 32768: 2 below).
  const int tol = c.name.find("Downscale") != std::string::npos ? 2 : 1;
  for (int y = H - 8; y < H; ++y)
    for (int x = W - 8; x < W; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * W + x) * 3 + k;
        ASSERT_NEAR(int(out[i]), int(Untouched(c, src[i])), tol) << c.name << " at " << x << "," << y;
      }
  // Near the area's centre the effect is there.
  double inside = 0;
  for (int y = 8; y < 12; ++y)
    for (int x = 8; x < 12; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * W + x) * 3 + k;
        inside += std::abs(int(out[i]) - int(full[i]));
      }
  EXPECT_LT(inside / 48.0, 0.25 * MeanAbsDiff(full, src) + 2.0) << c.name;
  EXPECT_NE(out, RoundTrip(src)) << c.name;
}

// Areas a calling operator prepared for its own rows stay in force across a
// driver without a geometry row, which neither applies nor replaces them.
TEST_P(OperatorInvariants, LeavesTheAreasOfItsCallerAlone) {
  const Case& c = GetParam();
  if (c.profile.geometryRow >= 0) GTEST_SKIP() << "prepares areas of its own";
  auto p = Maker(c)();
  constexpr int kCallerRow = MP_MAX_PARAMETER - 1;  // the last row: none of these reads it
  const float area[8] = {1, 0.3f, 0.3f, 1, 0.5f, 1, 0.25f, 0.25f};
  std::memcpy(p->p[kCallerRow], area, sizeof(area));
  ASSERT_EQ(MP_PrepareGeometry(W, H, kCallerRow, p.get()), MP_SUCCESS);
  const float before = MP_calcGeometryMethodOpacity(8, 8, W, H, kCallerRow, p.get());
  ASSERT_GT(before, 0.0f);
  ASSERT_EQ(MP_calcGeometryMethodOpacity(W - 1, H - 1, W, H, kCallerRow, p.get()), 0.0f);
  MP_SetEngineThreadCount(4);
  const Image src = Textured(W, H, 23);
  Image s = src, d(src.size());
  c.driver(W, H, s.data(), d.data(), 6, 6, p.get());
  EXPECT_EQ(p->geometry_needed, 1);
  EXPECT_EQ(MP_calcGeometryMethodOpacity(8, 8, W, H, kCallerRow, p.get()), before);
  EXPECT_EQ(MP_calcGeometryMethodOpacity(W - 1, H - 1, W, H, kCallerRow, p.get()), 0.0f);
  // The whole image is the operator's: the same as without prepared areas.
  EXPECT_EQ(d, RunSep(c.driver, src, W, H, Maker(c), 4));
}

TEST_P(OperatorInvariants, PreSmoothingKeepsThreadAndBufferInvariance) {
  const Case& c = GetParam();
  const int saved = MP_UI_GetPrecalcSmooth();
  MP_UI_SetPrecalcSmooth(0x200 | 0x10 | 0x1000);  // weights with exponent 2, one blur pass
  const Image src = Textured(W, H, 31);
  const Image one = RunSep(c.driver, src, W, H, Maker(c), 1);
  const Image many = RunSep(c.driver, src, W, H, Maker(c), 6);
  const Image inplace = RunInPlace(c.driver, src, W, H, Maker(c), 6);
  MP_UI_SetPrecalcSmooth(saved);
  EXPECT_EQ(one, many);
  EXPECT_EQ(one, inplace);
  // The operators with a luminance stage take their luminance from the weights.
  const std::string& n = c.name;
  const bool smooths = n == "MP_calcPixelKernelSharpen" || n.find("LocalKernel") != std::string::npos ||
                       n == "MP_calcPixelGradationLagrange" || n == "MP_calcPixelLogGradationLagrange";
  if (smooths) {
    EXPECT_NE(one, RunSep(c.driver, src, W, H, Maker(c), 1)) << n;
  }
}

TEST_P(OperatorInvariants, MissingWorkMemoryLeavesTheDestination) {
  const Case& c = GetParam();
  // A driver whose scratch request grows with the image allocates too.
  MP_FreeScratchBuffer();
  RunSep(c.driver, Textured(W, H), W, H, Maker(c), 2);
  const uint64_t small = MP_GetScratchBufferSize();
  RunSep(c.driver, Textured(2 * W, 2 * H), 2 * W, 2 * H, Maker(c), 2);
  const bool imageSized = MP_GetScratchBufferSize() > small;
  if (!c.profile.allocates && !imageSized) GTEST_SKIP() << "allocates nothing that can fail";
  // A size whose work buffers cannot exist; only the first pixels are real.
  const int w = 1 << 22, h = 1 << 22;
  Image src(64, 1000), dst(64, 4242);
  auto p = Maker(c)();
  MP_SetEngineThreadCount(4);
  EXPECT_EQ(c.driver(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(64, 4242));
}

TEST_P(OperatorInvariants, CancelLeavesTheDestination) {
  const Case& c = GetParam();
  const Image src = Textured(W, H, 51);
  const Image before(src.size(), 4242);
  Image s = src, d = before;
  auto p = Maker(c)();
  MP_SetEngineThreadCount(4);
  MP_UI_SetCancelRequest(1);
  const int rc = c.driver(W, H, s.data(), d.data(), 6, 6, p.get());
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_EQ(d, before) << "a cancelled run leaves the destination as it was";
  EXPECT_EQ(s, src);
}

std::vector<float> g_reports;
void Collect(int, float value) { g_reports.push_back(value); }

TEST_P(OperatorInvariants, RunsByNameAndReportsWithinItsShareOfProgress) {
  const Case& c = GetParam();
  if (!c.registered) GTEST_SKIP() << "an enlargement pass: it reports under the dispatcher's values";
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  const Image src = Textured(W, H, 41);
  const Image direct = RunSep(c.driver, src, W, H, Maker(c), 4);
  Image s = src, d(src.size());
  auto p = Maker(c)();
  g_reports.clear();
  MP_SetProgressSink(&Collect);
  const int rc = MP_calcPixelByName(c.name.c_str(), W, H, s.data(), d.data(), 6, 6, p.get(), 3, 0.25f, 0.5f);
  MP_SetProgressSink(nullptr);
  ASSERT_EQ(rc, MP_SUCCESS);
  EXPECT_EQ(d, direct);
  for (float v : g_reports) {
    EXPECT_GE(v, 0.25f) << c.name;
    EXPECT_LE(v, 0.75f + 1e-5f) << c.name;
  }
  // A radius whose kernel keeps fewer than 2 entries is skipped without a
  // report, so the camera-shake operators may stop short of the end.
  if (!g_reports.empty() && !c.profile.mayStopShort) {
    EXPECT_NEAR(g_reports.back(), 0.75f, 1e-5f) << "the last report is base + scale";
  }
}

TEST_P(OperatorInvariants, IsRegisteredUnderItsName) {
  const Case& c = GetParam();
  if (!c.registered) GTEST_SKIP() << "an enlargement pass, not an operator of the chain";
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  EXPECT_EQ(MP_IsOperatorAvailable(c.name.c_str()), 1);
  const MP_OperatorDriver d = MP_GetOperatorDriver(c.name.c_str());
  const MP_PassCountDriver pd = MP_GetPassCountOperatorDriver(c.name.c_str());
  EXPECT_TRUE(d != nullptr || pd != nullptr);
  // The name's driver gives what the listed driver gives.
  const Image src = Textured(W, H, 61);
  EXPECT_EQ(RunSep(c.driver, src, W, H, Maker(c), 2), RunSep(d ? Driver(d) : c.driver, src, W, H, Maker(c), 2));
}

INSTANTIATE_TEST_SUITE_P(All, OperatorInvariants, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

// The registry's list is the catalogue's registered names, each once.
TEST(OperatorRegistry, ListsEveryRegisteredNameOnce) {
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  const int n = MP_ListRegisteredOperators(nullptr, 0);
  std::vector<MP_RegisteredOperator> listed(static_cast<size_t>(n));
  ASSERT_EQ(MP_ListRegisteredOperators(listed.data(), n), n);
  EXPECT_EQ(n, MP_CountAvailableOperators() - MP_IsOperatorAvailable("MP_calcPixelColorDHarmonic"));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(MP_IsOperatorAvailable(listed[size_t(i)].name), 1) << listed[size_t(i)].name;
    for (int j = 0; j < i; ++j) EXPECT_STRNE(listed[size_t(i)].name, listed[size_t(j)].name);
  }
  // Every name of the profile table is registered and stands there once: a
  // stale entry would test nothing, a second one hide the first.
  std::set<std::string> profiled;
  for (const Profile& p : kProfiles) {
    EXPECT_EQ(MP_IsOperatorAvailable(p.name), 1) << p.name;
    EXPECT_TRUE(profiled.insert(p.name).second) << "twice: " << p.name;
  }
  // A short array gets the first entries only; the count stays the total.
  if (n > 1) {
    MP_RegisteredOperator one[1]{};
    EXPECT_EQ(MP_ListRegisteredOperators(one, 1), n);
    EXPECT_STREQ(one[0].name, listed[0].name);
  }
}

// The profile table names no row: each operator's rows stand in its
// argument table alone.
TEST(OperatorProfiles, TakeEveryRowFromTheArgumentTables) {
  for (const Profile& p : kProfiles) {
    EXPECT_EQ(p.layerRow, kDerived) << p.name;
    EXPECT_EQ(p.geometryRow, kDerived) << p.name;
  }
}

}  // namespace
