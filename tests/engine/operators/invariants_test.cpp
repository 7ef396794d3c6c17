// Invariants every registered operator driver keeps, checked for every name
// the registry lists (and the enlargement's own passes, which are called
// directly): thread count and in-place calls do not change the result,
// layer opacity 0 returns the source, pixels outside the areas keep the
// source, missing work memory and a cancel request leave the destination,
// progress stays within the driver's share, the name reaches the driver.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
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

constexpr int kDerived = -2;  // row taken from the geometry-row table

// What the table knows of an operator. A registered name without an entry
// gets the generic block and the derived rows.
struct Profile {
  const char* name;
  void (*fill)(MP_Params*) = nullptr;  // a block under which the operator does something
  int layerRow = kDerived;             // kDerived: the row before the geometry row; -1 none
  int geometryRow = kDerived;          // kDerived: MP_GetGeometryParameterIndex
  bool allocates = false;              // work memory grows with the image: an impossible one fails
  bool shiftedSource = false;          // normalises the source into 0.001..1 first
  bool mayStopShort = false;           // may skip its last progress report
  int slot = -1;                       // the model slot its network runs from (the fill loads one)
  bool sourceWithoutNetwork = true;    // with the slot empty the source comes back
  // Where the operator's work is not on the image: true when it did it.
  bool (*effect)(const std::vector<uint16_t>& src, const std::vector<uint16_t>& out) = nullptr;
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
void IntensityBlock(MP_Params* p) {
  p->p[0][0] = 0.8f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void VibranceLowerBlock(MP_Params* p) {
  IntensityBlock(p);
  p->p[0][0] = 0.2f;
}
void GradationBlock(MP_Params* p) {
  const float ys[6] = {0.05f, 0.3f, 0.55f, 0.7f, 0.85f, 0.95f};
  for (int k = 0; k < 6; ++k) p->p[0][2 * k] = 0.2f * k, p->p[0][2 * k + 1] = ys[k];
  Layer(p, 1, 0, 100);
}
void LevelsBlock(MP_Params* p) {  // the points the callers set before the call
  p->lummin = 0.1f;
  p->lummax = 0.8f;
}
void AutomaticLevelsBlock(MP_Params* p) {
  LevelsBlock(p);
  Layer(p, 0, 0, 100);
}
void ManualLevelsBlock(MP_Params* p) {
  p->p[0][0] = 0.3f;
  p->p[1][0] = 0.6f;
  Layer(p, 2, 0, 100);
}
void ManualRGBBlock(MP_Params* p) {
  const float v[6] = {0.3f, 0.6f, 0.1f, 0.9f, 0.5f, 0.2f};
  for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
  Layer(p, 6, 0, 100);
}
void ExposureBlock(MP_Params* p) { p->p[0][0] = 0.8f; }
void ReExposureBlock(MP_Params* p) {
  p->p[0][0] = 0.3f;
  p->p[1][0] = 0.7f;
}
void ConversionBlock(MP_Params* p) {  // a channel swap there and back with a gain
  const float m1[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0}, m2[9] = {0, 0, 1.2f, 1, 0, 0, 0, 1, 0};
  for (int j = 0; j < 9; ++j) p->p[3][j] = m1[j], p->p[4][j] = m2[j];
}
void UnderWaterBlock(MP_Params* p) {
  p->p[0][0] = 0.5f;
  Layer(p, 1, 0, 100);
}
void MandelbrotBlock(MP_Params* p) {
  p->p[0][0] = 0.01f;
  p->p[1][0] = 0.1f;
  p->p[5][0] = 0.0f;
  p->p[6][0] = 0.5f;
  p->p[6][1] = 0.5f;
  p->p[7][2] = 0.9f;
  p->p[7][3] = 0.5f;
  p->p[7][4] = 0.2f;
  Layer(p, 8, 0, 100);
}

// Basic tools, grain and tonal operators.
void BasicToolsBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.7f;
  p->p[2][0] = 0.4f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void SharpenBlock(MP_Params* p) {
  p->p[0][0] = 0.8f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void SubSharpenBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.5f;
}
void Rows(MP_Params* p, std::initializer_list<float> values) {
  int r = 0;
  for (float v : values) p->p[r++][0] = v;
}
void HSLBlock(MP_Params* p) {
  Rows(p, {0.6f, 0.6f, 0.55f});
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void AdjustHSLBlock(MP_Params* p) {
  Rows(p, {0.7f, 0.7f, 0.6f, 0.0f});
  p->p[4][2] = 0.3f, p->p[4][3] = 0.4f, p->p[4][4] = 0.5f;
  Layer(p, 5, 0, 100);
}
void HueSectorBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
  Layer(p, 6, 0, 100);
}
void VignetteBlock(MP_Params* p) {
  Rows(p, {0.2f, 0.5f, 0.0f, 0.5f});
  p->p[3][1] = 0.5f;
  Layer(p, 5, 0, 100);
}
void CenterLightBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f, 0.0f, 0.5f});
  p->p[3][1] = 0.5f;
  Layer(p, 4, 0, 100);
}
void PercentBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.5f, 0.8f});
  Layer(p, 3, 0, 100);
}
void WhiteBalanceBlock(MP_Params* p) {
  p->p[0][2] = 0.6f, p->p[0][3] = 0.5f, p->p[0][4] = 0.4f;
  Layer(p, 1, 0, 100);
}
void AddGrainBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.1f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void FractalGrainBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.5f, 0.02f});
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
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
void LuminanceContrastBlock(MP_Params* p) {
  Rows(p, {0.6f, 0.2f, 0.5f});
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void SoftAstroBlock(MP_Params* p) {
  Rows(p, {0.6f, 0.3f});
  Layer(p, 2, 0, 100);
}
void SoftContrastBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.8f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void SoftDetailBlock(MP_Params* p) {
  Rows(p, {0.4f, 0.9f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void SoftContourBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.9f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void SoftBorderBlock(MP_Params* p) {
  Rows(p, {0.2f, 0.9f, 0.2f, 0.8f, 0.3f, 0.7f});
  FlatCurve(p, 6, 1.0f);
  Layer(p, 7, 0, 100);
}
void MorphologyBlock(MP_Params* p) {
  Rows(p, {0.25f, 0.75f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void DopplerBlock(MP_Params* p) {
  Rows(p, {0.2f, 0.5f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void ArtifactsBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.5f, 0.9f});
  Layer(p, 3, 0, 100);
}
void DitherBlock(MP_Params* p) {
  p->p[0][0] = 1.0f;
  Layer(p, 1, 0, 100);
}
void HighlightRecoverBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f, 1.0f});
  Layer(p, 3, 0, 100);
}
void HighlightProtectBlock(MP_Params* p) {
  Rows(p, {0.0f, 0.8f, 0.5f});
  Layer(p, 3, 0, 100);
}
// A kernel shape of radius 3, as the compute back-end fills it.
void LensKernel(MP_Params* p) {
  p->unit_kernel_multiplier = 0.5f;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  p->loopstep = 1;
  MP_CalcKernelGeometry(3, p);
}
void FocusBlock(MP_Params* p) {
  LensKernel(p);
  Rows(p, {0.012f, 0.3f, 0.3f});
  p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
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
void TiltLineRow(MP_Params* p, int row) {
  p->p[row][0] = 0.0f, p->p[row][1] = 0.5f, p->p[row][2] = 1.0f, p->p[row][3] = 0.5f;
}
void TiltShiftBlock(MP_Params* p) {
  LensKernel(p);
  Rows(p, {0.012f, 0.3f, 0.6f});
  TiltLineRow(p, 3);
  Layer(p, 4, 0, 100);
}
void TiltColorBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.5f});
  TiltLineRow(p, 2);
  p->p[3][2] = 1.0f, p->p[3][3] = 0.5f, p->p[3][4] = 0.2f;
  Layer(p, 4, 0, 100);
}
void TiltGammaBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f});
  TiltLineRow(p, 2);
  Layer(p, 3, 0, 100);
}
// End of the basic tools' blocks.

void PrePassBlock(MP_Params* p) {
  p->p[0][0] = 0.8f;
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.1f;
  p->p[2][2] = -0.05f;
  for (int k : {0, 4, 8}) p->p[3][k] = p->p[4][k] = 1.0f;
  p->p[4][1] = 0.1f;
}
void RAWGeometryBlock(MP_Params* p) {
  for (int r : {0, 1, 2, 3, 5}) p->p[r][0] = 0.5f;
  p->p[0][0] = 0.4f;
  p->p[3][0] = 0.7f;
  p->p[6][0] = p->p[6][1] = p->p[7][0] = p->p[7][1] = 0.5f;
  for (int i = 0; i < 4; ++i) p->p[9][i] = 0.5f;
  p->p[9][1] = 0.4f;
}
void MedianBlock(MP_Params* p) {
  p->p[0][0] = 1.0f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void GapfillBlock(MP_Params* p) {
  p->p[0][0] = 0.3f;
  p->p[1][0] = 0.3f;
  p->p[2][0] = 0.5f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void AberrationBlock(MP_Params* p) {
  p->p[0][0] = 0.1f;
  p->p[1][0] = 1.0f;
  Layer(p, 2, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}
void SmoothGeometry(MP_Params* p) {  // radius 4, loop step 1
  p->p[0][0] = 0.4f;
  p->previewscalingfactor = 0.02f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(4, p);
}
void ImageSmoothBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.8f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void ChannelSmoothBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 1.0f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.2f;
  Layer(p, 4, 0, 100);
}
void VeilingGlareBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.8f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}

void MinMaxBlock(MP_Params* p) {
  p->p[0][0] = 0.8f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void VarianceBlock(MP_Params* p) {
  p->p[0][0] = 0.06f;  // radius 3
  p->p[1][0] = 0.5f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}
void IterativeBlock(MP_Params* p) {
  VarianceBlock(p);
  p->p[1][0] = 0.2f;
  p->p[2][0] = 0.7f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void AverageBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void SubAverageBlock(MP_Params* p) {
  p->p[0][0] = 0.9f;
  p->p[1][0] = 0.7f;
}

void GaussSmoothBlock(MP_Params* p) {
  p->p[0][0] = 0.5f;
  Layer(p, 1, 0, 100);
}
void ReduceVignetteBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.0f;
  Layer(p, 2, 0, 100);
}
void AuraBlock(MP_Params* p) {
  p->p[0][0] = 0.5f;
  p->p[1][0] = 0.6f;
  p->p[2][0] = 0.3f;
  Layer(p, 3, 0, 100);
}

void BandingBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.8f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}

void LocalContrastBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.7f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}

void EnhanceBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.8f;
  p->p[2][0] = 0.5f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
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
void ArtworkEnhanceBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.3f;
  Layer(p, 2, 0, 100);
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

// Colour and exposure operators.
void GreyscaleBlock(MP_Params* p) {
  for (int r = 0; r < 6; ++r) p->p[r][0] = 0.2f + 0.12f * r;
  Layer(p, 6, 0, 100);
}
void ColorFilterBlock(MP_Params* p) {
  p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.4f;
  Layer(p, 3, 0, 100);
}
void AmountCurveBlock(MP_Params* p) {  // amount in row 0, mask curve row 1, layer row 2
  p->p[0][0] = 0.8f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void ColorMixBlock(MP_Params* p) {
  p->p[0][0] = 0.6f, p->p[1][2] = 0.9f, p->p[1][3] = 0.4f, p->p[1][4] = 0.1f;
  Layer(p, 2, 0, 100);
}
void TemperatureBlock(MP_Params* p) {
  AmountCurveBlock(p);
  p->p[0][0] = 0.9f;
}
void RedEyesBlock(MP_Params* p) {
  p->p[0][0] = 0.9f;
  Layer(p, 1, 0, 100);
}
void LightShadowBlock(MP_Params* p) {
  p->p[0][0] = 0.7f, p->p[1][0] = 0.1f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f;
  Layer(p, 4, 0, 100);
}
void ColorLightShadowBlock(MP_Params* p) {
  p->p[0][0] = 0.9f, p->p[1][0] = 0.2f;
  Layer(p, 2, 0, 100);
}
void ExposureValueBlock(MP_Params* p) {
  p->p[0][0] = 0.2f, p->p[1][0] = 0.7f;
  Layer(p, 2, 0, 100);
}
void AdjustLuminanceBlock(MP_Params* p) {
  for (int k = 0; k < 8; ++k) p->p[k][0] = (k + 1) / 9.0f + (k % 2 ? 0.1f : -0.05f);
  Layer(p, 8, 0, 100);
}
void ColorGradationBlock(MP_Params* p) {
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) p->p[r][2 * k] = 0.2f * k, p->p[r][2 * k + 1] = 0.2f * k + (r == 1 ? 0.0f : 0.05f * (r + 1) * (k > 0 && k < 5));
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

void LightTunerBlock(MP_Params* p) {
  p->p[0][0] = 0.1f, p->p[1][0] = 0.6f, p->p[2][0] = 0.8f, p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
  MP_CalcKernelGeometry(5, p);
}
void ReflectorBlock(MP_Params* p) {
  p->p[0][0] = 0.8f, p->p[0][1] = 0.2f, p->p[1][2] = 1.0f, p->p[1][3] = 0.6f, p->p[1][4] = 0.2f;
  Layer(p, 2, 0, 100);
  MP_CalcKernelGeometry(25, p);
}
void SoftReliefBlock(MP_Params* p) {
  p->p[0][0] = 0.1f, p->p[1][0] = 0.5f, p->p[2][0] = 0.2f, p->p[3][0] = 0.5f;
  p->p[4][0] = 0.8f, p->p[4][1] = 0.3f, p->p[5][2] = 0.9f, p->p[5][3] = 0.5f, p->p[5][4] = 0.2f;
  Layer(p, 6, 0, 100);
  MP_CalcKernelGeometry(5, p);
}

void BleachBlock(MP_Params* p) {
  p->p[0][0] = 0.8f, p->p[1][0] = 0.5f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void SinCityBlock(MP_Params* p) {
  const float ys[6] = {0.0f, 0.15f, 0.35f, 0.6f, 0.8f, 1.0f};
  for (int k = 0; k < 6; ++k) p->p[0][2 * k] = 0.2f * k, p->p[0][2 * k + 1] = ys[k];
  p->p[1][2] = 0.9f, p->p[1][3] = 0.5f, p->p[1][4] = 0.4f;
  Layer(p, 2, 0, 100);
}
void BalanceBlock(MP_Params* p) {
  p->p[0][0] = 0.9f, p->p[1][0] = 0.8f;
  Layer(p, 2, 0, 100);
}
void BalanceRGBBlock(MP_Params* p) {
  const float v[6] = {0.9f, 0.8f, 0.5f, 0.9f, 1.0f, 0.3f};
  for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
  Layer(p, 6, 0, 100);
}

void MotionBlock(MP_Params* p) {  // glow share, two points, curve at 1
  p->p[0][0] = 0.3f, p->p[1][0] = 0.2f, p->p[1][1] = 0.3f, p->p[1][2] = 0.7f, p->p[1][3] = 0.6f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void ChromaticZoomBlock(MP_Params* p) {
  p->p[0][0] = 0.9f, p->p[1][0] = 0.2f, p->p[2][0] = 0.6f, p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
  Layer(p, 5, 0, 100);
}
void RadialBlock(MP_Params* p) {
  p->p[0][0] = 0.1f, p->p[1][0] = 0.1f;
  Layer(p, 2, 0, 100);
}

void SepiaBlock(MP_Params* p) {
  FlatCurve(p, 0, 0.8f);
  p->p[1][2] = 0.9f, p->p[1][3] = 0.6f, p->p[1][4] = 0.3f;
  Layer(p, 2, 0, 100);
}
void ThreeRowsBlock(MP_Params* p) {  // three channel values, layer row 3
  p->p[0][0] = 0.7f, p->p[1][0] = 0.4f, p->p[2][0] = 0.55f;
  Layer(p, 3, 0, 100);
}
void SigmoidBlock(MP_Params* p) {
  const float v[6] = {0.3f, 0.5f, 0.6f, 0.2f, 0.5f, 0.9f};
  for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
  Layer(p, 6, 0, 100);
}
void PaletteBlock(MP_Params* p) {
  const float v[8] = {0.9f, 0.2f, 0.7f, 0.1f, 0.8f, 0.3f, 0.95f, 0.05f};
  for (int r = 0; r < 8; ++r) p->p[r][0] = v[r];
  Layer(p, 8, 0, 100);
}

void SpreadBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  Layer(p, 1, 0, 100);
}
void RGBTransformBlock(MP_Params* p) {
  const float v[9] = {0.1f, 0.3f, 0.9f, 0.0f, 0.6f, 0.8f, 0.2f, 0.5f, 1.0f};
  for (int r = 0; r < 9; ++r) p->p[r][0] = v[r];
  Layer(p, 9, 0, 100);
}
void DynamicBlock(MP_Params* p) {
  p->p[0][0] = 0.8f, p->p[1][0] = 0.3f;
  Layer(p, 2, 0, 100);
}

void IterLumNLMBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.223f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void MaskedLumNLMBlock(MP_Params* p) {
  const float v[7] = {0.6f, 0.223f, 0.5f, 0.1f, 0.5f, 0.0f, 0.0f};
  for (int r = 0; r < 7; ++r) p->p[r][0] = v[r];
  FlatCurve(p, 7, 1.0f);
  Layer(p, 8, 0, 100);
}
void GradientSharpenBlock(MP_Params* p) {
  p->p[0][0] = 0.1f;
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.05f;
  Layer(p, 6, 0, 100);
}
void RetinexBlock(MP_Params* p) {
  p->p[0][0] = 0.5f;
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.5f;
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}

// Painting looks and texture structures. Texture slots get small synthetic
// textures when the slot is empty.
void EnsureNoise(int slot, int size) {
  if (!MP_UI_GetTexturePixels(slot)) InstallNoiseRGB24(slot, size, size, unsigned(slot));
}
void OilpaintBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[0][0] = 0.008f;  // radius 4
  Layer(p, 1, 0, 100);
}
void TiltFogBlock(MP_Params* p) {
  EnsureNoise(520, 16);
  p->p[1][0] = 0.6f, p->p[2][0] = 0.8f, p->p[3][0] = 0.3f;
  p->p[4][0] = 0.0f, p->p[4][1] = 0.3f, p->p[4][2] = 1.0f, p->p[4][3] = 0.7f;
  p->p[5][2] = 0.9f, p->p[5][3] = 0.9f, p->p[5][4] = 1.0f;
  Layer(p, 6, 0, 100);
}
void HatchingBlock(MP_Params* p) {
  Rows(p, {0.6f, 0.5f, 0.7f, 1.0f});
  Layer(p, 4, 0, 100);
}
// Painting looks: pencil, light, comic, regions, brushes and chalk.
void PaintLightBlock(MP_Params* p) {
  p->previewscalingfactor = 0.2f;
  Rows(p, {0.8f, 0.1f, 0.4f, 0.5f, 0.6f});
  Layer(p, 5, 0, 100);
}
void PaintComicBlock(MP_Params* p) {
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
  Rows(p, {0.06f, 0.5f, 0.3f, 0.5f});
  p->p[4][2] = 0.2f, p->p[4][3] = 0.1f, p->p[4][4] = 0.6f;
  Layer(p, 5, 0, 100);
}
void PaintRegionBlock(MP_Params* p) {
  Rows(p, {0.2f, 0.1f});
  Layer(p, 2, 0, 100);
}
void PaintOilPictureBlock(MP_Params* p) {
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p);
  Rows(p, {0.04f, 0.5f, 0.05f, 0.4f});
  p->p[3][1] = 0.6f;
  Layer(p, 4, 0, 100);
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
    InstallRGB48(slot, 32, 32, [](int x, int y, int c) { return c == 0 ? 2000 * x : (c == 1 ? 2000 * y : 30000); });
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
void OverlayFireBlock(MP_Params* p) {
  Rows(p, {0.4f, 0.5f, 0.6f, 0.5f, 0.6f, 0.5f});
  p->p[7][2] = 1.0f, p->p[7][3] = 0.6f, p->p[7][4] = 0.2f;
  Layer(p, 8, 0, 100);
  p->unit_kernel_multiplier = 0.1f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p);
}
void OverlaySmokeBlock(MP_Params* p) {
  OverlayFireBlock(p);
  p->p[2][0] = 0.9f, p->p[6][0] = 0.3f;
  p->p[7][2] = 0.9f, p->p[7][3] = 0.9f, p->p[7][4] = 0.95f;
}
// End of the texture overlay blocks.

// Artistic, style and geometry operators.
void WarpBlock(MP_Params* p) {
  p->p[0][0] = 0.2f, p->p[1][0] = 0.4f, p->p[2][0] = 0.3f, p->p[2][1] = 0.6f;
  FlatCurve(p, 3, 0.8f);
  Layer(p, 4, 0, 100);
}
void PlasticsBlock(MP_Params* p) {
  p->p[0][0] = 0.06f, p->p[1][0] = 0.3f, p->p[2][0] = 0.8f, p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}
void HorizonBlock(MP_Params* p) {
  p->p[0][0] = 0.8f, p->p[1][0] = 0.1f, p->p[2][0] = 0.45f, p->p[2][1] = 0.55f;
  Layer(p, 3, 0, 100);
}
void RotateBlock(MP_Params* p) {
  p->p[0][0] = 0.6f, p->p[1][0] = 0.55f, p->p[2][0] = 0.1f, p->p[3][0] = 0.45f, p->p[3][1] = 0.55f;
  Layer(p, 4, 0, 100);
}
void ChromaticMoveBlock(MP_Params* p) {
  p->p[0][0] = 1.0f, p->p[1][0] = 1.0f, p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
  Layer(p, 5, 0, 100);
}

void PosterizeBlock(MP_Params* p) {
  p->p[0][0] = 0.2f;
  Layer(p, 1, 0, 100);
}
void WaxPaintBlock(MP_Params* p) {
  PlasticsBlock(p);
  p->p[1][0] = 0.5f;
}
void PopartBlock(MP_Params* p) {
  const float v[5] = {0.15f, 0.6f, 0.7f, 0.3f, 0.4f};
  for (int r = 0; r < 5; ++r) p->p[r][0] = v[r];
  Layer(p, 5, 0, 100);
}
void PsychoBlock(MP_Params* p) {
  p->p[0][0] = 0.6f, p->p[1][0] = 0.7f, p->p[2][0] = 0.3f;
  FlatCurve(p, 3, 0.8f);
  Layer(p, 4, 0, 100);
}
void PolygonizeBlock(MP_Params* p) {
  const float v[7] = {0.04f, 0.3f, 0.4f, 0.5f, 0.3f, 0.3f, 0.02f};
  for (int r = 0; r < 7; ++r) p->p[r][0] = v[r];
  p->p[7][2] = 1.0f, p->p[7][3] = 0.2f, p->p[7][4] = 0.1f;
  Layer(p, 8, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p);
}

// HDR weight maps and focus stacking: radius 2, step 1.
void WeightBlock(MP_Params* p) {
  Rows(p, {0.1f, 0.5f, 0.6f, 0.5f, 0.0f, 1.0f});
  p->unit_kernel_multiplier = 0.5f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(5, p);
}
// The grey-plane blur: two passes of radius 3.
void PlaneBlurBlock(MP_Params* p) { Rows(p, {6.0f, 2.0f}); }
// Chroma balance, local contour, colour contrast, colour clouds, flatten and
// recover, colour and sky smoothing, local white balance.
void ChromaBalanceBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void ContourBlock(MP_Params* p) {  // radius 4, loop step 1
  SmoothGeometry(p);
  p->p[1][0] = 0.9f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void FlattenBlock(MP_Params* p) {  // radius 3 (of 50), loop step 1
  p->p[0][0] = 0.06f;
  p->p[1][0] = 0.7f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}
void RecoverBlock(MP_Params* p) {  // radius 4 on the step of 4
  FlattenBlock(p);
  p->p[0][0] = 0.08f;
  p->p[1][0] = 1.0f;
  MP_CalcKernelGeometry(4, p);
}
void ColourSmoothBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.6f;
  p->p[2][2] = 0.5f, p->p[2][3] = 0.6f, p->p[2][4] = 0.7f;  // the texture's colour direction
  Layer(p, 3, 0, 100);
}
void MaskLocalContrastBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 0.7f;
  p->p[2][0] = 0.8f;
  p->p[3][0] = 0.4f;
  p->p[4][0] = 0.6f;
  FlatCurve(p, 7, 1.0f);
  Layer(p, 8, 0, 100);
}
void LocalWhiteBalanceBlock(MP_Params* p) {
  SmoothGeometry(p);
  p->p[1][0] = 1.0f;
  Layer(p, 2, 0, 100);
}

// Light and nature effects.
void KirlianBlock(MP_Params* p) {
  Rows(p, {0.4f, 0.5f, 0.35f, 1.0f, 1.0f, 0.8f, 0.3f});
  p->p[7][2] = 1.0f, p->p[7][3] = 0.8f, p->p[7][4] = 0.5f;
  Layer(p, 8, 0, 100);
  p->unit_kernel_multiplier = 0.1f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p);
}
void ReflectionBlock(MP_Params* p) {
  Rows(p, {0.7f, 0.25f, 0.25f, 0.5f});
  p->p[3][1] = 0.3f;
  Layer(p, 4, 0, 100);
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
void FlashBlock(MP_Params* p) {
  Rows(p, {0.2f, 1.0f, 0.5f, 0.1f, 0.5f, 0.0f});
  p->p[6][0] = 0.1f, p->p[6][1] = 0.1f, p->p[6][2] = 0.9f, p->p[6][3] = 0.9f;
  p->p[7][2] = 0.8f, p->p[7][3] = 0.8f, p->p[7][4] = 1.0f;
  Layer(p, 8, 0, 100);
}
void StarsBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.5f, 0.0f, 0.5f});
  p->p[3][1] = 0.8f;
  p->p[4][2] = 0.2f, p->p[4][3] = 0.3f, p->p[4][4] = 0.5f;
  Layer(p, 5, 0, 100);
}
void DaytimeBlock(MP_Params* p) {
  p->p[0][0] = 0.3f;
  FlatCurve(p, 1, 1.0f);
  Layer(p, 2, 0, 100);
}
void YeartimeBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  Layer(p, 1, 0, 100);
}
void LensBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.3f, 0.5f, 0.3f, 0.5f, 0.2f});
  p->p[5][1] = 0.2f;
  p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.7f;
  Layer(p, 7, 0, 100);
}
void RainBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.3f, 0.6f, 0.2f});
  Layer(p, 4, 0, 100);
}
void SnowBlock(MP_Params* p) {
  InstallSnowTexture();
  Rows(p, {0.0f, 0.5f, 0.05f});
  Layer(p, 3, 0, 100);
}
void RainbowBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.5f, 0.5f, 0.0f, 1.0f, 0.5f});
  p->p[5][1] = 0.4f;
  Layer(p, 6, 0, 100);
}
void FlowBlock(MP_Params* p) {
  Rows(p, {0.1f, 0.3f, 0.9f});
  Layer(p, 3, 0, 100);
  p->unit_kernel_multiplier = 0.1f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p);
}
void PolarBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.5f, 0.5f, 0.01f});
  p->p[4][0] = 0.1f, p->p[4][1] = 0.6f, p->p[4][2] = 0.9f, p->p[4][3] = 0.6f;
  p->p[5][2] = 0.3f, p->p[5][3] = 1.0f, p->p[5][4] = 0.5f;
  Layer(p, 6, 0, 100);
}

// Composite corrections, glow, gradient HD and style looks.
void CompositeKernel(MP_Params* p) {
  LensKernel(p);
  MP_CalcKernelGeometry(6, p);
}
void BWCorrectionBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.7f, 0.5f, 0.5f, 0.4f, 0.3f, 0.5f, 0.6f});
  Layer(p, 8, 0, 100);
}
void ToneCalibrateBlock(MP_Params* p) {
  Rows(p, {0.9f, 0.3f, 0.5f, 0.7f, 0.5f, 0.0f});
  p->p[6][2] = 0.5f, p->p[6][3] = 0.4f, p->p[6][4] = 0.6f;
  Layer(p, 7, 0, 100);
}
void AutoRGBBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.5f});
  Layer(p, 2, 0, 100);
}
void PolfilterBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {0.6f, 0.7f, 0.6f});
  Layer(p, 3, 0, 100);
}
void PastellBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {0.6f, 0.5f, 0.5f});
  Layer(p, 3, 0, 100);
}
void ReduceFogBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {0.8f});
  Layer(p, 1, 0, 100);
}
void FlattenLuminanceBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {1.0f, 0.5f, 0.1f});
  p->p[3][2] = 0.5f, p->p[3][3] = 0.5f, p->p[3][4] = 0.5f;
  Layer(p, 4, 0, 100);
}
void VelvetBlock(MP_Params* p) {
  Rows(p, {0.7f, 0.5f, 0.5f, 0.5f});
  p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
  Layer(p, 5, 0, 100);
}
void GradientHDBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {0.3f, 0.5f, 1.0f});
  const float ys[6] = {0, 0.8f, 1, 1, 0.8f, 0};
  for (int k = 0; k < 6; ++k) p->p[4][2 * k] = 0.2f * k, p->p[4][2 * k + 1] = ys[k];
  Layer(p, 5, 0, 100);
}
void ImageBloomBlock(MP_Params* p) {
  CompositeKernel(p);
  Rows(p, {0.02f, 0.8f, 0.3f});
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
void NeonLightBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.2f, 0.3f});
  p->p[3][2] = 0.9f, p->p[3][3] = 0.6f, p->p[3][4] = 0.2f;
  Layer(p, 4, 0, 100);
}
void LookBlock(MP_Params* p, int layerRow) {
  CompositeKernel(p);
  for (int r = 0; r < layerRow; ++r) p->p[r][0] = 0.7f;
  p->p[3][0] = layerRow > 4 ? 0.7f : 0.5f;
  p->p[3][1] = 0.5f;
  Layer(p, layerRow, 0, 100);
}
void Look3Block(MP_Params* p) { LookBlock(p, 3); }
void Look4Block(MP_Params* p) { LookBlock(p, 4); }
void Look5Block(MP_Params* p) { LookBlock(p, 5); }
void Look6Block(MP_Params* p) { LookBlock(p, 6); }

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

// Geometry warps: offset, trapez, dissolve, mirrors, plane warps, lens
// correction and distortions.
void GeometryWarpCentre(MP_Params* p, int row) { p->p[row][0] = 0.45f, p->p[row][1] = 0.55f; }
void GeometryWarpOffsetBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.6f});
  Layer(p, 2, 0, 100);
}
void GeometryWarpTrapezBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.7f, 0.6f, 0.4f});
  Layer(p, 4, 0, 100);
}
void GeometryWarpDissolveBlock(MP_Params* p) {
  Rows(p, {0.05f, 0.5f, 0.25f});
  Layer(p, 3, 0, 100);
}
void GeometryWarpHorMirrorBlock(MP_Params* p) {
  Rows(p, {0.9f});
  p->p[1][0] = 0.4f, p->p[1][1] = 0.6f;
  Layer(p, 2, 0, 100);
}
void GeometryWarpVerMirrorBlock(MP_Params* p) {
  Rows(p, {0.1f});
  p->p[1][0] = 0.4f, p->p[1][1] = 0.6f;
  Layer(p, 2, 0, 100);
}
void GeometryWarpPlaneBlock(MP_Params* p) {  // both controls off neutral and a zoom
  Rows(p, {0.3f, 0.65f, 0.2f});
  GeometryWarpCentre(p, 3);
  Layer(p, 4, 0, 100);
}
void GeometryWarpMagnetBlock(MP_Params* p) {
  Rows(p, {1.0f, 0.45f, 0.1f});
  GeometryWarpCentre(p, 3);
  Layer(p, 4, 0, 100);
}
void GeometryWarpLensBlock(MP_Params* p) {
  Rows(p, {0.3f});
  GeometryWarpCentre(p, 1);
  Layer(p, 2, 0, 100);
}
void GeometryWarpAirbagBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f});
  GeometryWarpCentre(p, 2);
  Layer(p, 3, 0, 100);
}
void GeometryWarpGlassBlock(MP_Params* p) {  // a slope texture in slot 2
  InstallRGB48(2, 17, 13, [](int x, int y, int c) {
    return c == 1 ? 0 : 20000 + ((x * 7 + y * 3 + c * 5) % 11) * 2500;
  });
  Rows(p, {0.3f, 0.8f});
  p->p[2][0] = 0.8f, p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
}
void GeometryWarpTwirlBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.1f, 0.1f});
  GeometryWarpCentre(p, 3);
  Layer(p, 4, 0, 100);
}
void GeometryWarpAddFrameBlock(MP_Params* p) {
  Rows(p, {0.3f});
  p->p[1][0] = 0.4f, p->p[1][1] = 0.6f;
  Layer(p, 2, 0, 100);
}
void GeometryWarpMotivFrameBlock(MP_Params* p) {
  Rows(p, {0.2f, 0.6f, 0.6f, 0.55f, 0.1f, 0.4f});
  Layer(p, 7, 0, 100);
}
void GeometryWarpWaveBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.4f, 0.3f, 0.2f, 0.1f});
  FlatCurve(p, 5, 0.8f);
  Layer(p, 6, 0, 100);
}

// Artistic: border, black and white, solarisation, aging, sine plasma.
void ArtisticBorderBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.1f});
  p->p[2][2] = 0.9f, p->p[2][3] = 0.2f, p->p[2][4] = 0.1f;
  Layer(p, 3, 0, 100);
}
void ArtisticBlackWhiteBlock(MP_Params* p) {  // radius 3 with the back-end's kernel shape
  LensKernel(p);
  Rows(p, {0.012f, 0.5f});
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
void ArtisticSolarizeBlock(MP_Params* p) {
  Rows(p, {0.4f});
  Layer(p, 1, 0, 100);
}
void ArtisticAgingBlock(MP_Params* p) {
  Rows(p, {0.6f, 0.3f});
  p->p[2][2] = 0.8f, p->p[2][3] = 0.6f, p->p[2][4] = 0.4f;
  Layer(p, 3, 0, 100);
}
void ArtisticHalftoneBlock(MP_Params* p) {
  Rows(p, {0.05f, 0.8f, 0.3f});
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
void ArtisticOrnamentBlock(MP_Params* p) {
  Rows(p, {0.02f, 0.1f, 0.5f, 0.1f, 0.5f, 0.5f, 0.3f});
  p->p[7][2] = 0.9f, p->p[7][3] = 0.3f, p->p[7][4] = 0.1f;
  Layer(p, 8, 0, 100);
}
void ArtisticBubbleBlock(MP_Params* p) {
  Rows(p, {0.3f, 0.5f});
  p->p[2][0] = 0.7f, p->p[2][1] = 0.3f;
  Layer(p, 3, 0, 100);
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
void ArtisticC64Block(MP_Params* p) {
  Rows(p, {0.2f});
  Layer(p, 1, 0, 100);
}
void ArtisticKaleidoskopBlock(MP_Params* p) {
  Rows(p, {0.25f, 0.4f, 0.2f, 0.5f});
  p->p[4][0] = 0.45f, p->p[4][1] = 0.55f;
  Layer(p, 5, 0, 100);
}
void ArtisticPointilizeBlock(MP_Params* p) {
  Rows(p, {0.1f, 0.3f});
  Layer(p, 2, 0, 100);
}
void ArtisticFotoMosaikBlock(MP_Params* p) {
  Rows(p, {0.5f, 0.2f, 0.5f});
  Layer(p, 3, 0, 100);
}
void ArtisticThemeMosaikBlock(MP_Params* p) {  // a theme sheet of 6 x 6 pictures in slot 540
  InstallRGB48(540, 36, 30, [](int x, int y, int c) { return ((x / 6) * 7000 + (y / 5) * 3000 + x * 300 + c * 9000) % 65536; });
  Rows(p, {0.0f, 0.5f, 0.5f});
  Layer(p, 3, 0, 100);
}
void ArtisticPlasmaBlock(MP_Params* p) {
  Rows(p, {0.8f, 0.3f, 0.5f, 0.7f, 0.4f, 0.2f, 0.6f, 0.5f, 0.3f});
  Layer(p, 9, 0, 100);
}

// Iterative tone mapping: radius, intensity, light compression, macro and
// micro detail, a flat mask curve. Its steps (soft contrast or detail and the
// local tone mapping) are the registry's.
void TMiterBlock(MP_Params* p) {
  MP_RegisterAllOperators();
  Rows(p, {0.5f, 0.8f, 0.5f, 0.5f, 0.5f});
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
}
// Removing the mask: planes to free. The image is not its work.
void MaskRemoveBlock(MP_Params*) { FreshMaskPlanes(); }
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

const Profile kProfiles[] = {
    {"MP_calcPixelDeNoiseHD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseUHD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseU2HD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelHDSharpen", &NLMBlock, 3, 4, true},
    {"MP_calcPixelKernelSharpen", &KernelBlock, 7, 8, true, false, true},
    {"MP_calcPixelKernelRGBSharpen", &KernelBlock, 7, 8, true, false, true},
    {"MP_calcPixelLocalKernelSharpen", &LocalBlock, 4, 5, true},
    {"MP_calcPixelColorIntensity", &IntensityBlock, 2, 3, false, true},
    {"MP_calcPixelColorVibrance", &IntensityBlock, 2, 3, false, true},
    {"MP_calcPixelSmartColorVibrance", &VibranceLowerBlock, 2, 3, false, true},
    {"MP_calcPixelGradationLagrange", &GradationBlock, 1, 2},
    {"MP_calcPixelLogGradationLagrange", &GradationBlock, 1, 2, true},
    {"MP_calcPixelGradationHSLLagrange", &GradationBlock, 1, 2},
    {"MP_calcPixelGradationHSVLagrange", &GradationBlock, 1, 2},
    {"MP_calcPixelbwpoint", &LevelsBlock, -1, -1},
    {"MP_calcPixelautomaticbwpoint", &AutomaticLevelsBlock, 0, 1},
    {"MP_calcPixelmanualbwpoint", &ManualLevelsBlock, 2, 3},
    {"MP_calcPixelManualRGBpoint", &ManualRGBBlock, 6, 7},
    {"MP_calcPixelSyntheticExposePicture", &ExposureBlock, -1, -1},
    {"MP_calcPixelReExposePicture", &ReExposureBlock, -1, -1},
    {"MP_calcPixelColorSpaceConversion", &ConversionBlock, -1, -1},
    {"MP_calcPixelUnderWater", &UnderWaterBlock, 1, 2},
    {"MP_calcPixelMandelbrot", &MandelbrotBlock, 8, 9},
    // Basic tools, grain and tonal operators.
    {"MP_calcPixelBasicTools", &BasicToolsBlock, 4, 5},
    {"MP_calcPixelSharpen", &SharpenBlock, 2, 3},
    {"MP_calcPixelSubSharpen", &SubSharpenBlock, -1, 2},
    {"MP_calcPixelHSL", &HSLBlock, 4, 5},
    {"MP_calcPixelRYBHSL", &HSLBlock, 4, 5},
    {"MP_calcPixelAdjustHSL", &AdjustHSLBlock, 5, 6},
    {"MP_calcPixelHueShift", &HueSectorBlock, 6, 7},
    {"MP_calcPixelHueExpose", &HueSectorBlock, 6, 7},
    {"MP_calcPixelVignette", &VignetteBlock, 5, 6},
    {"MP_calcPixelCenterLight", &CenterLightBlock, 4, 5},
    {"MP_calcPixelpercentbwpoint", &PercentBlock, 3, 4},
    {"MP_calcPixelWhitebalance", &WhiteBalanceBlock, 1, 2},
    {"MP_calcPixelAddGrain", &AddGrainBlock, 3, 4, true},
    {"MP_calcPixelFractalGrain", &FractalGrainBlock, 4, 5, true},
    {"MP_calcPixelFractalHSVGrain", &FractalGrainBlock, 4, 5, true},
    {"MP_calcPixelFractalHSLGrain", &FractalGrainBlock, 4, 5, true},
    {"MP_calcPixelAnalogGrain", &AnalogGrainBlock, 6, 7, true},
    {"MP_calcPixelAnalogHSVGrain", &AnalogGrainBlock, 6, 7, true},
    {"MP_calcPixelAnalogHSLGrain", &AnalogGrainBlock, 6, 7, true},
    {"MP_calcPixelLuminanceContrast", &LuminanceContrastBlock, 4, 5, true},
    {"MP_calcPixelSoftAstroDetail", &SoftAstroBlock, 2, 3, true},
    {"MP_calcPixelSoftContrast", &SoftContrastBlock, 3, 4, true},
    {"MP_calcPixelSoftDetail", &SoftDetailBlock, 3, 4, true},
    {"MP_calcPixelSoftContour", &SoftContourBlock, 3, 4, true},
    {"MP_calcPixelSoftRGBContrast", &SoftContrastBlock, 3, 4, true},
    {"MP_calcPixelSoftBorderlight", &SoftBorderBlock, 7, 8, true},
    {"MP_calcPixelErode", &MorphologyBlock, 3, 4, true},
    {"MP_calcPixelDilate", &MorphologyBlock, 3, 4, true},
    {"MP_calcPixelDoppler", &DopplerBlock, 3, 4, true},
    {"MP_calcPixelRemoveArtifacts", &ArtifactsBlock, 3, 4, true, false, true},
    {"MP_calcPixelDitherFS", &DitherBlock, 1, 2, true, false, true},
    {"MP_calcPixelHighlightRecover", &HighlightRecoverBlock, 3, 4, true},
    {"MP_calcPixelHighlightProtect", &HighlightProtectBlock, 3, 4},
    {"MP_calcPixelFocus", &FocusBlock, 3, 4, true},
    {"MP_calcPixelTiltShift", &TiltShiftBlock, 4, 5, true},
    {"MP_calcPixelTiltColor", &TiltColorBlock, 4, 5},
    {"MP_calcPixelTiltGamma", &TiltGammaBlock, 3, 4},
    {"MP_calcPixelBokehBlur", &BokehBlock, 6, 7, true},
    {"MP_calcPixelBokehLight", &BokehBlock, 6, 7, true},
    {"MP_calcPixelCombinedPrePass", &PrePassBlock, -1, -1},
    {"MP_calcPixelRAWGeometry", &RAWGeometryBlock, -1, -1},
    {"MP_calcPixelDeNoiseMedian", &MedianBlock, 2, 3},
    {"MP_calcPixelDeNoiseGapfill", &GapfillBlock, 4, 5, true},
    {"MP_calcPixelChromaticAberration", &AberrationBlock, 2, 3},
    {"MP_calcPixelImageSmooth", &ImageSmoothBlock, 3, 4},
    {"MP_calcPixelChannelSmooth", &ChannelSmoothBlock, 4, 5},
    {"MP_calcPixelVeilingGlare", &VeilingGlareBlock, 3, 4},
    {"MP_calcPixelDeNoiseMinMax", &MinMaxBlock, 2, 3, true},
    {"MP_calcPixelDeNoiseVariance", &VarianceBlock, 3, 4},
    {"MP_calcPixelDeNoiseIterative", &IterativeBlock, 4, 5, true},
    {"MP_calcPixelDeNoiseAverage", &AverageBlock, 2, 3},
    {"MP_calcPixelSubDeNoiseAverage", &SubAverageBlock, -1, 2},
    {"MP_calcPixelGaussSmooth", &GaussSmoothBlock, 1, 2},
    {"MP_calcPixelGaussSaturationSmooth", &GaussSmoothBlock, 1, 2},
    {"MP_calcPixelReduceVignette", &ReduceVignetteBlock, 2, 3, true},
    {"MP_calcPixelGaussAura", &AuraBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseBanding", &BandingBlock, 3, 4},
    {"MP_calcPixelLocalContrast", &LocalContrastBlock, 3, 4, true},
    {"MP_calcPixelEnhance", &EnhanceBlock, 4, 5},
    {"MP_calcPixelDeNoiseColor", &ColourDenoiseBlock, 3, 4},
    {"MP_calcPixelColorEnhance", &ColorEnhanceBlock, 4, 5},
    {"MP_calcPixelArtworkEnhance", &ArtworkEnhanceBlock, 2, 3},
    {"MP_calcPixelGreyscale", &GreyscaleBlock, 6, 7},
    {"MP_calcPixelColorFilter", &ColorFilterBlock, 3, 4},
    {"MP_calcPixelOriginalBlend", &AmountCurveBlock, 2, 3},
    {"MP_calcPixelColorMix", &ColorMixBlock, 2, 3},
    {"MP_calcPixelColorTemperature", &TemperatureBlock, 2, 3},
    {"MP_calcPixelColorTint", &AmountCurveBlock, 2, 3},
    {"MP_calcPixelRedEyes", &RedEyesBlock, 1, 2},
    {"MP_calcPixelLightShadow", &LightShadowBlock, 4, 5},
    {"MP_calcPixelColorLightShadow", &ColorLightShadowBlock, 2, 3},
    {"MP_calcPixelExposureValue", &ExposureValueBlock, 2, 3, true},
    {"MP_calcPixelAdjustLuminance", &AdjustLuminanceBlock, 8, 9},
    {"MP_calcPixelColorGradation", &ColorGradationBlock, 3, 4},
    {"MP_calcPixelLogColorGradation", &ColorGradationBlock, 3, 4},
    {"MP_calcPixelColorHarmonic", &HarmonicBlock, 7, 8},
    {"MP_calcPixelColorAHarmonic", &HarmonicBlock, 7, 8},
    {"MP_calcPixelColorBHarmonic", &HarmonicBlock, 7, 8},
    {"MP_calcPixelColorCHarmonic", &HarmonicBlock, 7, 8},
    {"MP_calcPixelLightTuner", &LightTunerBlock, 3, 4, true},
    {"MP_calcPixelAddReflector", &ReflectorBlock, 2, 3, true},
    {"MP_calcPixelSoftRelief", &SoftReliefBlock, 6, 7, true},
    {"MP_calcPixelBleachBypass", &BleachBlock, 3, 4},
    {"MP_calcPixelDirBlur", &MotionBlock, 3, 4, true},
    {"MP_calcPixelNegative", nullptr, 0, 1},
    {"MP_calcPixelWeighedBW", &SpreadBlock, 1, 2},
    {"MP_calcPixelHalfWeighedBW", &SpreadBlock, 1, 2},
    {"MP_calcPixelDynamicLuminance", &DynamicBlock, 2, 3},
    {"MP_calcPixelDoubleDynamicLuminance", &DynamicBlock, 2, 3, true},
    {"MP_calcPixelHistogramEqualize", &SpreadBlock, 1, 2},
    {"MP_calcPixelRGBTransform", &RGBTransformBlock, 9, 10},
    {"MP_calcPixelWeighedRGB", &ThreeRowsBlock, 3, 4, true},
    {"MP_calcPixelSepia", &SepiaBlock, 2, 3},
    {"MP_calcPixelGammaColor", &ThreeRowsBlock, 3, 4},
    {"MP_calcPixelSigmoidColor", &SigmoidBlock, 6, 7},
    {"MP_calcPixelColorBalance", &ThreeRowsBlock, 3, 4},
    {"MP_calcPixelColorExchange", &ThreeRowsBlock, 3, 4},
    {"MP_calcPixelColorPalette", &PaletteBlock, 8, 9},
    {"MP_calcPixelHSLColorPalette", &PaletteBlock, 8, 9},
    {"MP_calcPixelHSLLuminancePalette", &PaletteBlock, 8, 9},
    {"MP_calcPixelHSLHuePalette", &PaletteBlock, 8, 9},
    {"MP_calcPixelColorSpectrum", &PaletteBlock, 8, 9},
    {"MP_calcPixelExtendedColorSpectrum", &PaletteBlock, 8, 9},
    {"MP_calcPixelHorBlur", &MotionBlock, 3, 4, true},
    {"MP_calcPixelVerBlur", &MotionBlock, 3, 4, true},
    {"MP_calcPixelDirSharpen", &MotionBlock, 3, 4, true},
    {"MP_calcPixelRadialBlur", &RadialBlock, 2, 3, true},
    {"MP_calcPixelChromaticZoom", &ChromaticZoomBlock, 5, 6, true},
    {"MP_calcPixelSinCity", &SinCityBlock, 2, 3},
    {"MP_calcPixelInvSinCity", &SinCityBlock, 2, 3},
    {"MP_calcPixelBalanceShadowLight", &BalanceBlock, 2, 3},
    {"MP_calcPixelBalanceRGBShadowLight", &BalanceRGBBlock, 6, 7},
    {"MP_calcPixelDeNoiseLumHD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseLumUHD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseLumU2HD", &NLMBlock, 3, 4, true},
    {"MP_calcPixelDeNoiseLumIterHD", &IterLumNLMBlock, 4, 5, true},
    {"MP_calcPixelHDLumSharpen", &NLMBlock, 3, 4, true},
    {"MP_calcPixelUHDLumSharpen", &NLMBlock, 3, 4, true},
    {"MP_calcPixelU2HDLumSharpen", &NLMBlock, 3, 4, true},
    {"MP_calcPixelMaskHDLumSharpen", &MaskedLumNLMBlock, 8, 9, true},
    {"MP_calcPixelMaskDeNoiseLumHD", &MaskedLumNLMBlock, 8, 9, true},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", &MaskedLumNLMBlock, 8, 9, true},
    {"MP_calcPixelGradientSharpen", &GradientSharpenBlock, 6, 7, true},
    {"MP_calcPixelRetinex", &RetinexBlock, 6, 7, true},
    {"MP_calcPixelLumRetinex", &RetinexBlock, 6, 7, true},
    {"MP_calcPixelOilpaint", &OilpaintBlock, 1, 2, true},
    {"MP_calcPixelTiltFog", &TiltFogBlock, 6, 7},
    // Its last stroke chunk reports s / n < 1 and the plain copy reports nothing.
    {"MP_calcPixelHatching", &HatchingBlock, 4, 5, true, false, true},
    {"MP_calcPixelAddMicroStructure", &MicroStructureBlock, 9, 10, true},
    {"MP_calcPixelStructureCoffee", &CoffeeBlock, 8, 9, true},
    {"MP_calcPixelStructureGradientTone", &ToneBlock, 8, 9},
    {"MP_calcPixelStructureTone", &ToneBlock, 8, 9},
    {"MP_calcPixelStructureDust", &DustBlock, 6, 7, true},
    {"MP_calcPixelStructureSpot", &SpotBlock, 7, 8, true},
    {"MP_calcPixelWarp", &WarpBlock, 4, 5, true},
    {"MP_calcPixelPlastics", &PlasticsBlock, 3, 4, true},
    {"MP_calcPixelHorizon", &HorizonBlock, 3, 4, true},
    {"MP_calcPixelRotate", &RotateBlock, 4, 5, true},
    {"MP_calcPixelChromaticMove", &ChromaticMoveBlock, 5, 6, true},
    {"MP_calcPixelPosterize", &PosterizeBlock, 1, 2},
    {"MP_calcPixelWaxPaint", &WaxPaintBlock, 3, 4, true},
    {"MP_calcPixelPopart", &PopartBlock, 5, 6, true},
    {"MP_calcPixelRybPopart", &PopartBlock, 5, 6, true},
    {"MP_calcPixelPsycho", &PsychoBlock, 4, 5, true},
    {"MP_calcPixelRybPsycho", &PsychoBlock, 4, 5, true},
    {"MP_calcPixelPolygonize", &PolygonizeBlock, 8, 9, true},
    {"MP_calcPixelTMmeandiff", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMmeanlog", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMmeanlin", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMmeanexp", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMfattal", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMintense", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMgradlum", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMconstgradlum", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMsigmoid", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelTMlummeangrad", &LocalTMBlock, 6, 7, true},
    {"MP_calcPixelHDRaverage", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRentropy", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRmaxentropy", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRabsdist", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRrgbabsdist", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRdistance", &WeightBlock, -1, -1},
    {"MP_calcPixelFastHDRrgrbgb", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRdetail", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRrgbdetail", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRlinear", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRlumrgb", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRloglinear", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRquadriclinear", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRsatlig", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRlumentropy", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpsflum", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpsfrgb", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstacklin", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstacklum", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackmce", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackmse", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackvar", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackrgb", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpyramidmce", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpyramidmse", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpyramidvar", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRfocusstackpyramidrgb", &WeightBlock, -1, -1},
    {"MP_calcPixelHDRlinBlurHorVer", &PlaneBlurBlock, -1, -1, true},
    {"MP_calcPixelBalanceChroma", &ChromaBalanceBlock, 3, 4, true},
    {"MP_calcPixelLocalContour", &ContourBlock, 3, 4},
    {"MP_calcPixelColorContrast", &ContourBlock, 3, 4},
    {"MP_calcPixelColorClouds", &ContourBlock, 3, 4},
    {"MP_calcPixelDeNoiseFlatten", &FlattenBlock, 3, 4},
    {"MP_calcPixelDeNoiseRecover", &RecoverBlock, 3, 4, true},
    {"MP_calcPixelColorSmooth", &ColourSmoothBlock, 3, 4},
    {"MP_calcPixelSkySmooth", &ColourSmoothBlock, 3, 4},
    {"MP_calcPixelLocalWhitebalance", &LocalWhiteBalanceBlock, 2, 3},
    {"MP_calcPixelMaskLocalContrast", &MaskLocalContrastBlock, 8, 9, true},
    {"MP_calcPixelKirlian", &KirlianBlock, 8, 9, true},
    {"MP_calcPixelReflection", &ReflectionBlock, 4, 5, true},
    {"MP_calcPixelMoon", &MoonBlock, 6, 7, true},
    {"MP_calcPixelFlash", &FlashBlock, 8, 9, true},
    {"MP_calcPixelStars", &StarsBlock, 5, 6, true},
    {"MP_calcPixelDaytime", &DaytimeBlock, 2, 3},
    {"MP_calcPixelYeartime", &YeartimeBlock, 1, 2, true},
    {"MP_calcPixelLensFlare", &LensBlock, 7, 8, true},
    {"MP_calcPixelLensGlow", &LensBlock, 7, 8, true},
    {"MP_calcPixelRain", &RainBlock, 4, 5},
    {"MP_calcPixelSnow", &SnowBlock, 3, 4},
    {"MP_calcPixelRegenbogen", &RainbowBlock, 6, 7},
    {"MP_calcPixelSoftKirlian", &FlowBlock, 3, 4, true},
    {"MP_calcPixelFluidKirlian", &FlowBlock, 3, 4, true},
    {"MP_calcPixelPolarLight", &PolarBlock, 6, 7, true},
    {"MP_calcPixelBWcorrection", &BWCorrectionBlock, 8, 9, true},
    {"MP_calcPixelToneCalibrate", &ToneCalibrateBlock, 7, 8, true},
    {"MP_calcPixelAutoRGBTransform", &AutoRGBBlock, 2, 3, true},
    {"MP_calcPixelPolfilter", &PolfilterBlock, 3, 4, true},
    {"MP_calcPixelPastell", &PastellBlock, 3, 4, true},
    {"MP_calcPixelReduceFog", &ReduceFogBlock, 1, 2, true},
    {"MP_calcPixelFlattenLuminance", &FlattenLuminanceBlock, 4, 5, true},
    {"MP_calcPixelVelvetGaussSmooth", &VelvetBlock, 5, 6, true},
    {"MP_calcPixelGradientHDSharpen", &GradientHDBlock, 5, 6, true},
    {"MP_calcPixelGradientSoften", &GradientHDBlock, 5, 6, true},
    {"MP_calcPixelImageBloom", &ImageBloomBlock, 4, 5, true},
    {"MP_calcPixelNeonLight", &NeonLightBlock, 4, 5, true},
    {"MP_calcPixelStyleButtercream", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleHolga", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleOrton", &Look3Block, 3, 4, true},
    {"MP_calcPixelStyleLomo", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleDragan", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleLithPrint", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleInfrared", &Look3Block, 3, 4, true},
    {"MP_calcPixelStyleHighKey", &Look5Block, 5, 6, true},
    {"MP_calcPixelStyleLowKey", &Look4Block, 4, 5, true},
    {"MP_calcPixelStyleCross", &Look6Block, 6, 7, true},
    {"MP_calcPixelStyleIndianSummer", &Look5Block, 5, 6, true},
    {"MP_calcPixelMaskDetail", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskNonDetail", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskLuminance", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskSaturation", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskColor", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskHighlights", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskMidtones", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskShadows", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskChannelR", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskChannelG", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskChannelB", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskMinMax", &MaskMinMaxBlock, -1, -1, true},
    {"MP_calcPixelMaskGradation", &MaskGradationBlock, -1, -1, true},
    {"MP_calcPixelMaskArtifacts", &MaskBlock, -1, -1, true},
    {"MP_calcPixelMaskGradient", &MaskLineBlock, -1, -1},
    {"MP_calcPixelMaskVignette", &MaskLineBlock, -1, -1},
    {"MP_calcPixelMaskExpVignette", &MaskExpVignetteBlock, -1, -1},
    {"MP_calcPixelMaskSkin", &MaskClassBlock, -1, -1},
    {"MP_calcPixelMaskProtectSkin", &MaskClassBlock, -1, -1},
    {"MP_calcPixelMaskSky", &MaskClassBlock, -1, -1},
    {"MP_calcPixelMaskGrass", &MaskClassBlock, -1, -1},
    {"MP_calcPixelMaskAIDepthmap", &MaskClassBlock, -1, -1},
    {"MP_calcPixelMaskAISky", &MaskClassBlock, -1, -1},    {"MP_calcPixelOffset", &GeometryWarpOffsetBlock, 2, 3, true},
    {"MP_calcPixelTrapez", &GeometryWarpTrapezBlock, 4, 5, true},
    {"MP_calcPixelDissolve", &GeometryWarpDissolveBlock, 3, 4, true},
    {"MP_calcPixelHorMirror", &GeometryWarpHorMirrorBlock, 2, 3, true},
    {"MP_calcPixelVerMirror", &GeometryWarpVerMirrorBlock, 2, 3, true},
    {"MP_calcPixelPerspective", &GeometryWarpPlaneBlock, 4, 5, true},
    {"MP_calcPixelScissor", &GeometryWarpPlaneBlock, 4, 5, true},
    {"MP_calcPixelStretch", &GeometryWarpPlaneBlock, 4, 5, true},
    {"MP_calcPixelMagnet", &GeometryWarpMagnetBlock, 4, 5, true},
    {"MP_calcPixelLensCorrection", &GeometryWarpLensBlock, 2, 3, true},
    {"MP_calcPixelAirbag", &GeometryWarpAirbagBlock, 3, 4, true},
    {"MP_calcPixelGlasStruct", &GeometryWarpGlassBlock, 3, 4, true},
    {"MP_calcPixelTwirl", &GeometryWarpTwirlBlock, 4, 5, true},
    {"MP_calcPixelWaveDistort", &GeometryWarpWaveBlock, 6, 7, true},
    {"MP_calcPixelAddFrame", &GeometryWarpAddFrameBlock, 2, 3, true},
    {"MP_calcPixelMotivFrame", &GeometryWarpMotivFrameBlock, 7, 8, true},
    {"MP_calcPixelBorder", &ArtisticBorderBlock, 3, 4},
    {"MP_calcPixelBlackWhite", &ArtisticBlackWhiteBlock, 3, 4, true},
    {"MP_calcPixelColorSolarize", &ArtisticSolarizeBlock, 1, 2},
    {"MP_calcPixelAging", &ArtisticAgingBlock, 3, 4, true},
    {"MP_calcPixelSinePlasma", &ArtisticPlasmaBlock, 9, 10},
    {"MP_calcPixelHalftone", &ArtisticHalftoneBlock, 3, 4, true},
    {"MP_calcPixelCubify", &ArtisticCubifyBlock, 4, 5, true},
    {"MP_calcPixelOrnament", &ArtisticOrnamentBlock, 8, 9, true},
    {"MP_calcPixelBubble", &ArtisticBubbleBlock, 3, 4, true},
    {"MP_calcPixelAirBubbles", &ArtisticBubbleImagesBlock, 5, 6, true},
    {"MP_calcPixelSoapBubbles", &ArtisticBubbleImagesBlock, 5, 6, true},
    {"MP_calcPixelFlags", &ArtisticOverlayBlock, 2, 3, true},
    {"MP_calcPixelC64", &ArtisticC64Block, 1, 2},
    {"MP_calcPixelFotoMosaik", &ArtisticFotoMosaikBlock, 3, 4, true},
    {"MP_calcPixelThemeMosaik", &ArtisticThemeMosaikBlock, 3, 4, true},
    {"MP_calcPixelKaleidoskop", &ArtisticKaleidoskopBlock, 5, 6, true},
    {"MP_calcPixelPointilize", &ArtisticPointilizeBlock, 2, 3, true},
    {"MP_calcPixelMotiv", &ArtisticOverlayBlock, 2, 3, true},
    {"MP_calcPixelHWMotiv", &ArtisticOverlayBlock, 2, 3, true},
    {"MP_calcPixelMaskAISky", &MaskClassBlock, -1, -1},
    {"MP_calcPixelStructureLight", &OverlayLightStructureBlock, 6, 7},
    {"MP_calcPixelStructureGlow", &OverlayGlowBlock, 8, 9, true},
    {"MP_calcPixelStructureFirework", &OverlayBurstBlock, 8, 9, true},
    {"MP_calcPixelStructureSparkler", &OverlayBurstBlock, 8, 9, true},
    {"MP_calcPixelLightBorder", &OverlayBorderBlock, 8, 9, true},
    {"MP_calcPixelFaultExposure", &OverlayBorderBlock, 8, 9, true},
    {"MP_calcPixelStructureLaser", &OverlayBorderBlock, 8, 9, true},
    {"MP_calcPixelBokehGlow", &OverlayBokehBlock, 9, 10, true},
    {"MP_calcPixelBokehHeartGlow", &OverlayBokehBlock, 9, 10, true},
    {"MP_calcPixelBokehStarGlow", &OverlayBokehBlock, 9, 10, true},
    {"MP_calcPixelStructureNeonLights", &OverlayBokehBlock, 9, 10, true},
    {"MP_calcPixelLightWindow", &OverlayWindowBlock, 6, 7, true},
    {"MP_calcPixelStructureDouble", &OverlayDoubleBlock, 6, 7},
    {"MP_calcPixelStructureFilmframe", &OverlayFilmframeBlock, 2, 3},
    {"MP_calcPixelStructureProjection", &OverlayProjectionBlock, 4, 5, true},
    {"MP_calcPixelStructureVignette", &OverlayVignetteBlock, 4, 5, true},
    {"MP_calcPixelStructureCloth", &OverlayClothBlock, 4, 5, true},
    {"MP_calcPixelStructureLinen", &OverlayClothBlock, 4, 5, true},
    {"MP_calcPixelStructureCrack", &OverlayClothBlock, 4, 5, true},
    {"MP_calcPixelStructureStone", &OverlayStoneBlock, 6, 7, true},
    {"MP_calcPixelStructurePaper", &OverlayPaperBlock, 4, 5, true},
    {"MP_calcPixelStructureMetal", &OverlayMetalBlock, 5, 6, true},
    {"MP_calcPixelStructureWave", &OverlayReliefBlock, 4, 5, true},
    {"MP_calcPixelStructurePuzzle", &OverlayReliefBlock, 4, 5, true},
    {"MP_calcPixelFire", &OverlayFireBlock, 8, 9, true},
    {"MP_calcPixelSmoke", &OverlaySmokeBlock, 8, 9, true},
    {"MP_calcPixelPencilPaint", &PaintPencilBlock, 3, 4, true},
    {"MP_calcPixelColorPencilPaint", &PaintPencilBlock, 3, 4, true},
    {"MP_calcPixelLightPaint", &PaintLightBlock, 5, 6, true},
    {"MP_calcPixelComicPaint", &PaintComicBlock, 5, 6, true},
    // The ring scan reports after rings 0, 511, ...: the last report may be the base.
    {"MP_calcPixelPainting", &PaintRegionBlock, 2, 3, true, false, true},
    {"MP_calcPixelOelbild", &PaintOilPictureBlock, 4, 5, true},
    // The stroke passes report after every fourth pass, below the full scale.
    {"MP_calcPixelPaintbrush", &PaintBrushBlock, 7, 8, true, false, true},
    {"MP_calcPixelAquaPaintbrush", &PaintAquaBlock, 7, 8, true, false, true},
    {"MP_calcPixelChalkPaint", &PaintChalkBlock, 6, 7, true},
    // Iterative tone mapping and the mask removal.
    {"MP_calcPixelTMitercontrast", &TMiterBlock, 6, 7, true},
    {"MP_calcPixelTMiterbrillance", &TMiterBlock, 6, 7, true},
    {"MP_calcPixelMaskRemove", &MaskRemoveBlock, -1, -1, false, false, false, -1, true, &FreesTheMaskPlanes},
    // AI operators and network steps, each with the test's network in its slot.
    {"MP_calcPixelAIJpgArtifacts", &AIBlock<30, 0, 1, 2>, 2, 3, false, false, false, 30},
    {"MP_calcPixelAIDayToNight", &AIBlock<31, 0, 1, 2>, 2, 3, false, false, false, 31},
    {"MP_calcPixelAIOptimize", &AIBlock<32, 0, 1, 2>, 2, 3, false, false, false, 32},
    {"MP_calcPixelAISunlight", &AIBlock<33, 0, 1, 2>, 2, 3, false, false, false, 33},
    {"MP_calcPixelAICompress", &AIBlock<34, 0, 1, 2>, 2, 3, false, false, false, 34},
    {"MP_calcPixelAIMicrodetails", &AIBlock<35, 0, 1, 2>, 2, 3, false, false, false, 35},
    {"MP_calcPixelAISharpen", &AIBlock<36, 0, 1, 2>, 2, 3, false, false, false, 36},
    {"MP_calcPixelAIDenoise", &AIBlock<37, 0, 1, 2>, 2, 3, false, false, false, 37},
    {"MP_calcPixelAIGlamour", &AIBlock<38, 0, 1, 2>, 2, 3, false, false, false, 38},
    {"MP_calcPixelAIDetails", &AIBlock<39, 0, 1, 2>, 2, 3, false, false, false, 39},
    {"MP_calcPixelAIColorBalance", &AIBlock<40, 0, 1, 2>, 2, 3, false, false, false, 40},
    {"MP_calcPixelAIColorAge", &AIBlock<41, 0, 1, 2>, 2, 3, false, false, false, 41},
    // Micro-detail sharpening and the HDR weights below: the network reports
    // over half the operator's share of progress.
    {"MP_calcPixelAIMDSharpen", &AIBlock<50, 1, 2, 3>, 3, 4, false, false, true, 50},
    // Denoise below strength 0.25 mixes the source with the first model's result.
    {"MP_calcPixelDeNoiseAIQ1", &AIBlock<0, 0, 1, 2, 20>, 2, 3, false, false, false, 0},
    {"MP_calcPixelDeNoiseAIQ2", &AIBlock<1, 0, 1, 2, 20>, 2, 3, false, false, false, 1},
    {"MP_calcPixelDeNoiseAIQ3", &AIBlock<2, 0, 1, 2, 20>, 2, 3, false, false, false, 2},
    {"MP_calcPixelDeNoiseAIQ4", &AIBlock<3, 0, 1, 2, 20>, 2, 3, false, false, false, 3},
    {"MP_calcPixelAIBlueShadow", &AIBlock<42, 0, 1, 2>, 2, 3, false, false, false, 42},
    // Dehaze runs its black and white point step, the looks their classic
    // steps, with or without the network.
    {"MP_calcPixelAIDeHaze", &AIBlock<43, 0, 1, 2>, 2, 3, false, false, false, 43, false},
    {"MP_calcPixelAIHDRContrast", &AIBlock<44, 0, 1, 2>, 2, 3, false, false, false, 44},
    {"MP_calcPixelAILandscapeAutumn", &AIBlock<90, 0, 4, 5>, 5, 6, false, false, false, 90, false},
    {"MP_calcPixelAILandscapeBW2Col", &AIBlock<91, 0, 4, 5>, 5, 6, false, false, false, 91, false},
    {"MP_calcPixelAILandscapeIRPurple", &AIBlock<92, 0, 4, 5>, 5, 6, false, false, false, 92, false},
    {"MP_calcPixelAILandscapeSunset", &AIBlock<93, 0, 4, 5>, 5, 6, false, false, false, 93, false},
    {"MP_calcPixelAILandscapeWinter", &AIBlock<94, 0, 4, 5>, 5, 6, false, false, false, 94, false},
    {"MP_calcPixelAIArtwork2", &AIBlock<150, 0, -1, 5>, 5, 6, false, false, false, 150, false},
    {"MP_calcPixelAIArtwork5", &AIBlock<151, 0, -1, 5>, 5, 6, false, false, false, 151, false},
    {"MP_calcPixelAIArtwork6", &AIBlock<152, 0, -1, 5>, 5, 6, false, false, false, 152, false},
    {"MP_calcPixelAIArtwork9", &AIBlock<153, 0, -1, 5>, 5, 6, false, false, false, 153, false},
    {"MP_calcPixelAIFairytale", &AIBlock<154, 0, -1, 4>, 4, 5, false, false, false, 154, false},
    {"MP_calcPixelTMiterAI01", &TMiterAIBlock<60>, 6, 7, true, false, false, 60},
    {"MP_calcPixelTMiterAI02", &TMiterAIBlock<61>, 6, 7, true, false, false, 61},
    {"MP_calcPixelTMiterAI03", &TMiterAIBlock<62>, 6, 7, true, false, false, 62},
    {"MP_calcPixelTMiterAI04", &TMiterAIBlock<63>, 6, 7, true, false, false, 63},
    {"MP_calcPixelTMiterAIU01", &TMiterAIBlock<70>, 6, 7, true, false, false, 70},
    {"MP_calcPixelTMiterAIU02", &TMiterAIBlock<71>, 6, 7, true, false, false, 71},
    {"MP_calcPixelTMiterAIU03", &TMiterAIBlock<72>, 6, 7, true, false, false, 72},
    {"MP_calcPixelTMiterAIU04", &TMiterAIBlock<73>, 6, 7, true, false, false, 73},
    // The weights go to a Grey16 plane: without the network it is left alone.
    {"MP_calcPixelAIHDR01", &AIHDRBlock<80>, -1, -1, false, false, true, 80, false},
    {"MP_calcPixelAIHDR02", &AIHDRBlock<81>, -1, -1, false, false, true, 81, false},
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

// The generic block: every value row before the layer row at 0.6, the
// layer row at method 0, opacity 100 %, no areas.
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
  bool known;       // the profile comes from the table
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

Profile Resolve(const std::string& name, bool* known) {
  *known = false;
  Profile p{};
  for (const Profile& k : kProfiles)
    if (name == k.name) {
      p = k;
      *known = true;
    }
  if (p.geometryRow == kDerived) p.geometryRow = MP_GetGeometryParameterIndex(name.c_str());
  if (p.layerRow == kDerived) p.layerRow = p.geometryRow >= 1 ? p.geometryRow - 1 : -1;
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
    c.profile = Resolve(c.name, &c.known);
    cases.push_back(c);
  }
  for (const MP_RegisteredOperator& r : listed) {
    if (r.driver) MP_TryRegisterOperator(r.name, nullptr);
    if (r.passCountDriver) MP_TryRegisterPassCountOperator(r.name, nullptr);
  }
  for (const Pass& pass : kPasses) {
    Case c{pass.name, pass.driver, false, pass.profile, true};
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
    if (const char* reason = KnownReason(c.name, invariant.c_str()))
      GTEST_SKIP() << "known exception: " << reason;
  }
};

BlockMaker Maker(const Case& c) {
  return [&c] {
    auto p = Block();
    if (c.profile.fill)
      c.profile.fill(p.get());
    else
      GenericBlock(p.get(), c.profile.layerRow);
    return p;
  };
}

// The source value an operator writes back for a pixel it leaves alone.
uint16_t Untouched(const Case& c, uint16_t v) {
  return c.profile.shiftedSource
             ? uint16_t(int((float(v) * MP_U16_TO_FLOAT * 0.999f + 0.001f) * 65535.0f))
             : RoundTrip(v);
}

constexpr int W = 41, H = 37;

TEST_P(OperatorInvariants, ChangesTheImageAndIgnoresTheThreadCount) {
  const Case& c = GetParam();
  const Image src = Textured(W, H);
  const Image one = RunSep(c.driver, src, W, H, Maker(c), 1);
  const Image many = RunSep(c.driver, src, W, H, Maker(c), 7);
  EXPECT_EQ(one, many);
  if (c.known && c.profile.effect) {
    EXPECT_TRUE(c.profile.effect(src, one)) << "the chosen parameters must do something";
  } else if (c.known) {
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
  if (c.known) {
    EXPECT_NE(out, RoundTrip(src)) << c.name;
  }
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
  const int rc = MP_calcPixelByName(c.name.c_str(), W, H, s.data(), d.data(), 6, 6, p.get(), 3,
                                    0.25f, 0.5f);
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
  EXPECT_EQ(RunSep(c.driver, src, W, H, Maker(c), 2),
            RunSep(d ? Driver(d) : c.driver, src, W, H, Maker(c), 2));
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
  // Every name of the profile table is registered: a stale entry would test nothing.
  for (const Profile& p : kProfiles) EXPECT_EQ(MP_IsOperatorAvailable(p.name), 1) << p.name;
  // A short array gets the first entries only; the count stays the total.
  if (n > 1) {
    MP_RegisteredOperator one[1]{};
    EXPECT_EQ(MP_ListRegisteredOperators(one, 1), n);
    EXPECT_STREQ(one[0].name, listed[0].name);
  }
}

}  // namespace
