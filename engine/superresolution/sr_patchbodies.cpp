#include "superresolution/sr_patchbodies.h"

#include "superresolution/sr_settings.h"
#include "superresolution/sr_tables.h"

namespace {

// All 24 orders for R = 24, in groups that coinciding quantised values skip.
constexpr uint8_t kAllOrders[24][4] = {
    // always
    {0, 1, 2, 3},
    {1, 0, 3, 2},
    {2, 3, 0, 1},
    {3, 2, 1, 0},
    {1, 3, 0, 2},
    {2, 0, 3, 1},
    // q0 != q1
    {0, 3, 1, 2},
    {3, 2, 0, 1},
    {2, 1, 3, 0},
    {1, 0, 2, 3},
    // q0 != q1 and q0 != q2
    {3, 0, 2, 1},
    {1, 2, 0, 3},
    {2, 3, 1, 0},
    {0, 1, 3, 2},
    // q0 != q1 and q1 != q2
    {3, 1, 0, 2},
    {2, 0, 1, 3},
    {0, 3, 2, 1},
    // q0 != q2
    {0, 2, 3, 1},
    {1, 3, 2, 0},
    {3, 0, 1, 2},
    {1, 2, 3, 0},
    {2, 1, 0, 3},
    // q0 != q2 and q1 != q3
    {3, 1, 2, 0},
    {0, 2, 1, 3},
};

inline uint32_t Abs32(int32_t v) { return uint32_t(v < 0 ? -v : v); }

// Mean and mean absolute deviation of four values, both as >> 2.
inline uint32_t Mad4(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const int32_t mean = int32_t((a + b + c + d) >> 2);
  return (Abs32(int32_t(a) - mean) + Abs32(int32_t(b) - mean) + Abs32(int32_t(c) - mean) +
          Abs32(int32_t(d) - mean)) >>
         2;
}

inline void Append(uint32_t* lowRecords, uint32_t* highRecords, int& count, const uint32_t lo[4],
                   const uint32_t hi[4]) {
  if (count >= SR_MAX_CANDIDATES - 1) return;
  uint32_t* l = lowRecords + int64_t(count) * 4;
  uint32_t* h = highRecords + int64_t(count) * 4;
  for (int j = 0; j < 4; ++j) {
    l[j] = lo[j];
    h[j] = hi[j];
  }
  ++count;
}

void AppendBlends(uint32_t* lowRecords, uint32_t* highRecords, int& count, const uint32_t a[4],
                  const uint32_t b[4], const uint32_t ah[4], const uint32_t bh[4], uint32_t P) {
  uint32_t lo = 65535, hi = 0;
  for (int j = 0; j < 4; ++j) {
    lo = a[j] < lo ? a[j] : lo;
    lo = b[j] < lo ? b[j] : lo;
    hi = a[j] > hi ? a[j] : hi;
    hi = b[j] > hi ? b[j] : hi;
  }
  const uint32_t range = hi - lo;
  const uint32_t steps = 2 * P;
  uint32_t n = 0;
  for (uint32_t k = 0; k < steps; ++k)
    if (range >= (k * 65535u) / steps) ++n;
  for (uint32_t i = 1; i < n; ++i) {
    uint32_t l[4], h[4];
    for (int j = 0; j < 4; ++j) {
      l[j] = (a[j] * i + b[j] * (n - i)) / n;
      h[j] = (ah[j] * i + bh[j] * (n - i)) / n;
    }
    Append(lowRecords, highRecords, count, l, h);
  }
}

template <bool kAdd, bool kF800>
inline void Insert(const PatchListTarget& t, const uint32_t L[4], const uint32_t H[4], const uint32_t q[4],
                   const uint8_t* p, uint32_t classKey, int64_t avg) {
  const uint32_t key = kF800 ? MP_SR_PatchKeyF800(q[p[0]], q[p[1]], q[p[2]], q[p[3]])
                             : MP_SR_PatchKeyFC00(q[p[0]], q[p[1]], q[p[2]], q[p[3]]);
  const uint32_t c = t.patchCount[key];
  if (kAdd) {
    if (t.patchQuota[key] == 0) return;
  } else {
    if (int64_t(c) >= avg) return;
  }
  uint16_t* high = t.patchHigh + int64_t(key) * 4;
  if (c == 0) {
    uint16_t* low = t.patchLow + int64_t(key) * 4;
    t.patchClassKey[key] = classKey;
    for (int j = 0; j < 4; ++j) {
      low[j] = uint16_t(L[p[j]]);
      high[j] = uint16_t(H[p[j]]);
    }
  } else {
    for (int j = 0; j < 4; ++j) high[j] = uint16_t(high[j] + H[p[j]]);
  }
  t.patchCount[key] = c + 1;
  if (kAdd) t.patchQuota[key] = uint16_t(t.patchQuota[key] - 1);
}

template <bool kAdd, bool kF800>
void InsertCandidates(const PatchListTarget& t, const uint32_t* lowRecords, const uint32_t* highRecords, int count,
                      int tables, int R) {
  const int reqThreshold = g_SR.SReq;
  const uint32_t mask = kF800 ? 0xF800u : 0xFC00u;
  const int64_t avg = g_SR.SRavg;
  const bool midLevel = g_SR.SRpmthd != 0;
  const uint16_t* method = methodTable;
  for (int a = 0; a < tables; ++a) {
    const uint16_t* metric = metricTable[a];
    for (int c = 0; c < count; ++c) {
      const uint32_t* lo = lowRecords + int64_t(c) * 4;
      const uint32_t* hi = highRecords + int64_t(c) * 4;
      uint32_t L[4], H[4], q[4];
      for (int j = 0; j < 4; ++j) L[j] = metric[lo[j] & 0xFFFFu];
      const uint32_t mean = (L[0] + L[1] + L[2] + L[3]) >> 2;
      if (int64_t(Mad4(L[0], L[1], L[2], L[3])) < reqThreshold) continue;
      uint32_t minL = L[0], maxL = L[0];
      for (int j = 0; j < 4; ++j) {
        H[j] = uint32_t(metric[hi[j] & 0xFFFFu]) >> 8;
        q[j] = L[j] & mask;
        minL = L[j] < minL ? L[j] : minL;
        maxL = L[j] > maxL ? L[j] : maxL;
      }
      const uint32_t classKey = midLevel ? method[(minL + maxL) / 2] : method[mean];
      const uint8_t* rows[24];
      const int n = MP_SR_SymmetryRows(R, q, rows);
      for (int r = 0; r < n; ++r) Insert<kAdd, kF800>(t, L, H, q, rows[r], classKey, avg);
    }
  }
}

template <bool kAdd>
void PatchListBody(TaskFuncParams p) {
  const auto& job = *static_cast<const SRPatchListJob*>(p.pJob);
  const PatchListTarget& target = job.target[job.perBandTarget ? p.iBand : 0];
  if (job.lowImage == nullptr || job.highImage == nullptr || job.steppingTable == nullptr) return;
  if (target.patchLow == nullptr || target.patchHigh == nullptr || target.patchCount == nullptr ||
      target.patchClassKey == nullptr || (kAdd && target.patchQuota == nullptr))
    return;
  const int mask = g_SR.SRpr;
  if (mask != 0xF800 && mask != 0xFC00) return;
  int tables = kAdd ? g_SR.SRpmt : g_SR.SRpm;
  if (tables > SR_METRIC_TABLES) tables = SR_METRIC_TABLES;
  if (tables < 1) return;
  const int R = job.listRows;
  const int64_t lw = job.lowWidth, lh = job.lowHeight, hw = job.highWidth, hh = job.highHeight;
  const uint32_t P = job.listBlend > 0 ? uint32_t(job.listBlend) : 0;

  uint32_t lowRecords[SR_MAX_CANDIDATES * 4];
  uint32_t highRecords[SR_MAX_CANDIDATES * 4];
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    // Both 2x2 blocks must lie inside their pictures.
    if (y + 1 >= lh || 2 * y + 1 >= hh) break;
    for (int k = 0; k < job.steppingCount; ++k) {
      const int64_t x = job.steppingTable[k];
      if (x + 1 >= lw || 2 * x + 1 >= hw) continue;
      int count = 0;
      MP_SR_ExtractPatchCandidates(job.lowImage + (y * lw + x) * 3, lowRecords, int(lw),
                                   job.highImage + (2 * y * hw + 2 * x) * 3, highRecords, int(hw), &count, P);
      if (count <= 0) continue;
      if (mask == 0xF800) InsertCandidates<kAdd, true>(target, lowRecords, highRecords, count, tables, R);
      else InsertCandidates<kAdd, false>(target, lowRecords, highRecords, count, tables, R);
    }
  }
}

}  // namespace

int MP_SR_SymmetryRows(int R, const uint32_t q[4], const uint8_t* rows[24]) {
  if (R < 1 || R > 24) return 0;
  if (R != 24) {
    for (int r = 0; r < R; ++r) rows[r] = PatchSymmetryTable[r];
    return R;
  }
  int n = 0;
  auto take = [&](int from, int to) {
    for (int r = from; r < to; ++r) rows[n++] = kAllOrders[r];
  };
  take(0, 6);
  if (q[0] != q[1]) {
    take(6, 10);
    if (q[0] != q[2]) take(10, 14);
    if (q[1] != q[2]) take(14, 17);
  }
  if (q[0] == q[2]) return n;
  take(17, 22);
  if (q[1] == q[3]) return n;
  take(22, 24);
  return n;
}

void MP_SR_ExtractPatchCandidates(const uint16_t* lowPixel, uint32_t* lowRecords, int lowWidth,
                                  const uint16_t* highPixel, uint32_t* highRecords, int highWidth, int* count,
                                  uint32_t P) {
  const int64_t lrow = int64_t(lowWidth) * 3, hrow = int64_t(highWidth) * 3;
  // ch[c][k]: channel c at block position k.
  uint32_t lo[3][4], hi[3][4];
  for (int c = 0; c < 3; ++c) {
    lo[c][0] = lowPixel[c];
    lo[c][1] = lowPixel[3 + c];
    lo[c][2] = lowPixel[lrow + c];
    lo[c][3] = lowPixel[lrow + 3 + c];
    hi[c][0] = highPixel[c];
    hi[c][1] = highPixel[3 + c];
    hi[c][2] = highPixel[hrow + c];
    hi[c][3] = highPixel[hrow + 3 + c];
  }
  const int64_t req = g_SR.SReq;
  bool flat[3];
  for (int c = 0; c < 3; ++c) flat[c] = int64_t(Mad4(lo[c][0], lo[c][1], lo[c][2], lo[c][3])) < req;
  if (flat[0] && flat[1] && flat[2]) return;

  auto sameHighBytes = [&](int a, int b) {
    for (int k = 0; k < 4; ++k)
      if ((lo[a][k] & 0xFF00u) != (lo[b][k] & 0xFF00u)) return false;
    return true;
  };
  const bool gDupR = sameHighBytes(1, 0);
  const bool bDupR = sameHighBytes(2, 0);
  const bool bDupG = sameHighBytes(2, 1);

  int n = *count;
  if (!flat[0]) Append(lowRecords, highRecords, n, lo[0], hi[0]);
  if (!flat[1] && !gDupR) Append(lowRecords, highRecords, n, lo[1], hi[1]);
  if (!flat[2] && !bDupR && !bDupG) Append(lowRecords, highRecords, n, lo[2], hi[2]);
  if (!gDupR && !(flat[0] && flat[1])) AppendBlends(lowRecords, highRecords, n, lo[0], lo[1], hi[0], hi[1], P);
  if (!bDupR && !(flat[0] && flat[2])) AppendBlends(lowRecords, highRecords, n, lo[0], lo[2], hi[0], hi[2], P);
  if (!bDupG && !(flat[1] && flat[2])) AppendBlends(lowRecords, highRecords, n, lo[1], lo[2], hi[1], hi[2], P);
  *count = n;
}

void MP_SR_CreatePatchListWorker(TaskFuncParams p) { PatchListBody<false>(p); }
void MP_SR_AddToPatchListWorker(TaskFuncParams p) { PatchListBody<true>(p); }
