#include "windows/selectivepainter/sp_mask_param.h"

#include <algorithm>
#include <cmath>

float SSePa_ParamRange::NormalisedDefault() const {
  if (!(fMax > fMin)) return 0.0f;
  return std::clamp((fDefault - fMin) / (fMax - fMin), 0.0f, 1.0f);
}

float SSePa_ParamRange::Value(float normalised) const {
  return std::clamp(fMin + normalised * (fMax - fMin), std::min(fMin, fMax), std::max(fMin, fMax));
}

#define SP_RANGE(f, lo, hi, def) \
  SSePa_ParamRange { &SSePa_MaskParam::f, #f, lo, hi, def }

const std::array<SSePa_ParamRange, SSePa_MaskParam::kCompositeCount>& SSePa_MaskParam::CompositeRanges() {
  static const std::array<SSePa_ParamRange, kCompositeCount> ranges = {
      SP_RANGE(fMagnification, 0.5f, 1.5f, 1.0f), SP_RANGE(fScrollH, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fScrollV, -1.0f, 1.0f, 0.0f),      SP_RANGE(fDistortH, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fDistortV, -1.0f, 1.0f, 0.0f),     SP_RANGE(fLuminance, 0.1f, 1.9f, 1.0f),
      SP_RANGE(fContrast, 0.0f, 1.0f, 0.5f),      SP_RANGE(fSaturation, 0.0f, 1.0f, 0.5f),
      SP_RANGE(fTemperature, 0.0f, 1.0f, 0.35f),  SP_RANGE(fBalanceRed, 0.0f, 1.0f, 0.5f),
      SP_RANGE(fBalanceGreen, 0.0f, 1.0f, 0.5f),  SP_RANGE(fBalanceBlue, 0.0f, 1.0f, 0.5f),
      SP_RANGE(fBalanceLight, 0.0f, 1.0f, 0.5f),  SP_RANGE(fBalanceShadow, 0.0f, 1.0f, 0.5f),
      SP_RANGE(fAspect, 0.1f, 1.9f, 1.0f),
  };
  return ranges;
}

const std::array<SSePa_ParamRange, SSePa_MaskParam::kTextureCount>& SSePa_MaskParam::TextureRanges() {
  static const std::array<SSePa_ParamRange, kTextureCount> ranges = {
      SP_RANGE(fTexScale, 1.0f, 20.0f, 1.0f),      SP_RANGE(fTexScaleH, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fTexScaleV, -1.0f, 1.0f, 0.0f),     SP_RANGE(fTexOffsetH, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fTexOffsetV, -1.0f, 1.0f, 0.0f),    SP_RANGE(fTexExtraA, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fTexExtraB, -1.0f, 1.0f, 0.0f),     SP_RANGE(fTexSpecularity, 1.0f, 256.0f, 1.0f),
      SP_RANGE(fTexLuminance, 0.0f, 2.0f, 1.0f),   SP_RANGE(fTexContrast, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fTexGammaR, 0.0f, 1.0f, 0.5f),      SP_RANGE(fTexGammaG, 0.0f, 1.0f, 0.5f),
      SP_RANGE(fTexGammaB, 0.0f, 1.0f, 0.5f),      SP_RANGE(fTexStructure, 0.0f, 2.0f, 0.4f),
      SP_RANGE(fTexDistortH, -1.0f, 1.0f, 0.0f),   SP_RANGE(fTexDistortV, -1.0f, 1.0f, 0.0f),
      SP_RANGE(fTexColorSource, 0.0f, 1.0f, 0.5f),
  };
  return ranges;
}

#undef SP_RANGE

void SSePa_MaskParam::SetDefaults() {
  for (const SSePa_ParamRange& r : CompositeRanges()) this->*r.field = r.NormalisedDefault();
  for (const SSePa_ParamRange& r : TextureRanges()) this->*r.field = r.NormalisedDefault();
  iTextureAux = 0;
}

void SSePa_MaskParam::Reset() {
  strFile.clear();
  bTiling = bAutoAspect = false;
  iSourceWidth = iSourceHeight = 0;
  iTexture = -1;
  SetDefaults();
}

bool SSePa_MaskParam::Differs(const SSePa_MaskParam& a, const SSePa_MaskParam& b) {
  for (const SSePa_ParamRange& r : CompositeRanges()) {
    if (r.field == &SSePa_MaskParam::fTemperature) {
      if (std::fabs(a.fTemperature - b.fTemperature) > 1.1920929e-6f) return true;
    } else if (a.*r.field != b.*r.field) {
      return true;
    }
  }
  if (a.iTextureAux != b.iTextureAux) return true;
  for (const SSePa_ParamRange& r : TextureRanges())
    if (a.*r.field != b.*r.field) return true;
  return false;
}
