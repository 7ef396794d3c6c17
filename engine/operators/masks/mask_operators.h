#pragma once
// The mask operators of the post-processing chain: each measures a property
// of the image into its own Grey16 mask (the operator-mask set's second
// plane), intersects it with the combined mask of the run (the first plane)
// and stretches the result; "Maske anzeigen" mixes the combined mask into the
// image as grey. The image is otherwise the source, unchanged.
// Returns MP_SUCCESS, MP_ZEROPOINTER without (large enough) mask planes,
// MP_OUTOFMEMORY when the luminance plane cannot be had.

#include <cstdint>

#include "mp_params.h"

#define MP_MASK_OPERATOR(name) \
  int name(int width, int height, uint16_t* src, uint16_t* dst, int srcBytes, int dstBytes, MP_Params* p)

MP_MASK_OPERATOR(MP_calcPixelMaskRemove);  // ends the mask run: frees the set
MP_MASK_OPERATOR(MP_calcPixelMaskDetail);
MP_MASK_OPERATOR(MP_calcPixelMaskNonDetail);
MP_MASK_OPERATOR(MP_calcPixelMaskLuminance);
MP_MASK_OPERATOR(MP_calcPixelMaskSaturation);
MP_MASK_OPERATOR(MP_calcPixelMaskColor);
MP_MASK_OPERATOR(MP_calcPixelMaskHighlights);
MP_MASK_OPERATOR(MP_calcPixelMaskMidtones);
MP_MASK_OPERATOR(MP_calcPixelMaskShadows);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelR);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelG);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelB);
MP_MASK_OPERATOR(MP_calcPixelMaskMinMax);
MP_MASK_OPERATOR(MP_calcPixelMaskGradation);
MP_MASK_OPERATOR(MP_calcPixelMaskArtifacts);
// The detail mask of the image series' local adjustments: `fade` fades the
// own mask toward full selection; the combined mask is stretched only for a
// fade factor of 1 or more.
MP_MASK_OPERATOR(MP_CalcMaskDetailSource);

// The response curve of the measures: powf(m * (1 - lo(c)) + lo(c), e(c)) *
// 65535 with e(c) = 1 - ((c - 0.5) * 1.999)^2 from c = 0.5 up, else
// 4 * ((0.5 - c) * 1.999)^2 + 1.
float MP_MaskResponse(float measure, float c);
