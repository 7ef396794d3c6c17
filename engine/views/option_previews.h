#pragma once
// Small pictures of settings, drawn into caller-owned 0xAARRGGBB buffers
// (pixel (x, y) at y x stride + x, always opaque, a channel v in 0..1
// written as trunc(255 v)): the options window's quality (superellipse)
// and optimize (power curve) previews, the colour wheel and its grey form
// under luminance weights, the colour-temperature bar with its marker and
// the interface colour field with the inverse search. GUI thread, no state.

#include <cstdint>

// 0, or MP_ZEROPOINTER for a null buffer.
int MP_UI_RenderQualityPreview(uint32_t* buffer, int width, int height, int stride, float q);
int MP_UI_RenderOptimizePreview(uint32_t* buffer, int width, int height, int stride, float p);
int MP_UI_RenderColorWheelImage(uint32_t* buffer, int width, int height, int stride);
int MP_UI_RenderColorWheelImage2(uint32_t* buffer, int width, int height, int stride, float weightRed,
                                 float weightGreen, float weightBlue);
// The temperature at the marker position; -2.0 for a null buffer.
float MP_UI_RenderTemperatureBar(uint32_t* buffer, int width, int height, int stride, float minimum, float maximum,
                                 float position);
// The field's colour at (x, y) as 0xRRGGBB before the marker is drawn;
// 0x5F5F5F for a null buffer or a point outside the field.
int MP_UI_RenderColorField(uint32_t* buffer, int width, int height, int stride, float x, float y, int bright);
// The field position whose colour lies nearest (sum of channel distances) to
// `colour`; (0.5, 0.5) for an empty field; nothing for a null pointer.
void MP_UI_FindColorFieldPosition(int width, int height, int colour, int bright, float* x, float* y);
