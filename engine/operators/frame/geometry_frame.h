#pragma once
// What the geometry operators and the flag and motif warps share: their
// driver policy (rows computed into the engine scratch buffer and copied
// into the destination after the last pass, so every driver may run in
// place; progress after every 8th pass) and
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
// The plain worker takes its rows in tiles of kRemapRun columns by
// kRemapTileRows rows, each tile row as one run: first the run's source
// points (a loop of fixed length the compiler vectorises), then the samples,
// with the interior taps read without clamping. On processors with AVX2 both
// steps have vector forms with the same results: the points loop compiled
// for AVX2 (or the map's own `PointsAvx2`, same contract as `Points`), and
// the samples of two interior points per instruction.

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "core/cpu_features.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"

inline constexpr MP_FramePolicy MP_FRAME_GEOMETRY = {MP_PassRule::RowsPerThread, 64,
                                                     MP_BandEndRule::SinglePrecision, MP_ProgressCadence::Every8th,
                                                     MP_FrameOutput::WorkBuffer};

// Inside test of the remapping operators: 0 <= s < size on both axes.
inline bool MP_InsidePicture(float sx, float sy, int width, int height) {
  return sx >= 0.0f && sx < float(width) && sy >= 0.0f && sy < float(height);
}

// Pixels per run of the plain row worker, rows per tile.
inline constexpr int kRemapRun = 64;
inline constexpr int kRemapTileRows = 32;

namespace MP_detail {

// The 14-bit bilinear samples of one interior point per 128-bit lane, the
// same integers as Bilinear16: with p' = p - 32768 (signed 16 bits),
// (p00' (16384 - wy) + p01' wy) >> 14 is the vertical step minus 32768
// (2^29 is a whole multiple of 2^14), so one multiply-add per channel pair
// gives each step. a: the (x0, y0) tap; the row below is read 2 values
// early and shifted, so no read passes the picture's end. The pair words
// hold (16384 - w) in the low and w in the high half. Channels 0..2 of each
// lane's low 64 bits hold the result; the fourth word is garbage.
__attribute__((target("avx2"), always_inline)) inline __m256i Bilinear16Pair(const uint16_t* a0,
                                                                             const uint16_t* a1, size_t stride,
                                                                             __m256i wyPairs, __m256i wxPairs) {
  const __m256i bias = _mm256_set1_epi16(int16_t(0x8000));
  __m256i top =
      _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a0))),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(a1)), 1);
  __m256i bottom = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a0 + stride - 2))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(a1 + stride - 2)), 1);
  top = _mm256_xor_si256(top, bias);
  bottom = _mm256_xor_si256(_mm256_srli_si256(bottom, 4), bias);
  // [x0 c0..c2, x1 c0] and [x1 c1, c2, -, -], each (top, bottom) pair weighted by wy.
  const __m256i lo = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(top, bottom), wyPairs), 14);
  const __m256i hi = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(top, bottom), wyPairs), 14);
  // Words v0c0 v0c1 v0c2 v1c0 v1c1 v1c2 into (v0, v1) pairs per channel.
  const __m256i columns = _mm256_shuffle_epi8(
      _mm256_packs_epi32(lo, hi), _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1, 0, 1, 6,
                                                   7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1));
  const __m256i h = _mm256_srai_epi32(_mm256_madd_epi16(columns, wxPairs), 14);
  return _mm256_xor_si256(_mm256_packs_epi32(h, h), bias);
}

// The samples of the first n (1..kRemapRun) points of a run into out, black
// outside the picture: the clamped sampler's result at every point. `rowEnd`:
// out's last pixel ends a row, so no store may pass it.
__attribute__((target("avx2"))) inline void RemapSampleRunAvx2(const uint16_t* src, int width, int height,
                                                               const float* sx, const float* sy, int n,
                                                               uint16_t* out, bool rowEnd) {
  const size_t stride = size_t(width) * 3;
  const __m256 zero = _mm256_setzero_ps();
  const __m256 fw = _mm256_set1_ps(float(width)), fh = _mm256_set1_ps(float(height));
  const __m256 fw1 = _mm256_set1_ps(float(width - 1)), fh1 = _mm256_set1_ps(float(height - 1));
  const __m256 scale = _mm256_set1_ps(16384.0f);
  const __m256i full = _mm256_set1_epi32(16384);
  alignas(32) int32_t ii[8], jj[8];
  for (int k0 = 0; k0 < n; k0 += 8) {
    const __m256 X = _mm256_loadu_ps(sx + k0), Y = _mm256_loadu_ps(sy + k0);
    const __m256 inside =
        _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(X, zero, _CMP_GE_OQ), _mm256_cmp_ps(X, fw, _CMP_LT_OQ)),
                      _mm256_and_ps(_mm256_cmp_ps(Y, zero, _CMP_GE_OQ), _mm256_cmp_ps(Y, fh, _CMP_LT_OQ)));
    const __m256 interior =
        _mm256_and_ps(inside, _mm256_and_ps(_mm256_cmp_ps(X, fw1, _CMP_LT_OQ), _mm256_cmp_ps(Y, fh1, _CMP_LT_OQ)));
    const int m = n - k0 < 8 ? n - k0 : 8;
    const unsigned lanes = (1u << m) - 1u;
    const unsigned in = unsigned(_mm256_movemask_ps(inside)) & lanes;
    const unsigned inner = unsigned(_mm256_movemask_ps(interior)) & lanes;
    // Interior points only: the integer part, and the weights as in Weight14.
    const __m256 Xi = _mm256_and_ps(X, interior), Yi = _mm256_and_ps(Y, interior);
    const __m256i I = _mm256_cvttps_epi32(Xi), J = _mm256_cvttps_epi32(Yi);
    const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(Xi, _mm256_cvtepi32_ps(I)), scale));
    const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(Yi, _mm256_cvtepi32_ps(J)), scale));
    const __m256i px = _mm256_or_si256(_mm256_slli_epi32(wx, 16), _mm256_sub_epi32(full, wx));
    const __m256i py = _mm256_or_si256(_mm256_slli_epi32(wy, 16), _mm256_sub_epi32(full, wy));
    _mm256_store_si256(reinterpret_cast<__m256i*>(ii), I);
    _mm256_store_si256(reinterpret_cast<__m256i*>(jj), J);
    uint16_t* o = out + size_t(k0) * 3;
    const bool last = rowEnd && k0 + m == n;  // the run's last pixel ends the row
    for (int l = 0; l < m; l += 2, o += 6) {
      const unsigned both = (inner >> l) & 3u;
      if (both == 3u) {
        const __m256i sel = _mm256_setr_epi32(l, l, l, l, l + 1, l + 1, l + 1, l + 1);
        const __m256i r =
            Bilinear16Pair(src + size_t(jj[l]) * stride + size_t(ii[l]) * 3,
                           src + size_t(jj[l + 1]) * stride + size_t(ii[l + 1]) * 3, stride,
                           _mm256_permutevar8x32_epi32(py, sel), _mm256_permutevar8x32_epi32(px, sel));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(r));
        const __m128i r1 = _mm256_extracti128_si256(r, 1);
        if (last && l + 2 == m) {
          const uint64_t v = uint64_t(_mm_cvtsi128_si64(r1));
          std::memcpy(o + 3, &v, 6);
        } else {
          _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 3), r1);
        }
        continue;
      }
      for (int q = l; q < l + 2 && q < m; ++q) {
        uint16_t* d = o + (q - l) * 3;
        if (!((in >> q) & 1u)) {
          d[0] = d[1] = d[2] = 0;
        } else if ((inner >> q) & 1u) {
          const uint16_t* a = src + size_t(jj[q]) * stride + size_t(ii[q]) * 3;
          const __m256i sel = _mm256_set1_epi32(q);
          const __m256i r = Bilinear16Pair(a, a, stride, _mm256_permutevar8x32_epi32(py, sel),
                                           _mm256_permutevar8x32_epi32(px, sel));
          const uint64_t v = uint64_t(_mm_cvtsi128_si64(_mm256_castsi256_si128(r)));
          std::memcpy(d, &v, 6);
        } else {
          MP_SampleRGB48BilinearU16(sx[k0 + q], sy[k0 + q], width, height, src, d, d + 1, d + 2);
        }
      }
    }
  }
}

// The arc tangent of y / x in 8 lanes (quadrants as std::atan2, 0 for 0 / 0):
// an odd polynomial after reducing the ratio to at most tan(pi / 8). It lies
// within kAtan2Bound of std::atan2 for float; callers that need the exact
// value's table step test whether the whole interval gives one step.
inline constexpr float kAtan2Bound = 2e-6f;

__attribute__((target("avx2"), always_inline)) inline __m256 Atan2Avx2(__m256 y, __m256 x) {
  const __m256 sign = _mm256_set1_ps(-0.0f), zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
  const __m256 ax = _mm256_andnot_ps(sign, x), ay = _mm256_andnot_ps(sign, y);
  const __m256 hi = _mm256_max_ps(ax, ay), lo = _mm256_min_ps(ax, ay);
  __m256 a = _mm256_and_ps(_mm256_div_ps(lo, hi), _mm256_cmp_ps(hi, zero, _CMP_GT_OQ));
  const __m256 big = _mm256_cmp_ps(a, _mm256_set1_ps(0.41421356f), _CMP_GT_OQ);
  a = _mm256_blendv_ps(a, _mm256_div_ps(_mm256_sub_ps(a, one), _mm256_add_ps(a, one)), big);
  const __m256 z = _mm256_mul_ps(a, a);
  __m256 p = _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(8.05374449538e-2f), z), _mm256_set1_ps(1.38776856032e-1f));
  p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(1.99777106478e-1f));
  p = _mm256_sub_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(3.33329491539e-1f));
  p = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(p, z), a), a);
  p = _mm256_add_ps(p, _mm256_and_ps(big, _mm256_set1_ps(0.78539816f)));
  p = _mm256_blendv_ps(p, _mm256_sub_ps(_mm256_set1_ps(1.5707964f), p), _mm256_cmp_ps(ay, ax, _CMP_GT_OQ));
  p = _mm256_blendv_ps(p, _mm256_sub_ps(_mm256_set1_ps(3.1415927f), p), _mm256_cmp_ps(x, zero, _CMP_LT_OQ));
  return _mm256_xor_ps(p, _mm256_and_ps(y, sign));
}

// The sine-table steps trunc(((atan2(y, x) + c) + d) * 10430.378) of 8
// lanes (65536 steps per turn) with the vector arc tangent. Every operation
// after the arc tangent never decreases, so where both ends of its error
// interval give one step that step is the exact one; `sure` gets a bit for
// each such lane, the others (a few in a hundred) need the scalar form.
__attribute__((target("avx2"), always_inline)) inline __m256i TurnStepsAvx2(__m256 y, __m256 x, __m256 c, __m256 d,
                                                                            unsigned* sure) {
  const __m256 a = Atan2Avx2(y, x), bound = _mm256_set1_ps(kAtan2Bound);
  const __m256 steps = _mm256_set1_ps(10430.378f), limit = _mm256_set1_ps(1073741824.0f);
  const __m256 abs = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  const __m256 lo = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_sub_ps(a, bound), c), d), steps);
  const __m256 hi = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_add_ps(a, bound), c), d), steps);
  const __m256i n = _mm256_cvttps_epi32(lo);
  // Far from zero (or not a number) the scalar form saturates: not sure.
  const __m256 ok = _mm256_and_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(n, _mm256_cvttps_epi32(hi))),
                                  _mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(lo, abs), limit, _CMP_LT_OQ),
                                                _mm256_cmp_ps(_mm256_and_ps(hi, abs), limit, _CMP_LT_OQ)));
  *sure = unsigned(_mm256_movemask_ps(ok));
  return n;
}

// Sine and cosine of 8 table steps from the 65536-entry sine table.
__attribute__((target("avx2"), always_inline)) inline void TableSinCosAvx2(const float* table, __m256i n,
                                                                           __m256* s, __m256* c) {
  const __m256i mask = _mm256_set1_epi32(0xFFFF);
  *s = _mm256_i32gather_ps(table, _mm256_and_si256(n, mask), 4);
  *c = _mm256_i32gather_ps(table, _mm256_and_si256(_mm256_add_epi32(n, _mm256_set1_epi32(16384)), mask), 4);
}

}  // namespace MP_detail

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
      for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_detail::Bilinear16(a[c], b[c], a[c + 3], b[c + 3], wx, wy));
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

  // The source points of the run of kRemapRun pixels from x0 on.
  template <class R>
  [[gnu::always_inline]] void RunPoints(const R& row, int x0, float* sx, float* sy) const {
    if constexpr (requires { map.Points(row, x0, sx, sy); }) {
      map.Points(row, x0, sx, sy);
    } else {
      for (int k = 0; k < kRemapRun; ++k)
        if (!map.Source(row, x0 + k, &sx[k], &sy[k])) sx[k] = -1.0f;  // outside
    }
  }

  // The plain result of rows [y0, y1) into dst (the picture's first pixel),
  // in tiles of kRemapRun columns by up to kRemapTileRows rows: the source
  // points of a tile lie close together, so its taps stay in the caches
  // (row by row, a turned or swirled picture reads a new source line for
  // nearly every pixel).
  void PlainRows(int y0, int y1, uint16_t* dst) const {
    if (MP_CPU_Has(MP_CpuLevel::Avx2)) {
      PlainRowsAvx2(y0, y1, dst);
      return;
    }
    using R = decltype(map.Row(0));
    const size_t rowValues = size_t(width) * 3;
    R rows[kRemapTileRows];
    alignas(64) float sx[kRemapRun], sy[kRemapRun];
    for (int t0 = y0; t0 < y1; t0 += kRemapTileRows) {
      const int t1 = y1 - t0 < kRemapTileRows ? y1 : t0 + kRemapTileRows;
      for (int y = t0; y < t1; ++y) rows[y - t0] = map.Row(y);
      for (int x0 = 0; x0 < width; x0 += kRemapRun) {
        const int n = width - x0 < kRemapRun ? width - x0 : kRemapRun;
        for (int y = t0; y < t1; ++y) {
          RunPoints(rows[y - t0], x0, sx, sy);
          uint16_t* out = dst + size_t(y) * rowValues + size_t(x0) * 3;
          for (int k = 0; k < n; ++k, out += 3) {
            if (!MP_InsidePicture(sx[k], sy[k], width, height)) {
              out[0] = out[1] = out[2] = 0;
              continue;
            }
            Sample(sx[k], sy[k], out);
          }
        }
      }
    }
  }

  __attribute__((target("avx2"))) void PlainRowsAvx2(int y0, int y1, uint16_t* dst) const {
    using R = decltype(map.Row(0));
    const size_t rowValues = size_t(width) * 3;
    R rows[kRemapTileRows];
    alignas(64) float sx[kRemapRun], sy[kRemapRun];
    for (int t0 = y0; t0 < y1; t0 += kRemapTileRows) {
      const int t1 = y1 - t0 < kRemapTileRows ? y1 : t0 + kRemapTileRows;
      for (int y = t0; y < t1; ++y) rows[y - t0] = map.Row(y);
      for (int x0 = 0; x0 < width; x0 += kRemapRun) {
        const int n = width - x0 < kRemapRun ? width - x0 : kRemapRun;
        for (int y = t0; y < t1; ++y) {
          if constexpr (requires { map.PointsAvx2(rows[0], x0, sx, sy); })
            map.PointsAvx2(rows[y - t0], x0, sx, sy);
          else RunPoints(rows[y - t0], x0, sx, sy);
          MP_detail::RemapSampleRunAvx2(src, width, height, sx, sy, n,
                                        dst + size_t(y) * rowValues + size_t(x0) * 3, x0 + n == width);
        }
      }
    }
  }
};

namespace MP_detail {

template <class Op>
concept GeometryHasPlainRow = requires(const Op& op, uint16_t* d) {
  op.PlainRows(0, 1, d);
};

template <class Op>
struct GeometryRowsJob {
  const MP_FrameJob* job;
  const Op* op;
};

template <class Op>
void GeometryPlainRowsTask(TaskFuncParams p) {
  const auto& t = *static_cast<const GeometryRowsJob<Op>*>(p.pJob);
  t.op->PlainRows(int(p.iFirstRow), int(p.iEndRow), t.job->destination);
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
