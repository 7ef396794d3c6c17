// Local-detail mask with its stretch table.
#include "operators/masks/mask_blocks.h"

#include "core/taskpool.h"

void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int unused, int jobs,
                            int width, int height, const uint16_t* lum, uint16_t* mask,
                            const MP_Params* params) {
  if (!lum || !mask || width < 1 || height < 1) return;
  MP_MT_CalcMaskDetail(contrast, strength, sign, unused, jobs, width, height, lum, mask, params);
  int j = MP_MaskJobCount(jobs, width, height);
  if (j > 64) j = 64;
  uint16_t mins[64], maxs[64];
  for (int i = 0; i < 64; ++i) mins[i] = 65535, maxs[i] = 0;
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t b) {
    uint16_t mn = 65535, mx = 0;
    for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
      mn = mask[i] < mn ? mask[i] : mn;
      mx = mask[i] > mx ? mask[i] : mx;
    }
    mins[b] = mn;
    maxs[b] = mx;
  });
  uint16_t range[2] = {65535, 0};
  for (int i = 0; i < j; ++i) {
    if (mins[i] < range[0]) range[0] = mins[i];
    if (maxs[i] > range[1]) range[1] = maxs[i];
  }
  // Stretching the two-value plane {lo, hi} fills MP_MaskStretchTable for
  // exactly that range (65535 everywhere when hi <= lo), as the stretch
  // block does for a whole mask.
  MP_MT_StretchMask(range, 2, 1, params);
}
