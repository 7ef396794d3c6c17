#include "operators/structures/light_texture_glows.h"

#include "framework/operator_registry.h"
#include "operators/structures/light_texture.h"
#include "operators/families.h"
#include "operators/structures/light_texture_glows_args.h"

namespace {

constexpr MP_TintForm kBF = MP_TintForm::BranchFree;

// Border and fault exposure: the light picture at its size; the bokeh glows
// and the neon lights stretch it to their aspect ratio.
template <const auto& Table>
consteval MP_LightGlowMember Border(int base, int last, bool clampSize, MP_GlowPlacement placement,
                                    bool singleSet) {
  return MP_LightGlowMemberOf<Table>(base, last, 0.5f, clampSize, placement, singleSet, false, kBF, kBF);
}
template <const auto& Table>
consteval MP_LightGlowMember Bokeh(int base, int last) {
  return MP_LightGlowMemberOf<Table>(base, last, 1.0f, false, MP_GlowPlacement::Stretch, false, false, kBF, kBF);
}

constexpr MP_LightGlowMember kLightBorder =
    Border<MP_LightBorderArgs>(630, 23, false, MP_GlowPlacement::Plain, false);
constexpr MP_LightGlowMember kFaultExposure =
    Border<MP_FaultExposureArgs>(680, 9, true, MP_GlowPlacement::Columns, true);
constexpr MP_LightGlowMember kBokehGlow = Bokeh<MP_BokehGlowArgs>(1200, 23);
constexpr MP_LightGlowMember kBokehHeartGlow = Bokeh<MP_BokehHeartGlowArgs>(1255, 14);
constexpr MP_LightGlowMember kBokehStarGlow = Bokeh<MP_BokehStarGlowArgs>(1270, 14);
constexpr MP_LightGlowMember kNeonLights = Bokeh<MP_StructureNeonLightsArgs>(1230, 23);

}  // namespace

int MP_calcPixelLightBorder(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kLightBorder, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelBokehGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kBokehGlow, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelBokehHeartGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kBokehHeartGlow, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelBokehStarGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kBokehStarGlow, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelStructureNeonLights(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kNeonLights, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelFaultExposure(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kFaultExposure, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterLightTextureGlows() {
  MP_RegisterOperator("MP_calcPixelLightBorder", &MP_calcPixelLightBorder);
  MP_RegisterOperatorArgs("MP_calcPixelLightBorder", MP_LightBorderArgs);
  MP_RegisterOperator("MP_calcPixelBokehGlow", &MP_calcPixelBokehGlow);
  MP_RegisterOperatorArgs("MP_calcPixelBokehGlow", MP_BokehGlowArgs);
  MP_RegisterOperator("MP_calcPixelBokehHeartGlow", &MP_calcPixelBokehHeartGlow);
  MP_RegisterOperatorArgs("MP_calcPixelBokehHeartGlow", MP_BokehHeartGlowArgs);
  MP_RegisterOperator("MP_calcPixelBokehStarGlow", &MP_calcPixelBokehStarGlow);
  MP_RegisterOperatorArgs("MP_calcPixelBokehStarGlow", MP_BokehStarGlowArgs);
  MP_RegisterOperator("MP_calcPixelStructureNeonLights", &MP_calcPixelStructureNeonLights);
  MP_RegisterOperatorArgs("MP_calcPixelStructureNeonLights", MP_StructureNeonLightsArgs);
  MP_RegisterOperator("MP_calcPixelFaultExposure", &MP_calcPixelFaultExposure);
  MP_RegisterOperatorArgs("MP_calcPixelFaultExposure", MP_FaultExposureArgs);
}
