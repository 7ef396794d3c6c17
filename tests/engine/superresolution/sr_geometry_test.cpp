// SR geometry: images match the reference for every size and thread count; stacks match the
// reference for every size and thread count; inverse pairs give the starting image; quarter turns
// of three by two; cancelled jobs leave the image and turns report it; bands run to completion
// under a cancel request; clear and copy.
#include "superresolution/sr_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct EngineGuard {
  int saved = MP_UI_GetIdealThreadCount();
  ~EngineGuard() {
    MP_SetEngineThreadCount(saved);
    MP_UI_SetCancelRequest(0);
  }
};

template <class T>
std::vector<T> Pattern(int w, int h, uint32_t seed) {
  std::vector<T> v(size_t(w) * h * 3);
  uint32_t s = seed;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = T(s >> 8);
  }
  return v;
}

// Naive references: value of (x, y) after the operation.
template <class T>
std::vector<T> Reference(const std::vector<T>& in, int w, int h, int op) {
  std::vector<T> out(in.size());
  const int ow = (op == 3 || op == 4) ? h : w;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int nx = x, ny = y;
      switch (op) {
        case 0: nx = w - 1 - x; break;  // mirror
        case 1: ny = h - 1 - y; break;  // flip
        case 2:
          nx = w - 1 - x;
          ny = h - 1 - y;
          break;  // half turn
        case 3:
          nx = y;
          ny = w - 1 - x;
          break;  // left
        case 4:
          nx = h - 1 - y;
          ny = x;
          break;  // right
      }
      for (int c = 0; c < 3; ++c) out[(size_t(ny) * ow + nx) * 3 + c] = in[(size_t(y) * w + x) * 3 + c];
    }
  return out;
}

void Apply(std::vector<uint16_t>& v, int w, int h, int op) {
  switch (op) {
    case 0: MP_SR_MT_MirrorImage(v.data(), w, h); break;
    case 1: MP_SR_MT_FlipImage(v.data(), w, h); break;
    case 2: MP_SR_MT_Rotate180Image(v.data(), w, h); break;
    case 3: ASSERT_EQ(MP_SR_MT_RotateLeftImage(v.data(), w, h), 1); break;
    case 4: ASSERT_EQ(MP_SR_MT_RotateRightImage(v.data(), w, h), 1); break;
  }
}

void Apply(std::vector<uint32_t>& v, int w, int h, int op) {
  switch (op) {
    case 0: MP_SR_MT_MirrorStack(v.data(), w, h); break;
    case 1: MP_SR_MT_FlipStack(v.data(), w, h); break;
    case 2: MP_SR_MT_Rotate180Stack(v.data(), w, h); break;
    case 3: ASSERT_EQ(MP_SR_MT_RotateLeftStack(v.data(), w, h), 1); break;
    case 4: ASSERT_EQ(MP_SR_MT_RotateRightStack(v.data(), w, h), 1); break;
  }
}

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1, 1},    {3, 2},    {1, 7},   {7, 1},   {2, 2},
                           {16, 100}, {100, 20}, {17, 32}, {37, 53}, {64, 48}};

template <class T>
void CheckAllOperations() {
  EngineGuard guard;
  for (int threads : {1, 3, 8}) {
    MP_SetEngineThreadCount(threads);
    for (const Size s : kSizes) {
      for (int op = 0; op < 5; ++op) {
        std::vector<T> v = Pattern<T>(s.w, s.h, uint32_t(op * 100 + s.w));
        const std::vector<T> expected = Reference(v, s.w, s.h, op);
        Apply(v, s.w, s.h, op);
        ASSERT_EQ(v, expected) << "op " << op << " size " << s.w << "x" << s.h << " threads " << threads;
      }
    }
  }
}

}  // namespace

TEST(SRGeometry, ImagesMatchTheReferenceForEverySizeAndThreadCount) { CheckAllOperations<uint16_t>(); }
TEST(SRGeometry, StacksMatchTheReferenceForEverySizeAndThreadCount) { CheckAllOperations<uint32_t>(); }

TEST(SRGeometry, InversePairsGiveTheStartingImage) {
  const int w = 23, h = 11;
  const std::vector<uint16_t> start = Pattern<uint16_t>(w, h, 5);
  std::vector<uint16_t> v = start;
  MP_SR_MT_MirrorImage(v.data(), w, h);
  MP_SR_MT_MirrorImage(v.data(), w, h);
  MP_SR_MT_FlipImage(v.data(), w, h);
  MP_SR_MT_FlipImage(v.data(), w, h);
  MP_SR_MT_Rotate180Image(v.data(), w, h);
  MP_SR_MT_Rotate180Image(v.data(), w, h);
  ASSERT_EQ(MP_SR_MT_RotateLeftImage(v.data(), w, h), 1);
  ASSERT_EQ(MP_SR_MT_RotateRightImage(v.data(), h, w), 1);
  EXPECT_EQ(v, start);
}

TEST(SRGeometry, QuarterTurnsOfThreeByTwo) {
  // Pixels numbered 1..6 in row order (red channel).
  std::vector<uint16_t> v(18, 0);
  for (int i = 0; i < 6; ++i) v[i * 3] = uint16_t(i + 1);
  std::vector<uint16_t> left = v, right = v;
  ASSERT_EQ(MP_SR_MT_RotateLeftImage(left.data(), 3, 2), 1);
  EXPECT_EQ(left[0], 3);  // old top-right becomes the new top-left
  ASSERT_EQ(MP_SR_MT_RotateRightImage(right.data(), 3, 2), 1);
  EXPECT_EQ(right[1 * 3], 1);  // old top-left becomes the new top-right (2 wide)
}

TEST(SRGeometry, CancelledJobsLeaveTheImageAndTurnsReportIt) {
  EngineGuard guard;
  MP_SetEngineThreadCount(4);
  const int w = 40, h = 36;
  const std::vector<uint16_t> start = Pattern<uint16_t>(w, h, 9);
  std::vector<uint16_t> v = start;
  std::vector<uint32_t> stack = Pattern<uint32_t>(w, h, 3);
  const std::vector<uint32_t> stackStart = stack;
  MP_UI_SetCancelRequest(1);
  MP_SR_MT_MirrorImage(v.data(), w, h);
  MP_SR_MT_FlipImage(v.data(), w, h);
  MP_SR_MT_Rotate180Image(v.data(), w, h);
  EXPECT_EQ(MP_SR_MT_RotateLeftImage(v.data(), w, h), 0);
  EXPECT_EQ(MP_SR_MT_RotateRightImage(v.data(), w, h), 0);
  EXPECT_EQ(MP_SR_MT_RotateLeftStack(stack.data(), w, h), 0);
  EXPECT_EQ(MP_SR_MT_RotateRightStack(stack.data(), w, h), 0);
  EXPECT_EQ(v, start);
  EXPECT_EQ(stack, stackStart);

  // The builders' undo runs also while the cancel request is set.
  MP_SR_MirrorImageAlways(v.data(), w, h);
  MP_SR_FlipImageAlways(v.data(), w, h);
  EXPECT_EQ(v, Reference(Reference(start, w, h, 0), w, h, 1));
}

TEST(SRGeometry, BandsRunToCompletionUnderACancelRequest) {
  EngineGuard guard;
  MP_SetEngineThreadCount(8);
  std::vector<int> hits(1000, 0);
  auto count = [](TaskFuncParams p) {
    auto& h = *static_cast<std::vector<int>*>(p.pJob);
    for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) h[y] += 1;
  };
  MP_UI_SetCancelRequest(1);
  MP_SR_RunBandsToCompletion(count, &hits, 1000, 16);
  for (int y = 0; y < 1000; ++y) ASSERT_EQ(hits[y], 1) << y;
}

TEST(SRGeometry, ClearAndCopy) {
  const int w = 9, h = 7;
  std::vector<uint16_t> a = Pattern<uint16_t>(w, h, 1), b(a.size(), 1);
  MP_SR_MT_CopyImage(a.data(), b.data(), w, h);
  EXPECT_EQ(a, b);
  MP_SR_MT_ClearImage(b.data(), w, h);
  EXPECT_EQ(b, std::vector<uint16_t>(a.size(), 0));
  std::vector<uint32_t> s = Pattern<uint32_t>(w, h, 2), t(s.size(), 0);
  MP_SR_MT_CopyStack(s.data(), t.data(), w, h);
  EXPECT_EQ(s, t);
  MP_SR_MT_CopyImage(nullptr, b.data(), w, h);  // nothing happens
  EXPECT_EQ(b, std::vector<uint16_t>(a.size(), 0));
}
