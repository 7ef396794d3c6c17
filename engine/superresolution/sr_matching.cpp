#include "superresolution/sr_matching.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>

#include "core/cpu_features.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_stack.h"
#include "superresolution/sr_tables.h"

namespace {

// Arrangement sets: the six square symmetries (rows 0..5 of the symmetry
// table) and all 24 orders in lexicographic order (groups of six share p[0]).
constexpr uint8_t kOriented[6][4] = {
    {0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1},
};
constexpr uint8_t kPermuted[24][4] = {
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}, {1, 0, 2, 3}, {1, 0, 3, 2},
    {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0},
    {2, 3, 0, 1}, {2, 3, 1, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
};
constexpr uint8_t kIdentity[4] = {0, 1, 2, 3};

template <int ST>
inline const uint8_t* Arrangement(int a) {
  if constexpr (ST == 0) return kIdentity;
  else if constexpr (ST == 1) return kOriented[a];
  else return kPermuted[a];
}

// Whether the default search's AVX2 path sweeps a run once (else twice).
bool g_sweepOnce = true;

// Whether every search goes class by class (the reference form of the
// searches over runs of classes).
bool g_searchByClass = false;

struct SigmaPowers;
const SigmaPowers& Powers();
struct RangeTable;
std::shared_ptr<const RangeTable> RangesFor(int bc, int mse);

// Everything a task derives once from the job, the settings and the list.
struct Ctx {
  const SRMatchJob* job;
  int s, sf, m;
  int F, K;
  int pds, pmthd, pfcd, bc, mse;
  int shortcutShift;
  bool cache;
  int kb;
  int32_t pclen, stamp;
  int32_t* stamps;
  uint16_t* values;
  const uint16_t* low;
  const uint16_t* high;
  const uint32_t* classStart;
  const uint32_t* classCount;
  const uint32_t* members;
  bool membersInOrder;
  // The probed classes' records lie back to back and the search over their
  // run is in force (else class by class).
  bool runs;
  // The records' low values one byte each, and the default search over
  // runs, which reads them, in force.
  const uint8_t* lowBytes;
  bool spans;
  bool wideVectors;  // AVX2
  bool sse2;         // else SSE2, else the plain loops
  const uint16_t* method;
  // The method table maps every level to itself (the class is level / 4).
  bool methodIdentity;
  const SigmaPowers* powers;
  // Range and good-enough distance of every deviation under this task's
  // settings, packed as G << 8 | R; null where one does not fit.
  std::shared_ptr<const RangeTable> ranges;
  // Metrics whose distance table is the square one (exponent 2: entry
  // d + 256 holds 256 d^2), which the four-record search computes directly.
  bool square[SR_POWER_TABLES];
  // Gamma loop: adaptive level lv = 1 .. adaptLevels applies when the block's
  // deviation under the first curve is at most adaptLimit[lv]; the curves.
  int adaptLevels;
  int adaptLimit[8];
  // The job's curves side by side: curveCount entries per value, from g0.
  const uint16_t* curves;
  int g0, curveCount;
  const uint16_t* firstCurveEntries;  // curve g0 alone
};

// Curve g at value v.
inline int CurveAt(const Ctx& c, int g, int v) {
  return c.curves[size_t(v) * size_t(c.curveCount) + size_t(g - c.g0)];
}

inline void PrefetchCurves(const Ctx& c, int g, int v) {
  __builtin_prefetch(c.curves + size_t(v) * size_t(c.curveCount) + size_t(g - c.g0));
}

// The curves of a block's values lie on one cache line per 32 curves: the
// next line is fetched 16 curves ahead.
inline void PrefetchNextCurveLine(const Ctx& c, const int P[4], int g, int gL) {
  if (((g - c.g0) & 15) == 0 && g + 16 <= gL && g - c.g0 > 0)
    for (int k = 0; k < 4; ++k) PrefetchCurves(c, g + 16, P[k]);
}

Ctx MakeCtx(const SRMatchJob* j, bool gammas) {
  Ctx c{};
  c.job = j;
  c.s = j->shift;
  c.m = j->metrics;
  int sf = c.s;
  if (c.m == 2) sf = c.s - 1;
  else if (c.m == 4) sf = c.s - 2;
  else if (c.m == 8) sf = c.s - 3;
  else if (c.m == 16) sf = c.s - 4;
  c.sf = sf < 0 ? 0 : sf;
  c.F = (g_SR.SReq * 185) / 100;
  c.K = (c.F * g_SR.SRpcmp) / 100;
  c.pds = g_SR.SRpds;
  c.pmthd = g_SR.SRpmthd;
  c.pfcd = g_SR.SRpfcd;
  c.bc = g_SR.SRbc;
  c.mse = g_SR.SRmse;
  c.shortcutShift = j->shortcutShift;
  const MP_SR_PatchCacheState& pc = MP_SR_PatchCache;
  c.kb = g_SR.SRpcbit;
  const uint64_t keys =
      pc.stamps && pc.values && pc.stampsBytes / 4 <= pc.valuesBytes / 8 ? pc.stampsBytes / 4 : 0;
  c.cache = g_SR.SRpclen >= 0 && c.kb >= 1 && c.kb <= 8 && pc.bits == c.kb && keys != 0 &&
            (uint64_t(1) << (4 * c.kb)) <= keys;
  c.pclen = g_SR.SRpclen;
  c.stamp = pc.stamp;
  c.stamps = pc.stamps;
  c.values = pc.values;
  c.low = g_patchList.patchLow;
  c.high = g_patchList.patchHigh;
  c.classStart = g_patchList.classStart;
  c.classCount = g_patchList.classCount;
  c.members = g_patchList.patchClassMembers;
  c.membersInOrder = g_patchList.membersInOrder;
  c.runs = c.membersInOrder && !g_searchByClass;
  c.lowBytes = g_patchList.lowBytes;
  c.spans = c.runs && c.lowBytes != nullptr;
  c.wideVectors = MP_CPU_Has(MP_CpuLevel::Avx2);
  c.sse2 = MP_CPU_Has(MP_CpuLevel::Sse2);
  c.method = methodTable;
  c.methodIdentity = true;
  unsigned moved = 0;
  for (int i = 0; i < SR_CURVE_SIZE; ++i) moved |= unsigned(c.method[i]) ^ unsigned(i);
  c.methodIdentity = moved == 0;
  c.powers = &Powers();
  if (gammas && c.wideVectors) c.ranges = RangesFor(c.bc, c.mse);
  for (int t = 0; t < SR_POWER_TABLES; ++t) {
    const int32_t* T = distancePowerTable[t] + 256;
    bool square = true;
    for (int d = -255; d <= 255 && square; ++d) square = T[d] == 256 * d * d;
    c.square[t] = square;
  }
  if (gammas) {
    const int g0 = j->firstCurve, g1 = j->lastCurve;
    c.curves = j->curves;
    c.firstCurveEntries = j->firstCurveEntries;
    c.g0 = g0;
    c.curveCount = g1 - g0 + 1;
    const int a = g_SR.gammaadaptive;
    if (a > 0 && g1 - g0 >= 3) {
      c.adaptLevels = 1;
      c.adaptLimit[1] = ((a + 256) * c.F) >> 8;
      // Levels 2..7 need more than 3, 7, 15, 31, 63 and 127 curves.
      for (int lv = 2, need = 3; lv <= 7 && g1 - g0 > need; ++lv, need = need * 2 + 1) {
        c.adaptLevels = lv;
        c.adaptLimit[lv] = (((a >> (lv - 1)) + 256) * c.F) >> 8;
      }
    }
  }
  return c;
}

inline int MeanOf(const int P[4]) { return (P[0] + P[1] + P[2] + P[3]) >> 2; }

inline int SigmaOf(const int P[4], int mu) {
  float sum = 0.0f;
  for (int k = 0; k < 4; ++k) {
    const float d = float(P[k] - mu);
    sum += d * d;
  }
  return int(sqrtf(sum * 0.25f));
}

// The four output values of one channel of a block.
struct Out {
  uint16_t* o[4];
  void Add(int k, int v) { *o[k] = uint16_t(*o[k] + v); }
};

inline int Clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// Bilinear interpolation of a block with a shift, times a weight, at the
// positions where the patches put their higher-resolution values: source
// pixel x covers output pixels 2x and 2x + 1, so the four output values of
// block (x, y) lie a quarter and three quarters of a source pixel into the
// block (weights 9, 3, 3, 1 in sixteenths from the nearest sample on). The
// same geometry holds for flat and detailed blocks.
inline void AddBilinear(Out& O, const int P[4], int shift, int weight) {
  O.Add(0, (((9 * P[0] + 3 * P[1] + 3 * P[2] + P[3]) >> 4) >> shift) * weight);
  O.Add(1, (((3 * P[0] + 9 * P[1] + P[2] + 3 * P[3]) >> 4) >> shift) * weight);
  O.Add(2, (((3 * P[0] + P[1] + 9 * P[2] + 3 * P[3]) >> 4) >> shift) * weight);
  O.Add(3, (((P[0] + 3 * P[1] + 3 * P[2] + 9 * P[3]) >> 4) >> shift) * weight);
}

// A found candidate's values h (16-bit scale divided by 2^s): added as they
// are when their mean is near the block's mean, else moved to the block's
// mean. `L` multiplies an unmoved candidate by 2^L (gamma levels).
inline void ApplyResult(Out& O, const int h[4], int s, int mu, int L) {
  const int Hm = ((h[0] << s) + (h[1] << s) + (h[2] << s) + (h[3] << s)) >> 2;
  const int delta = mu - Hm;
  if (delta > -32768 && delta < 32768) {
    for (int k = 0; k < 4; ++k) O.Add(k, h[k] << L);
  } else {
    for (int k = 0; k < 4; ++k) *O.o[k] = uint16_t(Clamp16(int(*O.o[k]) + (((h[k] << s) + delta) >> s)));
  }
}

// a^0.15 and a^0.19 of a = sigma * 1.5259022e-5 (about sigma / 65535) for
// every deviation a block can have (sigma <= 65535): the search set-up needs
// both for every detailed block, and a table lookup is far cheaper than powf.
// The two of a deviation lie side by side: one cache line for both (the
// table does not stay in the caches).
struct SigmaPowers {
  struct Pair {
    float p15, p19;
  };
  Pair at[65536];
  SigmaPowers() {
    for (int i = 0; i < 65536; ++i) {
      const float a = float(i) * 1.5259022e-5f;
      at[i] = {powf(a, 0.15f), powf(a, 0.19f)};
    }
  }
};

const SigmaPowers& Powers() {
  static const SigmaPowers powers;
  return powers;
}

// The range R and the good-enough distance G that the search set-up derives
// from a deviation, for every deviation under one pair of settings (bc,
// mse), with the set-up's arithmetic: one table read instead of two gathers
// from the powers and the arithmetic after them. Packed as G << 8 | R, which
// holds for R below 256 and G below 2^24 (bc up to 127, mse up to about
// 4.7 million); `fits` false where a deviation's pair does not.
struct RangeTable {
  int bc = 0, mse = 0;
  bool fits = true;
  int32_t at[65536];
};

std::shared_ptr<const RangeTable> MakeRangeTable(int bc, int mse) {
  auto t = std::make_shared<RangeTable>();
  t->bc = bc;
  t->mse = mse;
  const SigmaPowers& pw = Powers();
  for (int i = 0; i < 65536 && t->fits; ++i) {
    const int64_t p = int64_t(int32_t(pw.at[i].p15 * 65535.0f)) * bc * 2;
    if (p < INT32_MIN || p > INT32_MAX) {
      t->fits = false;
      break;
    }
    const int32_t r = int32_t(p) >> 16;
    const int32_t R = r > 2 ? r : 2;
    const float g = (pw.at[i].p19 * 2.5f + 1.0f) * float(mse);
    if (!(g >= 0.0f && g < 16777216.0f) || R > 255) {
      t->fits = false;
      break;
    }
    t->at[i] = (int32_t(g) << 8) | R;
  }
  return t;
}

// The table of the current settings: made once per pair of settings and
// shared by the tasks (a render's tasks all hold the same pair).
std::shared_ptr<const RangeTable> RangesFor(int bc, int mse) {
  static std::mutex m;
  static std::shared_ptr<const RangeTable> last;
  const std::lock_guard<std::mutex> lock(m);
  if (!last || last->bc != bc || last->mse != mse) last = MakeRangeTable(bc, mse);
  return last->fits ? last : nullptr;
}

// Search set-up of a detailed block.
struct Search {
  int u[4];
  int q;
  int R;
  int32_t G;
  int32_t A;
};

inline Search SetUp(const Ctx& c, const int P[4], int mu, int sigma) {
  Search S;
  int level = mu;
  if (c.pmthd != 0) {
    int lo = P[0], hi = P[0];
    for (int k = 1; k < 4; ++k) {
      lo = P[k] < lo ? P[k] : lo;
      hi = P[k] > hi ? P[k] : hi;
    }
    level = (hi + lo) / 2;
  }
  S.q = c.method[level] >> 2;
  for (int k = 0; k < 4; ++k) S.u[k] = P[k] >> 8;
  const SigmaPowers::Pair& pw = c.powers->at[sigma];
  const int32_t r = (int32_t(pw.p15 * 65535.0f) * c.bc * 2) >> 16;
  S.R = r > 2 ? r : 2;
  S.G = int32_t((pw.p19 * 2.5f + 1.0f) * float(c.mse));
  S.A = S.G + 32768;
  return S;
}

// Class of probe j: q, q - 1, q + 1, q - 2, q + 2, ...
inline int ProbeClass(int q, int j) {
  const int o = j >> 1;
  return (j & 1) ? q + o : q - o;
}

// Best mode, one metric: the earliest (record, arrangement) with the
// smallest distance; probing stops once a distance is good enough.
template <int ST>
bool BestSearch(const Ctx& c, const int32_t* T, const Search& S, uint32_t* bestRec, int* bestArr) {
  const int u0 = S.u[0], u1 = S.u[1], u2 = S.u[2], u3 = S.u[3];
  int32_t Ds = INT32_MAX;
  bool has = false;
  for (int j = 1; j < S.R; ++j) {
    if (Ds <= S.G) break;
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t* mem = c.members + c.classStart[cl];
    const uint32_t n = c.classCount[cl];
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t rec = mem[i];
      const uint16_t* L = c.low + size_t(rec) * 4;
      if constexpr (ST == 0) {
        const int32_t part = T[L[1] - u1] + T[L[2] - u2] + T[L[0] - u0];
        if (part >= Ds) continue;
        const int32_t D = part + T[L[3] - u3];
        if (D < Ds) {
          Ds = D;
          *bestRec = rec;
          *bestArr = 0;
          has = true;
          if (D <= S.G) break;
        }
      } else if constexpr (ST == 1) {
        bool leave = false;
        for (int a = 0; a < 6; ++a) {
          const uint8_t* p = kOriented[a];
          const int32_t top = T[L[p[0]] - u0] + T[L[p[1]] - u1];
          if (top >= Ds) continue;
          const int32_t D = top + T[L[p[2]] - u2] + T[L[p[3]] - u3];
          if (D < Ds) {
            Ds = D;
            *bestRec = rec;
            *bestArr = a;
            has = true;
            if (D <= S.G) {
              leave = true;
              break;
            }
          }
        }
        if (leave) break;
      } else {
        bool leave = false;
        for (int g = 0; g < 4 && !leave; ++g) {
          const int32_t t0 = T[L[g] - u0];
          if (t0 >= Ds) continue;
          for (int a = g * 6; a < g * 6 + 6; ++a) {
            const uint8_t* p = kPermuted[a];
            const int32_t D = t0 + T[L[p[1]] - u1] + T[L[p[2]] - u2] + T[L[p[3]] - u3];
            if (D < Ds) {
              Ds = D;
              *bestRec = rec;
              *bestArr = a;
              has = true;
              if (D <= S.G) {
                leave = true;
                break;
              }
            }
          }
        }
        if (leave) break;
      }
    }
  }
  return has;
}

// Best mode with the identity arrangement and the square distance table:
// the distances of four records at a time (the table's sums, computed), then
// the records in order wherever one of the four beats the best so far. The
// same best, ties and early ends as BestSearch<0>.
bool BestSearchSquare(const Ctx& c, const Search& S, uint32_t* bestRec, int* bestArr) {
  const int u0 = S.u[0], u1 = S.u[1], u2 = S.u[2], u3 = S.u[3];
  const __m128i U =
      _mm_setr_epi16(short(u0), short(u1), short(u2), short(u3), short(u0), short(u1), short(u2), short(u3));
  int32_t Ds = INT32_MAX;
  bool has = false;
  // Takes record rec with distance D; true when the class is to be left.
  auto take = [&](uint32_t rec, int32_t D) {
    if (D >= Ds) return false;
    Ds = D;
    *bestRec = rec;
    *bestArr = 0;
    has = true;
    return D <= S.G;
  };
  auto record = [&](uint32_t rec) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c.low + size_t(rec) * 4));
  };
  for (int j = 1; j < S.R; ++j) {
    if (Ds <= S.G) break;
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t* mem = c.members + c.classStart[cl];
    const uint32_t n = c.classCount[cl];
    uint32_t i = 0;
    bool leave = false;
    for (; c.sse2 && i + 4 <= n; i += 4) {
      const __m128i d01 = _mm_sub_epi16(_mm_unpacklo_epi64(record(mem[i]), record(mem[i + 1])), U);
      const __m128i d23 = _mm_sub_epi16(_mm_unpacklo_epi64(record(mem[i + 2]), record(mem[i + 3])), U);
      // Per record two sums of two squares; then the four records' sums.
      const __m128 m01 = _mm_castsi128_ps(_mm_madd_epi16(d01, d01));
      const __m128 m23 = _mm_castsi128_ps(_mm_madd_epi16(d23, d23));
      const __m128i sums = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(2, 0, 2, 0))),
                                         _mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(3, 1, 3, 1))));
      const __m128i D = _mm_slli_epi32(sums, 8);
      if (_mm_movemask_epi8(_mm_cmplt_epi32(D, _mm_set1_epi32(Ds))) == 0) continue;
      alignas(16) int32_t d[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(d), D);
      for (int k = 0; k < 4 && !leave; ++k) leave = take(mem[i + k], d[k]);
      if (leave) break;
    }
    for (; i < n && !leave; ++i) {
      const uint16_t* L = c.low + size_t(mem[i]) * 4;
      const int d0 = L[0] - u0, d1 = L[1] - u1, d2 = L[2] - u2, d3 = L[3] - u3;
      leave = take(mem[i], 256 * (d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3));
    }
  }
  return has;
}

// Distances of four records back to back from B (records of four bytes),
// against U (the block's four samples twice): 256 times the sum of squares.
inline __m128i FourSquareDistances(const uint8_t* B, __m128i U) {
  const __m128i x =
      _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(B)), _mm_set1_epi8(char(SR_LOW_BYTE_FLIP)));
  const __m128i z = _mm_setzero_si128();
  const __m128i d01 = _mm_sub_epi16(_mm_unpacklo_epi8(x, z), U);
  const __m128i d23 = _mm_sub_epi16(_mm_unpackhi_epi8(x, z), U);
  const __m128 m01 = _mm_castsi128_ps(_mm_madd_epi16(d01, d01));
  const __m128 m23 = _mm_castsi128_ps(_mm_madd_epi16(d23, d23));
  const __m128i sums = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(2, 0, 2, 0))),
                                     _mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(3, 1, 3, 1))));
  return _mm_slli_epi32(sums, 8);
}

// Value k of the record at B (MP_SR_PackLowBytes: the top bit flipped).
inline int LowByte(const uint8_t* B, int k) { return B[k] ^ SR_LOW_BYTE_FLIP; }

// The sum of squares of the record's differences to the block.
inline int32_t SquareSum(const uint8_t* B, const Search& S) {
  const int d0 = LowByte(B, 0) - S.u[0], d1 = LowByte(B, 1) - S.u[1], d2 = LowByte(B, 2) - S.u[2],
            d3 = LowByte(B, 3) - S.u[3];
  return d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
}

// Its distance, as the square distance table gives it.
inline int32_t SquareDistance(const uint8_t* B, const Search& S) { return 256 * SquareSum(B, S); }

inline __m128i Min32(__m128i a, __m128i b) {
  const __m128i lt = _mm_cmplt_epi32(a, b);
  return _mm_or_si128(_mm_and_si128(lt, a), _mm_andnot_si128(lt, b));
}

// The end of class c's records where the classes lie back to back (the
// runs' searches): the next class's start, so that a search reads only the
// starts (one table in the caches, not two); the last class its own count.
inline uint32_t ClassEnd(const uint32_t* start, const uint32_t* count, int c) {
  return c + 1 < SR_CLASS_COUNT ? start[c + 1] : start[c] + count[c];
}

// Picks, among records reported by a sweep over the run of records of
// classes lo .. hi, the one earliest in probe order: by the probe rank of its
// class (q 0, q - 1 1, q + 1 2, q - 2 3, ...), then by its place in the run.
// Records arrive in ascending place.
struct SpanPick {
  const uint32_t* start;
  const uint32_t* count;
  int q;
  uint32_t first;
  int cls;
  uint64_t best;
  void Consider(uint32_t i) {
    const uint32_t rec = first + i;
    while (ClassEnd(start, count, cls) <= rec) ++cls;
    const uint32_t rank = cls >= q ? uint32_t(2 * (cls - q)) : uint32_t(2 * (q - cls) - 1);
    const uint64_t key = (uint64_t(rank) << 32) | i;
    best = key < best ? key : best;
  }
  // The end (place) of the records of the classes up to hi that can still
  // come before the best in probe order, those of a lower rank: the classes
  // below q lie before q, those from q on up to q + (rank + 1) / 2 - 1.
  uint32_t NeededEnd(int hi) const {
    const int r = int(best >> 32);
    const int c = std::min(hi, q + (r + 1) / 2 - 1);
    return c < cls ? 0 : ClassEnd(start, count, c) - first;
  }
  // The start (place) of the records of the classes from lo on that can
  // still come before the best or tie with its rank: the classes below q
  // from q - (rank + 1) / 2 on.
  uint32_t NeededBegin(int lo) const {
    const int r = int(best >> 32);
    return start[std::max(lo, q - (r + 1) / 2)] - first;
  }
  // The same for a record in any order of the classes lo .. hi: its class
  // found by halving them.
  void ConsiderIn(uint32_t i, int lo, int hi) {
    const uint32_t rec = first + i;
    // The class of rec: the last of lo .. hi that starts at or before it
    // (the starts ascend). Halving without a branch: which half holds it
    // is no better foreseen than a coin toss.
    int a = lo;
    for (int n = hi - lo + 1; n > 1;) {
      const int half = n / 2;
      a = start[a + half] <= rec ? a + half : a;
      n -= half;
    }
    const uint32_t rank = a >= q ? uint32_t(2 * (a - q)) : uint32_t(2 * (q - a) - 1);
    const uint64_t key = (uint64_t(rank) << 32) | i;
    best = key < best ? key : best;
  }
};

inline __m128i BlockTwice(const Search& S) {
  return _mm_setr_epi16(short(S.u[0]), short(S.u[1]), short(S.u[2]), short(S.u[3]), short(S.u[0]), short(S.u[1]),
                        short(S.u[2]), short(S.u[3]));
}

// The smallest distance of the n records at B.
int32_t SpanMinSse2(const uint8_t* B, uint32_t n, const Search& S) {
  const __m128i U = BlockTwice(S);
  const uint32_t n4 = n & ~3u;
  __m128i vmin = _mm_set1_epi32(INT32_MAX);
  for (uint32_t i = 0; i < n4; i += 4) vmin = Min32(vmin, FourSquareDistances(B + size_t(i) * 4, U));
  alignas(16) int32_t m[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(m), vmin);
  int32_t D = std::min(std::min(m[0], m[1]), std::min(m[2], m[3]));
  for (uint32_t i = n4; i < n; ++i) D = std::min(D, SquareDistance(B + size_t(i) * 4, S));
  return D;
}

// The same without vectors.
int32_t SpanMinPlain(const uint8_t* B, uint32_t n, const Search& S) {
  int32_t D = INT32_MAX;
  for (uint32_t i = 0; i < n; ++i) D = std::min(D, SquareDistance(B + size_t(i) * 4, S));
  return D;
}

// Reports the records (places base + i) of the n at B whose distance is at
// most limit, in ascending place.
void SpanPickPlain(const uint8_t* B, uint32_t n, uint32_t base, const Search& S, int32_t limit, SpanPick& pick) {
  for (uint32_t i = 0; i < n; ++i)
    if (SquareDistance(B + size_t(i) * 4, S) <= limit) pick.Consider(base + i);
}

// The same four records at a time (SSE2).
void SpanPickSse2(const uint8_t* B, uint32_t n, uint32_t base, const Search& S, int32_t limit, SpanPick& pick) {
  const __m128i U = BlockTwice(S);
  const __m128i V = _mm_set1_epi32(limit);
  const uint32_t n4 = n & ~3u;
  for (uint32_t i = 0; i < n4; i += 4) {
    const __m128i over = _mm_cmpgt_epi32(FourSquareDistances(B + size_t(i) * 4, U), V);
    unsigned mask = ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(over))) & 15u;
    for (; mask != 0; mask &= mask - 1) pick.Consider(base + i + uint32_t(__builtin_ctz(mask)));
  }
  for (uint32_t i = n4; i < n; ++i)
    if (SquareDistance(B + size_t(i) * 4, S) <= limit) pick.Consider(base + i);
}

// The same eight records at a time (AVX2): 256 times the sums of squares of
// records 0..7 from B, in the lane order 0 1 4 5 2 3 6 7.
__attribute__((target("avx2"))) inline __m256i EightSquareDistances(const uint8_t* B, __m256i U) {
  const __m128i flip = _mm_set1_epi8(char(SR_LOW_BYTE_FLIP));
  const __m256i x0 =
      _mm256_cvtepu8_epi16(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(B)), flip));
  const __m256i x1 =
      _mm256_cvtepu8_epi16(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(B + 16)), flip));
  const __m256i d0 = _mm256_sub_epi16(x0, U);
  const __m256i d1 = _mm256_sub_epi16(x1, U);
  // Per record two sums of two squares; the pairs added give records
  // 0 1 4 5 | 2 3 6 7.
  return _mm256_slli_epi32(_mm256_hadd_epi32(_mm256_madd_epi16(d0, d0), _mm256_madd_epi16(d1, d1)), 8);
}

// Lanes of EightSquareDistances in record order.
__attribute__((target("avx2"))) inline __m256i InRecordOrder(__m256i v) {
  return _mm256_permute4x64_epi64(v, _MM_SHUFFLE(3, 1, 2, 0));
}

// The smallest of the eight lanes.
__attribute__((target("avx2"))) inline int32_t HorizontalMinAvx2(__m256i v) {
  __m128i m = _mm_min_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  m = _mm_min_epi32(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(1, 0, 3, 2)));
  m = _mm_min_epi32(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(m);
}

__attribute__((target("avx2"))) int32_t SpanMinAvx2(const uint8_t* B, uint32_t n, const Search& S) {
  const __m256i U = _mm256_broadcastsi128_si256(BlockTwice(S));
  const uint32_t n8 = n & ~7u;
  __m256i vmin = _mm256_set1_epi32(INT32_MAX);
  for (uint32_t i = 0; i < n8; i += 8) vmin = _mm256_min_epi32(vmin, EightSquareDistances(B + size_t(i) * 4, U));
  const int32_t D = HorizontalMinAvx2(vmin);
  return n8 < n ? std::min(D, SpanMinSse2(B + size_t(n8) * 4, n - n8, S)) : D;
}

__attribute__((target("avx2"))) void SpanPickAvx2(const uint8_t* B, uint32_t n, const Search& S, int32_t limit,
                                                  SpanPick& pick) {
  const __m256i U = _mm256_broadcastsi128_si256(BlockTwice(S));
  const __m256i V = _mm256_set1_epi32(limit);
  const uint32_t n8 = n & ~7u;
  for (uint32_t i = 0; i < n8; i += 8) {
    const __m256i over = _mm256_cmpgt_epi32(InRecordOrder(EightSquareDistances(B + size_t(i) * 4, U)), V);
    unsigned mask = ~unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(over))) & 255u;
    for (; mask != 0; mask &= mask - 1) pick.Consider(i + uint32_t(__builtin_ctz(mask)));
  }
  if (n8 < n) SpanPickSse2(B + size_t(n8) * 4, n - n8, n8, S, limit, pick);
}

// The fast sweep's distances: per record the sum of squares of its byte
// differences to the block, each difference first capped at 127, so that
// two squares fit a signed 16-bit lane. A capped record has a sum of at
// least 127^2 and so does its true sum, so every sum below 127^2 is exact
// and no sum at or above it is mistaken for one below: the records at most
// a limit below 127^2, and the smallest sum where it is below 127^2, are
// those of the exact distances (256 times these sums).
constexpr int32_t kCapSum = 127 * 127;

// Sums of eight records back to back from B against U8 (the block's four
// bytes in every record position, top bits flipped as the records'), lane k
// record k. As signed bytes (each value less 128) the saturating difference
// is the true one where that lies within -127 .. 127, and 127 or -128 where
// it lies beyond: its magnitude capped at 127 is the capped difference.
__attribute__((target("avx2"))) inline __m256i EightCappedSums(const uint8_t* B, __m256i U8) {
  const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(B));
  const __m256i d = _mm256_min_epu8(_mm256_abs_epi8(_mm256_subs_epi8(x, U8)), _mm256_set1_epi8(127));
  return _mm256_madd_epi16(_mm256_maddubs_epi16(d, d), _mm256_set1_epi16(1));
}

// Hands the pick the records of mask (bit k: place i + k) in ascending
// place. Out of line: photographs give under two such records per search,
// and with this path inline the sweep kept its counter, end and base in the
// stack frame.
// The records lie in the classes lo .. hi.
__attribute__((noinline)) void PickMask(unsigned mask, uint32_t i, int lo, int hi, SpanPick& pick) {
  for (; mask != 0; mask &= mask - 1) pick.ConsiderIn(i + uint32_t(__builtin_ctz(mask)), lo, hi);
}

// The records of the lanes not over the limit (over: the comparison's
// lanes) among the eight from place i, those before e, to the pick.
__attribute__((target("avx2"), always_inline)) inline void PickLanes(__m256i over, uint32_t i, uint32_t e, int lo,
                                                                     int hi, SpanPick& pick) {
  unsigned mask = ~unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(over))) & 255u;
  if (e - i < 8) mask &= (1u << (e - i)) - 1u;
  if (mask != 0) PickMask(mask, i, lo, hi, pick);
}

// A piece of the run as the first sweep read it: records b .. e - 1 of the
// classes lo .. hi, and the smallest sum of its lanes (vmin, with the lanes
// past e that its last eight records took) and of its records read one by
// one (m). A record of the smallest sum of the run lies in a piece of that
// smallest sum, so the second sweep reads only those.
struct SweepPiece {
  __m256i vmin;
  int32_t m;
  uint32_t b, e;
  int lo, hi;
};

// What the sweep over a run carries from piece to piece: the pieces read,
// and the next search's records still to fetch (one line per sixteen
// records read). Two pieces: the window with the rest above it, and the
// rest below.
struct SweepState {
  const uint8_t* ahead;
  uint32_t aheadLines;
  int pieces;
  SweepPiece piece[2];
};

// Records b .. e - 1 of the run (n records at B), those of the classes
// lo .. hi, eight at a time: the piece's smallest sum into st (lanes past e
// within the run count too: the smallest sum is needed only once all are
// read) and the records at most the limit, which a photograph's run holds
// few of, handed to the pick. Once the pick holds one, the piece ends where
// the classes that could still come before it in probe order end: the
// smallest sum is not needed then.
__attribute__((target("avx2"), always_inline)) inline void CappedPiece(const uint8_t* B, uint32_t n, uint32_t b,
                                                                       uint32_t e, int lo, int hi, __m256i U8,
                                                                       __m256i G, const Search& S, int32_t limit,
                                                                       SpanPick& pick, SweepState& st) {
  const __m256i ones = _mm256_set1_epi32(-1);
  if (pick.best != UINT64_MAX) {
    b = std::max(b, pick.NeededBegin(lo));
    e = std::min(e, pick.NeededEnd(hi));
    if (b >= e) return;
  }
  // Eight records from place i lie within the run while i + 8 <= n.
  uint32_t e8 = n >= 8 ? std::min(e, n - 7) : 0;
  __m256i vmin = _mm256_set1_epi32(INT32_MAX);
  const uint8_t* ahead = st.ahead;
  uint32_t aheadLines = st.aheadLines;
  uint32_t i = b;
  // Sixteen records a turn, one line of the next search's records fetched.
  for (; i + 8 < e8; i += 16) {
    if (aheadLines != 0) {
      _mm_prefetch(reinterpret_cast<const char*>(ahead), _MM_HINT_T0);
      ahead += 64;
      --aheadLines;
    }
    const __m256i d0 = EightCappedSums(B + size_t(i) * 4, U8);
    const __m256i d1 = EightCappedSums(B + size_t(i) * 4 + 32, U8);
    // Both records of a lane are over G exactly when the smaller one is:
    // one comparison for sixteen records (the pair's is made only when one
    // of them is not over).
    const __m256i both = _mm256_min_epi32(d0, d1);
    vmin = _mm256_min_epi32(vmin, both);
    if (__builtin_expect(_mm256_testc_si256(_mm256_cmpgt_epi32(both, G), ones), 1)) continue;
    PickLanes(_mm256_cmpgt_epi32(d0, G), i, e, lo, hi, pick);
    PickLanes(_mm256_cmpgt_epi32(d1, G), i + 8, e, lo, hi, pick);
    if (pick.best != UINT64_MAX) {
      e = std::min(e, pick.NeededEnd(hi));
      e8 = std::min(e8, e);
    }
  }
  if (i < e8) {
    const __m256i d = EightCappedSums(B + size_t(i) * 4, U8);
    vmin = _mm256_min_epi32(vmin, d);
    const __m256i over = _mm256_cmpgt_epi32(d, G);
    if (!_mm256_testc_si256(over, ones)) {
      PickLanes(over, i, e, lo, hi, pick);
      if (pick.best != UINT64_MAX) {
        e = std::min(e, pick.NeededEnd(hi));
        e8 = std::min(e8, e);
      }
    }
    i += 8;
  }
  st.ahead = ahead;
  st.aheadLines = aheadLines;
  int32_t m = INT32_MAX;
  for (; i < e; ++i) {
    const int32_t d = SquareSum(B + size_t(i) * 4, S);
    m = std::min(m, d);
    if (d <= limit) pick.ConsiderIn(i, lo, hi);
  }
  st.piece[st.pieces++] = SweepPiece{vmin, m, b, e, lo, hi};
}

// The window of classes around q, q - k .. q + k: it holds every class of a
// probe rank up to 2k and no other, so the first record at most G in probe
// order within it is the answer. The sweep reads the window and the rest of
// the run above it as one piece (they lie back to back, and a record found
// in the window ends the piece there), then the rest below (a record found
// above leaves of it only the classes nearest q). One window: on
// photographs the pieces' set-up and the start of each piece's stream cost
// more than the records the narrower windows 2, 5 and 9 left unread (wall
// 0.95x at 6 threads), and ending the piece at the window's end, so that
// the second sweep reads less, cost more than it saved (wall 1.02x).
constexpr int kWindow = 3;

// The records of the next search that the sweep fetches while it reads its
// own: from its first window on, at most this many lines.
constexpr uint32_t kAheadLines = 128;

// The sweep over a run: the window and the rest above it, then the rest
// below, without a branch per class, ending where no class of a lower probe
// rank than a record at most G is left. Without such a record a second sweep
// hands the pick the records of the smallest sum. The walk class by class
// in probe order that this replaces waited at every turn from one side of q
// to the other (an end the processor cannot foresee) and at each class's
// first records, and took twice the instructions per record. Where G or
// every sum of the run reaches 127^2 (not on photographs), the exact
// distances are swept twice. `ahead` .. `aheadEnd`: the next search's
// records, fetched while this run is read (neighbouring blocks and curves
// search neighbouring classes, and the first sweep otherwise waits for
// memory at the start of every run).
__attribute__((target("avx2"))) void SpanSearchAvx2(const uint8_t* B, uint32_t n, const Search& S, SpanPick& pick,
                                                    int lo, int hi, const uint8_t* ahead,
                                                    const uint8_t* aheadEnd) {
  const int32_t limit = S.G >> 8;  // D <= G exactly when the sum is at most G / 256
  if (g_sweepOnce && limit < kCapSum) {
    uint32_t word;
    const uint8_t u[4] = {uint8_t(S.u[0] ^ SR_LOW_BYTE_FLIP), uint8_t(S.u[1] ^ SR_LOW_BYTE_FLIP),
                          uint8_t(S.u[2] ^ SR_LOW_BYTE_FLIP), uint8_t(S.u[3] ^ SR_LOW_BYTE_FLIP)};
    std::memcpy(&word, u, 4);
    const __m256i U8 = _mm256_set1_epi32(int32_t(word));
    const __m256i G = _mm256_set1_epi32(limit);
    SweepState st;
    st.ahead = ahead;
    st.aheadLines = ahead < aheadEnd ? std::min(kAheadLines, uint32_t((aheadEnd - ahead + 63) / 64)) : 0u;
    st.pieces = 0;
    const int q = pick.q;
    auto begin = [&](int a) { return pick.start[a] - pick.first; };
    auto end = [&](int b) { return ClassEnd(pick.start, pick.count, b) - pick.first; };
    const int wl = std::max(lo, q - kWindow);
    CappedPiece(B, n, begin(wl), end(hi), wl, hi, U8, G, S, limit, pick, st);
    // Read where no record was found or one above the window: a record found
    // within the window leaves nothing of it.
    if (wl > lo) CappedPiece(B, n, begin(lo), begin(wl), lo, wl - 1, U8, G, S, limit, pick, st);
    if (pick.best != UINT64_MAX) return;
    const int pieces = st.pieces;
    int32_t pieceMin[std::size(st.piece)];
    int32_t m = INT32_MAX;
    for (int k = 0; k < pieces; ++k) {
      pieceMin[k] = std::min(st.piece[k].m, HorizontalMinAvx2(st.piece[k].vmin));
      m = std::min(m, pieceMin[k]);
    }
    if (m < kCapSum) {
      const __m256i M = _mm256_set1_epi32(m);
      for (int k = 0; k < pieces; ++k) {
        if (pieceMin[k] != m) continue;
        const SweepPiece& p = st.piece[k];
        uint32_t i = p.b;
        for (; i < p.e && i + 8 <= n; i += 8) {
          const __m256i eq = _mm256_cmpeq_epi32(EightCappedSums(B + size_t(i) * 4, U8), M);
          unsigned mask = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(eq)));
          if (p.e - i < 8) mask &= (1u << (p.e - i)) - 1u;
          for (; mask != 0; mask &= mask - 1) pick.ConsiderIn(i + uint32_t(__builtin_ctz(mask)), p.lo, p.hi);
        }
        for (; i < p.e; ++i)
          if (SquareSum(B + size_t(i) * 4, S) == m) pick.ConsiderIn(i, p.lo, p.hi);
      }
      return;
    }
  }
  const int32_t Dmin = SpanMinAvx2(B, n, S);
  SpanPickAvx2(B, n, S, Dmin > S.G ? Dmin : S.G, pick);
}

// The records the next search will read first: those of its run from its
// first window on (the start and the end of the bytes).
inline void NextRunStart(const Ctx& c, const Search& S, const uint8_t** from, const uint8_t** to) {
  const int lo = std::max(0, S.q - (S.R - 1) / 2);
  const int hi = std::min(SR_CLASS_COUNT - 1, S.q + (S.R - 2) / 2);
  const int wl = std::max(lo, S.q - kWindow);
  if (wl > hi) return;
  *from = c.lowBytes + size_t(c.classStart[wl]) * 4;
  *to = c.lowBytes + size_t(ClassEnd(c.classStart, c.classCount, hi)) * 4;
}

// BestSearchSquare over class-ordered records. The probed classes q - (R-1)/2
// .. q + (R-2)/2 hold one run of records, so the distances come from sweeps
// without a branch per class. Which record BestSearchSquare ends on follows
// from its order alone: the first record in probe order (classes by probe,
// records in class order) whose distance is at most G, and without one the
// first record of the smallest distance. The wide path finds it in one sweep
// in probe order; the others sweep twice: the smallest distance, then the
// record earliest in probe order among those at most G (or at that distance).
// `next`: the search that follows this one (its records are fetched while
// this one sweeps), or null.
bool BestSearchSpan(const Ctx& c, const Search& S, uint32_t* bestRec, int* bestArr, const Search* next = nullptr) {
  const int q = S.q;
  const int lo = std::max(0, q - (S.R - 1) / 2);
  const int hi = std::min(SR_CLASS_COUNT - 1, q + (S.R - 2) / 2);
  if (lo > hi) return false;
  const uint32_t first = c.classStart[lo];
  const uint32_t n = ClassEnd(c.classStart, c.classCount, hi) - first;
  if (n == 0) return false;
  const uint8_t* B = c.lowBytes + size_t(first) * 4;
  // Only one record's values are read after the search: fetching the whole
  // run's values ahead cost a sixth of the render on photographs (one
  // prefetch per eight records, and as much memory traffic as the sweep).
  SpanPick pick{c.classStart, c.classCount, q, first, lo, UINT64_MAX};
  if (c.wideVectors) {
    const uint8_t *ahead = nullptr, *aheadEnd = nullptr;
    if (next != nullptr) NextRunStart(c, *next, &ahead, &aheadEnd);
    SpanSearchAvx2(B, n, S, pick, lo, hi, ahead, aheadEnd);
  } else if (c.sse2) {
    const int32_t Dmin = SpanMinSse2(B, n, S);
    SpanPickSse2(B, n, 0, S, Dmin > S.G ? Dmin : S.G, pick);
  } else {
    const int32_t Dmin = SpanMinPlain(B, n, S);
    SpanPickPlain(B, n, 0, S, Dmin > S.G ? Dmin : S.G, pick);
  }
  *bestRec = first + uint32_t(pick.best & 0xFFFFFFFFu);
  *bestArr = 0;
  return true;
}

// Deep mode: the best so far, and the sums of the accepted candidates.
struct DeepState {
  bool has;
  uint32_t rec;
  int arr;
  int32_t Ds;
  int32_t N;
  int32_t S[4];
  void Reset() {
    has = false;
    rec = 0;
    arr = 0;
    Ds = INT32_MAX;
    N = 0;
    S[0] = S[1] = S[2] = S[3] = 0;
  }
};

template <int ST>
inline void DeepTake(const Ctx& c, DeepState& st, uint32_t rec, int a, int32_t D, int32_t A) {
  if (D < st.Ds) {
    st.has = true;
    st.rec = rec;
    st.arr = a;
    st.Ds = D;
  }
  if (D < A && st.N < c.pds) {
    const uint8_t* p = Arrangement<ST>(a);
    const uint16_t* H = c.high + size_t(rec) * 4;
    for (int k = 0; k < 4; ++k) st.S[k] += H[p[k]];
    st.N += 1;
  }
}

// Deep mode, one metric: every probe and record is visited.
template <int ST>
void DeepSearch(const Ctx& c, const int32_t* T, const Search& S, DeepState& st) {
  const int u0 = S.u[0], u1 = S.u[1], u2 = S.u[2], u3 = S.u[3];
  for (int j = 1; j < S.R; ++j) {
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t* mem = c.members + c.classStart[cl];
    const uint32_t n = c.classCount[cl];
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t rec = mem[i];
      const uint16_t* L = c.low + size_t(rec) * 4;
      if constexpr (ST == 0) {
        DeepTake<ST>(c, st, rec, 0, T[L[0] - u0] + T[L[1] - u1] + T[L[2] - u2] + T[L[3] - u3], S.A);
      } else if constexpr (ST == 1) {
        for (int a = 0; a < 6; ++a) {
          const uint8_t* p = kOriented[a];
          DeepTake<ST>(c, st, rec, a, T[L[p[0]] - u0] + T[L[p[1]] - u1] + T[L[p[2]] - u2] + T[L[p[3]] - u3], S.A);
        }
      } else {
        for (int g = 0; g < 4; ++g) {
          const int32_t t0 = T[L[g] - u0];
          if (t0 >= st.Ds) continue;  // the group is skipped for the best and for the sums
          for (int a = g * 6; a < g * 6 + 6; ++a) {
            const uint8_t* p = kPermuted[a];
            DeepTake<ST>(c, st, rec, a, t0 + T[L[p[1]] - u1] + T[L[p[2]] - u2] + T[L[p[3]] - u3], S.A);
          }
        }
      }
    }
  }
  if (st.has && st.Ds >= S.A) {
    const uint8_t* p = Arrangement<ST>(st.arr);
    const uint16_t* H = c.high + size_t(st.rec) * 4;
    for (int k = 0; k < 4; ++k) st.S[k] += H[p[k]];
    st.N += 1;
  }
}

// The searches over runs of classes for deep mode and the 6- and
// 24-arrangement sets (square distance table, class-ordered records). A
// vector sweep gives every record of the run (deep mode) or of a probed class
// (best mode) its smallest distance over the set's arrangements; the walk in
// probe order then takes a record again, arrangement by arrangement in the
// order of the search class by class, only where that smallest distance can
// change the outcome. So the results are those of the search class by class,
// ties included.
//
// The smallest distance over the 24 orders is that of the record's values
// sorted against the block's values sorted (the rearrangement inequality);
// over the six symmetries it is the smallest of six sweeps, each against the
// block's values placed where the arrangement compares them.
constexpr uint32_t kRunBuffer = 1024;

struct RunQuery {
  int n;            // arrangements to sweep
  int16_t U[6][4];  // the block's values per record position
  uint64_t W[6];    // the same four values packed: one record of a vector
};

inline void Sort4(int v[4]) {
  auto cx = [&](int a, int b) {
    if (v[b] < v[a]) std::swap(v[a], v[b]);
  };
  cx(0, 1);
  cx(2, 3);
  cx(0, 2);
  cx(1, 3);
  cx(1, 2);
}

template <int ST>
RunQuery MakeRunQuery(const Search& S) {
  RunQuery Q;
  if constexpr (ST == 1) {
    Q.n = 6;
    for (int a = 0; a < 6; ++a)
      for (int k = 0; k < 4; ++k) Q.U[a][kOriented[a][k]] = int16_t(S.u[k]);
  } else {
    Q.n = 1;
    int u[4] = {S.u[0], S.u[1], S.u[2], S.u[3]};
    if constexpr (ST == 2) Sort4(u);
    for (int k = 0; k < 4; ++k) Q.U[0][k] = int16_t(u[k]);
  }
  for (int a = 0; a < Q.n; ++a) std::memcpy(&Q.W[a], Q.U[a], sizeof Q.W[a]);
  return Q;
}

template <int ST>
inline int32_t RecordMinPlain(const uint16_t* L, const RunQuery& Q) {
  int v[4] = {L[0], L[1], L[2], L[3]};
  if constexpr (ST == 2) Sort4(v);
  int32_t D = INT32_MAX;
  for (int a = 0; a < Q.n; ++a) {
    const int d0 = v[0] - Q.U[a][0], d1 = v[1] - Q.U[a][1], d2 = v[2] - Q.U[a][2], d3 = v[3] - Q.U[a][3];
    D = std::min(D, 256 * (d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3));
  }
  return D;
}

// Compare-exchange of 16-bit lanes with their partners in sw: the lanes of
// `lower` take the smaller value, the others the larger.
inline __m128i Exchange(__m128i x, __m128i sw, __m128i lower) {
  return _mm_or_si128(_mm_and_si128(lower, _mm_min_epi16(x, sw)), _mm_andnot_si128(lower, _mm_max_epi16(x, sw)));
}

// Sorts the four values of each record (group of four lanes) ascending:
// pairs (0 1) (2 3), then (0 2) (1 3), then (1 2).
inline __m128i SortRecordsSse2(__m128i x) {
  const __m128i even = _mm_setr_epi16(-1, 0, -1, 0, -1, 0, -1, 0);
  const __m128i low = _mm_setr_epi16(-1, -1, 0, 0, -1, -1, 0, 0);
  x = Exchange(x, _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1)),
               even);
  x = Exchange(x, _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(1, 0, 3, 2)), _MM_SHUFFLE(1, 0, 3, 2)),
               low);
  return Exchange(x, _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 1, 2, 0)), _MM_SHUFFLE(3, 1, 2, 0)),
                  low);
}

// The records (of those before cnt) whose smallest distance is below a limit,
// in ascending place: the first kMaxBelow of them, and how many there are.
constexpr uint32_t kMaxBelow = 64;
struct BelowList {
  int32_t limit = 0;  // 0: none (distances are at least 0)
  uint32_t n = 0;
  uint32_t at[kMaxBelow];
  void Add(uint32_t i) {
    if (n < kMaxBelow) at[n] = i;
    ++n;
  }
};

// From record i on, four records at a time while they lie before `avail`:
// their smallest distances into D, the smallest of those before cnt into m.
// Returns the first record not done.
template <int ST>
uint32_t FillRunSse2(const uint16_t* L, uint32_t i, uint32_t cnt, uint32_t avail, const RunQuery& Q, int32_t* D,
                     int32_t* m, BelowList& below) {
  const __m128i lim = _mm_set1_epi32(below.limit);
  __m128i U[6];
  for (int a = 0; a < Q.n; ++a) U[a] = _mm_set1_epi64x(int64_t(Q.W[a]));
  const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
  const __m128i none = _mm_set1_epi32(INT32_MAX);
  __m128i vmin = none;
  for (; i < cnt && i + 4 <= avail; i += 4) {
    __m128i x01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(L + size_t(i) * 4));
    __m128i x23 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(L + size_t(i) * 4 + 8));
    if constexpr (ST == 2) {
      x01 = SortRecordsSse2(x01);
      x23 = SortRecordsSse2(x23);
    }
    __m128i d = none;
    for (int a = 0; a < Q.n; ++a) {
      const __m128i d01 = _mm_sub_epi16(x01, U[a]);
      const __m128i d23 = _mm_sub_epi16(x23, U[a]);
      const __m128 m01 = _mm_castsi128_ps(_mm_madd_epi16(d01, d01));
      const __m128 m23 = _mm_castsi128_ps(_mm_madd_epi16(d23, d23));
      d = Min32(d, _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(2, 0, 2, 0))),
                                 _mm_castps_si128(_mm_shuffle_ps(m01, m23, _MM_SHUFFLE(3, 1, 3, 1)))));
    }
    d = _mm_slli_epi32(d, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(D + i), d);
    const __m128i in = _mm_cmpgt_epi32(_mm_set1_epi32(int32_t(cnt - i)), lane);
    vmin = Min32(vmin, _mm_or_si128(_mm_and_si128(in, d), _mm_andnot_si128(in, none)));
    unsigned mask = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(in, _mm_cmpgt_epi32(lim, d)))));
    for (; mask != 0; mask &= mask - 1) below.Add(i + uint32_t(__builtin_ctz(mask)));
  }
  alignas(16) int32_t v[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(v), vmin);
  *m = std::min(*m, std::min(std::min(v[0], v[1]), std::min(v[2], v[3])));
  return i;
}

__attribute__((target("avx2"))) inline __m256i ExchangeAvx2(__m256i x, __m256i sw, __m256i lower) {
  return _mm256_blendv_epi8(_mm256_max_epi16(x, sw), _mm256_min_epi16(x, sw), lower);
}

__attribute__((target("avx2"))) inline __m256i SortRecordsAvx2(__m256i x) {
  const __m256i even = _mm256_setr_epi16(-1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0);
  const __m256i low = _mm256_setr_epi16(-1, -1, 0, 0, -1, -1, 0, 0, -1, -1, 0, 0, -1, -1, 0, 0);
  x = ExchangeAvx2(
      x, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1)),
      even);
  x = ExchangeAvx2(
      x, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(1, 0, 3, 2)), _MM_SHUFFLE(1, 0, 3, 2)), low);
  return ExchangeAvx2(
      x, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 1, 2, 0)), _MM_SHUFFLE(3, 1, 2, 0)), low);
}

// The same eight records at a time (AVX2).
template <int ST>
__attribute__((target("avx2"))) uint32_t FillRunAvx2(const uint16_t* L, uint32_t i, uint32_t cnt, uint32_t avail,
                                                     const RunQuery& Q, int32_t* D, int32_t* m, BelowList& below) {
  const __m256i lim = _mm256_set1_epi32(below.limit);
  __m256i U[6];
  for (int a = 0; a < Q.n; ++a) U[a] = _mm256_set1_epi64x(int64_t(Q.W[a]));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i none = _mm256_set1_epi32(INT32_MAX);
  __m256i vmin = none;
  for (; i < cnt && i + 8 <= avail; i += 8) {
    __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(L + size_t(i) * 4));
    __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(L + size_t(i) * 4 + 16));
    if constexpr (ST == 2) {
      x0 = SortRecordsAvx2(x0);
      x1 = SortRecordsAvx2(x1);
    }
    __m256i d = none;
    for (int a = 0; a < Q.n; ++a) {
      const __m256i d0 = _mm256_sub_epi16(x0, U[a]);
      const __m256i d1 = _mm256_sub_epi16(x1, U[a]);
      // Records 0 1 4 5 | 2 3 6 7, put in order once after the minimum.
      d = _mm256_min_epi32(d, _mm256_hadd_epi32(_mm256_madd_epi16(d0, d0), _mm256_madd_epi16(d1, d1)));
    }
    d = _mm256_slli_epi32(_mm256_permute4x64_epi64(d, _MM_SHUFFLE(3, 1, 2, 0)), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(D + i), d);
    const __m256i in = _mm256_cmpgt_epi32(_mm256_set1_epi32(int32_t(cnt - i)), lane);
    vmin = _mm256_min_epi32(vmin, _mm256_blendv_epi8(none, d, in));
    unsigned mask =
        unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(in, _mm256_cmpgt_epi32(lim, d)))));
    for (; mask != 0; mask &= mask - 1) below.Add(i + uint32_t(__builtin_ctz(mask)));
  }
  *m = std::min(*m, HorizontalMinAvx2(vmin));
  return i;
}

// The smallest distance of each of the cnt records at L into D (which holds
// kRunBuffer + 8 entries), and the smallest of them. The records up to
// `avail` from L exist and may be read (entries past cnt are written too).
template <int ST>
int32_t FillRun(const Ctx& c, const uint16_t* L, uint32_t cnt, uint32_t avail, const RunQuery& Q, int32_t* D,
                BelowList& below) {
  int32_t m = INT32_MAX;
  uint32_t i = 0;
  if (c.wideVectors) i = FillRunAvx2<ST>(L, i, cnt, avail, Q, D, &m, below);
  if (c.sse2) i = FillRunSse2<ST>(L, i, cnt, avail, Q, D, &m, below);
  for (; i < cnt; ++i) {
    D[i] = RecordMinPlain<ST>(L + size_t(i) * 4, Q);
    m = std::min(m, D[i]);
    if (D[i] < below.limit) below.Add(i);
  }
  return m;
}

template <int ST>
int32_t FillRun(const Ctx& c, const uint16_t* L, uint32_t cnt, uint32_t avail, const RunQuery& Q, int32_t* D) {
  BelowList none;
  return FillRun<ST>(c, L, cnt, avail, Q, D, none);
}

// The first of the entries i .. cnt - 1 of D below `limit`; cnt if none.
__attribute__((target("avx2"))) uint32_t NextBelowAvx2(const int32_t* D, uint32_t i, uint32_t cnt, int32_t limit) {
  const __m256i V = _mm256_set1_epi32(limit);
  for (; i + 8 <= cnt; i += 8) {
    const __m256i below = _mm256_cmpgt_epi32(V, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(D + i)));
    const unsigned mask = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(below)));
    if (mask != 0) return i + uint32_t(__builtin_ctz(mask));
  }
  for (; i < cnt; ++i)
    if (D[i] < limit) return i;
  return cnt;
}

uint32_t NextBelowSse2(const int32_t* D, uint32_t i, uint32_t cnt, int32_t limit) {
  const __m128i V = _mm_set1_epi32(limit);
  for (; i + 4 <= cnt; i += 4) {
    const __m128i below = _mm_cmpgt_epi32(V, _mm_loadu_si128(reinterpret_cast<const __m128i*>(D + i)));
    const unsigned mask = unsigned(_mm_movemask_ps(_mm_castsi128_ps(below)));
    if (mask != 0) return i + uint32_t(__builtin_ctz(mask));
  }
  for (; i < cnt; ++i)
    if (D[i] < limit) return i;
  return cnt;
}

inline uint32_t NextBelow(const Ctx& c, const int32_t* D, uint32_t i, uint32_t cnt, int32_t limit) {
  if (c.wideVectors) return NextBelowAvx2(D, i, cnt, limit);
  if (c.sse2) return NextBelowSse2(D, i, cnt, limit);
  for (; i < cnt; ++i)
    if (D[i] < limit) return i;
  return cnt;
}

// The run of records of the probed classes: n of them from `first`.
struct ProbedRun {
  uint32_t first, n;
};

inline ProbedRun RunOf(const Ctx& c, const Search& S) {
  const int q = S.q;
  const int lo = std::max(0, q - (S.R - 1) / 2);
  const int hi = std::min(SR_CLASS_COUNT - 1, q + (S.R - 2) / 2);
  if (lo > hi) return {0, 0};
  const uint32_t first = c.classStart[lo];
  return {first, c.classStart[hi] + c.classCount[hi] - first};
}

template <int ST>
inline int32_t ArrangedDistance(const int32_t* T, const uint16_t* L, const Search& S, int a) {
  const uint8_t* p = Arrangement<ST>(a);
  return T[L[p[0]] - S.u[0]] + T[L[p[1]] - S.u[1]] + T[L[p[2]] - S.u[2]] + T[L[p[3]] - S.u[3]];
}

// The first arrangement of record L whose distance is at most `limit` (the
// caller knows one is).
template <int ST>
inline int FirstArrangementWithin(const int32_t* T, const uint16_t* L, const Search& S, int32_t limit) {
  constexpr int kArrangements = ST == 0 ? 1 : (ST == 1 ? 6 : 24);
  for (int a = 0; a + 1 < kArrangements; ++a)
    if (ArrangedDistance<ST>(T, L, S, a) <= limit) return a;
  return kArrangements - 1;
}

// Best mode over runs: the first (record, arrangement) in probe order at
// most G ends the search; without one the first of the smallest distance.
template <int ST>
bool BestSearchRuns(const Ctx& c, const int32_t* T, const Search& S, uint32_t* bestRec, int* bestArr) {
  const ProbedRun run = RunOf(c, S);
  if (run.n == 0) return false;
  const uint16_t* L = c.low + size_t(run.first) * 4;
  const RunQuery Q = MakeRunQuery<ST>(S);
  alignas(32) int32_t D[kRunBuffer + 8];
  if (run.n <= kRunBuffer) {
    // The block's own class first (most searches end in it), then the rest
    // of the run in one sweep (lanes past a part measure the records there,
    // the same values their own part writes).
    const uint32_t bq = c.classStart[S.q] - run.first, eq = bq + c.classCount[S.q];
    const int32_t mq = FillRun<ST>(c, L + size_t(bq) * 4, eq - bq, run.n - bq, Q, D + bq);
    int32_t want = S.G;
    uint32_t i = mq <= S.G ? bq + NextBelow(c, D + bq, 0, eq - bq, S.G + 1) : run.n;
    if (i == run.n) {
      const int32_t m = std::min({mq, FillRun<ST>(c, L, bq, run.n, Q, D),
                                  FillRun<ST>(c, L + size_t(eq) * 4, run.n - eq, run.n - eq, Q, D + eq)});
      // The first record in probe order at most G, else of the smallest distance.
      want = m <= S.G ? S.G : m;
      if (m > S.G && mq == m) i = bq + NextBelow(c, D + bq, 0, eq - bq, m + 1);  // the own class first
      for (int j = 2; j < S.R && i == run.n; ++j) {
        const int cl = ProbeClass(S.q, j);
        if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
        const uint32_t b = c.classStart[cl] - run.first, n = c.classCount[cl];
        const uint32_t at = NextBelow(c, D + b, 0, n, want + 1);
        if (at < n) i = b + at;
      }
    }
    *bestRec = run.first + i;
    *bestArr = FirstArrangementWithin<ST>(T, L + size_t(i) * 4, S, want);
    return true;
  }
  int32_t Ds = INT32_MAX;
  bool has = false;
  for (int j = 1; j < S.R; ++j) {
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t b = c.classStart[cl] - run.first, e = b + c.classCount[cl];
    for (uint32_t at = b; at < e; at += kRunBuffer) {
      const uint32_t cnt = std::min(kRunBuffer, e - at);
      const int32_t m = FillRun<ST>(c, L + size_t(at) * 4, cnt, run.n - at, Q, D);
      if (m >= Ds) continue;
      // The chunk's first record at most G, else its first of distance m.
      const int32_t want = m <= S.G ? S.G : m;
      uint32_t i = 0;
      while (D[i] > want) ++i;
      *bestRec = run.first + at + i;
      *bestArr = FirstArrangementWithin<ST>(T, L + size_t(at + i) * 4, S, want);
      has = true;
      if (m <= S.G) return true;
      Ds = m;
    }
  }
  return has;
}

// One record of deep mode, arrangement by arrangement as class by class.
template <int ST>
inline void DeepRecord(const Ctx& c, const int32_t* T, const Search& S, DeepState& st, uint32_t rec) {
  const uint16_t* L = c.low + size_t(rec) * 4;
  if constexpr (ST == 2) {
    for (int g = 0; g < 4; ++g) {
      const int32_t t0 = T[L[g] - S.u[0]];
      if (t0 >= st.Ds) continue;  // the group is skipped for the best and for the sums
      for (int a = g * 6; a < g * 6 + 6; ++a) {
        const uint8_t* p = kPermuted[a];
        DeepTake<ST>(c, st, rec, a, t0 + T[L[p[1]] - S.u[1]] + T[L[p[2]] - S.u[2]] + T[L[p[3]] - S.u[3]], S.A);
      }
    }
  } else {
    constexpr int kArrangements = ST == 0 ? 1 : 6;
    for (int a = 0; a < kArrangements; ++a) DeepTake<ST>(c, st, rec, a, ArrangedDistance<ST>(T, L, S, a), S.A);
  }
}

// Deep mode's end: the best alone when nothing of this block was accepted.
template <int ST>
inline void DeepAddBestAlone(const Ctx& c, const Search& S, DeepState& st) {
  if (st.has && st.Ds >= S.A) {
    const uint8_t* p = Arrangement<ST>(st.arr);
    const uint16_t* H = c.high + size_t(st.rec) * 4;
    for (int k = 0; k < 4; ++k) st.S[k] += H[p[k]];
    st.N += 1;
  }
}

// Accepts the arrangements of record rec below A while fewer than SRpds are.
template <int ST>
inline void DeepAcceptRecord(const Ctx& c, const int32_t* T, const Search& S, DeepState& st, uint32_t rec) {
  constexpr int kArrangements = ST == 0 ? 1 : 6;
  const uint16_t* L = c.low + size_t(rec) * 4;
  const uint16_t* H = c.high + size_t(rec) * 4;
  for (int a = 0; a < kArrangements && st.N < c.pds; ++a) {
    if (ArrangedDistance<ST>(T, L, S, a) >= S.A) continue;
    const uint8_t* p = Arrangement<ST>(a);
    for (int k = 0; k < 4; ++k) st.S[k] += H[p[k]];
    st.N += 1;
  }
}

// The first entry of D in probe order (classes, then records) below limit;
// the caller knows one is.
inline uint32_t FirstInProbeOrder(const Ctx& c, const Search& S, ProbedRun run, const int32_t* D, int32_t limit) {
  for (int j = 1; j < S.R; ++j) {
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t b = c.classStart[cl] - run.first, n = c.classCount[cl];
    const uint32_t i = NextBelow(c, D + b, 0, n, limit);
    if (i < n) return b + i;
  }
  return 0;
}

// Deep mode's acceptance over a measured run (smallest distances D), for the
// sets whose acceptance does not depend on the best so far: the first
// candidates below A in probe order while fewer than SRpds are. When all of
// them fit, their order does not matter and the run is read in place.
template <int ST>
void DeepAcceptRun(const Ctx& c, const int32_t* T, const Search& S, DeepState& st, ProbedRun run, const int32_t* D,
                   const BelowList& below) {
  if (st.N >= c.pds || below.n == 0) return;
  const uint16_t* L = c.low + size_t(run.first) * 4;
  const uint32_t room = uint32_t(c.pds - st.N);
  uint32_t candidates = below.n <= kMaxBelow ? 0 : UINT32_MAX;
  for (uint32_t k = 0; k < below.n && candidates <= room; ++k) {
    if constexpr (ST == 0) {
      candidates += 1;
    } else {
      for (int a = 0; a < 6; ++a)
        candidates += ArrangedDistance<ST>(T, L + size_t(below.at[k]) * 4, S, a) < S.A ? 1 : 0;
    }
  }
  if (candidates <= room) {
    for (uint32_t k = 0; k < below.n; ++k) DeepAcceptRecord<ST>(c, T, S, st, run.first + below.at[k]);
    return;
  }
  for (int j = 1; j < S.R && st.N < c.pds; ++j) {
    const int cl = ProbeClass(S.q, j);
    if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
    const uint32_t b = c.classStart[cl] - run.first, n = c.classCount[cl];
    for (uint32_t i = NextBelow(c, D + b, 0, n, S.A); i < n && st.N < c.pds;
         i = NextBelow(c, D + b, i + 1, n, S.A))
      DeepAcceptRecord<ST>(c, T, S, st, run.first + b + i);
  }
}

// Deep mode over runs: a record is taken arrangement by arrangement only
// when its smallest distance beats the best so far or may be accepted (below
// A while fewer than SRpds are); any other record changes nothing.
template <int ST>
void DeepSearchRuns(const Ctx& c, const int32_t* T, const Search& S, DeepState& st) {
  const ProbedRun run = RunOf(c, S);
  if (run.n > 0) {
    const uint16_t* L = c.low + size_t(run.first) * 4;
    const RunQuery Q = MakeRunQuery<ST>(S);
    alignas(32) int32_t D[kRunBuffer + 8];
    // A short run is measured in one sweep, a long one class by class.
    const bool whole = run.n <= kRunBuffer;
    if (whole) {
      BelowList below;
      if (ST != 2 && st.N < c.pds) below.limit = S.A;
      const int32_t m = FillRun<ST>(c, L, run.n, run.n, Q, D, below);
      if constexpr (ST != 2) {
        // Without the 24 orders' group skip, what is accepted does not
        // depend on the best so far: the acceptance and the best apart.
        DeepAcceptRun<ST>(c, T, S, st, run, D, below);
        if (m < st.Ds) {
          // The first record of distance m in probe order.
          uint32_t i = NextBelow(c, D, 0, run.n, m + 1);
          if (NextBelow(c, D, i + 1, run.n, m + 1) < run.n) i = FirstInProbeOrder(c, S, run, D, m + 1);
          st.has = true;
          st.rec = run.first + i;
          st.arr = FirstArrangementWithin<ST>(T, L + size_t(i) * 4, S, m);
          st.Ds = m;
        }
        DeepAddBestAlone<ST>(c, S, st);
        return;
      }
    }
    for (int j = 1; j < S.R; ++j) {
      const int cl = ProbeClass(S.q, j);
      if (cl < 0 || cl >= SR_CLASS_COUNT) continue;
      const uint32_t b = c.classStart[cl] - run.first, e = b + c.classCount[cl];
      for (uint32_t at = b; at < e; at += kRunBuffer) {
        const uint32_t cnt = std::min(kRunBuffer, e - at);
        // A long run's piece is measured into the start of the buffer; only
        // a whole run's distances lie at their own offset.
        const int32_t* d = D;
        if (whole) d = D + at;
        else FillRun<ST>(c, L + size_t(at) * 4, cnt, run.n - at, Q, D);
        // Below the best so far, or below A while fewer than SRpds are
        // accepted: the limit changes only with a record taken.
        for (uint32_t i = 0;; ++i) {
          i = NextBelow(c, d, i, cnt, st.N < c.pds ? std::max(st.Ds, S.A) : st.Ds);
          if (i >= cnt) break;
          DeepRecord<ST>(c, T, S, st, run.first + at + i);
        }
      }
    }
  }
  DeepAddBestAlone<ST>(c, S, st);
}

// The metric loop of one detailed block (values P, mean mu, deviation
// sigma): every metric applies a result or the interpolation with shift s.
template <int ST, bool Deep>
void MatchDetailed(const Ctx& c, Out& O, const int P[4], int mu, int sigma, int s, int L) {
  const Search S = SetUp(c, P, mu, sigma);
  DeepState st;
  st.Reset();
  for (int t = 0; t < c.m; ++t) {
    const int32_t* T = distancePowerTable[t] + 256;
    int h[4];
    bool found;
    if constexpr (!Deep) {
      uint32_t rec = 0;
      int arr = 0;
      if constexpr (ST == 0)
        found = !c.square[t] ? BestSearch<ST>(c, T, S, &rec, &arr)
                : c.spans    ? BestSearchSpan(c, S, &rec, &arr)
                             : BestSearchSquare(c, S, &rec, &arr);
      else
        found =
            c.square[t] && c.runs ? BestSearchRuns<ST>(c, T, S, &rec, &arr) : BestSearch<ST>(c, T, S, &rec, &arr);
      if (found) {
        const uint8_t* p = Arrangement<ST>(arr);
        const uint16_t* H = c.high + size_t(rec) * 4;
        for (int k = 0; k < 4; ++k) h[k] = H[p[k]];
      }
    } else {
      if (c.square[t] && c.runs) DeepSearchRuns<ST>(c, T, S, st);
      else DeepSearch<ST>(c, T, S, st);
      found = st.N > 0;
      if (found)
        for (int k = 0; k < 4; ++k) h[k] = st.S[k] / st.N;
    }
    if (found) ApplyResult(O, h, s, mu, L);
    else AddBilinear(O, P, s, 1);
  }
}

inline bool CacheValid(const Ctx& c, uint32_t key) {
  const int32_t st = std::atomic_ref<int32_t>(c.stamps[key]).load(std::memory_order_acquire);
  return st != SR_CACHE_BUSY_STAMP && int64_t(st) + int64_t(c.pclen) >= int64_t(c.stamp);
}

inline void CacheAdd(Out& O, const uint16_t v[4]) {
  for (int k = 0; k < 4; ++k) O.Add(k, v[k]);
}

// Publishes a key's increments unless the key already holds a result of this
// render or another task is writing it. Every writer of a key writes the
// same increments, so which task publishes does not matter.
inline void CacheStore(const Ctx& c, uint32_t key, const uint16_t inc[4]) {
  std::atomic_ref<int32_t> st(c.stamps[key]);
  int32_t seen = st.load(std::memory_order_acquire);
  if (seen == c.stamp || seen == SR_CACHE_BUSY_STAMP) return;
  if (!st.compare_exchange_strong(seen, SR_CACHE_BUSY_STAMP, std::memory_order_acquire, std::memory_order_relaxed))
    return;
  uint16_t* v = c.values + size_t(key) * 4;
  for (int k = 0; k < 4; ++k) v[k] = inc[k];
  st.store(c.stamp, std::memory_order_release);
}

// Channel shortcut: channel ch close to channel j at all four positions
// takes channel j's output plus the mean difference.
inline bool TryShortcut(const Ctx& c, const int Pc[3][4], Out Os[3], int ch) {
  for (int k = 0; k < 4; ++k)
    if (Pc[ch][k] < 1024) return false;
  for (int j = 0; j < ch; ++j) {
    bool close = true;
    int sum = 0;
    for (int k = 0; k < 4; ++k) {
      const int diff = Pc[ch][k] - Pc[j][k];
      if (diff <= -c.pfcd || diff >= c.pfcd) {
        close = false;
        break;
      }
      sum += diff;
    }
    if (!close) continue;
    const int d = (sum >> 2) >> c.shortcutShift;
    for (int k = 0; k < 4; ++k) *Os[ch].o[k] = uint16_t(Clamp16(int(*Os[j].o[k]) + d));
    return true;
  }
  return false;
}

// The contribution of one block of one channel, single pre-mapped curve.
template <int ST, bool Deep>
void SingleContribution(const Ctx& c, Out& O, const int P[4], int mu, int sigma) {
  if (sigma < c.F) AddBilinear(O, P, c.sf, 1);
  else MatchDetailed<ST, Deep>(c, O, P, mu, sigma, c.s, 0);
}

// A block under the curves of its loop, computed as the loop reaches them:
// eight curves at a time with AVX2 (the curves of a value lie side by side),
// else one at a time; the values, their mean and their deviation, each with
// the same arithmetic in the same order as SigmaOf.
struct CurveTable {
  int filled = 0;  // curves g0 .. g0 + filled - 1
  alignas(32) int32_t Q[4][SR_GAMMA_SLOTS + 7];
  alignas(32) int32_t mu[SR_GAMMA_SLOTS + 7];
  alignas(32) int32_t sigma[SR_GAMMA_SLOTS + 7];
  // The search set-up of the curves that leave the block detailed (sigma at
  // least F; undefined for the others): class, range, good-enough distance.
  alignas(32) int32_t q[SR_GAMMA_SLOTS + 7];
  alignas(32) int32_t R[SR_GAMMA_SLOTS + 7];
  alignas(32) int32_t G[SR_GAMMA_SLOTS + 7];
};

// The set-up of curve j of the table as SetUp computes it.
inline void CurveSetUp(const Ctx& c, CurveTable& t, int j) {
  const int Q[4] = {t.Q[0][j], t.Q[1][j], t.Q[2][j], t.Q[3][j]};
  const Search S = SetUp(c, Q, t.mu[j], t.sigma[j]);
  t.q[j] = S.q;
  t.R[j] = S.R;
  t.G[j] = S.G;
}

// Curves g0 + j .. g0 + j + 7 (j a multiple of 8, all within the job's).
__attribute__((target("avx2"))) void FillEightCurves(const Ctx& c, const int P[4], CurveTable& t, int j) {
  __m256i q[4];
  for (int k = 0; k < 4; ++k) {
    const uint16_t* row = c.curves + size_t(P[k]) * size_t(c.curveCount) + size_t(j);
    q[k] = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.Q[k] + j), q[k]);
  }
  // The sum is not negative: the quotient by 4 is the shift.
  const __m256i mu =
      _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(q[0], q[1]), q[2]), q[3]), 2);
  __m256 sum = _mm256_setzero_ps();
  for (int k = 0; k < 4; ++k) {
    const __m256 d = _mm256_cvtepi32_ps(_mm256_sub_epi32(q[k], mu));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(d, d));
  }
  const __m256i sigma = _mm256_cvttps_epi32(_mm256_sqrt_ps(_mm256_mul_ps(sum, _mm256_set1_ps(0.25f))));
  _mm256_store_si256(reinterpret_cast<__m256i*>(t.mu + j), mu);
  _mm256_store_si256(reinterpret_cast<__m256i*>(t.sigma + j), sigma);
  // The search set-up of the detailed curves, SetUp's arithmetic in SetUp's
  // order; the tables are read for those curves only.
  const __m256i detailed = _mm256_cmpgt_epi32(sigma, _mm256_set1_epi32(c.F - 1));
  if (_mm256_testz_si256(detailed, detailed)) return;
  __m256i level = mu;
  if (c.pmthd != 0) {
    const __m256i lo = _mm256_min_epi32(_mm256_min_epi32(q[0], q[1]), _mm256_min_epi32(q[2], q[3]));
    const __m256i hi = _mm256_max_epi32(_mm256_max_epi32(q[0], q[1]), _mm256_max_epi32(q[2], q[3]));
    level = _mm256_srli_epi32(_mm256_add_epi32(hi, lo), 1);  // not negative: the quotient by 2
  }
  if (c.methodIdentity) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.q + j), _mm256_srli_epi32(level, 2));
  } else {
    // Two entries of the method table from the level on, from 65534 on for
    // the last level (the read stays within the table), the level's taken.
    const __m256i at = _mm256_min_epi32(level, _mm256_set1_epi32(65534));
    const __m256i pair = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(),
                                                     reinterpret_cast<const int*>(c.method), at, detailed, 2);
    const __m256i entry = _mm256_and_si256(
        _mm256_srlv_epi32(pair, _mm256_slli_epi32(_mm256_sub_epi32(level, at), 4)), _mm256_set1_epi32(0xFFFF));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.q + j), _mm256_srli_epi32(entry, 2));
  }
  if (c.ranges) {
    const __m256i packed = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), c.ranges->at, sigma, detailed, 4);
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.R + j), _mm256_and_si256(packed, _mm256_set1_epi32(255)));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.G + j), _mm256_srli_epi32(packed, 8));
    return;
  }
  const float* pw = &c.powers->at[0].p15;
  const __m256 p15 = _mm256_mask_i32gather_ps(_mm256_setzero_ps(), pw, sigma, _mm256_castsi256_ps(detailed), 8);
  const __m256 p19 =
      _mm256_mask_i32gather_ps(_mm256_setzero_ps(), pw + 1, sigma, _mm256_castsi256_ps(detailed), 8);
  __m256i r = _mm256_cvttps_epi32(_mm256_mul_ps(p15, _mm256_set1_ps(65535.0f)));
  r = _mm256_mullo_epi32(r, _mm256_set1_epi32(c.bc));
  r = _mm256_srai_epi32(_mm256_add_epi32(r, r), 16);
  _mm256_store_si256(reinterpret_cast<__m256i*>(t.R + j), _mm256_max_epi32(r, _mm256_set1_epi32(2)));
  const __m256 g = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(p19, _mm256_set1_ps(2.5f)), _mm256_set1_ps(1.0f)),
                                 _mm256_set1_ps(float(c.mse)));
  _mm256_store_si256(reinterpret_cast<__m256i*>(t.G + j), _mm256_cvttps_epi32(g));
}

// Curves up to g computed.
inline void FillCurves(const Ctx& c, const int P[4], CurveTable& t, int g) {
  while (t.filled <= g - c.g0) {
    const int j = t.filled;
    if (c.wideVectors && j + 8 <= c.curveCount) {
      FillEightCurves(c, P, t, j);
      t.filled += 8;
      continue;
    }
    int Q[4];
    for (int k = 0; k < 4; ++k) Q[k] = t.Q[k][j] = CurveAt(c, c.g0 + j, P[k]);
    t.mu[j] = (Q[0] + Q[1] + Q[2] + Q[3]) / 4;
    t.sigma[j] = SigmaOf(Q, t.mu[j]);
    if (t.sigma[j] >= c.F) CurveSetUp(c, t, j);
    t.filled += 1;
  }
}

// A block of the gamma loop: the curves and shifts it gets (an adaptive
// level L keeps curves g0 .. g1 >> L and lowers both shifts by L), the
// block under the first curve, which both the level and the loop start
// from, and the block's curve table.
struct GammaBlock {
  int L, gL, s, sf;
  int sigma0;
  CurveTable* t;
};

// A block of first-curve deviation sigma0, all curves, no level yet; t:
// its curve table, or null.
inline GammaBlock UnleveledBlock(const Ctx& c, int sigma0, CurveTable* t) {
  return GammaBlock{0, c.job->lastCurve, c.s, c.sf, sigma0, t};
}

// The block under the first curve, all curves, no level yet; t: a curve
// table for this block, empty.
inline GammaBlock FirstCurve(const Ctx& c, const int P[4], CurveTable& t) {
  FillCurves(c, P, t, c.g0);
  return UnleveledBlock(c, t.sigma[0], &t);
}

// The adaptive level: the highest whose limit the first curve's deviation meets.
inline void TakeLevel(const Ctx& c, GammaBlock& b) {
  int L = c.adaptLevels;
  while (L > 0 && b.sigma0 > c.adaptLimit[L]) --L;
  if (L > 0) {
    b.L = L;
    b.gL = b.gL >> L;
    b.s = c.s - L < 0 ? 0 : c.s - L;
    b.sf = c.sf - L < 0 ? 0 : c.sf - L;
  }
}

// The block's deviation under the first curve from that curve alone, the
// values, mean and deviation as FillCurves computes them. Most blocks of a
// photograph are flat under the first curve, and where it is even the loop
// ends there: their contribution needs no other curve.
inline int FirstCurveSigma(const Ctx& c, const int P[4]) {
  const uint16_t* e = c.firstCurveEntries;
  const int Q[4] = {e[P[0]], e[P[1]], e[P[2]], e[P[3]]};
  return SigmaOf(Q, MeanOf(Q));
}

// Whether the gamma loop ends at the first curve: the block is flat under
// it and it is even; its deviation there into sigma0.
inline bool EndsAtFirstCurve(const Ctx& c, const int P[4], int* sigma0) {
  if (c.job->firstCurve & 1) return false;
  *sigma0 = FirstCurveSigma(c, P);
  return *sigma0 < c.F;
}

// A block flat under an even first curve: the unmapped block for every
// curve of its level, as the gamma loop adds it; false (O untouched) for
// any other block.
inline bool FlatUnderFirstCurve(const Ctx& c, Out& O, const int P[4]) {
  int sigma0 = 0;
  if (!EndsAtFirstCurve(c, P, &sigma0)) return false;
  GammaBlock b = UnleveledBlock(c, sigma0, nullptr);
  TakeLevel(c, b);
  AddBilinear(O, P, b.sf, b.gL - c.job->firstCurve + 1);
  return true;
}

GammaBlock PlanGammas(const Ctx& c, const int P[4], CurveTable& t) {
  GammaBlock b = FirstCurve(c, P, t);
  TakeLevel(c, b);
  return b;
}

// Block P under curve g of the loop, with its mean and deviation.
inline void UnderCurve(const Ctx& c, const GammaBlock& b, const int P[4], int g, int Q[4], int* mu, int* sigma) {
  CurveTable& t = *b.t;
  FillCurves(c, P, t, g);
  const int j = g - c.g0;
  for (int k = 0; k < 4; ++k) Q[k] = t.Q[k][j];
  *mu = t.mu[j];
  *sigma = t.sigma[j];
}

// Whether a block enters the cache: a curve that the loop reaches maps it to
// a deviation of at least K.
bool GammaCacheable(const Ctx& c, const GammaBlock& b, const int P[4]) {
  for (int g = c.job->firstCurve; g <= b.gL; ++g) {
    int Q[4], muQ, sigmaQ;
    UnderCurve(c, b, P, g, Q, &muQ, &sigmaQ);
    if (sigmaQ >= c.K) return true;
    if (sigmaQ < c.F && !(g & 1)) return false;  // the loop ends at this curve
  }
  return false;
}

// The contribution of one block of one channel, curves g0 .. gL per block.
template <int ST, bool Deep>
void GammaContribution(const Ctx& c, const GammaBlock& b, Out& O, const int P[4]) {
  for (int g = c.job->firstCurve; g <= b.gL; ++g) {
    PrefetchNextCurveLine(c, P, g, b.gL);
    int Q[4], muQ, sigmaQ;
    UnderCurve(c, b, P, g, Q, &muQ, &sigmaQ);
    if (sigmaQ >= c.F) {
      MatchDetailed<ST, Deep>(c, O, Q, muQ, sigmaQ, b.s, b.L);
    } else if (g & 1) {
      AddBilinear(O, Q, b.sf, 1);
    } else {
      // Flat under an even curve: the unmapped block stands for every curve left.
      AddBilinear(O, P, b.sf, b.gL - g + 1);
      break;
    }
  }
}

// The gamma loop of the default search (identity arrangement, best mode),
// one curve ahead: a curve's searches run before the previous curve's
// results are added, so that the wait for a found record's values (read at
// random from the patch list) overlaps the next searches. The additions keep
// their order, so the output is that of GammaContribution.
struct CurveResults {
  bool pending = false;
  int Q[4];
  int mu = 0;
  bool found[16];
  const uint16_t* H[16];
};

// `next`: the next curve's search, or null.
inline void FindCurve(const Ctx& c, const int Q[4], int mu, const Search& S, const Search* next, CurveResults& r) {
  for (int t = 0; t < c.m; ++t) {
    const int32_t* T = distancePowerTable[t] + 256;
    uint32_t rec = 0;
    int arr = 0;
    // Every metric sweeps the same run; the last one fetches the next.
    r.found[t] = !c.square[t] ? BestSearch<0>(c, T, S, &rec, &arr)
                 : c.spans    ? BestSearchSpan(c, S, &rec, &arr, t + 1 == c.m ? next : nullptr)
                              : BestSearchSquare(c, S, &rec, &arr);
    r.H[t] = c.high + size_t(rec) * 4;
    if (r.found[t]) __builtin_prefetch(r.H[t]);
  }
  for (int k = 0; k < 4; ++k) r.Q[k] = Q[k];
  r.mu = mu;
  r.pending = true;
}

inline void ApplyCurve(const Ctx& c, Out& O, CurveResults& r, int s, int L) {
  if (!r.pending) return;
  for (int t = 0; t < c.m; ++t) {
    if (r.found[t]) {
      const int h[4] = {r.H[t][0], r.H[t][1], r.H[t][2], r.H[t][3]};
      ApplyResult(O, h, s, r.mu, L);
    } else {
      AddBilinear(O, r.Q, s, 1);
    }
  }
  r.pending = false;
}

// The search of a detailed curve j of a block's table, as the table holds it.
inline Search TableSetUp(const CurveTable& t, int j) {
  Search S;
  for (int k = 0; k < 4; ++k) S.u[k] = t.Q[k][j] >> 8;
  S.q = t.q[j];
  S.R = t.R[j];
  S.G = t.G[j];
  S.A = S.G + 32768;
  return S;
}

// A curve's block in the gamma loop, with its search set up ahead.
struct CurveBlock {
  int Q[4];
  int mu, sigma;
  Search S;
};

// The start of a search's run: the records of its first classes in probe
// order (q - 1 .. q + 1 lie back to back).
inline void PrefetchRunStart(const Ctx& c, const Search& S) {
  if (!c.spans) return;
  const int lo = std::max(0, std::max(S.q - (S.R - 1) / 2, S.q - 1));
  const int hi = std::min(SR_CLASS_COUNT - 1, std::min(S.q + (S.R - 2) / 2, S.q + 1));
  if (lo > hi) return;
  const uint8_t* p = c.lowBytes + size_t(c.classStart[lo]) * 4;
  const uint8_t* end = std::min(c.lowBytes + size_t(ClassEnd(c.classStart, c.classCount, hi)) * 4, p + 512);
  for (; p < end; p += 64) __builtin_prefetch(p);
  // The end of the run's last class, which the search reads first.
  const int last = std::min(SR_CLASS_COUNT - 1, S.q + (S.R - 2) / 2);
  if (last > hi) {
    if (last + 1 < SR_CLASS_COUNT) __builtin_prefetch(&c.classStart[last + 1]);
    else __builtin_prefetch(&c.classCount[last]);
  }
}

void GammaContributionAhead(const Ctx& c, const GammaBlock& b, Out& O, const int P[4]) {
  CurveResults r[2];
  int cur = 0;
  // Three curves in flight: the block under curve g + 2 is formed and the
  // entries of its set-up fetched, curve g + 1's search is set up and the
  // start of its run fetched, and curve g's search is done.
  const int g0 = c.job->firstCurve;
  CurveBlock k[3];
  auto form = [&](int g) {
    CurveBlock& n = k[(g - g0) % 3];
    UnderCurve(c, b, P, g, n.Q, &n.mu, &n.sigma);
  };
  auto plan = [&](int g) {
    CurveBlock& n = k[(g - g0) % 3];
    if (n.sigma < c.F) return;
    n.S = TableSetUp(*b.t, g - c.g0);
    PrefetchRunStart(c, n.S);
  };
  form(g0);
  if (g0 < b.gL) form(g0 + 1);
  plan(g0);
  for (int g = g0; g <= b.gL; ++g) {
    PrefetchNextCurveLine(c, P, g, b.gL);
    if (g + 2 <= b.gL) form(g + 2);
    if (g + 1 <= b.gL) plan(g + 1);
    const CurveBlock& now = k[(g - g0) % 3];
    if (now.sigma >= c.F) {
      const CurveBlock& after = k[(g + 1 - g0) % 3];
      FindCurve(c, now.Q, now.mu, now.S, g + 1 <= b.gL && after.sigma >= c.F ? &after.S : nullptr, r[cur]);
      ApplyCurve(c, O, r[cur ^ 1], b.s, b.L);
      cur ^= 1;
    } else {
      ApplyCurve(c, O, r[cur ^ 1], b.s, b.L);
      if (g & 1) {
        AddBilinear(O, now.Q, b.sf, 1);
      } else {
        AddBilinear(O, P, b.sf, b.gL - g + 1);
        return;
      }
    }
  }
  ApplyCurve(c, O, r[cur ^ 1], b.s, b.L);
}

// The gamma loop of a block: one curve ahead for the default search.
template <int ST, bool Deep>
inline void GammaLoop(const Ctx& c, const GammaBlock& b, Out& O, const int P[4]) {
  if constexpr (ST == 0 && !Deep) {
    if (c.m <= 16) {
      GammaContributionAhead(c, b, O, P);
      return;
    }
  }
  GammaContribution<ST, Deep>(c, b, O, P);
}

// The contribution of a key's representative block R into S, when R enters
// the cache; false (S untouched) when it does not.
template <int ST, bool Deep, bool Gammas>
bool CacheableContribution(const Ctx& c, Out& S, const int R[4]) {
  if constexpr (Gammas) {
    // Flat under an even first curve, below K: the loop ends there and
    // nothing is stored, whatever the level (told before the table is read).
    if (int sigma0 = 0; EndsAtFirstCurve(c, R, &sigma0) && sigma0 < c.K) return false;
    CurveTable t;
    GammaBlock g = FirstCurve(c, R, t);
    TakeLevel(c, g);
    if (!GammaCacheable(c, g, R)) return false;
    GammaLoop<ST, Deep>(c, g, S, R);
  } else {
    const int mu = MeanOf(R);
    const int sigma = SigmaOf(R, mu);
    if (sigma < c.K) return false;
    SingleContribution<ST, Deep>(c, S, R, mu, sigma);
  }
  return true;
}

// One block of one channel after the shortcut: the cache entry of its key;
// else, when the key's representative block enters the cache, that block's
// result, stored; else its own result.
template <int ST, bool Deep, bool Gammas>
void MatchBlock(const Ctx& c, Out& O, const int P[4]) {
  if (c.cache) {
    const uint32_t key = MP_SR_PatchCacheKey(uint32_t(P[0]), uint32_t(P[1]), uint32_t(P[2]), uint32_t(P[3]), c.kb);
    if (CacheValid(c, key)) {
      CacheAdd(O, c.values + size_t(key) * 4);
      return;
    }
    int R[4];
    MP_SR_PatchCacheKeyBlock(P, c.kb, R);
    uint16_t inc[4] = {0, 0, 0, 0};
    Out S{{&inc[0], &inc[1], &inc[2], &inc[3]}};
    if (CacheableContribution<ST, Deep, Gammas>(c, S, R)) {
      CacheAdd(O, inc);
      CacheStore(c, key, inc);
      return;
    }
  }
  if constexpr (Gammas) {
    if (FlatUnderFirstCurve(c, O, P)) return;
    CurveTable t;
    GammaLoop<ST, Deep>(c, PlanGammas(c, P, t), O, P);
  } else {
    const int mu = MeanOf(P);
    SingleContribution<ST, Deep>(c, O, P, mu, SigmaOf(P, mu));
  }
}

template <int ST, bool Deep, bool Gammas>
void MatchTask(TaskFuncParams p) {
  if (p.iFirstRow >= p.iEndRow) return;
  const SRMatchJob& j = *static_cast<const SRMatchJob*>(p.pJob);
  if (j.src == nullptr || j.dst == nullptr) return;
  if (Gammas && (j.firstCurve < 0 || j.firstCurve > j.lastCurve || j.lastCurve >= SR_GAMMA_SLOTS ||
                 j.curves == nullptr || j.firstCurveEntries == nullptr))
    return;
  const Ctx c = MakeCtx(&j, Gammas);
  const int64_t w = j.w, W = j.W;
  const uint32_t step = p.iUserA > 0 ? p.iUserA : 1;
  for (int64_t r = p.iFirstRow; r < int64_t(p.iEndRow); ++r) {
    const uint16_t* row0 = j.src + r * w * 3;
    const uint16_t* row1 = row0 + w * 3;
    uint16_t* out0 = j.dst + ((2 * r + 1) * W + 1) * 3;
    uint16_t* out1 = out0 + W * 3;
    for (int64_t x = p.iBand; x < w - 1; x += step) {
      // The cache stamps of this task's next block: they (up to 512 MiB) are
      // read at random, and this block's work hides the wait for them. The
      // values are read only behind a valid stamp, which photographs rarely
      // give: fetching them for every block would double the misses.
      if (c.cache && x + step < w - 1) {
        const int64_t nx = x + step;
        for (int ch = 0; ch < 3; ++ch) {
          const uint32_t key = MP_SR_PatchCacheKey(row0[nx * 3 + ch], row0[nx * 3 + 3 + ch], row1[nx * 3 + ch],
                                                   row1[nx * 3 + 3 + ch], c.kb);
          __builtin_prefetch(c.stamps + key);
        }
      }
      // Its output lines: the tasks of a pack interleave their columns, so a
      // task's next block lies on lines that no cache holds.
      if (x + step < w - 1) {
        __builtin_prefetch(out0 + (x + step) * 6, 1);
        __builtin_prefetch(out1 + (x + step) * 6, 1);
      }
      // Its entries of the first curves too, for the block and for its
      // key's representative block: every block starts from them.
      if (Gammas && x + step < w - 1) {
        const int64_t nx = x + step;
        const int sh = 16 - c.kb;
        const uint16_t* at[4] = {row0 + nx * 3, row0 + nx * 3 + 3, row1 + nx * 3, row1 + nx * 3 + 3};
        for (int k = 0; k < 4; ++k)
          for (int ch = 0; ch < 3; ++ch) {
            const int v = at[k][ch];
            PrefetchCurves(c, c.g0, v);
            if (c.cache) PrefetchCurves(c, c.g0, ((v >> sh) << sh) | (1 << (sh - 1)));
          }
      }
      int Pc[3][4];
      Out Os[3];
      for (int ch = 0; ch < 3; ++ch) {
        Pc[ch][0] = row0[x * 3 + ch];
        Pc[ch][1] = row0[x * 3 + 3 + ch];
        Pc[ch][2] = row1[x * 3 + ch];
        Pc[ch][3] = row1[x * 3 + 3 + ch];
        uint16_t* o = out0 + x * 6 + ch;
        uint16_t* u = out1 + x * 6 + ch;
        Os[ch] = Out{{o, o + 3, u, u + 3}};
      }
      for (int ch = 0; ch < 3; ++ch) {
        if (ch > 0 && c.pfcd >= 1 && TryShortcut(c, Pc, Os, ch)) continue;
        MatchBlock<ST, Deep, Gammas>(c, Os[ch], Pc[ch]);
      }
    }
  }
}

}  // namespace

void MP_SR_MatchBlocks(TaskFuncParams p) { MatchTask<0, false, false>(p); }
void MP_SR_MatchBlocksDeep(TaskFuncParams p) { MatchTask<0, true, false>(p); }
void MP_SR_MatchBlocksOriented(TaskFuncParams p) { MatchTask<1, false, false>(p); }
void MP_SR_MatchBlocksOrientedDeep(TaskFuncParams p) { MatchTask<1, true, false>(p); }
void MP_SR_MatchBlocksPermuted(TaskFuncParams p) { MatchTask<2, false, false>(p); }
void MP_SR_MatchBlocksPermutedDeep(TaskFuncParams p) { MatchTask<2, true, false>(p); }
void MP_SR_MatchBlocksGammas(TaskFuncParams p) { MatchTask<0, false, true>(p); }
void MP_SR_MatchBlocksDeepGammas(TaskFuncParams p) { MatchTask<0, true, true>(p); }
void MP_SR_MatchBlocksOrientedGammas(TaskFuncParams p) { MatchTask<1, false, true>(p); }
void MP_SR_MatchBlocksOrientedDeepGammas(TaskFuncParams p) { MatchTask<1, true, true>(p); }
void MP_SR_MatchBlocksPermutedGammas(TaskFuncParams p) { MatchTask<2, false, true>(p); }
void MP_SR_MatchBlocksPermutedDeepGammas(TaskFuncParams p) { MatchTask<2, true, true>(p); }

MP_TaskFunc MP_SR_MatchTaskFor(int searchtype, bool deep, bool gammas) {
  constexpr MP_TaskFunc kTasks[2][3][2] = {
      {{&MP_SR_MatchBlocks, &MP_SR_MatchBlocksDeep},
       {&MP_SR_MatchBlocksOriented, &MP_SR_MatchBlocksOrientedDeep},
       {&MP_SR_MatchBlocksPermuted, &MP_SR_MatchBlocksPermutedDeep}},
      {{&MP_SR_MatchBlocksGammas, &MP_SR_MatchBlocksDeepGammas},
       {&MP_SR_MatchBlocksOrientedGammas, &MP_SR_MatchBlocksOrientedDeepGammas},
       {&MP_SR_MatchBlocksPermutedGammas, &MP_SR_MatchBlocksPermutedDeepGammas}},
  };
  if (searchtype < 0 || searchtype > 2) return nullptr;
  return kTasks[gammas ? 1 : 0][searchtype][deep ? 1 : 0];
}

void MP_SR_SetMatchSweepOnce(bool once) { g_sweepOnce = once; }

void MP_SR_SetMatchSearchByClass(bool byClass) { g_searchByClass = byClass; }
