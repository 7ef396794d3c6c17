// HD sharpening: the driver and estimate of the non-local-means denoisers,
// with color0 + v * (color0 - estimate) as the last step.
#include "operators/sharpen/hd_sharpen.h"

#include "framework/operator_registry.h"
#include "operators/frame/nlm_core.h"
#include "operators/families.h"
#include "operators/sharpen/hd_sharpen_args.h"

int MP_calcPixelHDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMDriver(MP_NLMVariant::HDSharpen, MP_NLMArgsOf<MP_HDSharpenArgs>(), width, height, src, dst, params);
}

void MP_RegisterHDSharpen() {
  MP_RegisterOperator("MP_calcPixelHDSharpen", &MP_calcPixelHDSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelHDSharpen", MP_HDSharpenArgs);
}
