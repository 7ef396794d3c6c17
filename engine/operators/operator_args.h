#pragma once
// The argument tables of the operator families (framework/operator_args.h):
// one registration function per family folder, defined in the folder's
// <folder>_args.cpp beside the family's drivers.

// Calls every family's table registration; MP_RegisterAllOperators calls it.
void MP_RegisterAllOperatorArgs();

void MP_RegisterColourArgs();  // colour/colour_args.cpp
void MP_RegisterArtisticArgs();  // artistic/artistic_args.cpp
void MP_RegisterStructureArgs();  // structures/structures_args.cpp
void MP_RegisterHDRArgs();  // hdr/hdr_args.cpp
void MP_RegisterMaskArgs();  // masks/masks_args.cpp
void MP_RegisterToneMappingArgs();  // tonemap/tonemap_args.cpp
void MP_RegisterDenoiseArgs();  // denoise/denoise_args.cpp
void MP_RegisterToolArgs();  // tools/tools_args.cpp
void MP_RegisterGeometryArgs();  // geometry/geometry_args.cpp
void MP_RegisterLightArgs();  // light/light_args.cpp
void MP_RegisterSmoothArgs();  // smooth/smooth_args.cpp
void MP_RegisterPaintArgs();  // paint/paint_args.cpp
void MP_RegisterSharpenArgs();  // sharpen/sharpen_args.cpp
void MP_RegisterLookArgs();  // looks/looks_args.cpp
void MP_RegisterGrainArgs();  // grain/grain_args.cpp
void MP_RegisterTonalArgs();  // tonal/tonal_args.cpp
void MP_RegisterLensArgs();  // lens/lens_args.cpp
void MP_RegisterEnhanceArgs();  // enhance/enhance_args.cpp
