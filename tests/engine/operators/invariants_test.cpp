// Invariants every operator of the sharpen, denoise and colour families
// keeps: thread count and in-place calls do not change the result, layer
// opacity 0 returns the source, missing work memory leaves the destination.
#include <gtest/gtest.h>

#include <cstring>

#include "operators/colour/gradation.h"
#include "operators/colour/intensity.h"
#include "operators/denoise/nlm.h"
#include "engine/operators/op_fixture.h"
#include "operators/sharpen/enlarge_sharpen.h"
#include "operators/sharpen/hd_sharpen.h"
#include "operators/sharpen/kernel_sharpen.h"
#include "operators/sharpen/local_kernel_sharpen.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/dispatcher.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/splines.h"
#include "image/copy_transform.h"

using namespace optest;

namespace {

struct Case {
  const char* name;       // catalogue name, or the pass name
  MP_OperatorDriver driver;
  bool registered;        // reached through the name dispatcher
  int layerRow;           // -1: none
  bool allocates;         // fails with MP_OUTOFMEMORY on a huge image
  void (*fill)(MP_Params*);
};

void NLMBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.223f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}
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

const Case kCases[] = {
    {"MP_calcPixelDeNoiseHD", &MP_calcPixelDeNoiseHD, true, 3, true, &NLMBlock},
    {"MP_calcPixelDeNoiseUHD", &MP_calcPixelDeNoiseUHD, true, 3, true, &NLMBlock},
    {"MP_calcPixelDeNoiseU2HD", &MP_calcPixelDeNoiseU2HD, true, 3, true, &NLMBlock},
    {"MP_calcPixelHDSharpen", &MP_calcPixelHDSharpen, true, 3, true, &NLMBlock},
    {"MP_calcPixelKernelSharpen", &MP_calcPixelKernelSharpen, true, 7, true, &KernelBlock},
    {"MP_calcPixelKernelRGBSharpen", &MP_calcPixelKernelRGBSharpen, true, 7, true, &KernelBlock},
    {"MP_calcPixelLocalKernelSharpen", &MP_calcPixelLocalKernelSharpen, true, 4, true, &LocalBlock},
    {"MP_SR_SharpenDownscale", &MP_SR_SharpenDownscale, false, -1, true, &DownscaleBlock},
    {"MP_SR_DeBlurLocal", &MP_SR_DeBlurLocal, false, -1, true, &DeblurBlock},
    {"MP_SR_LocalKernelSharpen", &MP_SR_LocalKernelSharpen, false, -1, true, &SRLocalBlock},
    {"MP_SR_SharpenOverdrive", &MP_SR_SharpenOverdrive, false, 3, true, &OverdriveBlock},
    {"MP_calcPixelColorIntensity", &MP_calcPixelColorIntensity, true, 2, false, &IntensityBlock},
    {"MP_calcPixelColorVibrance", &MP_calcPixelColorVibrance, true, 2, false, &IntensityBlock},
    {"MP_calcPixelSmartColorVibrance", &MP_calcPixelSmartColorVibrance, true, 2, false,
     &VibranceLowerBlock},
    {"MP_calcPixelGradationLagrange", &MP_calcPixelGradationLagrange, true, 1, false,
     &GradationBlock},
    {"MP_calcPixelLogGradationLagrange", &MP_calcPixelLogGradationLagrange, true, 1, true,
     &GradationBlock},
    {"MP_calcPixelGradationHSLLagrange", &MP_calcPixelGradationHSLLagrange, true, 1, false,
     &GradationBlock},
    {"MP_calcPixelGradationHSVLagrange", &MP_calcPixelGradationHSVLagrange, true, 1, false,
     &GradationBlock},
};

void RegisterFamilies() {
  MP_RegisterNLMDenoise();
  MP_RegisterHDSharpen();
  MP_RegisterKernelSharpen();
  MP_RegisterLocalKernelSharpen();
  MP_RegisterColorIntensity();
  MP_RegisterGradation();
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OperatorInvariants : public ::testing::TestWithParam<Case> {};

BlockMaker Maker(const Case& c) {
  return [&c] {
    auto p = Block();
    c.fill(p.get());
    return p;
  };
}

constexpr int W = 41, H = 37;

TEST_P(OperatorInvariants, ChangesTheImageAndIgnoresTheThreadCount) {
  const Case& c = GetParam();
  const Image src = Textured(W, H);
  const Image one = RunSep(c.driver, src, W, H, Maker(c), 1);
  const Image many = RunSep(c.driver, src, W, H, Maker(c), 7);
  EXPECT_EQ(one, many);
  EXPECT_GT(MeanAbsDiff(one, src), 1.0) << "the chosen parameters must do something";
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
  if (c.layerRow < 0) GTEST_SKIP() << "no layer row";
  const Image src = Textured(W, H, 5);
  auto mk = [&c] {
    auto p = Block();
    c.fill(p.get());
    p->p[c.layerRow][1] = 0.0f;
    return p;
  };
  const Image out = RunSep(c.driver, src, W, H, mk, 4);
  // Colour operators normalise into 0.001..1 first; the others round-trip.
  const bool shifted = std::strstr(c.name, "Intensity") || std::strstr(c.name, "Vibrance");
  for (size_t i = 0; i < src.size(); ++i) {
    const uint16_t want =
        shifted ? uint16_t(int((float(src[i]) * MP_U16_TO_FLOAT * 0.999f + 0.001f) * 65535.0f))
                : RoundTrip(src[i]);
    ASSERT_NEAR(int(out[i]), int(want), 1) << c.name << " at " << i;
  }
}

// The geometry row: after the layer row, and for the enlargement passes
// (whose layer row the test does not use) their own row.
int GeometryRow(const Case& c) {
  if (c.layerRow >= 0) return c.layerRow + 1;
  return std::strstr(c.name, "LocalKernel") ? 5 : 8;
}

TEST_P(OperatorInvariants, AreasLimitTheEffect) {
  const Case& c = GetParam();
  const int g = GeometryRow(c);
  auto mk = [&c, g] {
    auto p = Block();
    c.fill(p.get());
    float* a = p->p[g];  // one additive area round the top-left part
    const float area[8] = {1, 0.3f, 0.3f, 1, 0.5f, 1, 0.25f, 0.25f};
    for (int k = 0; k < 8; ++k) a[k] = area[k];
    return p;
  };
  const Image src = Textured(W, H, 21);
  const Image out = RunSep(c.driver, src, W, H, mk, 4);
  const Image full = RunSep(c.driver, src, W, H, Maker(c), 4);
  const bool shifted = std::strstr(c.name, "Intensity") || std::strstr(c.name, "Vibrance");
  // The bottom-right corner lies outside the area: the source comes back
  // (the downscale pass's mid-tone mix weighs by 32767 of 32768: 2 below).
  const int tol = std::strstr(c.name, "Downscale") ? 2 : 1;
  for (int y = H - 8; y < H; ++y)
    for (int x = W - 8; x < W; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * W + x) * 3 + k;
        const uint16_t want =
            shifted ? uint16_t(int((float(src[i]) * MP_U16_TO_FLOAT * 0.999f + 0.001f) * 65535.0f))
                    : RoundTrip(src[i]);
        ASSERT_NEAR(int(out[i]), int(want), tol) << c.name << " at " << x << "," << y;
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
  const std::string n = c.name;
  const bool smooths = n == "MP_calcPixelKernelSharpen" || n.find("LocalKernel") != std::string::npos ||
                       n == "MP_calcPixelGradationLagrange" || n == "MP_calcPixelLogGradationLagrange";
  if (smooths) EXPECT_NE(one, RunSep(c.driver, src, W, H, Maker(c), 1)) << n;
}

TEST_P(OperatorInvariants, MissingWorkMemoryLeavesTheDestination) {
  const Case& c = GetParam();
  if (!c.allocates) GTEST_SKIP() << "allocates nothing that can fail";
  // A size whose work buffers cannot exist; only the first pixels are real.
  const int w = 1 << 22, h = 1 << 22;
  Image src(64, 1000), dst(64, 4242);
  auto p = Block();
  c.fill(p.get());
  MP_SetEngineThreadCount(4);
  EXPECT_EQ(c.driver(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(64, 4242));
}

TEST_P(OperatorInvariants, RunsByNameAndReportsWithinItsShareOfProgress) {
  const Case& c = GetParam();
  if (!c.registered) GTEST_SKIP() << "an enlargement pass: it reports under the dispatcher's values";
  RegisterFamilies();
  const Image src = Textured(W, H, 41);
  const Image direct = RunSep(c.driver, src, W, H, Maker(c), 4);
  Image s = src, d(src.size());
  auto p = Maker(c)();
  MP_UI_ResetProgress();
  ASSERT_EQ(MP_calcPixelByName(c.name, W, H, s.data(), d.data(), 6, 6, p.get(), -1, 0.25f, 0.5f),
            MP_SUCCESS);
  EXPECT_EQ(d, direct);
  if (std::strstr(c.name, "KernelSharpen") || std::strstr(c.name, "KernelRGBSharpen")) {
    // A radius whose kernel keeps fewer than 2 entries is skipped without a
    // report, so the camera-shake operators may stop short of the end.
    EXPECT_GT(MP_UI_GetProgress(), 0.25f);
    EXPECT_LE(MP_UI_GetProgress(), 0.75f + 1e-5f);
  } else {
    EXPECT_NEAR(MP_UI_GetProgress(), 0.75f, 1e-5f) << "one pass reports base + scale";
  }
}

TEST_P(OperatorInvariants, IsRegisteredUnderItsName) {
  const Case& c = GetParam();
  if (!c.registered) GTEST_SKIP() << "an enlargement pass, not an operator of the chain";
  RegisterFamilies();
  EXPECT_EQ(MP_GetOperatorDriver(c.name), c.driver);
}

INSTANTIATE_TEST_SUITE_P(All, OperatorInvariants, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
