#include "support/engine_state_guard.h"

#include <array>
#include <cstring>

#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/dispatcher.h"

namespace {

// The cells with an accessor pair. A cell is written back only when it
// changed: some setters print a line whatever the log switch says.
struct SIntCell {
  int (*get)();
  void (*set)(int);
};
struct SFloatCell {
  float (*get)();
  void (*set)(float);
};

constexpr SIntCell kIntCells[] = {
    {&MP_UI_GetLogging, &MP_UI_SetLogging},
    {&MP_UI_GetCancelRequest, &MP_UI_SetCancelRequest},
    {&MP_UI_GetCalcForceMode, &MP_UI_SetCalcForceMode},
    {&MP_UI_GetKeepBuffers, &MP_UI_SetKeepBuffers},
    // Panorama and preview flags.
    {&MP_UI_GetPanoramaMode, &MP_UI_SetPanoramaMode},
    {&MP_UI_GetPanoramaSeries, &MP_UI_SetPanoramaSeries},
    {&MP_UI_GetPreviewCancelRequest, &MP_UI_SetPreviewCancelRequest},
    {&MP_UI_GetRealtimePreviewRunning, &MP_UI_SetRealtimePreviewRunning},
    {&MP_UI_GetPreviewGenerationState, &MP_UI_SetPreviewGenerationState},
    // Operator defaults and switches.
    {&MP_UI_GetVideoFrameNr, &MP_UI_SetVideoFrameNr},
    {&MP_UI_GetVideoResolutionModulo, &MP_UI_SetVideoResolutionModulo},
    {&MP_UI_GetMaxPixelPerKernelPack, &MP_UI_SetMaxPixelPerKernelPack},
    {&MP_UI_GetPrecalcSmooth, &MP_UI_SetPrecalcSmooth},
    {&MP_UI_GetGeometryMaskMode, &MP_UI_SetGeometryMaskMode},
    {&MP_UI_GetTM3dLevel, &MP_UI_SetTM3dLevel},
    {&MP_UI_GetTonemappingMultipleMode, &MP_UI_SetTonemappingMultipleMode},
    {&MP_UI_GetFilmTypePrePost, &MP_UI_SetFilmTypePrePost},
    {&MP_UI_GetStencilActive, &MP_UI_SetStencilActive},
    {&MP_UI_GetColorModuleActive, &MP_UI_SetColorModuleActive},
    {&MP_UI_GetColorModuleWindowOpen, &MP_UI_SetColorModuleWindowOpen},
    // Series, file and GUI mode switches.
    {&MP_UI_GetSeriesModeFlag, &MP_UI_SetSeriesModeFlag},
    {&MP_UI_GetAutoDeGhost, &MP_UI_SetAutoDeGhost},
    {&MP_UI_GetDeGhostLocalMethod, &MP_UI_SetDeGhostLocalMethod},
    {&MP_UI_GetCompressionLevel, &MP_UI_SetCompressionLevel},
    {&MP_UI_GetCompressData, &MP_UI_SetCompressData},
    {&MP_UI_GetMultiThreadCompression, &MP_UI_SetMultiThreadCompression},
    {&MP_UI_GetUndoStored, &MP_UI_SetUndoStored},
    {&MP_UI_GetHistoryEnabled, &MP_UI_SetHistoryEnabled},
    {&MP_UI_GetDisplayQuality, &MP_UI_SetDisplayQuality},
    {&MP_UI_GetShowLimits, &MP_UI_SetShowLimits},
    {&MP_UI_GetExposureEditMode, &MP_UI_SetExposureEditMode},
    {&MP_UI_GetPickerMarkerSize, &MP_UI_SetPickerMarkerSize},
    {&MP_UI_GetCalculationRunning, &MP_UI_SetCalculationRunning},
    {&MP_UI_GetBatchMode, &MP_UI_SetBatchMode},
    {&MP_UI_GetClickUpdate, &MP_UI_SetClickUpdate},
    {&MP_UI_GetExternalOpenActive, &MP_UI_SetExternalOpenActive},
    {&MP_UI_GetSaveProjectQuery, &MP_UI_SetSaveProjectQuery},
    {&MP_UI_GetRawDevelopmentOnLoad, &MP_UI_SetRawDevelopmentOnLoad},
    {&MP_UI_GetToolWindowOpen, &MP_UI_SetToolWindowOpen},
    {&MP_UI_GetToolWindowModal, &MP_UI_SetToolWindowModal},
    {&MP_UI_GetThemeColor1, &MP_UI_SetThemeColor1},
};

constexpr SFloatCell kFloatCells[] = {
    {&MP_UI_GetKernelExponent, &MP_UI_SetKernelExponent},
    {&MP_UI_GetUnitKernelMultiplier, &MP_UI_SetUnitKernelMultiplier},
    {&MP_UI_GetCPULoopStepMultiplier, &MP_UI_SetCPULoopStepMultiplier},
    {&MP_UI_GetTMEdgeProtectMul, &MP_UI_SetTMEdgeProtect},
    {&MP_UI_GetAnimCount, &MP_UI_SetAnimCount},
    {&MP_UI_GetVideoDuration, &MP_UI_SetVideoDuration},
    {&MP_UI_GetScalingFactor, &MP_UI_SetScalingFactor},
    {&MP_UI_GetViewGamma, &MP_UI_SetViewGamma},
    {&MP_UI_GetFloatConversionEV, &MP_UI_SetFloatConversionEV},
    {&MP_UI_GetPreviewGenerationProgress, &MP_UI_SetPreviewGenerationProgress},
    {&MP_UI_GetPreviewGenerationTime, &MP_UI_SetPreviewGenerationTime},
};

// Plain globals: the alignment settings (the quality presets write them),
// the sharpen and painting switches and the dispatcher's progress triple.
int* const kIntGlobals[] = {
    &MP_align_mtb_size,
    &MP_align_skip_on_no_change,
    &MP_align_use_self_congruence,
    &MP_align_pass_reduce,
    &MP_align_zoom_predict_direction,
    &MP_align_scroll_abtastrate,
    &MP_align_zoom_steps,
    &MP_align_zoom_centersteps,
    &MP_align_zoom_abtastrate,
    &MP_align_rotate_anglesteps,
    &MP_align_rotate_centersteps,
    &MP_align_rotate_abtastrate,
    &MP_align_rotate_singleskip,
    &MP_align_zoom_singleskip,
    &MP_align_score_border_percent,
    &MP_align_score_abtastrate,
    &MP_align_match_abtastrate,
    &MP_align_scroll_steplimit,
    &MP_align_scroll_searchsteps,
    &MP_align_scroll_repeatlimit,
    &MP_align_series_level,
    &MP_sharpen_radius,
    &MP_sharpen_level,
    &MP_align_refine,
    &MP_painting_mode,
    &g_iProgressStepId,
};
float* const kFloatGlobals[] = {
    &MP_def_pic_min_equality,
    &MP_align_minimum_improvement,
    &MP_def_pic_percentil_for_equal,
    &MP_align_scroll_radius,
    &MP_align_zoom_percent,
    &MP_align_zoom_centerspan,
    &MP_align_rotate_maxangle,
    &MP_align_rotate_centerspan,
    &MP_align_zoom_span_factor,
    &MP_align_series_threshold,
    &g_fProgressBase,
    &g_fProgressScale,
};

constexpr int kModes = 4;  // calculation modes 0..3, each with its memory limit

std::vector<MP_RegisteredOperator> Registered() {
  std::vector<MP_RegisteredOperator> list(size_t(MP_ListRegisteredOperators(nullptr, 0)));
  list.resize(size_t(MP_ListRegisteredOperators(list.data(), int(list.size()))));
  return list;
}

const MP_RegisteredOperator* Find(const std::vector<MP_RegisteredOperator>& list, const char* name) {
  for (const MP_RegisteredOperator& r : list)
    if (std::strcmp(r.name, name) == 0) return &r;
  return nullptr;
}

void Register(const MP_RegisteredOperator& r) {
  if (r.passCountDriver) MP_TryRegisterPassCountOperator(r.name, r.passCountDriver);
  else MP_TryRegisterOperator(r.name, r.driver);
}

// The name dispatcher's drivers as they were: a test that registers every
// operator (or takes one back) leaves the next test the registry it found.
void RestoreRegistry(const std::vector<MP_RegisteredOperator>& was) {
  for (const MP_RegisteredOperator& now : Registered()) {
    const MP_RegisteredOperator* old = Find(was, now.name);
    if (old && old->driver == now.driver && old->passCountDriver == now.passCountDriver) continue;
    if (now.passCountDriver) MP_TryRegisterPassCountOperator(now.name, nullptr);
    else MP_TryRegisterOperator(now.name, nullptr);
    if (old) Register(*old);
  }
  const std::vector<MP_RegisteredOperator> now = Registered();
  for (const MP_RegisteredOperator& old : was)
    if (!Find(now, old.name)) Register(old);
}

}  // namespace

struct CEngineStateGuard::SSnapshot {
  std::array<int, std::size(kIntCells)> ints{};
  std::array<float, std::size(kFloatCells)> floats{};
  std::array<int, std::size(kIntGlobals)> intGlobals{};
  std::array<float, std::size(kFloatGlobals)> floatGlobals{};
  int threads = 0;
  int calcMode = 0;
  std::array<double, kModes> memory{};
  float luminance[3]{};
  float progress = 0.0f;
  MP_StencilMatchSettings stencil{};
  std::vector<MP_RegisteredOperator> registry;
  std::array<bool, MP_AI_SLOTS> models{};
  std::array<const void*, MP_TEXTURE_SLOTS> textures{};
};

CEngineStateGuard::CEngineStateGuard() : m_pSnapshot(std::make_unique<SSnapshot>()) {
  SSnapshot& s = *m_pSnapshot;
  for (size_t i = 0; i < std::size(kIntCells); ++i) s.ints[i] = kIntCells[i].get();
  for (size_t i = 0; i < std::size(kFloatCells); ++i) s.floats[i] = kFloatCells[i].get();
  for (size_t i = 0; i < std::size(kIntGlobals); ++i) s.intGlobals[i] = *kIntGlobals[i];
  for (size_t i = 0; i < std::size(kFloatGlobals); ++i) s.floatGlobals[i] = *kFloatGlobals[i];
  s.threads = MP_UI_GetIdealThreadCount();
  s.calcMode = MP_UI_GetCalcMode();
  for (int m = 0; m < kModes; ++m) s.memory[size_t(m)] = MP_UI_GetMaxMemAllocSize(m);
  MP_UI_GetLuminanceWeights(&s.luminance[0], &s.luminance[1], &s.luminance[2]);
  s.progress = MP_UI_GetProgress();
  s.stencil = MP_StencilMatch;
  s.registry = Registered();
  for (int k = 0; k < MP_AI_SLOTS; ++k) s.models[size_t(k)] = MP_UI_IsAIBufferLoaded(k) != 0;
  for (int k = 0; k < MP_TEXTURE_SLOTS; ++k) s.textures[size_t(k)] = MP_UI_GetTexturePixels(k);
}

CEngineStateGuard::~CEngineStateGuard() { restore(); }

void CEngineStateGuard::restore() const {
  const SSnapshot& s = *m_pSnapshot;
  for (size_t i = 0; i < std::size(kIntCells); ++i)
    if (kIntCells[i].get() != s.ints[i]) kIntCells[i].set(s.ints[i]);
  for (size_t i = 0; i < std::size(kFloatCells); ++i)
    if (kFloatCells[i].get() != s.floats[i]) kFloatCells[i].set(s.floats[i]);
  for (size_t i = 0; i < std::size(kIntGlobals); ++i) *kIntGlobals[i] = s.intGlobals[i];
  for (size_t i = 0; i < std::size(kFloatGlobals); ++i) *kFloatGlobals[i] = s.floatGlobals[i];
  if (MP_UI_GetIdealThreadCount() != s.threads) MP_SetEngineThreadCount(s.threads);
  // The limits first: the mode falls back to one whose limit is above 0.
  for (int m = 0; m < kModes; ++m)
    if (MP_UI_GetMaxMemAllocSize(m) != s.memory[size_t(m)]) MP_UI_SetMaxMemAllocSize(m, s.memory[size_t(m)]);
  if (MP_UI_GetCalcMode() != s.calcMode) MP_UI_SetCalcMode(s.calcMode);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  if (r != s.luminance[0] || g != s.luminance[1] || b != s.luminance[2])
    MP_UI_SetLuminanceWeights(s.luminance[0], s.luminance[1], s.luminance[2]);
  if (MP_UI_GetProgress() != s.progress) {
    MP_UI_ResetProgress();
    MP_UI_SetProgress(s.progress);
  }
  MP_StencilMatch = s.stencil;
  RestoreRegistry(s.registry);
  // A model a test loaded goes again (one it released cannot come back).
  for (int k = 0; k < MP_AI_SLOTS; ++k)
    if (!s.models[size_t(k)] && MP_UI_IsAIBufferLoaded(k)) MP_UI_ReleaseAIBuffer(k);
  // So does a texture it installed: a later engine start in the same process
  // clears the table without freeing, which would lose it.
  for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
    if (const void* now = MP_UI_GetTexturePixels(k); now && now != s.textures[size_t(k)]) MP_UI_ReleaseTexture(k);
}

void EngineStateListener::OnTestSuiteStart(const ::testing::TestSuite&) {
  m_guards.push_back(std::make_unique<CEngineStateGuard>());
}
void EngineStateListener::OnTestSuiteEnd(const ::testing::TestSuite&) {
  if (!m_guards.empty()) m_guards.pop_back();
}
void EngineStateListener::OnTestStart(const ::testing::TestInfo&) {
  m_guards.push_back(std::make_unique<CEngineStateGuard>());
}
void EngineStateListener::OnTestEnd(const ::testing::TestInfo&) {
  if (!m_guards.empty()) m_guards.pop_back();
}

void InstallEngineStateListener() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EngineStateListener);
}
