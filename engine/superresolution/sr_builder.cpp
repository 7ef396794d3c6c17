#include "superresolution/sr_builder.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/progress.h"
#include "superresolution/sr_classes.h"
#include "superresolution/sr_geometry.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchbodies.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_tables.h"
#include "superresolution/sr_timing.h"

int32_t patchQuotaTable[256];

namespace {

struct BuildArgs {
  int iteration;
  int rows;
  int typeValue;
  int blend;
  int w, h;
  int classShift;
  uint16_t* image;
  int progressId;
  float progressBase;
  float progressScale;
};

struct Picture {
  const uint16_t* pixels;
  int w, h;
};

// Progress after band b of a pass: base + perBand * (b + 1).
struct PassProgress {
  bool report;
  float base;
  float perBand;
};

// Where a pass writes: the global list, or thread list b for band b.
struct PassTarget {
  bool threaded;
  int bands;
};

// The passes of one source at its three levels.
struct LevelPlan {
  MP_TaskFunc body1;   // level-1 pass ("1/1")
  MP_TaskFunc body23;  // "1/2" and "1/4" passes
  int bands23;         // bands of the plain builder's "1/2" and "1/4" passes
  SRTimer listTimer;
  SRTimer scaleTimer;
  const char* log[3];
  int logIndex;  // slot or material number printed in the log lines; -1 none
  PassProgress progress1;
  // Threaded level-1 pass: one report after starting the last band.
  bool reportAfterStart;
  float afterStartValue;
};

inline bool ResultExists() { return MP_SR_GetResultImage(nullptr, nullptr) != nullptr; }

bool GlobalListReady(bool withQuota) {
  const PatchList& l = g_patchList;
  return MP_SR_PatchSlotCount() > 0 && l.patchLow && l.patchHigh && l.patchCount && l.patchClassKey &&
         l.patchClassMembers && (!withQuota || l.patchQuota);
}

int PatchThreads() {
  int S = g_SR.patchThreadCount;
  if (S > threadLists.threads) S = threadLists.threads;
  if (S > SR_MAX_PATCH_THREADS) S = SR_MAX_PATCH_THREADS;
  return S;
}

bool ThreadListsReady(int S) {
  return threadedPatchMemoryReady == 1 && S >= 1 && MP_SR_ThreadPatchSlotCount() > 0;
}

void LogStep(const char* format, double ms, int index) {
  if (index >= 0) MP_Log(format, ms, index);
  else MP_Log(format, ms);
}

// One pass: the stepping table for the lower-resolution width, the job
// record, one task per band. Returns false when the stepping table cannot
// be allocated, which ends the build.
bool RunPass(const BuildArgs& a, MP_TaskFunc body, Picture high, Picture low, int bands, PassTarget target,
             const PassProgress& progress, const LevelPlan* startReport) {
  const int lw = low.w, lh = low.h;
  std::unique_ptr<uint32_t[]> table(new (std::nothrow) uint32_t[size_t(lw > 1 ? lw : 1)]);
  if (!table) return false;
  SRPatchListJob job{};
  job.steppingCount = CreatePatchSteppingTable(table.get(), g_SR.SRpstm, lw, g_SR.SRpstp);
  job.steppingTable = table.get();
  job.listRows = a.rows;
  job.typeValue = a.typeValue;
  job.listBlend = a.blend;
  job.highWidth = high.w;
  job.highHeight = high.h;
  job.lowWidth = lw;
  job.lowHeight = lh;
  job.highImage = high.pixels;
  job.lowImage = low.pixels;
  job.perBandTarget = target.threaded;
  if (target.threaded) {
    for (int b = 0; b < bands && b < SR_MAX_PATCH_THREADS; ++b) job.target[b] = MP_SR_ThreadPatchTarget(b);
  } else {
    job.target[0] = MP_SR_GlobalPatchTarget();
  }
  if (bands < 1) bands = 1;
  if (target.threaded && bands > SR_MAX_PATCH_THREADS) bands = SR_MAX_PATCH_THREADS;
  // Every band is started, empty ones too: each owns its target list. The
  // tasks are started here rather than by the dispatcher because bands that
  // share the global list run one at a time with a report after each, and
  // the threaded pass reports between starting and waiting.
  MP_BandPlan plan;
  plan.total = uint32_t(lh - 1 > 0 ? lh - 1 : 0);
  plan.bands = bands;
  plan.startEmpty = true;
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_ForEachBand(plan, [&](const MP_Band& band) {
    tp.iFirstRow = band.first;
    tp.iEndRow = band.end;
    tp.iBand = band.index;
    MP_StartTask(body, &tp);
    if (!target.threaded) {
      MP_WaitForTasks();
      if (progress.report) ProgressUpdate(a.progressId, progress.base + progress.perBand * float(band.index + 1));
    }
  });
  if (target.threaded) {
    if (startReport && startReport->reportAfterStart) ProgressUpdate(a.progressId, startReport->afterStartValue);
    MP_WaitForTasks();
  }
  return true;
}

// The passes "1/1", "1/2" and "1/4" of a source whose level 1 exists.
bool RunLevels(const BuildArgs& a, Picture src, uint16_t* const* level, const LevelPlan& plan, PassTarget target,
               int bands1) {
  const int w1 = src.w / 2, h1 = src.h / 2;
  double start = MP_GetTicks();
  if (!RunPass(a, plan.body1, src, {level[0], w1, h1}, bands1, target, plan.progress1, &plan)) return false;
  double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(plan.listTimer, ms);
  LogStep(plan.log[0], ms, plan.logIndex);

  const PassProgress none{false, 0.0f, 0.0f};
  const int bands23 = target.threaded ? bands1 : plan.bands23;
  const int w2 = w1 / 2, h2 = h1 / 2;
  if (g_SR.SRpgpd >= 1 && level[1] != nullptr) {
    start = MP_GetTicks();
    MP_SR_MT_CreateScaledImage(float(w2), float(h2), float(w2), float(w1), float(h1), 0.0f, 0.0f, float(w1),
                               float(h1), level[0], level[1]);
    MP_SR_AddTime(plan.scaleTimer, MP_GetElapsedMs(start));
    start = MP_GetTicks();
    if (!RunPass(a, plan.body23, {level[0], w1, h1}, {level[1], w2, h2}, bands23, target, none, nullptr))
      return false;
    ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(plan.listTimer, ms);
    LogStep(plan.log[1], ms, plan.logIndex);
  }
  const int w3 = w2 / 2, h3 = h2 / 2;
  if (g_SR.SRpgpd >= 2 && level[1] != nullptr && level[2] != nullptr) {
    start = MP_GetTicks();
    MP_SR_MT_CreateScaledImage(float(w3), float(h3), float(w3), float(w2), float(h2), 0.0f, 0.0f, float(w2),
                               float(h2), level[1], level[2]);
    MP_SR_AddTime(plan.scaleTimer, MP_GetElapsedMs(start));
    start = MP_GetTicks();
    if (!RunPass(a, plan.body23, {level[1], w2, h2}, {level[2], w3, h3}, bands23, target, none, nullptr))
      return false;
    ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(plan.listTimer, ms);
    LogStep(plan.log[2], ms, plan.logIndex);
  }
  return true;
}

// The orientation of a picture the builder changes in place. Mirror and
// flip run to completion even under a cancel request, and the destructor
// puts the picture back whatever happened in between.
class Orientation {
 public:
  Orientation(uint16_t* pixels, int w, int h) : m_pixels(pixels), m_w(w), m_h(h) {}
  ~Orientation() { Restore(); }
  Orientation(const Orientation&) = delete;
  Orientation& operator=(const Orientation&) = delete;

  // Changes only what differs from the wanted state. Nothing is changed once
  // the build is cancelled: no pass would read the picture any more.
  void Reach(bool mirrored, bool flipped) {
    if (MP_UI_GetCancelRequest() != 0) return;
    if (mirrored != m_mirrored) {
      MP_SR_MirrorImageAlways(m_pixels, m_w, m_h);
      m_mirrored = !m_mirrored;
    }
    if (flipped != m_flipped) {
      MP_SR_FlipImageAlways(m_pixels, m_w, m_h);
      m_flipped = !m_flipped;
    }
  }
  void Restore() {
    if (m_mirrored) MP_SR_MirrorImageAlways(m_pixels, m_w, m_h);
    if (m_flipped) MP_SR_FlipImageAlways(m_pixels, m_w, m_h);
    m_mirrored = m_flipped = false;
  }

 private:
  uint16_t* m_pixels;
  int m_w, m_h;
  bool m_mirrored = false;
  bool m_flipped = false;
};

inline bool OrientationMirrors(int o) { return o == 1 || o == 3; }
inline bool OrientationFlips(int o) { return o == 2 || o == 3; }

// The threaded builder's order of orientations: reached one from the other.
inline bool ThreadedMirrors(int o) { return o == 1 || o == 2; }
inline bool ThreadedFlips(int o) { return o == 2 || o == 3; }

bool TrainSlotLoaded(int t) {
  const MP_SR_TrainSlot& s = MP_SR_TrainSlots[t];
  return s.pixels != nullptr && s.width > 0 && s.height > 0 && s.width <= 0x7FFFFFFFu && s.height <= 0x7FFFFFFFu;
}

int LoadedTrainSlots(int iteration) {
  if (iteration < 0) return 0;
  int n = 0;
  for (int t = 0; t < MP_SR_TRAIN_SLOTS; ++t)
    if (TrainSlotLoaded(t)) ++n;
  return n;
}

// A material texture usable as an RGB48 picture, or null pixels.
Picture Material(int k) {
  const int slot = SR_MATERIAL_FIRST_SLOT + k;
  auto* pixels = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  const int w = MP_UI_GetTextureWidth(slot), h = MP_UI_GetTextureHeight(slot);
  if (pixels == nullptr || w <= 0 || h <= 0 || MP_UI_GetTextureBytesPerPixel(slot) != 6) return {nullptr, 0, 0};
  return {pixels, w, h};
}

int SelectedMaterials() {
  int n = 0;
  for (int k = 0; k < SR_MATERIAL_COUNT; ++k)
    if (g_SR.materials & (1 << k)) ++n;
  return n;
}

// Quota of the global list's slots for the additional sources.
void SetQuota(int reflections) {
  const int64_t N = MP_SR_PatchSlotCount();
  PatchList& l = g_patchList;
  const int avg = g_SR.SRavg;
  const int divisor = 2 * (reflections > 1 ? reflections : 1);
  MP_ParallelBands(uint32_t(N), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t k = first; k < end; ++k) {
      const int c = int(l.patchCount[k] > 65535u ? 65535u : l.patchCount[k]);
      int q = c == 0 ? avg : (avg - c) / divisor;
      q = q < 0 ? 0 : (q > 65535 ? 65535 : q);
      l.patchQuota[k] = uint16_t(q);
    }
  });
}

void ClearGlobalCounts() {
  const double start = MP_GetTicks();
  const int64_t N = MP_SR_PatchSlotCount();
  if (g_patchList.patchCount != nullptr && N > 0)
    std::memset(g_patchList.patchCount, 0, size_t(N) * sizeof(uint32_t));
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_ClearPatchMemory, ms);
  MP_Log("%11.4f ms Clear Patch Memory\r\n", ms);
  g_patchList.solidCount = 0;
  g_patchList.membersInOrder = false;
}

constexpr const char* kMainLogs[3] = {"%11.4f ms Create Patchlist (1/1 Image)\r\n",
                                      "%11.4f ms Create Patchlist (1/2 Image) \r\n",
                                      "%11.4f ms Create Patchlist (1/4 Image) \r\n"};
constexpr const char* kThreadedMainLogs[3] = {"%11.4f ms Create Threaded Patchlists (1/1 image)\r\n",
                                              "%11.4f ms Create Threaded Patchlists (1/2 image)\r\n",
                                              "%11.4f ms Create Threaded Patchlists (1/4 image)\r\n"};
constexpr const char* kBaseLogs[3] = {"%11.4f ms Add to Patchlist (1/1 Base as Train) \r\n",
                                      "%11.4f ms Add to Patchlist (1/2 Base as Train) \r\n",
                                      "%11.4f ms Add to Patchlist (1/4 Base as Train) \r\n"};
constexpr const char* kTrainLogs[3] = {"%11.4f ms Add to Patchlist (1/1 TrainImage: %d) \r\n",
                                       "%11.4f ms Add to Patchlist (1/2 TrainImage: %d) \r\n",
                                       "%11.4f ms Add to Patchlist (1/4 TrainImage: %d) \r\n"};
constexpr const char* kMaterialLogs[3] = {"%11.4f ms Add to Patchlist (1/1 Material: %d) \r\n",
                                          "%11.4f ms Add to Patchlist (1/2 Material: %d) \r\n",
                                          "%11.4f ms Add to Patchlist (1/4 Material: %d) \r\n"};

LevelPlan Plan(MP_TaskFunc body1, MP_TaskFunc body23, int bands23, SRTimer listTimer, SRTimer scaleTimer,
               const char* const logs[3], int logIndex) {
  LevelPlan p{};
  p.body1 = body1;
  p.body23 = body23;
  p.bands23 = bands23;
  p.listTimer = listTimer;
  p.scaleTimer = scaleTimer;
  for (int i = 0; i < 3; ++i) p.log[i] = logs[i];
  p.logIndex = logIndex;
  return p;
}

// Keeps SRavg at the thread share for the threaded build and puts the
// entry value back on every exit.
class AverageShare {
 public:
  explicit AverageShare(int threads) : m_saved(g_SR.SRavg) {
    const int share = g_SR.SRavg / (threads > 0 ? threads : 1);
    g_SR.SRavg = share > 1 ? share : 1;
  }
  ~AverageShare() { g_SR.SRavg = m_saved; }
  AverageShare(const AverageShare&) = delete;
  AverageShare& operator=(const AverageShare&) = delete;

 private:
  int m_saved;
};

struct MergeJob {
  int threads;
};

}  // namespace

// ---- Plain builder ----

void MP_SR_CreatePatchlist(int iteration, int rows, int typeValue, int blend, int w, int h, int classShift,
                           uint16_t* image, int progressId, float progressBase, float progressScale) {
  const BuildArgs a{iteration, rows,       typeValue,    blend,        w, h, classShift,
                    image,     progressId, progressBase, progressScale};
  const int E = MP_UI_GetIdealThreadCount();
  const PassTarget global{false, E};

  ClearGlobalCounts();
  const int T = LoadedTrainSlots(iteration);
  MP_SR_CreateScaledBase(uint32_t(w), uint32_t(h), w / 2, h / 2, image);

  // The main list: the working image and its levels.
  if (image != nullptr && scaledBase.level[0] != nullptr && ResultExists() && GlobalListReady(false)) {
    LevelPlan plan = Plan(&MP_SR_CreatePatchListWorker, &MP_SR_CreatePatchListWorker, E, SR_T_CreateMainPatchlist,
                          SR_T_CreateScaledBase, kMainLogs, -1);
    plan.progress1 = {true, progressBase, progressScale * (0.25f / float(T + 1)) / float(E)};
    ProgressUpdate(progressId, progressBase);
    if (!RunLevels(a, {image, w, h}, scaledBase.level, plan, global, E)) return;
  }

  // The render's source picture as training material.
  if (g_SR.renderSource != nullptr && g_SR.renderSourceWidth > 0 && g_SR.renderSourceHeight > 0) {
    const int reflections = g_SR.SRrefl;
    const Picture src{g_SR.renderSource, g_SR.renderSourceWidth, g_SR.renderSourceHeight};
    for (int o = 0; o < reflections; ++o) {
      if (o == 0 && iteration == 0) continue;  // already the working image
      Orientation orient(g_SR.renderSource, src.w, src.h);
      orient.Reach(OrientationMirrors(o), OrientationFlips(o));
      MP_SR_CreateScaledBaseTrain(uint32_t(src.w), uint32_t(src.h), src.w / 2, src.h / 2, src.pixels);
      if (scaledBaseTrain.level[0] != nullptr && ResultExists() && GlobalListReady(true)) {
        SetQuota(reflections);
        const LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_CreatePatchListWorker, E,
                                    SR_T_BaseAsTrainToPatchlist, SR_T_CreateScaledBase, kBaseLogs, -1);
        if (!RunLevels(a, src, scaledBaseTrain.level, plan, global, E)) return;
      }
    }
  }

  const int reflections = g_SR.SRrefl > 1 ? g_SR.SRrefl : 1;
  // Training images.
  if (iteration >= 0) {
    int pass = 0;
    for (int t = 0; t < MP_SR_TRAIN_SLOTS; ++t) {
      if (!TrainSlotLoaded(t)) continue;
      MP_SR_TrainSlot& slot = MP_SR_TrainSlots[t];
      const Picture src{slot.pixels, int(slot.width), int(slot.height)};
      for (int o = 0; o < reflections; ++o, ++pass) {
        Orientation orient(slot.pixels, src.w, src.h);
        orient.Reach(OrientationMirrors(o), OrientationFlips(o));
        MP_SR_CreateScaledTrainImage(t, slot.width, slot.height, src.w / 2, src.h / 2, src.pixels);
        if (MP_SR_ScaledTrain[t][0] != nullptr && ResultExists() && GlobalListReady(true)) {
          SetQuota(reflections);
          LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_CreatePatchListWorker, E,
                                SR_T_TrainimagesToPatchlist, SR_T_CreateScaledTrainImages, kTrainLogs, t);
          plan.progress1 = {o == reflections - 1,
                            progressBase + progressScale * 0.25f * float(pass + 1) / float(T + 1),
                            progressScale * (0.25f / float(T + 1)) / float(E)};
          if (!RunLevels(a, src, MP_SR_ScaledTrain[t], plan, global, E)) return;
        }
      }
    }
  }

  // Materials.
  if (iteration >= 0) {
    const int M = SelectedMaterials();
    int pass = 0;
    for (int k = 0; k < SR_MATERIAL_COUNT; ++k) {
      if (!(g_SR.materials & (1 << k))) continue;
      const Picture src = Material(k);
      if (src.pixels == nullptr) continue;
      for (int o = 0; o < reflections; ++o, ++pass) {
        Orientation orient(const_cast<uint16_t*>(src.pixels), src.w, src.h);
        orient.Reach(OrientationMirrors(o), OrientationFlips(o));
        MP_SR_CreateScaledMaterial(uint32_t(src.w), uint32_t(src.h), src.w / 2, src.h / 2, src.pixels);
        if (scaledMaterial.level[0] != nullptr && ResultExists() && GlobalListReady(true)) {
          SetQuota(reflections);
          LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_AddToPatchListWorker, g_SR.patchThreadCount,
                                SR_T_MaterialsToPatchlist, SR_T_CreateScaledMaterials, kMaterialLogs, k);
          plan.progress1 = {o == reflections - 1,
                            progressBase + progressScale * 0.25f * float(pass + 1) / float(M + 1),
                            progressScale * (0.25f / float(M + 1)) / float(E)};
          if (!RunLevels(a, src, scaledMaterial.level, plan, global, E)) return;
        }
      }
    }
  }

  MP_SR_CreatePatchClasses(uint32_t(classShift));
}

// ---- Threaded builder ----

void MP_SR_PreparePatchlistWorker(TaskFuncParams p) {
  const int t = int(p.iBand);
  uint16_t* quota = threadLists.patchQuota[t];
  const uint32_t* count = threadLists.patchCount[t];
  if (quota == nullptr || count == nullptr) return;
  for (uint32_t k = p.iFirstRow; k < p.iEndRow; ++k) {
    const uint32_t c = count[k] < 255u ? count[k] : 255u;
    quota[k] = uint16_t(patchQuotaTable[c]);
  }
}

void MP_SR_PreparePatchlist() {
  const double start = MP_GetTicks();
  const int S = PatchThreads();
  const int E = MP_UI_GetIdealThreadCount();
  const int64_t N = MP_SR_ThreadPatchSlotCount();
  // One list after the other, each in E bands (empty bands too). Started
  // here because the band index names the thread list, not the band.
  MP_BandPlan plan;
  plan.total = uint32_t(N);
  plan.bands = E;
  plan.startEmpty = true;
  TaskFuncParams tp{};
  for (int t = 0; t < S; ++t) {
    tp.iBand = uint32_t(t);
    MP_ForEachBand(plan, [&](const MP_Band& band) {
      tp.iFirstRow = band.first;
      tp.iEndRow = band.end;
      MP_StartTask(&MP_SR_PreparePatchlistWorker, &tp);
    });
    MP_WaitForTasks();
  }
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_PreparePatchlist, ms);
  MP_Log("%11.4f ms Prepare Patchlist \r\n", ms);
}

void MP_SR_MergeThreadedPatchlistsWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const MergeJob*>(p.pJob);
  PatchList& g = g_patchList;
  for (uint32_t k = p.iFirstRow; k < p.iEndRow; ++k) {
    int t0 = -1;
    for (int t = 0; t < job.threads; ++t) {
      if (threadLists.patchCount[t][k] > 0) {
        t0 = t;
        break;
      }
    }
    if (t0 < 0) continue;  // stays empty: the global count was cleared
    std::memcpy(g.patchLow + int64_t(k) * 4, threadLists.patchLow[t0] + int64_t(k) * 4, 8);
    g.patchClassKey[k] = threadLists.patchClassKey[t0][k];
    uint16_t sum[4] = {0, 0, 0, 0};
    uint32_t count = 0;
    for (int t = t0; t < job.threads; ++t) {
      const uint32_t c = threadLists.patchCount[t][k];
      if (c == 0) continue;
      const uint16_t* h = threadLists.patchHigh[t] + int64_t(k) * 4;
      for (int j = 0; j < 4; ++j) sum[j] = uint16_t(sum[j] + h[j]);
      count += c;
    }
    std::memcpy(g.patchHigh + int64_t(k) * 4, sum, 8);
    g.patchCount[k] = count;
  }
}

void MP_SR_CreateThreadedPatchlists(int iteration, int rows, int typeValue, int blend, int w, int h,
                                    int classShift, uint16_t* image, int progressId, float progressBase,
                                    float progressScale) {
  const BuildArgs a{iteration, rows,       typeValue,    blend,        w, h, classShift,
                    image,     progressId, progressBase, progressScale};
  const int E = MP_UI_GetIdealThreadCount();
  const int S = PatchThreads();
  const PassTarget threaded{true, S};
  const bool threadsReady = ThreadListsReady(S);

  // 1. Thread share of SRavg and the quota table.
  AverageShare share(S);
  {
    const int q = g_SR.SRavg < 255 ? g_SR.SRavg : 255;
    const int reflections = g_SR.SRrefl > 1 ? g_SR.SRrefl : 1;
    patchQuotaTable[0] = q;
    for (int i = 1; i < 256; ++i) {
      if (i > q) patchQuotaTable[i] = 0;
      else patchQuotaTable[i] = g_SR.SRpapr != 0 ? (q - i) / (2 * reflections) : q - i;
    }
  }

  // 2. Clear the global and the thread counts.
  ClearGlobalCounts();
  if (threadsReady) {
    const double start = MP_GetTicks();
    MP_SR_ClearThreadedPatchCounts();
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_ClearThreadedPatchMemory, ms);
    MP_Log("%11.4f ms Clear Threaded Patch Memory\r\n", ms);
  }

  // 3.
  const int T = LoadedTrainSlots(iteration);
  MP_SR_CreateScaledBase(uint32_t(w), uint32_t(h), w / 2, h / 2, image);

  // 4. Main list.
  if (threadsReady && image != nullptr && scaledBase.level[0] != nullptr && ResultExists() &&
      GlobalListReady(false)) {
    LevelPlan plan = Plan(&MP_SR_CreatePatchListWorker, &MP_SR_CreatePatchListWorker, S, SR_T_CreateMainPatchlist,
                          SR_T_CreateScaledBase, kThreadedMainLogs, -1);
    plan.reportAfterStart = true;
    plan.afterStartValue = progressBase + progressScale * 0.25f / float(T + 1);
    if (!RunLevels(a, {image, w, h}, scaledBase.level, plan, threaded, S)) return;
  }

  // 5. Additional sources.
  bool prepared = false;
  // Runs the orientations of one additional source; false ends the build.
  auto addSource = [&](uint16_t* pixels, int sw, int sh, int reflections, bool skipFirst, uint16_t* const* level,
                       auto&& makeLevel1, LevelPlan plan, auto&& afterPass) -> bool {
    Orientation orient(pixels, sw, sh);
    for (int o = 0; o < reflections; ++o) {
      if (o == 0 && skipFirst) continue;
      if (g_SR.SRrskp == 1) {
        const int type = g_SR.patchtype;
        const bool evenW = (sw % 2) == 0, evenH = (sh % 2) == 0;
        if (o == 1 && type >= 10 && evenW) continue;
        if (o == 2 && type >= 20 && evenW && evenH) continue;
        if (o == 3 && type >= 10 && evenH) continue;
      }
      orient.Reach(ThreadedMirrors(o), ThreadedFlips(o));
      makeLevel1();
      if (!threadsReady || level[0] == nullptr || !ResultExists() || !GlobalListReady(true)) continue;
      if (g_SR.SRpapr != 0 || !prepared) {
        MP_SR_PreparePatchlist();
        prepared = true;
      }
      if (!RunLevels(a, {pixels, sw, sh}, level, plan, threaded, S)) return false;
      afterPass();
    }
    return true;  // the orientation is undone here
  };

  if (g_SR.renderSource != nullptr && g_SR.renderSourceWidth > 0 && g_SR.renderSourceHeight > 0) {
    uint16_t* px = g_SR.renderSource;
    const int sw = g_SR.renderSourceWidth, sh = g_SR.renderSourceHeight;
    const LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_AddToPatchListWorker, S,
                                SR_T_BaseAsTrainToPatchlist, SR_T_CreateScaledBase, kBaseLogs, -1);
    if (!addSource(
            px, sw, sh, g_SR.SRrefl, iteration == 0, scaledBaseTrain.level,
            [&] { MP_SR_CreateScaledBaseTrain(uint32_t(sw), uint32_t(sh), sw / 2, sh / 2, px); }, plan, [] {}))
      return;
  }

  const int reflections = g_SR.SRrefl > 1 ? g_SR.SRrefl : 1;
  if (iteration >= 0) {
    int done = 0;
    for (int t = 0; t < MP_SR_TRAIN_SLOTS; ++t) {
      if (!TrainSlotLoaded(t)) continue;
      MP_SR_TrainSlot& slot = MP_SR_TrainSlots[t];
      const int sw = int(slot.width), sh = int(slot.height);
      const LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_AddToPatchListWorker, S,
                                  SR_T_TrainimagesToPatchlist, SR_T_CreateScaledTrainImages, kTrainLogs, t);
      auto report = [&] {
        ++done;
        const float c = float(1 + done);
        ProgressUpdate(progressId,
                       progressBase + progressScale * 0.25f * (c + float(S + 1) / float(E)) / float(T + 1));
      };
      if (!addSource(
              slot.pixels, sw, sh, reflections, false, MP_SR_ScaledTrain[t],
              [&] { MP_SR_CreateScaledTrainImage(t, slot.width, slot.height, sw / 2, sh / 2, slot.pixels); }, plan,
              report))
        return;
    }
  }

  if (iteration >= 0) {
    const int M = SelectedMaterials();
    int done = 0;
    for (int k = 0; k < SR_MATERIAL_COUNT; ++k) {
      if (!(g_SR.materials & (1 << k))) continue;
      const Picture src = Material(k);
      if (src.pixels == nullptr) continue;
      auto* px = const_cast<uint16_t*>(src.pixels);
      const LevelPlan plan = Plan(&MP_SR_AddToPatchListWorker, &MP_SR_AddToPatchListWorker, S,
                                  SR_T_MaterialsToPatchlist, SR_T_CreateScaledMaterials, kMaterialLogs, k);
      auto report = [&] {
        ++done;
        const float c = float(1 + done);
        ProgressUpdate(progressId,
                       progressBase + progressScale * 0.25f * (c + float(S + 1) / float(E)) / float(M + 1));
      };
      if (!addSource(
              px, src.w, src.h, reflections, false, scaledMaterial.level,
              [&] { MP_SR_CreateScaledMaterial(uint32_t(src.w), uint32_t(src.h), src.w / 2, src.h / 2, px); },
              plan, report))
        return;
    }
  }

  // 6. Merge the thread lists into the global list.
  if (threadsReady && GlobalListReady(false)) {
    const double start = MP_GetTicks();
    const int64_t N = MP_SR_PatchSlotCount();
    const int64_t pixels = int64_t(w) * int64_t(h);
    int nb = E;
    if (pixels >= 3686400) nb = 3 * E;
    if (pixels >= 8294400) nb = 5 * E;
    if (pixels >= 18662400) nb = 7 * E;
    MergeJob job{S};
    TaskFuncParams tp{};
    tp.pJob = &job;
    MP_DispatchBands(&MP_SR_MergeThreadedPatchlistsWorker, tp, uint32_t(N), nb);
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_MergeThreadedPatchlists, ms);
    MP_Log("%11.4f ms Merge Threaded Patchlists (thr: %d) \r\n", ms, nb);
  }

  // 7.
  MP_SR_CreatePatchClasses(uint32_t(classShift));
  // 8. SRavg is put back by `share`.
}
