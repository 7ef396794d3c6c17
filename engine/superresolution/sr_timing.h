#pragma once
// The render's cumulative step timers: every step of the enlargement adds
// its milliseconds to the counter of its name; the render resets them at its
// start and prints them as its timing table at the end.

#include <cstdint>

enum SRTimer : int {
  SR_T_DeNoise,
  SR_T_Microdetail,
  SR_T_Brightness,
  SR_T_DeblurSharpen,
  SR_T_Color,
  SR_T_Grain,
  SR_T_MaskedGrain,
  SR_T_AllocPatchMemory,
  SR_T_ClearPatchMemory,
  SR_T_ClearThreadedPatchMemory,
  SR_T_CreateScaledBase,
  SR_T_CreateScaledMaterials,
  SR_T_CreateScaledTrainImages,
  SR_T_GammaTable,
  SR_T_GammaImages,
  SR_T_FlipImages,
  SR_T_MirrorImages,
  SR_T_RotateLeftImages,
  SR_T_RotateRightImages,
  SR_T_Stacking,
  SR_T_CreateMainPatchlist,
  SR_T_PreparePatchlist,
  SR_T_BaseAsTrainToPatchlist,
  SR_T_MaterialsToPatchlist,
  SR_T_TrainimagesToPatchlist,
  SR_T_SolidPatches,
  SR_T_CreatePatchClasses,
  SR_T_SolidPatchClasses,
  SR_T_LinearizePatchclassList,
  SR_T_MergeThreadedPatchlists,
  SR_T_CalcSuperResolutionPixel,
  SR_T_ColorNormalization,
  SR_TIMER_COUNT
};

// Row labels of the timing table, in table order.
inline constexpr const char* SRTimerLabels[SR_TIMER_COUNT] = {
    "DeNoise",
    "Microdetail",
    "Brightness",
    "Deblur-sharpen",
    "Color",
    "Grain",
    "MaskedGrain",
    "Alloc Patch Memory",
    "Clear Patch Memory",
    "Clear Threaded Patch Memory",
    "Create Scaled Base",
    "Create Scaled Materials",
    "Create Scaled TrainImages",
    "Gamma Table",
    "Gamma Images",
    "Flip Images",
    "Mirror Images",
    "RotateLeft Images",
    "RotateRight Images",
    "Stacking",
    "Create Main Patchlist",
    "Prepare Patchlist",
    "Base as Train to Patchlist",
    "Materials to Patchlist",
    "Trainimages to Patchlist",
    "Solid Patches",
    "Create Patch Classes",
    "Solid Patch Classes",
    "Linearize Patchclass List",
    "Merge Threaded Patchlists",
    "Calc Super-Resolution Pixel",
    "Color Normalization",
};

// Milliseconds per step; only the render's thread writes them.
extern double SRTimingCounters[SR_TIMER_COUNT];

inline void MP_SR_AddTime(SRTimer timer, double ms) { SRTimingCounters[timer] += ms; }
void MP_SR_ResetTimingCounters();

// Stage observer for measurement tools: when set, the render calls it on its
// own thread at every stage boundary of its timing table with the stage's
// name and the image as the stage leaves it (the work image for the passes
// before a doubling, else the result image at its working size). Null (the
// default) turns it off; it never changes the render.
using SRStageObserver = void (*)(void* user, const char* stage, const uint16_t* image, int width, int height);
void MP_SR_SetStageObserver(SRStageObserver observer, void* user);
void MP_SR_ObserveStage(const char* stage, const uint16_t* image, int width, int height);
