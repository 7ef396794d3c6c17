#include "operators/colour/lut.h"

#include <cmath>
#include <cstdlib>

#include "core/taskpool.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"

namespace {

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

namespace {
// The job of the two row workers: the frame job and the lookup.
struct LutImageJob {
  MP_FrameJob frame;
  LutOp op;
};
}  // namespace

void MP_MT_LUTToImageWorker1(TaskFuncParams p) {
  const LutImageJob& j = *static_cast<const LutImageJob*>(p.pJob);
  MP_detail::FrameRows<LutOp, true>(j.frame, j.op, p.iFirstRow, p.iEndRow, 0, 1);
}

void MP_MT_LUTToImageWorker2(TaskFuncParams p) {
  const LutImageJob& j = *static_cast<const LutImageJob*>(p.pJob);
  MP_detail::FrameRows<LutOp, false>(j.frame, j.op, p.iFirstRow, p.iEndRow, 0, 1);
}

void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int layerMethod, uint16_t* image) {
  const double t0 = MP_GetTicks();
  if (width < 1 || height < 1 || N < 1 || !lut || !image) return;
  // In place, no areas, no opacity: the frame's rows with the layer method.
  LutImageJob job{MP_FrameJob(), LutOp{N, lut}};
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = image;
  job.frame.destination = image;
  job.frame.layerMethod = layerMethod;
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchBands(layerMethod > 0 ? &MP_MT_LUTToImageWorker1 : &MP_MT_LUTToImageWorker2, tmpl, uint32_t(height),
                   MP_UI_GetIdealThreadCount());
  MP_Log("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedMs(t0));
}
