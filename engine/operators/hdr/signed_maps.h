#pragma once
// Signed 16-bit weight-adjust maps (-32767 .. 32767, 0 neutral): blur,
// resampling, the brushes that paint and smooth discs into them, and the row
// workers of the series' map jobs.

#include <cstdint>

#include "framework/operator_args.h"

struct MP_Params;

// The block of the box blur: its total radius in pixels and its passes.
inline constexpr MP_Arg MP_BoxBlurSigned16Args[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {1, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

// Iterated running-sum box blur: `radius` (the total), `passes` (radius per
// pass trunc(radius / passes)); source and destination may be one map.
// -1 when a buffer cannot be had (destination unchanged), else 0.
int MP_BoxBlurSigned16(int width, int height, const int16_t* source, int16_t* destination, int ignored,
                       int bytesPerValue, const MP_Params* params);
// Resamples the rectangle (x0, y0)-(x1, y1) of a map into a destination of
// the given size by box averages centred on each cell's first source pixel.
void MP_zoomSigned16MapRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float x0, float y0, float x1, float y1, const int16_t* source, int16_t* destination);

// Adds value (clamped to -1 .. 1, 1 = 32767) inside the disc, strongest at
// the centre and falling with the squared distance to 0 at the rim.
void MP_PaintSigned16Circle(int width, int height, float x, float y, int16_t* map, float radius, float value);
// Blends the disc towards a radius-35 box blur of the map around it.
void MP_SmoothSigned16Circle(int width, int height, float x, float y, int16_t* map, float radius);

// The series' record of its map jobs.
struct SSeriesMapJob {
  int width = 0;
  const uint16_t* image = nullptr;  // RGB16
  const uint16_t* plane = nullptr;  // weight plane
  const int16_t* map = nullptr;     // weight-adjust map
  uint16_t* outputImage = nullptr;  // RGB16
  uint16_t* outputPlane = nullptr;  // one value per pixel (the map-to-plane job)
};

// Weighted merge of the job's image (weight plane + 2 x curve[map]) into its
// output image; nothing is written unless image, plane, map and output are set.
void MP_CombineWeightedMapRows(const SSeriesMapJob* job, int firstRow, int endRow);
// False-colour luminance map of the job's image (magenta dark .. red bright).
void MP_RenderLuminanceMapRows(const SSeriesMapJob* job, int firstRow, int endRow);
// Map to plane: plane + 2 x map per pixel, held to 0 .. 65535, into the job's
// output plane (its complement with invert). Runs only for an active job (the
// output image set) with plane, map and output plane; when a row buffer cannot
// be had nothing is written.
void MP_ApplySigned16MapRows(const SSeriesMapJob* job, int firstRow, int endRow, bool invert);
