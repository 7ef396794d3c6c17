#pragma once
// What the full-resolution render reads of the super-resolution panel: one
// plain value record with the panel's options, taken on the GUI thread
// before a render starts (saving, printing and the batch thread read the
// record, never the widgets), and the render's 61 arguments made from it.

#include <QString>

#include <cstdint>

#include "superresolution/sr_settings.h"

// The values of the panel's option getters, in the render's argument order.
// The defaults are those of a fresh panel after its defaults button, at an
// enlargement of 2 and without a target width.
struct SSRPanelValues {
  float fZoom = 2.0f;  // zoom slider's factor
  int iDestWidth = 0;  // target width in pixels; 0: none, the zoom applies
  float fMicroDetails = 0.0f;
  float fBrightness = 0.5f;
  float fColor = 0.5f;
  float fArtifacts = 0.0f;
  float fSharpness = 0.35f;
  int iSharpenLocalKernel = 0;
  int iSharpenOverdrive = 1;
  float fMaskedGrainIntensity = 0.25f;
  int iMaskedGrainTexture = 0;
  float fFractalGrain = 0.0f;
  int iGrainSpace = 0;
  int iMode = 0;
  int iPatchCacheLength = 0;
  int iPatchCacheMemorySize = 6;
  int iPatchCachePrecision = 180;
  int iPatchDeepSearch = 0;
  int iPatchType = 22;
  int iPatchChannelFindDifference = 512;
  float fPatchChannelFindFactor = 0.0f;
  int iDenoiseAlias = 0;
  float fPatchDenoiseMax = 0.22f;
  int iQualityAlias = 0;
  int iGammaAlias = 32;
  int iGammaAdaptive = 192;
  int iGammaAliasPatchStep = 99;
  int iAlias = 0;
  int iMultiExponent = 0;
  int iSubPixel = 0;
  int iPrecision = 17152;
  int iSmoothing = 1126;
  int iContours = 20;
  int iPatchMask = 0xF800;
  int iPatchMethod = 0;
  int iPatchMethodMetricAlias = 0;
  int iPatchSearch = 0;
  int iColorNorm = 1;
  int iPatchSoftness = 20;
  int iReflections = 0;
  int iReflectionsMod2Skip = 1;
  int iPatchAllowPerReflection = 0;
  int iPatchGaussPyramid = 0;
  int iPatchMetric = 1;
  int iSearchMetric = 1;
  float fPatchStepping = 0.35f;
  unsigned uMaterials = 0;
  unsigned uBigPatternSize = 0;
  int iBigPatternGlobalStep = 3;
  int iBigPatternPixelVarMax = 255;
  int iBigPatternPixelVarMin = 0;
  int iBigPatternPixelWeight = 1;
  int iBigPatternBaseWeight = 1;
  unsigned uBigPatternBlendMode = 5;
  unsigned uBigPatternImageType = 1;
  int iSplitView = 0;
  QString strPresetName;  // the quality preset's text
};

// Target width over source width (both as float); the zoom when the record
// has no target width or the source has no width.
float SRWidthFactor(const SSRPanelValues& v, int sourceWidth);

// The 61 render arguments for a source and an enlargement factor.
SRZoomArgs MakeSRZoomArgs(const SSRPanelValues& v, float factor, uint16_t* image, int width, int height);

// The render's working memory in MiB for the record's zoom and a source size
// (MP_SR_EstimateMemory with the record's values).
double SRMemoryEstimate(const SSRPanelValues& v, int width, int height);

class ISuperResolutionOptions {
 public:
  virtual ~ISuperResolutionOptions();
  // The panel's values now; call on the GUI thread.
  virtual SSRPanelValues snapshot() const = 0;

  // Saving: the factor comes from the target width.
  SRZoomArgs renderArguments(uint16_t* image, int width, int height) const;
  // Printing and the batch: the factor is the zoom slider's.
  SRZoomArgs renderArgumentsAtZoom(uint16_t* image, int width, int height) const;
  // The quality-preset combo box's current text.
  QString presetName() const;
  // The render's memory need in MiB for the image on display.
  virtual double memoryEstimateMB(int width, int height) const = 0;
};

// A freshly opened panel's values: what a render takes while no panel is built.
class CFreshSROptions : public ISuperResolutionOptions {
 public:
  SSRPanelValues snapshot() const override;
  double memoryEstimateMB(int width, int height) const override;
};

// The fresh panel's arguments for a factor.
SRZoomArgs DefaultSRZoomArgs(uint16_t* image, int width, int height, float factor);
