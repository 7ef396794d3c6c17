// Driver frame: bands cover every row once for every policy and thread count; 385 rows on one
// thread; interleaved column bands cover every pixel once; progress follows the
// cadence; results do not depend on the thread count; worker choice; geometry opacity zero gives
// the source through float; cancel leaves the destination; cancel during the run keeps unfinished
// scratch out of the image; work buffer and direct output agree also in place; empty images and
// missing buffers; blend result copies or blends a finished image; float luminance worker.
#include "operators/frame/driver_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "core/taskpool.h"

namespace {

using Image = std::vector<uint16_t>;

struct EngineGuard {
  int threads = MP_UI_GetIdealThreadCount();
  ~EngineGuard() {
    MP_SetEngineThreadCount(threads);
    MP_UI_SetCancelRequest(0);
    MP_SetProgressSink(nullptr);
    g_iProgressStepId = 0;
    g_fProgressBase = 0.0f;
    g_fProgressScale = 0.0f;
  }
};

MP_Params Block() {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.p[0][1] = 100.0f;  // layer row 0: method 0 at 100 %; geometry row 1: no area
  return p;
}

Image Ramp(int w, int h) {
  Image img(size_t(w) * h * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i * 40503u + 257u) & 0xFFFF);
  return img;
}

// An operator that depends on x and y: plain writes a pattern, the effect
// gives the same pattern as floats.
struct PatternOp {
  int Row(int y) const { return y; }
  static uint16_t Value(int x, int y, int c) { return uint16_t((x * 977 + y * 131 + c * 7919) & 0xFFFF); }
  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    for (int c = 0; c < 3; ++c) d[c] = Value(x, y, c);
  }
  void Effect(int y, int x, const uint16_t*, const float*, float* e) const {
    for (int c = 0; c < 3; ++c) e[c] = float(Value(x, y, c)) * MP_U16_TO_FLOAT;
  }
};

// Marks which worker ran: the plain one writes 1, 2, 3; the effect is the source.
struct MarkerOp {
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t*, uint16_t* d) const {
    d[0] = 1;
    d[1] = 2;
    d[2] = 3;
  }
  void Effect(int, int, const uint16_t*, const float* s, float* e) const {
    e[0] = s[0];
    e[1] = s[1];
    e[2] = s[2];
  }
};

// An operator with only its float effect (the plain worker writes trunc(E * 65535)).
struct EffectOnlyOp {
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float*, float* e) const {
    for (int c = 0; c < 3; ++c) e[c] = float(PatternOp::Value(x, y, c)) * MP_U16_TO_FLOAT;
  }
};

// Records the bands a dispatch starts.
struct BandLog {
  std::mutex lock;
  std::vector<std::pair<uint32_t, uint32_t>> bands;  // first, end (rows)
  std::vector<uint32_t> columnsOf;                   // interleaved: band index
};

void LogBand(TaskFuncParams p) {
  auto* log = static_cast<BandLog*>(p.pJob);
  std::lock_guard<std::mutex> g(log->lock);
  log->bands.emplace_back(p.iFirstRow, p.iEndRow);
  log->columnsOf.push_back(p.iUserA ? p.iBand : 0xFFFFFFFF);
}

std::vector<std::pair<uint32_t, uint32_t>> Bands(const MP_FramePolicy& policy, int height, int threads,
                                                 int* hits = nullptr) {
  MP_SetEngineThreadCount(threads);
  MP_Params p = Block();
  Image img(3);
  MP_FrameRun run;
  run.policy = policy;
  run.args = {1, height, img.data(), img.data(), 6, 6, &p, -1, -1};
  BandLog log;
  MP_FrameDispatch(run, &LogBand, &log);
  std::sort(log.bands.begin(), log.bands.end());
  if (hits) *hits = int(log.bands.size());
  return log.bands;
}

std::vector<std::pair<int, float>> g_reports;
void RecordProgress(int id, float v) { g_reports.emplace_back(id, v); }

}  // namespace

TEST(DriverFrame, BandsCoverEveryRowOnceForEveryPolicyAndThreadCount) {
  EngineGuard guard;
  const MP_FramePolicy policies[] = {
      MP_FRAME_ARTISTIC,
      MP_FRAME_EFFECT,
      MP_FRAME_SINGLE_PASS,
      {MP_PassRule::Fixed, 8, MP_BandEndRule::SinglePrecision, MP_ProgressCadence::EveryPass},
      {MP_PassRule::RowsPerThread, 16, MP_BandEndRule::Exact, MP_ProgressCadence::Every4th},
      {MP_PassRule::Fixed, 1, MP_BandEndRule::SinglePrecision, MP_ProgressCadence::Never, MP_FrameOutput::Direct,
       MP_WorkerChoice::Auto, MP_BandSplit::Rows, 2}};
  for (const MP_FramePolicy& policy : policies) {
    for (int height : {1, 5, 63, 64, 65, 385, 1000, 3074, 4099}) {
      for (int threads : {1, 3, 8, 64}) {
        const auto bands = Bands(policy, height, threads);
        uint32_t next = 0;
        for (const auto& b : bands) {
          ASSERT_EQ(b.first, next) << height << " rows, " << threads << " threads";
          ASSERT_GT(b.second, b.first);  // no empty band starts
          next = b.second;
        }
        ASSERT_EQ(next, uint32_t(height)) << height << " rows, " << threads << " threads";
      }
    }
  }
}

// One thread and 385 rows: six passes; the single-precision end of the last
// band is 384.99997, and the frame still ends it at the height.
TEST(DriverFrame, ThreeHundredEightyFiveRowsOnOneThread) {
  EngineGuard guard;
  const auto bands = Bands(MP_FRAME_ARTISTIC, 385, 1);
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {{0, 64},    {64, 128},  {128, 192},
                                                               {192, 256}, {256, 320}, {320, 385}};
  EXPECT_EQ(bands, expected);
  const float raw = 1.0f * 385.0f / (1.0f * 6.0f) + (5.0f / 6.0f) * 385.0f;
  EXPECT_LT(uint32_t(raw), 385u);
  EXPECT_EQ(Bands(MP_FRAME_EFFECT, 385, 1), expected);
  // More threads than rows: only non-empty bands start.
  int started = 0;
  Bands(MP_FRAME_ARTISTIC, 10, 64, &started);
  EXPECT_EQ(started, 10);
  // A band limit caps the bands of a pass.
  MP_FramePolicy capped = MP_FRAME_SINGLE_PASS;
  capped.maxBands = 2;
  Bands(capped, 1000, 8, &started);
  EXPECT_EQ(started, 2);
}

TEST(DriverFrame, InterleavedColumnBandsCoverEveryPixelOnce) {
  EngineGuard guard;
  MP_SetEngineThreadCount(3);
  MP_FramePolicy policy = MP_FRAME_EFFECT;
  policy.split = MP_BandSplit::InterleavedColumns;
  const int w = 11, h = 400;
  Image src = Ramp(w, h), dst(src.size(), 0), ref(src.size(), 0);
  MP_Params p = Block();
  policy.output = MP_FrameOutput::Direct;
  EXPECT_EQ(MP_RunFrame(policy, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, PatternOp{}), MP_SUCCESS);
  MP_Params q = Block();
  MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), ref.data(), 6, 6, &q, 0, 1}, PatternOp{});
  EXPECT_EQ(dst, ref);
}

TEST(DriverFrame, ProgressFollowsTheCadence) {
  EngineGuard guard;
  MP_SetEngineThreadCount(1);
  MP_SetProgressSink(&RecordProgress);
  g_iProgressStepId = 5;
  g_fProgressBase = 0.25f;
  g_fProgressScale = 0.5f;
  const int w = 2, h = 385 * 3;  // 18 passes on one thread
  Image src = Ramp(w, h), dst(src.size());
  struct Case {
    MP_ProgressCadence cadence;
    size_t reports;
  };
  for (const Case& c : {Case{MP_ProgressCadence::EveryPass, 18}, Case{MP_ProgressCadence::Every4th, 5},
                        Case{MP_ProgressCadence::Every8th, 3}, Case{MP_ProgressCadence::Never, 0}}) {
    g_reports.clear();
    MP_UI_ResetProgress();
    MP_FramePolicy policy = MP_FRAME_ARTISTIC;
    policy.progress = c.cadence;
    MP_Params p = Block();
    MP_RunFrame(policy, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, PatternOp{});
    ASSERT_EQ(g_reports.size(), c.reports);
    for (const auto& r : g_reports) EXPECT_EQ(r.first, 5);
    if (!g_reports.empty()) {
      const uint32_t end0 = 64;  // pass 0 ends at trunc(1155 / 18) = 64
      EXPECT_EQ(g_reports[0].second, float(end0) / float(h) * 0.5f + 0.25f);
    }
    if (c.cadence == MP_ProgressCadence::EveryPass) {
      EXPECT_EQ(g_reports.back().second, 0.75f);
    }
  }
}

TEST(DriverFrame, ResultsDoNotDependOnTheThreadCount) {
  EngineGuard guard;
  const int w = 23, h = 777;
  const Image src = Ramp(w, h);
  for (const MP_FramePolicy& policy : {MP_FRAME_ARTISTIC, MP_FRAME_EFFECT}) {
    Image first;
    for (int threads : {1, 3, 8, 64}) {
      MP_SetEngineThreadCount(threads);
      MP_Params p = Block();
      p.p[0][0] = 14.0f;  // dodge
      p.p[0][1] = 60.0f;
      float* a = p.p[1];
      a[0] = 1;
      a[1] = 0.3f;
      a[2] = 0.2f;
      a[3] = 0.3f;
      a[4] = 0.5f;
      a[5] = 0.8f;
      a[6] = 0.4f;
      a[7] = 0.5f;
      Image dst(src.size(), 0);
      ASSERT_EQ(MP_RunFrame(policy, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, PatternOp{}), MP_SUCCESS);
      if (first.empty()) first = dst;
      EXPECT_EQ(dst, first) << threads << " threads";
    }
  }
}

TEST(DriverFrame, WorkerChoice) {
  EngineGuard guard;
  const int w = 4, h = 3;
  Image src(size_t(w) * h * 3, 257);
  struct Case {
    float method, opacity;
    bool blend;
  };
  for (const Case& c : {Case{0.0f, 100.0f, false}, Case{0.9f, 100.0f, false}, Case{0.0f, 99.9f, true},
                        Case{1.0f, 100.0f, true}, Case{0.0f, 150.0f, false}}) {
    MP_Params p = Block();
    p.p[0][0] = c.method;
    p.p[0][1] = c.opacity;
    Image dst(src.size(), 0);
    MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, MarkerOp{});
    EXPECT_EQ(dst[0], c.blend ? 256 : 1) << c.method << " " << c.opacity;  // 257 via float is 256
  }
  // The single-worker policy blends even with neutral rows.
  MP_FramePolicy always = MP_FRAME_ARTISTIC;
  always.worker = MP_WorkerChoice::AlwaysBlend;
  MP_Params p = Block();
  Image dst(src.size(), 0);
  MP_RunFrame(always, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, MarkerOp{});
  EXPECT_EQ(dst[0], 256);
  // An operator with only a float effect: at neutral rows both workers give
  // the same image.
  Image a(size_t(w) * h * 3), b(a.size());
  MP_Params q = Block(), r = Block();
  MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), a.data(), 6, 6, &q, 0, 1}, EffectOnlyOp{});
  MP_RunFrame(always, {w, h, src.data(), b.data(), 6, 6, &r, 0, 1}, EffectOnlyOp{});
  EXPECT_EQ(a, b);
}

// A pixel outside every positive area keeps its source through the float
// round trip: 257 comes back as 256.
TEST(DriverFrame, GeometryOpacityZeroGivesTheSourceThroughFloat) {
  const int w = 6, h = 5;
  Image src(size_t(w) * h * 3, 257), dst(src.size(), 0);
  MP_Params p = Block();
  float* a = p.p[1];  // a small positive area far outside the picture
  a[0] = 1;
  a[1] = 0.01f;
  a[2] = 0.01f;
  a[3] = 1;
  a[4] = 0.5f;
  a[5] = 1;
  a[6] = 5.0f;
  a[7] = 5.0f;
  ASSERT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, PatternOp{}),
            MP_SUCCESS);
  EXPECT_EQ(p.geometry_needed, 1);
  for (uint16_t v : dst) ASSERT_EQ(v, 256);
}

TEST(DriverFrame, CancelLeavesTheDestination) {
  EngineGuard guard;
  const int w = 5, h = 300;
  Image src = Ramp(w, h);
  for (const MP_FramePolicy& policy : {MP_FRAME_ARTISTIC, MP_FRAME_EFFECT}) {
    MP_UI_SetCancelRequest(1);
    Image dst(src.size(), 77);
    MP_Params p = Block();
    EXPECT_EQ(MP_RunFrame(policy, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, PatternOp{}), MP_SUCCESS);
    for (uint16_t v : dst) ASSERT_EQ(v, 77);
    MP_UI_SetCancelRequest(0);
  }
}

namespace {
// Sets the cancel request while the first pass runs (ESC during a job).
struct CancellingOp : PatternOp {
  int Row(int y) const {
    if (y == 0) MP_UI_SetCancelRequest(1);
    return y;
  }
};
}  // namespace

TEST(DriverFrame, CancelDuringTheRunKeepsUnfinishedScratchOutOfTheImage) {
  EngineGuard guard;
  MP_SetEngineThreadCount(1);
  const int w = 3, h = 64 * 4;  // four passes on one thread
  Image src = Ramp(w, h);
  // Direct output: the first pass is written, the later ones are not started.
  Image direct(src.size(), 77);
  MP_Params p = Block();
  EXPECT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), direct.data(), 6, 6, &p, 0, 1}, CancellingOp{}),
            MP_SUCCESS);
  EXPECT_EQ(direct[0], PatternOp::Value(0, 0, 0));
  EXPECT_EQ(direct.back(), 77);
  // Work buffer: nothing of the unfinished scratch reaches the destination.
  MP_UI_SetCancelRequest(0);
  Image work(src.size(), 77);
  MP_Params q = Block();
  EXPECT_EQ(MP_RunFrame(MP_FRAME_EFFECT, {w, h, src.data(), work.data(), 6, 6, &q, 0, 1}, CancellingOp{}),
            MP_SUCCESS);
  for (uint16_t v : work) ASSERT_EQ(v, 77);
}

TEST(DriverFrame, WorkBufferAndDirectOutputAgreeAlsoInPlace) {
  const int w = 17, h = 90;
  const Image src = Ramp(w, h);
  Image direct(src.size()), work(src.size()), inplace = src;
  MP_Params a = Block(), b = Block(), c = Block();
  for (MP_Params* p : {&a, &b, &c}) {
    p->p[0][0] = 3.0f;
    p->p[0][1] = 40.0f;
  }
  MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, src.data(), direct.data(), 6, 6, &a, 0, 1}, PatternOp{});
  MP_RunFrame(MP_FRAME_EFFECT, {w, h, src.data(), work.data(), 6, 6, &b, 0, 1}, PatternOp{});
  MP_RunFrame(MP_FRAME_ARTISTIC, {w, h, inplace.data(), inplace.data(), 6, 6, &c, 0, 1}, PatternOp{});
  EXPECT_EQ(direct, work);
  EXPECT_EQ(direct, inplace);
}

TEST(DriverFrame, EmptyImagesAndMissingBuffers) {
  MP_Params p = Block();
  Image img(3, 5);
  EXPECT_EQ(MP_RunFrame(MP_FRAME_EFFECT, {0, 10, img.data(), img.data(), 6, 6, &p, 0, 1}, PatternOp{}),
            MP_SUCCESS);
  EXPECT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {10, 0, img.data(), img.data(), 6, 6, &p, 0, 1}, PatternOp{}),
            MP_SUCCESS);
  EXPECT_EQ(img[0], 5);
  EXPECT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {1, 1, nullptr, img.data(), 6, 6, &p, 0, 1}, PatternOp{}),
            MP_ZEROPOINTER);
  EXPECT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {1, 1, img.data(), img.data(), 6, 6, nullptr, 0, 1}, PatternOp{}),
            MP_ZEROPOINTER);
  // Layer and geometry rows outside the block mean "none".
  Image src(3, 1000), dst(3, 0);
  EXPECT_EQ(MP_RunFrame(MP_FRAME_ARTISTIC, {1, 1, src.data(), dst.data(), 6, 6, &p, 11, -3}, MarkerOp{}),
            MP_SUCCESS);
  EXPECT_EQ(dst[0], 1);
}

TEST(DriverFrame, BlendResultCopiesOrBlendsAFinishedImage) {
  const int w = 8, h = 70;
  const Image src = Ramp(w, h);
  Image result(src.size());
  for (size_t i = 0; i < result.size(); ++i) result[i] = uint16_t(65535 - src[i]);
  {  // neutral rows: the result is copied as it is
    MP_Params p = Block();
    Image dst(src.size(), 0);
    EXPECT_EQ(
        MP_FrameBlendResult(MP_FRAME_ARTISTIC, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, result.data()),
        MP_SUCCESS);
    EXPECT_EQ(dst, result);
  }
  {  // half opacity, written over the result image itself
    MP_Params p = Block();
    p.p[0][1] = 50.0f;
    Image dst = result;
    EXPECT_EQ(MP_FrameBlendResult(MP_FRAME_ARTISTIC, {w, h, src.data(), dst.data(), 6, 6, &p, 0, 1}, dst.data()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) {
      const float c = float(src[i]) * MP_U16_TO_FLOAT, e = float(result[i]) * MP_U16_TO_FLOAT;
      ASSERT_EQ(dst[i], MP_FloatToU16(MP_ClampF(0.5f * c + 0.5f * e, 0, 1))) << i;
    }
  }
}

TEST(DriverFrame, FloatLuminanceWorker) {
  const int w = 3, h = 2;
  Image src = {65535, 65535, 65535, 1000, 2000, 3000, 0, 0, 0, 7, 8, 9, 65535, 0, 0, 0, 0, 65535};
  std::vector<float> plane(size_t(w) * h, -1.0f);
  MP_Params p = Block();
  p.lumr = 0.3333f;
  p.lumg = 0.3334f;
  p.lumb = 0.3333f;
  MP_FrameJob job;
  job.width = w;
  job.height = h;
  job.source = src.data();
  job.plane = plane.data();
  MP_ParallelBands(uint32_t(h), 2, [&](uint32_t first, uint32_t end, uint32_t) {
    TaskFuncParams t{};
    t.iFirstRow = first;
    t.iEndRow = end;
    t.pUserC = reinterpret_cast<uintptr_t>(&p);
    t.pJob = &job;
    MP_MT_FloatLuminanceWorker2(t);
  });
  // Weights 5460, 5462, 5460.
  EXPECT_EQ(plane[0], float((65535 * 16382) >> 14) * MP_U16_TO_FLOAT);
  EXPECT_EQ(plane[1], float((1000 * 5460 + 2000 * 5462 + 3000 * 5460) >> 14) * MP_U16_TO_FLOAT);
  EXPECT_EQ(plane[4], float((65535 * 5460) >> 14) * MP_U16_TO_FLOAT);
}
