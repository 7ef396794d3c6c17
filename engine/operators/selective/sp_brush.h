#pragma once
// The selective painter's brush: a brush shape of up to 1414 x 1414 pixels
// centred on the picked picture pixel, whose reach stops at edges of the
// picture (flood fill or rays from the centre) and whose rim is softened,
// and the tools that apply it to a Grey16 mask (fill, fill to a value,
// erase, erase to a value, restore). The shape lives in one engine buffer
// between the paint call and the tools.

#include <cstdint>

inline constexpr int MP_SP_BRUSH_SIDE = 1414;
inline constexpr int MP_SP_BRUSH_CENTRE = 707;

// Paints the brush buffer for picture pixel (x, y): mode 1 rays, 2 flood
// fill, any other mode keeps the previous shape (and softens it again).
// Size, strength, edge detection and softness are fractions 0..1 (held to
// that range). Nothing without a picture or with a size below 1.
void MP_MT_PaintSPBrush(int mode, int x, int y, int width, int height, const uint16_t* picture, float size,
                        float strength, float edgeDetect, float softness);

// The brush buffer (1414 x 1414 Grey16; pixel (707, 707) is the picked
// pixel), null when its memory cannot be had.
uint16_t* MP_GetSPBrushBuffer();
// The square of the brush buffer outside which every value is 0 (ends
// exclusive; empty before the first dab).
void MP_GetSPBrushBounds(int* x0, int* y0, int* x1, int* y1);

// Moves the mask values under the brush towards `value`, twice: direction 1
// raises values below it, -1 lowers values above it, any other does nothing.
void MP_SPGrey16BrushToValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value, int direction);
void MP_SPGrey16Fill(int x, int y, int width, int height, uint16_t* mask);
void MP_SPGrey16Erase(int x, int y, int width, int height, uint16_t* mask);
void MP_SPGrey16FillValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value);
void MP_SPGrey16EraseValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value);

// Smooths the mask under the brush towards the local box mean of a snapshot
// (half size 4, 5 or 6 by the picture's megapixels). Nothing without a mask
// or scratch memory.
void MP_MT_RestoreSPMaskArea(int x, int y, int width, int height, uint16_t* mask);
