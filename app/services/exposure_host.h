#pragma once
// What exposures and the series read from the windows above the app layer:
// the RAW import options (by their widget names), a few main-window and dock
// states. The main window implements every method; before it installs its
// host the context answers as a program without windows (the RAW import
// options' defaults), so photos open without any window.

#include <QString>

#include <cstdint>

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

// The windows' side of the exposures and the series.
class IExposureHost {
 public:
  virtual ~IExposureHost();

  virtual SRawDevelopmentOptions rawDevelopmentOptions() const = 0;
  // The main window holds a loaded video (no dark/flat calibration then).
  virtual bool isVideoLoaded() const = 0;
  // The program runs as the image editor's filter (images are not scaled).
  virtual bool isFilterMode() const = 0;
  // Source application of the last plug-in hand-over ("Lightroom" sorts names descending).
  virtual QString importApplication() const = 0;
  // The exposure dock: present, its weight preset (0..4) and master mode.
  virtual bool hasExposureDock() const = 0;
  virtual int weightPresetIndex() const = 0;
  virtual int masterMode() const = 0;
  // The options window's view-gamma box (key "gamma/view").
  virtual bool viewGammaChecked() const = 0;
  // The HDR operator dock's sigmoid slider, relative 0..1.
  virtual float sigmoidRelativeValue() const = 0;
  // Per-calculation bookkeeping of the main window (action, counter,
  // timeline, title), the compare-dock refresh after a calculation, and the
  // usage counter of the largest image loaded.
  virtual void onSeriesCalculation() = 0;
  virtual void refreshCompareDock() = 0;
  virtual void reportLargestImageLoaded(int64_t pixels) = 0;
};

// The exposures' surroundings while no window has installed its host (and a
// freshly started program's answers in tests): the RAW import's defaults,
// no video, dock or window bookkeeping.
class CNoWindowExposureHost : public IExposureHost {
 public:
  SRawDevelopmentOptions rawDevelopmentOptions() const override { return SRawDevelopmentOptions(); }
  bool isVideoLoaded() const override { return false; }
  bool isFilterMode() const override { return false; }
  QString importApplication() const override { return QString(); }
  bool hasExposureDock() const override { return false; }
  int weightPresetIndex() const override { return 0; }
  int masterMode() const override { return 2; }
  bool viewGammaChecked() const override { return false; }
  float sigmoidRelativeValue() const override { return 0.5f; }
  void onSeriesCalculation() override {}
  void refreshCompareDock() override {}
  void reportLargestImageLoaded(int64_t) override {}
};

// The installed context's host (AppServices().exposureHost()).
IExposureHost& ExposureHost();
