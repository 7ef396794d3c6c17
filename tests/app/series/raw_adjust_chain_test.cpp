// The RAW development: the value block's layout, the chain's neutral run,
// single steps against their operators called directly, the cells steps
// leave to each other, progress, the protect mask's blend, and the series
// loop over its exposures.

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/catalogue.h"
#include "framework/dispatcher.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "series/exposure_series.h"
#include "series/raw_adjust_chain.h"
#include "series/raw_group_data.h"
#include "series/raw_value_tables.h"

using namespace extest;
using D = SRawModuleData;

namespace {

// Every operator call with its block as the operator saw it.
struct SCall {
  std::string name;
  MP_Params params;
  int step;
  float base, scale;
};

class BlockRunner : public IPPKernelRunner {
 public:
  int executeKernel(const char* name, uint32_t w, uint32_t h, uint16_t* src, uint16_t* dst, int sb, int db,
                    MP_Params* p, int step, float base, float scale, bool up, bool back) override {
    calls.push_back(SCall{name, *p, step, base, scale});
    return IPPKernelRunner::executeKernel(name, w, h, src, dst, sb, db, p, step, base, scale, up, back);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const SCall& c : calls) n.push_back(c.name);
    return n;
  }
  std::vector<SCall> calls;
};

class TitleScope : public RecordingScope {
 public:
  void SetTitle(const QString& text) override { titles << text; }
  QStringList titles;
};

D::ValueBlock Neutral() { return D::NeutralBlock(); }
D::ValueBlock With(int id, float value) {
  D::ValueBlock b = D::NeutralBlock();
  b.SetValue(id, value);
  return b;
}

// An exposure of w x h holding the test picture scaled by `factor`.
CExposure* Made(int w, int h, float factor = 1.0f) {
  CExposure* e = extest::AllocatedExposure(w, h);
  const std::vector<uint16_t> p = Picture(w, h);
  for (size_t i = 0; i < p.size(); ++i) e->m_pRGB48[i] = uint16_t(float(p[i]) * factor);
  MP_MT_zoomPictureRect(float(w / 2), float(h / 2), float(w / 2), float(w), float(h), 0, 0, float(w), float(h),
                        e->m_pRGB48, e->m_pPreviewRGB48);
  return e;
}

std::vector<uint16_t> Full(const CExposure* e) {
  return {e->m_pRGB48, e->m_pRGB48 + size_t(e->m_iWidth) * e->m_iHeight * 3};
}
std::vector<uint16_t> Preview(const CExposure* e) {
  return {e->m_pPreviewRGB48, e->m_pPreviewRGB48 + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3};
}

constexpr int W = 64, H = 48;

}  // namespace

class RawAdjustTest : public ExposureTest {
 protected:
  void SetUp() override {
    ExposureTest::SetUp();
    m_context.services.pKernelRunner = &blocks;
    MP_UI_GetLuminanceWeights(&m_engineWeights[0], &m_engineWeights[1], &m_engineWeights[2]);
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    // The series' request carries the options' luminance weights.
    SSeriesCalculation calculation;
    calculation.luminanceWeights = std::array<float, 3>{0.2f, 0.3f, 0.5f};
    series.SetCalculation(calculation);
    m_context.services.pProgressScope = &titled;
    series.m_iWidth = W;
    series.m_iHeight = H;
    picture = Picture(W, H);
  }

  // The chain on a copy of the picture.
  std::vector<uint16_t> Develop(const D::ValueBlock& values, int progressId = -1) {
    std::vector<uint16_t> out(picture.size(), 0);
    series.CalcRAWAdjustOnBuffer(values, W, H, picture.data(), out.data(), progressId, 0.0f, 1.0f, 1.0f);
    return out;
  }

  // A block with the chain's run-wide fields for a full-size image.
  static MP_Params RunBlock(float s = 1.0f) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = s;
    MP_SetBlockEngineSettings(&p);
    return p;
  }

  void TearDown() override {
    MP_UI_SetLuminanceWeights(m_engineWeights[0], m_engineWeights[1], m_engineWeights[2]);
    ExposureTest::TearDown();
  }

  // The engine holds the request's luminance weights (0.2, 0.3, 0.5), not
  // the even ones set before the run.
  static bool SettingsWeightsInForce() {
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return std::fabs(r - 0.2f) < 1e-6f && std::fabs(g - 0.3f) < 1e-6f && std::fabs(b - 0.5f) < 1e-6f;
  }

  CExposureSeries series;
  BlockRunner blocks;
  float m_engineWeights[3] = {};
  TitleScope titled;
  std::vector<uint16_t> picture;
};

TEST(RawValueBlock, EveryFloatHasAWordOfItsOwnAroundTheTwoSwitches) {
  std::set<int> words;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) {
    const int w = D::FloatWord(id);
    ASSERT_GE(w, 3) << id;
    ASSERT_LE(w, 167) << id;
    EXPECT_NE(w, 125) << id;
    EXPECT_TRUE(words.insert(w).second) << "word " << w << " twice, id " << id;
  }
  EXPECT_EQ(words.size(), 164u);
  EXPECT_EQ(D::FloatWord(164), -1);
  EXPECT_EQ(D::FloatWord(-1), -1);
  // Spots where the layout leaves identifier order, by byte offset.
  D::ValueBlock b;
  const auto offset = [&b](const void* p) {
    return static_cast<const char*>(p) - reinterpret_cast<const char*>(&b);
  };
  const struct {
    int id, word;
  } spots[] = {{0, 3},     {38, 41},   {45, 42},   {39, 43},   {70, 63},   {60, 64},   {138, 104}, {101, 112},
               {113, 124}, {114, 126}, {130, 132}, {118, 134}, {146, 150}, {147, 154}, {149, 155}, {163, 167}};
  for (const auto& s : spots) EXPECT_EQ(offset(b.GetFloatValue(s.id)), 4 * s.word) << s.id;
  EXPECT_EQ(offset(b.GetBoolValue(D::eDISTORTION_AUTOFIT)), 4 * 125);
  EXPECT_EQ(offset(b.GetBoolValue(D::ePANORAMA_MODE)), 4 * 168);
  EXPECT_EQ(b.GetFloatValue(164), nullptr);
  EXPECT_EQ(b.GetBoolValue(2), nullptr);
  EXPECT_EQ(b.Value(200), 0.0f);
  b.SetValue(200, 1.0f);  // no storage: nothing written
  EXPECT_FLOAT_EQ(b.fProtectSoften, 0.05f);
}

TEST(RawValueBlock, NeutralValuesRunNoStep) {
  EXPECT_TRUE(RawActiveSteps(D::NeutralBlock()).empty());
  EXPECT_FLOAT_EQ(D::NeutralValue(D::eWHITEBALANCE_TEMPERATURE), 0.3481481f);
  EXPECT_FLOAT_EQ(D::NeutralValue(D::eEXPOSE_WHITEPOINT), 1.0f);
  EXPECT_FLOAT_EQ(D::NeutralValue(D::eDETAIL_CLARITY), 0.25f);
  EXPECT_FLOAT_EQ(D::NeutralValue(D::ePALETTE_HUE_MAGENTA), 0.5f);
  EXPECT_FLOAT_EQ(D::NeutralValue(D::eAI_DENOISE), 0.0f);
}

TEST(RawAdjustSteps, OneValueRunsItsSteps) {
  const struct {
    int id;
    float value;
    std::vector<int> steps;
  } cases[] = {
      {D::eWHITEBALANCE_TEMPERATURE, 0.3481f, {}},
      {D::eWHITEBALANCE_TEMPERATURE, 0.3495f, {12}},
      {D::eWHITEBALANCE_RED, 0.5f, {13}},
      {D::eDENOISE_NOISE, 0.3f, {2, 3}},
      {D::eDENOISE_SMOOTH, 0.3f, {6, 7}},
      {D::eDENOISE_QUALITY, 0.9f, {}},
      {D::eEXPOSE_BLACKPOINT, 0.1f, {32}},
      {D::eEXPOSE_WHITEPOINT, 0.9f, {32}},
      {D::eDETAIL_CLARITY, 0.2f, {33}},
      {D::eDETAIL_CLARITY_SHADOWS, 0.9f, {}},
      {D::eCOLORFILTER_CYAN, 0.4f, {42}},
      {D::eDISTORTION_LENS, 0.5002f, {58}},
      {D::eDISTORTION_ROTATE, 0.4999f, {}},
      {D::eDISTORTION_ZOOM, 0.5002f, {}},
      {D::eDISTORTION_STRETCHV, 0.6f, {58}},
      {D::eFX_FRACTALGRAIN, 0.5f, {67, 68, 69, 70}},
      {D::eFX_ND_LEFT, 0.3f, {81}},
      {D::eAI_LANDSCAPE_WINTER, 0.3f, {100}},
      {D::eDENOISE_SHARPEN, 0.3f, {102}},
  };
  for (const auto& c : cases) EXPECT_EQ(RawActiveSteps(With(c.id, c.value)), c.steps) << c.id << " = " << c.value;
  // Equal channels at any level leave the white balance alone; the auto-fit
  // switch alone changes no geometry.
  D::ValueBlock b = Neutral();
  for (int id : {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE}) b.SetValue(id, 0.7f);
  b.SetFlag(D::eDISTORTION_AUTOFIT, true);
  EXPECT_TRUE(RawActiveSteps(b).empty());
}

// A misspelt name would run nothing without a word: every step names a
// catalogue operator, in running order 1..102.
TEST(RawAdjustSteps, EveryStepNamesACatalogueOperatorInRunningOrder) {
  const std::vector<SRawAdjustStep>& steps = RawAdjustSteps();
  ASSERT_EQ(steps.size(), 102u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].number, int(i) + 1);
    EXPECT_GE(MP_FindCatalogueIndex(steps[i].op), 0) << steps[i].op;
  }
}

TEST_F(RawAdjustTest, EveryStepsOperatorIsRegistered) {
  ASSERT_FALSE(RawAdjustSteps().empty());
  for (const SRawAdjustStep& s : RawAdjustSteps()) EXPECT_EQ(MP_IsOperatorAvailable(s.op), 1) << s.op;
}

TEST(RawAdjustSteps, ThumbnailsShrinkUntilOneSideReachesItsLimit) {
  const struct {
    int w, h, outW, outH;
  } cases[] = {{1600, 1200, 160, 120}, {6000, 4000, 180, 120}, {4000, 6000, 160, 240},
               {161, 121, 160, 120},   {100, 1000, 100, 1000}, {160, 5000, 160, 5000}};
  for (const auto& c : cases) {
    int w = 0, h = 0;
    CalcThumbnailSize(c.w, c.h, &w, &h);
    EXPECT_EQ(w, c.outW) << c.w << " x " << c.h;
    EXPECT_EQ(h, c.outH) << c.w << " x " << c.h;
  }
  int w = 0;
  CalcThumbnailSize(1600, 1200, &w, nullptr);
  EXPECT_EQ(w, 160);
}

TEST_F(RawAdjustTest, TheNeutralBlockLeavesTheImageAndCallsNothing) {
  EXPECT_EQ(Develop(Neutral()), picture);
  EXPECT_TRUE(blocks.calls.empty());
  EXPECT_FALSE(SettingsWeightsInForce());
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
  // In place the same; missing buffers change nothing.
  std::vector<uint16_t> inPlace = picture;
  series.CalcRAWAdjustOnBuffer(Neutral(), W, H, inPlace.data(), inPlace.data(), -1, 0, 1, 1);
  EXPECT_EQ(inPlace, picture);
  series.CalcRAWAdjustOnBuffer(With(D::eEXPOSE_EV, 0.7f), W, H, nullptr, inPlace.data(), -1, 0, 1, 1);
  EXPECT_EQ(inPlace, picture);
  EXPECT_TRUE(blocks.calls.empty());
}

// One set value runs exactly its step: the chain's result equals the
// operator called through the kernel runner with the cells the step is to
// fill.
TEST_F(RawAdjustTest, OneSetValueEqualsItsOperatorCalledDirectly) {
  struct SCell {
    int row, cell;
    float value;
  };
  auto layer = [](int row, float mode = 0) { return std::vector<SCell>{{row, 0, mode}, {row, 1, 100}}; };
  auto curve = [](int row, std::vector<float> y) {
    const float x[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    std::vector<SCell> c;
    for (int i = 0; i < 6; ++i) {
      c.push_back({row, 2 * i, x[i]});
      c.push_back({row, 2 * i + 1, y[size_t(i)]});
    }
    return c;
  };
  auto join = [](std::vector<std::vector<SCell>> parts) {
    std::vector<SCell> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<float> flat = {1, 1, 1, 1, 1, 1};
  const struct {
    int id;
    float value;
    const char* op;
    std::vector<SCell> cells;
  } cases[] = {
      {D::eEXPOSE_EV, 0.6f, "MP_calcPixelExposureValue", join({{{0, 0, 0.6f}, {1, 0, 0.5f}}, layer(2)})},
      {D::eWHITEBALANCE_TEMPERATURE, 0.5f, "MP_calcPixelColorTemperature",
       join({{{0, 0, 0.5f}}, curve(1, flat), layer(2)})},
      {D::eEXPOSE_CONTRAST, 0.7f, "MP_calcPixelBasicTools",
       join({{{0, 0, 0.5f}, {1, 0, 0.7f}, {2, 0, 0.5f}}, curve(3, flat), layer(4)})},
      {D::eDISTORTION_VIGNETTE, 1.0f, "MP_calcPixelVignette",
       join({{{0, 0, 0.85f}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0.5f}, {3, 1, 0.5f}, {4, 0, 1}, {4, 1, 1}, {4, 2, 1}},
             layer(5)})},
      {D::eDETAIL_CLARITY, 0.3f, "MP_calcPixelLocalContrast",
       // 0.35 as single precision gives it: the operator's result is sensitive to the last bit.
       join({{{0, 0, 1}, {1, 0, 0.25f + (0.3f - 0.25f) * 2.0f}},
             curve(2, {0.5f, 0.625f, 0.625f, 0.625f, 0.625f, 0.5f}),
             layer(3)})},
      {D::eDENOISE_SHARPEN_ADAPTIVE, 0.5f, "MP_calcPixelGradientSharpen",
       join(
           {{{0, 0, 0.65f}, {1, 0, 0.5f}, {2, 0, 0.75f}, {3, 0, 0.85f}, {4, 0, 0.98f}, {5, 0, 0.35f}}, layer(6)})},
      {D::eFX_DITHERING, 0.6f, "MP_calcPixelDitherFS", join({{{0, 0, 0.6f}}, layer(1, 6)})},
      {D::eCOLORBALANCE_CR, 0.9f, "MP_calcPixelColorBalance",
       join({{{0, 0, (0.9f - 0.5f) * 0.5f + 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, layer(3)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    blocks.calls.clear();
    const std::vector<uint16_t> developed = Develop(With(c.id, c.value));
    ASSERT_EQ(blocks.Names(), std::vector<std::string>{c.op});
    MP_Params p = RunBlock();
    for (const SCell& cell : c.cells) p.p[cell.row][cell.cell] = cell.value;
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
      for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        EXPECT_NEAR(blocks.calls[0].params.p[row][i], p.p[row][i], 1e-6f) << "p[" << row << "][" << i << "]";
    std::vector<uint16_t> direct = picture;
    IPPKernelRunner().executeKernel(c.op, W, H, direct.data(), direct.data(), 6, 6, &p, -1, 0, 0, true, true);
    EXPECT_EQ(developed, direct);
    EXPECT_NE(developed, picture);
  }
}

// Every value moved off its neutral setting runs the whole table once, in
// order, on one shared block.
TEST_F(RawAdjustTest, EveryValueSetRunsEveryStepInOrder) {
  D::ValueBlock b = Neutral();
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) {
    const float n = D::NeutralValue(id);
    b.SetValue(id, n > 0.6f ? n - 0.2f : n + 0.2f);
  }
  b.SetValue(D::eWHITEBALANCE_GREEN, 0.6f);  // the channels must differ
  std::vector<std::string> order;
  for (const SRawAdjustStep& s : RawAdjustSteps()) order.push_back(s.op);
  const std::vector<uint16_t> out = Develop(b);
  EXPECT_EQ(blocks.Names(), order);
  EXPECT_NE(out, picture);
  EXPECT_TRUE(SettingsWeightsInForce());
}

// The vignette's tint is white, in the cells the operator reads: the strong
// group presets brighten or darken a grey picture's corners without a cast.
TEST_F(RawAdjustTest, TheVignettePresetsKeepAGreyPictureGrey) {
  CRawModuleValueContainer values;
  CRawModuleGroupData groups(values, RawModuleDefaultData());
  groups.CreateBuiltInPresets();
  picture.assign(picture.size(), 30000);
  const struct {
    const char* preset;
    bool brighter;
  } cases[] = {{"RAWPreset eGRP_DISTORTION Randlicht stark aufhellen", true},
               {"RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    const CRawModuleGroupData::SGroupPreset* preset = nullptr;
    for (const CRawModuleGroupData::SGroupPreset& p : groups.GetPresets(eGRP_DISTORTION))
      if (p.strName == QLatin1String(c.preset)) preset = &p;
    ASSERT_NE(preset, nullptr);
    blocks.calls.clear();
    const std::vector<uint16_t> out = Develop(preset->sData.Values);
    ASSERT_EQ(blocks.Names(), std::vector<std::string>{"MP_calcPixelVignette"});
    for (size_t i = 0; i < out.size(); i += 3) {
      ASSERT_EQ(out[i], out[i + 1]) << "pixel " << i / 3;
      ASSERT_EQ(out[i], out[i + 2]) << "pixel " << i / 3;
    }
    const int centre = out[(size_t(H / 2) * W + W / 2) * 3];
    for (const int corner : {int(out[0]), int(out[(size_t(H) * W - 1) * 3])}) {
      if (c.brighter) EXPECT_GT(corner, centre + 5000);
      else EXPECT_LT(corner + 5000, centre);
    }
  }
}

TEST_F(RawAdjustTest, BrillianceMixesTheImageBeforeTheStepBackIn) {
  const float b = 0.49f;
  const std::vector<uint16_t> developed = Develop(With(D::eEXPOSE_BRILLIANCE, b));
  ASSERT_EQ(blocks.Names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
  MP_Params p = RunBlock();
  const float a = MP_UI_GetAverageLuminance(float(W), float(H), picture.data());
  p.p[0][0] = std::pow(a, 1.5f) * b;
  p.p[1][1] = 100;
  EXPECT_FLOAT_EQ(blocks.calls[0].params.p[0][0], p.p[0][0]);
  std::vector<uint16_t> direct = picture;
  IPPKernelRunner().executeKernel("MP_calcPixelWeighedBW", W, H, direct.data(), direct.data(), 6, 6, &p, -1, 0, 0,
                                  true, true);
  const int w = int(std::sqrt(b) * 16384.0f);  // 0.7 of the step
  for (size_t i = 0; i < direct.size(); ++i)
    direct[i] = uint16_t((int64_t(picture[i]) * (16384 - w) + int64_t(direct[i]) * w) >> 14);
  EXPECT_EQ(developed, direct);
}

TEST_F(RawAdjustTest, StepsLeaveEachOthersCellsAndScaleWithThePreview) {
  // White balance writes cells 2..4 of row 0 after the temperature step
  // wrote cell 0; geometry writes no layer row over the vignette's.
  D::ValueBlock b = With(D::eWHITEBALANCE_TEMPERATURE, 0.6f);
  b.SetValue(D::eWHITEBALANCE_BLUE, 0.8f);
  b.SetValue(D::eDISTORTION_VIGNETTE, 0.75f);
  b.SetValue(D::eDISTORTION_LENS, 0.6f);
  b.SetValue(D::eDISTORTION_ZOOM, 0.4f);
  b.SetFlag(D::eDISTORTION_AUTOFIT, true);
  Develop(b);
  ASSERT_EQ(blocks.Names(), (std::vector<std::string>{"MP_calcPixelColorTemperature", "MP_calcPixelWhitebalance",
                                                      "MP_calcPixelVignette", "MP_calcPixelRAWGeometry"}));
  const MP_Params& wb = blocks.calls[1].params;
  EXPECT_FLOAT_EQ(wb.p[0][0], 0.6f);
  EXPECT_FLOAT_EQ(wb.p[0][4], 0.8f);
  EXPECT_FLOAT_EQ(wb.p[1][0], 0.0f);  // its layer row
  const MP_Params& vignette = blocks.calls[2].params;
  EXPECT_NEAR(vignette.p[0][0], 0.5f + 0.35f * std::pow(0.5f, 1.5f), 1e-6f);
  const MP_Params& geometry = blocks.calls[3].params;
  EXPECT_NEAR(geometry.p[4][0], -0.1f, 1e-6f);
  EXPECT_EQ(geometry.p[8][0], 1.0f);
  EXPECT_FLOAT_EQ(geometry.p[9][2], 0.5f);
  EXPECT_EQ(geometry.p[5][1], 100.0f);  // the vignette's layer row stays

  // On a quarter-size buffer s = 0.25: noise at s^0.5, erosion at s.
  series.m_iWidth = 4 * W;
  series.m_iHeight = 4 * H;
  blocks.calls.clear();
  D::ValueBlock q = With(D::eDENOISE_NOISE, 0.5f);
  q.SetValue(D::eDENOISE_QUALITY, 1.0f);
  q.SetValue(D::eDENOISE_ERODE, 0.4f);
  Develop(q);
  ASSERT_EQ(blocks.calls.size(), 3u);
  EXPECT_FLOAT_EQ(blocks.calls[0].params.previewscalingfactor, 0.25f);
  EXPECT_FLOAT_EQ(blocks.calls[0].params.p[0][0], std::pow(0.5f, 1.2f) * 0.5f);
  EXPECT_FLOAT_EQ(blocks.calls[0].params.p[1][0], 1.0f);
  EXPECT_FLOAT_EQ(blocks.calls[1].params.p[1][0], 0.5f);
  EXPECT_FLOAT_EQ(blocks.calls[2].params.p[0][0], 0.1f);
}

TEST_F(RawAdjustTest, ProgressRangesFollowTheWeightsAndLuminanceWeightsAreAppliedThrice) {
  D::ValueBlock b = With(D::eEXPOSE_EV, 0.6f);  // weight 131.2
  b.SetValue(D::eFX_SEPIA, 0.5f);               // weight 10.2
  std::vector<uint16_t> out(picture.size());
  series.CalcRAWAdjustOnBuffer(b, W, H, picture.data(), out.data(), 22, 0.5f, 0.5f, 2.0f);
  ASSERT_EQ(blocks.calls.size(), 2u);
  const float total = 0.001f + 131.2f + 10.2f;
  EXPECT_EQ(blocks.calls[0].step, 22);
  EXPECT_FLOAT_EQ(blocks.calls[0].base, 0.5f);
  EXPECT_FLOAT_EQ(blocks.calls[0].scale, 0.5f * 131.2f / total);
  EXPECT_FLOAT_EQ(blocks.calls[1].base, 0.5f + 131.2f / (total * 2.0f));
  EXPECT_FLOAT_EQ(blocks.calls[1].scale, 0.5f * 10.2f / total);
  EXPECT_TRUE(SettingsWeightsInForce());
  blocks.calls.clear();
  Develop(b);
  EXPECT_EQ(blocks.calls[0].step, -1);
}

TEST_F(RawAdjustTest, TheProtectMaskBlendsTheDevelopmentWithTheImageBeforeIt) {
  D::ValueBlock b = With(D::eEXPOSE_EV, 0.7f);
  const std::vector<uint16_t> unmasked = Develop(b);
  // A mask with no value set mixes the image with itself.
  D::ValueBlock only = Neutral();
  only.iProtectEffect = 29;
  EXPECT_EQ(Develop(only), picture);
  // The centre vignette lets the development show by the mask: every value
  // lies between the image before and the development, and both occur.
  b.iProtectEffect = 29;
  blocks.calls.clear();
  const std::vector<uint16_t> masked = Develop(b);
  EXPECT_EQ(blocks.calls.size(), 1u);
  for (size_t i = 0; i < masked.size(); ++i) {
    ASSERT_GE(masked[i], std::min(picture[i], unmasked[i])) << i;
    ASSERT_LE(masked[i], std::max(picture[i], unmasked[i])) << i;
  }
  EXPECT_NE(masked, unmasked);
  EXPECT_NE(masked, picture);
  // Showing the mask runs no step; a code without a recipe masks nothing.
  b.iProtectShow = 1;
  blocks.calls.clear();
  Develop(b);
  EXPECT_TRUE(blocks.calls.empty());
  // A code without a recipe leaves the mask open: the development shows
  // (at 16383 / 16384 of its weight, so within 3 of it).
  b.iProtectShow = 0;
  b.iProtectEffect = 130;
  const std::vector<uint16_t> open = Develop(b);
  for (size_t i = 0; i < open.size(); ++i) ASSERT_LE(std::abs(int(open[i]) - int(unmasked[i])), 3) << i;
  b.iProtectEffect = 0;
  b.iProtectShow = 1;
  EXPECT_EQ(Develop(b), picture);
}

// Every recipe builds its mask beside the image: without the show switch the
// image stays as it was and the set keeps a copy of it; the first call of a
// pair never paints.
TEST_F(RawAdjustTest, EveryProtectMaskCodeKeepsTheImageUnlessShown) {
  for (int code = 0; code <= 122; ++code) {
    std::vector<uint16_t> image = picture;
    series.CalcAdjustmentMasks(image.data(), W, H, W, H, 0, code, 0.05f);
    ASSERT_EQ(image, picture) << code;
    if (code == 0) continue;
    ASSERT_NE(MP_UI_GetOperatorMaskRGB(), nullptr) << code;
    EXPECT_EQ(std::memcmp(MP_UI_GetOperatorMaskRGB(), picture.data(), picture.size() * 2), 0) << code;
  }
  MP_UI_ReleaseOperatorMaskBuffer(1);
}

TEST_F(RawAdjustTest, TheSeriesDevelopsItsRealExposuresAndRemakesTheSyntheticOnes) {
  CExposure* master = Made(W, H);
  CExposure* second = Made(W, H, 0.5f);
  CExposure* dark = Made(W, H, 0.1f);
  CExposure* flat = Made(W, H, 0.8f);
  dark->Dark = true;
  flat->Flat = true;
  series.m_vExposures = {master, second, dark, flat};
  series.m_pMaster = master;
  master->Master = true;
  auto* synthetic = new CExposure;
  ASSERT_TRUE(synthetic->MakeSynthetic(master, 0.5f));
  series.m_vExposures.push_back(synthetic);
  const std::vector<uint16_t> darkBefore = Full(dark), flatBefore = Full(flat);
  const std::vector<uint16_t> masterBefore = Full(master), secondBefore = Full(second);

  const D::ValueBlock b = With(D::eEXPOSE_EV, 0.6f);
  series.RawDevelop(b);
  int developed = 0;
  for (const SCall& c : blocks.calls) developed += c.name == "MP_calcPixelExposureValue";
  EXPECT_EQ(developed, 2);
  EXPECT_EQ(titled.titles,
            (QStringList{QStringLiteral("RAW-Entwicklung 1/2"), QStringLiteral("RAW-Entwicklung 2/2")}));
  std::vector<float> values;
  for (const SMessage& m : titled.messages)
    if (m.uiStepId == 22 && m.strText.isEmpty()) values.push_back(m.fValue);
  EXPECT_NE(std::find(values.begin(), values.end(), 0.5f), values.end());
  EXPECT_EQ(values.back(), 1.0f);

  // The master as the chain develops it, its preview resampled from it.
  std::vector<uint16_t> expected(masterBefore.size());
  series.CalcRAWAdjustOnBuffer(b, W, H, masterBefore.data(), expected.data(), -1, 0, 1, 1);
  EXPECT_EQ(Full(master), expected);
  std::vector<uint16_t> preview(Preview(master).size());
  MP_MT_zoomPictureRect(float(W / 2), float(H / 2), float(W / 2), float(W), float(H), 0, 0, float(W), float(H),
                        expected.data(), preview.data());
  EXPECT_EQ(Preview(master), preview);
  EXPECT_NE(Full(second), secondBefore);
  EXPECT_EQ(Full(dark), darkBefore);
  EXPECT_EQ(Full(flat), flatBefore);
  EXPECT_EQ(Full(synthetic), Full(master));  // remade at the master's own exposure
}

// --- The development on load --------------------------------------------------------------

class RawAdjustOnLoadTest : public RawAdjustTest {
 protected:
  std::vector<uint16_t> DevelopOnLoad(const D::ValueBlock& values, int w = W, int h = H) {
    std::vector<uint16_t> image = Picture(w, h);
    CExposureSeries::CalcRAWAdjustOnBufferStatic(values, w, h, image.data(), image.data(), std::nullopt, 22, 0, 1,
                                                 1);
    return image;
  }
};

TEST_F(RawAdjustOnLoadTest, ValuesOfStepsALoadDoesNotTakeLeaveTheImageAsItIs) {
  const struct {
    int id;
    float value;
  } cases[] = {{D::eDENOISE_GAPFILL, 0.6f},  {D::eFX_STYLE_ORTON, 0.7f},      {D::eDENOISE_SHARPEN_ADAPTIVE, 0.5f},
               {D::eCOLOREXCHANGE_RG, 0.4f}, {D::eEXPOSE_HISTOGRAM_EQ, 0.5f}, {D::ePALETTE_LUM_RED, 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    blocks.calls.clear();
    MP_UI_SetProgress(0.3f);
    EXPECT_EQ(DevelopOnLoad(With(c.id, c.value)), picture);
    EXPECT_TRUE(blocks.calls.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
  }
}

TEST_F(RawAdjustOnLoadTest, TheProtectHeadIsNotReadAndTheScaleIsAlwaysOne) {
  const D::ValueBlock plain = With(D::eEXPOSE_EV, 0.7f);
  D::ValueBlock shown = plain;
  shown.iProtectEffect = 29;
  shown.iProtectShow = 1;
  const std::vector<uint16_t> developed = DevelopOnLoad(plain);
  EXPECT_NE(developed, picture);
  EXPECT_EQ(DevelopOnLoad(shown), developed);
  EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);

  // A series four times as large changes nothing: a half-size image gets
  // the cells of a full-size one.
  series.m_iWidth = 4 * W;
  series.m_iHeight = 4 * H;
  D::ValueBlock q = With(D::eDENOISE_NOISE, 0.5f);
  q.SetValue(D::eDENOISE_QUALITY, 1.0f);
  q.SetValue(D::eDENOISE_ERODE, 0.4f);  // erosion is not run on load
  blocks.calls.clear();
  DevelopOnLoad(q, W / 2, H / 2);
  const std::vector<SCall> half = blocks.calls;
  blocks.calls.clear();
  DevelopOnLoad(q);
  ASSERT_EQ(half.size(), 2u);
  ASSERT_EQ(blocks.calls.size(), 2u);
  for (size_t i = 0; i < half.size(); ++i) {
    EXPECT_EQ(half[i].params.previewscalingfactor, 1.0f);
    EXPECT_EQ(std::memcmp(half[i].params.p, blocks.calls[i].params.p, sizeof half[i].params.p), 0) << i;
  }
}

// Each value set alone runs on load the steps of the full chain that a load
// takes, with the same cells; where no other step differs the images are
// equal bit for bit. The plain colour palette stands in for the HSL one.
TEST_F(RawAdjustOnLoadTest, EveryStepALoadTakesEqualsTheSameStepOfTheFullChain) {
  static const std::set<int> skipped = {9,  10, 11, 17, 30, 36, 52, 53, 61, 62,
                                        64, 66, 72, 73, 74, 75, 76, 77, 78, 101};
  std::set<int> covered;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) {
    const float n = D::NeutralValue(id);
    const D::ValueBlock b = With(id, n > 0.6f ? n - 0.3f : n + 0.3f);
    SCOPED_TRACE(D::GetFloatValueName(id).toStdString() + " " + std::to_string(id));
    std::vector<int> expectedSteps;
    for (int s : RawActiveSteps(b))
      if (!skipped.count(s)) expectedSteps.push_back(s);
    blocks.calls.clear();
    const std::vector<uint16_t> full = Develop(b);
    const std::vector<SCall> fullCalls = blocks.calls;
    blocks.calls.clear();
    const std::vector<uint16_t> onLoad = DevelopOnLoad(b);
    ASSERT_EQ(blocks.calls.size(), expectedSteps.size());
    const std::vector<SRawAdjustStep>& steps = RawAdjustSteps();
    size_t f = 0;
    bool same = expectedSteps.size() == fullCalls.size();
    for (size_t i = 0; i < expectedSteps.size(); ++i) {
      const int number = expectedSteps[i];
      covered.insert(number);
      while (f < fullCalls.size() && fullCalls[f].name != steps[size_t(number - 1)].op) ++f;
      ASSERT_LT(f, fullCalls.size());
      EXPECT_EQ(blocks.calls[i].name, number == 51 ? "MP_calcPixelColorPalette" : steps[size_t(number - 1)].op);
      EXPECT_EQ(std::memcmp(blocks.calls[i].params.p, fullCalls[f].params.p, sizeof fullCalls[f].params.p), 0);
      same = same && number != 51;
      ++f;
    }
    if (same) {
      EXPECT_EQ(onLoad, full);
    }
  }
  std::set<int> taken;
  for (int s = 1; s <= 102; ++s)
    if (!skipped.count(s)) taken.insert(s);
  EXPECT_EQ(covered, taken);
}
