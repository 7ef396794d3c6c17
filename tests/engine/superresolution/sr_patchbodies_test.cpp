// SR patch keys: keys and classes; symmetry rows. SR patch bodies test: candidate extraction;
// insertion key values and cap; sums of a full slot do not overflow; symmetric query lands in one
// slot under every row; other mask inserts nothing; last column of a picture is never a top left
// corner.
#include "superresolution/sr_patchbodies.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "superresolution/sr_settings.h"
#include "superresolution/sr_tables.h"

namespace {

// A 2x2 low block and the 4x4 high picture around its answer, per channel.
struct Block {
  std::array<uint32_t, 4> r, g, b;
};

std::vector<uint16_t> LowPicture(const Block& blk) {
  std::vector<uint16_t> v(2 * 2 * 3);
  for (int k = 0; k < 4; ++k) {
    v[k * 3 + 0] = uint16_t(blk.r[k]);
    v[k * 3 + 1] = uint16_t(blk.g[k]);
    v[k * 3 + 2] = uint16_t(blk.b[k]);
  }
  return v;
}

int Extract(const Block& blk, uint32_t P, std::vector<uint32_t>* lowOut = nullptr) {
  const std::vector<uint16_t> low = LowPicture(blk);
  std::vector<uint16_t> high(4 * 4 * 3, 1000);
  std::vector<uint32_t> lo(SR_MAX_CANDIDATES * 4), hi(SR_MAX_CANDIDATES * 4);
  int count = 0;
  MP_SR_ExtractPatchCandidates(low.data(), lo.data(), 2, high.data(), hi.data(), 4, &count, P);
  if (lowOut) lowOut->assign(lo.begin(), lo.begin() + count * 4);
  return count;
}

// Patch list of 2^20 slots the bodies write into.
struct TestList {
  static constexpr size_t N = 1u << 20;
  std::vector<uint16_t> low = std::vector<uint16_t>(N * 4), high = std::vector<uint16_t>(N * 4),
                        quota = std::vector<uint16_t>(N);
  std::vector<uint32_t> count = std::vector<uint32_t>(N), classKey = std::vector<uint32_t>(N);
  PatchListTarget Target() { return {low.data(), high.data(), quota.data(), count.data(), classKey.data()}; }
};

class SRPatchBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_SR_ResetSettings();
    g_SR.SReq = 512;
    MP_SR_CalcPatchGammaTable(1.0f, 0);
    for (int i = 0; i < SR_CURVE_SIZE; ++i) methodTables[0][i] = uint16_t(i);
    methodTable = methodTables[0];
  }
  void TearDown() override { MP_SR_ResetSettings(); }

  // Runs a body over one low block (its only position) with the given high block.
  void RunBody(bool add, TestList& list, const std::vector<uint16_t>& low, const std::vector<uint16_t>& high,
               int R, int P = 1) {
    const uint32_t stepping[1] = {0};
    SRPatchListJob job{};
    job.listRows = R;
    job.listBlend = P;
    job.lowWidth = 2;
    job.lowHeight = 2;
    job.highWidth = 4;
    job.highHeight = 4;
    job.lowImage = low.data();
    job.highImage = high.data();
    job.steppingTable = stepping;
    job.steppingCount = 1;
    job.target[0] = list.Target();
    TaskFuncParams tp{};
    tp.iFirstRow = 0;
    tp.iEndRow = 1;
    tp.pJob = &job;
    if (add) MP_SR_AddToPatchListWorker(tp);
    else MP_SR_CreatePatchListWorker(tp);
  }
};

}  // namespace

TEST(SRPatchKeys, KeysAndClasses) {
  EXPECT_EQ(MP_SR_PatchKeyF800(0xF800, 0xF800, 0xF800, 0xF800), 0xFFFFFu);
  EXPECT_EQ(MP_SR_PatchKeyF800(0, 0, 0, 0), 0u);
  EXPECT_EQ(MP_SR_PatchKeyF800(0x0800, 0, 0, 0), 1u);
  EXPECT_EQ(MP_SR_PatchKeyF800(0, 0, 0, 0x0800), 1u << 15);
  EXPECT_EQ(MP_SR_PatchKeyFC00(0xFC00, 0xFC00, 0xFC00, 0xFC00), 0xFFFFFFu);
  EXPECT_EQ(MP_SR_PatchKeyFC00(0, 0x0400, 0, 0), 1u << 6);
  EXPECT_EQ(MP_SR_PatchClass(0xFFFF), 16383u);
  EXPECT_EQ(MP_SR_PatchClass(7), 1u);
}

TEST(SRPatchKeys, SymmetryRows) {
  const uint8_t* rows[24];
  const uint32_t equal[4] = {5, 5, 5, 5};
  EXPECT_EQ(MP_SR_SymmetryRows(24, equal, rows), 6);
  const uint32_t q02[4] = {1, 2, 1, 3};
  EXPECT_EQ(MP_SR_SymmetryRows(24, q02, rows), 13);
  const uint32_t distinct[4] = {1, 2, 3, 4};
  ASSERT_EQ(MP_SR_SymmetryRows(24, distinct, rows), 24);
  std::set<std::array<uint8_t, 4>> seen;
  for (auto* r : rows) seen.insert({r[0], r[1], r[2], r[3]});
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(MP_SR_SymmetryRows(3, distinct, rows), 3);
  EXPECT_EQ(rows[2], PatchSymmetryTable[2]);
  EXPECT_EQ(MP_SR_SymmetryRows(7, distinct, rows), 7);
  EXPECT_EQ(MP_SR_SymmetryRows(0, distinct, rows), 0);
  EXPECT_EQ(MP_SR_SymmetryRows(25, distinct, rows), 0);
  // Every row of the table is a permutation; the first is the identity.
  for (const auto& p : PatchSymmetryTable) {
    std::set<int> s(p, p + 4);
    EXPECT_EQ(s.size(), 4u);
  }
}

TEST_F(SRPatchBodiesTest, CandidateExtraction) {
  // Equal channels, not flat: R only, G and B duplicate it, no blends.
  const Block grey{{0, 30000, 60000, 10000}, {0, 30000, 60000, 10000}, {0, 30000, 60000, 10000}};
  EXPECT_EQ(Extract(grey, 1), 1);
  // R and G flat, B not and duplicating neither: B, then the R-B and G-B blends.
  const Block blue{{0, 0, 0, 0}, {60000, 60000, 60000, 60000}, {0, 40000, 20000, 60000}};
  std::vector<uint32_t> lo;
  ASSERT_EQ(Extract(blue, 1, &lo), 3);
  EXPECT_EQ(lo[0 * 4 + 1], 40000u);                 // B
  EXPECT_EQ(lo[1 * 4 + 1], (0u + 40000u) / 2);      // R-B blend, the mean
  EXPECT_EQ(lo[2 * 4 + 1], (60000u + 40000u) / 2);  // G-B blend
  // All flat: nothing.
  const Block flat{{100, 100, 100, 100}, {9000, 9000, 9000, 9000}, {500, 500, 500, 500}};
  EXPECT_EQ(Extract(flat, 1), 0);
  // P = 1: a blend once the pair's range reaches 32767.
  const Block below{{0, 32766, 0, 32766}, {32766, 0, 32766, 0}, {0, 32766, 0, 32766}};
  EXPECT_EQ(Extract(below, 1), 2);  // R, G (B duplicates R); no blend
  const Block reach{{0, 32767, 0, 32767}, {32767, 0, 32767, 0}, {0, 32767, 0, 32767}};
  EXPECT_EQ(Extract(reach, 1), 4);  // R, G, the R-G and the G-B blend
  // Deeper blends: n - 1 candidates per pair; range 32767 passes k = 0..10 of 20.
  EXPECT_EQ(Extract(reach, 10), 2 + 2 * 10);
}

TEST_F(SRPatchBodiesTest, InsertionKeyValuesAndCap) {
  TestList list;
  // One candidate (R): low values 0x1000.. differ enough; high block constant per position.
  const Block blk{
      {0x1000, 0x9000, 0x3000, 0xF000}, {0x1000, 0x9000, 0x3000, 0xF000}, {0x1000, 0x9000, 0x3000, 0xF000}};
  const std::vector<uint16_t> low = LowPicture(blk);
  std::vector<uint16_t> high(4 * 4 * 3, 0);
  const uint16_t answer[4] = {0xFF00, 0x1000, 0x2000, 0x8000};
  const int pos[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) high[(pos[k][1] * 4 + pos[k][0]) * 3 + c] = answer[k];
  g_SR.SRavg = 3;
  for (int i = 0; i < 5; ++i) RunBody(false, list, low, high, 1);
  const uint32_t key = MP_SR_PatchKeyF800(0x1000, 0x9000 & 0xF800, 0x3000, 0xF000);
  EXPECT_EQ(list.count[key], 3u);  // capped at SRavg
  EXPECT_EQ(list.low[key * 4 + 1], 0x9000);
  EXPECT_EQ(list.high[key * 4 + 0], 3 * 0xFF);
  EXPECT_EQ(list.high[key * 4 + 3], 3 * 0x80);
  // Class key: the mean level through the method table.
  EXPECT_EQ(list.classKey[key], (0x1000u + 0x9000u + 0x3000u + 0xF000u) >> 2);

  // The add body with all quotas 0 changes nothing.
  const std::vector<uint32_t> before = list.count;
  RunBody(true, list, low, high, 1);
  EXPECT_EQ(list.count, before);
  // With a quota of 2 it adds two and spends the quota.
  list.quota[key] = 2;
  for (int i = 0; i < 4; ++i) RunBody(true, list, low, high, 1);
  EXPECT_EQ(list.count[key], 5u);
  EXPECT_EQ(list.quota[key], 0);
}

TEST_F(SRPatchBodiesTest, SumsOfAFullSlotDoNotOverflow) {
  TestList list;
  const Block blk{
      {0x0000, 0xF800, 0x0000, 0xF800}, {0x0000, 0xF800, 0x0000, 0xF800}, {0x0000, 0xF800, 0x0000, 0xF800}};
  const std::vector<uint16_t> low = LowPicture(blk);
  const std::vector<uint16_t> high(4 * 4 * 3, 0xFFFF);
  g_SR.SRavg = 255;
  for (int i = 0; i < 300; ++i) RunBody(false, list, low, high, 1);
  const uint32_t key = MP_SR_PatchKeyF800(0, 0xF800, 0, 0xF800);
  EXPECT_EQ(list.count[key], 255u);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(list.high[key * 4 + j], 65025);
}

TEST_F(SRPatchBodiesTest, SymmetricQueryLandsInOneSlotUnderEveryRow) {
  TestList list;
  // Quantised values all equal, raw values not flat before quantisation? They
  // must not be flat, so spread them inside one quantisation step.
  g_SR.SReq = 10;
  const Block blk{
      {0x4000, 0x4700, 0x4100, 0x4600}, {0x4000, 0x4700, 0x4100, 0x4600}, {0x4000, 0x4700, 0x4100, 0x4600}};
  const std::vector<uint16_t> low = LowPicture(blk);
  const std::vector<uint16_t> high(4 * 4 * 3, 0x8000);
  RunBody(false, list, low, high, 6);
  const uint32_t key = MP_SR_PatchKeyF800(0x4000, 0x4000, 0x4000, 0x4000);
  EXPECT_EQ(list.count[key], 6u);
  size_t occupied = 0;
  for (uint32_t c : list.count) occupied += c > 0;
  EXPECT_EQ(occupied, 1u);
}

TEST_F(SRPatchBodiesTest, OtherMaskInsertsNothing) {
  TestList list;
  g_SR.SRpr = 0xF000;
  const Block blk{{0x1000, 0x9000, 0x3000, 0xF000}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  RunBody(false, list, LowPicture(blk), std::vector<uint16_t>(48, 0x8000), 1);
  ASSERT_EQ(list.count.size(), TestList::N);
  for (uint32_t c : list.count) ASSERT_EQ(c, 0u);
}

TEST_F(SRPatchBodiesTest, LastColumnOfAPictureIsNeverATopLeftCorner) {
  // A stepping position on the last column would read past the row; the body skips it.
  TestList list;
  const Block blk{{0x1000, 0x9000, 0x3000, 0xF000}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  const std::vector<uint16_t> low = LowPicture(blk);
  const std::vector<uint16_t> high(48, 0x8000);
  const uint32_t stepping[2] = {1, 1};  // column 1 of a 2-wide picture
  SRPatchListJob job{};
  job.listRows = 1;
  job.listBlend = 1;
  job.lowWidth = 2;
  job.lowHeight = 2;
  job.highWidth = 4;
  job.highHeight = 4;
  job.lowImage = low.data();
  job.highImage = high.data();
  job.steppingTable = stepping;
  job.steppingCount = 2;
  job.target[0] = list.Target();
  TaskFuncParams tp{};
  tp.iFirstRow = 0;
  tp.iEndRow = 2;  // row 1 is the last row too
  tp.pJob = &job;
  MP_SR_CreatePatchListWorker(tp);
  ASSERT_EQ(list.count.size(), TestList::N);
  for (uint32_t c : list.count) ASSERT_EQ(c, 0u);
}
