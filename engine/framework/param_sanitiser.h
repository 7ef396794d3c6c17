#pragma once
// Sanitising of an operator parameter block where it enters the engine (the
// name dispatcher): callers fill blocks from presets, sliders and files, and
// the operators turn many of its floats into integers (radii, table indices,
// pass counts), which has no defined result for NaN, infinities and values
// beyond the integer range.

#include <span>

struct MP_Params;
struct MP_Arg;

// Every float of the block that is NaN or infinite takes its field's start
// value: the engine setting's start value for the fields the caller copies
// from one (luminance weights, preview scaling, kernel exponent, kernel-size
// multiplier, edge protection), else 0. Then every float is clamped to its
// range: 0..1 for the preview scaling factor and 0.01..999 for the kernel
// exponent; every other float to +-MP_PARAMS_VALUE_LIMIT. Legal values are
// never changed. Integer fields, the kernel widths and the depth map are
// left alone. A null block is ignored.
void MP_SanitiseParams(MP_Params* params);

// The same, then every cell an argument of `args` (the operator's argument
// table, operator_args.h) covers is clamped to that argument's range; a NaN
// or infinite cell takes the argument's start value instead of 0.
void MP_SanitiseParams(MP_Params* params, std::span<const MP_Arg> args);

// The bound of the fields without a documented range: far above every value
// a control, a preset or a prepared local-adjustment area holds, and small
// enough that the operators' products with it stay within the int range.
inline constexpr float MP_PARAMS_VALUE_LIMIT = 1.0e4f;
