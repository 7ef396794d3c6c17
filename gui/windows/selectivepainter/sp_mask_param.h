#pragma once
// The parameter record of one mask slot: the composite picture's placement
// and colours (composite masks) and the texture's scale, offset and colours
// (texture masks). Every float holds a normalised value in [0, 1]; the
// parameter itself is min + value x (max - min).

#include <QString>

#include <array>
#include <cstdint>

struct SSePa_MaskParam;

// One float parameter: its field, range and default (in its own units).
struct SSePa_ParamRange {
  float SSePa_MaskParam::*field;
  const char* name;  // the field's name, for diagnostics and tests
  float fMin, fMax, fDefault;
  // (default - min) / (max - min) in [0, 1]; 0 for an empty range.
  float NormalisedDefault() const;
  // min + normalised x (max - min), limited to the range.
  float Value(float normalised) const;
};

struct SSePa_MaskParam {
  static constexpr int kCompositeCount = 15;
  static constexpr int kTextureCount = 17;

  int32_t iParamKind = 0;  // 2 composite parameters, 3 texture parameters
  int32_t iExtraA = -1;
  int32_t iExtraB = 1;
  QString strFile;
  bool bTiling = false;
  bool bAutoAspect = false;
  int32_t iSourceWidth = 0, iSourceHeight = 0;
  float fMagnification, fScrollH, fScrollV, fDistortH, fDistortV, fLuminance, fContrast, fSaturation, fTemperature,
      fBalanceRed, fBalanceGreen, fBalanceBlue, fBalanceLight, fBalanceShadow, fAspect;
  int32_t iTexture = -1;
  int32_t iTextureAux = 0;
  float fTexScale, fTexScaleH, fTexScaleV, fTexOffsetH, fTexOffsetV, fTexExtraA, fTexExtraB, fTexSpecularity,
      fTexLuminance, fTexContrast, fTexGammaR, fTexGammaG, fTexGammaB, fTexStructure, fTexDistortH, fTexDistortV,
      fTexColorSource;

  SSePa_MaskParam() { SetDefaults(); }
  // Every float to its normalised default and iTextureAux to 0; the file,
  // the flags, the source size and the texture stay.
  void SetDefaults();
  // The record of a removed mask: no file, no flags, no texture, defaults.
  void Reset();
  // Whether any value a defaults button resets differs (the temperature
  // within a float's epsilon).
  static bool Differs(const SSePa_MaskParam& a, const SSePa_MaskParam& b);

  // The ranges in field order: the composite block, then the texture block.
  static const std::array<SSePa_ParamRange, kCompositeCount>& CompositeRanges();
  static const std::array<SSePa_ParamRange, kTextureCount>& TextureRanges();
};
