#include "framework/blend_modes.h"

const char* MP_BlendModeLabel(int mode) {
  for (const MP_BlendModeInfo& m : MP_BLEND_MODES)
    if (m.mode == mode) return m.label;
  return nullptr;
}
