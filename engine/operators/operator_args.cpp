#include "operators/operator_args.h"

void MP_RegisterAllOperatorArgs() {
  MP_RegisterColourArgs();
  MP_RegisterArtisticArgs();
  MP_RegisterStructureArgs();
  MP_RegisterHDRArgs();
  MP_RegisterMaskArgs();
  MP_RegisterToneMappingArgs();
  MP_RegisterDenoiseArgs();
  MP_RegisterToolArgs();
  MP_RegisterGeometryArgs();
  MP_RegisterLightArgs();
  MP_RegisterSmoothArgs();
  MP_RegisterPaintArgs();
  MP_RegisterSharpenArgs();
  MP_RegisterLookArgs();
  MP_RegisterGrainArgs();
  MP_RegisterTonalArgs();
  MP_RegisterLensArgs();
  MP_RegisterEnhanceArgs();
}
