#include "operators/tonal/soft_scheme.h"

#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_args_view.h"
#include "framework/index_guard.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "operators/frame/wrapping_blur_args.h"

int MP_SoftKernelSize(int width, int height, float sigma) {
  const float longer = float(width > height ? width : height);
  return 2 * MP_TruncToRange(longer * sigma * 0.5f, 0, 1 << 29);
}

void MP_SoftLuminancePlane(int width, int height, const uint16_t* src, int16_t* plane, bool invert,
                           const MP_Params* params) {
  const uint32_t wr = uint32_t(MP_TruncToRange(params->lumr * 16384.0f, 0, 16384));
  const uint32_t wg = uint32_t(MP_TruncToRange(params->lumg * 16384.0f, 0, 16384));
  const uint32_t wb = uint32_t(MP_TruncToRange(params->lumb * 16384.0f, 0, 16384));
  const size_t w = size_t(uint32_t(width));
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
      const uint16_t* s = src + 3 * i;
      uint32_t Y = (uint32_t(s[0]) * wr + uint32_t(s[1]) * wg + uint32_t(s[2]) * wb) >> 15;
      if (Y > 32767u) Y = 32767u;  // weights summing above 1
      plane[i] = int16_t(invert ? 32767u - Y : Y);
    }
  });
}

void MP_SoftSmooth(int width, int height, int16_t* plane, int16_t* temporary, int ks, int passes, bool noWrap) {
  if (MP_UI_GetPanoramaMode() == 0 || noWrap) {
    if (temporary) MP_MT_BlurShortBufferKernelSizeEx(ks, passes, width, height, plane, plane, 2, 2, temporary);
    else MP_MT_BlurShortBufferKernelSize(ks, passes, width, height, plane, plane, 2, 2);
  } else {
    MP_Params block{};
    const MP_ArgBlock<MP_WrappingBlurArgs> blur(&block);
    blur.set<"radius">(float(ks)), blur.set<"passes">(float(passes));
    MP_BlurShortBuffer(width, height, plane, plane, 2, 2, &block);
  }
}
