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
//   };

#include <cstdint>

#include "image/samplers.h"
#include "operators/frame/driver_frame.h"

inline constexpr MP_FramePolicy MP_FRAME_GEOMETRY = {
    MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
    MP_ProgressCadence::Every8th, MP_FrameOutput::WorkBuffer};

// Inside test of the remapping operators: 0 <= s < size on both axes.
inline bool MP_InsidePicture(float sx, float sy, int width, int height) {
  return sx >= 0.0f && sx < float(width) && sy >= 0.0f && sy < float(height);
}

template <class Map>
struct MP_RemapOp {
  Map map;
  const uint16_t* src;
  int width;
  int height;

  auto Row(int y) const { return map.Row(y); }

  template <class R>
  void Plain(const R& row, int x, const uint16_t*, uint16_t* d) const {
    float sx, sy;
    if (!map.Source(row, x, &sx, &sy)) {
      d[0] = d[1] = d[2] = 0;
      return;
    }
    // Away from the last row and column no tap needs clamping: the same
    // taps and weights as the clamped sampler, without its tests.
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
  void Effect(const R& row, int x, const uint16_t*, const float*, float* E) const {
    float sx, sy;
    if (map.Source(row, x, &sx, &sy)) {
      MP_SampleRGB48BilinearF(E, sx, sy, width, height, src);
    } else {
      E[0] = E[1] = E[2] = 0.0f;
    }
  }
};

// The standard geometry driver: begin (scratch buffer, areas, layer row),
// `tables()` before the passes, the passes of `op`, the copy at the end.
template <class Op, class Tables>
int MP_RunGeometryFrame(const MP_FrameArgs& args, Tables&& tables, const Op& op,
                        const MP_FramePolicy& policy = MP_FRAME_GEOMETRY) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  tables();
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}
