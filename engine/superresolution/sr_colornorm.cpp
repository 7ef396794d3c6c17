#include "superresolution/sr_colornorm.h"

#include <cmath>

#include "core/lookup_tables.h"
#include "core/progress.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_timing.h"

namespace {

struct NormJob {
  uint16_t* dst;
  int64_t W, H;
  const uint16_t* src;
  int64_t srcW, srcH;
};

// Source position of result coordinate X for the factor ratio = src / dst.
struct Pos {
  int64_t a, b;  // lower and upper sample, limited to the picture
  int32_t f;     // 14-bit fraction of the upper one
};

inline Pos SourcePos(int64_t X, float ratio, int64_t n) {
  float s = (float(X) + 0.5f) * ratio - 0.5f;
  if (s < 0.0f) s = 0.0f;
  int64_t a = int64_t(s);
  const int32_t f = int32_t(16384.0f * (s - float(a)));
  if (a > n - 1) a = n - 1;
  int64_t b = a + 1;
  if (b > n - 1) b = n - 1;
  return {a, b, f};
}

inline void Normalise(uint16_t* px, float sr, float sg, float sb) {
  int64_t idx = int64_t(65535.0f * (sr * sr + sg * sg + sb * sb));
  if (idx < 0) idx = 0;
  if (idx >= MP_INVNORM_TABLE_SIZE) idx = MP_INVNORM_TABLE_SIZE - 1;
  const float k = MP_InvNormTable[idx];
  float q = k * sr + k * sg + k * sb;
  if (!(q > 0.0f)) q = 0.001f;
  const float t = float(int(px[0]) + int(px[1]) + int(px[2]));
  const float s[3] = {sr, sg, sb};
  for (int c = 0; c < 3; ++c) {
    const float v = (k * s[c]) * (t / q);
    px[c] = v < 65535.0f ? uint16_t(v) : 65535;
  }
}

}  // namespace

int MP_SR_ColorNormalizationTaskCount(int E, int64_t pixels) {
  if (pixels <= 4000000) return E;
  if (pixels <= 8000000) return 2 * E;
  return 3 * E;
}

void MP_SR_MT_ColorNormalizationWorker(TaskFuncParams p) {
  const NormJob& j = *static_cast<const NormJob*>(p.pJob);
  const float ry = float(j.srcH) / float(j.H);
  const float rx = float(j.srcW) / float(j.W);
  const bool doubling = j.W == 2 * j.srcW;
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    const Pos py = SourcePos(y, ry, j.srcH);
    const uint16_t* S0 = j.src + py.a * j.srcW * 3;
    const uint16_t* S1 = j.src + py.b * j.srcW * 3;
    const uint64_t wy0 = uint64_t(16384 - py.f), wy1 = uint64_t(py.f);
    uint16_t* out = j.dst + y * j.W * 3;
    for (int64_t x = 0; x < j.W; ++x) {
      float s[3];
      if (doubling) {
        // Result column x lies at source position x / 2 - 1 / 4: a quarter
        // of the way from column x / 2 towards its left (even x) or right
        // (odd x) neighbour, weights 3 : 1.
        const int64_t jn = x >> 1;
        int64_t jo = (x & 1) ? jn + 1 : jn - 1;
        if (jo < 0) jo = 0;
        if (jo > j.srcW - 1) jo = j.srcW - 1;
        for (int c = 0; c < 3; ++c) {
          const uint64_t v = (3 * uint64_t(S0[jn * 3 + c]) + S0[jo * 3 + c]) * wy0 +
                             (3 * uint64_t(S1[jn * 3 + c]) + S1[jo * 3 + c]) * wy1;
          s[c] = float(v) / 4294967296.0f;
        }
      } else {
        const Pos px = SourcePos(x, rx, j.srcW);
        const int32_t fx = px.f;
        for (int c = 0; c < 3; ++c) {
          const int64_t a = (int64_t(S0[px.a * 3 + c]) * (16384 - py.f) + int64_t(S1[px.a * 3 + c]) * py.f) >> 14;
          const int64_t b = (int64_t(S0[px.b * 3 + c]) * (16384 - py.f) + int64_t(S1[px.b * 3 + c]) * py.f) >> 14;
          const int64_t v = (a * (16384 - fx) + b * fx) >> 14;
          s[c] = float(v) / 65535.0f;
        }
      }
      Normalise(out + x * 3, s[0], s[1], s[2]);
    }
  }
}

void MP_SR_MT_ColorNormalization(const uint16_t* source, int srcW, int srcH, int progressStep, float progressBase,
                                 float progressRange) {
  uint32_t W = 0, H = 0;
  uint16_t* result = MP_SR_GetResultImage(&W, &H);
  if (source == nullptr || result == nullptr || MP_UI_GetCancelRequest() != 0) return;
  if (srcW <= 0 || srcH <= 0 || W == 0 || H == 0) return;
  const double start = MP_GetTicks();
  const int T = MP_SR_ColorNormalizationTaskCount(MP_UI_GetIdealThreadCount(), int64_t(W) * H);
  NormJob job{result, W, H, source, srcW, srcH};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_ColorNormalizationWorker, tp, H, T);
  ProgressUpdate(progressStep, progressBase + progressRange);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_ColorNormalization, ms);
  MP_Log("%11.4f ms Color normalization (Thr: %d, Packs: %d, %d/%d) \r\n", ms, T, 1, int(W), int(H));
}
