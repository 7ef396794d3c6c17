#pragma once
// Conversion of an engine RGB48 image into a float RGB bitmap of the image
// library (FIT_RGBF) for the 32-bit save formats: the display gamma is
// undone and the result stretched so that the darkest pixel mean maps to 0
// and the brightest to 1 (channels brighter than the brightest mean end
// above 1).

#include <cstdint>

#include "mp_types.h"

struct FIBITMAP;

// Filled by the caller.
struct MP_FloatConversionRecord {
  int32_t iWidth;
  int32_t iHeight;
  const uint16_t* pImage;        // RGB48, width x height
  const uint16_t* pWeightMap;    // Grey16 weight map of the same exposure
  const int16_t* pWeightAdjust;  // its painted weight corrections
  FIBITMAP* pOutput;             // FIT_RGBF bitmap of width x height, owned by the caller
};

// Converts rows [firstRow, endRow) into the bitmap (engine row y into
// scanline height - 1 - y, as the library stores rows bottom-up), reporting
// progress 0 .. 0.8 under `progressStep`. The callers convert rows 0 .. height.
// Returns MP_SUCCESS; MP_ZEROPOINTER without a record, bitmap, image, weight
// map or correction map; MP_NORESOLUTION when the bitmap is not FIT_RGBF of
// the record's size or the rows lie outside the image; MP_OUTOFMEMORY when
// the working row cannot be allocated; MP_NODYNAMICRANGE when every pixel
// mean is the same or the range is too narrow for the stretched pixels to
// stay finite. The bitmap is untouched by every failure except the last;
// only MP_SUCCESS leaves a bitmap worth saving, and its pixels are finite.
int MP_ConvertRGB48ToFloatImage(MP_FloatConversionRecord* record, int firstRow, int endRow, int progressStep);
