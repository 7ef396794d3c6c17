// Protect masks: limit where a development or a post-processing pass shows
// (skin, sky, vegetation, smooth areas, details, saturated or grey colours,
// tonal ranges, centre, border, an edge, or two of these combined). The
// build keeps the undeveloped image in the operator-mask set's RGB plane and
// leaves the mask in its first grey plane for the caller's blend.

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "image/copy_transform.h"
#include "operators/masks/mask_geometry.h"
#include "operators/masks/mask_operators.h"
#include "series/exposure_series.h"

namespace {

enum class EMask {
  None,
  Skin,
  Sky,
  Detail,
  DetailSource,
  Grass,
  Saturation,
  Vignette,
  ExpVignetteSource,
  ExpVignette,
  Gradient,
  Gradation
};

// One mask call: its kind and up to two arguments, or the curve or line it
// uses.
struct SMaskCall {
  EMask kind = EMask::None;
  float a = 0.0f, b = 0.0f;
  const float* shape = nullptr;  // six curve values, or a line x1, y1, x2, y2
};

struct SMaskRecipe {
  SMaskCall first, second;
};

// Gradation curves (y at x = 0, 0.2, ... 1).
constexpr float kCurveX[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
constexpr float kDeepShadow[6] = {0, 0.8f, 0.95f, 1, 1, 1};
constexpr float kShadow[6] = {0, 0.3f, 0.7f, 0.9f, 1, 1};
constexpr float kMidtones[6] = {1, 0.5f, 0.1f, 0.1f, 0.5f, 1};
constexpr float kLight[6] = {1, 1, 0.9f, 0.7f, 0.3f, 0};
constexpr float kHighLight[6] = {1, 1, 1, 0.95f, 0.8f, 0};
constexpr float kShadowLight[6] = {0, 0.4f, 0.95f, 0.95f, 0.4f, 0};
constexpr float kAllowDeepShadow[6] = {1, 0.2f, 0.05f, 0, 0, 0};
constexpr float kAllowShadow[6] = {1, 0.7f, 0.3f, 0.1f, 0, 0};
constexpr float kAllowMidtones[6] = {0, 0.5f, 0.9f, 0.9f, 0.5f, 0};
constexpr float kAllowLight[6] = {0, 0, 0.1f, 0.3f, 0.7f, 1};
constexpr float kAllowHighLight[6] = {0, 0, 0, 0.05f, 0.2f, 1};
constexpr float kShadowLevel[3][6] = {
    {0, 0.35f, 0.75f, 0.95f, 1, 1}, {0, 0.3f, 0.7f, 0.9f, 1, 1}, {0, 0.25f, 0.6f, 0.85f, 1, 1}};
constexpr float kLightLevel[3][6] = {
    {1, 1, 0.95f, 0.75f, 0.35f, 0}, {1, 1, 0.9f, 0.7f, 0.3f, 0}, {1, 1, 0.85f, 0.6f, 0.25f, 0}};
// Edge lines x1, y1, x2, y2.
constexpr float kTop[4] = {0.2f, 0, 0.8f, 0};
constexpr float kBottom[4] = {0.2f, 1, 0.8f, 1};
constexpr float kLeft[4] = {0, 0.2f, 0, 0.8f};
constexpr float kRight[4] = {1, 0.2f, 1, 0.8f};

// The value of level k (0..2) of three.
float Pick(int k, float a, float b, float c) { return k == 0 ? a : k == 1 ? b : c; }

// The families of calls at their levels 1, 2, 3 (index 0..2).
SMaskCall Skin(int k) { return {EMask::Skin, Pick(k, 0.3f, 0.68f, 0.95f), 0}; }
SMaskCall Sky(int k) { return {EMask::Sky, Pick(k, 0.5f, 0.8f, 1), 1}; }
SMaskCall SoftArea(int k) { return {EMask::Detail, Pick(k, 0.97f, 0.9f, 0.75f), 0}; }
SMaskCall Details(int k) { return {EMask::Detail, Pick(k, 0.1f, 0.5f, 0.8f), 1}; }
SMaskCall Organic(int k) { return {EMask::Grass, Pick(k, 0.7f, 0.85f, 1), 1}; }
SMaskCall Centre(int k) { return {EMask::Vignette, Pick(k, 0.43f, 0.55f, 0.78f), 1}; }
SMaskCall Border(int k) { return {EMask::Vignette, Pick(k, 0.7f, 0.5f, 0.35f), 0}; }
SMaskCall Edge(int k, const float* line) { return {EMask::Gradient, Pick(k, 0.3f, 0.65f, 1), 0, line}; }
SMaskCall Gradation(const float* curve) { return {EMask::Gradation, 0, 0, curve}; }
SMaskCall ShadowLevel(int k) { return Gradation(kShadowLevel[k]); }
SMaskCall LightLevel(int k) { return Gradation(kLightLevel[k]); }

constexpr int kLastCode = 121;

std::vector<SMaskRecipe> BuildRecipes() {
  std::vector<SMaskRecipe> r(kLastCode + 1);
  auto levels = [&r](int first, SMaskCall (*a)(int), SMaskCall (*b)(int)) {
    for (int k = 0; k < 3; ++k) r[size_t(first + k)] = {a(k), b ? b(k) : SMaskCall{}};
  };
  levels(1, Skin, nullptr);
  levels(4, Sky, nullptr);
  levels(7, SoftArea, nullptr);
  r[101] = {{EMask::Detail, 1, 0}, {}};
  r[102] = {{EMask::Detail, 0.4f, 0}, {}};
  levels(10, Details, nullptr);
  const float* tonal[] = {kShadow, kMidtones, kLight, kShadowLight};
  for (int i = 0; i < 4; ++i) r[size_t(13 + i)] = {Gradation(tonal[i]), {}};
  const float* tonal2[] = {kDeepShadow,    kHighLight,  kAllowDeepShadow, kAllowShadow,
                           kAllowMidtones, kAllowLight, kAllowHighLight};
  for (int i = 0; i < 7; ++i) r[size_t(115 + i)] = {Gradation(tonal2[i]), {}};
  levels(17, Organic, nullptr);
  r[20] = {{EMask::Skin, 0.5f, 1}, {}};
  r[21] = {{EMask::Sky, 0.75f, 0}, {}};
  r[22] = {{EMask::Grass, 0.7f, 0}, {}};
  for (int k = 0; k < 3; ++k) {
    r[size_t(23 + k)] = {{EMask::Saturation, Pick(k, 0.4f, 0.75f, 0.95f), 1}, {}};
    r[size_t(26 + k)] = {{EMask::Saturation, Pick(k, 0.95f, 0.6f, 0.25f), 0}, {}};
  }
  levels(29, Centre, nullptr);
  levels(32, Border, nullptr);
  const float* lines[] = {kTop, kBottom, kLeft, kRight};
  for (int e = 0; e < 4; ++e)
    for (int k = 0; k < 3; ++k) r[size_t(35 + 3 * e + k)] = {Edge(k, lines[e]), {}};
  levels(47, SoftArea, Skin);
  levels(50, SoftArea, Organic);
  levels(53, SoftArea, Centre);
  levels(56, SoftArea, Border);
  levels(59, SoftArea, Sky);
  levels(62, SoftArea, ShadowLevel);
  levels(65, SoftArea, LightLevel);
  levels(68, Skin, Sky);
  levels(71, Skin, Organic);
  levels(74, Skin, Centre);
  levels(77, Skin, Border);
  levels(80, Skin, ShadowLevel);
  levels(83, Skin, LightLevel);
  levels(86, Sky, Organic);
  levels(89, Sky, ShadowLevel);
  levels(92, Sky, LightLevel);
  levels(95, Sky, Details);
  for (int k = 0; k < 3; ++k) {
    r[size_t(98 + k)] = {Sky(k), Edge(k, kTop)};
    r[size_t(103 + k)] = {{EMask::DetailSource, Pick(k, 0.25f, 0.5f, 0.75f)}, {}};
    r[size_t(106 + k)] = {{EMask::Detail, Pick(k, 1, 0.9f, 0.75f), 0}, Details(k)};
    r[size_t(109 + k)] = {{EMask::ExpVignetteSource, Pick(k, 0.35f, 0.55f, 0.75f), Pick(k, 0.75f, 0.875f, 1)}, {}};
    r[size_t(112 + k)] = {{EMask::ExpVignette, Pick(k, 0.7f, 0.5f, 0.35f)}, {}};
  }
  return r;
}

void Layer(MP_Params& p, int row) {
  p.p[row][0] = 0.0f;
  p.p[row][1] = 100.0f;
}
void Cleared(MP_Params& p, int row) { std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f); }

// Writes the call's cells and runs its operator on the image.
void RunMaskCall(const SMaskCall& c, float soft, float show, int width, int height, uint16_t* image,
                 MP_Params& p) {
  auto cells = [&p](std::initializer_list<float> values) {
    int row = 0;
    for (float v : values) p.p[row++][0] = v;
  };
  int (*op)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*) = nullptr;
  int layer = 0;
  switch (c.kind) {
    case EMask::None: return;
    case EMask::Skin:
    case EMask::Grass:
      cells({c.a, soft, c.b, show});
      layer = 4;
      op = c.kind == EMask::Skin ? &MP_calcPixelMaskProtectSkin : &MP_calcPixelMaskGrass;
      break;
    case EMask::Sky:
      cells({c.a, soft, c.b, show});
      p.p[4][1] = 1.0f;
      layer = 5;
      op = &MP_calcPixelMaskSky;
      break;
    case EMask::Detail:
    case EMask::Saturation:
      cells({c.a, soft, 0.5f, c.b, show});
      layer = 5;
      op = c.kind == EMask::Detail ? &MP_calcPixelMaskDetail : &MP_calcPixelMaskSaturation;
      break;
    case EMask::DetailSource:
      cells({1.0f, soft, 0.5f, 0.0f, show, c.a});
      layer = 6;
      op = &MP_CalcMaskDetailSource;
      break;
    case EMask::Vignette:
      cells({c.a, c.b, show});
      p.p[3][0] = p.p[3][1] = 0.5f;
      layer = 4;
      op = &MP_calcPixelMaskVignette;
      break;
    case EMask::ExpVignetteSource:
      cells({c.a, 1.0f, 1.0f, show});
      p.p[4][0] = p.p[4][1] = 0.5f;
      p.p[5][0] = c.b;
      layer = 6;
      op = &MP_CalcMaskExpVignetteSource;
      break;
    case EMask::ExpVignette:
      cells({c.a, 1.0f, 0.0f, show});
      p.p[4][0] = p.p[4][1] = 0.5f;
      layer = 5;
      op = &MP_calcPixelMaskExpVignette;
      break;
    case EMask::Gradient:
      cells({c.a, 1.0f, show});
      for (int i = 0; i < 4; ++i) p.p[3][i] = c.shape[i];
      layer = 4;
      op = &MP_calcPixelMaskGradient;
      break;
    case EMask::Gradation:
      cells({soft, 0.5f, 0.0f, show});
      for (int i = 0; i < 6; ++i) {
        p.p[4][2 * i] = kCurveX[i];
        p.p[4][2 * i + 1] = c.shape[i];
      }
      layer = 5;
      op = &MP_calcPixelMaskGradation;
      break;
  }
  Layer(p, layer);
  Cleared(p, layer + 1);
  // The masks' results are not needed: a mask that could not be built
  // leaves what the calls before it completed.
  op(width, height, image, image, 6, 6, &p);
}

}  // namespace

void CExposureSeries::CalcAdjustmentMasks(uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                                          int show, int code, float softness) {
  if (code <= 0 || !image || width < 1 || height < 1) return;
  if (MP_UI_AllocOperatorMaskBuffer(width, height, 1) != 0) return;
  MP_MT_CopyImage(image, MP_UI_GetOperatorMaskRGB(), width, height);
  if (code > kLastCode) return;  // no recipe: the mask stays open everywhere
  static const std::vector<SMaskRecipe> recipes = BuildRecipes();
  const SMaskRecipe& recipe = recipes[size_t(code)];

  auto block = std::make_unique<MP_Params>();
  MP_Params& p = *block;
  std::memset(&p, 0, sizeof(MP_Params));
  const int reference = std::max(fullWidth, fullHeight);
  p.previewscalingfactor = reference > 0 ? float(std::max(width, height)) / float(reference) : 1.0f;
  MP_SetBlockEngineSettings(&p);
  const float shown = show != 0 ? 1.0f : 0.0f;
  if (recipe.second.kind == EMask::None) {
    RunMaskCall(recipe.first, softness, shown, width, height, image, p);
  } else {
    RunMaskCall(recipe.first, softness, 0.0f, width, height, image, p);
    RunMaskCall(recipe.second, softness, shown, width, height, image, p);
  }
}
