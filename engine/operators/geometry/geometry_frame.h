#pragma once
// What the geometry operators share: their driver policy (rows computed into
// the engine scratch buffer and copied into the destination after the last
// pass, so every driver may run in place; progress after every 8th pass) and
// the inverse-mapping operator form: for each destination pixel a mapper
// gives the source point, which is sampled bilinearly with the engine's
// 14-bit samplers; a point outside the picture gives black.
//
//   struct MyMap {
//     RowState Row(int y) const;
//     bool Source(const RowState&, int x, float* sx, float* sy) const;  // false: black
//     // optional: the points of kRemapRun pixels from x0 on (past the row
//     // end too), the same values as Source gives; outside points need not
//     // be marked, the inside test follows
//     void Points(const RowState&, int x0, float* sx, float* sy) const;
//   };
//
// The plain worker takes a row in runs of kRemapRun pixels: first the run's
// source points (a loop of fixed length the compiler vectorises), then the
// samples, with the interior taps read without clamping.

#include <cstdint>
#include <cstring>

#include "image/samplers.h"
#include "operators/frame/driver_frame.h"

inline constexpr MP_FramePolicy MP_FRAME_GEOMETRY = {
    MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
    MP_ProgressCadence::Every8th, MP_FrameOutput::WorkBuffer};

// Inside test of the remapping operators: 0 <= s < size on both axes.
inline bool MP_InsidePicture(float sx, float sy, int width, int height) {
  return sx >= 0.0f && sx < float(width) && sy >= 0.0f && sy < float(height);
}

// Pixels per run of the plain row worker.
inline constexpr int kRemapRun = 64;

template <class Map>
struct MP_RemapOp {
  Map map;
  const uint16_t* src;
  int width;
  int height;

  auto Row(int y) const { return map.Row(y); }

  // The bilinear sample at an inside point (sx, sy) into d. Away from the
  // last row and column no tap needs clamping: the same taps and weights as
  // the clamped sampler, without its tests.
  [[gnu::always_inline]] void Sample(float sx, float sy, uint16_t* d) const {
    if (sx < float(width - 1) && sy < float(height - 1)) {
      const int32_t i = int32_t(sx), j = int32_t(sy);
      const int32_t wx = MP_detail::Weight14(sx - float(i)), wy = MP_detail::Weight14(sy - float(j));
      const size_t stride = size_t(width) * 3;
      const uint16_t* a = src + size_t(j) * stride + size_t(i) * 3;
      const uint16_t* b = a + stride;
      for (int c = 0; c < 3; ++c)
        d[c] = uint16_t(MP_detail::Bilinear16(a[c], b[c], a[c + 3], b[c + 3], wx, wy));
      return;
    }
    MP_SampleRGB48BilinearU16(sx, sy, width, height, src, d, d + 1, d + 2);
  }

  template <class R>
  void Plain(const R& row, int x, const uint16_t*, uint16_t* d) const {
    float sx, sy;
    if (!map.Source(row, x, &sx, &sy)) {
      d[0] = d[1] = d[2] = 0;
      return;
    }
    Sample(sx, sy, d);
  }
  template <class R>
  void Effect(const R& row, int x, const uint16_t*, const float*, float* E) const {
    float sx, sy;
    if (map.Source(row, x, &sx, &sy)) {
      MP_SampleRGB48BilinearF(E, sx, sy, width, height, src);
    } else {
      E[0] = E[1] = E[2] = 0.0f;
    }
  }

  // The plain result of row y into d (the row's first pixel).
  void PlainRow(int y, uint16_t* d) const {
    const auto row = map.Row(y);
    alignas(64) float sx[kRemapRun], sy[kRemapRun];
    for (int x0 = 0; x0 < width; x0 += kRemapRun) {
      if constexpr (requires { map.Points(row, x0, sx, sy); }) {
        map.Points(row, x0, sx, sy);
      } else {
        for (int k = 0; k < kRemapRun; ++k)
          if (!map.Source(row, x0 + k, &sx[k], &sy[k])) sx[k] = -1.0f;  // outside
      }
      const int n = width - x0 < kRemapRun ? width - x0 : kRemapRun;
      uint16_t* out = d + size_t(x0) * 3;
      for (int k = 0; k < n; ++k, out += 3) {
        if (!MP_InsidePicture(sx[k], sy[k], width, height)) {
          out[0] = out[1] = out[2] = 0;
          continue;
        }
        Sample(sx[k], sy[k], out);
      }
    }
  }
};

namespace MP_detail {

template <class Op>
concept GeometryHasPlainRow = requires(const Op& op, uint16_t* d) { op.PlainRow(0, d); };

template <class Op>
struct GeometryRowsJob {
  const MP_FrameJob* job;
  const Op* op;
};

template <class Op>
void GeometryPlainRowsTask(TaskFuncParams p) {
  const auto& t = *static_cast<const GeometryRowsJob<Op>*>(p.pJob);
  const size_t rowValues = size_t(uint32_t(t.job->width)) * 3;
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y)
    t.op->PlainRow(int(y), t.job->destination + size_t(y) * rowValues);
}

}  // namespace MP_detail

// The end of a geometry run: the work buffer copied into the destination in
// row bands on all threads (one thread's copy of a large picture costs as
// much as the whole turn); nothing is copied after a cancel request.
inline int MP_GeometryFrameEnd(MP_FrameRun& run) {
  if (run.empty || run.policy.output != MP_FrameOutput::WorkBuffer) return MP_SUCCESS;
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  const uint16_t* from = run.job.destination;
  uint16_t* to = run.args.destination;
  if (from == to) return MP_SUCCESS;
  const size_t pixelBytes = size_t(run.args.dstPixelBytes > 0 ? run.args.dstPixelBytes : 6);
  const size_t rowBytes = size_t(uint32_t(run.args.width)) * pixelBytes;
  const auto* f = reinterpret_cast<const uint8_t*>(from);
  auto* t = reinterpret_cast<uint8_t*>(to);
  const size_t bytes = rowBytes * size_t(uint32_t(run.args.height));
  if (t < f + bytes && f < t + bytes) {  // overlapping buffers: one ordered move
    std::memmove(t, f, bytes);
    return MP_SUCCESS;
  }
  MP_ParallelBands(uint32_t(run.args.height), MP_UI_GetIdealThreadCount(),
                   [f, t, rowBytes](uint32_t first, uint32_t end, uint32_t) {
                     std::memcpy(t + first * rowBytes, f + first * rowBytes, (end - first) * rowBytes);
                   });
  return MP_SUCCESS;
}

// The standard geometry driver: begin (scratch buffer, areas, layer row),
// `tables()` before the passes, the passes of `op` (its row worker when it
// has one and nothing is blended), the copy at the end.
template <class Op, class Tables>
int MP_RunGeometryFrame(const MP_FrameArgs& args, Tables&& tables, const Op& op,
                        const MP_FramePolicy& policy = MP_FRAME_GEOMETRY) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  tables();
  if constexpr (MP_detail::GeometryHasPlainRow<Op>) {
    if (!run.blend) {
      MP_detail::GeometryRowsJob<Op> t{&run.job, &op};
      MP_FrameDispatch(run, &MP_detail::GeometryPlainRowsTask<Op>, &t);
      return MP_GeometryFrameEnd(run);
    }
  }
  MP_FrameRunPasses(run, op);
  return MP_GeometryFrameEnd(run);
}
