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
  MP_RegisterNLMLumDenoise();
  MP_RegisterHDLumSharpen();
  MP_RegisterGradientSharpen();
  MP_RegisterRetinex();
  MP_RegisterTMiter();
}
