#include "core/parameters.h"

#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "mp_params.h"

namespace {

// ---------------------------------------------------------------------------
// The cells as data: initial value (program start), start-up value (or none)
// and the range a setter clamps to. Atomics with relaxed order: the GUI thread
// writes while worker threads read, and a late value is fine.

enum IntCell : int {
  kLoopStep,
  kVideoFrameNr,
  kVideoResolutionModulo,
  kPanoramaMode,
  kMaxPixelPerKernelPack,
  kPrecalcSmooth,
  kGeometryMaskMode,
  kTM3dLevel,
  kTonemappingMultipleMode,
  kFilmTypePrePost,
  kStencilActive,
  kColorModuleActive,
  kColorModuleWindowOpen,
  kDeNoiseAISecondPass,
  kPreviewReduction,
  kSeriesModeFlag,
  kAutoDeGhost,
  kDeGhostLocalMethod,
  kDeGhostRunning,
  kForceHDRRecalc,
  kCompressionLevel,
  kCompressData,
  kMultiThreadCompression,
  kPanoramaSeries,
  kUndoStored,
  kHistoryEnabled,
  kDisplayQuality,
  kShowLimits,
  kRealtimePreviewRunning,
  kPreviewCancelRequest,
  kExposureEditMode,
  kPickerMarkerSize,
  kCalculationRunning,
  kBatchMode,
  kPreviewGenerationState,
  kClickUpdate,
  kExternalOpenActive,
  kSaveProjectQuery,
  kRawDevelopmentOnLoad,
  kToolWindowOpen,
  kToolWindowModal,
  kProgressBarUpdateDelayTime,
  kRadiusDisplay,
  kHDRFloatFlag,
  kLoadTypeFlag,
  kPostProcessingFlag,
  kMainWindowStateA,
  kMainWindowStateB,
  kThemeColor1,
  kThemeColor2,
  kThemeColor3,
  kThemeColor4,
  kThemeColor5,
  kThemeColor6,
  kThemeColor7,
  kAccentColor,
  kIntCellCount
};

enum FloatCell : int {
  kKernelExponent,
  kUnitKernelMultiplier,
  kCPULoopStepMultiplier,
  kTMEdgeProtectMul,
  kTMEdgeProtectExp,
  kAnimCount,
  kVideoFPS,
  kVideoDuration,
  kPreviewMegapixels,
  kScalingFactor,
  kOptimizeLatitudeExponent,
  kViewGamma,
  kPreviewGenerationProgress,
  kPreviewGenerationTime,
  kLastSliderValue,
  kRealtimePreviewStepTime,
  kFloatConversionEV,
  kThemeFactor,
  kFloatCellCount
};

struct IntCellDef {
  IntCell cell;
  int initial;
  bool atStartup;  // start-up stores `startup`; otherwise the cell keeps its value
  int startup;
  int lo;
  int hi;
};

struct FloatCellDef {
  FloatCell cell;
  float initial;
  bool atStartup;
  float startup;
  float lo;
  float hi;
};

constexpr int kMinI = INT_MIN;
constexpr int kMaxI = INT_MAX;
constexpr float kMinF = -std::numeric_limits<float>::infinity();
constexpr float kMaxF = std::numeric_limits<float>::infinity();

// A cell with a start-up value starts the process with that value too.
constexpr IntCellDef Start(IntCell c, int v, int lo = kMinI, int hi = kMaxI) { return {c, v, true, v, lo, hi}; }
constexpr IntCellDef Keep(IntCell c, int initial, int lo = kMinI, int hi = kMaxI) {
  return {c, initial, false, 0, lo, hi};
}
constexpr FloatCellDef Start(FloatCell c, float v, float lo = kMinF, float hi = kMaxF) {
  return {c, v, true, v, lo, hi};
}
constexpr FloatCellDef StartFrom(FloatCell c, float initial, float v, float lo = kMinF, float hi = kMaxF) {
  return {c, initial, true, v, lo, hi};
}
constexpr FloatCellDef Keep(FloatCell c, float initial, float lo = kMinF, float hi = kMaxF) {
  return {c, initial, false, 0.0f, lo, hi};
}

constexpr IntCellDef kIntCells[] = {
    Start(kLoopStep, 1),
    Start(kVideoFrameNr, 0, 0),
    Start(kVideoResolutionModulo, 2),
    Start(kPanoramaMode, 0),
    Keep(kMaxPixelPerKernelPack, 8192),
    Start(kPrecalcSmooth, 0),
    Start(kGeometryMaskMode, 0),
    Start(kTM3dLevel, 0, 0),
    Start(kTonemappingMultipleMode, 0),
    Start(kFilmTypePrePost, 1),
    Start(kStencilActive, 1),
    Keep(kColorModuleActive, 0),
    Keep(kColorModuleWindowOpen, 0),
    Start(kDeNoiseAISecondPass, 0),
    Start(kPreviewReduction, 1),
    Keep(kSeriesModeFlag, 0),
    Start(kAutoDeGhost, 1),
    Keep(kDeGhostLocalMethod, 0),
    Start(kDeGhostRunning, 0),
    Start(kForceHDRRecalc, 0),
    Start(kCompressionLevel, 1, 0, 5),
    Start(kCompressData, 1),
    Start(kMultiThreadCompression, 1),
    Start(kPanoramaSeries, 0),
    Start(kUndoStored, 0),
    Start(kHistoryEnabled, 1),
    Start(kDisplayQuality, 0),
    Start(kShowLimits, 0),
    Start(kRealtimePreviewRunning, 0),
    Keep(kPreviewCancelRequest, 0),
    Start(kExposureEditMode, 0),
    Start(kPickerMarkerSize, 4),
    Start(kCalculationRunning, 0),
    Start(kBatchMode, 0),
    Start(kPreviewGenerationState, 0),
    Start(kClickUpdate, 1),
    Start(kExternalOpenActive, 0),
    Start(kSaveProjectQuery, 1),
    Start(kRawDevelopmentOnLoad, 1),
    Start(kToolWindowOpen, 0),
    Start(kToolWindowModal, 0),
    Start(kProgressBarUpdateDelayTime, 250),
    Keep(kRadiusDisplay, 0),
    Keep(kHDRFloatFlag, 0),
    Start(kLoadTypeFlag, 0),
    Keep(kPostProcessingFlag, 0),
    Start(kMainWindowStateA, 0),
    Start(kMainWindowStateB, 0),
    Start(kThemeColor1, 0x2E2E2E),
    Start(kThemeColor2, 0xFFFFFF),
    Keep(kThemeColor3, 0x2E2E2E),
    Keep(kThemeColor4, 0x5E5E5E),
    Keep(kThemeColor5, 0x8F8F8F),
    Keep(kThemeColor6, 0x9F9F9F),
    Keep(kThemeColor7, 0x3F3F3F),
    Keep(kAccentColor, 0xFF8528),
};

constexpr FloatCellDef kFloatCells[] = {
    Start(kKernelExponent, 4.0f),
    Start(kUnitKernelMultiplier, 0.5f),
    StartFrom(kCPULoopStepMultiplier, 0.5f, 0.65f),
    Keep(kTMEdgeProtectMul, 0.0f),
    Keep(kTMEdgeProtectExp, 1.0f),
    Keep(kAnimCount, 0.0f),
    Start(kVideoFPS, 30.0f),
    Keep(kVideoDuration, 0.0f),
    Start(kPreviewMegapixels, 1.0f),
    Keep(kScalingFactor, 1.0f, 0.0f, 1.0f),
    Start(kOptimizeLatitudeExponent, 1.7f),
    StartFrom(kViewGamma, 1.0f, 2.2f, 0.01f, 9.99f),
    Keep(kPreviewGenerationProgress, 0.0f),
    Keep(kPreviewGenerationTime, 0.0f),
    Keep(kLastSliderValue, 0.0f),
    Keep(kRealtimePreviewStepTime, 0.0f),
    Keep(kFloatConversionEV, 1.0f, 0.0f, 31.0f),
    Start(kThemeFactor, 0.0f),
};

constexpr bool TablesAreInCellOrder() {
  if (std::size(kIntCells) != kIntCellCount || std::size(kFloatCells) != kFloatCellCount) return false;
  for (int i = 0; i < kIntCellCount; ++i)
    if (kIntCells[i].cell != i) return false;
  for (int i = 0; i < kFloatCellCount; ++i)
    if (kFloatCells[i].cell != i) return false;
  return true;
}
static_assert(TablesAreInCellOrder(), "cell tables must list every cell once, in enum order");

template <std::size_t... I>
constexpr std::array<std::atomic<int>, sizeof...(I)> InitialInts(std::index_sequence<I...>) {
  return {{kIntCells[I].initial...}};
}
template <std::size_t... I>
constexpr std::array<std::atomic<float>, sizeof...(I)> InitialFloats(std::index_sequence<I...>) {
  return {{kFloatCells[I].initial...}};
}

constinit std::array<std::atomic<int>, kIntCellCount> g_ints =
    InitialInts(std::make_index_sequence<kIntCellCount>{});
constinit std::array<std::atomic<float>, kFloatCellCount> g_floats =
    InitialFloats(std::make_index_sequence<kFloatCellCount>{});

int Get(IntCell c) { return g_ints[c].load(std::memory_order_relaxed); }
float Get(FloatCell c) { return g_floats[c].load(std::memory_order_relaxed); }

void Put(IntCell c, int v) { g_ints[c].store(v, std::memory_order_relaxed); }
void Put(FloatCell c, float v) { g_floats[c].store(v, std::memory_order_relaxed); }

// Stores v clamped to the cell's range (the full range for unclamped cells).
void Set(IntCell c, int v) {
  const IntCellDef& d = kIntCells[c];
  Put(c, v < d.lo ? d.lo : (v > d.hi ? d.hi : v));
}
// NaN passes no comparison, so it would slip through any range: it takes the
// cell's start value (the start-up value, or the initial one without).
void Set(FloatCell c, float v) {
  const FloatCellDef& d = kFloatCells[c];
  if (std::isnan(v)) v = d.atStartup ? d.startup : d.initial;
  Put(c, d.lo > v ? d.lo : (v > d.hi ? d.hi : v));
}

// Iterative tone-mapping settings (no setter).
struct IterTMSettings {
  int passes;
  float exponent;
  float factor;
  float steps[10];
};
constexpr IterTMSettings kIterTMStartup = {4, 3.0f, 1.0f, {}};
IterTMSettings g_iterTM = kIterTMStartup;

// Random generators.
constexpr uint32_t kRandomInitial = 0x7F3DCB49u;
std::atomic<uint32_t> g_random{kRandomInitial};
uint32_t g_randomIndexed[MP_RANDOM_STREAMS] = {};

inline uint32_t RandomNext(uint32_t state) { return state * 214013u + 2531011u; }
inline int RandomOutput(uint32_t state) { return int((state >> 16) & 0x7FFFu); }

int Channel(int rgb, int shift) { return (rgb >> shift) & 0xFF; }
int Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

}  // namespace

MP_StencilMatchSettings MP_StencilMatch = {5, 0.75f, 1.0f, 0.25f};
int MP_sharpen_radius = 50;
int MP_sharpen_level = 93;
int MP_align_refine = 1;
int MP_painting_mode = 0;

void MP_InitParameterCells() {
  for (const IntCellDef& d : kIntCells)
    if (d.atStartup) Put(d.cell, d.startup);
  for (const FloatCellDef& d : kFloatCells)
    if (d.atStartup) Put(d.cell, d.startup);
  g_iterTM = kIterTMStartup;
  MP_align_refine = 1;
  MP_painting_mode = 0;
  MP_LogAlways("MP_UI_SetVideoResolutionModulo(%d) \r\n", Get(kVideoResolutionModulo));
  MP_LogAlways("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", Get(kProgressBarUpdateDelayTime));
}

// Operator defaults and switches.
void MP_SetBlockEngineSettings(MP_Params* params) {
  MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
  params->kernel_exponent = MP_UI_GetKernelExponent();
  params->loopstep = MP_UI_GetLoopStep();
}
int MP_UI_GetLoopStep() { return Get(kLoopStep); }
void MP_UI_SetKernelExponent(float v) { Set(kKernelExponent, v); }
float MP_UI_GetKernelExponent() { return Get(kKernelExponent); }
void MP_UI_SetUnitKernelMultiplier(float v) { Set(kUnitKernelMultiplier, v); }
float MP_UI_GetUnitKernelMultiplier() { return Get(kUnitKernelMultiplier); }
void MP_UI_SetCPULoopStepMultiplier(float v) { Set(kCPULoopStepMultiplier, v); }
float MP_UI_GetCPULoopStepMultiplier() { return Get(kCPULoopStepMultiplier); }
void MP_UI_SetTMEdgeProtect(float x) {
  Set(kTMEdgeProtectMul, x);
  Set(kTMEdgeProtectExp, 1.0f - powf(x, 0.4f) * 0.7f);
}
float MP_UI_GetTMEdgeProtectMul() { return Get(kTMEdgeProtectMul); }
float MP_UI_GetTMEdgeProtectExp() { return Get(kTMEdgeProtectExp); }
void MP_UI_SetAnimCount(float v) { Set(kAnimCount, v); }
float MP_UI_GetAnimCount() { return Get(kAnimCount); }
void MP_UI_SetVideoFrameNr(int v) { Set(kVideoFrameNr, v); }
int MP_UI_GetVideoFrameNr() { return Get(kVideoFrameNr); }
float MP_UI_GetVideoFPS() { return Get(kVideoFPS); }
void MP_UI_SetVideoDuration(float v) { Set(kVideoDuration, v); }
float MP_UI_GetVideoDuration() { return Get(kVideoDuration); }
void MP_UI_SetVideoResolutionModulo(int v) {
  Set(kVideoResolutionModulo, v);
  MP_LogAlways("MP_UI_SetVideoResolutionModulo(%d) \r\n", v);
}
int MP_UI_GetVideoResolutionModulo() { return Get(kVideoResolutionModulo); }
void MP_UI_SetPanoramaMode(int v) { Set(kPanoramaMode, v); }
int MP_UI_GetPanoramaMode() { return Get(kPanoramaMode); }
void MP_UI_SetMaxPixelPerKernelPack(int v) { Set(kMaxPixelPerKernelPack, v); }
int MP_UI_GetMaxPixelPerKernelPack() { return Get(kMaxPixelPerKernelPack); }
void MP_UI_SetPrecalcSmooth(int v) { Set(kPrecalcSmooth, v); }
int MP_UI_GetPrecalcSmooth() { return Get(kPrecalcSmooth); }
void MP_UI_SetGeometryMaskMode(int v) { Set(kGeometryMaskMode, v); }
int MP_UI_GetGeometryMaskMode() { return Get(kGeometryMaskMode); }
void MP_UI_SetTM3dLevel(int v) { Set(kTM3dLevel, v); }
int MP_UI_GetTM3dLevel() { return Get(kTM3dLevel); }
void MP_UI_SetTonemappingMultipleMode(int v) { Set(kTonemappingMultipleMode, v); }
int MP_UI_GetTonemappingMultipleMode() { return Get(kTonemappingMultipleMode); }
void MP_UI_SetFilmTypePrePost(int v) { Set(kFilmTypePrePost, v); }
int MP_UI_GetFilmTypePrePost() { return Get(kFilmTypePrePost); }
void MP_UI_SetStencilActive(int v) { Set(kStencilActive, v); }
int MP_UI_GetStencilActive() { return Get(kStencilActive); }
void MP_UI_SetColorModuleActive(int v) { Set(kColorModuleActive, v); }
int MP_UI_GetColorModuleActive() { return Get(kColorModuleActive); }
void MP_UI_SetColorModuleWindowOpen(int v) { Set(kColorModuleWindowOpen, v); }
int MP_UI_GetColorModuleWindowOpen() { return Get(kColorModuleWindowOpen); }
void MP_UI_GetIterTMSettings(int* passes, float* exponent, float* factor, float* s1, float* s2, float* s3,
                             float* s4, float* s5, float* s6, float* s7, float* s8, float* s9, float* s10) {
  if (passes) *passes = g_iterTM.passes;
  if (exponent) *exponent = g_iterTM.exponent;
  if (factor) *factor = g_iterTM.factor;
  float* steps[10] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
  for (int i = 0; i < 10; ++i)
    if (steps[i]) *steps[i] = g_iterTM.steps[i];
}
int MP_UI_GetDeNoiseAISecondPass() { return Get(kDeNoiseAISecondPass); }

// Image-series, file and preview settings.
float MP_UI_GetPreviewMegapixels() { return Get(kPreviewMegapixels); }
void MP_UI_SetScalingFactor(float v) { Set(kScalingFactor, v); }
float MP_UI_GetScalingFactor() { return Get(kScalingFactor); }

void MP_UI_CalcPreviewReduction(int w, int h, int* outW, int* outH) {
  // Tiny pictures keep the stored factor and never double it.
  const bool keepStored = w < 32 && h < 32;
  int factor = keepStored ? Get(kPreviewReduction) : 1;
  while (w > 32767 || h > 32767 || double(w) * double(h) > 536870911.0) {
    w /= 2;
    h /= 2;
    if (!keepStored) factor *= 2;
  }
  Put(kPreviewReduction, factor);
  if (outW) *outW = w;
  if (outH) *outH = h;
}
int MP_UI_GetPreviewReduction() { return Get(kPreviewReduction); }
float MP_UI_GetOptimizeLatitudeExponent() { return Get(kOptimizeLatitudeExponent); }
void MP_UI_SetSeriesModeFlag(int v) { Set(kSeriesModeFlag, v); }
int MP_UI_GetSeriesModeFlag() { return Get(kSeriesModeFlag); }
void MP_UI_SetAutoDeGhost(int v) { Set(kAutoDeGhost, v); }
int MP_UI_GetAutoDeGhost() { return Get(kAutoDeGhost); }
void MP_UI_SetDeGhostLocalMethod(int v) {
  Set(kDeGhostLocalMethod, v);
  MP_LogAlways("DeGhostLocalMethod: %d\n", v);
}
int MP_UI_GetDeGhostLocalMethod() { return Get(kDeGhostLocalMethod); }
int MP_UI_GetDeGhostRunning() { return Get(kDeGhostRunning); }
int MP_UI_GetForceHDRRecalc() { return Get(kForceHDRRecalc); }
void MP_UI_SetViewGamma(float v) { Set(kViewGamma, v); }
float MP_UI_GetViewGamma() { return Get(kViewGamma); }
void MP_UI_SetCompressionLevel(int v) { Set(kCompressionLevel, v); }
int MP_UI_GetCompressionLevel() { return Get(kCompressionLevel); }
void MP_UI_SetCompressData(int v) { Set(kCompressData, v); }
int MP_UI_GetCompressData() { return Get(kCompressData); }
void MP_UI_SetMultiThreadCompression(int v) { Set(kMultiThreadCompression, v); }
int MP_UI_GetMultiThreadCompression() { return Get(kMultiThreadCompression); }
void MP_UI_SetPanoramaSeries(int v) { Set(kPanoramaSeries, v); }
int MP_UI_GetPanoramaSeries() { return Get(kPanoramaSeries); }
void MP_UI_SetUndoStored(int v) { Set(kUndoStored, v); }
int MP_UI_GetUndoStored() { return Get(kUndoStored); }
void MP_UI_SetHistoryEnabled(int v) { Set(kHistoryEnabled, v); }
int MP_UI_GetHistoryEnabled() { return Get(kHistoryEnabled); }

// GUI mode switches.
void MP_UI_SetDisplayQuality(int v) { Set(kDisplayQuality, v); }
int MP_UI_GetDisplayQuality() { return Get(kDisplayQuality); }
void MP_UI_SetShowLimits(int v) { Set(kShowLimits, v); }
int MP_UI_GetShowLimits() { return Get(kShowLimits); }
void MP_UI_SetRealtimePreviewRunning(int v) { Set(kRealtimePreviewRunning, v); }
int MP_UI_GetRealtimePreviewRunning() { return Get(kRealtimePreviewRunning); }
void MP_UI_SetPreviewCancelRequest(int v) { Set(kPreviewCancelRequest, v); }
int MP_UI_GetPreviewCancelRequest() { return Get(kPreviewCancelRequest); }
void MP_UI_SetExposureEditMode(int v) { Set(kExposureEditMode, v); }
int MP_UI_GetExposureEditMode() { return Get(kExposureEditMode); }
void MP_UI_SetPickerMarkerSize(int v) { Set(kPickerMarkerSize, v); }
int MP_UI_GetPickerMarkerSize() { return Get(kPickerMarkerSize); }
void MP_UI_SetCalculationRunning(int v) { Set(kCalculationRunning, v); }
int MP_UI_GetCalculationRunning() { return Get(kCalculationRunning); }
void MP_UI_SetBatchMode(int v) { Set(kBatchMode, v); }
int MP_UI_GetBatchMode() { return Get(kBatchMode); }
void MP_UI_SetPreviewGenerationState(int v) { Set(kPreviewGenerationState, v); }
int MP_UI_GetPreviewGenerationState() { return Get(kPreviewGenerationState); }
void MP_UI_SetPreviewGenerationProgress(float v) { Set(kPreviewGenerationProgress, v); }
float MP_UI_GetPreviewGenerationProgress() { return Get(kPreviewGenerationProgress); }
void MP_UI_SetPreviewGenerationTime(float v) { Set(kPreviewGenerationTime, v); }
float MP_UI_GetPreviewGenerationTime() { return Get(kPreviewGenerationTime); }
void MP_UI_SetClickUpdate(int v) { Set(kClickUpdate, v); }
int MP_UI_GetClickUpdate() { return Get(kClickUpdate); }
void MP_UI_SetExternalOpenActive(int v) { Set(kExternalOpenActive, v); }
int MP_UI_GetExternalOpenActive() { return Get(kExternalOpenActive); }
void MP_UI_SetSaveProjectQuery(int v) { Set(kSaveProjectQuery, v); }
int MP_UI_GetSaveProjectQuery() { return Get(kSaveProjectQuery); }
void MP_UI_SetRawDevelopmentOnLoad(int v) { Set(kRawDevelopmentOnLoad, v); }
int MP_UI_GetRawDevelopmentOnLoad() { return Get(kRawDevelopmentOnLoad); }
void MP_UI_SetToolWindowOpen(int v) { Set(kToolWindowOpen, v); }
int MP_UI_GetToolWindowOpen() { return Get(kToolWindowOpen); }
void MP_UI_SetToolWindowModal(int v) { Set(kToolWindowModal, v); }
int MP_UI_GetToolWindowModal() { return Get(kToolWindowModal); }
int MP_UI_GetProgressBarUpdateDelayTime() { return Get(kProgressBarUpdateDelayTime); }

// Stored and never read.
void MP_UI_SetRadiusDisplay(int v) { Set(kRadiusDisplay, v); }
void MP_UI_SetLastSliderValue(float v) { Set(kLastSliderValue, v); }
void MP_UI_SetRealtimePreviewStepTime(float ms) { Set(kRealtimePreviewStepTime, ms); }
void MP_UI_SetHDRFloatFlag(int v) { Set(kHDRFloatFlag, v); }
void MP_UI_SetFloatConversionEV(float v) { Set(kFloatConversionEV, v); }
float MP_UI_GetFloatConversionEV() { return Get(kFloatConversionEV); }
void MP_UI_SetLoadTypeFlag(int v) { Set(kLoadTypeFlag, v); }
void MP_UI_SetPostProcessingFlag(int v) { Set(kPostProcessingFlag, v); }
void MP_UI_SetMainWindowStateA(int v) { Set(kMainWindowStateA, v); }
void MP_UI_SetMainWindowStateB(int v) { Set(kMainWindowStateB, v); }

// Theme colours.
void MP_UI_SetThemeColor1(int rgb) { Set(kThemeColor1, rgb); }
int MP_UI_GetThemeColor1() { return Get(kThemeColor1); }
void MP_UI_SetThemeColor2(int rgb) { Set(kThemeColor2, rgb); }
void MP_UI_SetThemeColor3(int rgb) { Set(kThemeColor3, rgb); }
void MP_UI_SetThemeColor4(int rgb) { Set(kThemeColor4, rgb); }
void MP_UI_SetThemeColor5(int rgb) { Set(kThemeColor5, rgb); }
void MP_UI_SetThemeColor6(int rgb) { Set(kThemeColor6, rgb); }
void MP_UI_SetThemeColor7(int rgb) { Set(kThemeColor7, rgb); }
void MP_UI_SetThemeFactor(float v) { Set(kThemeFactor, v); }

int MP_UI_GetAccentBlendColor() {
  const int a = Get(kAccentColor);
  const int t = Get(kThemeColor1);
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const int shift = 16 - 8 * i;
    c[i] = (70 * Channel(a, shift) + 30 * Channel(t, shift)) / 100;
  }
  return Rgb(c[0], c[1], c[2]);
}

int MP_UI_GetThemeColor5Shade(int mode) {
  const int t = Get(kThemeColor5);
  int percent;
  switch (mode) {
    case 0: return Rgb(Channel(t, 16) >> 1, Channel(t, 8) >> 1, Channel(t, 0) >> 1);
    case 2: percent = 150; break;
    case 3: percent = 300; break;
    default: return t;
  }
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const int v = Channel(t, 16 - 8 * i) * percent / 100;
    c[i] = v > 255 ? 255 : v;
  }
  return Rgb(c[0], c[1], c[2]);
}

int MP_UI_GetThemeColorShade(int level) {
  level = level < 0 ? 0 : (level > 1000 ? 1000 : level);
  const int t = Get(kThemeColor1);
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const int base = (Channel(t, 16 - 8 * i) + 60) * 50 / 100;
    const int v = base * level / 100;
    c[i] = v < 0 ? 0 : (v > 255 ? 255 : v);
  }
  return Rgb(c[0], c[1], c[2]);
}

// Random generators.
void MP_SetRandomSeed(int seed) { g_random.store(uint32_t(seed), std::memory_order_relaxed); }

int MP_GetRandom() {
  const uint32_t s = RandomNext(g_random.load(std::memory_order_relaxed));
  g_random.store(s, std::memory_order_relaxed);
  return RandomOutput(s);
}

void MP_StepRandom() {
  const uint32_t s = RandomNext(g_random.load(std::memory_order_relaxed));
  g_random.store(uint32_t(RandomOutput(s)), std::memory_order_relaxed);
}

void MP_SetRandomSeedIndexed(int index, int seed) {
  if (uint32_t(index) >= uint32_t(MP_RANDOM_STREAMS)) return;
  g_randomIndexed[index] = uint32_t(seed);
}

int MP_GetRandomIndexed(int index) {
  if (uint32_t(index) >= uint32_t(MP_RANDOM_STREAMS)) return 0;
  const uint32_t s = RandomNext(g_randomIndexed[index]);
  g_randomIndexed[index] = s;
  return RandomOutput(s);
}

// Video time and size ratio.
float MP_UI_GetVideoPosInSeconds() {
  const float fps = Get(kVideoFPS);
  return float(Get(kVideoFrameNr)) / (fps > 0.001f ? fps : 0.001f);
}

float MP_CalcSizeRatio(int w1, int h1, int w2, int h2) {
  const float a = float(w1 > h1 ? w1 : h1);
  const float b = float(w2 > h2 ? w2 : h2);
  return b / a;
}
