// The stages around the chain: film type, network, stencils, colour module
// and LUT (the micro structure is covered with the run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/buffers.h"
#include "image/copy_transform.h"
#include "network/nn_current.h"
#include "pp_run_fixture.h"

using namespace pptest;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kFilmOperators[] = {
    "MP_calcPixelHueExpose",        "MP_calcPixelColorPalette",      "MP_calcPixelColorMix",
    "MP_calcPixelVignette",         "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
    "MP_calcPixelDeNoiseAverage",   "MP_calcPixelSharpen",           "MP_calcPixelColorIntensity",
    "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain",          "MP_calcPixelGaussAura",
    "MP_calcPixelmanualbwpoint"};

// A film record whose every value is neutral.
std::array<float, PP_FILMTYPE_VALUES> NeutralFilm() {
  std::array<float, PP_FILMTYPE_VALUES> f{};
  for (int i : {1, 2, 4, 8, 9, 10, 11, 12, 13, 14, 15}) f[size_t(i)] = 0.5f;
  f[5] = 0.36f;  // temperature
  f[24] = 1.0f;  // white point
  return f;
}

}  // namespace

class FilmTypeTest : public PipelineTest {
 protected:
  void SetUp() override {
    PipelineTest::SetUp();
    services().pPostProcessingDock = &dock;
    dock.filmType = 3;
    dock.filmRecord = NeutralFilm();
  }
  FakeDock dock;
  FakeDriverRegistry fakes{kFilmOperators[0],  kFilmOperators[1],       kFilmOperators[2],  kFilmOperators[3],
                           kFilmOperators[4],  kFilmOperators[5],       kFilmOperators[6],  kFilmOperators[7],
                           kFilmOperators[8],  kFilmOperators[9],       kFilmOperators[10], kFilmOperators[11],
                           kFilmOperators[12], "MP_calcPixelUnderWater"};
};

TEST_F(FilmTypeTest, RunsTheOperatorsWhoseValuesAreAwayFromNeutral) {
  dock.filmRecord[0] = 0.2f;   // gradation
  dock.filmRecord[3] = -0.2f;  // denoise
  dock.filmRecord[7] = 0.3f;   // grain size
  dock.filmRecord[8] = 0.7f;   // red palette
  dock.filmGrain = 0.4f;
  CPostProcessing pp;
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelColorPalette", "MP_calcPixelGradationLagrange",
                                   "MP_calcPixelDeNoiseAverage", "MP_calcPixelAddGrain"}));
  const RunnerCall& palette = runner.calls[0];
  EXPECT_FLOAT_EQ(palette.rows[0][0], std::pow(0.2f, 0.75f) + 0.5f);
  EXPECT_FLOAT_EQ(palette.rows[1][0], 0.5f);
  EXPECT_FLOAT_EQ(palette.rows[8][1], 100.0f);
  const RunnerCall& gradation = runner.calls[1];
  const float curve[12] = {0, 0, 0.2f, 0.0f, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1.0f, 1, 1};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(gradation.rows[0][size_t(i)], curve[i], 1e-6f) << i;
  EXPECT_FLOAT_EQ(runner.calls[2].rows[0][0], 0.2f);
  EXPECT_FLOAT_EQ(runner.calls[2].rows[1][1], 1.0f);  // the flat curve
  EXPECT_FLOAT_EQ(runner.calls[3].rows[0][0], 0.4f);
  EXPECT_FLOAT_EQ(runner.calls[3].rows[1][0], 0.3f);
  EXPECT_FLOAT_EQ(runner.calls[3].rows[2][11], 0.31f);
  for (const RunnerCall& c : runner.calls) {
    EXPECT_EQ(c.stepId, -1);
    EXPECT_TRUE(c.upload && c.readBack && c.inPlace);
  }
}

TEST_F(FilmTypeTest, FilmTypeZeroRunsNothingAndIntensityZeroOnlyGrainAndPoints) {
  dock.filmRecord[16] = 0.8f;  // infrared
  dock.filmRecord[23] = 0.1f;  // black point, used as stored
  dock.filmGrain = 0.2f;
  dock.filmType = 0;
  CPostProcessing pp;
  pp.Process(Recipe(), W, H, false);
  EXPECT_TRUE(runner.calls.empty());

  dock.filmType = 3;
  dock.filmIntensity = 0.0f;
  pp.Process(Recipe(), W, H, true);  // previews run the film type as well
  EXPECT_EQ(runner.Names(), (Names{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
}

TEST_F(FilmTypeTest, RunsBeforeOrAfterTheChainByTheRecipesSwitch) {
  dock.filmRecord[22] = 0.4f;  // vignette
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  SPPRenderValues recipe = Recipe();
  recipe.dock.iFilmTypePrePost = 0;
  MP_UI_SetFilmTypePrePost(1);  // the recipe counts, not what the engine held
  pp.Process(recipe, W, H, false);
  EXPECT_EQ(runner.Names(), (Names{"MP_calcPixelVignette", "MP_calcPixelUnderWater"}));
  EXPECT_FLOAT_EQ(runner.calls[0].rows[0][0], 0.7f);
  // The tint goes where the vignette reads it (cells 0..2 of row 4), white:
  // a zero cell there would tint the edge toward the other channels.
  for (size_t c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(runner.calls[0].rows[4][c], 1.0f) << c;
  EXPECT_FLOAT_EQ(runner.calls[0].rows[4][3], 0.0f);
  EXPECT_FLOAT_EQ(runner.calls[0].rows[4][4], 0.0f);
  runner.calls.clear();
  recipe.dock.iFilmTypePrePost = 1;
  pp.Process(recipe, W, H, false);
  EXPECT_EQ(runner.Names(), (Names{"MP_calcPixelUnderWater", "MP_calcPixelVignette"}));
}

namespace {

// A series whose adjustment mask selects the left half of the image.
class HalfMaskSeries : public IPostProcessingSeries {
 public:
  const uint16_t* getDepthMap(int* w, int* h) const override {
    *w = 2;
    *h = 1;
    return depth;
  }
  void CalcAdjustmentMasks(uint16_t* image, int w, int h, int, int, int, int mode, float) override {
    modes.push_back(mode);
    if (mode <= 0) return;
    MP_UI_AllocOperatorMaskBuffer(w, h, 1);
    MP_MT_CopyImage(image, MP_UI_GetOperatorMaskRGB(), w, h);
    uint16_t* m = MP_UI_GetOperatorMaskGrey1();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) m[y * w + x] = x < w / 2 ? 0xFFFF : 0;
  }
  uint16_t depth[6] = {1, 2, 3, 4, 5, 6};
  std::vector<int> modes;
};

struct NetworkCall {
  float strength;
  std::vector<float> x, y;
  int step;
  float base, range;
  bool separate;
};
std::vector<NetworkCall> g_networkCalls;

void RecordNetwork(const uint16_t* s, uint16_t* d, int w, int h, float strength, const float* x, const float* y,
                   int step, float base, float range) {
  g_networkCalls.push_back({strength, {x, x + 6}, {y, y + 6}, step, base, range, s != d});
  AddRed(w, h, const_cast<uint16_t*>(s), d, 500);
}

}  // namespace

TEST_F(PipelineTest, NetworkStepAppliesTheNetworkByItsMaskInFullRuns) {
  FakeDock dock;
  dock.nnActive = true;
  dock.nnIntensity = 0.7f;
  dock.networkMaskMode = 1;
  services().pPostProcessingDock = &dock;
  HalfMaskSeries series;
  CPostProcessing pp;
  SPPRenderValues recipe = Recipe();
  recipe.pSeries = &series;
  g_NNCurrentSizes.se = 3;
  g_networkCalls.clear();
  MP_NN_SetApplyCurrentHookForTests(&RecordNetwork);
  pp.Process(recipe, W, H, true);
  EXPECT_TRUE(g_networkCalls.empty());
  pp.Process(recipe, W, H, false);
  MP_NN_SetApplyCurrentHookForTests(nullptr);
  g_NNCurrentSizes.se = 0;
  ASSERT_EQ(g_networkCalls.size(), 1u);
  const NetworkCall& c = g_networkCalls[0];
  EXPECT_FLOAT_EQ(c.strength, 0.7f);
  EXPECT_EQ(c.x, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
  EXPECT_EQ(c.y, std::vector<float>(6, 1.0f));
  EXPECT_EQ(c.step, 49);
  EXPECT_EQ(c.base, 0.0f);
  EXPECT_EQ(c.range, 1.0f);
  EXPECT_TRUE(c.separate);
  EXPECT_EQ(series.modes, (std::vector<int>{0, 1}));  // the micro structure's mode, then the network's
  const std::vector<uint16_t> out = Result();
  EXPECT_EQ(out[3 * 2], picture[3 * 2] + 499);        // left: 500 * 16383 >> 14
  EXPECT_EQ(out[3 * (W - 2)], picture[3 * (W - 2)]);  // right: masked out
  EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);
}

TEST_F(PipelineTest, OperatorsReadTheSeriesDepthMap) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  HalfMaskSeries series;
  CPostProcessing pp;
  SPPRenderValues recipe = Recipe();
  recipe.pSeries = &series;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  pp.Process(recipe, W, H, false);
  ASSERT_EQ(fakes.calls.size(), 1u);
  EXPECT_EQ(fakes.calls[0].depthWidth, 2);
  EXPECT_EQ(fakes.calls[0].depthHeight, 1);
}

TEST_F(PipelineTest, StencilsAreAppliedInTheListsOrderInBothRuns) {
  FakeMainWindow window;
  window.hasStencils = true;
  window.stencils.iCount = 1;
  window.stencils.afValues[0][0] = 0.25f;  // target x
  window.stencils.afValues[1][0] = 0.5f;   // target y
  window.stencils.afValues[2][0] = 0.75f;  // source x
  window.stencils.afValues[3][0] = 0.5f;   // source y
  window.stencils.afValues[4][0] = 0.1f;   // radius
  services().pMainWindow = &window;
  MP_UI_SetStencilActive(0);  // the recipe's switch counts (on by default)
  CPostProcessing pp;
  for (bool preview : {false, true}) {
    pp.Process(Recipe(), W, H, preview);
    const std::vector<uint16_t> out = Result(preview);
    const size_t target = (size_t(H / 2) * W + W / 4) * 3;
    const size_t source = (size_t(H / 2) * W + 3 * W / 4) * 3;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[target + size_t(c)], picture[source + size_t(c)]) << preview;
    EXPECT_EQ(out[0], picture[0]);
  }
}

TEST_F(PipelineTest, ColourModuleStepInFullRunsOutsideBatchMode) {
  FakeMainWindow window;
  window.hasColorModule = true;
  SCMCalcParams& cm = window.colorModule;
  cm.active[0] = 1;
  cm.hueMin[0] = 0.0f;
  cm.hueMax[0] = 1.0f;
  cm.satMin[0] = 0.0f;
  cm.satMax[0] = 1.0f;
  cm.dstHue[0] = 0.5f;
  cm.dstSat[0] = 0.5f;
  cm.dstVal[0] = 0.2f;  // value + 0.2
  cm.dstSatContrast[0] = 0.5f;
  cm.dstValContrast[0] = 0.5f;
  cm.calcMode = 2;
  services().pMainWindow = &window;
  SPPRenderValues recipe = Recipe();
  CPostProcessing pp;
  pp.Process(recipe, W, H, false);  // the switch off
  EXPECT_EQ(Result(), picture);
  recipe.dock.bColorModuleActive = true;
  pp.Process(recipe, W, H, true);
  EXPECT_EQ(Result(true), picture);
  MP_UI_SetBatchMode(1);
  pp.Process(recipe, W, H, false);
  EXPECT_EQ(Result(), picture);
  MP_UI_SetBatchMode(0);
  pp.Process(recipe, W, H, false);
  const std::vector<uint16_t> out = Result();
  for (size_t i = 0; i < out.size(); i += 3 * 37) {
    const int before = std::max({picture[i], picture[i + 1], picture[i + 2]});
    const int after = std::max({out[i], out[i + 1], out[i + 2]});
    EXPECT_NEAR(after, std::min(65535.0, before + 0.2 * 65535.0), 3.0) << i;
  }
}

TEST_F(PipelineTest, LutStepAppliesTheAdjustedLutUnlessTheColourModuleIsOpen) {
  FakeDock dock;
  dock.lutActive = true;
  dock.lutSize = 2;
  for (int b = 0; b < 2; ++b)
    for (int g = 0; g < 2; ++g)
      for (int r = 0; r < 2; ++r) {
        dock.lut.push_back(1.0f - float(r));
        dock.lut.push_back(1.0f - float(g));
        dock.lut.push_back(1.0f - float(b));
      }
  dock.lutCalc.assign(dock.lut.size(), 0.0f);
  services().pPostProcessingDock = &dock;
  SPPRenderValues recipe = Recipe();
  recipe.dock.bColorModuleWindowOpen = true;
  CPostProcessing pp;
  pp.Process(recipe, W, H, false);
  EXPECT_EQ(Result(), picture);
  recipe.dock.bColorModuleWindowOpen = false;
  MP_UI_SetColorModuleWindowOpen(1);  // the recipe counts, not what the engine held
  pp.Process(recipe, W, H, false);
  const std::vector<uint16_t> out = Result();
  for (size_t i = 0; i < out.size(); i += 97) EXPECT_NEAR(out[i], 65535 - picture[i], 2) << i;
  EXPECT_FLOAT_EQ(dock.lutCalc[0], 1.0f);
}
