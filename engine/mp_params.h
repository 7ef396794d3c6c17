#pragma once
// The operator parameter block. The kernel source declares the same fields
// in the same order as `Params`; both sides must stay in step field by field.

#include <cstddef>
#include <cstdint>

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500

struct MP_Params {
  int loopstep;
  float lumr;
  float lumg;
  float lumb;
  float lummin;
  float lummax;
  float previewscalingfactor;
  float kernel_exponent;
  float anim_count;
  float videoposinseconds;
  float videodurationinseconds;
  float gpu_loopstep_mulitplier;
  float cpu_loopstep_mulitplier;
  float unit_kernel_multiplier;
  float tmedgeprotectexp;
  float tmedgeprotectmul;
  int panoramamode;
  int geometry_needed;
  int geometry_addidx[MP_MAX_GEOMETRYSETS];
  int geometry_addam;
  int geometry_subidx[MP_MAX_GEOMETRYSETS];
  int geometry_subam;
  int width;
  int height;
  int y_offset;
  float a[7];
  float b[7];
  float c[7];
  float d[7];
  float xp[7];
  float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
  short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
  short lx_max;
  int depthmapwidth;
  int depthmapheight;
  uint16_t* depthmap;  // host only; the kernel side holds 8 placeholder bytes here
};

// The layout is shared with the device: pin it.
static_assert(sizeof(void*) == 8, "the parameter block layout assumes 64-bit pointers");
static_assert(sizeof(MP_Params) == 13776, "MP_Params must be 13,776 bytes");
static_assert(offsetof(MP_Params, geometry_needed) == 68);
static_assert(offsetof(MP_Params, geometry_addidx) == 72);
static_assert(offsetof(MP_Params, geometry_subidx) == 204);
static_assert(offsetof(MP_Params, width) == 336);
static_assert(offsetof(MP_Params, a) == 348);
static_assert(offsetof(MP_Params, p) == 488);
static_assert(offsetof(MP_Params, lx) == 11752);
static_assert(offsetof(MP_Params, lx_max) == 13754);
static_assert(offsetof(MP_Params, depthmapwidth) == 13756);
static_assert(offsetof(MP_Params, depthmapheight) == 13760);
static_assert(offsetof(MP_Params, depthmap) == 13768);

// Bytes the kernel runner copies to the device.
inline constexpr std::size_t MP_PARAMS_DEVICE_BYTES = sizeof(MP_Params);
