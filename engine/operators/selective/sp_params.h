#pragma once
// The selective painter's rendering job: pictures, brush, and the masks,
// switches, strengths and settings of its effect, composite and texture
// slots. The caller owns the record and every buffer it points to; the
// engine reads it and writes only the destination picture.

#include <cstdint>

inline constexpr int MP_SP_EFFECT_SLOTS = 15;
inline constexpr int MP_SP_COMPOSITE_SLOTS = 8;
inline constexpr int MP_SP_TEXTURE_SLOTS = 16;
inline constexpr int MP_SP_TEXTURE_TABLE_SLOTS = 1360;  // valid texture slots 0..1359

// Effect slots.
enum MP_SPEffect : int {
  MP_SP_OriginalBlend = 0,
  MP_SP_Expose_Neg = 1,
  MP_SP_Expose = 2,
  MP_SP_ColorIntensity = 3,
  MP_SP_ColorIntensity_Neg = 4,
  MP_SP_ColorShift = 5,
  MP_SP_Sharpen = 6,
  MP_SP_Blur = 7,
  MP_SP_Details = 8,
  MP_SP_Details_Neg = 9,
  MP_SP_Contrast = 10,
  MP_SP_Contrast_Neg = 11,
  MP_SP_Redeyes = 12,
  MP_SP_Beauty = 13,
  MP_SP_EffectBlend = 14,
};

struct MP_SPEffectsParams {
  int32_t brushX, brushY;  // brush centre in mask pixels; negative: whole picture
  float brushRadius;       // the recomputed square reaches trunc(radius * 707) mask pixels
  uint32_t width, height;
  const uint16_t* unedited;  // RGB48, before any selective edit
  const uint16_t* source;    // RGB48 the effects start from
  uint16_t* destination;     // RGB48; may be the source
  uint32_t maskWidth, maskHeight;

  const uint16_t* effectMask[MP_SP_EFFECT_SLOTS];
  uint32_t effectActive[MP_SP_EFFECT_SLOTS];  // active only when exactly 1
  float effectStrength[MP_SP_EFFECT_SLOTS];   // runs only above 0

  const uint16_t* compositeMask[MP_SP_COMPOSITE_SLOTS];
  const uint16_t* compositePicture[MP_SP_COMPOSITE_SLOTS];  // RGB48, mask width x mask height
  uint32_t compositeActive[MP_SP_COMPOSITE_SLOTS];
  float compositeStrength[MP_SP_COMPOSITE_SLOTS];
  float compositeScale[MP_SP_COMPOSITE_SLOTS];
  float compositeScrollH[MP_SP_COMPOSITE_SLOTS];
  float compositeScrollV[MP_SP_COMPOSITE_SLOTS];
  float compositeDisplacementX[MP_SP_COMPOSITE_SLOTS];
  float compositeDisplacementY[MP_SP_COMPOSITE_SLOTS];
  uint32_t compositeTile[MP_SP_COMPOSITE_SLOTS];
  float compositeBrightness[MP_SP_COMPOSITE_SLOTS];
  float compositeContrast[MP_SP_COMPOSITE_SLOTS];
  float compositeSaturation[MP_SP_COMPOSITE_SLOTS];
  float compositeTemperature[MP_SP_COMPOSITE_SLOTS];
  uint32_t compositeAspectMode[MP_SP_COMPOSITE_SLOTS];
  float compositeAspect[MP_SP_COMPOSITE_SLOTS];
  uint32_t compositeWidth[MP_SP_COMPOSITE_SLOTS];
  uint32_t compositeHeight[MP_SP_COMPOSITE_SLOTS];

  const uint16_t* textureMask[MP_SP_TEXTURE_SLOTS];
  uint32_t textureActive[MP_SP_TEXTURE_SLOTS];
  float textureStrength[MP_SP_TEXTURE_SLOTS];
  int32_t textureSlot[MP_SP_TEXTURE_SLOTS];
  uint32_t textureQuality[MP_SP_TEXTURE_SLOTS];
  float textureScale[MP_SP_TEXTURE_SLOTS];
  float textureStretchX[MP_SP_TEXTURE_SLOTS];
  float textureStretchY[MP_SP_TEXTURE_SLOTS];
  float textureFadeH[MP_SP_TEXTURE_SLOTS];
  float textureFadeV[MP_SP_TEXTURE_SLOTS];
  float textureOffsetX[MP_SP_TEXTURE_SLOTS];
  float textureOffsetY[MP_SP_TEXTURE_SLOTS];
  float textureBrightness[MP_SP_TEXTURE_SLOTS];
  float textureContrast[MP_SP_TEXTURE_SLOTS];
  float textureTintR[MP_SP_TEXTURE_SLOTS];
  float textureTintG[MP_SP_TEXTURE_SLOTS];
  float textureTintB[MP_SP_TEXTURE_SLOTS];
  float textureColourMix[MP_SP_TEXTURE_SLOTS];
  float texturePhong[MP_SP_TEXTURE_SLOTS];
  float textureRelief[MP_SP_TEXTURE_SLOTS];
  float textureDisplacementX[MP_SP_TEXTURE_SLOTS];
  float textureDisplacementY[MP_SP_TEXTURE_SLOTS];
};

// What one call of the pipeline computes once and hands to every step: the
// picture-to-mask column and row tables and the work rectangle (ends
// exclusive).
struct MP_SPWork {
  const int32_t* columns;  // width entries: trunc(maskWidth * x / width), clamped
  const int32_t* rows;     // height entries, the same with the heights
  int x0, y0, x1, y1;
};

// Fills the tables (width and height entries).
void MP_FillSPMaskTables(const MP_SPEffectsParams* p, int32_t* columns, int32_t* rows);
// The work rectangle: the square of trunc(brushRadius * 707) mask pixels
// around the brush mapped to the picture, or the whole picture when the brush
// position is negative.
void MP_SPWorkRectangle(const MP_SPEffectsParams* p, int* x0, int* y0, int* x1, int* y1);
// Whether a slot runs: mask set, active exactly 1, strength above 0 (a
// composite also needs its picture, a texture a table slot in 0..1359).
bool MP_SPEffectRuns(const MP_SPEffectsParams* p, int slot);
bool MP_SPCompositeRuns(const MP_SPEffectsParams* p, int slot);
bool MP_SPTextureRuns(const MP_SPEffectsParams* p, int slot);
