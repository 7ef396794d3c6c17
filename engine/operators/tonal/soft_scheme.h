#pragma once
// The soft-contrast scheme shared by the soft tonal operators: a half-scale
// luminance plane (0..32767, optionally inverted), box-smoothed, and the
// overlay gain of a pixel's luminance against the smoothed plane.

#include <cstdint>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "framework/operator_args_view.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/frame/luminance_plane.h"

struct MP_Params;

inline constexpr float MP_SOFT_PLANE_TO_FLOAT = 3.051851e-5f;  // 1 / 32767

// The overlay gain of luminance L (0..1) against plane value m, at least 0.
inline float MP_SoftOverlayGain(float L, float m, float absS) {
  const float f = L < 0.5f ? 2.0f * L * m : 1.0f - 2.0f * (1.0f - L) * (1.0f - m);
  return MP_MaxF(f / (L + 0.001f) * absS + (1.0f - absS), 0.0f);
}

// Kernel size of the smoothing: 2 * trunc(max(width, height) * sigma * 0.5).
int MP_SoftKernelSize(int width, int height, float sigma);

// The half-scale luminance plane of `src`, (R*wr + G*wg + B*wb) >> 15 with
// w = trunc(lum * 16384), stored as 32767 - Y when `invert`; in row bands.
void MP_SoftLuminancePlane(int width, int height, const uint16_t* src, int16_t* plane, bool invert,
                           const MP_Params* params);

// Smooths a plane in place with `passes` box passes of kernel size ks: with
// the caller's temporary plane (or one of its own when null), wrapping the
// borders in panorama mode unless `noWrap`. A missing temporary leaves the
// plane as it is.
void MP_SoftSmooth(int width, int height, int16_t* plane, int16_t* temporary, int ks, int passes,
                   bool noWrap = false);

// A tonal frame over the layer and areas rows of the argument table `Table`
// with one 16-bit plane of the picture's size: `work(run, plane)` fills the
// plane and runs the passes. The plane is freed once the frame ended; without
// it the operator is out of memory and writes nothing.
template <const auto& Table, class Work>
int MP_SoftPlaneFrame(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params, Work&& work) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  auto* plane = MP_AllocLargeArray<int16_t>(MP_PlaneBytes(width, height, 1));
  if (!plane) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      MP_ArgView<Table>::LayerRow(), MP_ArgView<Table>::AreasRow()});
  if (rc == MP_SUCCESS) {
    work(run, plane);
    rc = MP_FrameEnd(run);
  }
  MP_FreeLarge(plane);
  return rc;
}
