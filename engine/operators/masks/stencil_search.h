#pragma once
// The stencil painter's engine side besides the application (stencils.h):
// the quality of the best-match search, the search for a source position
// whose surroundings look like a target's and that lies outside every
// corrected disc, and the detail view of the painter's preview.

#include <cstdint>

// Quality levels: samples per ray K, inner and outer sample distance (times
// the radius), ray density (rays per pixel of circumference).
struct MP_StencilQuality {
  int samples;
  float inner, outer, density;
};
// The current settings (level 1 from engine start).
extern MP_StencilQuality MP_StencilQualitySettings;

// Level 0 or below and 100: 3 samples, 0.75, 1.0, 0.2; 1..4: 5, 7, 9, 11
// samples with outer 1.0, 1.0, 1.1, 1.2 and density 0.25..0.4; 99: 2, 0.75,
// 1.0, 0.1; any other level leaves the settings.
void MP_SetStencilQuality(int level);

// Finds the source position for stencil `index` on the picture reduced to
// about (scale * 0.9 + 0.1) of its pixels when scale < 1; the first `count`
// stencils block their target discs (widened by the searched radius and one
// pixel). MP_SUCCESS with the position as fractions; MP_ZEROPOINTER for a
// missing picture, array or output (outputs untouched); -3 for a target
// outside 0..1 (outputs -1) or when no candidate exists (outputs negative);
// MP_OUTOFMEMORY (outputs -1).
int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* picture, float* sourceX,
                            float* sourceY);

// Sets the bytes of the disc (radius a fraction of min(width, height)) in a
// byte-per-pixel mask to 1. MP_ZEROPOINTER without a mask.
int MP_StencilMarkCircle(float centreX, float centreY, float radius, int width, int height, uint8_t* mask);

// The detail view: local grey contrast through a curve of exponent
// 2 * (0.8 - 0.5 * strength), mixed into the picture by 0.96 + 0.04 *
// strength, then the automatic black and white point. Source and destination
// may be the same picture; nothing when one is missing or memory is short.
void MP_CalcStencilDetailMap(float strength, int width, int height, const uint16_t* source, uint16_t* destination);

// The curve of the last detail view.
extern float MP_StencilDetailCurve[65536];
