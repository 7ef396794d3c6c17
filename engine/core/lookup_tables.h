#pragma once
// Lookup tables built once at engine start-up and read-only afterwards. They
// replace exp, sqrt, cube root, fourth root, log2 and pow(x, 0.2) in per-pixel
// loops over 16-bit data: index by the 16-bit value. Zero before start-up.

#include <cstdint>

inline constexpr int MP_LUT16_SIZE = 65536;
inline constexpr int MP_INVNORM_TABLE_SIZE = 196608;
inline constexpr int MP_POW02_TABLE_SIZE = 262144;

extern float MP_ExpTable[MP_LUT16_SIZE];        // exp(-i / 65535)
extern float MP_SqrtTable[MP_LUT16_SIZE];       // sqrtf(i / 65535)
extern int32_t MP_SqrtIntTable[MP_LUT16_SIZE];  // trunc(sqrtf(i / 65535) * 65535)
extern float MP_CbrtTable[MP_LUT16_SIZE];       // powf(i / 65535, 0.33333)
extern float MP_Root4Table[MP_LUT16_SIZE];      // sqrtf(sqrtf(i / 65535))
extern float MP_Log2Table[MP_LUT16_SIZE];       // log2(i / 65535 + 1), entry 0 is 0.001
// 1 / max(sqrtf(i * 3 / 196607), 1e-8): inverse length of an RGB vector from
// its squared length.
extern float MP_InvNormTable[MP_INVNORM_TABLE_SIZE];
// min(2 * (i / 262143)^0.2, 1) * 65535.
extern float MP_Pow02Table[MP_POW02_TABLE_SIZE];

// Per-call tables: an operator fills what it reads before its row passes
// (see framework/tonal_tables.h for the others of this kind).
extern float MP_SharedFloatTable3[MP_LUT16_SIZE];  // the third shared float table
// A 16-bit curve in the low half of each entry (the AI HDR weights and the
// AI map curves).
extern int32_t MP_IntCurveLUT[MP_LUT16_SIZE];
// Indexed by 65536 + a signed difference of two 16-bit values.
inline constexpr int MP_DIFF_TABLE_SIZE = 131072;
extern float MP_SharedDiffTable[MP_DIFF_TABLE_SIZE];
// Kernel weights by offset (dy, dx), each -500..500: entry (500 + dy) * 1001 + 500 + dx.
inline constexpr int MP_KERNEL_TABLE_HALF = 500;
inline constexpr int MP_KERNEL_TABLE_STRIDE = 2 * MP_KERNEL_TABLE_HALF + 1;
extern float MP_KernelWeightTable[MP_KERNEL_TABLE_STRIDE * MP_KERNEL_TABLE_STRIDE];

// Fills the start-up tables above (not the per-call ones), in bands of the engine thread
// count.
void MP_BuildLookupTables();
