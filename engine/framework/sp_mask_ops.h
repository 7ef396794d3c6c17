#pragma once
// Whole-mask operations on Grey16 masks for the selective painter and the
// mask operators: soft 3 x 3 erosion and dilation and a 3 x 3 median run for
// a number of passes, a gamma curve, a boolean combination of two masks, a
// blur of three strengths and a tinted overlay of a mask in a display image.
// Rows are cut into one band per engine thread.

#include <cstdint>

// Pass filters: even passes read the mask and write the engine scratch
// plane, odd passes the other way; after an odd count the scratch plane is
// copied back. Edge pixels repeat. MP_ZEROPOINTER without a mask,
// MP_NORESOLUTION for a size below 1, MP_OUTOFMEMORY without scratch memory
// (mask unchanged in all three); fewer than 1 pass changes nothing.
// Erode: S / W, S = c and W = 1 at first, each darker edge neighbour adding
// n * 16 and 16, each darker corner neighbour n * 8 and 8; dilate the same
// with the brighter neighbours; median the median of the nine values.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t* mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t* mask);
int MP_MT_CalcSPGrey16Median(int passes, int width, int height, uint16_t* mask);

// v' = (v / 65535)^gamma * 65535 for gamma <= 1; above 1, 0 stays 0 and any
// other value becomes ((v - 64) / 65535)^gamma * 65535, at least 1.
int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, uint16_t* mask);

// destination := source (mode 0), max (1), min (2) or |difference| (3) of
// the two; another mode changes nothing and succeeds.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* source, uint16_t* destination);

// Box blur in place of total radius max(L / 210, 6) in 2 passes (mode 0),
// max(L / 70, 18) in 3 (mode 1) or max(L / 35, 36) in 3 (mode 2), L the
// longer side; another mode does nothing. MP_NORESOLUTION for a size below
// 1, then MP_ZEROPOINTER without a mask, else MP_SUCCESS.
int MP_BlurSPMask(int mode, int width, int height, uint16_t* mask);

// Renders the region [left, right) x [top, bottom) of the mask into the
// ARGB32 display from its top-left corner through a 256-entry table of the
// high byte: grey (value^gamma), alpha = value when alphaFromValue is set
// (else opaque), each colour byte tinted by (byte * tint) >> 8. Nothing on a
// missing plane or a size below 1.
void MP_MT_RenderSPMaskOverlay(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                               int displayWidth, int displayHeight, const uint16_t* mask, uint32_t* display,
                               int alphaFromValue, float gamma, int red, int green, int blue);

// The overlay's table as the last render built it.
extern uint32_t MP_SPMaskOverlayTable[256];
