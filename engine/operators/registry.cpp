// The central list of operator families. Registration is explicit: a static
// initialiser in a family's file would be dropped by the linker when nothing
// else refers to that file of the static engine library. Registering the
// same driver again changes nothing, so calling this twice is harmless.

#include "framework/operator_registry.h"
#include "operators/families.h"

void MP_RegisterAllOperators() {
  // One call per family, in catalogue order of the families' first entries.
  MP_RegisterUnderWaterMandelbrot();
  MP_RegisterSyntheticExposure();
  MP_RegisterBlackWhitePoints();
  MP_RegisterColorSpaceConversion();
  MP_RegisterNLMDenoise();
  MP_RegisterHDSharpen();
  MP_RegisterKernelSharpen();
  MP_RegisterLocalKernelSharpen();
  MP_RegisterColorIntensity();
  MP_RegisterGradation();
  // Basic tools, grain and tonal operators.
  MP_RegisterBasicTools();
  MP_RegisterHSLShifts();
  MP_RegisterHueSectors();
  MP_RegisterVignette();
  MP_RegisterPercentilePoints();
  MP_RegisterAddGrain();
  MP_RegisterFractalGrain();
  MP_RegisterSoftContrast();
  MP_RegisterLuminanceContrast();
  MP_RegisterSoftContour();
  MP_RegisterErodeDilate();
  MP_RegisterLumDiffMix();
  MP_RegisterDither();
  MP_RegisterHighlights();
  MP_RegisterFocus();
  MP_RegisterTiltShift();
  MP_RegisterAnalogGrain();
  MP_RegisterBokeh();
  MP_RegisterCombinedPrePass();
  MP_RegisterRAWGeometry();
  MP_RegisterMedianDenoise();
  MP_RegisterChromaticAberration();
  MP_RegisterBilateralSmooth();
  MP_RegisterMinMaxDenoise();
  MP_RegisterVarianceDenoise();
  MP_RegisterAverageDenoise();
  MP_RegisterGaussSmooth();
  MP_RegisterBandingDenoise();
  MP_RegisterLocalContrast();
  MP_RegisterEnhance();
  MP_RegisterColourDenoise();
  MP_RegisterColorMix();
  MP_RegisterLightShadow();
  MP_RegisterColorHarmonics();
  MP_RegisterRelief();
  MP_RegisterFilmLooks();
  MP_RegisterMotionBlur();
  MP_RegisterToneColour();
  MP_RegisterWeighedBW();
  MP_RegisterRGBTransform();
  MP_RegisterNLMLumDenoise();
  MP_RegisterHDLumSharpen();
  MP_RegisterGradientSharpen();
  MP_RegisterRetinex();
  MP_RegisterTMiter();
  MP_RegisterOilPaint();
  MP_RegisterTiltFog();
  MP_RegisterHatching();
  MP_RegisterMicroStructure();
  MP_RegisterCoffeeStructure();
  MP_RegisterToneStructures();
  MP_RegisterDustStructure();
  MP_RegisterSpotStructure();
  MP_RegisterWarpPlastics();
  MP_RegisterHorizonRotate();
  MP_RegisterChromaticMove();
  MP_RegisterPosterizeWaxPaint();
  MP_RegisterPopart();
  MP_RegisterPolygonize();
  MP_RegisterLocalToneMapping();
  MP_RegisterHDRWeights();
  MP_RegisterFocusStack();
  MP_RegisterChromaBalance();
  MP_RegisterLocalContour();
  MP_RegisterColourClouds();
  MP_RegisterFlattenRecover();
  MP_RegisterColourSmooth();
  MP_RegisterLocalWhiteBalance();
  // Light and nature effects.
  MP_RegisterKirlian();
  MP_RegisterReflection();
  MP_RegisterMoon();
  MP_RegisterFlashStars();
  MP_RegisterDaytime();
  MP_RegisterLensFlare();
  MP_RegisterRainSnow();
  MP_RegisterRainbow();
  MP_RegisterSoftKirlian();
  MP_RegisterCompositeCorrections();
  MP_RegisterImageBloom();
  MP_RegisterGradientHD();
  MP_RegisterStyleLooks();
  MP_RegisterMaskOperators();
  MP_RegisterGeometryMasks();
  // Geometry warps.
  MP_RegisterOffsetTrapezMirror();
  MP_RegisterPlaneWarps();
  MP_RegisterLensCorrection();
  MP_RegisterDistortions();
  MP_RegisterFrames();
  // Artistic: border, black and white, solarisation, aging, plasma, halftone,
  // cubes, ornament, bubbles, flags and motifs, C64, kaleidoscope, pointillism,
  // mosaics.
  MP_RegisterBorderBlackWhiteSolarize();
  MP_RegisterAgingSinePlasma();
  MP_RegisterHalftone();
  MP_RegisterCubifyOrnament();
  MP_RegisterBubbles();
  MP_RegisterFlagsMotiv();
  MP_RegisterC64KaleidoskopPointilize();
  MP_RegisterMosaics();
  // Texture light and structure overlays.
  MP_RegisterLightStructure();
  MP_RegisterGlowStructure();
  MP_RegisterFireworkStructures();
  MP_RegisterLightTextureGlows();
  MP_RegisterDoubleExposure();
  MP_RegisterFilmFrameStructures();
  MP_RegisterStructureVignette();
  MP_RegisterDisplacementStructures();
  MP_RegisterReliefStructures();
  MP_RegisterLightWindowStructures();
  MP_RegisterFireSmoke();
  // Painting looks.
  MP_RegisterPencilPaint();
  MP_RegisterLightPaint();
  MP_RegisterComicPaint();
  MP_RegisterRegionPainting();
  MP_RegisterOilPicture();
  MP_RegisterPaintbrush();
  MP_RegisterChalkPaint();
}
