#pragma once
// The result writer's name of the text shadow (views/special_views.h):
// image W pixels wide, crop-sized mask cw x ch, text bounds and crop
// rectangle in image coordinates (x2, y2 exclusive).

#include <cstdint>

#include "mp_types.h"
#include "views/special_views.h"

inline int MP_MT_RenderResultPreview(uint16_t* image, const uint16_t* mask, int W, int cw, int ch, int minX,
                                     int maxX, int minY, int maxY, int x1, int x2, int y1, int y2) {
  if (!image || !mask) return MP_ZEROPOINTER;
  MP_MT_PaintTextShadow(image, mask, W, cw, ch, minX, maxX, minY, maxY, x1, x2, y1, y2);
  return MP_SUCCESS;
}
