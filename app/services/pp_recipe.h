#pragma once
// A render recipe: everything a run of an operator chain reads besides the
// chain and its image. The post-processing dock fills its part (film type and
// its place, intensity, virtual detail, LUT, network, panorama mode, the tool
// windows' switches, multiple tone mapping, kernel exponent), the processing
// controller the main window's (stencils, colour module, selective paint),
// the options' (mask mode, luminance weights, tone-mapping iterations,
// calculation mode) and the series, all on the GUI thread. A run reads
// nothing of the windows and no engine cell a window sets: it sets the
// engine's cells its operators read from the recipe when it starts, so the
// interactive render and the batch thread work from the same value.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "colormodule/cm_effects.h"

class IPostProcessingSeries;

// Number of floats of one film-type record.
inline constexpr int PP_FILMTYPE_VALUES = 25;

// The LUT panel's adjustment controls, as relative slider positions 0..1
// (the colour-tone colour space as the combo index). Defaults are neutral.
struct SLUTAdjustments {
  float intensity = 1.0f, brightness = 0.5f, contrast = 0.5f, saturation = 0.5f;
  float compression = 0.0f, whitepoint = 1.0f, blackpoint = 0.0f;
  float balanceShadows = 0.5f, balanceLights = 0.5f;
  float balanceRed = 0.5f, balanceGreen = 0.5f, balanceBlue = 0.5f;
  float balanceColortemp = 0.35385185f, balanceHue = 0.5f, balanceRybHue = 0.5f;
  float shadowRed = 0.5f, shadowGreen = 0.5f, shadowBlue = 0.5f;
  float shadowColortemp = 0.35385185f, shadowHue = 0.5f, shadowRybHue = 0.5f;
  float lightRed = 0.5f, lightGreen = 0.5f, lightBlue = 0.5f;
  float lightColortemp = 0.35385185f, lightHue = 0.5f, lightRybHue = 0.5f;
  int colortoneColorspace = 0;
  // Red, yellow, green, cyan, blue, purple: hue, saturation, value, contrast.
  std::array<float, 24> colortone = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                     0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  float protectLights = 0.0f, protectMidtones = 0.0f, protectShadows = 0.0f;
  float protectSaturation = 0.0f, protectSkin = 0.0f, protectSky = 0.0f, protectOrganic = 0.0f;
};

// The adjusted LUT: `source` (N^3 entries) with the adjustments applied into
// `destination`, as the pipeline's LUT step and the LUT exports compute it.
void CalcAdjustedLUT(int N, const float* source, float* destination, const SLUTAdjustments& a);

// The stencil painter's list: count, then five arrays of fractions 0..1.
inline constexpr int PP_MAX_STENCILS = 500;
struct SStencilList {
  int iCount = 0;
  float afValues[5][PP_MAX_STENCILS] = {};
};

// The post-processing dock's part; the defaults are a dock with neutral panels.
struct SPPDockValues {
  // Film type: item data of the combo box (0 none), intensity and graining
  // slider positions, and the chosen film type's record (none when undefined).
  int iFilmType = 0;
  float fFilmTypeIntensity = 1.0f;
  float fFilmTypeGrain = 0.0f;
  std::optional<std::array<float, PP_FILMTYPE_VALUES>> filmTypeRecord;
  // Post-processing intensity slider position; 0.5 is neutral.
  float fIntensity = 0.5f;
  // Virtual detail: mask mode (item data), bit i for category button i + 1,
  // and the eight slider positions, strength first.
  int iVirtualDetailMaskMode = 0;
  uint32_t uiVirtualDetailCategories = 0;
  std::array<float, 8> afVirtualDetailValues{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  // LUT: the table (iLUTSize^3 RGB entries) and the buffer the run writes the
  // adjusted table into, which the LUT exports read; both are the dock's
  // and live as long as it does.
  bool bLUTActive = false;
  int iLUTSize = 0;
  const float* pLUT = nullptr;
  float* pLUTAdjusted = nullptr;
  int iLUTLayerMode = 0;
  SLUTAdjustments lutAdjustments;
  // Network panel: active, intensity and its protect-mask mode (item data).
  bool bNNActive = false;
  float fNNIntensity = 1.0f;
  int iNetworkMaskMode = 0;
  // The film type before the chain (0) or after it (1).
  int iFilmTypePrePost = 1;
  // Panorama mode: the operators join the picture's left and right edges.
  bool bPanoramaMode = false;
  // Multiple tone mapping: 0 daylight, 1 dusk, 2 night.
  int iTonemappingMultipleMode = 0;
  // The tool windows' switches: the stencil painter's corrections and the
  // colour module applied, and the colour module's window open (its picture
  // goes without the LUT).
  bool bStencilActive = true;
  bool bColorModuleActive = false;
  bool bColorModuleWindowOpen = false;
  // The kernel exponent of the run's operator blocks: the engine's, at
  // least 3.5 while a slider plays in real time.
  float fKernelExponent = 4.0f;
};

// The main window's part.
struct SPPWindowValues {
  // The stencil painter's list as it stood (null: no painter).
  std::shared_ptr<const SStencilList> stencils;
  // The colour module's calculation record with its active layers (none
  // without a colour module).
  std::optional<SCMCalcParams> colorModule;
  // Applies the selective painter's masks to an image in place; false when
  // there are none (image untouched). Empty: no painter. GUI thread only.
  std::function<bool(uint16_t* image, int width, int height)> selectivePaint;
};

struct SPPRenderValues {
  SPPDockValues dock;
  SPPWindowValues window;
  // The options' mask mode (index of "mask/vrmode") and luminance weights
  // (none: the engine's weights stay as they are).
  int iMaskMode = 0;
  std::optional<std::array<float, 3>> luminanceWeights;
  // The options' tone-mapping iterations (0..20) and the calculation mode
  // they force (MP_CALCMODE_NONE: a device where the picture fits, else the
  // processor; MP_CALCMODE_CPU: the processor).
  int iTM3dLevel = 0;
  int iCalcForceMode = 0;
  // The series the run belongs to: its depth map and the masks of its local
  // adjustments (none: no depth map, no masks).
  IPostProcessingSeries* pSeries = nullptr;
  // The frame of a video being rendered (0: none, or its first).
  int iVideoFrameNr = 0;
};

// A recipe of the dock's part alone: no tool windows, the options' defaults.
inline SPPRenderValues DockRecipe(const SPPDockValues& dock) {
  SPPRenderValues values;
  values.dock = dock;
  return values;
}
