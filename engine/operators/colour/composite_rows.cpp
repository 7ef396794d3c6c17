// Row workers of the composite operators (see composite_rows.h).
#include "operators/colour/composite_rows.h"

#include <cmath>
#include <cstring>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"

uint32_t MP_LuminanceMatchTable[65536];

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

const MP_CompositeJob& Job(const TaskFuncParams& t) { return *static_cast<const MP_CompositeJob*>(t.pJob); }

// Pixels of rows [first, end) as one run of channel values.
size_t RowsBegin(const MP_CompositeJob& j, uint32_t row) { return size_t(row) * size_t(j.frame.width) * 3; }

}  // namespace

void MP_MT_CompositeBlendWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  task.pJob = const_cast<MP_FrameJob*>(&j.frame);
  MP_MT_GeometryBlendWorker(task);
}

void MP_MT_OpacityBlendWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  if (task.iFirstRow >= task.iEndRow) return;
  const uint32_t q = MP_TruncToRangeU(j.frame.opacity * 16384.0f, 16384);
  const uint16_t* s = j.frame.source;
  const uint16_t* r = j.frame.result;
  uint16_t* d = j.frame.destination;
  for (size_t i = RowsBegin(j, task.iFirstRow), e = RowsBegin(j, task.iEndRow); i < e; ++i)
    d[i] = uint16_t((uint32_t(s[i]) * (16384u - q) + uint32_t(r[i]) * q) >> 14);
}

void MP_MT_BandHistogramWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  uint32_t* h = j.histograms + size_t(task.iBand) * 65536;
  std::memset(h, 0, 65536 * sizeof(uint32_t));
  if (task.iFirstRow >= task.iEndRow) return;
  const uint16_t* s = j.frame.source;
  for (size_t i = RowsBegin(j, task.iFirstRow), e = RowsBegin(j, task.iEndRow); i < e; ++i) ++h[s[i]];
}

void MP_MT_PastellWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  const float k = j.pastelStrength;
  const float exponent = 1.0f - 0.9f * k;
  const uint16_t* s = j.frame.source;
  uint16_t* dst = j.frame.destination;
  for (size_t i = RowsBegin(j, task.iFirstRow), e = RowsBegin(j, task.iEndRow); i < e; i += 3) {
    const float r = float(s[i]) * kU, g = float(s[i + 1]) * kU, b = float(s[i + 2]) * kU;
    const float mx = MP_MaxF(r, MP_MaxF(g, b)), mn = MP_MinF(r, MP_MinF(g, b));
    float d = mx - mn;
    if (!(d > 0.0f)) d = 0.001f;
    float sat = 0.0f, h = 0.0f, v = 0.0f;
    if (mx != 0.0f) {
      sat = d / mx;
      if (r == mx) h = 60.0f * ((g - b) / d);
      else if (g == mx) h = 60.0f * (2.0f + (b - r) / d);
      else h = 60.0f * (4.0f + (r - g) / d);
      if (h < 0.0f) h += 360.0f;
      v = MP_ClampF(MP_Pow(mx, exponent), 0.0f, 1.0f);
    }
    const float sp = MP_ClampF(sat * 0.25f * 0.95f * k + sat * (1.0f - 0.95f * k), 0.001f, 1.0f);
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h -= 360.0f;
    const float hh = h * 0.016666666f;
    const float fl = std::floor(hh);
    const float f = hh - fl;
    const float p = (1.0f - sp) * v, q = (1.0f - f * sp) * v, t = (1.0f - (1.0f - f) * sp) * v;
    float o[3];
    switch (MP_ClampI(int(fl), 0, 5)) {
      case 0: o[0] = v, o[1] = t, o[2] = p; break;
      case 1: o[0] = q, o[1] = v, o[2] = p; break;
      case 2: o[0] = p, o[1] = v, o[2] = t; break;
      case 3: o[0] = p, o[1] = q, o[2] = v; break;
      case 4: o[0] = t, o[1] = p, o[2] = v; break;
      default: o[0] = v, o[1] = p, o[2] = q; break;
    }
    MP_FrameStore(dst + i, o);
  }
}

void MP_MT_FlatnessPlaneWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  const int w = j.frame.width, h = j.frame.height;
  const uint16_t* src = j.frame.source;
  auto sum = [src, w](int x, int y) {
    const uint16_t* p = src + (size_t(y) * size_t(w) + size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
  };
  for (int y = int(task.iFirstRow); y < int(task.iEndRow); ++y) {
    const int y0 = MP_MaxI(y - 3, 0), y1 = MP_MinI(y + 3, h - 1);
    for (int x = 0; x < w; ++x) {
      const int x0 = MP_MaxI(x - 3, 0), x1 = MP_MinI(x + 3, w - 1);
      const int S = sum(x, y);
      int64_t D = 0;
      for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
          const int diff = sum(xx, yy) - S;
          D += diff < 0 ? -diff : diff;
        }
      const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
      const float m = float(D / 3) / float(n) * kU;
      const float f = MP_ClampF((m - 0.025f) / 0.975f, 0.0f, 1.0f);
      const float g = MP_ClampF(2.0f * MP_Sqrt(f), 0.0f, 1.0f);
      const size_t i = size_t(y) * size_t(w) + size_t(x);
      j.flatness[i] = uint16_t(MP_TruncToRange((1.0f - g) * 65535.0f, 0, 65535));
      j.mean[i] = uint16_t(S / 3);
    }
  }
}

void MP_CalcLuminanceMatchTable(float c, float a, float b) {
  const float w = 0.15f * b + 0.1f;
  for (uint32_t i = 0; i < 65536; ++i) {
    const float x = float(i) * kU;
    const float t = MP_ClampF(MP_Sqrt(1.0f - MP_MinF(MP_Fabs(c - x), w) / w), 0.0f, 1.0f);
    // Held to the weights' range: a parameter row outside 0..1 must not
    // push the blend's weight beyond 16384.
    MP_LuminanceMatchTable[i] = uint32_t(MP_TruncToRange(t * 16383.0f * a, 0, 16383));
  }
}

void MP_MT_FlattenLuminanceWorker(TaskFuncParams task) {
  const auto& j = Job(task);
  const float e = j.flattenExponent;
  const uint16_t* s = j.frame.source;
  uint16_t* d = j.frame.destination;
  const size_t w = size_t(j.frame.width);
  for (size_t px = size_t(task.iFirstRow) * w, end = size_t(task.iEndRow) * w; px < end; ++px) {
    const uint32_t t = MP_LuminanceMatchTable[j.mean[px]];
    const uint32_t wf = uint32_t(j.flatness[px]) >> 2;
    for (size_t c = px * 3; c < px * 3 + 3; ++c) {
      const uint32_t q = uint32_t(MP_TruncToRange(65535.0f * MP_Pow(float(d[c]) * kU, e), 0, 65535));
      const uint32_t u = ((16384u - t) * s[c] + q * t) >> 14;
      d[c] = uint16_t(((16384u - wf) * s[c] + wf * u) >> 14);
    }
  }
}
