#include "superresolution/sr_passes.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "core/progress.h"
#include "core/taskpool.h"
#include "superresolution/sr_builder.h"
#include "superresolution/sr_geometry.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_stack.h"
#include "superresolution/sr_tables.h"
#include "superresolution/sr_timing.h"

int g_srShortcutShift = 0;

namespace {

// Inner knots' values of the sixteen metric curves (x = 0.2, 0.4, 0.6, 0.8;
// the ends are 0 and 1).
constexpr float kMetricCurves[16][4] = {
    {0.14f, 0.36f, 0.64f, 0.86f},       {0.11f, 0.34f, 0.66f, 0.89f},       {0.17f, 0.38f, 0.62f, 0.83f},
    {0.08f, 0.32f, 0.68f, 0.92f},       {0.155f, 0.37f, 0.63f, 0.845f},     {0.095f, 0.33f, 0.67f, 0.905f},
    {0.185f, 0.39f, 0.61f, 0.815f},     {0.125f, 0.35f, 0.65f, 0.875f},     {0.135f, 0.44f, 0.56f, 0.865f},
    {0.1025f, 0.46f, 0.54f, 0.8975f},   {0.1675f, 0.42f, 0.58f, 0.8325f},   {0.07f, 0.48f, 0.52f, 0.93f},
    {0.15125f, 0.43f, 0.57f, 0.84875f}, {0.08625f, 0.47f, 0.53f, 0.91375f}, {0.18375f, 0.41f, 0.59f, 0.81625f},
    {0.11875f, 0.45f, 0.55f, 0.88125f},
};

// The seven patch-method curves.
constexpr float kMethodCurves[7][4] = {
    {0.05f, 0.3f, 0.7f, 0.95f},   {0.06f, 0.12f, 0.24f, 0.48f}, {0.52f, 0.76f, 0.88f, 0.94f},
    {0.1f, 0.33f, 0.67f, 0.9f},   {0.13f, 0.26f, 0.42f, 0.64f}, {0.15f, 0.36f, 0.64f, 0.85f},
    {0.36f, 0.58f, 0.74f, 0.87f},
};

void Spline(uint16_t* table, const float y[4]) {
  MP_SR_MT_CalcSplineTable(0, 65536, table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, y[0], y[1], y[2], y[3],
                           1.0f);
}

// Offset of quality alias q of Q: trunc(k * d / g) with d = q - Q/2, g = max(1, Q/2).
inline int QualityOffset(int q, int Q, float k) {
  const int half = Q / 2;
  const int d = q - half;
  const int g = half > 1 ? half : 1;
  return int(k * float(d) / float(g));
}

inline float QualityStep(int q, int Q) {
  const int half = Q / 2;
  const int d = q - half;
  const int g = half > 1 ? half : 1;
  return 0.055f * float(d) / float(g);
}

inline int ClampI(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool PowerOfTwoUpTo256(int G) { return G >= 2 && G <= 256 && (G & (G - 1)) == 0; }

int Log2(int G) {
  int L = 0;
  while ((1 << (L + 1)) <= G) ++L;
  return L;
}

bool ListReady() {
  const PatchList& l = g_patchList;
  return l.patchLow && l.patchHigh && l.patchCount && l.patchClassKey && l.patchClassMembers;
}

// What both launchers share: the optional build, the checks, the job and
// the packs. Returns false when the matching had to be skipped.
struct LaunchPlan {
  SRMatchJob job;
  int packs;
};

bool PrepareLaunch(int it, int m, int build, int R, int typeValue, int P, uint16_t* image, int w, int h, int shift,
                   int progressId, float progressBase, float progressSpan, LaunchPlan* plan) {
  if (build != 0) {
    if (threadedPatchMemoryReady == 1 && g_SR.patchThreadCount >= 2)
      MP_SR_CreateThreadedPatchlists(it, R, typeValue, P, w, h, shift, image, progressId, progressBase,
                                     progressSpan);
    else MP_SR_CreatePatchlist(it, R, typeValue, P, w, h, shift, image, progressId, progressBase, progressSpan);
  }
  uint32_t W = 0, H = 0;
  uint16_t* result = MP_SR_GetResultImage(&W, &H);
  if (image == nullptr || scaledBase.level[0] == nullptr || result == nullptr || !ListReady()) return false;
  // The output blocks of the last block row and column must lie inside the result.
  if (w < 1 || h < 1 || int64_t(W) < 2 * int64_t(w) || int64_t(H) < 2 * int64_t(h)) return false;
  SRMatchJob& j = plan->job;
  j = SRMatchJob{};
  j.W = int32_t(W);
  j.H = int32_t(H);
  j.w = w;
  j.h = h;
  j.shift = shift;
  j.metrics = m;
  j.shortcutShift = g_srShortcutShift;
  j.src = image;
  j.dst = result;
  plan->packs = MP_SR_PackCount(int(H), MP_UI_GetIdealThreadCount());
  return true;
}

// Packs of block rows, one after the other: pack p of K covers the rows
// [trunc(p / K * (h - 1)), trunc((p + 1) / K * (h - 1))); the last source row
// is never a block's top row. The T tasks of a pack share its rows and take
// every T-th block column each, so they are started here, not as bands.
// Pack p + 1 is started before pack p is waited for (two task groups in
// turn), so no thread idles at the end of a pack while others finish its
// last tasks; at most as many tasks as the engine has threads compute at
// once (the others wait for a slot), so the thread count holds. Every
// block writes its own outputs and a cache entry holds its key's result
// whoever stores it, so the order does not change them.
struct PackSlots {
  MP_TaskFunc task;
  std::mutex m;
  std::condition_variable cv;
  int free;
};

void PackTask(TaskFuncParams p) {
  PackSlots& s = *reinterpret_cast<PackSlots*>(p.pUserC);
  {
    std::unique_lock<std::mutex> lock(s.m);
    s.cv.wait(lock, [&] { return s.free > 0; });
    --s.free;
  }
  struct Release {
    PackSlots& s;
    ~Release() {
      {
        const std::lock_guard<std::mutex> lock(s.m);
        ++s.free;
      }
      s.cv.notify_one();
    }
  } release{s};
  s.task(p);
}

void RunPacks(const LaunchPlan& plan, MP_TaskFunc task, int T, int build, int progressId, float progressBase,
              float progressSpan) {
  const int K = plan.packs;
  MP_BandPlan packs;
  packs.total = uint32_t(plan.job.h - 1 > 0 ? plan.job.h - 1 : 0);
  packs.bands = K;
  packs.rule = MP_BandRule::FloatFraction;
  packs.startEmpty = true;
  PackSlots slots;
  slots.task = task;
  slots.free = MP_UI_GetIdealThreadCount();
  TaskFuncParams tp{};
  tp.pJob = const_cast<SRMatchJob*>(&plan.job);
  tp.iUserA = uint32_t(T);
  tp.pUserC = reinterpret_cast<uintptr_t>(&slots);
  constexpr int kGroups[2] = {0, 1};
  auto finish = [&](int p) {
    MP_WaitForTaskGroup(kGroups[p & 1]);
    const float v = build != 0
                        ? progressBase + 0.25f * progressSpan + float(p + 1) * 0.75f / float(K) * progressSpan
                        : progressBase + float(p + 1) / float(K) * progressSpan;
    ProgressUpdate(progressId, v);
  };
  int started = 0;
  MP_ForEachBand(packs, [&](const MP_Band& pack) {
    const int p = int(pack.index);
    if (p == 0) ProgressUpdate(progressId, progressBase + 0.25f * progressSpan);
    tp.iFirstRow = pack.first;
    tp.iEndRow = pack.end;
    if (task != nullptr) {
      for (int b = 0; b < T; ++b) {
        tp.iBand = uint32_t(b);
        MP_StartTaskInGroup(&PackTask, &tp, kGroups[p & 1]);
      }
    }
    if (p > 0) {
      try {
        finish(p - 1);
      } catch (...) {
        // What a task threw leaves only once no task of this pack still runs.
        try {
          MP_WaitForTaskGroup(kGroups[p & 1]);
        } catch (...) {
        }
        throw;
      }
    }
    started = p + 1;
  });
  if (started > 0) finish(started - 1);
}

}  // namespace

SRPatchTypeValues MP_SR_PatchTypeValues(int t) {
  if (t < 0 || t >= SR_PATCH_TYPES) return {0, 0, 0};
  constexpr int kRows[4] = {1, 3, 6, 24};
  return {kRows[t / 10], 0, t % 10 + 1};
}

void MP_SR_GammaExponents(int G, float* e) {
  for (int k = 0; k < G; k += 4) {
    e[k] = 1.0f / (1.0f + 0.13f * float(k + 2) / float(G));
    e[k + 1] = 1.0f / e[k];
    if (G >= 4) {
      e[k + 2] = 1.0f / (1.0f + 0.13f * float(G - k) / float(G));
      e[k + 3] = 1.0f / e[k + 2];
    }
  }
}

int MP_SR_MaxQualityMetric() {
  const int Q = 1 << ClampI(g_SR.qualityalias, 0, 5);
  int best = 1;
  for (int q = 0; q < Q; ++q) {
    const int off = QualityOffset(q, Q, 4.25f);
    best = std::max(best, ClampI(g_SR.SRpm + off, 1, 17));
    best = std::max(best, ClampI(g_SR.SRpmt + off, 1, 17));
  }
  return best;
}

void MP_SR_CalcRenderTables() {
  double start = MP_GetTicks();
  const int m = 1 << ClampI(g_SR.multiexp, 0, 3);
  const int n = std::min(m, SR_POWER_TABLES);
  for (int i = 0; i < std::max(1, n); ++i) {
    const float e = g_SR.SRmet1 + (g_SR.SRmet2 - g_SR.SRmet1) * float(i) / float(std::max(1, n - 1));
    MP_SR_CalcDistancePowerTable(e, i);
  }
  MP_SR_CalcPatchGammaTable(1.0f, 0);
  const int top = MP_SR_MaxQualityMetric();
  for (int k = 1; k <= 16; ++k)
    if (k < top) Spline(metricTable[k], kMetricCurves[k - 1]);
  MP_Log("%11.4f ms Create Metric Tables\r\n", MP_GetElapsedMs(start));

  start = MP_GetTicks();
  for (int i = 0; i < SR_CURVE_SIZE; ++i) methodTables[0][i] = uint16_t(i);
  const int M = 1 << ClampI(g_SR.SRpmal, 0, 3);
  for (int j = 1; j <= 7; ++j)
    if (j < M) Spline(methodTables[j], kMethodCurves[j - 1]);
  MP_Log("%11.4f ms Create Patchmethod Tables\r\n", MP_GetElapsedMs(start));
}

void CalcSuperResolution_doCalc(int it, int m, int build, uint32_t* stack, uint16_t* image, int w, int h,
                                int searchtype, int patchtype, int shift, int progressId, float progressBase,
                                float progressSpan) {
  const int savedPm = g_SR.SRpm, savedPmt = g_SR.SRpmt, savedType = g_SR.patchtype, savedPmthm = g_SR.SRpmthm;
  const float savedPstp = g_SR.SRpstp, savedPdn = g_SR.SRpdn;
  const int la = ClampI(g_SR.SRpmal, 0, 3), ld = ClampI(g_SR.denoisealias, 0, 6),
            lq = ClampI(g_SR.qualityalias, 0, 5);
  const int M = 1 << la, D = 1 << ld, Q = 1 << lq;
  const int passShift = stack != nullptr ? shift : shift + lq + ld + la;
  g_srShortcutShift = stack != nullptr ? std::max(0, shift - ClampI(g_SR.multiexp, 0, 3)) : 0;
  const float passes = float(M * D * Q);
  uint32_t W = 0, H = 0;
  for (int a = 0; a < M; ++a) {
    g_SR.SRpmthm = a;
    methodTable = methodTables[a];
    MP_Log("=====> PatchMethodMetric Alias: %02d \r\n", a);
    for (int dn = 0; dn < D; ++dn) {
      g_SR.SRpdn = float(dn) * g_SR.SRpdnv / float(std::max(1, D - 1));
      MP_Log("=====> Denoise Alias: %02d -> SRpdn: %f \r\n", dn, double(g_SR.SRpdn));
      for (int q = 0; q < Q; ++q) {
        if (MP_UI_GetCancelRequest() != 0) continue;
        const int off = QualityOffset(q, Q, 4.25f);
        g_SR.SRpm = ClampI(savedPm + off, 1, 17);
        g_SR.SRpmt = ClampI(savedPmt + off, 1, 17);
        const float step = savedPstp + QualityStep(q, Q);
        g_SR.SRpstp = step < 0.05f ? 0.05f : (step > 1.0f ? 1.0f : step);
        g_SR.patchtype = ClampI(patchtype + QualityOffset(q, Q, 5.0f), 0, SR_PATCH_TYPES - 1);
        MP_Log("=====> Quality Alias: %02d -> SRpm: %02d - SRpmt: %02d - SRpstp: %f - patchtype: %02d \r\n", q,
               g_SR.SRpm, g_SR.SRpmt, double(g_SR.SRpstp), g_SR.patchtype);
        const int idx = (a * D + dn) * Q + q;
        CalcSuperResolution_doGammaPasses(it, m, build, image, w, h, searchtype, g_SR.patchtype, passShift,
                                          progressId, progressBase + progressSpan * float(idx) / passes,
                                          progressSpan * 0.88f / passes);
        if (stack != nullptr) {
          uint16_t* result = MP_SR_GetResultImage(&W, &H);
          AddToSRstack(result, stack, int(W), int(H));
        }
      }
    }
  }
  g_SR.SRpm = savedPm;
  g_SR.SRpmt = savedPmt;
  g_SR.SRpstp = savedPstp;
  g_SR.patchtype = savedType;
  g_SR.SRpdn = savedPdn;
  g_SR.SRpmthm = savedPmthm;
  methodTable = methodTables[ClampI(savedPmthm, 0, SR_METHOD_TABLES - 1)];
  g_srShortcutShift = 0;
}

void CalcSuperResolution_doGammaPasses(int it, int m, int build, uint16_t* image, int w, int h, int searchtype,
                                       int patchtype, int shift, int progressId, float progressBase,
                                       float progressSpan) {
  if (MP_UI_GetCancelRequest() != 0 || patchtype < 0 || patchtype >= SR_PATCH_TYPES) return;
  const SRPatchTypeValues v = MP_SR_PatchTypeValues(patchtype);
  const int G = g_SR.gammaalias;
  if (G == 1) {
    SuperResolution(it, m, build, searchtype, v.rows, v.typeValue, v.blend, image, w, h, shift, progressId,
                    progressBase, progressSpan);
    return;
  }
  if (!PowerOfTwoUpTo256(G)) return;
  const int L = Log2(G);
  float e[256];
  MP_SR_GammaExponents(G, e);
  for (int j = 0; j < G; ++j) MP_SR_CalcGammaTable(e[j], j, 0);

  // Mapped passes: each pass maps the unmapped image through its own curve,
  // and the unmapped image is put back at the end. Without memory for the
  // unmapped copy the curves are applied per block instead.
  const uint64_t bytes = w > 0 && h > 0 ? uint64_t(w) * uint64_t(h) * 6u : 0;
  uint16_t* unmapped =
      g_SR.gammaaliasps != 99 && image != nullptr && bytes > 0 ? MP_SR_EnsureGammaSource(bytes) : nullptr;
  if (unmapped == nullptr) {
    SuperResolutionGammas(it, m, 0, G - 1, build, searchtype, v.rows, v.typeValue, v.blend, image, w, h, L + shift,
                          progressId, progressBase, progressSpan);
    return;
  }
  MP_SR_CopyImageAlways(image, unmapped, w, h);
  const int every = g_SR.gammaaliasps >= 1 ? g_SR.gammaaliasps : 1;
  for (int j = 0; j < G; ++j) {
    MP_SR_MT_GammaImageFrom(unmapped, image, w, h, j);
    const int passBuild = build != 0 && j % every == 0 ? build : 0;
    SuperResolution(it, m, passBuild, searchtype, v.rows, v.typeValue, v.blend, image, w, h, L + shift, progressId,
                    progressBase + float(j) * progressSpan / float(G), progressSpan / float(G));
  }
  // Also after a cancel: the work image gets its own tones back.
  MP_SR_CopyImageAlways(unmapped, image, w, h);
}

int MP_SR_PackCount(int H, int E) {
  const int K = int(float(H) / float(64 * (E > 0 ? E : 1)));
  return K > 1 ? K : 1;
}

int MP_SR_TasksPerPack(int E, int64_t p) {
  int T = E;
  if (p > 1000000) T = 2 * E;
  if (p > 2000000) T = 4 * E;
  if (p > 4000000) T = 8 * E;
  if (p > 8000000) T = 16 * E;
  if (p > 16000000) T = 32 * E;
  if (p > 32000000) T = 64 * E;
  return T;
}

int MP_SR_GammaTasksPerPack(int E, int64_t p, int K) {
  int T = E;
  if (K < 1) K = 1;
  if (p > 250000) T = std::max(E, 2 * E / K);
  if (p > 500000) T = std::max(E, 4 * E / K);
  if (p > 1000000) T = std::max(E, 6 * E / K);
  if (p > 2000000) T = std::max(E, 8 * E / K);
  // A whole number of tasks per thread: the pack ends when its last task
  // does, so 9 tasks on 8 threads would take as long as 16. Each block's
  // result does not depend on which task computes it.
  return (T + E - 1) / E * E;
}

void SuperResolution(int it, int m, int build, int searchtype, int R, int typeValue, int P, uint16_t* image, int w,
                     int h, int shift, int progressId, float progressBase, float progressSpan) {
  LaunchPlan plan;
  if (!PrepareLaunch(it, m, build, R, typeValue, P, image, w, h, shift, progressId, progressBase, progressSpan,
                     &plan))
    return;
  const double start = MP_GetTicks();
  const int T = MP_SR_TasksPerPack(MP_UI_GetIdealThreadCount(), int64_t(w) * h);
  RunPacks(plan, MP_SR_MatchTaskFor(searchtype, g_SR.SRpds != 0, false), T, build, progressId, progressBase,
           progressSpan);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_CalcSuperResolutionPixel, ms);
  MP_Log("%11.4f ms SuperResolution (Thr: %d, Packs: %d) \r\n\r\n", ms, T, plan.packs);
}

void SuperResolutionGammas(int it, int m, int firstCurve, int lastCurve, int build, int searchtype, int R,
                           int typeValue, int P, uint16_t* image, int w, int h, int shift, int progressId,
                           float progressBase, float progressSpan) {
  LaunchPlan plan;
  if (!PrepareLaunch(it, m, build, R, typeValue, P, image, w, h, shift, progressId, progressBase, progressSpan,
                     &plan))
    return;
  // Curves outside the gamma bank would be read past its end.
  if (firstCurve < 0 || lastCurve >= SR_GAMMA_SLOTS || firstCurve > lastCurve) return;
  plan.job.firstCurve = firstCurve;
  plan.job.lastCurve = lastCurve;
  plan.job.curves = MP_SR_GammaSlotsSideBySide(firstCurve, lastCurve);
  plan.job.firstCurveEntries = MP_SR_GammaSlot(firstCurve);
  const double start = MP_GetTicks();
  const int64_t pixels = int64_t(w) * h;
  const int T = MP_SR_GammaTasksPerPack(MP_UI_GetIdealThreadCount(), pixels, plan.packs);
  RunPacks(plan, MP_SR_MatchTaskFor(searchtype, g_SR.SRpds != 0, true), T, build, progressId, progressBase,
           progressSpan);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_CalcSuperResolutionPixel, ms);
  MP_Log("%11.4f ms SuperResolution (Thr: %d, Packs: %d, %d/%d, PpT: %d) \r\n", ms, T, plan.packs, w, h,
         int(pixels / plan.packs / T));
}
