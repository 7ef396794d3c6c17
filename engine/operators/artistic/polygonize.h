#pragma once
// Polygonize: a mosaic of flat-coloured triangles or quadrilaterals whose
// corners lie on a jittered grid (fixed seed) pulled to the strongest edge
// near them. Polygons take the mean colour of their pixels; similar colours
// may be merged, source detail put back, borders drawn and a wax finish
// applied. May run in place; the same image and rows give the same mosaic.

#include <cstdint>

struct MP_Params;

// Rows: 0 edge radius, 1 density, 2 wax strength, 3 shape (triangles below
// 0.99), 4 outline strength, 5 detail, 6 merge tolerance, 7 outline colour
// (entries 2..4), 8 layer row, 9 geometry row. Reads the block's lx.
int MP_calcPixelPolygonize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
