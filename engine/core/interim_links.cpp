// Temporary stand-ins, replaced when the operator framework lands: delete this file then.
#include <cstdint>

struct MP_Params;

int MP_calcPixelMandelbrot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  return 0;
}

void MP_FreeGeometryTables() {}
