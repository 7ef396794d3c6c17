#pragma once
// The RAW import options (by their widget names) that the windows hand to
// the series and its exposures as values, and what the series tells the
// windows above the app layer (IExposureHost: notifications only). Before
// the main window installs its host the context's host tells no one, so
// photos open without any window.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The RAW import options window's values. Check and group boxes as bools,
// sliders as their relative positions 0..1, combo boxes as their indices.
struct SRawDevelopmentOptions {
  bool orientation = false;               // m_pOrientationCheckBox
  bool rawPreviewLuminance = true;        // m_pRAWjpgprvlumCheckBox
  bool rawNormalize = false;              // m_pRAWNormalizeCheckBox
  bool rawOptimize = false;               // m_pRAWOptimizeCheckBox
  bool denoiseGroup = false;              // m_pDenoiseGroupBox
  bool denoiseHotPixel = false;           // m_pDenoiseHotPixelCheckBox
  float denoiseSlider = 24.0f / 99.0f;    // m_pDenoiseSlider (25 on 1..100)
  bool denoiseDark = true;                // m_pDenoiseDarkCheckBox
  int denoiseQuality = 1;                 // getDenoiseQuality: 0, 1 or 2
  bool optimizeGroup = false;             // m_pOptimizeGroupBox
  bool optimizeDarkGrey = false;          // m_pOptimizeDarkGreyCheckBox
  bool optimizeExposure = true;           // m_pOptimizeExposureCheckBox
  bool whiteBalanceGroup = false;         // m_pWhiteBalanceGroupBox
  float whiteBalanceTemperature = -1.0f;  // m_fWhiteBalanceTemperature (kelvin; < 0 measure)
  bool colorspaceGroup = false;           // m_pColorspaceGroupBox
  int colorspaceIndex = 1;                // m_pColorspaceComboBox
  double scalePercent = 100.0;            // m_pScaleSpinBox (area percentage)
  int scaleFilter = 4;                    // m_pScaleComboBox
  bool scaleWidth = false;                // m_pScaleWidthCheckBox
  int scaleWidthValue = 6000;             // m_pScaleWidthSpinBox
  bool scaleHeight = false;               // m_pScaleHeightCheckBox
  int scaleHeightValue = 4000;            // m_pScaleHeightSpinBox
  bool framesGroup = false;               // m_pFramesGroupBox
  QString darkFramePath;                  // getDarkFramePath
  QString flatFramePath;                  // getFlatFramePath
  bool alignmentGroup = false;            // m_pAlignmentGroupBox
  bool alignDisplacement = false, alignRotate = false, alignZoom = false;
  bool alignDetail = false, alignMicroDetails = false;
  float alignRadius = 0.5f;             // m_pAlignmentRadiusSlider, relative 0..1
  float alignAccuracy = 0.5f;           // m_pAlignmentQualitySlider, relative 0..1
  bool alignAutoCrop = false;           // m_pAlignmentAutoCropCheckBox
  int alignReduceArtifacts = 0;         // m_pAlignmentReduceArtifactsComboBox index 0..6
  bool alignGenetic = false;            // m_pAlignmentAlignGeneticCheckBox
  int alignmentQuality = 2;             // getAlignmentQuality: 0..4
  bool deGhostGroup = false;            // m_pDeGhostGroupBox
  float deGhostSharpness = 0.5f;        // m_pDeGhostSlider, relative 0..1
  float deGhostGradient = 0.5f;         // m_pDeGhostGradientSlider, relative 0..1
  float deGhostGradientMinimum = 0.5f;  // m_pDeGhostGradientMinimumSlider, relative 0..1
  bool deGhostLocal = false;            // m_pDeGhostLocalCheckBox
  int deGhostLocalMethod = 2;           // m_pDeGhostLocalComboBox index 0..3
  bool deGhostPanorama = false;         // m_pDeGhostPanoramaCheckBox
  float deGhostBlend = 0.5f;            // m_pDeGhostBlendSlider
  QString rawProfileName;               // getRAWProfileSelectedName

  // The series will be aligned: the group and one of its five passes.
  bool AlignmentRequested() const {
    return alignmentGroup && (alignDisplacement || alignRotate || alignZoom || alignDetail || alignMicroDetails);
  }
};

// The options' luminance weights (red, green, blue slider positions 0..1)
// as a request hands them to the engine, which normalises them to the sum
// 1; none: the engine keeps its weights.
using SLuminanceWeights = std::optional<std::array<float, 3>>;
void SetEngineLuminanceWeights(const SLuminanceWeights& weights);

// What decoding a file into an exposure follows, kept by the exposure: the
// RAW import options, the filter mode (images are not scaled), a video's
// frames (no dark/flat calibration) and the luminance weights a decoded
// picture hands the engine.
struct SExposureDecode {
  SRawDevelopmentOptions raw;
  bool filterMode = false;
  bool videoLoaded = false;
  SLuminanceWeights luminanceWeights;
};

// What the series tells the windows.
class IExposureHost {
 public:
  virtual ~IExposureHost();

  // Per-calculation bookkeeping of the main window (action, counter,
  // timeline, title), the compare-dock refresh after a calculation, and the
  // usage counter of the largest image loaded.
  virtual void onSeriesCalculation() = 0;
  virtual void refreshCompareDock() = 0;
  virtual void reportLargestImageLoaded(int64_t pixels) = 0;
};

// While no window has installed its host (and in tests): no window to tell.
class CNoWindowExposureHost : public IExposureHost {
 public:
  void onSeriesCalculation() override {}
  void refreshCompareDock() override {}
  void reportLargestImageLoaded(int64_t) override {}
};

// The installed context's host (AppServices().exposureHost()).
IExposureHost& ExposureHost();
