#include "files/sr_render_options.h"

#include <QCoreApplication>

#include "superresolution/sr_memory.h"

float SRWidthFactor(const SSRPanelValues& v, int sourceWidth) {
  if (v.iDestWidth <= 0 || sourceWidth <= 0) return v.fZoom;
  return float(v.iDestWidth) / float(sourceWidth);
}

SRZoomArgs MakeSRZoomArgs(const SSRPanelValues& v, float factor, uint16_t* image, int width, int height) {
  SRZoomArgs a{};
  a.zoom = factor;
  a.contrast = v.fMicroDetails;
  a.tone = v.fBrightness;
  a.saturation = v.fColor;
  a.artifacts = v.fArtifacts;
  a.sharpen = v.fSharpness;
  a.sharpenlocal = v.iSharpenLocalKernel;
  a.sharpenodrv = v.iSharpenOverdrive;
  a.maskedgrain = v.fMaskedGrainIntensity;
  a.maskedgraintx = v.iMaskedGrainTexture;
  a.grain = v.fFractalGrain;
  a.grainspace = v.iGrainSpace;
  a.mode = v.iMode;
  a.SRpclen = v.iPatchCacheLength;
  a.SRpcbit = v.iPatchCacheMemorySize;
  a.SRpcmp = v.iPatchCachePrecision;
  a.deepSearch = v.iPatchDeepSearch;
  a.patchtype = v.iPatchType;
  a.SRpfcd = v.iPatchChannelFindDifference;
  a.SRpfcf = v.fPatchChannelFindFactor;
  a.denoisealias = v.iDenoiseAlias;
  a.SRpdnv = v.fPatchDenoiseMax;
  a.qualityalias = v.iQualityAlias;
  a.gammaalias = v.iGammaAlias;
  a.gammaadaptive = v.iGammaAdaptive;
  a.gammaaliasps = v.iGammaAliasPatchStep;
  a.symalias = v.iAlias;
  a.multiexp = v.iMultiExponent;
  a.subpixel = v.iSubPixel;
  a.SRmse = v.iPrecision;
  a.SReq = v.iSmoothing;
  a.SRbc = v.iContours;
  a.SRpr = v.iPatchMask;
  a.SRpmthd = v.iPatchMethod;
  a.SRpmal = v.iPatchMethodMetricAlias;
  a.searchtype = v.iPatchSearch;
  a.colornorm = v.iColorNorm;
  a.softness = v.iPatchSoftness;
  a.SRrefl = v.iReflections;
  a.SRrskp = v.iReflectionsMod2Skip;
  a.SRpapr = v.iPatchAllowPerReflection;
  a.SRpgpd = v.iPatchGaussPyramid;
  a.patchMetric = v.iPatchMetric;
  a.searchMetric = v.iSearchMetric;
  a.patchStepping = v.fPatchStepping;
  a.materials = int(v.uMaterials);
  a.SRbps = int(v.uBigPatternSize);
  a.SRbpgs = v.iBigPatternGlobalStep;
  a.SRbpvh = v.iBigPatternPixelVarMax;
  a.distanceMinimum = v.iBigPatternPixelVarMin;
  a.SRbppw = v.iBigPatternPixelWeight;
  a.SRbpbw = v.iBigPatternBaseWeight;
  a.SRbpbm = int(v.uBigPatternBlendMode);
  a.SRbpty = int(v.uBigPatternImageType);
  a.image = image;
  a.width = width;
  a.height = height;
  a.progressId = 28;
  a.sequenceMem = 0;
  a.recalcTable = 1;
  a.splitView = v.iSplitView;
  return a;
}

double SRMemoryEstimate(const SSRPanelValues& v, int width, int height) {
  return MP_SR_EstimateMemory(v.fZoom, width, height, v.iPatchMask, v.iSubPixel, v.fSharpness, v.iSharpenOverdrive,
                              v.iMode, v.iPatchMethodMetricAlias, v.iDenoiseAlias, v.iQualityAlias, v.iGammaAlias,
                              v.iAlias, v.iMultiExponent);
}

ISuperResolutionOptions::~ISuperResolutionOptions() = default;

SSRPanelValues CFreshSROptions::snapshot() const {
  SSRPanelValues v;
  v.strPresetName =
      QStringLiteral(" 6 - ") + QCoreApplication::translate("HDRPostProcessingDockWidget", "SR Qualitylevel 5");
  return v;
}

SRZoomArgs ISuperResolutionOptions::renderArguments(uint16_t* image, int width, int height) const {
  const SSRPanelValues v = snapshot();
  return MakeSRZoomArgs(v, SRWidthFactor(v, width), image, width, height);
}

SRZoomArgs ISuperResolutionOptions::renderArgumentsAtZoom(uint16_t* image, int width, int height) const {
  const SSRPanelValues v = snapshot();
  return MakeSRZoomArgs(v, v.fZoom, image, width, height);
}

QString ISuperResolutionOptions::presetName() const { return snapshot().strPresetName; }

double CFreshSROptions::memoryEstimateMB(int width, int height) const {
  return SRMemoryEstimate(snapshot(), width, height);
}

SRZoomArgs DefaultSRZoomArgs(uint16_t* image, int width, int height, float factor) {
  return MakeSRZoomArgs(SSRPanelValues{}, factor, image, width, height);
}
