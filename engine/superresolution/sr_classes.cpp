#include "superresolution/sr_classes.h"

#include <cstring>

#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_timing.h"

namespace {

struct ClassJob {
  PatchList* list;
  int64_t allocatedSlots;  // N
  uint32_t shift;          // s
  int64_t solid;           // N'
  uint32_t parts;          // task count of the current sub-step
};

// Fields of one solid-patch task: bit 0 class keys, bits 1-4 low values
// 0-3, bits 5-8 high values 0-3; one row per task count.
constexpr uint16_t kSolidFields2[2] = {0x01F, 0x1E0};
constexpr uint16_t kSolidFields5[5] = {0x001, 0x006, 0x018, 0x060, 0x180};
constexpr uint16_t kSolidFields9[9] = {0x001, 0x002, 0x004, 0x008, 0x010, 0x020, 0x040, 0x080, 0x100};

inline uint16_t MeanAnswer(uint16_t sum, uint32_t count, uint32_t shift) {
  return uint16_t((uint64_t(sum) << 8) / (uint64_t(count) << shift));
}

inline void CompactSlot(PatchList& l, int64_t i, int64_t k, uint32_t shift, uint16_t fields) {
  const uint32_t count = l.patchCount[k];
  if (fields & 1) l.patchClassKey[i] = l.patchClassKey[k];
  for (int j = 0; j < 4; ++j) {
    if (fields & (2u << j)) l.patchLow[i * 4 + j] = uint16_t(l.patchLow[k * 4 + j] >> 8);
    if (fields & (32u << j)) l.patchHigh[i * 4 + j] = MeanAnswer(l.patchHigh[k * 4 + j], count, shift);
  }
}

void CollectMembers(const ClassJob& job, uint32_t firstClass, uint32_t endClass) {
  PatchList& l = *job.list;
  const uint32_t M = uint32_t(l.maxPerClass);
  for (int64_t i = 0; i < job.solid; ++i) {
    const uint32_t c = MP_SR_PatchClass(l.patchClassKey[i]);
    if (c < firstClass || c >= endClass) continue;
    if (l.classCount[c] + 1 < M) {
      l.patchClassMembers[int64_t(c) * M + l.classCount[c]] = uint32_t(i);
      l.classCount[c] += 1;
    }
  }
}

// One task per solid-patch field: the band index picks the field.
void StartFieldParts(ClassJob& job, uint32_t parts) {
  job.parts = parts;
  TaskFuncParams tp{};
  tp.pJob = &job;
  tp.iUserA = parts;
  MP_DispatchBands(&MP_SR_SolidPatchesWorker, tp, parts, int(parts));
}

// Task t of `parts` owns the classes [(t * C) / parts, ((t + 1) * C) / parts);
// every task is started, empty ones too.
void StartClassParts(MP_TaskFunc worker, ClassJob& job, uint32_t parts) {
  job.parts = parts;
  TaskFuncParams tp{};
  tp.pJob = &job;
  tp.iUserA = parts;
  MP_BandPlan plan;
  plan.total = SR_CLASS_COUNT;
  plan.bands = int(parts);
  plan.rule = MP_BandRule::Integer;
  plan.startEmpty = true;
  MP_DispatchPlan(worker, tp, plan);
}

}  // namespace

const uint8_t* MP_SR_PackLowBytes(const uint16_t* low, uint32_t n, uint8_t* into) {
  uint16_t any = 0;
  for (size_t i = 0; i < size_t(n) * 4; ++i) {
    any |= low[i];
    into[i] = uint8_t(low[i] ^ SR_LOW_BYTE_FLIP);
  }
  return any < 256 ? into : nullptr;
}

int MP_SR_ClassTaskCount(int threads, int solidCount) {
  int t = threads;
  if (t > 48 && solidCount < 360000) t = 48;
  if (t > 32 && solidCount < 240000) t = 32;
  if (t > 16 && solidCount < 120000) t = 16;
  return t < 1 ? 1 : t;
}

void MP_SR_SolidPatchesWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const ClassJob*>(p.pJob);
  const uint16_t* table = job.parts == 2 ? kSolidFields2 : (job.parts == 5 ? kSolidFields5 : kSolidFields9);
  const uint16_t fields = table[p.iBand];
  PatchList& l = *job.list;
  for (int64_t i = 0; i < job.solid; ++i) CompactSlot(l, i, l.solidList[i], job.shift, fields);
}

void MP_SR_ClassMembersWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const ClassJob*>(p.pJob);
  CollectMembers(job, p.iFirstRow, p.iEndRow);
}

void MP_SR_LinearIndexWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const ClassJob*>(p.pJob);
  PatchList& l = *job.list;
  for (uint32_t c = p.iFirstRow; c < p.iEndRow; ++c) {
    uint32_t next = l.linearStart[c];
    const uint32_t* members = l.patchClassMembers + l.classStart[c];
    for (uint32_t j = 0; j < l.classCount[c]; ++j) {
      const uint32_t m = members[j];
      if (int64_t(m) < job.solid) l.linearIndex[m] = next++;
    }
  }
}

void MP_SR_RenumberClassMembersWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const ClassJob*>(p.pJob);
  PatchList& l = *job.list;
  for (uint32_t c = p.iFirstRow; c < p.iEndRow; ++c) {
    uint32_t* members = l.patchClassMembers + l.classStart[c];
    for (uint32_t j = 0; j < l.classCount[c]; ++j) members[j] = l.linearStart[c] + j;
  }
}

void MP_SR_LinearizePatchesWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const ClassJob*>(p.pJob);
  PatchList& l = *job.list;
  for (int64_t i = p.iFirstRow; i < int64_t(p.iEndRow); ++i) {
    const uint32_t j = l.linearIndex[i];
    if (int64_t(j) >= job.solid) continue;  // a patch that no class kept
    std::memcpy(l.lowCopy + int64_t(j) * 4, l.patchLow + i * 4, 8);
    std::memcpy(l.highCopy + int64_t(j) * 4, l.patchHigh + i * 4, 8);
  }
}

void MP_SR_CreatePatchClasses(uint32_t shift) {
  PatchList& l = g_patchList;
  l.membersInOrder = false;
  if (l.patchLow == nullptr) return;
  const int T0 = MP_UI_GetIdealThreadCount();
  ClassJob job{&l, MP_SR_PatchSlotCount(), shift, l.solidCount, 0};
  const bool listArrays = l.patchHigh != nullptr && l.patchCount != nullptr && l.patchClassKey != nullptr &&
                          l.patchClassMembers != nullptr;

  // 1. Solid patches: the occupied slots in ascending order, compacted in place.
  if (listArrays && l.solidList != nullptr) {
    const double start = MP_GetTicks();
    int64_t n = 0;
    if (T0 == 1) {
      for (int64_t k = 0; k < job.allocatedSlots; ++k)
        if (l.patchCount[k] > 0) CompactSlot(l, n++, k, shift, 0x1FF);
      job.solid = n;
    } else {
      for (int64_t k = 0; k < job.allocatedSlots; ++k)
        if (l.patchCount[k] > 0) l.solidList[n++] = uint32_t(k);
      job.solid = n;
      StartFieldParts(job, T0 >= 8 ? 9 : (T0 >= 4 ? 5 : 2));
    }
    l.solidCount = int32_t(n);
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_SolidPatches, ms);
    MP_Log("%11.4f ms Solid Patches - %d/%d\r\n", ms, l.solidCount, int(job.allocatedSlots));
  }
  job.solid = l.solidCount;
  if (!listArrays) return;

  // 2. Classes: members of each class in ascending solid index, at most M - 1.
  {
    const double start = MP_GetTicks();
    std::memset(l.classCount, 0, sizeof l.classCount);
    int tasks = 1;
    if (T0 == 1) {
      CollectMembers(job, 0, SR_CLASS_COUNT);
    } else {
      tasks = MP_SR_ClassTaskCount(T0, l.solidCount);
      StartClassParts(&MP_SR_ClassMembersWorker, job, uint32_t(tasks));
    }
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_CreatePatchClasses, ms);
    MP_Log("%11.4f ms Create Patchclasses (patchcount: %d - maxperclass: %d - thr: %d) \r\n", ms, l.solidCount,
           l.maxPerClass, tasks);
  }

  // 3. One dense member list, class after class.
  uint32_t total = 0;
  {
    const double start = MP_GetTicks();
    const int64_t M = l.maxPerClass;
    for (int c = 0; c < SR_CLASS_COUNT; ++c) {
      l.classStart[c] = total;
      std::memmove(l.patchClassMembers + total, l.patchClassMembers + c * M,
                   size_t(l.classCount[c]) * sizeof(uint32_t));
      total += l.classCount[c];
    }
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_SolidPatchClasses, ms);
    MP_Log("%11.4f ms Solid Patchclass List\r\n", ms);
  }

  // 4. Linearise: patches reordered into class order, members renumbered.
  if (l.lowCopy == nullptr || l.highCopy == nullptr || l.linearIndex == nullptr || l.linearStart == nullptr)
    return;
  const double start = MP_GetTicks();
  // Patches dropped from full classes take no position.
  std::memset(l.linearIndex, 0xFF, size_t(job.solid) * sizeof(uint32_t));
  int T3 = 1;
  if (T0 == 1) {
    uint32_t n = 0;
    for (int c = 0; c < SR_CLASS_COUNT; ++c) {
      uint32_t* members = l.patchClassMembers + l.classStart[c];
      for (uint32_t j = 0; j < l.classCount[c]; ++j) l.linearIndex[members[j]] = n++;
    }
    for (int c = 0; c < SR_CLASS_COUNT; ++c) {
      uint32_t* members = l.patchClassMembers + l.classStart[c];
      for (uint32_t j = 0; j < l.classCount[c]; ++j) members[j] = l.classStart[c] + j;
    }
  } else {
    uint32_t sum = 0;
    for (int c = 0; c < SR_CLASS_COUNT; ++c) {
      l.linearStart[c] = sum;
      sum += l.classCount[c];
    }
    const uint32_t T2 = uint32_t(T0 < 16 ? T0 : 16);
    StartClassParts(&MP_SR_LinearIndexWorker, job, T2);
    StartClassParts(&MP_SR_RenumberClassMembersWorker, job, T2);
    T3 = MP_SR_ClassTaskCount(T0, l.solidCount);
  }
  {
    TaskFuncParams tp{};
    tp.pJob = &job;
    MP_DispatchBands(&MP_SR_LinearizePatchesWorker, tp, uint32_t(job.solid), T3);
  }
  // Only the patches that a class kept hold class-ordered copies.
  std::memcpy(l.patchLow, l.lowCopy, size_t(total) * 8);
  std::memcpy(l.patchHigh, l.highCopy, size_t(total) * 8);
  // The copy is free now: it takes the byte form of the low values.
  l.lowBytes = MP_SR_PackLowBytes(l.patchLow, total, reinterpret_cast<uint8_t*>(l.lowCopy));
  l.membersInOrder = true;
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_LinearizePatchclassList, ms);
  MP_Log("%11.4f ms Linearize Patchclass List\r\n", ms);
}
