#pragma once
// Engine parameter cells: the ints and floats that the GUI, the series, the
// pipeline, the kernel runner and the operators exchange through small
// MP_UI_ accessors. Setters with a documented range clamp to it; all others
// store what they are given. Engine start-up sets every cell to its start-up
// value (MP_InitParameterCells).
//
// The cells are process-wide and lock-free: setters run on the GUI (or batch)
// thread, getters also on worker threads of a running job.

#include <cstdint>

struct MP_Params;

// Sets every cell that has a start-up value; cells without one keep what they
// hold. Prints the two unconditional start-up lines of the video resolution
// modulo and the progress-bar update delay. Called by MP_UI_InitEngine.
void MP_InitParameterCells();

// --- Operator defaults and operator switches --------------------------------
// The engine settings every operator block carries: the luminance weights,
// the kernel exponent and the loop step, written into `params`.
void MP_SetBlockEngineSettings(MP_Params* params);
int MP_UI_GetLoopStep();
void MP_UI_SetKernelExponent(float v);
float MP_UI_GetKernelExponent();
void MP_UI_SetUnitKernelMultiplier(float v);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetCPULoopStepMultiplier(float v);
float MP_UI_GetCPULoopStepMultiplier();
// Multiplier = x; exponent = 1 - powf(x, 0.4) * 0.7.
void MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
void MP_UI_SetAnimCount(float v);
float MP_UI_GetAnimCount();
void MP_UI_SetVideoFrameNr(int v);  // below 1 -> 0
int MP_UI_GetVideoFrameNr();
float MP_UI_GetVideoFPS();
void MP_UI_SetVideoDuration(float v);
float MP_UI_GetVideoDuration();
// Stores the value and prints "MP_UI_SetVideoResolutionModulo(%d) \r\n" whatever
// the log switch says.
void MP_UI_SetVideoResolutionModulo(int v);
int MP_UI_GetVideoResolutionModulo();
void MP_UI_SetPanoramaMode(int v);
int MP_UI_GetPanoramaMode();
void MP_UI_SetMaxPixelPerKernelPack(int v);
int MP_UI_GetMaxPixelPerKernelPack();
void MP_UI_SetPrecalcSmooth(int v);
int MP_UI_GetPrecalcSmooth();
// The pre-smoothing switched off while it lives, the setting put back after.
class MP_PrecalcSmoothPause {
 public:
  MP_PrecalcSmoothPause() : m_saved(MP_UI_GetPrecalcSmooth()) { MP_UI_SetPrecalcSmooth(0); }
  ~MP_PrecalcSmoothPause() { MP_UI_SetPrecalcSmooth(m_saved); }
  MP_PrecalcSmoothPause(const MP_PrecalcSmoothPause&) = delete;
  MP_PrecalcSmoothPause& operator=(const MP_PrecalcSmoothPause&) = delete;
  // Whether the pre-smoothing was on before.
  bool wasOn() const { return m_saved != 0; }

 private:
  int m_saved;
};
void MP_UI_SetGeometryMaskMode(int v);
int MP_UI_GetGeometryMaskMode();
void MP_UI_SetTM3dLevel(int v);  // negative -> 0
int MP_UI_GetTM3dLevel();
void MP_UI_SetTonemappingMultipleMode(int v);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetFilmTypePrePost(int v);
int MP_UI_GetFilmTypePrePost();
void MP_UI_SetStencilActive(int v);
int MP_UI_GetStencilActive();
void MP_UI_SetColorModuleActive(int v);
int MP_UI_GetColorModuleActive();
void MP_UI_SetColorModuleWindowOpen(int v);
int MP_UI_GetColorModuleWindowOpen();
// Iterative tone mapping: pass count, curve exponent, factor and ten step
// values. Null pointers are skipped.
void MP_UI_GetIterTMSettings(int* passes, float* exponent, float* factor, float* s1, float* s2, float* s3,
                             float* s4, float* s5, float* s6, float* s7, float* s8, float* s9, float* s10);
int MP_UI_GetDeNoiseAISecondPass();

// --- Image-series, file and preview settings ---------------------------------
float MP_UI_GetPreviewMegapixels();
void MP_UI_SetScalingFactor(float v);  // clamped to 0..1
float MP_UI_GetScalingFactor();
// Halves w and h until the GUI library can hold the picture (sides at most
// 32767, at most 536870911 pixels) and records the reduction factor.
void MP_UI_CalcPreviewReduction(int w, int h, int* outW, int* outH);
int MP_UI_GetPreviewReduction();
float MP_UI_GetOptimizeLatitudeExponent();
void MP_UI_SetSeriesModeFlag(int v);
int MP_UI_GetSeriesModeFlag();
void MP_UI_SetAutoDeGhost(int v);
int MP_UI_GetAutoDeGhost();
// Stores the method and prints "DeGhostLocalMethod: %d\n" whatever the log
// switch says.
void MP_UI_SetDeGhostLocalMethod(int v);
int MP_UI_GetDeGhostLocalMethod();
int MP_UI_GetDeGhostRunning();
int MP_UI_GetForceHDRRecalc();
void MP_UI_SetViewGamma(float v);  // clamped to 0.01..9.99
float MP_UI_GetViewGamma();
void MP_UI_SetCompressionLevel(int v);  // clamped to 0..5
int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressData(int v);
int MP_UI_GetCompressData();
void MP_UI_SetMultiThreadCompression(int v);
int MP_UI_GetMultiThreadCompression();
void MP_UI_SetPanoramaSeries(int v);
int MP_UI_GetPanoramaSeries();
void MP_UI_SetUndoStored(int v);
int MP_UI_GetUndoStored();
void MP_UI_SetHistoryEnabled(int v);
int MP_UI_GetHistoryEnabled();

// --- GUI mode switches read across windows ----------------------------------
void MP_UI_SetDisplayQuality(int v);
int MP_UI_GetDisplayQuality();
void MP_UI_SetShowLimits(int v);
int MP_UI_GetShowLimits();
void MP_UI_SetRealtimePreviewRunning(int v);
int MP_UI_GetRealtimePreviewRunning();
void MP_UI_SetPreviewCancelRequest(int v);
int MP_UI_GetPreviewCancelRequest();
void MP_UI_SetExposureEditMode(int v);
int MP_UI_GetExposureEditMode();
void MP_UI_SetPickerMarkerSize(int v);
int MP_UI_GetPickerMarkerSize();
void MP_UI_SetCalculationRunning(int v);
int MP_UI_GetCalculationRunning();
void MP_UI_SetBatchMode(int v);
int MP_UI_GetBatchMode();
void MP_UI_SetPreviewGenerationState(int v);  // 0 none, 1 browser previews, 2 gallery
int MP_UI_GetPreviewGenerationState();
void MP_UI_SetPreviewGenerationProgress(float v);
float MP_UI_GetPreviewGenerationProgress();
void MP_UI_SetPreviewGenerationTime(float v);
float MP_UI_GetPreviewGenerationTime();
void MP_UI_SetClickUpdate(int v);
int MP_UI_GetClickUpdate();
void MP_UI_SetExternalOpenActive(int v);
int MP_UI_GetExternalOpenActive();
void MP_UI_SetSaveProjectQuery(int v);
int MP_UI_GetSaveProjectQuery();
void MP_UI_SetRawDevelopmentOnLoad(int v);
int MP_UI_GetRawDevelopmentOnLoad();
void MP_UI_SetToolWindowOpen(int v);
int MP_UI_GetToolWindowOpen();
void MP_UI_SetToolWindowModal(int v);
int MP_UI_GetToolWindowModal();
int MP_UI_GetProgressBarUpdateDelayTime();  // milliseconds

// --- Cells that are stored and never read -------------------------------------
void MP_UI_SetRadiusDisplay(int v);
void MP_UI_SetLastSliderValue(float v);
void MP_UI_SetRealtimePreviewStepTime(float ms);
void MP_UI_SetHDRFloatFlag(int v);
void MP_UI_SetFloatConversionEV(float v);  // clamped to 0..31
float MP_UI_GetFloatConversionEV();
void MP_UI_SetLoadTypeFlag(int v);  // 0 integer, 1 floating-point source
void MP_UI_SetPostProcessingFlag(int v);
void MP_UI_SetMainWindowStateA(int v);
void MP_UI_SetMainWindowStateB(int v);

// --- Theme colours (0xRRGGBB) -------------------------------------------------
void MP_UI_SetThemeColor1(int rgb);
int MP_UI_GetThemeColor1();
void MP_UI_SetThemeColor2(int rgb);
void MP_UI_SetThemeColor3(int rgb);
void MP_UI_SetThemeColor4(int rgb);
void MP_UI_SetThemeColor5(int rgb);
void MP_UI_SetThemeColor6(int rgb);
void MP_UI_SetThemeColor7(int rgb);
void MP_UI_SetThemeFactor(float v);
// Per channel (70 * accent + 30 * theme colour 1) / 100.
int MP_UI_GetAccentBlendColor();
// Theme colour 5: mode 0 halves each channel, 2 scales by 1.5, 3 by 3 (at most
// 255), any other mode returns it unchanged.
int MP_UI_GetThemeColor5Shade(int mode);
// Theme colour 1 shaded: level 0..1000, per channel ((c + 60) * 50 / 100) *
// level / 100, clamped to 0..255.
int MP_UI_GetThemeColorShade(int level);

// --- Random generators --------------------------------------------------------
// One global 32-bit state (initially 0x7F3DCB49) and 1024 per-index states for
// bands or threads that need independent streams.
inline constexpr int MP_RANDOM_STREAMS = 1024;
void MP_SetRandomSeed(int seed);
int MP_GetRandom();  // 0..32767
// Advances the state and keeps only the 15-bit output as the new state.
void MP_StepRandom();
// Index 0..1023; any other index does nothing (seed) or returns 0 (get).
void MP_SetRandomSeedIndexed(int index, int seed);
int MP_GetRandomIndexed(int index);

// --- Video time and size ratio ----------------------------------------------
// Video frame number / max(frame rate, 0.001).
float MP_UI_GetVideoPosInSeconds();
// max(w2, h2) / max(w1, h1), as floats.
float MP_CalcSizeRatio(int w1, int h1, int w2, int h2);

// --- Settings the engine keeps for other subsystems ----------------------------
// Stencil-matching quality (samples per ray, inner and outer factor, ray
// density); start-up sets the level-1 values 5, 0.75, 1.0, 0.25.
struct MP_StencilMatchSettings {
  int samplesPerRay;
  float innerFactor;
  float outerFactor;
  float rayDensity;
};
extern MP_StencilMatchSettings MP_StencilMatch;

extern int MP_sharpen_radius;  // kernel-sharpen operators; start-up 50
extern int MP_sharpen_level;   // kernel-sharpen operators; start-up 93
extern int MP_align_refine;    // scroll pass refinement switch; start-up 1
extern int MP_painting_mode;   // de-ghosting, signed-map painting, brush spot; start-up 0
