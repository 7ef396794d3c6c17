#include "operators/masks/mask_blend.h"

#include "core/buffers.h"
#include "core/taskpool.h"
#include "framework/mask_planes.h"
#include "image/copy_transform.h"

namespace {

bool SetMatches(int width, int height) {
  return MP_UI_GetOperatorMaskRGB() && MP_UI_GetOperatorMaskGrey1() && MP_UI_GetOperatorMaskWidth() == width &&
         MP_UI_GetOperatorMaskHeight() == height;
}

}  // namespace

void MP_MaskBlendImages(int width, int height, const uint16_t* before, uint16_t* after, const uint16_t* mask) {
  if (!before || !after || !mask || width < 1 || height < 1) return;
  const uint64_t w = uint64_t(width);
  MP_ParallelBands(
      uint32_t(height), g_iJobFactor * MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
        for (uint32_t y = first; y < end; ++y) {
          const uint16_t* m = mask + uint64_t(y) * w;
          const uint16_t* b = before + uint64_t(y) * w * 3;
          uint16_t* a = after + uint64_t(y) * w * 3;
          for (uint64_t x = 0; x < w; ++x) {
            const uint32_t k = uint32_t(m[x]) >> 2;
            const uint32_t rest = 16384u - k;
            for (int c = 0; c < 3; ++c)
              a[3 * x + c] = uint16_t((uint32_t(a[3 * x + c]) * k + uint32_t(b[3 * x + c]) * rest) >> 14);
          }
        }
      });
}

bool MP_BlendWithOperatorMaskSet(int width, int height, uint16_t* image) {
  if (!image || !SetMatches(width, height)) return false;
  MP_MaskBlendImages(width, height, MP_UI_GetOperatorMaskRGB(), image, MP_UI_GetOperatorMaskGrey1());
  return true;
}

bool MP_StoreInOperatorMaskSet(int width, int height, const uint16_t* image) {
  if (!image || !SetMatches(width, height)) return false;
  MP_MT_CopyImage(image, MP_UI_GetOperatorMaskRGB(), width, height);
  return true;
}
