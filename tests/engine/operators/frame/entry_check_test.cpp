// The entry check every operator entry makes before it computes anything:
// pointers, then sizes, then slots, one answer per case. Every registered
// driver is called directly (not through the name dispatcher, which refuses
// null images itself) with each argument it cannot run on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "framework/dispatcher.h"
#include "network/ai_operators.h"
#include "operators/families.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "support/engine_state_guard.h"

using namespace optest;

namespace {

// --- The check itself -------------------------------------------------------------

TEST(EntryCheck, OneAnswerPerCaseInOneOrder) {
  uint16_t pixel[3] = {1, 2, 3};
  MP_Params block{};
  struct Row {
    const char* what;
    int width, height;
    const uint16_t* source;
    uint16_t* destination;
    MP_Params* params;
    MP_EntryPolicy policy;
    MP_Entry expected;
  };
  const MP_EntryPolicy noBlock = {MP_EmptyImageAnswer::Nothing, MP_MissingSlotAnswer::OutOfMemory, false};
  const Row rows[] = {
      {"valid", 1, 1, pixel, pixel, &block, MP_ENTRY_DRIVER, {true, MP_SUCCESS}},
      {"null source", 1, 1, nullptr, pixel, &block, MP_ENTRY_DRIVER, {false, MP_ZEROPOINTER}},
      {"null destination", 1, 1, pixel, nullptr, &block, MP_ENTRY_DRIVER, {false, MP_ZEROPOINTER}},
      {"null block", 1, 1, pixel, pixel, nullptr, MP_ENTRY_DRIVER, {false, MP_ZEROPOINTER}},
      {"null block, none read", 1, 1, pixel, pixel, nullptr, noBlock, {true, MP_SUCCESS}},
      {"no columns", 0, 1, pixel, pixel, &block, MP_ENTRY_DRIVER, {false, MP_SUCCESS}},
      {"no rows", 1, 0, pixel, pixel, &block, MP_ENTRY_DRIVER, {false, MP_SUCCESS}},
      {"negative width", -4, 3, pixel, pixel, &block, MP_ENTRY_DRIVER, {false, MP_SUCCESS}},
      {"pointers before sizes", 0, 0, nullptr, pixel, &block, MP_ENTRY_DRIVER, {false, MP_ZEROPOINTER}},
      {"no rows, resolution answer", 1, 0, pixel, pixel, nullptr, MP_ENTRY_NORESOLUTION, {false, MP_NORESOLUTION}},
      {"pointers before the resolution answer",
       0,
       0,
       nullptr,
       pixel,
       nullptr,
       MP_ENTRY_NORESOLUTION,
       {false, MP_ZEROPOINTER}},
  };
  for (const Row& r : rows) {
    const MP_FrameArgs args{r.width, r.height, r.source, r.destination, 6, 6, r.params, -1, -1};
    const MP_Entry e = MP_CheckFrameArgs(args, r.policy);
    EXPECT_EQ(e.run, r.expected.run) << r.what;
    EXPECT_EQ(e.code, r.expected.code) << r.what;
    const MP_Entry free = MP_CheckEntry(r.width, r.height, r.source, r.destination, r.params, r.policy);
    EXPECT_EQ(free.run, e.run) << r.what;
    EXPECT_EQ(free.code, e.code) << r.what;
  }
  // Entries of other shapes list their buffers.
  EXPECT_EQ(MP_CheckEntryPointers({pixel, nullptr}, 1, 1).code, MP_ZEROPOINTER);
  EXPECT_TRUE(MP_CheckEntryPointers({pixel, pixel}, 1, 1).run);
  // The slot step: an empty slot fails by default; where textures may still
  // be loading it leaves the image as it is.
  EXPECT_TRUE(MP_CheckSlot(true).run);
  EXPECT_EQ(MP_CheckSlot(false).code, MP_OUTOFMEMORY);
  EXPECT_FALSE(MP_CheckSlot(false, MP_ENTRY_SLOT_OPTIONAL).run);
  EXPECT_EQ(MP_CheckSlot(false, MP_ENTRY_SLOT_OPTIONAL).code, MP_SUCCESS);
}

TEST(EntryCheck, TheFrameBeginsWithIt) {
  uint16_t pixel[3] = {1, 2, 3};
  MP_Params block{};
  MP_FrameRun run;
  EXPECT_EQ(MP_FrameBegin(run, MP_FRAME_COLOUR, MP_FrameArgs{1, 1, pixel, pixel, 6, 6, nullptr, -1, -1}),
            MP_ZEROPOINTER);
  EXPECT_EQ(MP_FrameBegin(run, MP_FRAME_COLOUR, MP_FrameArgs{0, 1, pixel, pixel, 6, 6, &block, -1, -1}),
            MP_SUCCESS);
  EXPECT_TRUE(run.empty);
}

// --- Every registered operator ----------------------------------------------------

struct Operator {
  std::string name;
  MP_OperatorDriver driver;
  MP_PassCountDriver passCountDriver;
  int Run(int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) const {
    return driver ? driver(w, h, s, d, 6, 6, p) : passCountDriver(MP_DISPATCH_BLUR_PASSES, w, h, s, d, 6, 6, p);
  }
};

// The registered drivers, listed while registration runs; the registrations
// are taken back so the suite's other tests see the state they make.
std::vector<Operator> AllOperators() {
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  std::vector<MP_RegisteredOperator> listed(size_t(MP_ListRegisteredOperators(nullptr, 0)));
  MP_ListRegisteredOperators(listed.data(), int(listed.size()));
  std::vector<Operator> ops;
  for (const MP_RegisteredOperator& r : listed) ops.push_back({r.name, r.driver, r.passCountDriver});
  for (const MP_RegisteredOperator& r : listed) {
    if (r.driver) MP_TryRegisterOperator(r.name, nullptr);
    if (r.passCountDriver) MP_TryRegisterPassCountOperator(r.name, nullptr);
  }
  return ops;
}

void PrintTo(const Operator& o, std::ostream* os) { *os << o.name; }

// Operators whose texture may not be loaded yet: without it the image stays.
bool SlotOptional(const std::string& name) {
  return name.find("Harmonic") != std::string::npos || name == "MP_calcPixelTiltFog";
}
// Operators that read the operator-mask planes: without them MP_ZEROPOINTER.
bool ReadsMaskPlanes(const std::string& name) { return name.rfind("MP_calcPixelMask", 0) == 0; }

class OperatorEntry : public ::testing::TestWithParam<Operator> {
 protected:
  CEngineStateGuard guard_;
};

constexpr int W = 9, H = 7;
constexpr uint16_t kMark = 4321;

struct Bad {
  const char* what;
  int width, height;
  bool source, destination, block;
  int expected;
};

// Null pointers and empty images: the one answer, nothing written.
TEST_P(OperatorEntry, RefusesWhatItCannotRunOn) {
  const Operator& op = GetParam();
  const Bad cases[] = {
      {"null source", W, H, false, true, true, MP_ZEROPOINTER},
      {"null destination", W, H, true, false, true, MP_ZEROPOINTER},
      {"null block", W, H, true, true, false, MP_ZEROPOINTER},
      {"no columns", 0, H, true, true, true, MP_SUCCESS},
      {"no rows", W, 0, true, true, true, MP_SUCCESS},
      {"negative size", -W, H, true, true, true, MP_SUCCESS},
  };
  for (const Bad& c : cases) {
    Image src = Textured(W, H), dst(src.size(), kMark);
    auto block = Block();
    const int rc = op.Run(c.width, c.height, c.source ? src.data() : nullptr, c.destination ? dst.data() : nullptr,
                          c.block ? block.get() : nullptr);
    EXPECT_EQ(rc, c.expected) << c.what;
    EXPECT_EQ(dst, Image(src.size(), kMark)) << c.what << ": the destination was written";
    EXPECT_EQ(src, Textured(W, H)) << c.what << ": the source was written";
  }
}

// Without any texture an operator that reads one fails with the destination
// untouched, or, where the texture may still be loading, leaves the image.
// (Without a network in its slot an operator gives the source back; the
// invariants test covers that.)
TEST_P(OperatorEntry, AnEmptyTextureSlotIsOneAnswer) {
  const Operator& op = GetParam();
  MP_UI_ReleaseAllTextures();
  const Image src = Textured(W, H);
  Image s = src, dst(src.size(), kMark);
  auto block = Block();
  for (int r = 0; r < 8; ++r) block->p[r][0] = 0.6f, block->p[r][1] = 100.0f;
  const int rc = op.Run(W, H, s.data(), dst.data(), block.get());
  // One of the answers, whatever the operator reads.
  EXPECT_TRUE(rc == MP_SUCCESS || rc == MP_OUTOFMEMORY || (ReadsMaskPlanes(op.name) && rc == MP_ZEROPOINTER))
      << rc;
  if (SlotOptional(op.name)) {
    EXPECT_EQ(rc, MP_SUCCESS);
    EXPECT_EQ(dst, Image(src.size(), kMark));
  } else if (rc != MP_SUCCESS) {
    if (ReadsMaskPlanes(op.name) && rc == MP_ZEROPOINTER) return;
    EXPECT_EQ(rc, MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), kMark)) << "a failed run wrote the destination";
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, OperatorEntry, ::testing::ValuesIn(AllOperators()),
                         [](const ::testing::TestParamInfo<Operator>& info) { return info.param.name; });

}  // namespace
