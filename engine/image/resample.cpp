#include "image/resample.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/taskpool.h"
#include "image/display.h"
#include "core/buffers.h"
#include "mp_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Truncation toward zero that is defined for every float (saturating, NaN 0).
int64_t TruncSat(float v) {
  if (v != v) return 0;
  if (v >= 9.2233715e18f) return INT64_MAX / 2;
  if (v <= -9.2233715e18f) return INT64_MIN / 2;
  return int64_t(v);
}

// A size argument: its value truncated, held to 0 .. 2^31 - 1.
int64_t SizeOf(float v) { return std::clamp<int64_t>(TruncSat(v), 0, 2147483647); }

// The eleven arguments of the picture family, sizes truncated once.
struct PictureJob {
  int64_t dw, dh, dstride, sw, sh;
  float fdw, fdh;  // the destination sizes as given, for the steps
  float x0, y0, x1, y1;
  const uint16_t* src;
  uint16_t* dst;

  bool Valid() const { return src != nullptr && dst != nullptr && dw > 0 && dh > 0; }
  bool SourceValid() const { return sw > 0 && sh > 0; }
  float StepX() const { return (x1 - x0) / fdw; }
  float StepY() const { return (y1 - y0) / fdh; }
};

PictureJob MakeJob(float dw, float dh, float dstride, float sw, float sh, float x0, float y0, float x1, float y1,
                   const uint16_t* src, uint16_t* dst) {
  return PictureJob{SizeOf(dw), SizeOf(dh), SizeOf(dstride), SizeOf(sw), SizeOf(sh), dw, dh, x0, y0, x1, y1,
                    src,        dst};
}

// --- copy -------------------------------------------------------------------

template <int NC>
void CopyRows(const PictureJob& j, int64_t first, int64_t end) {
  const int64_t sx0 = TruncSat(j.x0);
  const int64_t sy0 = TruncSat(j.y0);
  // Destination columns whose source column lies inside the source row.
  const int64_t i0 = std::clamp<int64_t>(-sx0, 0, j.dw);
  const int64_t i1 = std::clamp<int64_t>(j.sw - sx0, i0, j.dw);
  for (int64_t r = first; r < end; ++r) {
    uint16_t* d = j.dst + r * j.dstride * NC;
    const int64_t sy = sy0 + r;
    if (sy < 0 || sy >= j.sh || i1 <= i0) {
      std::memset(d, 0, size_t(j.dw) * NC * sizeof(uint16_t));
      continue;
    }
    const uint16_t* s = j.src + (sy * j.sw + sx0) * NC;
    std::memset(d, 0, size_t(i0) * NC * sizeof(uint16_t));
    std::memcpy(d + i0 * NC, s + i0 * NC, size_t(i1 - i0) * NC * sizeof(uint16_t));
    std::memset(d + i1 * NC, 0, size_t(j.dw - i1) * NC * sizeof(uint16_t));
  }
}

// --- bilinear ---------------------------------------------------------------

// The two taps and the weight of the second one along one axis.
struct Tap {
  int32_t i0;
  int32_t i1;
  int32_t w;
};

Tap MakeTap(float s, int64_t size) {
  if (!(s > 0.0f)) s = 0.0f;
  if (s >= float(size)) s = float(size);  // past the end: both taps are the last pixel
  const int64_t t = int64_t(s);
  Tap tap;
  tap.i0 = int32_t(t >= size ? size - 1 : t);
  tap.i1 = int32_t(t + 1 >= size ? size - 1 : t + 1);
  tap.w = int32_t((s - float(t)) * 16384.0f);
  return tap;
}

// Rows [first, end) of a bilinear job with `cols` taps per destination
// column. Each row first takes the vertical step of every source column the
// taps use (into `vert`), then the horizontal step per destination pixel:
// the same arithmetic as taking both steps per pixel, without repeating the
// vertical one for neighbours that share a column.
template <int NC>
void BilinearRows(const PictureJob& j, const Tap* cols, int64_t cmin, int64_t cmax, int32_t* vert, uint32_t first,
                  uint32_t end) {
  const float sy = j.StepY();
  for (int64_t r = first; r < int64_t(end); ++r) {
    const Tap ty = MakeTap(float(r) * sy + j.y0, j.sh);
    const uint16_t* row0 = j.src + (int64_t(ty.i0) * j.sw + cmin) * NC;
    const uint16_t* row1 = j.src + (int64_t(ty.i1) * j.sw + cmin) * NC;
    const int32_t wy = ty.w, vy = 16384 - ty.w;
    for (int64_t k = 0; k < (cmax - cmin + 1) * NC; ++k)
      vert[k] = (int32_t(row0[k]) * vy + int32_t(row1[k]) * wy) >> 14;
    uint16_t* d = j.dst + r * j.dstride * NC;
    for (int64_t i = 0; i < j.dw; ++i) {
      const Tap& tx = cols[i];
      const int32_t* b = vert + (int64_t(tx.i0) - cmin) * NC;
      const int32_t* a = vert + (int64_t(tx.i1) - cmin) * NC;
      for (int c = 0; c < NC; ++c) d[i * NC + c] = uint16_t((a[c] * tx.w + b[c] * (16384 - tx.w)) >> 14);
    }
  }
}

// The column taps of a bilinear job with the source columns they span, made
// once per call, and one vertical-step row per band.
template <int NC>
struct BilinearTables {
  std::unique_ptr<Tap[]> cols;
  int64_t cmin = 0, cmax = 0;
  std::unique_ptr<int32_t[]> vert;  // `bands` rows of (cmax - cmin + 1) * NC
  int64_t vertStride = 0;

  // False when the tables cannot be allocated.
  bool Build(const PictureJob& j, int bands) {
    cols.reset(new (std::nothrow) Tap[size_t(j.dw)]);
    if (!cols) return false;
    const float sx = j.StepX();
    cmin = j.sw;
    cmax = 0;
    for (int64_t i = 0; i < j.dw; ++i) {
      cols[i] = MakeTap(float(i) * sx + j.x0, j.sw);
      cmin = std::min<int64_t>(cmin, cols[i].i0);
      cmax = std::max<int64_t>(cmax, std::max(cols[i].i0, cols[i].i1));
    }
    vertStride = (cmax - cmin + 1) * NC;
    vert.reset(new (std::nothrow) int32_t[size_t(vertStride) * size_t(bands)]);
    return bool(vert);
  }
  void Rows(const PictureJob& j, uint32_t band, uint32_t first, uint32_t end) const {
    BilinearRows<NC>(j, cols.get(), cmin, cmax, vert.get() + int64_t(band) * vertStride, first, end);
  }
};

// Rows [first, end) on the calling thread; writes nothing when the tables
// cannot be allocated.
template <int NC>
void BilinearBand(const PictureJob& j, uint32_t first, uint32_t end) {
  if (!j.Valid() || !j.SourceValid()) return;
  BilinearTables<NC> t;
  if (t.Build(j, 1)) t.Rows(j, 0, first, end);
}

// --- box average --------------------------------------------------------------

// The source span [i0, i1] of one destination pixel along an axis, with the
// span's float edges a and b.
struct Span {
  int64_t i0;
  int64_t i1;
  float a;
  float b;
};

Span MakeSpan(int64_t k, float step, float origin, int64_t size) {
  Span s;
  s.a = float(k) * step + origin;
  s.b = float(k + 1) * step + origin;
  s.i0 = std::max<int64_t>(TruncSat(s.a), 0);
  s.i1 = std::min<int64_t>(TruncSat(s.b), size - 1);
  return s;
}

// The first index of a span weighs (i + 1) - a, the last b - i, the others 1;
// the test against the first index comes first.
inline float SpanWeight(const Span& s, int64_t i) {
  if (i == s.i0) return float(i + 1) - s.a;
  if (i == s.i1) return s.b - float(i);
  return 1.0f;
}

// The columns of every destination pixel with their weights, computed once
// per call and shared by the bands.
struct ColumnSpans {
  std::vector<Span> spans;
  std::vector<int64_t> offsets;  // into weights
  std::vector<float> weights;

  bool Build(const PictureJob& j) {
    try {
      const float sx = j.StepX();
      spans.resize(size_t(j.dw));
      offsets.resize(size_t(j.dw));
      for (int64_t i = 0; i < j.dw; ++i) {
        const Span c = MakeSpan(i, sx, j.x0, j.sw);
        spans[size_t(i)] = c;
        offsets[size_t(i)] = int64_t(weights.size());
        for (int64_t x = c.i0; x <= c.i1; ++x) weights.push_back(SpanWeight(c, x));
      }
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  static const ColumnSpans& Empty() {
    static const ColumnSpans empty;
    return empty;
  }
};

// Without the table (it could not be allocated) the spans are computed per
// pixel, with the same results.
void BoxRows(const PictureJob& j, const ColumnSpans* table, uint32_t first, uint32_t end) {
  if (!j.Valid()) return;
  const bool tabled = table != nullptr;
  const ColumnSpans& columns = tabled ? *table : ColumnSpans::Empty();
  const float sx = j.StepX();
  const float sy = j.StepY();
  for (int64_t r = first; r < int64_t(end); ++r) {
    const Span ry = MakeSpan(r, sy, j.y0, j.sh);
    uint16_t* d = j.dst + r * j.dstride * 3;
    for (int64_t i = 0; i < j.dw; ++i) {
      const Span cx = tabled ? columns.spans[size_t(i)] : MakeSpan(i, sx, j.x0, j.sw);
      uint16_t* o = d + i * 3;
      if (ry.i1 < ry.i0 || cx.i1 < cx.i0) {
        o[0] = o[1] = o[2] = 0;  // the span holds no source pixel
        continue;
      }
      const float* wc = tabled ? columns.weights.data() + columns.offsets[size_t(i)] : nullptr;
      float S0 = 0.0f, S1 = 0.0f, S2 = 0.0f, W = 0.0f;
      for (int64_t y = ry.i0; y <= ry.i1; ++y) {
        const float wr = SpanWeight(ry, y);
        const uint16_t* p = j.src + (y * j.sw + cx.i0) * 3;
        for (int64_t x = cx.i0; x <= cx.i1; ++x, p += 3) {
          const float w = wr * (wc != nullptr ? wc[x - cx.i0] : SpanWeight(cx, x));
          S0 += float(p[0]) * w;
          S1 += float(p[1]) * w;
          S2 += float(p[2]) * w;
          W += w;
        }
      }
      const float inv = 1.0f / W;
      // Float rounding of big spans can lift a white box a hair above 65535:
      // hold the value there instead of letting the low 16 bits wrap to black.
      auto out = [](float v) { return uint16_t(std::clamp<int64_t>(TruncSat(v), 0, 65535)); };
      o[0] = out(S0 * inv);
      o[1] = out(S1 * inv);
      o[2] = out(S2 * inv);
    }
  }
}

// The column spans padded to one length: every destination column takes
// `taps` source columns, the span's own weights first, then its last
// column again with weight 0.
struct PaddedColumns {
  int64_t taps = 0;
  std::vector<int64_t> column;  // dw x taps source columns
  std::vector<float> weight;    // dw x taps weights
  std::vector<uint8_t> empty;   // 1: the span holds no source pixel

  bool Build(const PictureJob& j, const ColumnSpans& c) {
    try {
      for (const Span& s : c.spans) taps = std::max<int64_t>(taps, s.i1 - s.i0 + 1);
      // Far fewer destination than source columns: padding would cost more
      // than it saves (and a huge table); BoxRows then works alone.
      if (taps < 1 || taps > 64) return false;
      column.assign(size_t(j.dw * taps), 0);
      weight.assign(size_t(j.dw * taps), 0.0f);
      empty.assign(size_t(j.dw), 0);
      for (int64_t i = 0; i < j.dw; ++i) {
        const Span& s = c.spans[size_t(i)];
        if (s.i1 < s.i0) {
          empty[size_t(i)] = 1;
          continue;
        }
        const float* w = c.weights.data() + c.offsets[size_t(i)];
        for (int64_t k = 0; k < taps; ++k) {
          column[size_t(i * taps + k)] = std::min(s.i0 + k, s.i1);
          weight[size_t(i * taps + k)] = s.i0 + k <= s.i1 ? w[k] : 0.0f;
        }
      }
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
};

// Four float lanes: a pixel's three samples and 1, or the sums of a box.
#if defined(__SSE2__)
using Lanes = __m128;
inline Lanes ZeroLanes() { return _mm_setzero_ps(); }
inline Lanes PixelAndOne(const uint16_t* p) {
  uint32_t two;
  std::memcpy(&two, p, sizeof two);
  __m128i v = _mm_insert_epi16(_mm_cvtsi32_si128(int32_t(two)), p[2], 2);
  v = _mm_unpacklo_epi16(v, _mm_setzero_si128());
  return _mm_or_ps(_mm_cvtepi32_ps(v), _mm_set_ps(1.0f, 0.0f, 0.0f, 0.0f));
}
// acc + p * w, the product rounded first.
inline Lanes AddProduct(Lanes acc, Lanes p, float w) { return _mm_add_ps(acc, _mm_mul_ps(p, _mm_set1_ps(w))); }
inline void StoreLanes(float* out, Lanes v) { _mm_storeu_ps(out, v); }
#else
struct Lanes {
  float v[4];
};
inline Lanes ZeroLanes() { return Lanes{{0.0f, 0.0f, 0.0f, 0.0f}}; }
inline Lanes PixelAndOne(const uint16_t* p) { return Lanes{{float(p[0]), float(p[1]), float(p[2]), 1.0f}}; }
inline Lanes AddProduct(Lanes acc, Lanes p, float w) {
  for (int c = 0; c < 4; ++c) acc.v[c] += p.v[c] * w;
  return acc;
}
inline void StoreLanes(float* out, Lanes v) { std::memcpy(out, v.v, sizeof v.v); }
#endif

// BoxRows with the padded table, G destination pixels at a time: each
// pixel's three sums and its weight sum are the four lanes of one vector,
// taking the same products in the same order as BoxRows (the weight sum's
// product is 1 times the weight, the weight itself), so every result is the
// same; a padding tap adds 0 exactly. The G pixels' sums advance side by
// side instead of one after the other.
template <int G>
void BoxPixels(const PictureJob& j, const PaddedColumns& t, const Span& ry, int64_t i, uint16_t* d) {
  Lanes acc[G];
  for (int g = 0; g < G; ++g) acc[g] = ZeroLanes();
  const int64_t taps = t.taps;
  const int64_t* col = t.column.data() + i * taps;
  const float* wc = t.weight.data() + i * taps;
  for (int64_t y = ry.i0; y <= ry.i1; ++y) {
    const float wr = SpanWeight(ry, y);
    const uint16_t* row = j.src + y * j.sw * 3;
    for (int64_t k = 0; k < taps; ++k)
      for (int g = 0; g < G; ++g)
        acc[g] = AddProduct(acc[g], PixelAndOne(row + col[g * taps + k] * 3), wr * wc[g * taps + k]);
  }
  auto out = [](float v) { return uint16_t(std::clamp<int64_t>(TruncSat(v), 0, 65535)); };
  for (int g = 0; g < G; ++g) {
    uint16_t* o = d + (i + g) * 3;
    if (t.empty[size_t(i + g)]) {
      o[0] = o[1] = o[2] = 0;
      continue;
    }
    float s[4];
    StoreLanes(s, acc[g]);
    const float inv = 1.0f / s[3];
    o[0] = out(s[0] * inv);
    o[1] = out(s[1] * inv);
    o[2] = out(s[2] * inv);
  }
}

void BoxRowsPadded(const PictureJob& j, const PaddedColumns& t, uint32_t first, uint32_t end) {
  const float sy = j.StepY();
  for (int64_t r = first; r < int64_t(end); ++r) {
    const Span ry = MakeSpan(r, sy, j.y0, j.sh);
    uint16_t* d = j.dst + r * j.dstride * 3;
    if (ry.i1 < ry.i0) {
      std::memset(d, 0, size_t(j.dw) * 3 * sizeof(uint16_t));
      continue;
    }
    int64_t i = 0;
    for (; i + 4 <= j.dw; i += 4) BoxPixels<4>(j, t, ry, i, d);
    for (; i < j.dw; ++i) BoxPixels<1>(j, t, ry, i, d);
  }
}

// Rows [first, end) on the calling thread.
void BoxRowsTabled(const PictureJob& j, uint32_t first, uint32_t end) {
  ColumnSpans columns;
  PaddedColumns padded;
  const bool tabled = columns.Build(j);
  if (tabled && padded.Build(j, columns)) BoxRowsPadded(j, padded, first, end);
  else BoxRows(j, tabled ? &columns : nullptr, first, end);
}

// --- workers and dispatch ------------------------------------------------------

// What the bands of one call share: the job and its tables.
struct SharedJob {
  const PictureJob* job;
  const BilinearTables<3>* rgb;
  const BilinearTables<1>* grey;
  const ColumnSpans* box;       // null: spans per pixel
  const PaddedColumns* padded;  // null: BoxRows
};

void MP_MT_ResamplePictureRectBilinearWorker(TaskFuncParams p) {
  const auto& s = *static_cast<const SharedJob*>(p.pJob);
  s.rgb->Rows(*s.job, p.iBand, p.iFirstRow, p.iEndRow);
}
void MP_MT_ResamplePictureRectBoxWorker(TaskFuncParams p) {
  const auto& s = *static_cast<const SharedJob*>(p.pJob);
  if (s.padded != nullptr) BoxRowsPadded(*s.job, *s.padded, p.iFirstRow, p.iEndRow);
  else BoxRows(*s.job, s.box, p.iFirstRow, p.iEndRow);
}
void MP_MT_ResampleRectWorker(TaskFuncParams p) {
  const auto& s = *static_cast<const SharedJob*>(p.pJob);
  s.grey->Rows(*s.job, p.iBand, p.iFirstRow, p.iEndRow);
}

enum class Method { BilinearRGB, BilinearGrey, Box };

// Builds the method's tables once, then runs the rows in bands.
void Dispatch(Method method, const PictureJob& job) {
  if (!job.Valid() || !job.SourceValid()) return;
  const int bands = MP_UI_GetIdealThreadCount();
  BilinearTables<3> rgb;
  BilinearTables<1> grey;
  ColumnSpans box;
  PaddedColumns padded;
  SharedJob shared{&job, &rgb, &grey, nullptr, nullptr};
  MP_TaskFunc worker = nullptr;
  switch (method) {
    case Method::BilinearRGB:
      if (!rgb.Build(job, bands)) return;
      worker = &MP_MT_ResamplePictureRectBilinearWorker;
      break;
    case Method::BilinearGrey:
      if (!grey.Build(job, bands)) return;
      worker = &MP_MT_ResampleRectWorker;
      break;
    case Method::Box:
      if (box.Build(job)) shared.box = &box;
      if (shared.box != nullptr && padded.Build(job, box)) shared.padded = &padded;
      worker = &MP_MT_ResamplePictureRectBoxWorker;
      break;
  }
  TaskFuncParams tmpl{};
  tmpl.pJob = &shared;
  MP_DispatchBands(worker, tmpl, uint32_t(std::min<int64_t>(job.dh, UINT32_MAX)), bands);
}

void Copy(const PictureJob& j) {
  if (j.Valid() && j.SourceValid()) CopyRows<3>(j, 0, j.dh);
}

enum class Mode { Single, Bands, Wide };

// The one implementation behind the three zoom entries.
void Zoom(const PictureJob& job, Mode mode) {
  const MP_ZoomPath path = MP_ChooseZoomPath(job.fdw, job.fdh, job.x0, job.y0, job.x1, job.y1);
  const double t0 = MP_GetTicks();
  switch (path) {
    case MP_ZoomPath::Copy: Copy(job); break;
    case MP_ZoomPath::Box:
      if (mode == Mode::Single) {
        if (job.Valid() && job.SourceValid()) BoxRowsTabled(job, 0, uint32_t(job.dh));
      } else {
        Dispatch(Method::Box, job);
      }
      break;
    case MP_ZoomPath::Bilinear:
      if (mode == Mode::Single) BilinearBand<3>(job, 0, uint32_t(job.dh));
      else Dispatch(Method::BilinearRGB, job);
      break;
  }
  if (mode != Mode::Wide) return;
  const double ms = MP_GetElapsedMs(t0);
  switch (path) {
    case MP_ZoomPath::Copy:
      MP_Log("MP_SR_MT_zoomDownscaledPicture - MP_SR_zoomPreviewPictureSimple: %6.3f ms \r\n", ms);
      break;
    case MP_ZoomPath::Box:
      MP_Log("MP_SR_MT_zoomDownscaledPicture - MP_SR_MT_zoomPreviewPictureAreaQuantize: %6.3f ms \r\n", ms);
      break;
    case MP_ZoomPath::Bilinear:
      MP_Log("MP_SR_MT_zoomDownscaledPicture - MP_SR_MT_zoomPreviewPictureInterpolate: %6.3f ms \r\n", ms);
      break;
  }
}

uint64_t ProductOf(float a, float b) { return uint64_t(SizeOf(a)) * uint64_t(SizeOf(b)); }

}  // namespace

MP_ZoomPath MP_ChooseZoomPath(float dstWidth, float dstHeight, float x0, float y0, float x1, float y1) {
  const float rw = x1 - x0;
  const float rh = y1 - y0;
  if (dstWidth == rw && dstHeight == rh) return MP_ZoomPath::Copy;
  if (!(rw / dstWidth < 2.0f) && !(rh / dstHeight < 2.0f)) return MP_ZoomPath::Box;
  return MP_ZoomPath::Bilinear;
}

bool MP_ZoomNeedsWideOffsets(float dstWidth, float dstHeight, float srcWidth, float srcHeight) {
  constexpr uint64_t kLimit = 715827882;  // 0x2AAAAAAA
  return ProductOf(dstWidth, dstHeight) > kLimit || ProductOf(srcWidth, srcHeight) > kLimit;
}

void MP_zoomPictureRect(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst) {
  Zoom(MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst), Mode::Single);
}

void MP_zoomPictureRows(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst, int64_t first, int64_t end) {
  const PictureJob job = MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
  first = std::max<int64_t>(first, 0);
  end = std::min(end, job.dh);
  if (first >= end || !job.Valid() || !job.SourceValid()) return;
  switch (MP_ChooseZoomPath(job.fdw, job.fdh, job.x0, job.y0, job.x1, job.y1)) {
    case MP_ZoomPath::Copy: CopyRows<3>(job, first, end); break;
    case MP_ZoomPath::Box: BoxRowsTabled(job, uint32_t(first), uint32_t(end)); break;
    case MP_ZoomPath::Bilinear: BilinearBand<3>(job, uint32_t(first), uint32_t(end)); break;
  }
}

void MP_ZoomSourceRows(float dh, float sh, float y0, float y1, int64_t row, int64_t* top, int64_t* bottom) {
  // Every path reads between the truncated edges of the row's span (the
  // bilinear one a row past it); two rows more on each side cover the paths
  // that place the edges apart (the copy's truncated origin, the maps' step).
  const float step = (y1 - y0) / dh;
  const int64_t last = std::max<int64_t>(SizeOf(sh) - 1, 0);
  *top = std::clamp<int64_t>(TruncSat(float(row) * step + y0) - 2, 0, last);
  *bottom = std::clamp<int64_t>(TruncSat(float(row + 1) * step + y0) + 2, 0, last);
}

void MP_MT_zoomPictureRect(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                           float y1, const uint16_t* src, uint16_t* dst) {
  if (MP_ZoomNeedsWideOffsets(dw, dh, sw, sh)) {
    MP_SR_MT_zoomDownscaledPicture(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
    return;
  }
  Zoom(MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst), Mode::Bands);
}

void MP_SR_MT_zoomDownscaledPicture(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                                    float y1, const uint16_t* src, uint16_t* dst) {
  Zoom(MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst), Mode::Wide);
}

void MP_CopyPictureRect(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst) {
  Copy(MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst));
}

void MP_ResamplePictureRectBilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                                    float y1, const uint16_t* src, uint16_t* dst) {
  const PictureJob job = MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
  BilinearBand<3>(job, 0, uint32_t(std::min<int64_t>(job.dh, UINT32_MAX)));
}

void MP_ResamplePictureRectBox(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                               float y1, const uint16_t* src, uint16_t* dst) {
  const PictureJob job = MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
  if (job.Valid() && job.SourceValid()) BoxRowsTabled(job, 0, uint32_t(std::min<int64_t>(job.dh, UINT32_MAX)));
}

void MP_MT_ResamplePictureRectBilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                                       float x1, float y1, const uint16_t* src, uint16_t* dst) {
  Dispatch(Method::BilinearRGB, MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst));
}

void MP_MT_ResamplePictureRectBox(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                                  float y1, const uint16_t* src, uint16_t* dst) {
  Dispatch(Method::Box, MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst));
}

void MP_MT_ResampleRect(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst) {
  Dispatch(Method::BilinearGrey, MakeJob(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst));
}

// --- film strip -----------------------------------------------------------------

int MP_MT_zoomSequenceFrame(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                            const uint16_t* const* frames, uint32_t* output, int blend) {
  if (frames == nullptr || output == nullptr || frameCount < 1) return MP_ZEROPOINTER;
  for (int k = 0; k < frameCount; ++k)
    if (frames[k] == nullptr) return MP_ZEROPOINTER;
  if (frameWidth < 1 || frameHeight < 1 || stripWidth < 1 || stripHeight < 1) return MP_NORESOLUTION;
  const int64_t scaled = TruncSat(float(stripHeight) * float(frameWidth) / float(frameHeight));
  if (scaled < 1 || scaled > 2147483647) return MP_NORESOLUTION;

  const int64_t sw = stripWidth, sh = stripHeight;
  uint16_t* strip = MP_AllocLargeArray<uint16_t>(uint64_t(sw) * uint64_t(sh) * 3);
  uint16_t* a = MP_AllocLargeArray<uint16_t>(uint64_t(scaled) * uint64_t(sh) * 3);
  uint16_t* b = MP_AllocLargeArray<uint16_t>(uint64_t(scaled) * uint64_t(sh) * 3);
  if (strip == nullptr || a == nullptr || b == nullptr) {
    MP_FreeLarge(strip);
    MP_FreeLarge(a);
    MP_FreeLarge(b);
    return MP_OUTOFMEMORY;
  }
  constexpr uint16_t kGrey = 0x2E00;
  std::fill(strip, strip + sw * sh * 3, kGrey);

  const int64_t n = std::max<int64_t>(sw / scaled, 1);
  const float d = float(std::max<int64_t>(n - 1, 1));
  const float span = float(sw - scaled);
  const float fw = float(frameWidth), fh = float(frameHeight);
  auto scale = [&](int idx, uint16_t* into) {
    MP_MT_zoomPictureRect(float(scaled), float(sh), float(scaled), fw, fh, 0.0f, 0.0f, fw, fh, frames[idx], into);
  };
  for (int64_t k = 0; k < n; ++k) {
    const int64_t x = TruncSat(float(k) / d * span);
    int weight = 0;
    if (blend == 0) {
      const int64_t idx = std::min<int64_t>(TruncSat(float(x) * float(frameCount) / float(sw)), frameCount - 1);
      scale(int(std::max<int64_t>(idx, 0)), a);
    } else {
      const float p = float(std::max(frameCount - 1, 1)) * float(x) / float(sw);
      const int64_t t = TruncSat(p);
      const int64_t i0 = std::clamp<int64_t>(t, 0, frameCount - 1);
      const int64_t i1 = std::clamp<int64_t>(t + 1, 0, frameCount - 1);
      scale(int(i0), a);
      scale(int(i1), b);
      weight = int(TruncSat((p - float(i0)) * 256.0f));
    }
    // Columns of the frame that fall inside the strip.
    const int64_t c0 = std::max<int64_t>(0, -x);
    const int64_t c1 = std::min<int64_t>(scaled, sw - x);
    for (int64_t y = 0; y < sh; ++y) {
      uint16_t* out = strip + (y * sw + x) * 3;
      const uint16_t* pa = a + y * scaled * 3;
      const uint16_t* pb = b + y * scaled * 3;
      for (int64_t c = c0 * 3; c < c1 * 3; ++c)
        out[c] = blend == 0 ? pa[c] : uint16_t((pb[c] * weight + pa[c] * (256 - weight)) / 256);
    }
  }
  // Film border: seven grey rows at the top and the bottom, each with a
  // 4 x 3 window every 8 columns (rows 3..5, columns 8m + 2 .. 8m + 5).
  for (int64_t bRow = 0; bRow < 7; ++bRow) {
    for (int64_t c = 0; c < sw; ++c) {
      const int64_t m = c % 8;
      if (bRow >= 3 && bRow <= 5 && m >= 2 && m <= 5) continue;
      for (const int64_t y : {bRow, sh - 1 - bRow}) {
        if (y < 0 || y >= sh) continue;
        uint16_t* p = strip + (y * sw + c) * 3;
        p[0] = p[1] = p[2] = kGrey;
      }
    }
  }
  MP_MT_ConvertRGB48ToARGB32(stripWidth, stripHeight, strip, output);
  MP_FreeLarge(strip);
  MP_FreeLarge(a);
  MP_FreeLarge(b);
  return MP_SUCCESS;
}
