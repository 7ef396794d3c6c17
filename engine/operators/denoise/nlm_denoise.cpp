// The per-channel non-local-means denoisers: the shared driver with the
// radii of their form.
#include "operators/denoise/nlm_denoise.h"

#include "framework/operator_registry.h"
#include "operators/families.h"
#include "operators/frame/nlm_core.h"
#include "operators/denoise/nlm_denoise_args.h"

int MP_calcPixelDeNoiseHD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMDriver(MP_NLMVariant::HD, MP_NLMArgsOf<MP_DeNoiseHDArgs>(), width, height, src, dst, params);
}
int MP_calcPixelDeNoiseUHD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMDriver(MP_NLMVariant::UHD, MP_NLMArgsOf<MP_DeNoiseUHDArgs>(), width, height, src, dst, params);
}
int MP_calcPixelDeNoiseU2HD(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMDriver(MP_NLMVariant::U2HD, MP_NLMArgsOf<MP_DeNoiseU2HDArgs>(), width, height, src, dst, params);
}

void MP_RegisterNLMDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseHD", &MP_calcPixelDeNoiseHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseHD", MP_DeNoiseHDArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseUHD", &MP_calcPixelDeNoiseUHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseUHD", MP_DeNoiseUHDArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseU2HD", &MP_calcPixelDeNoiseU2HD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseU2HD", MP_DeNoiseU2HDArgs);
}
