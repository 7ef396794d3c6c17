#pragma once
// Drivers of the basic tools: hue, saturation and value; hue sectors;
// vignette and centre light; percentile points and white balance; erosion,
// dilation and the luminance-difference mix; dithering and artifact removal;
// highlight recovery and protection.

#include <cstdint>

struct MP_Params;

#define MP_TOOL_DRIVER(name)                                                                          \
  int name(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes, \
           MP_Params* params)

MP_TOOL_DRIVER(MP_calcPixelHSL);
MP_TOOL_DRIVER(MP_calcPixelRYBHSL);
MP_TOOL_DRIVER(MP_calcPixelAdjustHSL);
MP_TOOL_DRIVER(MP_calcPixelHueShift);
MP_TOOL_DRIVER(MP_calcPixelHueExpose);
MP_TOOL_DRIVER(MP_calcPixelVignette);
MP_TOOL_DRIVER(MP_calcPixelCenterLight);
MP_TOOL_DRIVER(MP_calcPixelpercentbwpoint);
MP_TOOL_DRIVER(MP_calcPixelWhitebalance);
MP_TOOL_DRIVER(MP_calcPixelErode);
MP_TOOL_DRIVER(MP_calcPixelDilate);
MP_TOOL_DRIVER(MP_calcPixelDoppler);
MP_TOOL_DRIVER(MP_calcPixelDitherFS);
MP_TOOL_DRIVER(MP_calcPixelRemoveArtifacts);
MP_TOOL_DRIVER(MP_calcPixelHighlightRecover);
MP_TOOL_DRIVER(MP_calcPixelHighlightProtect);
