#pragma once
// Engine-wide types and codes shared by every engine source file.

#include <cstddef>
#include <cstdint>

// Engine return codes.
enum : int {
  MP_SUCCESS = 0,
  MP_OUTOFMEMORY = -1,
  MP_ZEROPOINTER = -2,
  MP_NORESOLUTION = -7,
  MP_NOPATH = -8,
  // The operator's name is in the catalogue but no driver is registered for
  // it (its family is not built into this program): nothing was computed.
  MP_OPERATORNOTAVAILABLE = -30,
  // The image's pixel means are all equal: there is no range to stretch, so
  // the float bitmap holds no image worth saving.
  MP_NODYNAMICRANGE = -31,
  // The user's cancel request stopped the calculation: its result is
  // incomplete and must not be used.
  MP_CANCELLED = -32,
};

// Calculation modes.
enum : int {
  MP_CALCMODE_NONE = 0,
  MP_CALCMODE_CPU = 1,
  MP_CALCMODE_OPENCL_CPU = 2,
  MP_CALCMODE_OPENCL_GPU = 3,
};

// 1/65535 in single precision (bits 0x37800080): 16-bit channel -> 0..1.
inline constexpr float MP_U16_TO_FLOAT = 1.0f / 65535.0f;

struct MP_Params;

// The common driver form of every CPU operator: width, height, source RGB48,
// destination RGB48 (may be the source), source and destination bytes per
// pixel (always 6), parameter block. Returns an engine return code.
using MP_OperatorDriver = int (*)(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
