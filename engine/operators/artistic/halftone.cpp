#include "operators/artistic/halftone.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/halftone_args.h"
#include "framework/operator_args_view.h"

namespace {

struct Screen {
  float c;  // cell size
  int s;    // grid step
  float k;  // dot strength
  float e;  // dot size exponent
  float minRadius;
};

// Draws the dots cell by cell; every read from `src`, every write into `work`.
void DrawDots(const Screen& sc, int w, int h, const uint16_t* src, uint16_t* work) {
  const int s = sc.s;
  int row = 0;
  for (int y0 = -2 * s; y0 < h + 2 * s; y0 += 2 * s, ++row) {
    for (int x0 = (row & 1) ? -2 * s : -s; x0 < w + 2 * s; x0 += 2 * s) {
      const int ya = MP_MaxI(0, y0 - s), yb = MP_MinI(y0 + s, h - 1);
      const int xa = MP_MaxI(0, x0 - s), xb = MP_MinI(x0 + s, w - 1);
      if (ya > yb || xa > xb) continue;
      uint64_t sum = 0, count = 0;
      for (int y = ya; y <= yb; ++y) {
        const uint16_t* p = src + (size_t(y) * size_t(w) + size_t(xa)) * 3;
        for (int x = xa; x <= xb; ++x, p += 3) sum += (uint32_t(p[0]) + 2u * p[1] + p[2]) >> 2;
        count += uint64_t(xb - xa + 1);
      }
      const uint32_t mean = uint32_t(sum / count);
      const float R = std::pow(float(65535 - mean) * (1.0f / 65535.0f), sc.e) * sc.c * 1.414f;
      if (!(R > sc.minRadius)) continue;
      const int r = int(R);
      const int R2 = MP_TruncToRange(R * R, 0, INT32_MAX);
      const float fk = sc.k / (R * R);
      const int da = MP_MaxI(0, y0 - r), db = MP_MinI(y0 + r, h - 1);
      const int ca = MP_MaxI(0, x0 - r), cb = MP_MinI(x0 + r, w - 1);
      for (int y = da; y <= db; ++y) {
        const int dy2 = (y - y0) * (y - y0);
        for (int x = ca; x <= cb; ++x) {
          const int d = (x - x0) * (x - x0) + dy2;
          if (d >= R2) continue;
          const int32_t a =
              MP_TruncToRange(float(d) * fk * 16384.0f + (1.0f - sc.k) * 16384.0f, INT32_MIN + 1, INT32_MAX);
          const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
          for (int ch = 0; ch < 3; ++ch) work[i + ch] = uint16_t((int64_t(src[i + ch]) * a) >> 14);
        }
      }
    }
    if ((y0 & 1023) == 0)
      ProgressUpdate(g_iProgressStepId, float(y0) / float(h) * g_fProgressScale + g_fProgressBase);
  }
}

}  // namespace

int MP_calcPixelHalftone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_HalftoneArgs> p(params);
  Screen sc{};
  sc.c = p.get<"cellSize">() * 48.0f * params->previewscalingfactor + 2.0f;
  // At least one pixel: a step of 0 would never leave the first cell.
  sc.s = MP_TruncToRange(sc.c + 0.05f, 1, 1 << 20);
  sc.k = p.get<"dotStrength">();
  sc.e = (p.get<"dotSize">() + 1.0f) * (p.get<"dotSize">() + 1.0f);
  sc.minRadius = params->previewscalingfactor;

  // The dots are drawn into the scratch image from the untouched source, so
  // a call with one image as source and destination gives what separate
  // images give; the result is then blended or copied.
  const uint64_t pixelBytes = uint64_t(dstPixelBytes > 0 ? dstPixelBytes : 6);
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), pixelBytes, &bytes)) return MP_OUTOFMEMORY;
  auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!work) return MP_OUTOFMEMORY;
  std::memcpy(work, src, size_t(width) * size_t(height) * 6);
  DrawDots(sc, width, height, src, work);
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  const int rc = MP_FrameBlendResult(MP_FRAME_ARTISTIC, args, work);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

void MP_RegisterHalftone() {
  MP_RegisterOperator("MP_calcPixelHalftone", &MP_calcPixelHalftone);
  MP_RegisterOperatorArgs("MP_calcPixelHalftone", MP_HalftoneArgs);
}
