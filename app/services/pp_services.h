#pragma once
// What the post-processing pipeline reads from the rest of the program: the
// post-processing dock's controls, the main window (with its stencil
// painter, colour module, statistics, timeline and image preview), the
// options window, the current image series and the kernel runner.
//
// Each interface's own implementation gives the state of a freshly started
// program, so presets load and runs work without any window. The app
// layer's service context (services/app_services.h) holds the owners.

#include <QString>

#include <array>
#include <cstdint>

struct MP_Params;
struct SCMCalcParams;

// --- Post-processing dock -----------------------------------------------------------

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

class IPostProcessingDockState {
 public:
  virtual ~IPostProcessingDockState();

  // True when the loaded operator definitions define the operator.
  virtual bool HasOperatorKernel(const QString& kernel) const;

  // Film type: item data of the combo box (0 none), intensity and graining
  // slider positions, and the record of a film type (null when undefined).
  virtual int GetFilmTypeIndex() const { return 0; }
  virtual float GetFilmTypeIntensity() const { return 1.0f; }
  virtual float GetFilmTypeGrain() const { return 0.0f; }
  virtual const float* GetFilmTypeRecord(int filmType) const { return nullptr; }

  // Post-processing intensity slider position; 0.5 is neutral.
  virtual float GetPPIntensity() const { return 0.5f; }

  // Mask modes (item data) of the network-mask and virtual-detail combo boxes.
  virtual int GetNetworkMaskMode() const { return 0; }
  virtual int GetVirtualDetailMaskMode() const { return 0; }
  // Bit i set when virtual-detail category button i + 1 is checked.
  virtual uint32_t GetVirtualDetailCategories() const { return 0; }
  // The eight virtual-detail slider positions, strength first.
  virtual std::array<float, 8> GetVirtualDetailValues() const;

  // LUT panel.
  virtual bool IsLUTActive() const { return false; }
  virtual int GetLUTSize() const { return 0; }
  virtual const float* GetLUTData() const { return nullptr; }
  virtual float* GetLUTCalcData() { return nullptr; }
  virtual int GetLUTLayerMode() const { return 0; }
  virtual SLUTAdjustments GetLUTAdjustments() const { return SLUTAdjustments(); }

  // Network panel.
  virtual bool IsNNActive() const { return false; }
  virtual float GetNNIntensity() const { return 1.0f; }
};

// --- Main window ------------------------------------------------------------------------

// The stencil painter's list: count, then five arrays of fractions 0..1.
inline constexpr int PP_MAX_STENCILS = 500;
struct SStencilList {
  int iCount = 0;
  float afValues[5][PP_MAX_STENCILS] = {};
};

class IPostProcessingMainWindow {
 public:
  virtual ~IPostProcessingMainWindow();
  virtual void centerPreviewOnce() {}
  virtual void enableSaveAction() {}
  // Counts one more change and returns the new count.
  virtual int incrementChangeCounter() { return 0; }
  // The timeline dock's deselectAll.
  virtual void deselectTimeline() {}
  virtual void updateWindowTitle() {}
  // The image preview's finishChange and setChangePending.
  virtual void finishPreviewChange(bool changed) {}
  virtual void setPreviewChangePending(bool pending) {}
  // The stencil painter's list (null without a painter).
  virtual const SStencilList* getStencils() const { return nullptr; }
  // The selective painter's masks applied to an image in place; false when
  // there are none (image untouched).
  virtual bool applySelectivePaint(uint16_t* image, int width, int height) {
    (void)image, (void)width, (void)height;
    return false;
  }
  // The colour module's calculation record with its active layers (null
  // without a colour module).
  virtual const SCMCalcParams* createExternalCalcParams() const { return nullptr; }
  // Usage statistics (may be absent).
  virtual bool hasStatistics() const { return false; }
  virtual void addToCounter(const QString& counter, int value) {}
  // A critical error that the user must see (a message box with one OK
  // button); without a window the text goes to the standard output.
  virtual void showCriticalError(const QString& title, const QString& text);
};

// --- Options window ---------------------------------------------------------------------

class IPostProcessingOptions {
 public:
  virtual ~IPostProcessingOptions();
  // Current index of the mask-mode combo box (options key "mask/vrmode").
  virtual int getMaskModeIndex() const { return 0; }
  // Passes the luminance-weight sliders to the engine.
  virtual void applyLuminanceWeights() {}
};

// --- Image series -----------------------------------------------------------------------

class IPostProcessingSeries {
 public:
  virtual ~IPostProcessingSeries();
  // The series' depth map (RGB48) and its size; null when it has none.
  virtual const uint16_t* getDepthMap(int* width, int* height) const = 0;
  // Builds the adjustment mask of `maskMode` for the image in the operator
  // masks (nothing for a mode of 0 or below).
  virtual void CalcAdjustmentMasks(uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                                   int unused, int maskMode, float value) = 0;
};

// --- Kernel runner ----------------------------------------------------------------------

class IPPKernelRunner {
 public:
  virtual ~IPPKernelRunner();
  // OpenCLManager::executeKernel's arguments and result; the default hands
  // the call to the OpenCL manager.
  virtual int executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                            uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                            int progressStepId, float progressBase, float progressScale, bool upload,
                            bool readBack);
};
