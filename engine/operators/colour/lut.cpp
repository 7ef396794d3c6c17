#include "operators/colour/lut.h"

#include <cmath>
#include <cstdlib>

#include "core/taskpool.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"

namespace {

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The trilinear lookup (red, then green, then blue) as the frame's effect;
// the frame blends it by the layer method, clamps and stores it.
struct LutOp {
  int N;
  const float* lut;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* f, float* e) const {
    int lo[3], hi[3];
    float t[3];
    for (int c = 0; c < 3; ++c) {
      const float x = f[c] * float(N - 1);
      const int tr = int(x);
      lo[c] = tr < N - 1 ? tr : N - 1;
      hi[c] = lo[c] + 1 < N - 1 ? lo[c] + 1 : N - 1;
      t[c] = x - float(tr);
    }
    // The eight lattice entries around the colour, found once for all channels.
    auto at = [&](int i, int g, int b) { return lut + 3 * ((int64_t(b) * N + g) * N + i); };
    const float* c000 = at(lo[0], lo[1], lo[2]);
    const float* c100 = at(hi[0], lo[1], lo[2]);
    const float* c010 = at(lo[0], hi[1], lo[2]);
    const float* c110 = at(hi[0], hi[1], lo[2]);
    const float* c001 = at(lo[0], lo[1], hi[2]);
    const float* c101 = at(hi[0], lo[1], hi[2]);
    const float* c011 = at(lo[0], hi[1], hi[2]);
    const float* c111 = at(hi[0], hi[1], hi[2]);
    const float u0 = 1.0f - t[0], u1 = 1.0f - t[1], u2 = 1.0f - t[2];
    for (int ch = 0; ch < 3; ++ch) {
      const float r00 = c000[ch] * u0 + c100[ch] * t[0];
      const float r10 = c010[ch] * u0 + c110[ch] * t[0];
      const float r01 = c001[ch] * u0 + c101[ch] * t[0];
      const float r11 = c011[ch] * u0 + c111[ch] * t[0];
      const float g0 = r00 * u1 + r10 * t[1];
      const float g1 = r01 * u1 + r11 * t[1];
      e[ch] = g0 * u2 + g1 * t[2];
    }
  }
};

}  // namespace

void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int layerMethod,
                       uint16_t* image) {
  const double t0 = MP_GetTicks();
  if (width < 1 || height < 1 || N < 1 || !lut || !image) return;
  // In place, no areas, no opacity: the frame's rows with the layer method.
  MP_FrameJob job;
  job.width = width;
  job.height = height;
  job.source = image;
  job.destination = image;
  job.layerMethod = layerMethod;
  const LutOp op{N, lut};
  const bool blend = layerMethod > 0;
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [&](uint32_t first, uint32_t end, uint32_t) {
                     if (blend)
                       MP_detail::FrameRows<LutOp, true>(job, op, first, end, 0, 1);
                     else
                       MP_detail::FrameRows<LutOp, false>(job, op, first, end, 0, 1);
                   });
  MP_Log("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedMs(t0));
}

