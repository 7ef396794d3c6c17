#pragma once
// One doubling's passes: the render's lookup tables, the alias passes
// (patch-method, denoise and quality variants), the gamma-pass driver (one
// pass per gamma curve, or one pass applying all curves per block) and the
// two matching launchers, which build the patch list and start the matching
// tasks in packs of rows.

#include <cstdint>

// Reflection count R, second value and blend depth P of a patch type 0..39.
struct SRPatchTypeValues {
  int rows;
  int typeValue;
  int blend;
};
inline constexpr int SR_PATCH_TYPES = 40;
SRPatchTypeValues MP_SR_PatchTypeValues(int patchtype);

// Gamma exponents of the G curves of a pass (G a power of two, 2..256).
void MP_SR_GammaExponents(int G, float* e);

// Fills the distance power, metric and patch-method tables from the settings.
void MP_SR_CalcRenderTables();

// Largest patch-metric count (SRpm, SRpmt) that the quality aliases reach.
int MP_SR_MaxQualityMetric();

// One symmetry pass of a doubling: every patch-method, denoise and quality
// variant handed to the gamma-pass driver; with a stack each variant is moved
// into it after it ran.
void CalcSuperResolution_doCalc(int it, int m, int build, uint32_t* stack, uint16_t* image, int w, int h,
                                int searchtype, int patchtype, int shift, int progressId, float progressBase,
                                float progressSpan);

void CalcSuperResolution_doGammaPasses(int it, int m, int build, uint16_t* image, int w, int h, int searchtype,
                                       int patchtype, int shift, int progressId, float progressBase,
                                       float progressSpan);

void SuperResolution(int it, int m, int build, int searchtype, int R, int typeValue, int P, uint16_t* image, int w,
                     int h, int shift, int progressId, float progressBase, float progressSpan);

void SuperResolutionGammas(int it, int m, int firstCurve, int lastCurve, int build, int searchtype, int R,
                           int typeValue, int P, uint16_t* image, int w, int h, int shift, int progressId,
                           float progressBase, float progressSpan);

// Packs and tasks per pack of the launchers (E engine threads); the gamma
// launcher's count is rounded up to a multiple of E.
int MP_SR_PackCount(int H, int E);
int MP_SR_TasksPerPack(int E, int64_t pixels);
int MP_SR_GammaTasksPerPack(int E, int64_t pixels, int packs);

// Extra shift of the channel shortcut while the alias passes move every
// pass into a stack (0 otherwise): the difference a shortcut adds stands for
// one symmetry pass's share of the stacked average.
extern int g_srShortcutShift;
