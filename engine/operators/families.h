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
// Luminance non-local means, gradient sharpening, Retinex, iterative tone
// mapping.
void MP_RegisterNLMLumDenoise();
void MP_RegisterHDLumSharpen();
void MP_RegisterGradientSharpen();
void MP_RegisterRetinex();
void MP_RegisterTMiter();
