// Parameter cells: start up sets every cell with a start up value; start up leaves cells without
// start up value; start up prints its two lines whatever the log switch; setters clamp as
// documented; de ghost local method prints whatever the log switch; edge protection of na n takes
// the start values; edge protection derives its exponent; progress never falls until reset; video
// position and size ratio; preview reduction halves until the picture fits. Random generator:
// follows the linear congruential recurrence. Theme colours: shades and accent blend.
#include "core/parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/progress.h"
#include "core/taskpool.h"

namespace {

struct IntCellCase {
  const char* name;
  int (*get)();
  int startup;
};

struct FloatCellCase {
  const char* name;
  float (*get)();
  float startup;
};

// Every cell with a start-up value, as the parameter interface lists it.
const IntCellCase kIntStartup[] = {
    {"loop step", MP_UI_GetLoopStep, 1},
    {"video frame", MP_UI_GetVideoFrameNr, 0},
    {"video resolution modulo", MP_UI_GetVideoResolutionModulo, 2},
    {"panorama mode", MP_UI_GetPanoramaMode, 0},
    {"pre-smoothing", MP_UI_GetPrecalcSmooth, 0},
    {"geometry mask mode", MP_UI_GetGeometryMaskMode, 0},
    {"TM3d level", MP_UI_GetTM3dLevel, 0},
    {"multiple tone mapping", MP_UI_GetTonemappingMultipleMode, 0},
    {"film type pre/post", MP_UI_GetFilmTypePrePost, 1},
    {"stencil active", MP_UI_GetStencilActive, 1},
    {"second AI denoise pass", MP_UI_GetDeNoiseAISecondPass, 0},
    {"preview reduction", MP_UI_GetPreviewReduction, 1},
    {"auto de-ghost", MP_UI_GetAutoDeGhost, 1},
    {"de-ghost running", MP_UI_GetDeGhostRunning, 0},
    {"forced HDR recalc", MP_UI_GetForceHDRRecalc, 0},
    {"compression level", MP_UI_GetCompressionLevel, 1},
    {"compress data", MP_UI_GetCompressData, 1},
    {"multi-threaded compression", MP_UI_GetMultiThreadCompression, 1},
    {"panorama series", MP_UI_GetPanoramaSeries, 0},
    {"undo stored", MP_UI_GetUndoStored, 0},
    {"history", MP_UI_GetHistoryEnabled, 1},
    {"display quality", MP_UI_GetDisplayQuality, 0},
    {"show limits", MP_UI_GetShowLimits, 0},
    {"real-time preview running", MP_UI_GetRealtimePreviewRunning, 0},
    {"exposure edit mode", MP_UI_GetExposureEditMode, 0},
    {"picker marker size", MP_UI_GetPickerMarkerSize, 4},
    {"calculation running", MP_UI_GetCalculationRunning, 0},
    {"batch mode", MP_UI_GetBatchMode, 0},
    {"preview generation state", MP_UI_GetPreviewGenerationState, 0},
    {"click update", MP_UI_GetClickUpdate, 1},
    {"external open", MP_UI_GetExternalOpenActive, 0},
    {"save project query", MP_UI_GetSaveProjectQuery, 1},
    {"RAW development on load", MP_UI_GetRawDevelopmentOnLoad, 1},
    {"tool window open", MP_UI_GetToolWindowOpen, 0},
    {"tool window modal", MP_UI_GetToolWindowModal, 0},
    {"progress-bar delay", MP_UI_GetProgressBarUpdateDelayTime, 250},
    {"theme colour 1", MP_UI_GetThemeColor1, 0x2E2E2E},
};

const FloatCellCase kFloatStartup[] = {
    {"kernel exponent", MP_UI_GetKernelExponent, 4.0f},
    {"unit kernel multiplier", MP_UI_GetUnitKernelMultiplier, 0.5f},
    {"CPU loop-step multiplier", MP_UI_GetCPULoopStepMultiplier, 0.65f},
    {"video fps", MP_UI_GetVideoFPS, 30.0f},
    {"preview megapixels", MP_UI_GetPreviewMegapixels, 1.0f},
    {"latitude exponent", MP_UI_GetOptimizeLatitudeExponent, 1.7f},
    {"view gamma", MP_UI_GetViewGamma, 2.2f},
};

// Cells without a start-up value: start-up must leave them as they are.
struct KeptIntCase {
  const char* name;
  void (*set)(int);
  int (*get)();
};
const KeptIntCase kKeptInts[] = {
    {"pixels per kernel pack", MP_UI_SetMaxPixelPerKernelPack, MP_UI_GetMaxPixelPerKernelPack},
    {"colour module active", MP_UI_SetColorModuleActive, MP_UI_GetColorModuleActive},
    {"colour module window", MP_UI_SetColorModuleWindowOpen, MP_UI_GetColorModuleWindowOpen},
    {"series mode", MP_UI_SetSeriesModeFlag, MP_UI_GetSeriesModeFlag},
    {"preview cancel", MP_UI_SetPreviewCancelRequest, MP_UI_GetPreviewCancelRequest},
};
struct KeptFloatCase {
  const char* name;
  void (*set)(float);
  float (*get)();
};
const KeptFloatCase kKeptFloats[] = {
    {"anim count", MP_UI_SetAnimCount, MP_UI_GetAnimCount},
    {"video duration", MP_UI_SetVideoDuration, MP_UI_GetVideoDuration},
    {"scaling factor", MP_UI_SetScalingFactor, MP_UI_GetScalingFactor},
    {"preview generation progress", MP_UI_SetPreviewGenerationProgress, MP_UI_GetPreviewGenerationProgress},
    {"preview generation time", MP_UI_SetPreviewGenerationTime, MP_UI_GetPreviewGenerationTime},
    {"float conversion EV", MP_UI_SetFloatConversionEV, MP_UI_GetFloatConversionEV},
};

struct IntClampCase {
  const char* name;
  void (*set)(int);
  int (*get)();
  int in;
  int stored;
};
const IntClampCase kIntClamps[] = {
    {"compression -3", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, -3, 0},
    {"compression 9", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 9, 5},
    {"compression 3", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 3, 3},
    {"video frame -5", MP_UI_SetVideoFrameNr, MP_UI_GetVideoFrameNr, -5, 0},
    {"video frame 7", MP_UI_SetVideoFrameNr, MP_UI_GetVideoFrameNr, 7, 7},
    {"TM3d -1", MP_UI_SetTM3dLevel, MP_UI_GetTM3dLevel, -1, 0},
    {"TM3d 40", MP_UI_SetTM3dLevel, MP_UI_GetTM3dLevel, 40, 40},
    {"panorama mode unchanged", MP_UI_SetPanoramaMode, MP_UI_GetPanoramaMode, -17, -17},
    {"preview state unchanged", MP_UI_SetPreviewGenerationState, MP_UI_GetPreviewGenerationState, 9, 9},
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct FloatClampCase {
  const char* name;
  void (*set)(float);
  float (*get)();
  float in;
  float stored;
};
const FloatClampCase kFloatClamps[] = {
    {"gamma 0", MP_UI_SetViewGamma, MP_UI_GetViewGamma, 0.0f, 0.01f},
    {"gamma 12", MP_UI_SetViewGamma, MP_UI_GetViewGamma, 12.0f, 9.99f},
    {"gamma 1.8", MP_UI_SetViewGamma, MP_UI_GetViewGamma, 1.8f, 1.8f},
    {"scaling 1.5", MP_UI_SetScalingFactor, MP_UI_GetScalingFactor, 1.5f, 1.0f},
    {"scaling -1", MP_UI_SetScalingFactor, MP_UI_GetScalingFactor, -1.0f, 0.0f},
    {"EV 40", MP_UI_SetFloatConversionEV, MP_UI_GetFloatConversionEV, 40.0f, 31.0f},
    {"EV -2", MP_UI_SetFloatConversionEV, MP_UI_GetFloatConversionEV, -2.0f, 0.0f},
    {"kernel exponent unchanged", MP_UI_SetKernelExponent, MP_UI_GetKernelExponent, -7.5f, -7.5f},
    // NaN fails every comparison of a clamp: it takes the cell's start value
    // (start-up value, else initial value).
    {"gamma NaN", MP_UI_SetViewGamma, MP_UI_GetViewGamma, kNaN, 2.2f},
    {"scaling NaN", MP_UI_SetScalingFactor, MP_UI_GetScalingFactor, kNaN, 1.0f},
    {"EV NaN", MP_UI_SetFloatConversionEV, MP_UI_GetFloatConversionEV, -kNaN, 1.0f},
    {"kernel exponent NaN", MP_UI_SetKernelExponent, MP_UI_GetKernelExponent, kNaN, 4.0f},
    {"CPU loop-step multiplier NaN", MP_UI_SetCPULoopStepMultiplier, MP_UI_GetCPULoopStepMultiplier, kNaN, 0.65f},
    {"video duration NaN", MP_UI_SetVideoDuration, MP_UI_GetVideoDuration, kNaN, 0.0f},
    {"gamma infinity", MP_UI_SetViewGamma, MP_UI_GetViewGamma, kInf, 9.99f},
};

// Runs the cell start-up with its unconditional log lines captured.
std::string InitCells() {
  testing::internal::CaptureStdout();
  MP_InitParameterCells();
  return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(ParameterCells, StartUpSetsEveryCellWithAStartUpValue) {
  for (const auto& c : kIntClamps) c.set(c.in + 1);  // disturb
  MP_UI_SetKernelExponent(1.0f);
  MP_UI_SetViewGamma(5.0f);
  MP_UI_SetThemeColor1(0x123456);
  InitCells();
  for (const auto& c : kIntStartup) EXPECT_EQ(c.get(), c.startup) << c.name;
  for (const auto& c : kFloatStartup) EXPECT_FLOAT_EQ(c.get(), c.startup) << c.name;

  int passes = -1;
  float exponent = 0, factor = 0, s[10];
  for (float& v : s) v = -1.0f;
  MP_UI_GetIterTMSettings(&passes, &exponent, &factor, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7],
                          &s[8], &s[9]);
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(exponent, 3.0f);
  EXPECT_EQ(factor, 1.0f);
  for (float v : s) EXPECT_EQ(v, 0.0f);
  // Null out-pointers are skipped.
  MP_UI_GetIterTMSettings(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
}

TEST(ParameterCells, StartUpLeavesCellsWithoutStartUpValue) {
  for (const auto& c : kKeptInts) c.set(3);
  for (const auto& c : kKeptFloats) c.set(0.75f);
  InitCells();
  for (const auto& c : kKeptInts) EXPECT_EQ(c.get(), 3) << c.name;
  for (const auto& c : kKeptFloats) EXPECT_EQ(c.get(), 0.75f) << c.name;
  MP_UI_SetPreviewCancelRequest(0);
  MP_UI_SetScalingFactor(1.0f);
}

TEST(ParameterCells, StartUpPrintsItsTwoLinesWhateverTheLogSwitch) {
  const int saved = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  const std::string out = InitCells();
  MP_UI_SetLogging(saved);
  EXPECT_EQ(out,
            "MP_UI_SetVideoResolutionModulo(2) \r\n"
            "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n");
}

TEST(ParameterCells, SettersClampAsDocumented) {
  for (const auto& c : kIntClamps) {
    c.set(c.in);
    EXPECT_EQ(c.get(), c.stored) << c.name;
  }
  for (const auto& c : kFloatClamps) {
    c.set(c.in);
    EXPECT_EQ(c.get(), c.stored) << c.name;
  }
  InitCells();
  MP_UI_SetScalingFactor(1.0f);
  MP_UI_SetFloatConversionEV(1.0f);
}

TEST(ParameterCells, DeGhostLocalMethodPrintsWhateverTheLogSwitch) {
  const int saved = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  testing::internal::CaptureStdout();
  MP_UI_SetDeGhostLocalMethod(3);
  const std::string out = testing::internal::GetCapturedStdout();
  MP_UI_SetLogging(saved);
  EXPECT_EQ(out, "DeGhostLocalMethod: 3\n");
  EXPECT_EQ(MP_UI_GetDeGhostLocalMethod(), 3);
  MP_UI_SetDeGhostLocalMethod(0);
}

TEST(ParameterCells, EdgeProtectionOfNaNTakesTheStartValues) {
  MP_UI_SetTMEdgeProtect(1.0f);
  MP_UI_SetTMEdgeProtect(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
  EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
}

TEST(ParameterCells, EdgeProtectionDerivesItsExponent) {
  MP_UI_SetTMEdgeProtect(0.0f);
  EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
  EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
  MP_UI_SetTMEdgeProtect(1.0f);
  EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
  MP_UI_SetTMEdgeProtect(0.0f);
}

TEST(ParameterCells, ProgressNeverFallsUntilReset) {
  MP_UI_ResetProgress();
  MP_UI_SetProgress(0.5f);
  MP_UI_SetProgress(0.3f);
  EXPECT_EQ(MP_UI_GetProgress(), 0.5f);
  MP_UI_SetProgress(2.0f);
  EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
  MP_UI_ResetProgress();
  MP_UI_SetProgress(0.3f);
  EXPECT_EQ(MP_UI_GetProgress(), 0.3f);
  MP_UI_ResetProgress();
}

TEST(RandomGenerator, FollowsTheLinearCongruentialRecurrence) {
  MP_SetRandomSeed(0);
  EXPECT_EQ(MP_GetRandom(), 38);  // state 2531011
  EXPECT_EQ(MP_GetRandom(), 7719);

  // Stepping keeps only the 15-bit output as the new state.
  MP_SetRandomSeed(0);
  MP_StepRandom();  // state 38
  EXPECT_EQ(MP_GetRandom(), int(((38u * 214013u + 2531011u) >> 16) & 0x7FFF));
  EXPECT_EQ(int(((38u * 214013u + 2531011u) >> 16) & 0x7FFF), 162);

  // Indexed streams are independent of the global one and of each other.
  MP_SetRandomSeedIndexed(0, 0);
  MP_SetRandomSeedIndexed(1023, 0);
  MP_SetRandomSeed(12345);
  EXPECT_EQ(MP_GetRandomIndexed(0), 38);
  EXPECT_EQ(MP_GetRandomIndexed(0), 7719);
  EXPECT_EQ(MP_GetRandomIndexed(1023), 38);
  // Out-of-range streams do nothing and give 0.
  MP_SetRandomSeedIndexed(1024, 5);
  MP_SetRandomSeedIndexed(-1, 5);
  EXPECT_EQ(MP_GetRandomIndexed(1024), 0);
  EXPECT_EQ(MP_GetRandomIndexed(-1), 0);
}

TEST(ParameterCells, VideoPositionAndSizeRatio) {
  InitCells();
  MP_UI_SetVideoFrameNr(60);
  EXPECT_EQ(MP_UI_GetVideoPosInSeconds(), 2.0f);
  MP_UI_SetVideoFrameNr(0);
  EXPECT_EQ(MP_CalcSizeRatio(1000, 500, 250, 100), 0.25f);
  EXPECT_EQ(MP_CalcSizeRatio(300, 600, 1200, 100), 2.0f);
}

TEST(ParameterCells, PreviewReductionHalvesUntilThePictureFits) {
  struct Case {
    int w, h, storedBefore, outW, outH, factor;
  };
  const Case cases[] = {
      {40000, 20000, 1, 20000, 10000, 2},
      {20000, 30000, 1, 10000, 15000, 2},  // 600000000 pixels: above the limit once
      {1000, 800, 4, 1000, 800, 1},        // fits: factor back to 1
      {100000, 100000, 1, 12500, 12500, 8},
  };
  for (const Case& c : cases) {
    int w = -1, h = -1;
    MP_UI_CalcPreviewReduction(c.w, c.h, &w, &h);
    EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    EXPECT_EQ(MP_UI_GetPreviewReduction(), c.factor) << c.w << "x" << c.h;
  }
  // Tiny pictures keep the stored factor.
  MP_UI_CalcPreviewReduction(40000, 20000, nullptr, nullptr);
  int w = 0, h = 0;
  MP_UI_CalcPreviewReduction(16, 16, &w, &h);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 16);
  EXPECT_EQ(MP_UI_GetPreviewReduction(), 2);
  InitCells();
}

TEST(ThemeColours, ShadesAndAccentBlend) {
  InitCells();
  EXPECT_EQ(MP_UI_GetThemeColorShade(100), (53 << 16) | (53 << 8) | 53);
  EXPECT_EQ(MP_UI_GetThemeColorShade(2000), 0xFFFFFF);
  EXPECT_EQ(MP_UI_GetThemeColorShade(-5), 0);
  EXPECT_EQ(MP_UI_GetAccentBlendColor(), (192 << 16) | (106 << 8) | 41);

  MP_UI_SetThemeColor5(0x8F8F8F);  // 143 per channel
  EXPECT_EQ(MP_UI_GetThemeColor5Shade(0), 0x474747);
  EXPECT_EQ(MP_UI_GetThemeColor5Shade(2), 0xD6D6D6);  // 143 * 150 / 100 = 214
  EXPECT_EQ(MP_UI_GetThemeColor5Shade(3), 0xFFFFFF);
  EXPECT_EQ(MP_UI_GetThemeColor5Shade(1), 0x8F8F8F);
}
