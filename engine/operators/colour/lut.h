#pragma once
// 3D lookup tables (LUTs) of float RGB triples: N x N x N entries, red index
// fastest, then green, then blue (entry (i, j, k) at 3 * ((k * N + j) * N + i)),
// entry (i, j, k) standing for the input colour (i, j, k) / (N - 1).

#include <cstdint>

// Recolours an RGB48 image in place: per pixel the trilinear interpolation
// of the LUT at (N - 1) * component / 65535, blended with the pixel's own
// colour by `layerMethod` when it is above 0 (no opacity), clamped to 0..1
// and truncated back to 16 bits. Row bands, one per engine thread. The caller
// guarantees valid pointers, N >= 1 and N^3 entries.
void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int layerMethod,
                       uint16_t* image);

// The adjusted LUT: every entry blended with its lattice colour by the
// intensity (P + intensity * (entry - P), clamped to 0..1), then the LUT
// panel's corrections. Source and destination may be the same array.
// The corrections (colour tone, tonal, colour balance and protections) are
// not built yet: when any of them is away from its neutral value, one line
// says so and only the intensity is applied.
void MP_calcLUTtoLUTCalc(int N, const float* source, float* destination, float intensity,
                         float brightness, float contrast, float saturation, float compression,
                         float whitePoint, float blackPoint, float balanceShadows,
                         float balanceLights, float red, float green, float blue, float colorTemp,
                         float hue, float rybHue, float shadowRed, float shadowGreen,
                         float shadowBlue, float shadowColorTemp, float shadowHue,
                         float shadowRybHue, float lightRed, float lightGreen, float lightBlue,
                         float lightColorTemp, float lightHue, float lightRybHue,
                         int colortoneColorspace, float toneRed, float toneRedS, float toneRedV,
                         float toneRedC, float toneYellow, float toneYellowS, float toneYellowV,
                         float toneYellowC, float toneGreen, float toneGreenS, float toneGreenV,
                         float toneGreenC, float toneCyan, float toneCyanS, float toneCyanV,
                         float toneCyanC, float toneBlue, float toneBlueS, float toneBlueV,
                         float toneBlueC, float tonePurple, float tonePurpleS, float tonePurpleV,
                         float tonePurpleC, float protectLights, float protectMidtones,
                         float protectShadows, float protectSaturation, float protectSkin,
                         float protectSky, float protectOrganic);
