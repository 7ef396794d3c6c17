#include "operators/masks/stencils.h"

#include "mp_types.h"
#include "operators/frame/entry_check.h"

namespace {
bool Inside01(float v) { return v >= 0.0f && v <= 1.0f; }
}  // namespace

int MP_ApplyStencil(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                    int height, uint16_t* destination, const uint16_t* source) {
  if (const MP_Entry entry = MP_CheckEntryPointers({destination, source}, width, height); !entry.run)
    return entry.code;
  float R = float(width < height ? width : height) * radius;
  if (R <= 0.0f) R = 0.001f;
  const int Ri = int(R);
  const float R2 = R * R;
  const int tx = int(float(width) * targetX);
  const int ty = int(float(height) * targetY);
  const int sx = int(float(width) * sourceX);
  const int sy = int(float(height) * sourceY);
  const int64_t w = width;
  for (int dy = -Ri; dy <= Ri; ++dy) {
    const int ry = ty + dy;
    const int qy = sy + dy;
    if (ry < 0 || ry >= height || qy < 0 || qy >= height) continue;
    for (int dx = -Ri; dx <= Ri; ++dx) {
      const int rx = tx + dx;
      const int qx = sx + dx;
      if (rx < 0 || rx >= width || qx < 0 || qx >= width) continue;
      const float d2 = float(dx * dx + dy * dy);
      if (!(d2 < R2)) continue;
      const float q = d2 / R2;
      const uint32_t k = uint32_t((1.0f - q * q) * 4096.0f);
      uint16_t* d = destination + (int64_t(ry) * w + rx) * 3;
      const uint16_t* s = source + (int64_t(qy) * w + qx) * 3;
      for (int c = 0; c < 3; ++c) d[c] = uint16_t((uint32_t(s[c]) * k + uint32_t(d[c]) * (4096u - k)) >> 12);
    }
  }
  return MP_SUCCESS;
}

void MP_ApplyStencils(int count, const float* targetX, const float* targetY, const float* radius,
                      const float* sourceX, const float* sourceY, int width, int height, uint16_t* destination,
                      const uint16_t* source) {
  if (!targetX || !targetY || !radius || !sourceX || !sourceY || count < 1) return;
  for (int i = 0; i < count; ++i) {
    if (!Inside01(targetX[i]) || !Inside01(targetY[i]) || !Inside01(sourceX[i]) || !Inside01(sourceY[i])) continue;
    MP_ApplyStencil(targetX[i], targetY[i], radius[i], sourceX[i], sourceY[i], width, height, destination, source);
  }
}
