// SR classes test: empty list has no solid patches and no classes; mean answer and compaction; full
// class keeps its first members and dropped patches overwrite nothing; single threaded and task
// forms agree. SR class task count: lowered for small lists.
#include "superresolution/sr_classes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_settings.h"

namespace {

struct Slot {
  uint32_t key, count, classKey;
  uint16_t low[4], high[4];
};

// What the class step leaves, for comparisons.
struct Snapshot {
  int32_t solid;
  std::vector<uint16_t> low, high;
  std::vector<uint32_t> classCount, classStart, members;
  bool operator==(const Snapshot&) const = default;
};

class SRClassesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MP_SR_ResetSettings();
    MP_SR_AllocPatchMemory();
  }
  static void TearDownTestSuite() {
    MP_SR_FreePatchMemory();
    MP_SR_ResetSettings();
  }
  void SetUp() override {
    ASSERT_NE(g_patchList.patchLow, nullptr);
    saved = MP_UI_GetIdealThreadCount();
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    std::memset(g_patchList.patchCount, 0, size_t(g_patchList.allocatedSlots) * 4);
  }
  void TearDown() override {
    MP_SetEngineThreadCount(saved);
    MP_UI_SetLogging(logging);
  }

  static void Fill(const std::vector<Slot>& slots) {
    PatchList& l = g_patchList;
    std::memset(l.patchCount, 0, size_t(l.allocatedSlots) * 4);
    for (const Slot& s : slots) {
      l.patchCount[s.key] = s.count;
      l.patchClassKey[s.key] = s.classKey;
      std::memcpy(l.patchLow + size_t(s.key) * 4, s.low, 8);
      std::memcpy(l.patchHigh + size_t(s.key) * 4, s.high, 8);
    }
  }

  static Snapshot Take() {
    const PatchList& l = g_patchList;
    Snapshot s;
    s.solid = l.solidCount;
    uint32_t total = 0;
    for (uint32_t c : l.classCount) total += c;
    s.low.assign(l.patchLow, l.patchLow + size_t(total) * 4);
    s.high.assign(l.patchHigh, l.patchHigh + size_t(total) * 4);
    s.classCount.assign(l.classCount, l.classCount + SR_CLASS_COUNT);
    s.classStart.assign(l.classStart, l.classStart + SR_CLASS_COUNT);
    s.members.assign(l.patchClassMembers, l.patchClassMembers + total);
    return s;
  }

  // A list with many classes, one of them overfull.
  static std::vector<Slot> SampleList() {
    std::vector<Slot> slots;
    uint32_t h = 12345;
    std::vector<bool> used(1u << 20, false);
    for (int i = 0; i < 40000; ++i) {
      h = h * 1664525u + 1013904223u;
      const uint32_t key = (h >> 8) & 0xFFFFFu;
      if (used[key]) continue;
      used[key] = true;
      Slot s{};
      s.key = key;
      s.count = 1 + uint32_t(i % 5);
      s.classKey = i < 2500 ? 20u : (h >> 3) & 0xFFFFu;
      for (int j = 0; j < 4; ++j) {
        s.low[j] = uint16_t((h >> (j * 4)) & 0xFFFF);
        s.high[j] = uint16_t(((h >> j) % 256) * s.count);
      }
      slots.push_back(s);
    }
    return slots;
  }

  int saved = 1;
  int logging = 1;
};

}  // namespace

TEST_F(SRClassesTest, EmptyListHasNoSolidPatchesAndNoClasses) {
  MP_SetEngineThreadCount(4);
  Fill({});
  MP_SR_CreatePatchClasses(0);
  EXPECT_EQ(g_patchList.solidCount, 0);
  for (uint32_t c : g_patchList.classCount) ASSERT_EQ(c, 0u);
}

TEST_F(SRClassesTest, MeanAnswerAndCompaction) {
  for (int threads : {1, 4}) {
    MP_SetEngineThreadCount(threads);
    // Two patches in one slot with answer sums 100 and 101 at position 0, s = 0.
    Slot a{77, 2, 4 * 300, {0x1234, 0x5678, 0x9ABC, 0xDEF0}, {201, 2 * 255, 0, 10}};
    Slot b{5, 1, 4 * 7, {0xFF00, 0, 0, 0}, {255, 0, 0, 0}};
    Fill({a, b});
    MP_SR_CreatePatchClasses(0);
    ASSERT_EQ(g_patchList.solidCount, 2);
    // Class 7 (slot 5) comes before class 300 (slot 77).
    EXPECT_EQ(g_patchList.classCount[7], 1u);
    EXPECT_EQ(g_patchList.classStart[300], 1u);
    EXPECT_EQ(g_patchList.patchLow[0], 0xFF);
    EXPECT_EQ(g_patchList.patchHigh[0], 255 * 256);
    EXPECT_EQ(g_patchList.patchLow[4 + 1], 0x56);
    EXPECT_EQ(g_patchList.patchHigh[4 + 0], 25728);  // (201 << 8) / 2
    EXPECT_EQ(g_patchList.patchHigh[4 + 1], 255 * 256);
    EXPECT_EQ(g_patchList.patchClassMembers[1], 1u);
    // s = 2 divides by four more.
    Fill({a, b});
    MP_SR_CreatePatchClasses(2);
    EXPECT_EQ(g_patchList.patchHigh[4 + 0], 25728 / 4);
  }
}

TEST_F(SRClassesTest, FullClassKeepsItsFirstMembersAndDroppedPatchesOverwriteNothing) {
  const uint32_t M = uint32_t(g_patchList.maxPerClass);
  ASSERT_EQ(M, 1024u);
  for (int threads : {1, 8}) {
    MP_SetEngineThreadCount(threads);
    std::vector<Slot> slots;
    for (uint32_t i = 0; i < M + 10; ++i) {
      Slot s{};
      s.key = 100 + 3 * i;
      s.count = 1;
      s.classKey = 4 * 9;  // class 9
      s.low[0] = uint16_t((i % 200) << 8);
      slots.push_back(s);
    }
    Slot other{};
    other.key = 50;  // solid index 0, class 3
    other.count = 1;
    other.classKey = 4 * 3;
    other.low[0] = 0xAB00;
    slots.push_back(other);
    Fill(slots);
    // Positions left over from an earlier build must not be taken for the
    // dropped patches.
    std::memset(g_patchList.linearIndex, 0, size_t(g_patchList.allocatedSlots) * 4);
    MP_SR_CreatePatchClasses(0);
    ASSERT_EQ(g_patchList.classCount[9], M - 1);
    ASSERT_EQ(g_patchList.classCount[3], 1u);
    EXPECT_EQ(g_patchList.patchLow[0], 0xAB);  // class 3 first, untouched by dropped patches
    for (uint32_t j = 0; j < M - 1; ++j)
      ASSERT_EQ(g_patchList.patchLow[(1 + j) * 4], (j % 200)) << "member " << j << " threads " << threads;
  }
}

TEST_F(SRClassesTest, SingleThreadedAndTaskFormsAgree) {
  const std::vector<Slot> slots = SampleList();
  MP_SetEngineThreadCount(1);
  Fill(slots);
  MP_SR_CreatePatchClasses(1);
  const Snapshot reference = Take();
  ASSERT_GT(reference.solid, 30000);
  EXPECT_EQ(reference.classCount[5], uint32_t(g_patchList.maxPerClass) - 1);
  for (int threads : {2, 4, 8, 17, 64}) {
    MP_SetEngineThreadCount(threads);
    Fill(slots);
    MP_SR_CreatePatchClasses(1);
    ASSERT_TRUE(Take() == reference) << threads << " threads";
  }
  // Members are renumbered to their own positions.
  for (size_t k = 0; k < reference.members.size(); ++k) ASSERT_EQ(reference.members[k], k);
}

TEST(SRClassTaskCount, LoweredForSmallLists) {
  EXPECT_EQ(MP_SR_ClassTaskCount(64, 100000), 16);
  EXPECT_EQ(MP_SR_ClassTaskCount(64, 200000), 32);
  EXPECT_EQ(MP_SR_ClassTaskCount(64, 300000), 48);
  EXPECT_EQ(MP_SR_ClassTaskCount(64, 400000), 64);
  EXPECT_EQ(MP_SR_ClassTaskCount(8, 10), 8);
}
