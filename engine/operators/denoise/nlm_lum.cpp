// Luminance non-local-means denoising (HD, iterated HD, UHD, U2HD) and its
// masked forms (detail mask, block-grid mask). The machinery is the
// non-local-means core's; this file holds the forms' rows and radii.
#include "operators/denoise/nlm_lum.h"

#include "framework/operator_registry.h"
#include "operators/frame/nlm_core.h"
#include "operators/frame/nlm_masked.h"
#include "operators/families.h"
#include "operators/denoise/nlm_lum_args.h"

namespace {

// The iterated form's table has its rows from 2 on shifted by one.
constexpr MP_NLMLumForm kHD = MP_NLMLumFormOf<MP_DeNoiseLumHDArgs>(MP_NLMLumKind::HD, false);
constexpr MP_NLMLumForm kIterHD = MP_NLMLumFormOf<MP_DeNoiseLumIterHDArgs>(MP_NLMLumKind::IterHD, false);
constexpr MP_NLMLumForm kUHD = MP_NLMLumFormOf<MP_DeNoiseLumUHDArgs>(MP_NLMLumKind::UHD, false);
constexpr MP_NLMLumForm kU2HD = MP_NLMLumFormOf<MP_DeNoiseLumU2HDArgs>(MP_NLMLumKind::U2HD, false);

}  // namespace

int MP_calcPixelDeNoiseLumHD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumIterHD(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                 MP_Params* params) {
  return MP_NLMLumDriver(kIterHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumUHD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kUHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumU2HD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kU2HD, width, height, src, dst, params);
}
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                 MP_Params* params) {
  return MP_NLMMaskedDriver(MP_NLMMaskedFormOf<MP_MaskDeNoiseLumHDArgs>(false, false), width, height, src, dst,
                            params);
}
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                          MP_Params* params) {
  return MP_NLMMaskedDriver(MP_NLMMaskedFormOf<MP_MaskDeNoiseArtifactsLumHDArgs>(false, true), width, height, src,
                            dst, params);
}

void MP_RegisterNLMLumDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseLumHD", &MP_calcPixelDeNoiseLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumHD", MP_DeNoiseLumHDArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseLumIterHD", &MP_calcPixelDeNoiseLumIterHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumIterHD", MP_DeNoiseLumIterHDArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseLumUHD", &MP_calcPixelDeNoiseLumUHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumUHD", MP_DeNoiseLumUHDArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseLumU2HD", &MP_calcPixelDeNoiseLumU2HD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumU2HD", MP_DeNoiseLumU2HDArgs);
  MP_RegisterOperator("MP_calcPixelMaskDeNoiseLumHD", &MP_calcPixelMaskDeNoiseLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelMaskDeNoiseLumHD", MP_MaskDeNoiseLumHDArgs);
  MP_RegisterOperator("MP_calcPixelMaskDeNoiseArtifactsLumHD", &MP_calcPixelMaskDeNoiseArtifactsLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_MaskDeNoiseArtifactsLumHDArgs);
}
