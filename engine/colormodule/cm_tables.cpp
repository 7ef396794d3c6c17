#include "colormodule/cm_tables.h"

#include <cstdlib>

#include "core/colormath.h"
#include "core/taskpool.h"

uint16_t MP_CM_RGBToHSVTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS * 3];
void* MP_CM_Buffers[3] = {};
uint64_t MP_CM_BufferSize = 0;

namespace {
// Cells of the red levels [first, end).
void FillHSVRows(uint32_t first, uint32_t end) {
  for (uint32_t r = first; r < end; ++r)
    for (int g = 0; g < MP_CM_LEVELS; ++g)
      for (int b = 0; b < MP_CM_LEVELS; ++b) {
        float h, s, v;
        MP_RGBtoHSV(float(r) / 127.0f, float(g) / 127.0f, float(b) / 127.0f, &h, &s, &v);
        uint16_t* e = &MP_CM_RGBToHSVTable[((size_t(r) * 128 + g) * 128 + b) * 3];
        e[0] = uint16_t(h * 65535.0f);
        e[1] = uint16_t(s * 65535.0f);
        e[2] = uint16_t(v * 65535.0f);
      }
}
}  // namespace

void MP_CM_InitRGBToHSVTable() {
  MP_ParallelBands(MP_CM_LEVELS, MP_UI_GetIdealThreadCount(),
                   [](uint32_t first, uint32_t end, uint32_t) { FillHSVRows(first, end); });
}

void MP_CM_FreeBuffers() {
  for (void*& p : MP_CM_Buffers) {
    std::free(p);
    p = nullptr;
  }
  MP_CM_BufferSize = 0;
}
