#pragma once
// 3D lookup tables (LUTs) of float RGB triples: N x N x N entries, red index
// fastest, then green, then blue (entry (i, j, k) at 3 * ((k * N + j) * N + i)),
// entry (i, j, k) standing for the input colour (i, j, k) / (N - 1).

#include <cstddef>
#include <cstdint>

// Recolours an RGB48 image in place: per pixel the trilinear interpolation
// of the LUT at (N - 1) * component / 65535, blended with the pixel's own
// colour by `layerMethod` when it is above 0 (no opacity), clamped to 0..1
// and truncated back to 16 bits. Row bands, one per engine thread. The caller
// guarantees valid pointers, N >= 1 and N^3 entries.
void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int layerMethod, uint16_t* image);
// Its row workers over [iFirstRow, iEndRow): 1 blends by the layer method, 2
// takes the looked-up colour as it is.
struct TaskFuncParams;
void MP_MT_LUTToImageWorker1(TaskFuncParams p);
void MP_MT_LUTToImageWorker2(TaskFuncParams p);

// The adjusted LUT: every entry blended with its lattice colour P by the
// intensity, then the LUT panel's corrections in a fixed order (colour tone,
// tonal steps, colour balance of the whole range, the shadows and the lights,
// protections), each only when its control is more than 0.001 away from its
// neutral value; finally s * c + (1 - s) * P with s = sqrt(intensity),
// clamped to 0..1. Source and destination may be the same array. Blue planes
// in one band per engine thread.
void MP_calcLUTtoLUTCalc(int N, const float* source, float* destination, float intensity, float brightness,
                         float contrast, float saturation, float compression, float whitePoint, float blackPoint,
                         float balanceShadows, float balanceLights, float red, float green, float blue,
                         float colorTemp, float hue, float rybHue, float shadowRed, float shadowGreen,
                         float shadowBlue, float shadowColorTemp, float shadowHue, float shadowRybHue,
                         float lightRed, float lightGreen, float lightBlue, float lightColorTemp, float lightHue,
                         float lightRybHue, int colortoneColorspace, float toneRed, float toneRedS, float toneRedV,
                         float toneRedC, float toneYellow, float toneYellowS, float toneYellowV, float toneYellowC,
                         float toneGreen, float toneGreenS, float toneGreenV, float toneGreenC, float toneCyan,
                         float toneCyanS, float toneCyanV, float toneCyanC, float toneBlue, float toneBlueS,
                         float toneBlueV, float toneBlueC, float tonePurple, float tonePurpleS, float tonePurpleV,
                         float tonePurpleC, float protectLights, float protectMidtones, float protectShadows,
                         float protectSaturation, float protectSkin, float protectSky, float protectOrganic);

// The colour-tone step of the LUT adjustment: per hue sector (red, yellow,
// green, cyan, blue, purple) a hue, saturation and brightness shift and a
// contrast factor, applied to the squared colour in the HSL (model 0) or HSV
// model. `values` holds the 24 slider values, four per sector (hue,
// saturation, brightness, contrast), each neutral at 0.5.
struct MP_ColorToneShifts {
  float dH[6], dS[6], dB[6], F[6];
};
MP_ColorToneShifts MP_ColorToneFromValues(const float values[24]);
void MP_ColorToneStep(float c[3], int colorModel, const MP_ColorToneShifts& shifts);

// The hue (a fraction of a turn) of the HSV form used by the colour tone:
// the HSL hue with the divisor 6 * (max - min) + 1e-20, so a grey gets 0.
float MP_ColorToneHSVHue(float r, float g, float b);

// Reads a `.cube` 3D LUT from text: the last "LUT_3D_SIZE" line gives the
// size, "TITLE" lines the title, and lines beginning with "0", "1", "-0" or
// "-1" are entries in table order (at most 64^3, stored unclamped into `lut`,
// which holds 64^3 RGB triples; entries the text does not give keep their
// values). A size outside 2..64 rejects the text: false, nothing written.
// `size` receives the size found even when it is rejected.
bool MP_ReadCubeLUT(const char* text, size_t length, float* lut, int* size, char* title, size_t titleCapacity);
// The same from a file; a file that cannot be read is rejected with size 0.
bool MP_ReadCubeLUTFile(const char* path, float* lut, int* size, char* title, size_t titleCapacity);

inline constexpr int MP_CUBE_MAX_SIZE = 64;
inline constexpr size_t MP_CUBE_MAX_ENTRIES = size_t(64) * 64 * 64;
