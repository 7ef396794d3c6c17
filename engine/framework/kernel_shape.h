#pragma once
// Window sizes of the neighbourhood operators: the kernel shape (half width
// per row offset), the loop step of window loops, the influence radius, the
// loop-step factor and the OpenCL pack size of each operator.

struct MP_Params;

// Largest row offset the shape table `lx` covers.
inline constexpr int MP_KERNEL_SHAPE_HALF = 500;

// Fills `lx` and `lx_max` for a superellipse window of `radius` with the
// block's `kernel_exponent`. A radius above 500 leaves `lx` all 0 with
// `lx_max` = 501 (window larger than the table); a negative one leaves it 0.
void MP_CalcKernelGeometry(int radius, MP_Params* params);

// loopstep + kernelsize / trunc(cpu_loopstep_mulitplier). A multiplier below 1
// (or NaN) is taken as 1 instead of dividing by zero, and the step is at least
// 1 so that a window loop always advances.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// The operator's influence radius in pixels of the processed image; never
// negative (also for values outside 0..1) and at most MP_MAX_OPERATOR_RADIUS.
inline constexpr int MP_MAX_OPERATOR_RADIUS = 1 << 16;
int MP_GetOperatorRadius(const char* name, const MP_Params* params);

// 0.9 for most tone-mapping operators, 1.0 for every other name.
float MP_GetLoopstepFactor(const char* name);

// Pack multiplier of the HD/UHD/U2HD denoise and sharpen operators from their
// quality slider p[1][0]; 0 for all other names.
int MP_GetKernelWorkSizeOverride(const char* name, const MP_Params* params);

// Pixels of one kernel enqueue: the engine's pixels-per-pack setting times a
// factor 2..256 that falls with the radius.
int MP_GetPixelPerKernelPack(const char* name, const MP_Params* params);
