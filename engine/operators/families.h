#pragma once
// One registration function per operator family. Each is defined at the end
// of its family's source file and lists the family's catalogue names with
// their drivers (MP_RegisterOperator). Adding a family: declare its function
// here and call it from MP_RegisterAllOperators (registry.cpp).

// Calls every family's registration function (explicit calls: static
// initialisers would be dropped from a static library); safe to call more
// than once.
void MP_RegisterAllOperators();

// Artistic looks: UnderWater, Mandelbrot (artistic/underwater_mandelbrot.cpp).
void MP_RegisterUnderWaterMandelbrot();
void MP_RegisterSyntheticExposure();
void MP_RegisterBlackWhitePoints();
void MP_RegisterColorSpaceConversion();
void MP_RegisterNLMDenoise();
void MP_RegisterHDSharpen();
void MP_RegisterKernelSharpen();
void MP_RegisterLocalKernelSharpen();
void MP_RegisterColorIntensity();
void MP_RegisterGradation();
// Basic tools, grain and tonal operators (operators/tools, grain, tonal, lens).
void MP_RegisterBasicTools();
void MP_RegisterHSLShifts();
void MP_RegisterHueSectors();
void MP_RegisterVignette();
void MP_RegisterPercentilePoints();
void MP_RegisterAddGrain();
void MP_RegisterFractalGrain();
void MP_RegisterSoftContrast();
void MP_RegisterLuminanceContrast();
void MP_RegisterSoftContour();
void MP_RegisterErodeDilate();
void MP_RegisterLumDiffMix();
void MP_RegisterDither();
void MP_RegisterHighlights();
void MP_RegisterFocus();
void MP_RegisterTiltShift();
void MP_RegisterAnalogGrain();
void MP_RegisterBokeh();
// Enhance, denoise, smoothing and local contrast: pre-pass, RAW geometry,
// median and gap fill, chromatic aberration, bilateral smoothing.
void MP_RegisterCombinedPrePass();
void MP_RegisterRAWGeometry();
void MP_RegisterMedianDenoise();
void MP_RegisterChromaticAberration();
void MP_RegisterBilateralSmooth();
void MP_RegisterMinMaxDenoise();
void MP_RegisterVarianceDenoise();
void MP_RegisterAverageDenoise();
void MP_RegisterGaussSmooth();
void MP_RegisterBandingDenoise();
void MP_RegisterLocalContrast();
void MP_RegisterEnhance();
void MP_RegisterColourDenoise();
// Colour and exposure: colour mixes, light and shadow curves, harmonics.
void MP_RegisterColorMix();
void MP_RegisterLightShadow();
void MP_RegisterColorHarmonics();
void MP_RegisterRelief();
void MP_RegisterFilmLooks();
void MP_RegisterMotionBlur();
void MP_RegisterToneColour();
void MP_RegisterWeighedBW();
void MP_RegisterRGBTransform();
// Luminance non-local means, gradient sharpening, Retinex, iterative tone
// mapping.
void MP_RegisterNLMLumDenoise();
void MP_RegisterHDLumSharpen();
void MP_RegisterGradientSharpen();
void MP_RegisterRetinex();
void MP_RegisterTMiter();
// Painting looks and texture structures: oil paint, tilt fog, hatching,
// micro structure, coffee, tone, dust and spot structures.
void MP_RegisterOilPaint();
void MP_RegisterTiltFog();
void MP_RegisterHatching();
void MP_RegisterMicroStructure();
void MP_RegisterCoffeeStructure();
void MP_RegisterToneStructures();
void MP_RegisterDustStructure();
void MP_RegisterSpotStructure();
// Artistic, style and geometry operators: warps, turns, mirrors, frames,
// mosaics, pop-art and the other looks (artistic/*.cpp, geometry/*.cpp).
void MP_RegisterWarpPlastics();
void MP_RegisterHorizonRotate();
void MP_RegisterChromaticMove();
void MP_RegisterPosterizeWaxPaint();
void MP_RegisterPopart();
void MP_RegisterPolygonize();
// Local tone mapping and the iterative tone mapping's local base step.
void MP_RegisterLocalToneMapping();
// HDR fusion weight maps.
void MP_RegisterHDRWeights();
// Focus-stacking weight maps and the grey-plane box blur.
void MP_RegisterFocusStack();
// Chroma balance, local contour and colour contrast, colour clouds, flatten
// and recover denoising, colour and sky smoothing, local white balance.
void MP_RegisterChromaBalance();
void MP_RegisterLocalContour();
void MP_RegisterColourClouds();
void MP_RegisterFlattenRecover();
void MP_RegisterColourSmooth();
void MP_RegisterLocalWhiteBalance();
// Light and nature effects: glow streaks, sky, weather and water
// (light/*.cpp).
void MP_RegisterKirlian();
void MP_RegisterReflection();
void MP_RegisterMoon();
void MP_RegisterFlashStars();
void MP_RegisterDaytime();
void MP_RegisterLensFlare();
void MP_RegisterRainSnow();
void MP_RegisterRainbow();
void MP_RegisterSoftKirlian();
// Composite corrections, image bloom and neon light, gradient HD sharpen and
// soften, style looks (colour/composite_corrections.cpp, smooth/bloom.cpp,
// sharpen/gradient_hd.cpp, looks/*.cpp).
void MP_RegisterCompositeCorrections();
void MP_RegisterImageBloom();
void MP_RegisterGradientHD();
void MP_RegisterStyleLooks();
// Mask operators of the chain: luminance-plane measures, geometric,
// colour-class and network masks (operators/masks).
void MP_RegisterMaskOperators();
void MP_RegisterGeometryMasks();
// Geometry warps: offset, trapez, dissolve and mirrors; perspective, scissor,
// stretch and magnet; lens correction; airbag, glass, twirl and waves;
// frames (geometry/*.cpp).
void MP_RegisterOffsetTrapezMirror();
void MP_RegisterPlaneWarps();
void MP_RegisterLensCorrection();
void MP_RegisterDistortions();
void MP_RegisterFrames();
// Artistic: border, black and white, colour solarisation; aging and sine
// plasma; halftone; cubes and ornament; bubbles; flags and motifs; C64,
// kaleidoscope and pointillism; photo mosaics (artistic/*.cpp).
void MP_RegisterBorderBlackWhiteSolarize();
void MP_RegisterAgingSinePlasma();
void MP_RegisterHalftone();
void MP_RegisterCubifyOrnament();
void MP_RegisterBubbles();
void MP_RegisterFlagsMotiv();
void MP_RegisterC64KaleidoskopPointilize();
void MP_RegisterMosaics();
// Texture light and structure overlays: light and glow structures, bursts,
// light texture glows, double exposure, film frame and projection,
// vignette, displacement and relief materials, light window and laser
// (structures/*.cpp).
void MP_RegisterLightStructure();
void MP_RegisterGlowStructure();
void MP_RegisterFireworkStructures();
void MP_RegisterLightTextureGlows();
void MP_RegisterDoubleExposure();
void MP_RegisterFilmFrameStructures();
void MP_RegisterStructureVignette();
void MP_RegisterDisplacementStructures();
void MP_RegisterReliefStructures();
void MP_RegisterLightWindowStructures();
// Fire and smoke (light/fire_smoke.cpp).
void MP_RegisterFireSmoke();
// Painting looks: pencil and colour pencil, light, comic, region painting,
// oil picture, paintbrush and aqua paintbrush, chalk (operators/paint).
void MP_RegisterPencilPaint();
void MP_RegisterLightPaint();
void MP_RegisterComicPaint();
void MP_RegisterRegionPainting();
void MP_RegisterOilPicture();
void MP_RegisterPaintbrush();
void MP_RegisterChalkPaint();
