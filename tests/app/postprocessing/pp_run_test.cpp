// The run of a preset: one block per operator, the pass sequences, the
// neighbour flags handed to the kernel runner, progress, cancel, re-entry,
// and the run's result.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "mp_types.h"
#include "pp_run_fixture.h"

using namespace pptest;

namespace {

using Names = std::vector<std::string>;

// Flags (upload, readBack) of each runner call.
std::vector<std::pair<bool, bool>> Flags(const RecordingRunner& r) {
  std::vector<std::pair<bool, bool>> f;
  for (const RunnerCall& c : r.calls) f.emplace_back(c.upload, c.readBack);
  return f;
}

}  // namespace

TEST_F(PipelineTest, RunsTheActiveOperatorsInOrderEachWithABlockFromZero) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelMandelbrot"};
  // The first operator leaves traces in its block; the second must not see them.
  fakes.body = [](const std::string& name, int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) {
    if (name == "MP_calcPixelUnderWater") {
      p->p[9][200] = 7.0f;
      p->lummin = 0.25f;
      p->depthmapwidth = 99;
    }
    return AddRed(w, h, s, d, 1000);
  };
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.3f), LayerRow(), GeometryRow()}),
                     MakeOperator("MP_calcPixelUnderWater", {Slider(0.9f)}, false),
                     MakeOperator("MP_calcPixelMandelbrot", {Slider(0.6f)})};
  pp.m_bChanged = true;
  const SPPRunResult result = pp.Process(Recipe(), W * 4, H * 4, false);
  EXPECT_EQ(result.eStatus, EPPRunStatus::Completed);
  ASSERT_EQ(fakes.Names(), (Names{"MP_calcPixelUnderWater", "MP_calcPixelMandelbrot"}));
  const DriverCall& second = fakes.calls[1];
  EXPECT_FLOAT_EQ(second.rows[0][0], 0.6f);
  EXPECT_EQ(second.rows[9][15], 0.0f);
  EXPECT_EQ(second.lummin, 0.0f);
  EXPECT_EQ(second.depthWidth, 1);
  EXPECT_TRUE(second.depthZero);
  EXPECT_TRUE(second.sameBuffers);
  EXPECT_EQ(second.stepId, 5);
  EXPECT_FLOAT_EQ(second.base, 0.5f);
  EXPECT_FLOAT_EQ(second.scale, 0.5f);
  // Each operator added 1000 to red.
  const std::vector<uint16_t> out = Result();
  EXPECT_EQ(out[0], picture[0] + 2000);
  EXPECT_EQ(out[1], picture[1]);
  EXPECT_FALSE(pp.m_bChanged);
}

TEST_F(PipelineTest, CopiesAtMostElevenRowsIntoTheBlock) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  bool tailIntact = false;
  fakes.body = [&](const std::string&, int, int, uint16_t*, uint16_t*, MP_Params* p) {
    tailIntact = p->depthmapwidth == 1 && p->depthmapheight == 1 && p->depthmap != nullptr &&
                 p->depthmap[0] == 0 && p->lx_max >= 1;
    return 0;
  };
  std::vector<Row> rows;
  for (int k = 0; k < 16; ++k) rows.push_back(Row{ePP_GEO, std::vector<float>(256, 0.75f)});
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", rows)};
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(fakes.calls.size(), 1u);
  for (int r = 0; r < MP_MAX_PARAMETER; ++r) EXPECT_FLOAT_EQ(fakes.calls[0].rows[size_t(r)][0], 0.75f);
  EXPECT_TRUE(tailIntact);
}

TEST_F(PipelineTest, HandsTheNeighbourFlagsToTheKernelRunner) {
  // Warp and Plastics may run on a device, the others are CPU-only. An
  // inactive operator and one whose values change nothing are passed over.
  FakeDriverRegistry fakes{"MP_calcPixelWarp",    "MP_calcPixelPlastics",      "MP_calcPixelUnderWater",
                           "MP_calcPixelSharpen", "MP_calcPixelLocalContrast", "MP_calcPixelbwpoint"};
  CPostProcessing pp;
  SPPOperator smoothed = MakeOperator("MP_calcPixelWarp", {Slider(0.5f)});
  smoothed.iprecalcSmooth = 1;
  SPPOperator withBW = MakeOperator("MP_calcPixelPlastics", {Slider(0.5f)});
  withBW.bCalcBW = true;
  pp.m_vOperators = {MakeOperator("MP_calcPixelWarp", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelPlastics", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}, false),
                     MakeOperator("MP_calcPixelSharpen", {}),  // neutral
                     MakeOperator("MP_calcPixelWarp", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}),
                     smoothed,
                     withBW};
  EXPECT_TRUE(pp.PreviousOperatorIsCPUOnly(0));
  EXPECT_FALSE(pp.NextOperatorIsCPUOnly(0));
  EXPECT_FALSE(pp.PreviousOperatorIsCPUOnly(5));  // Warp at 4, the neutral one skipped
  EXPECT_TRUE(pp.NextOperatorIsCPUOnly(5));       // the pre-smoothing pass of 6 runs first
  EXPECT_FALSE(pp.PreviousOperatorIsCPUOnly(7));  // Warp at 6
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelWarp", "MP_calcPixelPlastics", "MP_calcPixelSharpen",
                                   "MP_calcPixelWarp", "MP_calcPixelUnderWater", "MP_calcPixelLocalContrast",
                                   "MP_calcPixelWarp", "MP_calcPixelPlastics", "MP_calcPixelbwpoint"}));
  EXPECT_EQ(Flags(runner), (std::vector<std::pair<bool, bool>>{
                               {true, false},   // Warp: nothing before, Plastics next
                               {false, false},  // Plastics: Warp before, Warp next (Sharpen is neutral)
                               {false, false},  // Sharpen: passed to the runner, which skips it
                               {false, true},   // Warp: UnderWater next
                               {false, true},   // UnderWater: LocalContrast next
                               {true, false},   // pre-smoothing: UnderWater before, Warp after
                               {true, false},   // Warp after pre-smoothing, Plastics next
                               {false, true},   // Plastics, the black-and-white point next
                               {false, true},   // bwpoint: after the device step, nothing next
                           }));
  // The neutral operator reached the runner but no driver.
  for (const DriverCall& c : fakes.calls) EXPECT_NE(c.name, "MP_calcPixelSharpen");
}

TEST_F(PipelineTest, PreSmoothingRunsLocalContrastFirstWithTheOperatorsOpacityAndAreas) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelLocalContrast"};
  // UnderWater: row 0 depth, row 1 layer, row 2 geometry.
  Row geo = GeometryRow();
  geo.values = {1.0f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.4f, 0.6f};
  SPPOperator op = MakeOperator("MP_calcPixelUnderWater", {Slider(0.3f), LayerRow(0.0f, 60.0f), geo});
  op.iprecalcSmooth = 1;
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.1f)}), op};
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.Names(),
            (Names{"MP_calcPixelUnderWater", "MP_calcPixelLocalContrast", "MP_calcPixelUnderWater"}));
  const RunnerCall& smooth = runner.calls[1];
  EXPECT_FLOAT_EQ(smooth.rows[0][0], 0.05f);
  const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(smooth.rows[2][size_t(i)], curve[i]) << i;
  EXPECT_FLOAT_EQ(smooth.rows[3][0], 0.0f);
  EXPECT_FLOAT_EQ(smooth.rows[3][1], 60.0f);
  EXPECT_FLOAT_EQ(smooth.rows[4][0], 1.0f);
  EXPECT_FLOAT_EQ(smooth.rows[4][7], 0.6f);
  EXPECT_EQ(smooth.stepId, 5);
  EXPECT_FLOAT_EQ(smooth.base, 0.5f);    // d / N
  EXPECT_FLOAT_EQ(smooth.scale, 0.25f);  // 0.5 / N
  const RunnerCall& own = runner.calls[2];
  EXPECT_FLOAT_EQ(own.base, 0.75f);
  EXPECT_FLOAT_EQ(own.scale, 0.25f);
  EXPECT_FLOAT_EQ(own.rows[0][0], 0.3f);
  EXPECT_FLOAT_EQ(own.rows[1][1], 60.0f);
  // Rows past the operator's own keep what the pre-smoothing pass left.
  EXPECT_FLOAT_EQ(own.rows[3][1], 60.0f);
  // The operator's progress message starts where the pre-smoothing ended.
  std::vector<float> starts;
  for (const SMessage& m : scope.messages)
    if (m.uiStepId == 5 && !m.strText.isEmpty()) starts.push_back(m.fValue);
  EXPECT_EQ(starts, (std::vector<float>{0.0f, 0.75f}));
}

TEST_F(PipelineTest, ToneMappingPassesFollowTheLevelAndTheMultipleMode) {
  FakeDriverRegistry fakes{"MP_calcPixelTMmeandiff", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage"};
  std::vector<Row> rows = {Slider(0.2f), Slider(0.5f), Slider(0.1f), Slider(0.4f),
                           Slider(0.7f), Slider(0.0f), LayerRow()};
  Row geo = GeometryRow();
  geo.values = {1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
  rows.push_back(geo);
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelTMmeandiff", rows)};

  SPPRenderValues recipe = Recipe();
  recipe.iTM3dLevel = 2;
  recipe.dock.iTonemappingMultipleMode = 0;
  MP_UI_SetTM3dLevel(0);  // the recipe counts, not what the engine held
  const int smoothing = MP_UI_GetPrecalcSmooth();
  pp.Process(recipe, W, H, false);
  ASSERT_EQ(runner.Names(),
            (Names{"MP_calcPixelTMmeandiff", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
                   "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}));
  const float u = 1.0f / 25.0f;  // span / (2L + 21)
  EXPECT_FLOAT_EQ(runner.calls[0].scale, 20.0f * u);
  EXPECT_FALSE(runner.calls[0].readBack);  // extra passes follow
  EXPECT_FLOAT_EQ(runner.calls[1].base, 20.0f * u);
  EXPECT_FLOAT_EQ(runner.calls[2].base, 21.0f * u);
  EXPECT_FLOAT_EQ(runner.calls[3].base, 22.0f * u);
  EXPECT_FLOAT_EQ(runner.calls[5].base, 25.0f * u);
  const float c = 1.7f * 2.0f;
  EXPECT_FLOAT_EQ(runner.calls[1].rows[1][0], 1.0f / c);
  EXPECT_FLOAT_EQ(runner.calls[3].rows[1][0], 2.0f / c);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[0][0], 0.7f);  // the larger detail value
  EXPECT_FLOAT_EQ(runner.calls[1].rows[2][0], 1.0f);  // the geometry row in row 2
  EXPECT_FLOAT_EQ(runner.calls[1].rows[2][7], 0.5f);
  EXPECT_TRUE(runner.calls[5].readBack);

  runner.calls.clear();
  recipe.iTM3dLevel = 0;
  recipe.dock.iTonemappingMultipleMode = 1;
  MP_UI_SetTonemappingMultipleMode(0);
  pp.m_vOperators[0].vParameters[1].pfValues[0] = 0.5f;
  pp.Process(recipe, W, H, false);
  ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeandiff"}));
  EXPECT_NEAR(runner.calls[0].rows[1][0], 0.326f, 0.0005f);
  EXPECT_NEAR(runner.calls[1].rows[1][0], 0.413f, 0.0005f);
  EXPECT_EQ(runner.calls[1].rows[0][0], 0.0f);
  EXPECT_EQ(runner.calls[1].rows[3][0], 0.0f);
  EXPECT_EQ(runner.calls[1].rows[4][0], 0.0f);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[7][0], 1.0f);
  EXPECT_TRUE(runner.calls[1].readBack);  // the last extra pass with L = 0
  // The pre-smoothing setting is back.
  EXPECT_EQ(MP_UI_GetPrecalcSmooth(), smoothing);
}

TEST_F(PipelineTest, DenoisePassesInFullRunsAndOnePassInPreviews) {
  FakeDriverRegistry fakes{"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
                           "MP_calcPixelDeNoiseLumIterHD"};
  CPostProcessing pp;
  pp.m_vOperators = {
      MakeOperator("MP_calcPixelDeNoiseUHD", {Slider(0.6f), Slider(1.5f), Slider(0.3f), LayerRow(5.0f, 80.0f)})};
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD"}));
  EXPECT_EQ(runner.calls[0].rows[3][0], 0.0f);  // channel check: mode 5 is no channel mode
  EXPECT_FLOAT_EQ(runner.calls[0].scale, 0.75f);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[0][0], 0.6f * 0.33333f);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[1][0], 1.0f * 0.8f + 0.2f);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[3][0], 5.0f);  // the second pass has the block restored
  EXPECT_FLOAT_EQ(runner.calls[1].base, 0.75f);
  EXPECT_FLOAT_EQ(runner.calls[1].scale, 0.25f);

  runner.calls.clear();
  pp.Process(Recipe(), W, H, true);
  EXPECT_EQ(runner.Names(), (Names{"MP_calcPixelDeNoiseUHD"}));
  EXPECT_EQ(runner.calls[0].stepId, -1);

  runner.calls.clear();
  pp.m_vOperators = {
      MakeOperator("MP_calcPixelDeNoiseLumHD", {Slider(0.6f), Slider(0.5f), Slider(0.0f), LayerRow(38.0f)})};
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}));
  EXPECT_FLOAT_EQ(runner.calls[0].rows[3][0], 38.0f);  // a channel mode is kept
  EXPECT_FLOAT_EQ(runner.calls[1].rows[1][0], 0.25f);
  EXPECT_FALSE(runner.calls[0].readBack);
  EXPECT_FALSE(runner.calls[1].upload);

  runner.calls.clear();
  pp.m_vOperators = {MakeOperator("MP_calcPixelDeNoiseLumIterHD",
                                  {Slider(0.01f), Slider(0.8f), Slider(1.0f), Slider(0.0f), LayerRow(5.0f)})};
  pp.Process(Recipe(), W, H, false);
  ASSERT_EQ(runner.calls.size(), 67u);
  EXPECT_FLOAT_EQ(runner.calls[1].rows[1][0], 0.4f);
  EXPECT_FLOAT_EQ(runner.calls[66].rows[0][0], 0.01f * std::pow(0.9659f, 66.0f));
  EXPECT_EQ(runner.calls[0].rows[4][0], 0.0f);  // channel check in every iteration but the last
  EXPECT_FLOAT_EQ(runner.calls[66].rows[4][0], 5.0f);
  EXPECT_TRUE(runner.calls[0].upload);
  EXPECT_FALSE(runner.calls[1].upload);
  EXPECT_FALSE(runner.calls[65].readBack);
  EXPECT_TRUE(runner.calls[66].readBack);
  EXPECT_FLOAT_EQ(runner.calls[66].base, 67.0f / 68.0f);
}

TEST_F(PipelineTest, MaskOperatorsLimitTheFollowingOperatorsUntilTheMaskIsRemoved) {
  FakeDriverRegistry fakes{"MP_calcPixelMaskLuminance", "MP_calcPixelMaskRemove", "MP_calcPixelUnderWater",
                           "MP_calcPixelMandelbrot"};
  int forcedDuringRun = -1;
  fakes.body = [&](const std::string& name, int w, int h, uint16_t* s, uint16_t* d, MP_Params*) {
    if (name == "MP_calcPixelMaskLuminance") {
      // Left half selected.
      uint16_t* m = MP_UI_GetOperatorMaskGrey1();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[y * w + x] = x < w / 2 ? 0xFFFF : 0;
      return 0;
    }
    if (name == "MP_calcPixelMaskRemove") {
      MP_UI_ReleaseOperatorMaskBuffer(1);
      return 0;
    }
    forcedDuringRun = MP_UI_GetCalcForceMode();
    return AddRed(w, h, s, d, name == "MP_calcPixelUnderWater" ? 1000 : 300);
  };
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelMaskLuminance", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelMaskRemove", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelMandelbrot", {Slider(0.5f)})};
  const int forcedBefore = MP_UI_GetCalcForceMode();
  pp.Process(Recipe(), W, H, false);
  EXPECT_EQ(forcedDuringRun, MP_CALCMODE_CPU);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), forcedBefore);
  EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);
  const std::vector<uint16_t> out = Result();
  const auto red = [&](const std::vector<uint16_t>& img, int x, int y) { return img[(size_t(y) * W + x) * 3]; };
  for (int y : {0, H / 2, H - 1}) {
    // Left half: both UnderWater passes (blended by a full mask, 1000 * 16383 >> 14 = 999 each)
    // and the unmasked last operator; the right half only that one.
    EXPECT_EQ(red(out, 3, y), red(picture, 3, y) + 2 * 999 + 300);
    EXPECT_EQ(red(out, W - 3, y), red(picture, W - 3, y) + 300);
  }
}

TEST_F(PipelineTest, IntensityBlendingOnlyInFullRunsAndOffCentre) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  FakeDock dock;
  services().pPostProcessingDock = &dock;
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  const std::pair<float, int> cases[] = {{0.75f, 1500}, {0.5005f, 1000}, {0.0f, 0}, {0.502f, 1000 * 8224 / 8192}};
  for (const auto& [position, gain] : cases) {
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
    dock.ppIntensity = position;
    pp.Process(Recipe(), W, H, false);
    EXPECT_EQ(Result()[0], picture[0] + gain) << position;
  }
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, true));
  dock.ppIntensity = 0.0f;
  pp.Process(Recipe(), W, H, true);
  EXPECT_EQ(Result(true)[0], picture[0] + 1000);
}

TEST_F(PipelineTest, EmptyStackStillRunsTheStages) {
  FakeDriverRegistry fakes{"MP_calcPixelAddMicroStructure"};
  FakeDock dock;
  dock.detailCategories = 0b101;  // buttons 1 and 3
  services().pPostProcessingDock = &dock;
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}, false)};
  EXPECT_TRUE(pp.Process(Recipe(), W, H, false).completed());
  ASSERT_EQ(fakes.Names(), (Names{"MP_calcPixelAddMicroStructure", "MP_calcPixelAddMicroStructure"}));
  EXPECT_FLOAT_EQ(fakes.calls[0].rows[0][0], 0.0f);
  EXPECT_NEAR(fakes.calls[1].rows[0][0], 0.2545f, 0.0001f);
  EXPECT_FLOAT_EQ(fakes.calls[1].rows[1][0], 0.5f);
  EXPECT_FLOAT_EQ(fakes.calls[1].rows[9][1], 100.0f);
  EXPECT_EQ(runner.calls[0].stepId, -1);
  EXPECT_TRUE(runner.calls[0].upload && runner.calls[0].readBack);
  std::vector<float> step44;
  for (const auto& v : scope.Values(44)) step44.push_back(v.second);
  EXPECT_EQ(step44, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
  // A preview run has no micro structure.
  fakes.calls.clear();
  pp.Process(Recipe(), W, H, true);
  EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(PipelineTest, ProgressUsesStepsFiveFortyFourAndFortyNineAndPreviewsReportNothing) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelMandelbrot"};
  CPostProcessing pp;
  SPPOperator a = MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)});
  a.strName = QStringLiteral("Unterwasser");
  pp.m_vOperators = {a, MakeOperator("MP_calcPixelMandelbrot", {Slider(0.5f)})};
  pp.Process(Recipe(), W, H, false);
  std::vector<std::tuple<int, std::string, float>> seen;
  for (const SMessage& m : scope.messages) seen.emplace_back(int(m.uiStepId), m.strText.toStdString(), m.fValue);
  EXPECT_EQ(seen, (std::vector<std::tuple<int, std::string, float>>{{5, "Unterwasser", 0.0f},
                                                                    {5, "", 0.5f},
                                                                    {5, "Mandelbrot", 0.5f},
                                                                    {5, "", 1.0f},
                                                                    {5, "", 1.0f},
                                                                    {44, "", 0.0f},
                                                                    {44, "", 1.0f},
                                                                    {49, "", 0.0f}}));
  EXPECT_EQ(fakes.calls[0].stepId, 5);

  scope.messages.clear();
  fakes.calls.clear();
  pp.Process(Recipe(), W, H, true);
  EXPECT_TRUE(scope.messages.empty());
  EXPECT_EQ(fakes.calls[0].stepId, -1);
}

TEST_F(PipelineTest, CancelStopsTheChainAndIsReportedAndCleared) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelMandelbrot"};
  fakes.body = [](const std::string& name, int w, int h, uint16_t* s, uint16_t* d, MP_Params*) {
    if (name == "MP_calcPixelUnderWater") MP_UI_SetCancelRequest(1);
    return AddRed(w, h, s, d, 1000);
  };
  FakeMainWindow window;
  services().pMainWindow = &window;
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelMandelbrot", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelMandelbrot", {Slider(0.5f)})};
  MP_UI_SetCancelRequest(1);  // an old request: a full run starts afresh
  const SPPRunResult result = pp.Process(Recipe(), W, H, false);
  EXPECT_EQ(result.eStatus, EPPRunStatus::Cancelled);
  EXPECT_EQ(fakes.Names(), (Names{"MP_calcPixelUnderWater"}));
  EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
  EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
  ASSERT_GE(window.events.size(), 2u);
  EXPECT_EQ(window.events[window.events.size() - 2], "finish:0");
  EXPECT_EQ(window.events.back(), "pending:1");
}

TEST_F(PipelineTest, ASecondRunFromAProgressEventIsRefused) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  CPostProcessing other;
  other.m_vOperators = pp.m_vOperators;
  std::vector<EPPRunStatus> nested;
  bool reallocated = true;
  scope.onMessage = [&] {
    if (!nested.empty()) return;
    nested.push_back(other.Process(Recipe(), W, H, false).eStatus);
    nested.push_back(other.Process(Recipe(), W, H, true).eStatus);
    reallocated = CPostProcessing::AllocImageBuffer(picture.data(), W, H, 10, 10, false);
  };
  EXPECT_TRUE(pp.Process(Recipe(), W, H, false).completed());
  EXPECT_EQ(nested, (std::vector<EPPRunStatus>{EPPRunStatus::Busy, EPPRunStatus::Busy}));
  EXPECT_FALSE(reallocated);
  EXPECT_EQ(fakes.calls.size(), 1u);
  EXPECT_FALSE(CPostProcessing::IsProcessing());
  int w = 0, h = 0;
  CPostProcessing::GetImageBufferSize(&w, &h);
  EXPECT_EQ(w, W);
}

TEST_F(PipelineTest, ReportsMemoryShortageAndOtherOperatorFailures) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelPainting"};
  fakes.body = [](const std::string& name, int, int, uint16_t*, uint16_t*, MP_Params*) {
    return name == "MP_calcPixelUnderWater" ? MP_OUTOFMEMORY : MP_ZEROPOINTER;
  };
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  SPPRunResult r = pp.Process(Recipe(), W, H, false);
  EXPECT_EQ(r.eStatus, EPPRunStatus::OutOfMemory);
  EXPECT_EQ(r.outOfMemory, QStringList{QStringLiteral("MP_calcPixelUnderWater")});

  // Any other failure of an operator.
  pp.m_vOperators = {MakeOperator("MP_calcPixelPainting", {Slider(0.5f)})};
  testing::internal::CaptureStdout();
  r = pp.Process(Recipe(), W, H, false);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.eStatus, EPPRunStatus::OperatorFailed);
  EXPECT_EQ(r.failed, QStringList{QStringLiteral("MP_calcPixelPainting")});

  CPostProcessing::FreeImageBuffers();
  EXPECT_EQ(pp.Process(Recipe(), W, H, false).eStatus, EPPRunStatus::NoBuffer);
}

TEST_F(PipelineTest, SmallBuffersRunWithoutPanoramaModeAndRestoreIt) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, 20, 20, false));
  int w = 0, h = 0;
  CPostProcessing::GetImageBufferSize(&w, &h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 15);
  SPPRenderValues recipe = Recipe();
  recipe.dock.bPanoramaMode = true;
  MP_UI_SetPanoramaMode(0);  // the recipe counts, not what the engine held
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  pp.Process(recipe, W, H, false);
  ASSERT_EQ(fakes.calls.size(), 1u);
  EXPECT_EQ(fakes.calls[0].panorama, 0);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  pp.Process(recipe, W, H, true);  // the alternate image is 48 x 36
  EXPECT_EQ(fakes.calls[1].panorama, 1);
}

TEST_F(PipelineTest, FullRunsTellTheMainWindowAndTheStatistics) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater"};
  FakeMainWindow window;
  window.statistics = true;
  const CLuminanceRestore restore;
  COptionsStore settings;
  settings.set(MarkedSettings(2));
  services().pMainWindow = &window;
  services().pSettings = &settings;
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)})};
  // The recipe carries the settings' mask mode and weights; the run hands
  // them to the engine.
  const SPPRenderValues recipe = Recipe();
  EXPECT_EQ(recipe.iMaskMode, 2);
  ASSERT_TRUE(recipe.luminanceWeights.has_value());
  MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  for (int i = 0; i < 3; ++i) pp.Process(recipe, W, H, false);
  EXPECT_EQ(window.changes, 3);
  EXPECT_EQ(window.events, (std::vector<std::string>{"center", "save", "title", "center", "save", "title",
                                                     "center", "save", "deselect", "title"}));
  EXPECT_EQ(MP_UI_GetGeometryMaskMode(), 2);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.2f);
  EXPECT_FLOAT_EQ(g, 0.3f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  ASSERT_EQ(window.counters.size(), 3u);
  EXPECT_EQ(window.counters[0].first, QStringLiteral("m_iHighestPPCalcTime"));
  pp.m_bChanged = true;
  pp.Process(Recipe(), W, H, true);
  EXPECT_EQ(window.changes, 3);  // previews leave the window alone
  EXPECT_TRUE(pp.m_bChanged);
}

TEST_F(PipelineTest, OriginalImageOperatorsReadTheUnprocessedCopy) {
  FakeDriverRegistry fakes{"MP_calcPixelUnderWater", "MP_calcPixelOriginalBlend"};
  std::vector<uint16_t> seenSource;
  fakes.body = [&](const std::string& name, int w, int h, uint16_t* s, uint16_t* d, MP_Params*) {
    if (name == "MP_calcPixelOriginalBlend") {
      seenSource.assign(s, s + size_t(w) * size_t(h) * 3);
      std::memcpy(d, s, size_t(w) * size_t(h) * 6);
      return 0;
    }
    return AddRed(w, h, s, d, 1000);
  };
  CPostProcessing pp;
  pp.m_vOperators = {MakeOperator("MP_calcPixelUnderWater", {Slider(0.5f)}),
                     MakeOperator("MP_calcPixelOriginalBlend", {Slider(0.5f)})};
  pp.Process(Recipe(), W, H, false);
  EXPECT_EQ(seenSource, picture);
  EXPECT_FALSE(runner.calls[1].inPlace);
  EXPECT_EQ(Result(), picture);
}
