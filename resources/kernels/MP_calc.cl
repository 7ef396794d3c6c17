/*
 * Vexo operator kernels.
 *
 * One kernel per operator that can run on a device, named exactly like the
 * operator (MP_calcPixel + operator name). Each kernel computes, for one
 * pixel, the result of the CPU operator of the same name. The program puts
 * its switch lines in front of this text before it builds it:
 *   CL_DISABLE_Pixel<Name>       the kernel is left out of the build
 *   FEATURE_FILTERLIST_GEOMETRY  kernels honour local-adjustment areas
 *   FEATURE_FILTERLIST_LAYEREFFECT, _EXT, _EXT2  layer-mode groups compiled in
 *
 * Kernel entry: (sizex, sizey, source, dest, params). Work-item (x, y) is
 * one pixel; the runner launches only work-items inside the buffer, with
 * global offsets for partial launches, so kernels do not test bounds. In a
 * stripe run sizey is the stripe buffer's height and the image row is
 * y + params->y_offset.
 *
 * Images: RGB48, pixel (x, y) starts at element (y * sizex + x) * 3. Values
 * are read as v * (1/65535) and written clamped to 0..1, times 65535,
 * truncated.
 *
 * Parity with the CPU operators, in 16-bit units per channel, measured over
 * whole images and stripes (the tests read these lines):
 */
#define MP_TOLERANCE_MP_calcPixelColorSpaceConversion 0
#define MP_TOLERANCE_MP_calcPixelSyntheticExposePicture 2
#define MP_TOLERANCE_MP_calcPixelReExposePicture 2
#define MP_TOLERANCE_MP_calcPixelbwpoint 1
#define MP_TOLERANCE_MP_calcPixelChromaticAberration 1
#define MP_TOLERANCE_MP_calcPixelDeNoiseBanding 2
#define MP_TOLERANCE_MP_calcPixelDeNoiseLumHD 2
#define MP_TOLERANCE_MP_calcPixelHDLumSharpen 2
#define MP_TOLERANCE_MP_calcPixelWarp 1
#define MP_TOLERANCE_MP_calcPixelPlastics 1
#define MP_TOLERANCE_MP_calcPixelColorClouds 2
#define MP_TOLERANCE_MP_calcPixelLocalWhitebalance 2
#define MP_TOLERANCE_MP_calcPixelPencilPaint 1
/*
 * The kernels compute in the CPU operators' order without fused multiply-adds
 * (FP_CONTRACT OFF below); what remains is the device's pow() and division,
 * which may differ from the host's by a few ulp and so move a truncated
 * 16-bit value by one or two. On PoCL ColorSpaceConversion (integer
 * arithmetic) and bwpoint are exact and the two exposure kernels within 1.
 */

/* Keep products and sums apart, as the host does, so that the kernels round
 * as the CPU operators do (the build allows fused multiply-adds). */
#pragma OPENCL FP_CONTRACT OFF

/* Never defined by the program; their kernels stay out of the build. */
/* #define CL_COMPILE_ALG_HDR */
/* #define CL_COMPILE_ALG_FOCUS */
/* #define CL_COMPILE_ALG_TONEMAPPING */

/* Active versions of the layer and local-adjustment functions. */
#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2

/* ------------------------------------------------------------------------ */
/* Constants                                                                */
/* ------------------------------------------------------------------------ */

#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f
#define HDR_WEIGHT_POWER 3.0f
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

/* 1/65535 as the host holds it (bits 0x37800080). */
#define MP_U16_TO_FLOAT 1.5259022e-5f

/* ------------------------------------------------------------------------ */
/* Parameter block: the same fields, order and types as the host's          */
/* MP_Params, 13,776 bytes. Keep both declarations in step field by field.  */
/* ------------------------------------------------------------------------ */

typedef struct {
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
  float gpu_loopstep_mulitplier; /* set by OpenCLManager::executeKernel */
  float cpu_loopstep_mulitplier; /* set by OpenCLManager::executeKernel */
  float unit_kernel_multiplier;  /* set by OpenCLManager::executeKernel */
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
  int depthmap_pad;  /* the host aligns its pointer to 8 bytes */
  char depthmap[8];  /* host pointer to the depth map; not read by the kernels */
} Params;

/* ------------------------------------------------------------------------ */
/* Macros                                                                   */
/* ------------------------------------------------------------------------ */

#define KERNEL_EXPONENT (params->kernel_exponent)
#define STRUCTTYPE __global
#define USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL v = MP_cubicSplineFromCoefficients(lum0, params);

#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize

#define PIX_SORT(a, b)       \
  {                          \
    if ((a) > (b)) {         \
      float pix_tmp_ = (a);  \
      (a) = (b);             \
      (b) = pix_tmp_;        \
    }                        \
  }

/* ------------------------------------------------------------------------ */
/* Subfunctions                                                             */
/* ------------------------------------------------------------------------ */

/* Loop step of thinned-out windows: grows with the window radius. */
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor) {
  return loopstep + kernelsize / (int)divisor;
}

/* Neighbourhood radius from a slider value and an operator's kernel-size
 * constant, at least 1. */
int MP_calcKernelRadius(float value, float kernelsize, STRUCTTYPE Params* params) {
  int r = (int)(value * kernelsize * params->previewscalingfactor * params->unit_kernel_multiplier);
  return r < 1 ? 1 : r;
}

float3 MP_tex2D16intNoClip(int x, int y, uint sizex, __global const ushort* texture) {
  const size_t i = ((size_t)y * sizex + x) * 3;
  return (float3)(texture[i], texture[i + 1], texture[i + 2]) * MP_U16_TO_FLOAT;
}

float3 MP_tex2D16intClip(int x, int y, uint sizex, uint sizey, __global const ushort* texture) {
  x = clamp(x, 0, (int)sizex - 1);
  y = clamp(y, 0, (int)sizey - 1);
  return MP_tex2D16intNoClip(x, y, sizex, texture);
}

float3 MP_tex2D16intdiffNoClip(int x1, int y1, int x2, int y2, uint sizex,
                               __global const ushort* texture) {
  const size_t i = ((size_t)y1 * sizex + x1) * 3;
  const size_t j = ((size_t)y2 * sizex + x2) * 3;
  return ((float3)(texture[i], texture[i + 1], texture[i + 2]) -
          (float3)(texture[j], texture[j + 1], texture[j + 2])) *
         MP_U16_TO_FLOAT;
}

/* Columns wrap by one image width (panoramas); rows do not. */
float3 MP_tex2D16intSeemless(int x, int y, uint sizex, uint sizey, __global const ushort* texture) {
  if (x < 0) x += (int)sizex;
  if (x >= (int)sizex) x -= (int)sizex;
  return MP_tex2D16intNoClip(x, y, sizex, texture);
}

float3 MP_tex2D16intBilinear(float x, float y, uint sizex, uint sizey,
                             __global const ushort* texture) {
  const int x0 = (int)floor(x);
  const int y0 = (int)floor(y);
  const float fx = x - x0;
  const float fy = y - y0;
  const float3 a = MP_tex2D16intClip(x0, y0, sizex, sizey, texture);
  const float3 b = MP_tex2D16intClip(x0 + 1, y0, sizex, sizey, texture);
  const float3 c = MP_tex2D16intClip(x0, y0 + 1, sizex, sizey, texture);
  const float3 d = MP_tex2D16intClip(x0 + 1, y0 + 1, sizex, sizey, texture);
  return (a * (1.0f - fx) + b * fx) * (1.0f - fy) + (c * (1.0f - fx) + d * fx) * fy;
}

float3 MP_tex2D16intBilinearSeemless(float x, float y, uint sizex, uint sizey,
                                     __global const ushort* texture) {
  const int x0 = (int)floor(x);
  const int y0 = clamp((int)floor(y), 0, (int)sizey - 1);
  const int y1 = clamp(y0 + 1, 0, (int)sizey - 1);
  const float fx = x - floor(x);
  const float fy = y - floor(y);
  const float3 a = MP_tex2D16intSeemless(x0, y0, sizex, sizey, texture);
  const float3 b = MP_tex2D16intSeemless(x0 + 1, y0, sizex, sizey, texture);
  const float3 c = MP_tex2D16intSeemless(x0, y1, sizex, sizey, texture);
  const float3 d = MP_tex2D16intSeemless(x0 + 1, y1, sizex, sizey, texture);
  return (a * (1.0f - fx) + b * fx) * (1.0f - fy) + (c * (1.0f - fx) + d * fx) * fy;
}

/* Writes a colour clamped to 0..1, times 65535, truncated. */
void MP_writePixel(int x, int y, uint sizex, __global ushort* dest, float3 colour) {
  const size_t i = ((size_t)y * sizex + x) * 3;
  colour = clamp(colour, 0.0f, 1.0f);
  dest[i] = (ushort)(colour.x * 65535.0f);
  dest[i + 1] = (ushort)(colour.y * 65535.0f);
  dest[i + 2] = (ushort)(colour.z * 65535.0f);
}

/* --- Layer modes --------------------------------------------------------- */
/* The blend of a result colour e with the source colour c by layer mode, as
 * the CPU's, except that the means use 0.3333 in every mode and mode 21
 * rounds the mode-19 value to the nearest whole number. A mode whose group is
 * not compiled in leaves e unchanged, as mode 0 does. */

#ifdef TEST_LAYERMETHOD_V5

float MP_layerVividLight(float c, float e) {
  return c <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * c + 0.001f) : e / (2.0f * (1.0f - c) + 0.001f);
}

float MP_layerChannel(float c, float e, int mode) {
  switch (mode) {
    case 1: return fmax(c, e);
    case 2: return fmin(c, e);
    case 3: return c * e;
    case 4: return (c + e) * 0.5f;
    case 5: return sqrt((e + c) * (e * c) * 0.5f);
    case 6: return (e - c) * 2.0f + c;
    case 7: return fabs(e - c);
    case 8: return 1.0f - fabs(1.0f - e - c);
    case 9: return 1.0f - (1.0f - c) * (1.0f - e);
    case 10: return (c + e) - 2.0f * c * e;
    case 11: return e > c ? c * c / (e + 0.001f) : e * e / (c + 0.001f);
    case 12:
      if (e < 0.0f) e = 0.0f;
      return c <= 0.5f ? e + (e - e * e) * (2.0f * c - 1.0f) : e + (sqrt(e) - e) * (2.0f * c - 1.0f);
    case 13: return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
    case 14: return e / (1.0f - c + 0.001f);
    case 15: return 1.0f - (1.0f - e) / (c + 0.001f);
    case 16: return c + e;
    case 17: return c + e - 1.0f;
    case 18: return 2.0f * c + e - 1.0f;
    case 19: return MP_layerVividLight(c, e);
    case 20:
      if (2.0f * c - 1.0f > e) return 2.0f * c - 1.0f;
      if (e > 2.0f * c) return 2.0f * c;
      return e;
    case 21: return round(MP_layerVividLight(c, e));
    case 22: return e * e / (1.0f - c + 0.001f);
    case 23: return c * c / (fmax(1.0f - e, 0.0f) + 0.001f);
    case 24: return fmin(c, e) - fmax(c, e) + 1.0f;
    case 25: return e / (c + 0.001f);
    case 26: return sqrt(c * c * c + e * e * e);
    case 27: return sqrt((e * e + c * c) * 0.5f);
    case 31: return (1.0f - e) * e + c;
    case 45: return fmin(c + e, 1.0f);
    case 47: return fmin(fabs(e - c) + e, 1.0f);
    default: return e;
  }
}

float3 MP_layerMix(float3 c, float3 e, float w) { return (1.0f - w) * c + w * e; }

float3 MP_calcLayerMethod(float3 c, float3 e, int mode) {
  const float q0 = (c.x + c.y + c.z) * 0.3333f;
  const float qe = (e.x + e.y + e.z) * 0.3333f;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
  if ((mode >= 1 && mode <= 27) || mode == 31) {
    return (float3)(MP_layerChannel(c.x, e.x, mode), MP_layerChannel(c.y, e.y, mode),
                    MP_layerChannel(c.z, e.z, mode));
  }
  if (mode == 28) return e - (qe - c) * 0.5f;
  if (mode == 29) return e + (qe - c) * 0.5f;
  if (mode == 30) {
    const float m = (e.x + e.y + e.z) * 0.3333f;
    return m < 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
  }
  if (mode == 82) return MP_layerMix(c, e, sqrt(1.0f - q0));
  if (mode == 83) return MP_layerMix(c, e, sqrt(q0));
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
  if (mode >= 32 && mode <= 42) {
    const float s0 = (fabs(q0 - c.x) + fabs(q0 - c.y) + fabs(q0 - c.z)) * 0.3333f;
    switch (mode) {
      case 32: return MP_layerMix(c, e, 1.0f - q0);
      case 33: return MP_layerMix(c, e, 1.0f - fabs(0.5f - q0) * 2.0f);
      case 34: return MP_layerMix(c, e, q0);
      case 35: {
        const float t = 1.0f - s0;
        return MP_layerMix(c, e, t * t * t * t);
      }
      case 36: return MP_layerMix(c, e, sqrt(sqrt(s0)));
      case 37: return (float3)(e.x, c.y, c.z);
      case 38: return (float3)(c.x, e.y, c.z);
      case 39: return (float3)(c.x, c.y, e.z);
      case 40: return (float3)(c.x, e.y, e.z);
      case 41: return (float3)(e.x, c.y, e.z);
      default: return (float3)(e.x, e.y, c.z);
    }
  }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
  if (mode == 43) return MP_layerMix(c, e, (1.0f - q0) * (1.0f - q0));
  if (mode == 44) return MP_layerMix(c, e, q0 * q0);
  if (mode == 45 || mode == 47) {
    return (float3)(MP_layerChannel(c.x, e.x, mode), MP_layerChannel(c.y, e.y, mode),
                    MP_layerChannel(c.z, e.z, mode));
  }
  if (mode == 46) return fmin(e * (1.0f - q0) + c, 1.0f);
#endif
  return e;
}

/* Layer mode, then the opacity mix, then the clamp to 0..1. */
float3 MP_calcLayerMethodOpacity(float3 c, float3 e, int mode, float opacity) {
  if (mode > 0) e = MP_calcLayerMethod(c, e, mode);
  if (opacity < 1.0f) e = (1.0f - opacity) * c + opacity * e;
  return clamp(e, 0.0f, 1.0f);
}

#endif /* TEST_LAYERMETHOD_V5 */

/* --- Local-adjustment areas ---------------------------------------------- */
/* Computed directly from the stored values of the geometry row idx: per
 * area s the values p[idx][8s .. 8s+7] are kind, radius x, radius y,
 * sharpness, shape, intensity, centre x, centre y. Rows are image rows
 * (y + y_offset of the full height), so stripes see the areas where a
 * whole-image run sees them. */

#ifdef TEST_GEOMETRYMETHOD_V2

float MP_calcGeometryMethodOpacity(int x, int y, uint sizex, uint sizey, int idx,
                                   STRUCTTYPE Params* params) {
  float opacity = -1.0f;
  float subtraction = -1.0f;
  bool additive = false;
  const float w = (float)params->width;
  const float fy = (float)(y + params->y_offset) / (float)params->height;
  const float fx = (float)x / w;
  const float fxm = (float)(x - params->width) / w;
  const float fxp = (float)(x + params->width) / w;
  for (int s = 0; s < params->geometry_needed; ++s) {
    STRUCTTYPE const float* A = &params->p[idx][8 * s];
    if (A[0] == 0.0f) continue;
    if (A[0] == 1.0f) additive = true;
    const float dy = fabs(fy - A[7]) / A[2];
    if (dy <= 1.0f) {
      float dx = fabs(fx - A[6]);
      if (params->panoramamode) dx = fmin(A[6] - fxm, fmin(fabs(fx - A[6]), fxp - A[6]));
      dx = dx / A[1];
      if (dx < 1.0f) {
        const float t = A[4] * (1.0f - MP_EPSILON) + MP_EPSILON;
        const float n = t < 0.5f ? 2.0f * t + 1.0f : ((t - 0.5f) * 8.0f) * ((t - 0.5f) * 8.0f) + 2.0f;
        const float len = pow(dx, n) + pow(dy, n);
        if (len <= 1.0f) {
          const float inner =
              pow(len, 1.0f / (n * MP_GEOMETRY_SHARPNESS_EXP + 1.0f - MP_GEOMETRY_SHARPNESS_EXP));
          const float v =
              pow(1.0f - inner, (1.0f - A[3]) * (2.0f - MP_EPSILON) + MP_EPSILON) * A[5];
          if (A[0] == 1.0f)
            opacity = fmax(opacity, v);
          else
            subtraction = fmax(subtraction, v);
        }
      }
    }
  }
  if (opacity < 0.0f) opacity = additive ? 0.0f : 1.0f;
  if (subtraction >= 0.0f) opacity -= subtraction;
  if (opacity < MP_GEOMETRY_LOW_CLIPPING) opacity = 0.0f;
  return clamp(opacity, 0.0f, 1.0f);
}

#endif /* TEST_GEOMETRYMETHOD_V2 */

float3 MP_calcGeometryMethodBlend(float3 c, float3 e, float opacity) {
  return (1.0f - opacity) * c + opacity * e;
}

float3 MP_calcGeometryMethod(int x, int y, uint sizex, uint sizey, int idx, float3 c, float3 e,
                             STRUCTTYPE Params* params) {
  return MP_calcGeometryMethodBlend(
      c, e, MP_calcGeometryMethodOpacity(x, y, sizex, sizey, idx, params));
}

/* --- Gradation spline ------------------------------------------------------ */
/* The curve from the coefficients the runner put into a, b, c, d and xp:
 * interval i is the largest of 2..6 with x >= xp[i], else 1. */
float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE Params* params) {
  int i = 1;
  for (int k = 2; k <= 6; ++k)
    if (x >= params->xp[k]) i = k;
  const float t = x - params->xp[i];
  return ((params->d[i] * t + params->c[i]) * t + params->b[i]) * t + params->a[i];
}

/* --- Common kernel body ----------------------------------------------------- */
/* A kernel reads its rows p[k] (0..1) and scales them by its constants; reads
 * its pixel; with local adjustments computes the opacity of its geometry row
 * and works only where it is above 0; walks its window rows ky in
 * -radius..radius within the buffer rows and columns kx in
 * -lx[500+ky]..lx[500+ky] (clipped, or wrapped in panoramas); blends the
 * result by its layer row; mixes by the opacity; writes the clamped colour.
 * MP_finishPixel does the last three steps. */

float3 MP_finishPixel(float3 c0, float3 e, int layerRow, float opacity,
                      STRUCTTYPE Params* params) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
  e = MP_calcLayerMethodOpacity(c0, e, (int)params->p[layerRow][0],
                                params->p[layerRow][1] * 0.01f);
#endif
#ifdef FEATURE_FILTERLIST_GEOMETRY
  e = MP_calcGeometryMethodBlend(c0, e, opacity);
#endif
  return e;
}

/* The area step of a kernel's pixel c0: with local adjustments the opacity
 * of geometry row `row` at (x, y) goes to *opacity (1 without) and *areas
 * (when given) tells that areas are active. A pixel outside every area is
 * written back unchanged: then true, and the kernel is done. */
bool MP_outsideAreas(int x, int y, uint sizex, uint sizey, __global ushort* dest, float3 c0, int row,
                     STRUCTTYPE Params* params, float* opacity, bool* areas) {
  *opacity = 1.0f;
  if (areas) *areas = false;
#ifdef FEATURE_FILTERLIST_GEOMETRY
  if (params->geometry_needed) {
    if (areas) *areas = true;
    *opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params);
    if (!(*opacity > 0.0f)) {
      MP_writePixel(x, y, sizex, dest, c0);
      return true;
    }
  }
#endif
  return false;
}

/* A window column of the neighbourhood walk: clipped to the row, or wrapped
 * by one width in panoramas. Returns -1 for a column outside a clipped row. */
int MP_windowColumn(int x, uint sizex, STRUCTTYPE Params* params) {
  if (params->panoramamode) {
    if (x < 0) x += (int)sizex;
    if (x >= (int)sizex) x -= (int)sizex;
    return x;
  }
  return (x < 0 || x >= (int)sizex) ? -1 : x;
}

/* ------------------------------------------------------------------------ */
/* Kernels                                                                  */
/* ------------------------------------------------------------------------ */

/* Colour-space conversion through XYZ in 10-bit fixed point:
 * p[3] the matrix into XYZ, p[4] the matrix out of XYZ, row-major. */
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey,
                                               __global const ushort* source,
                                               __global ushort* dest,
                                               STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  int m1[9];
  int m2[9];
  for (int j = 0; j < 9; ++j) {
    m1[j] = (int)(params->p[3][j] * 1024.0f);
    m2[j] = (int)(params->p[4][j] * 1024.0f);
  }
  const size_t i = ((size_t)y * sizex + x) * 3;
  const int r = source[i];
  const int g = source[i + 1];
  const int b = source[i + 2];
  const int X = (r * m1[0] + g * m1[1] + b * m1[2]) >> 8;
  const int Y = (r * m1[3] + g * m1[4] + b * m1[5]) >> 8;
  const int Z = (r * m1[6] + g * m1[7] + b * m1[8]) >> 8;
  dest[i] = (ushort)clamp((X * m2[0] + Y * m2[1] + Z * m2[2]) >> 12, 0, 65535);
  dest[i + 1] = (ushort)clamp((X * m2[3] + Y * m2[4] + Z * m2[5]) >> 12, 0, 65535);
  dest[i + 2] = (ushort)clamp((X * m2[6] + Y * m2[7] + Z * m2[8]) >> 12, 0, 65535);
}

/* Synthetic exposure: p[0][0] = v, 0.5 neutral. Each component is scaled by
 * (Y + 0.001)^(e - 1) of the pixel's luminance, with an offset. */
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey,
                                                 __global const ushort* source,
                                                 __global ushort* dest,
                                                 STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const float v = params->p[0][0];
  const bool brighten = v > 0.5f;
  const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
  const float e = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
  const float3 c = MP_tex2D16intNoClip(x, y, sizex, source);
  const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
  const int index = min((int)((lum + 0.001f) * 65535.0f), 65535);
  const float t = pow((float)index * MP_U16_TO_FLOAT, e - 1.0f);
  float3 out;
  if (brighten)
    out = fmin(t * c + d * 0.5f, 1.0f);
  else
    out = fmax(t * c - d * 0.125f, 0.0f);
  MP_writePixel(x, y, sizex, dest, out);
}

/* Re-exposure from exposure a = p[0][0] to b = p[1][0]: every component
 * through the power g = (1.5 - b)^1.3 / (1.5 - a)^1.3. */
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey,
                                          __global const ushort* source, __global ushort* dest,
                                          STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const float fa = (1.0f - params->p[0][0]) + 0.5f;
  const float fb = (1.0f - params->p[1][0]) + 0.5f;
  const float g = (1.0f / pow(fa, 1.3f)) * pow(fb, 1.3f);
  const size_t i = ((size_t)y * sizex + x) * 3;
  for (int k = 0; k < 3; ++k)
    dest[i + k] = (ushort)(pow((float)source[i + k] * MP_U16_TO_FLOAT, g) * 65535.0f);
}

/* Black and white point: each channel stretched from lummin..lummax to
 * 0..1; an empty span (lummax not above lummin) leaves the image as it is,
 * as the CPU operator does. */
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey,
                                  __global const ushort* source, __global ushort* dest,
                                  STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const size_t i = ((size_t)y * sizex + x) * 3;
  const float lo = params->lummin;
  const float span = params->lummax - lo;
  if (!(span > 0.0f)) {
    dest[i] = source[i];
    dest[i + 1] = source[i + 1];
    dest[i + 2] = source[i + 2];
    return;
  }
  const float inv = 1.0f / span;
  for (int k = 0; k < 3; ++k) {
    const float s = clamp(((float)source[i + k] * MP_U16_TO_FLOAT - lo) * inv, 0.0f, 1.0f);
    dest[i + k] = (ushort)(s * 65535.0f);
  }
}

/* ------------------------------------------------------------------------ */
/* Enhance, denoise and smoothing kernels                                   */
/* ------------------------------------------------------------------------ */

/* Luminance with the CPU's 14-bit weights trunc(lum * 16384). */
int MP_lum14(__global const ushort* px, int wr, int wg, int wb) {
  return ((int)px[0] * wr + (int)px[1] * wg + (int)px[2] * wb) >> 14;
}

/* Weight of a neighbour whose luminance differs by d: 1 / (i / 65535 + eps)
 * with i = d for d >= 0 and -1 - d below, as the CPU's two-sided table. */
float MP_similarity(int d, float eps) {
  const int i = d >= 0 ? d : -1 - d;
  return 1.0f / ((float)i * MP_U16_TO_FLOAT + eps);
}

/* Chromatic aberration: p[0][0] radius (x 30), p[1][0] strength (x 20),
 * layer row 2, geometry row 3. The weighted mean colour difference to the
 * neighbours, weighted by luminance similarity (eps 0.05) and the CPU's
 * practically flat spatial weight exp(-min(trunc(d^2 / r^2), 65535) / 65535),
 * mixes the pixel toward its luminance. Sums run in the CPU's order, so only
 * exp() and the division of the device can move a result by one. */
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey,
                                              __global const ushort* source,
                                              __global ushort* dest, STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const int r = min(MP_calcKernelRadius(params->p[0][0], (float)MP_MAX_CA_KERNELSIZE, params),
                    MP_MAX_KERNEL_HEIGHT);
  const float s = params->p[1][0] * 20.0f;
  const float g = 1.0f / (float)(r * r);
  const int wr = (int)(params->lumr * 16384.0f);
  const int wg = (int)(params->lumg * 16384.0f);
  const int wb = (int)(params->lumb * 16384.0f);
  const size_t ic = ((size_t)y * sizex + x) * 3;
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 3, params, &opacity, 0)) return;
  const int R = source[ic], G = source[ic + 1], B = source[ic + 2];
  const int Y = MP_lum14(source + ic, wr, wg, wb);
  const int y1 = max(-r, -y), y2 = min(r, (int)sizey - 1 - y);
  float sumW = 0.0f, sumD = 0.0f;
  for (int ky = y1; ky <= y2; ++ky) {
    const int hw = clamp((int)params->lx[500 + ky], 0, MP_MAX_KERNEL_HEIGHT);
    for (int kx = -hw; kx <= hw; ++kx) {
      const int col = MP_windowColumn(x + kx, sizex, params);
      if (col < 0) continue;
      const size_t in = ((size_t)(y + ky) * sizex + col) * 3;
      const int q = kx * kx + ky * ky;
      const float f = (float)q * g;
      const int k = f >= 65535.0f ? 65535 : (int)f;
      const float spatial = exp((float)k / -65535.0f);
      const float w = MP_similarity(MP_lum14(source + in, wr, wg, wb) - Y, 0.05f) * spatial;
      sumW += w;
      const int diff = abs(B - (int)source[in + 2]) + abs(G - (int)source[in + 1]) +
                       abs(R - (int)source[in]);
      sumD += w * (float)diff;
    }
  }
  const float a = clamp((sumD * 5.085832e-6f / sumW - 0.02f) * s, 0.0f, 1.0f);
  const float yl = (float)Y;
  if ((int)params->p[2][0] <= 0 && params->p[2][1] * 0.01f >= 1.0f && opacity >= 1.0f) {
    dest[ic] = (ushort)((float)R * (1.0f - a) + yl * a);
    dest[ic + 1] = (ushort)((float)G * (1.0f - a) + yl * a);
    dest[ic + 2] = (ushort)((float)B * (1.0f - a) + yl * a);
    return;
  }
  const float3 e = (1.0f - a) * c0 + a * (yl * MP_U16_TO_FLOAT);
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, e, 2, opacity, params));
}

/* The CPU's loop step: loopstep + r0 / trunc(cpu_loopstep_mulitplier), a
 * multiplier below 1 counting as 1, at least 1. */
int MP_cpuLoopstep(int r0, STRUCTTYPE Params* params) {
  const float m = params->cpu_loopstep_mulitplier;
  const int d = m >= 1.0f ? (int)m : 1;
  return max(params->loopstep + r0 / d, 1);
}

/* First offset of the grid lo, lo + s, ... at or above lim. */
int MP_raiseToGrid(int lo, int lim, int s) {
  return lo >= lim ? lo : lo + ((lim - lo + s - 1) / s) * s;
}

/* Radius of the bilateral walks (p[0][0] x 500, scaled for the preview) on
 * the CPU's loop-step grid; the step goes to *step. */
int MP_bilateralWalkRadius(STRUCTTYPE Params* params, int* step) {
  const float rf = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int r0 = rf >= 1.0f ? (int)fmin(rf, 500.0f) : 0;
  *step = MP_cpuLoopstep(r0, params);
  return clamp(r0 - r0 % *step, 1, MP_MAX_KERNEL_HEIGHT);
}

/* What the three bilateral walks share before their own parameters: the
 * walk's radius r and step s, the distance factor g = 65535 / (2 r^2), the
 * 14-bit luminance weights and the pixel's index. */
typedef struct {
  int r, s, wr, wg, wb;
  float g;
  size_t ic;
} MP_BilateralWalk;

MP_BilateralWalk MP_bilateralWalk(int x, int y, uint sizex, STRUCTTYPE Params* params) {
  MP_BilateralWalk b;
  b.r = MP_bilateralWalkRadius(params, &b.s);
  b.g = 65535.0f / ((float)b.r * 2.0f * (float)b.r);
  b.wr = (int)(params->lumr * 16384.0f);
  b.wg = (int)(params->lumg * 16384.0f);
  b.wb = (int)(params->lumb * 16384.0f);
  b.ic = ((size_t)y * sizex + x) * 3;
  return b;
}

/* A pixel whose walk weighed no neighbour keeps its value. */
void MP_keepPixel(size_t ic, __global const ushort* source, __global ushort* dest) {
  dest[ic] = source[ic];
  dest[ic + 1] = source[ic + 1];
  dest[ic + 2] = source[ic + 2];
}

/* The bilateral colour sums of the banding, colour-clouds and local
 * white-balance walks around (x, y), as the CPU walks them (radius r on the
 * loop step s's grid, rows clipped, columns clipped or wrapped in panorama
 * mode): each neighbour weighs 1 / (i / 65535 + c) times
 * exp(-min(trunc(d^2 * g), 65535) / 65535) with the 14-bit luminances, i the
 * difference |dL|, or with twoSided the CPU's two-sided table index (|dL| - 1
 * for a neighbour darker than the centre). Returns (sum w, sum w R, sum w G,
 * sum w B) and the sum of w |dL| in *sd. */
float4 MP_bilateralColourSums(int x, int y, uint sizex, uint sizey, __global const ushort* source,
                              int r, int s, float g, float c, int L0, int wr, int wg, int wb,
                              int twoSided, STRUCTTYPE Params* params, float* sdOut) {
  int y1 = -r;
  if (params->panoramamode) {
    if (y - r < 0) y1 = -y;
  } else {
    y1 = MP_raiseToGrid(-r, -y, s);
  }
  const int y2 = y + r < (int)sizey - 1 ? r : (int)sizey - 1 - y;
  float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f, sd = 0.0f;
  for (int ky = y1; ky <= y2; ky += s) {
    const int hw = clamp((int)params->lx[500 + ky], 0, MP_MAX_KERNEL_HEIGHT);
    int x1 = -hw, x2 = hw;
    if (!params->panoramamode) {
      x1 = MP_raiseToGrid(-hw, -x, s);
      x2 = x + hw < (int)sizex - 1 ? hw : (int)sizex - 1 - x;
    }
    for (int kx = x1; kx <= x2; kx += s) {
      int col = x + kx;
      if (params->panoramamode) {
        col %= (int)sizex;
        if (col < 0) col += (int)sizex;
      }
      const size_t in = ((size_t)(y + ky) * sizex + col) * 3;
      const int dl = MP_lum14(source + in, wr, wg, wb) - L0;
      const int d = abs(dl);
      const int di = twoSided && dl < 0 ? d - 1 : d;
      const float f = (float)(kx * kx + ky * ky) * g;
      const int k = f >= 65535.0f ? 65535 : (int)f;
      const float w = (1.0f / ((float)di * MP_U16_TO_FLOAT + c)) * exp((float)k / -65535.0f);
      sw += w;
      sr += (float)source[in] * w;
      sg += (float)source[in + 1] * w;
      sb += (float)source[in + 2] * w;
      sd += (float)d * w;
    }
  }
  *sdOut = sd;
  return (float4)(sw, sr, sg, sb);
}

/* Banding denoise: p[0][0] radius (x 500), p[1][0] strength, curve row 2,
 * layer row 3, geometry row 4. The CPU's walk (radius reduced to the loop
 * step's grid, rows and columns on the grid at the borders) and weights: the
 * kernel weight exp(-min(trunc(d^2 * 65535 / (2 r^2)), 65535) / 65535) and
 * 1 / (|dL| / 65535 + 0.01) of the 14-bit luminances; the mask curve from the
 * runner's spline coefficients. Device exp() and pow() move a result by up
 * to two. */
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey,
                                         __global const ushort* source, __global ushort* dest,
                                         STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const MP_BilateralWalk b = MP_bilateralWalk(x, y, sizex, params);
  const int r = b.r, s = b.s, wr = b.wr, wg = b.wg, wb = b.wb;
  const float g = b.g;
  const size_t ic = b.ic;
  const float e = params->p[1][0] * 1.45f + 0.05f;
  const float c = 0.001f * 10.0f;
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 4, params, &opacity, 0)) return;
  const bool plain = (int)params->p[3][0] <= 0 && params->p[3][1] * 0.01f >= 1.0f && opacity >= 1.0f;
  const int L0 = plain ? MP_lum14(source + ic, wr, wg, wb)
                       : ((int)((params->lumg * c0.y + params->lumr * c0.x + params->lumb * c0.z) *
                                65535.0f) & 0xFFFF);
  float sd;
  const float4 sums = MP_bilateralColourSums(x, y, sizex, sizey, source, r, s, g, c, L0, wr, wg, wb, 0, params, &sd);
  const float sw = sums.x, sr = sums.y, sg = sums.z, sb = sums.w;
  if (!(sw > 0.0f)) {
    MP_keepPixel(ic, source, dest);
    return;
  }
  const float inv = 1.0f / sw;
  const float v = clamp(MP_cubicSplineFromCoefficients((float)L0 * MP_U16_TO_FLOAT, params), 0.0f, 1.0f);
  if (plain) {
    const float t = pow((float)(int)fmin(sd * inv * 32.0f, 65535.0f) * MP_U16_TO_FLOAT, e);
    const float a = 1.0f - v + v * t;
    const float b = inv * ((1.0f - t) * v);
    dest[ic] = (ushort)clamp((float)source[ic] * a + sr * b, 0.0f, 65535.0f);
    dest[ic + 1] = (ushort)clamp((float)source[ic + 1] * a + sg * b, 0.0f, 65535.0f);
    dest[ic + 2] = (ushort)clamp((float)source[ic + 2] * a + sb * b, 0.0f, 65535.0f);
    return;
  }
  const float t = pow((float)(int)fmin(sd * inv * MP_U16_TO_FLOAT * 32.0f * 65535.0f, 65535.0f) *
                          MP_U16_TO_FLOAT, e);
  const float3 mean = (float3)(sr, sg, sb) * inv * MP_U16_TO_FLOAT;
  const float3 ef = (t * c0 + (1.0f - t) * mean) * v + (1.0f - v) * c0;
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, ef, 3, opacity, params));
}

/* ------------------------------------------------------------------------ */
/* Luminance non-local means                                                */
/* ------------------------------------------------------------------------ */

/* Luminance of a pixel as the CPU operators' float buffer holds it. */
float MP_nlmLum(int x, int y, uint sizex, __global const ushort* s, STRUCTTYPE Params* params) {
  const float3 c = MP_tex2D16intNoClip(x, y, sizex, s);
  return (params->lumg * c.y + params->lumr * c.x) + params->lumb * c.z;
}

/* Raw sums of pixel (x, y) over the diamond search window of radius L with
 * diamond patches of radius K, both cut at the buffer's border: one weight
 * per position from the luminance patch distance (patch weights normalised
 * to 65535, distances quantised to steps of 1/65535), applied to all three
 * channels. Returns the weight sum; S receives the channel sums. In a stripe
 * the runner's margin rows stand in for the image beyond the stripe. */
float MP_nlmLumSums(int x, int y, uint sizex, uint sizey, __global const ushort* src, int K,
                    int L, float h, float3* S, STRUCTTYPE Params* params) {
  const int w = (int)sizex, hh = (int)sizey;
  const int kxs = max(0, x - K) - x, kxe = min(w - 1, x + K) - x;
  const int kys = max(0, y - K) - y, kye = min(hh - 1, y + K) - y;
  float dsum = 0.0f;
  for (int ky = kys; ky <= kye; ++ky) {
    const int kl = K - abs(ky);
    for (int kx = max(kxs, -kl); kx <= min(kxe, kl); ++kx) dsum += exp(-(float)(kx * kx + ky * ky));
  }
  const float ih = 1.0f / (h * h);
  const int lys = max(0, y + kys - L) - (y + kys), lye = min(hh - 1, y + kye + L) - (y + kye);
  float3 acc = (float3)(0.0f, 0.0f, 0.0f);
  float sw = 0.0f;
  for (int sy = lys; sy <= lye; ++sy) {
    const int ll = L - abs(sy);
    const int lxs = max(0, x + kxs - ll) - (x + kxs), lxe = min(w - 1, x + kxe + ll) - (x + kxe);
    for (int sx = lxs; sx <= lxe; ++sx) {
      float D = 0.0f;
      for (int ky = kys; ky <= kye; ++ky) {
        const int kl = K - abs(ky);
        for (int kx = max(kxs, -kl); kx <= min(kxe, kl); ++kx) {
          const float wn = exp(-(float)(kx * kx + ky * ky)) * 65535.0f / dsum;
          const float e = MP_nlmLum(x + sx + kx, y + sy + ky, sizex, src, params) -
                          MP_nlmLum(x + kx, y + ky, sizex, src, params);
          D += wn * (e * e);
        }
      }
      const uint i = min((uint)D, 65535u);
      const float fi = (float)i;
      const float wt = exp(-(fi * MP_U16_TO_FLOAT * fi * MP_U16_TO_FLOAT * ih));
      acc += wt * MP_tex2D16intNoClip(x + sx, y + sy, sizex, src);
      sw += wt;
    }
  }
  *S = acc;
  return sw;
}

/* The luminance forms' radii and filter width: quality q of p[1], patch
 * radius 1 below q = 2, else 2, search radius q + 1; h from p[0]. */
void MP_nlmLumSetup(STRUCTTYPE Params* params, int* K, int* L, float* h) {
  const int q = clamp((int)(params->p[1][0] * 9.0f + 0.1f), 0, 9);
  *K = q < 2 ? 1 : 2;
  *L = q + 1;
  const float psf = params->previewscalingfactor;
  const float s = params->p[0][0];
  *h = (1.0f - pow(1.0f - psf, 0.5f)) * ((s * s * psf) * 0.09f) + 0.000001f;
}

/* One pixel of the luminance non-local means: the curve of row 2 over the
 * pixel's luminance mixes the mean (or the sharpened value) with it; layer
 * row 3, areas of row 4. */
void MP_nlmLumPixel(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                    STRUCTTYPE Params* params, int sharpen) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 4, params, &opacity, 0)) return;
  int K, L;
  float h;
  MP_nlmLumSetup(params, &K, &L, &h);
  float3 S;
  const float sw = MP_nlmLumSums(x, y, sizex, sizey, source, K, L, h, &S, params);
  const float lum0 = MP_nlmLum(x, y, sizex, source, params);
  const float v = clamp(MP_cubicSplineFromCoefficients(lum0, params), 0.0f, 1.0f);
  float3 e;
  if (sharpen) {
    const float3 t = 2.0f * c0 - S / sw;
    e = (t + 0.2f * (t - c0)) * v + (1.0f - v) * c0;
  } else {
    e = (v / sw) * S + c0 * (1.0f - v);
  }
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, e, 3, opacity, params));
}

__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey,
                                       __global const ushort* source, __global ushort* dest,
                                       STRUCTTYPE Params* params) {
  MP_nlmLumPixel(sizex, sizey, source, dest, params, 0);
}

__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey,
                                       __global const ushort* source, __global ushort* dest,
                                       STRUCTTYPE Params* params) {
  MP_nlmLumPixel(sizex, sizey, source, dest, params, 1);
}

/* ------------------------------------------------------------------------ */
/* Artistic kernels                                                         */
/* ------------------------------------------------------------------------ */

#ifndef CL_DISABLE_PixelWarp
/* Warp: p[0][0] ray length (x 500 + 1, len = x 10), p[1][0] glow, p[2]
 * centre (fractions), curve row 3 (coefficients), layer row 4, geometry
 * row 5. The mean of the samples on a ray towards the centre, glowing,
 * mixed in by the curve at the pixel's luminance. The CPU reads its curve
 * from a table at trunc(lum * 65535); the curve is taken at that same
 * point here, so the twins agree within one level. Whole images only. */
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global const ushort* source,
                               __global ushort* dest, STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 5, params, &opacity, 0)) return;
  const float lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
  const float length = params->p[0][0] * 500.0f + 1.0f;
  const int len = clamp((int)(length * 10.0f), 1, 5010);
  const float w = (float)sizex, h = (float)sizey;
  const float xc = clamp(params->p[2][0] * w, 0.0f, w - 1.0f);
  const float yc = clamp(params->p[2][1] * h, 0.0f, h - 1.0f);
  const float dist2 = sqrt(w * w + h * h);
  const float dist = sqrt((xc - (float)x) * (xc - (float)x) + (yc - (float)y) * (yc - (float)y));
  const int len2 = clamp((int)((float)len * dist / dist2), 1, len);
  const float add = 0.0003f * (float)len / (float)len2;
  float x1 = (float)x, y1 = (float)y;
  uint3 sum = (uint3)(0u, 0u, 0u);
  for (int i = 0; i < len2; ++i) {
    const size_t q = ((size_t)(int)y1 * sizex + (int)x1) * 3;
    sum += (uint3)(source[q], source[q + 1], source[q + 2]);
    x1 += (xc - x1) * add;
    y1 += (yc - y1) * add;
  }
  float3 colora = convert_float3(sum) * MP_U16_TO_FLOAT / (float)len2;
  const float3 colorg = fmin(c0 * c0 * 0.707f + colora * colora * 0.707f, 1.0f);
  colora = colora + (colorg - colora) * params->p[1][0];
  const float lq = (float)((int)(lum0 * 65535.0f) & 0xFFFF) * MP_U16_TO_FLOAT;
  const float v = clamp(MP_cubicSplineFromCoefficients(lq, params), 0.0f, 1.0f);
  const float3 e = c0 + (colora - c0) * v;
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, e, 4, opacity, params));
}
#endif

#ifndef CL_DISABLE_PixelPlastics
/* Plastics: p[0][0] neighbourhood (x 50), p[1][0] highlight exponent
 * g = x 2 + 0.001, p[2] light position, layer row 3, geometry row 4. The
 * luminance slopes around the pixel, weighted by sign(k) r / (|k| + 1), form
 * a surface normal lit by a point light; the highlight |cos|^g (1 + g / 2)
 * is laid over the colour by maximum. Luminances use the CPU's 14-bit
 * weights and the cosine is taken at the CPU's table step, so the twins
 * agree within one level. Runs in stripes: rows are cut at the buffer. */
float MP_plasticsLum(int x, int y, uint sizex, __global const ushort* s, int wr, int wg, int wb) {
  return (float)MP_lum14(s + ((size_t)y * sizex + x) * 3, wr, wg, wb) * MP_U16_TO_FLOAT;
}

__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey,
                                   __global const ushort* source, __global ushort* dest,
                                   STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 4, params, &opacity, 0)) return;
  const int r = min(MP_calcKernelRadius(params->p[0][0], 50.0f, params), MP_MAX_KERNEL_HEIGHT);
  const float g = params->p[1][0] * 2.0f + 0.001f;
  const float lightx = params->p[2][0] - 0.5f, lighty = params->p[2][1] - 0.5f, lightz = 0.1f;
  const int wr = (int)(params->lumr * 16384.0f);
  const int wg = (int)(params->lumg * 16384.0f);
  const int wb = (int)(params->lumb * 16384.0f);
  const float lum0 = MP_plasticsLum(x, y, sizex, source, wr, wg, wb);
  const int y1 = max(-r, -y), y2 = min(r, (int)sizey - 1 - y);
  float ldx = 0.0f, ldy = 0.0f, ddx = 0.0f, ddy = 0.0f;
  const float fr = (float)r;
  for (int ky = y1; ky <= y2; ++ky) {
    const int hw = clamp((int)params->lx[500 + ky], 0, MP_MAX_KERNEL_HEIGHT);
    const float wy = (ky == 0 ? 0.0f : (ky > 0 ? 1.0f : -1.0f)) * fr / (float)(abs(ky) + 1);
    for (int kx = -hw; kx <= hw; ++kx) {
      const int col = MP_windowColumn(x + kx, sizex, params);
      if (col < 0) continue;
      const float wx = (kx == 0 ? 0.0f : (kx > 0 ? 1.0f : -1.0f)) * fr / (float)(abs(kx) + 1);
      const float l1 = lum0 - MP_plasticsLum(col, y + ky, sizex, source, wr, wg, wb);
      ldx += l1 * wx;
      ldy += l1 * wy;
      ddx += fabs(wx);
      ddy += fabs(wy);
    }
  }
  if (ddx > 0.0f) ldx = ldx * 10.0f / ddx;
  if (ddy > 0.0f) ldy = ldy * 10.0f / ddy;
  const float light2 = lightx * lightx + lighty * lighty + lightz * lightz;
  const float angle = (ldx * lightx + ldy * lighty + lightz) / sqrt((ldx * ldx + ldy * ldy + 1.0f) * light2);
  const float aq = (float)abs((int)(angle * 65535.0f)) * MP_U16_TO_FLOAT;
  const float s = pow(aq, g) * (g * 0.5f + 1.0f);
  const float3 e = fmax(c0, (float3)(s, s, s));
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, e, 3, opacity, params));
}
#endif

/* Colour clouds: p[0][0] radius (x 500), p[1][0] strength, curve row 2,
 * layer row 3, geometry row 4. The CPU's walk (radius on the loop step's
 * grid) and weights: exp(-min(trunc(d^2 * 65535 / (2 r^2)), 65535) / 65535)
 * times 1 / (|dL| / 65535 + 0.01) of the 14-bit luminances. The weighted mean
 * deviation (x 32, capped) gives the share ((D / 65535)^e)^2 of the pixel's
 * own colour against the mean colour; the result gets the pixel's luminance
 * back. Device exp() and pow() move a result by up to two. */
#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey,
                                      __global const ushort* source, __global ushort* dest,
                                      STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const MP_BilateralWalk b = MP_bilateralWalk(x, y, sizex, params);
  const int r = b.r, s = b.s, wr = b.wr, wg = b.wg, wb = b.wb;
  const float g = b.g;
  const size_t ic = b.ic;
  const float e = 0.05f + 1.95f * params->p[1][0];
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  bool areas;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 4, params, &opacity, &areas)) return;
  /* The CPU's worker choice: the plain worker without areas, layer method or opacity. */
  const bool plain = !areas && (int)params->p[3][0] <= 0 && params->p[3][1] * 0.01f >= 1.0f;
  const float Y0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
  const int L0 = plain ? MP_lum14(source + ic, wr, wg, wb) : clamp((int)(Y0 * 65535.0f), 0, 65535);
  float sd;
  const float4 sums = MP_bilateralColourSums(x, y, sizex, sizey, source, r, s, g, 0.01f, L0, wr, wg, wb, 0, params, &sd);
  const float sw = sums.x, sr = sums.y, sg = sums.z, sb = sums.w;
  if (!(sw > 0.0f)) {
    MP_keepPixel(ic, source, dest);
    return;
  }
  const float pe = pow((float)(int)fmin(32.0f * sd / sw, 65535.0f) * MP_U16_TO_FLOAT, e);
  const float p = pe * pe;
  const float m = clamp(MP_cubicSplineFromCoefficients((float)L0 * MP_U16_TO_FLOAT, params), 0.0f, 1.0f);
  if (plain) {
    const float3 c = (float3)(source[ic], source[ic + 1], source[ic + 2]);
    const float3 a = p * c + (1.0f - p) * ((float3)(sr, sg, sb) / sw);
    const float lum1 = params->lumr * a.x + params->lumg * a.y + params->lumb * a.z + 0.001f;
    const float3 o = fmin((1.0f - m) * c + m * a * (float)L0 / lum1, 65535.0f);
    dest[ic] = (ushort)clamp(o.x, 0.0f, 65535.0f);
    dest[ic + 1] = (ushort)clamp(o.y, 0.0f, 65535.0f);
    dest[ic + 2] = (ushort)clamp(o.z, 0.0f, 65535.0f);
    return;
  }
  const float3 a = p * c0 + (1.0f - p) * ((float3)(sr, sg, sb) / (65535.0f * sw));
  const float lum1 = params->lumr * a.x + params->lumg * a.y + params->lumb * a.z + 0.001f;
  const float3 ef = (1.0f - m) * c0 + m * fmin(a * Y0 / lum1, 1.0f);
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, ef, 3, opacity, params));
}
#endif

/* Local white balance: p[0][0] radius (x 500), p[1][0] strength (x 0.45),
 * layer row 2, geometry row 3. The CPU's walk (radius on the loop step's
 * grid) and weights: exp(-min(trunc(d^2 * 65535 / (2 r^2)), 65535) / 65535)
 * times the two-sided 1 / (i / 65535 + 0.001) of the 14-bit luminances. The
 * cast a is the weighted mean colour, its 16-bit index squared, divided by
 * its largest channel; each channel is multiplied by
 * (v - a_c)^2 * strength + 1 - strength, v = (a_r + a_g + a_b) / 3 + 1. A
 * pixel whose walk visits no neighbour keeps its value. Device exp() moves a
 * result by up to two. It runs on the devices that build it: the program's
 * switch lines leave it out. */
#ifndef CL_DISABLE_PixelLocalWhitebalance
__kernel void MP_calcPixelLocalWhitebalance(const uint sizex, const uint sizey,
                                            __global const ushort* source, __global ushort* dest,
                                            STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const MP_BilateralWalk b = MP_bilateralWalk(x, y, sizex, params);
  const int r = b.r, s = b.s, wr = b.wr, wg = b.wg, wb = b.wb;
  const float g = b.g;
  const size_t ic = b.ic;
  const float strength = params->p[1][0] * 0.45f;
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 3, params, &opacity, 0)) return;
  const int L0 = MP_lum14(source + ic, wr, wg, wb);
  float sd;
  const float4 sums = MP_bilateralColourSums(x, y, sizex, sizey, source, r, s, g, 0.001f, L0, wr, wg, wb, 1, params, &sd);
  if (!(sums.x > 0.0f)) {
    MP_keepPixel(ic, source, dest);
    return;
  }
  const float k = MP_U16_TO_FLOAT / sums.x;
  float3 a;
  a.x = (float)clamp((int)fmin(sums.y * k * 65535.0f, 65535.0f), 0, 65535) * MP_U16_TO_FLOAT;
  a.y = (float)clamp((int)fmin(sums.z * k * 65535.0f, 65535.0f), 0, 65535) * MP_U16_TO_FLOAT;
  a.z = (float)clamp((int)fmin(sums.w * k * 65535.0f, 65535.0f), 0, 65535) * MP_U16_TO_FLOAT;
  a = a * a;
  const float M = fmax(a.x, fmax(a.y, a.z));
  if (M > 0.0f) a = a / M;
  const float v = (a.x + a.y + a.z) * 0.33333f + 1.0f;
  const float3 d = v - a;
  const float3 ef = c0 * (d * d * strength + (1.0f - strength));
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, ef, 2, opacity, params));
}
#endif

/* ------------------------------------------------------------------------ */
/* Painting kernels                                                         */
/* ------------------------------------------------------------------------ */

/* Pencil paint: p[0][0] line fineness, p[1][0] line weight, curve row 2,
 * layer row 3, geometry row 4. The CPU's disc of radius max(2, trunc(scale
 * x 25 x unit multiplier)) (rows clipped, columns clipped or wrapped) over
 * its 14-bit grey values; each neighbour adds (|dL| / 65535)^(power + 0.001);
 * the line value (mean - 0.4) x 1.66666 goes through (i / 65535)^strength at
 * its truncated 16-bit index, as the CPU's tables hold them (powers rounded
 * from double precision, so the sums are the CPU's); the gradation from the
 * runner's spline coefficients, which may move a result by one. */
/* (i / 65535)^e rounded once from double precision, as the CPU's paint
 * tables hold it; devices without doubles take the single-precision pow. */
#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
float MP_paintPower(int i, float e) { return (float)pow((double)i / 65535.0, (double)e); }
#else
float MP_paintPower(int i, float e) { return pow((float)i / 65535.0f, e); }
#endif

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey,
                                      __global const ushort* source, __global ushort* dest,
                                      STRUCTTYPE Params* params) {
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  const int r = clamp((int)(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier), 2,
                      MP_MAX_KERNEL_HEIGHT);
  const float power = 1.0f - (params->p[0][0] * 0.16f + 0.74f);
  const float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
  const int wr = (int)(params->lumr * 16384.0f);
  const int wg = (int)(params->lumg * 16384.0f);
  const int wb = (int)(params->lumb * 16384.0f);
  const size_t ic = ((size_t)y * sizex + x) * 3;
  const float3 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float opacity;
  bool areas;
  if (MP_outsideAreas(x, y, sizex, sizey, dest, c0, 4, params, &opacity, &areas)) return;
  const int l0 = MP_lum14(source + ic, wr, wg, wb);
  const float exponent = power + 0.001f;
  float sum = 0.0f;
  int n = 0;
  const int dy0 = -min(r, y);
  const int dy1 = min(r, (int)sizey - 1 - y);
  for (int dy = dy0; dy <= dy1; ++dy) {
    const int hw = clamp((int)params->lx[500 + dy], 0, MP_MAX_KERNEL_HEIGHT);
    int dx0 = -hw, dx1 = hw;
    if (!params->panoramamode) {
      dx0 = -min(hw, x);
      dx1 = min(hw, (int)sizex - 1 - x);
    }
    const size_t row = (size_t)(y + dy) * sizex;
    for (int dx = dx0; dx <= dx1; ++dx) {
      int col = x + dx;
      if (params->panoramamode) {
        col %= (int)sizex;
        if (col < 0) col += (int)sizex;
      }
      const int d = abs(MP_lum14(source + (row + col) * 3, wr, wg, wb) - l0);
      sum += MP_paintPower(d, exponent);
      ++n;
    }
  }
  const float e = (sum / (float)n - 0.4f) * 1.66666f;
  const float q = e < 0.0f ? 0.0f : MP_paintPower(min((int)(e * 65535.0f), 65535), strength);
  const float v = clamp(MP_cubicSplineFromCoefficients((float)l0 * MP_U16_TO_FLOAT, params), 0.0f, 1.0f);
  const bool plain = !areas && (int)params->p[3][0] <= 0 && params->p[3][1] * 0.01f >= 1.0f;
  if (plain) {
    const float3 c = (float3)(source[ic], source[ic + 1], source[ic + 2]);
    const float3 o = c * (1.0f - v) + (1.0f - q) * 65535.0f * v;
    dest[ic] = (ushort)clamp(o.x, 0.0f, 65535.0f);
    dest[ic + 1] = (ushort)clamp(o.y, 0.0f, 65535.0f);
    dest[ic + 2] = (ushort)clamp(o.z, 0.0f, 65535.0f);
    return;
  }
  const float3 ef = c0 * (1.0f - v) + (1.0f - q) * v;
  MP_writePixel(x, y, sizex, dest, MP_finishPixel(c0, ef, 3, opacity, params));
}
#endif
