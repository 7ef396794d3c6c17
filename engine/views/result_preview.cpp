#include "views/result_preview.h"

#include <algorithm>

#include "core/taskpool.h"
#include "mp_types.h"

int MP_MT_RenderResultPreview(uint16_t* image, const uint16_t* mask, int W, int cw, int ch, int minX, int maxX,
                              int minY, int maxY, int x1, int x2, int y1, int y2) {
  if (!image || !mask) return MP_ZEROPOINTER;
  if (W < 1 || cw < 1 || ch < 1) return MP_NORESOLUTION;
  const int r0 = std::clamp(minY - 5, y1, y2), r1 = std::clamp(maxY + 5, y1, y2);
  const int c0 = std::clamp(minX - 5, x1, x2), c1 = std::clamp(maxX + 5, x1, x2);
  if (r1 <= r0 || c1 <= c0) return MP_SUCCESS;
  MP_ParallelBands(uint32_t(r1 - r0), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (int y = r0 + int(first); y < r0 + int(end); ++y) {
      const int my = y - y1;
      if (my < 0 || my >= ch) continue;
      const int top = std::max(0, my - 5), bottom = std::min(my + 5, ch - 1);
      uint16_t* row = image + (int64_t(y) * W) * 3;
      for (int x = c0; x < c1; ++x) {
        const int mx = x - x1;
        if (mx < 0 || mx >= cw) continue;
        if (mask[(int64_t(my) * cw + mx) * 3] != 0) continue;
        const int left = std::max(0, mx - 5), right = std::min(mx + 5, cw - 1);
        int n = 0;
        for (int v = top; v <= bottom; ++v) {
          const uint16_t* m = mask + (int64_t(v) * cw) * 3;
          for (int u = left; u <= right; ++u) n += m[u * 3] != 0;
        }
        const int a = (bottom - top + 1) * (right - left + 1);
        const int f = int(float(a - n) / float(a) * 256.0f);
        for (int c = 0; c < 3; ++c) row[x * 3 + c] = uint16_t((uint32_t(row[x * 3 + c]) * uint32_t(f)) >> 8);
      }
    }
  });
  return MP_SUCCESS;
}
