#pragma once
// The shadow of burnt-in subtitle text: inside the text bounds widened by 5
// pixels (held to the crop rectangle), every non-text pixel of the full
// RGB48 image is darkened by the share of text pixels in the 11 x 11
// neighbourhood of the crop-sized text mask around it. Text pixels and
// everything outside stay. Runs in row bands on the task pool.

#include <cstdint>

// image: W pixels wide (RGB48); mask: cw x ch RGB48 (text where the first
// channel is not 0); bounds and rectangle in image coordinates (x2, y2
// exclusive). Returns an engine code.
int MP_MT_RenderResultPreview(uint16_t* image, const uint16_t* mask, int W, int cw, int ch, int minX, int maxX,
                              int minY, int maxY, int x1, int x2, int y1, int y2);
