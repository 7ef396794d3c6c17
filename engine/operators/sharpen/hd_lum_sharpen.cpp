// HD luminance sharpening (HD, UHD, U2HD) and its masked form: the
// luminance non-local-means core with the sharpening output.
#include "operators/sharpen/hd_lum_sharpen.h"

#include "framework/operator_registry.h"
#include "operators/frame/nlm_core.h"
#include "operators/frame/nlm_masked.h"
#include "operators/families.h"
#include "operators/sharpen/hd_lum_sharpen_args.h"

namespace {

constexpr MP_NLMLumForm kHD = MP_NLMLumFormOf<MP_HDLumSharpenArgs>(MP_NLMLumKind::HD, true);
constexpr MP_NLMLumForm kUHD = MP_NLMLumFormOf<MP_UHDLumSharpenArgs>(MP_NLMLumKind::UHD, true);
constexpr MP_NLMLumForm kU2HD = MP_NLMLumFormOf<MP_U2HDLumSharpenArgs>(MP_NLMLumKind::U2HD, true);

}  // namespace

int MP_calcPixelHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kHD, width, height, src, dst, params);
}
int MP_calcPixelUHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kUHD, width, height, src, dst, params);
}
int MP_calcPixelU2HDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return MP_NLMLumDriver(kU2HD, width, height, src, dst, params);
}
int MP_calcPixelMaskHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                 MP_Params* params) {
  return MP_NLMMaskedDriver(MP_NLMMaskedFormOf<MP_MaskHDLumSharpenArgs>(true, false), width, height, src, dst,
                            params);
}

void MP_RegisterHDLumSharpen() {
  MP_RegisterOperator("MP_calcPixelHDLumSharpen", &MP_calcPixelHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelHDLumSharpen", MP_HDLumSharpenArgs);
  MP_RegisterOperator("MP_calcPixelUHDLumSharpen", &MP_calcPixelUHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelUHDLumSharpen", MP_UHDLumSharpenArgs);
  MP_RegisterOperator("MP_calcPixelU2HDLumSharpen", &MP_calcPixelU2HDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelU2HDLumSharpen", MP_U2HDLumSharpenArgs);
  MP_RegisterOperator("MP_calcPixelMaskHDLumSharpen", &MP_calcPixelMaskHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelMaskHDLumSharpen", MP_MaskHDLumSharpenArgs);
}
