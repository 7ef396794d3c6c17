#pragma once
// The operator catalogue: every operator name that has a CPU implementation,
// in catalogue order (grouped by family). The name is the operator's identity
// everywhere: operator definition files, preset keys, kernel function names,
// force-CPU keys and every per-operator table. Names compare byte for byte.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// The operator area whose family provides the driver.
enum class MP_OperatorArea : uint8_t {
  Network,           // neural-network operators
  HdrFusion,         // HDR fusion and focus stacking
  ToneMapping,       // local and iterative tone mapping, Retinex
  SharpenNlm,        // gradient/kernel sharpening, non-local-means denoising
  EnhanceDenoise,    // enhance, classic denoise, smoothing, local contrast
  ColourExposure,    // colour and exposure
  BasicTools,        // basic tools, grain and tonal operators
  ArtisticGeometry,  // artistic looks, styles, warps and mirrors
  LightTexture,      // light, nature and texture effects
  Masks,             // mask operators
};

// How the dispatcher calls the driver of an entry.
enum class MP_DriverForm : uint8_t {
  Common,        // driver(width, height, src, dst, srcBpp, dstBpp, params)
  PassCount,     // driver(4, width, height, src, dst, srcBpp, dstBpp, params)
  SharedDriver,  // no driver of its own: runs the driver of MP_calcPixelColorHarmonic
};

struct MP_CatalogueEntry {
  std::string_view name;
  MP_OperatorArea area;
  MP_DriverForm form;
};

inline constexpr std::string_view MP_OPERATOR_PREFIX = "MP_calcPixel";
// Comments give the 1-based entry number where a new family run starts.
inline constexpr MP_CatalogueEntry MP_OperatorCatalogue[] = {
    // 1
    {"MP_calcPixelCombinedPrePass", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelRAWGeometry", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelEnhance", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelColorEnhance", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelArtworkEnhance", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    // 6
    {"MP_calcPixelOilpaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 7
    {"MP_calcPixelTMmeandiff", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMmeanlog", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMmeanlin", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMmeanexp", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMfattal", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMgradlum", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMconstgradlum", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMsigmoid", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMlummeangrad", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMintense", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMitercontrast", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterbrillance", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAI01", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAI02", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAI03", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAI04", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAIU01", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAIU02", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAIU03", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelTMiterAIU04", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    // 27
    {"MP_calcPixelMaskRemove", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskDetail", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskNonDetail", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskLuminance", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskSaturation", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskColor", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskHighlights", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskMidtones", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskShadows", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskChannelR", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskChannelG", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskChannelB", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskMinMax", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskGradation", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskGradient", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskVignette", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskExpVignette", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskSkin", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskProtectSkin", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskSky", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskGrass", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskArtifacts", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskAIDepthmap", MP_OperatorArea::Masks, MP_DriverForm::Common},
    {"MP_calcPixelMaskAISky", MP_OperatorArea::Masks, MP_DriverForm::Common},
    // 51
    {"MP_calcPixelAIJpgArtifacts", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIDayToNight", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIOptimize", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAISunlight", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAICompress", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIMicrodetails", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAISharpen", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIDenoise", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIGlamour", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIDetails", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIColorBalance", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIColorAge", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIBlueShadow", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIDeHaze", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIHDRContrast", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAILandscapeAutumn", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAILandscapeBW2Col", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAILandscapeIRPurple", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAILandscapeSunset", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAILandscapeWinter", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIArtwork2", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIArtwork5", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIArtwork6", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIArtwork9", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIFairytale", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseAIQ1", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseAIQ2", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseAIQ3", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseAIQ4", MP_OperatorArea::Network, MP_DriverForm::Common},
    // 80
    {"MP_calcPixelDeNoiseAverage", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelSubDeNoiseAverage", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseMedian", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseGapfill", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseVariance", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseMinMax", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseIterative", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    // 87
    {"MP_calcPixelDeNoiseHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseUHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseU2HD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseLumHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseLumIterHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseLumUHD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseLumU2HD", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    // 96
    {"MP_calcPixelOriginalBlend", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelSyntheticExposePicture", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelReExposePicture", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelLocalWhitebalance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorIntensity", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorVibrance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelSmartColorVibrance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorMix", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorTemperature", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 105
    {"MP_calcPixelDaytime", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelYeartime", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 107
    {"MP_calcPixelPolfilter", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelPastell", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelWeighedBW", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelHalfWeighedBW", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelWeighedRGB", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelReduceFog", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelFlattenLuminance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorTint", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelbwpoint", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelmanualbwpoint", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelautomaticbwpoint", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelManualRGBpoint", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelLightShadow", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorLightShadow", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelExposureValue", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelBalanceShadowLight", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelBalanceRGBShadowLight", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorHarmonic", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorAHarmonic", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorBHarmonic", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorCHarmonic", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorDHarmonic", MP_OperatorArea::ColourExposure, MP_DriverForm::SharedDriver},
    // 129
    {"MP_calcPixelChromaticAberration", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    // 130
    {"MP_calcPixelLightPaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelComicPaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelPencilPaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelColorPencilPaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 134
    {"MP_calcPixelChannelSmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelImageSmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelGaussSmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelGaussSaturationSmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelReduceVignette", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelGaussAura", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::PassCount},
    // 140
    {"MP_calcPixelVelvetGaussSmooth", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 141
    {"MP_calcPixelVeilingGlare", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelLocalContrast", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelMaskLocalContrast", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelLocalContour", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelColorContrast", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelColorClouds", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelBalanceChroma", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseBanding", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseColor", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseFlatten", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelDeNoiseRecover", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelColorSmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    {"MP_calcPixelSkySmooth", MP_OperatorArea::EnhanceDenoise, MP_DriverForm::Common},
    // 154
    {"MP_calcPixelImageBloom", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelNeonLight", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSharpen", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 157
    {"MP_calcPixelHDSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelHDLumSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelMaskHDLumSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelUHDLumSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelU2HDLumSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    // 162
    {"MP_calcPixelSubSharpen", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelBasicTools", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelHighlightProtect", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelHighlightRecover", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelAddGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelFractalGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelFractalHSVGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelFractalHSLGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelAnalogGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelAnalogHSVGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelAnalogHSLGrain", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelHSL", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelRYBHSL", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelAdjustHSL", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelHueShift", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelHueExpose", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelVignette", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelCenterLight", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 180
    {"MP_calcPixelLensCorrection", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelChromaticMove", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 182
    {"MP_calcPixelFocus", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelBokehBlur", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelBokehLight", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelTiltShift", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 186
    {"MP_calcPixelTiltFog", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelFlash", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 188
    {"MP_calcPixelTiltColor", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelTiltGamma", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 190
    {"MP_calcPixelBWcorrection", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelToneCalibrate", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelRGBTransform", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelAutoRGBTransform", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 194
    {"MP_calcPixelRetinex", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    {"MP_calcPixelLumRetinex", MP_OperatorArea::ToneMapping, MP_DriverForm::Common},
    // 196
    {"MP_calcPixelHistogramEqualize", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 197
    {"MP_calcPixelWhitebalance", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 198
    {"MP_calcPixelGradationLagrange", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelLogGradationLagrange", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelGradationHSLLagrange", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelGradationHSVLagrange", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelAdjustLuminance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorGradation", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelLogColorGradation", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelDynamicLuminance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelDoubleDynamicLuminance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelBleachBypass", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 208
    {"MP_calcPixelPosterize", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 209
    {"MP_calcPixelLightTuner", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 210
    {"MP_calcPixelWaxPaint", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 211
    {"MP_calcPixelGradientHDSharpen", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelGradientSoften", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 213
    {"MP_calcPixelKirlian", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelFire", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelSmoke", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelSoftKirlian", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelFluidKirlian", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 218
    {"MP_calcPixelSoftRelief", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 219
    {"MP_calcPixelOelbild", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelPaintbrush", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelAquaPaintbrush", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelChalkPaint", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 223
    {"MP_calcPixelPlastics", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 224
    {"MP_calcPixelAddReflector", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 225
    {"MP_calcPixelUnderWater", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelSinePlasma", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelColorSolarize", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 228
    {"MP_calcPixelGreyscale", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorFilter", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelNegative", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelGammaColor", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelSigmoidColor", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelSepia", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorBalance", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorExchange", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorPalette", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelHSLColorPalette", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelHSLLuminancePalette", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelHSLHuePalette", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelColorSpectrum", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelExtendedColorSpectrum", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 242
    {"MP_calcPixelMandelbrot", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelC64", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelHalftone", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 245
    {"MP_calcPixelPainting", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 246
    {"MP_calcPixelBubble", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelAirbag", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelRotate", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 249
    {"MP_calcPixelChromaticZoom", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 250
    {"MP_calcPixelKaleidoskop", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelAddFrame", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelMotivFrame", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelTrapez", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelOffset", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelPerspective", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelScissor", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStretch", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelHorizon", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelPointilize", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelDissolve", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelHorMirror", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelVerMirror", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelTwirl", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelMagnet", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelWarp", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 266
    {"MP_calcPixelDirBlur", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelHorBlur", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelVerBlur", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelDirSharpen", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 270
    {"MP_calcPixelGradientSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelKernelSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelKernelRGBSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    {"MP_calcPixelLocalKernelSharpen", MP_OperatorArea::SharpenNlm, MP_DriverForm::Common},
    // 274
    {"MP_calcPixelAIMDSharpen", MP_OperatorArea::Network, MP_DriverForm::Common},
    // 275
    {"MP_calcPixelRadialBlur", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 276
    {"MP_calcPixelWaveDistort", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelBorder", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 278
    {"MP_calcPixelColorSpaceConversion", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelSinCity", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    {"MP_calcPixelInvSinCity", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 281
    {"MP_calcPixelStars", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 282
    {"MP_calcPixelOrnament", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 283
    {"MP_calcPixelReflection", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelMoon", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 285
    {"MP_calcPixelGlasStruct", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelCubify", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 287
    {"MP_calcPixelLightBorder", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelBokehGlow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelBokehHeartGlow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelBokehStarGlow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureNeonLights", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelLightWindow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelFaultExposure", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureTone", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureGradientTone", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureDust", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureLight", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureGlow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureLaser", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureSpot", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureFirework", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureCoffee", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureSparkler", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureDouble", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureFilmframe", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureProjection", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureVignette", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureCloth", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureLinen", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureCrack", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureStone", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructurePaper", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureMetal", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructureWave", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelStructurePuzzle", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 316
    {"MP_calcPixelAging", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 317
    {"MP_calcPixelAddMicroStructure", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 318
    {"MP_calcPixelFlags", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelMotiv", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelHWMotiv", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelBlackWhite", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 322
    {"MP_calcPixelLensFlare", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelLensGlow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelRain", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelHatching", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelSnow", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 327
    {"MP_calcPixelAirBubbles", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelSoapBubbles", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 329
    {"MP_calcPixelRegenbogen", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    {"MP_calcPixelPolarLight", MP_OperatorArea::LightTexture, MP_DriverForm::Common},
    // 331
    {"MP_calcPixelPopart", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelRybPopart", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelPsycho", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelRybPsycho", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 335
    {"MP_calcPixelSoftAstroDetail", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSoftContrast", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelLuminanceContrast", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSoftDetail", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSoftContour", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSoftRGBContrast", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelSoftBorderlight", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelRemoveArtifacts", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelDitherFS", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 344
    {"MP_calcPixelPolygonize", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 345
    {"MP_calcPixelpercentbwpoint", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelErode", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelDilate", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    {"MP_calcPixelDoppler", MP_OperatorArea::BasicTools, MP_DriverForm::Common},
    // 349
    {"MP_calcPixelRedEyes", MP_OperatorArea::ColourExposure, MP_DriverForm::Common},
    // 350
    {"MP_calcPixelStyleIndianSummer", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleButtercream", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleHolga", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleOrton", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleLomo", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleDragan", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleLithPrint", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleInfrared", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleHighKey", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleLowKey", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelFotoMosaik", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelThemeMosaik", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    {"MP_calcPixelStyleCross", MP_OperatorArea::ArtisticGeometry, MP_DriverForm::Common},
    // 363
    {"MP_calcPixelHDRaverage", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    // 364
    {"MP_calcPixelAIHDR01", MP_OperatorArea::Network, MP_DriverForm::Common},
    {"MP_calcPixelAIHDR02", MP_OperatorArea::Network, MP_DriverForm::Common},
    // 366
    {"MP_calcPixelFastHDRentropy", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelFastHDRdistance", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelFastHDRrgrbgb", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRlumentropy", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRlumrgb", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRlinear", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRloglinear", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRquadriclinear", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRsatlig", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelFastHDRabsdist", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRdetail", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRrgbdetail", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelFastHDRrgbabsdist", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelFastHDRmaxentropy", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpsflum", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpsfrgb", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstacklin", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstacklum", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackrgb", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackvar", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackmse", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackmce", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
    {"MP_calcPixelHDRlinBlurHorVer", MP_OperatorArea::HdrFusion, MP_DriverForm::Common},
};

// The number of entries, taken from the list.
inline constexpr int MP_CATALOGUE_SIZE = int(std::size(MP_OperatorCatalogue));

// Index (0-based) of the catalogue entry named exactly `name`, or -1.
int MP_FindCatalogueIndex(std::string_view name);

// The entry whose driver serves the entry at `index` (itself, except for the
// one name that shares its driver). -1 for an index out of range.
int MP_DriverOwnerIndex(int index);
