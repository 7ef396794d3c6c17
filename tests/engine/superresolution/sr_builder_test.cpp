// SR builder test: main list holds every distinct key of the scan; plain builder does not depend on
// the thread count; threaded builder is deterministic for a fixed patch thread count; thread share
// caps slots and s ravg comes back; quota table of the thread lists; which sources and levels run;
// threaded builder skips orientations of even sides; sources are restored also when a cancel
// arrives mid build.
#include "superresolution/sr_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "core/progress.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchbodies.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_tables.h"

namespace {

// A textured picture: every 2x2 block differs from its neighbours.
std::vector<uint16_t> Texture(int w, int h, uint32_t seed) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  uint32_t s = seed;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = uint16_t(s >> 16);
  }
  return v;
}

// What a build leaves in the global list.
struct ListState {
  int32_t solid;
  std::vector<uint16_t> low, high;
  std::vector<uint32_t> classCount;
  bool operator==(const ListState&) const = default;
};

ListState Take() {
  const PatchList& l = g_patchList;
  ListState s;
  s.solid = l.solidCount;
  uint32_t total = 0;
  for (uint32_t c : l.classCount) total += c;
  s.low.assign(l.patchLow, l.patchLow + size_t(total) * 4);
  s.high.assign(l.patchHigh, l.patchHigh + size_t(total) * 4);
  s.classCount.assign(l.classCount, l.classCount + SR_CLASS_COUNT);
  return s;
}

int g_cancelAfter = -1;
int g_reports = 0;
void CancellingSink(int, float) {
  if (++g_reports == g_cancelAfter) MP_UI_SetCancelRequest(1);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

class SRBuilderTest : public ::testing::Test {
 protected:
  static constexpr int kW = 48, kH = 40;

  static void SetUpTestSuite() {
    const int saved = MP_UI_GetIdealThreadCount();
    MP_SR_ResetSettings();
    MP_SetEngineThreadCount(8);
    MP_SR_AllocThreadedPatchMemory();  // 8 thread lists
    MP_SR_AllocPatchMemory();
    MP_SetEngineThreadCount(saved);
  }
  static void TearDownTestSuite() {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
  }

  void SetUp() override {
    ASSERT_EQ(threadedPatchMemoryReady, 1);
    ASSERT_NE(g_patchList.patchLow, nullptr);
    savedThreads = MP_UI_GetIdealThreadCount();
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetSettings();
    g_SR.SReq = 256;
    g_SR.SRpstp = 1.0f;
    g_SR.patchThreadCount = 4;
    MP_SR_CalcPatchGammaTable(1.0f, 0);
    for (int i = 0; i < SR_CURVE_SIZE; ++i) methodTables[0][i] = uint16_t(i);
    methodTable = methodTables[0];
    image = Texture(kW, kH, 1);
    ASSERT_EQ(MP_SR_AllocResultImage(kW, kH, 0), 1);
  }
  void TearDown() override {
    MP_SetProgressSink(nullptr);
    MP_UI_SetCancelRequest(0);
    MP_SR_FreeAllTrainImages();
    for (int k = 0; k < SR_MATERIAL_COUNT; ++k) MP_UI_ReleaseTexture(SR_MATERIAL_FIRST_SLOT + k);
    MP_SetEngineThreadCount(savedThreads);
    MP_UI_SetLogging(logging);
    MP_SR_ResetSettings();
  }

  void Plain(int iteration = 0, int rows = 1, int blend = 1) {
    MP_SR_CreatePatchlist(iteration, rows, 0, blend, kW, kH, 0, image.data(), 28, 0.0f, 1.0f);
  }
  void Threaded(int iteration = 0, int rows = 1, int blend = 1) {
    MP_SR_CreateThreadedPatchlists(iteration, rows, 0, blend, kW, kH, 0, image.data(), 28, 0.0f, 1.0f);
  }
  std::string Logged(bool threaded, int iteration) {
    MP_UI_SetLogging(1);
    ::testing::internal::CaptureStdout();
    if (threaded) Threaded(iteration);
    else Plain(iteration);
    MP_UI_SetLogging(0);
    return ::testing::internal::GetCapturedStdout();
  }

  void LoadTraining(int slot, int w, int h, uint32_t seed) {
    uint16_t* p = MP_SR_AllocTrainImage(slot, w, h);
    ASSERT_NE(p, nullptr);
    const std::vector<uint16_t> t = Texture(w, h, seed);
    std::memcpy(p, t.data(), t.size() * 2);
  }
  void LoadMaterial(int k, int w, int h, uint32_t seed) {
    const int slot = SR_MATERIAL_FIRST_SLOT + k;
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 6, 0), 0);
    const std::vector<uint16_t> t = Texture(w, h, seed);
    std::memcpy(MP_UI_GetTexturePixels(slot), t.data(), t.size() * 2);
    g_SR.materials |= 1 << k;
  }

  std::vector<uint16_t> image;
  int savedThreads = 1;
  int logging = 1;
};

}  // namespace

TEST_F(SRBuilderTest, MainListHoldsEveryDistinctKeyOfTheScan) {
  MP_SetEngineThreadCount(3);
  Plain();
  // Reference: every block of the scan that is not flat, keyed as the bodies key it.
  const int lw = kW / 2, lh = kH / 2;
  std::vector<uint16_t> low(size_t(lw) * lh * 3);
  MP_SR_MT_CreateScaledImage(lw, lh, lw, kW, kH, 0, 0, kW, kH, image.data(), low.data());
  std::set<uint32_t> keys;
  std::vector<uint32_t> lo(SR_MAX_CANDIDATES * 4), hi(SR_MAX_CANDIDATES * 4);
  for (int y = 0; y < lh - 1; ++y)
    for (int x = 0; x < lw - 1; ++x) {
      int n = 0;
      MP_SR_ExtractPatchCandidates(low.data() + (y * lw + x) * 3, lo.data(), lw,
                                   image.data() + (2 * y * kW + 2 * x) * 3, hi.data(), kW, &n, 1);
      for (int c = 0; c < n; ++c) {
        const uint32_t* L = &lo[c * 4];
        const uint32_t mean = (L[0] + L[1] + L[2] + L[3]) >> 2;
        uint32_t mad = 0;
        for (int j = 0; j < 4; ++j) mad += uint32_t(std::abs(int(L[j]) - int(mean)));
        if ((mad >> 2) < uint32_t(g_SR.SReq)) continue;
        keys.insert(MP_SR_PatchKeyF800(L[0] & 0xF800, L[1] & 0xF800, L[2] & 0xF800, L[3] & 0xF800));
      }
    }
  ASSERT_GT(keys.size(), 500u);
  EXPECT_EQ(size_t(g_patchList.solidCount), keys.size());
  uint32_t classed = 0;
  for (uint32_t c : g_patchList.classCount) classed += c;
  EXPECT_EQ(classed, keys.size());
}

TEST_F(SRBuilderTest, PlainBuilderDoesNotDependOnTheThreadCount) {
  LoadTraining(0, 30, 26, 7);
  LoadMaterial(2, 20, 18, 9);
  g_SR.SRrefl = 2;
  g_SR.SRpgpd = 2;
  MP_SetEngineThreadCount(1);
  Plain(1, 3, 2);
  const ListState reference = Take();
  ASSERT_GT(reference.solid, 0);
  for (int threads : {2, 5, 8}) {
    MP_SetEngineThreadCount(threads);
    Plain(1, 3, 2);
    ASSERT_TRUE(Take() == reference) << threads << " threads";
  }
}

TEST_F(SRBuilderTest, ThreadedBuilderIsDeterministicForAFixedPatchThreadCount) {
  LoadTraining(1, 30, 26, 7);
  LoadMaterial(0, 20, 18, 9);
  g_SR.SRrefl = 3;
  g_SR.SRpgpd = 1;
  g_SR.SRrskp = 0;
  g_SR.patchThreadCount = 4;
  MP_SetEngineThreadCount(4);
  Threaded(1, 6, 1);
  const ListState reference = Take();
  ASSERT_GT(reference.solid, 0);
  for (int threads : {4, 8}) {  // the engine thread count only changes the task split
    MP_SetEngineThreadCount(threads);
    Threaded(1, 6, 1);
    ASSERT_TRUE(Take() == reference) << threads << " threads";
  }
}

TEST_F(SRBuilderTest, ThreadShareCapsSlotsAndSRavgComesBack) {
  // A picture of period 4 repeats its blocks and fills its slots quickly.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c)
        image[(size_t(y) * kW + x) * 3 + c] = uint16_t(((x % 4) * 4 + y % 4) * 4000 + c * 300);
  struct Case {
    int threads, avg, perThread, merged;
  };
  for (const Case c : {Case{4, 10, 2, 8}, Case{8, 3, 1, 8}}) {
    MP_SetEngineThreadCount(8);
    g_SR.patchThreadCount = c.threads;
    g_SR.SRavg = c.avg;
    Threaded();
    EXPECT_EQ(g_SR.SRavg, c.avg);
    uint32_t perThread = 0, merged = 0;
    for (int t = 0; t < c.threads; ++t)
      for (int64_t k = 0; k < 0x100000; ++k) perThread = std::max(perThread, threadLists.patchCount[t][k]);
    for (int64_t k = 0; k < 0x100000; ++k) merged = std::max(merged, g_patchList.patchCount[k]);
    EXPECT_EQ(perThread, uint32_t(c.perThread)) << c.threads;
    EXPECT_EQ(merged, uint32_t(c.merged)) << c.threads;
  }
}

TEST_F(SRBuilderTest, QuotaTableOfTheThreadLists) {
  MP_SetEngineThreadCount(2);
  g_SR.patchThreadCount = 2;
  g_SR.SRavg = 10;  // share 5
  Threaded();
  EXPECT_EQ(patchQuotaTable[0], 5);
  EXPECT_EQ(patchQuotaTable[2], 3);
  EXPECT_EQ(patchQuotaTable[6], 0);
  g_SR.SRpapr = 1;
  g_SR.SRrefl = 2;
  Threaded();
  EXPECT_EQ(patchQuotaTable[0], 5);
  EXPECT_EQ(patchQuotaTable[2], 0);  // (5 - 2) / 4
  EXPECT_EQ(patchQuotaTable[1], 1);  // (5 - 1) / 4
}

TEST_F(SRBuilderTest, WhichSourcesAndLevelsRun) {
  LoadTraining(0, 30, 26, 3);
  MP_SR_TrainSlots[5] = {MP_SR_TrainSlots[0].pixels, 0, 26};  // no width: skipped
  g_SR.renderSource = image.data();
  g_SR.renderSourceWidth = kW;
  g_SR.renderSourceHeight = kH;
  MP_SetEngineThreadCount(2);

  g_SR.SRrefl = 1;  // first doubling: the source picture is the working image already
  std::string log = Logged(false, 0);
  EXPECT_EQ(Count(log, "Base as Train"), 0);
  EXPECT_EQ(Count(log, "Create Patchlist (1/1 Image)"), 1);
  EXPECT_EQ(Count(log, "(1/1 TrainImage: 0)"), 1);
  EXPECT_EQ(Count(log, "TrainImage: 5"), 0);
  EXPECT_EQ(Count(log, "1/2"), 0);  // pyramid depth 0: only 1/1 passes

  g_SR.SRrefl = 2;  // only the mirrored copy of the source picture
  log = Logged(false, 0);
  EXPECT_EQ(Count(log, "(1/1 Base as Train)"), 1);
  EXPECT_EQ(Count(log, "(1/1 TrainImage: 0)"), 2);

  g_SR.SRrefl = 0;  // no base passes; training once
  g_SR.SRpgpd = 2;
  log = Logged(false, 1);
  EXPECT_EQ(Count(log, "Base as Train"), 0);
  EXPECT_EQ(Count(log, "(1/1 TrainImage: 0)"), 1);
  EXPECT_EQ(Count(log, "(1/2 TrainImage: 0)"), 1);
  EXPECT_EQ(Count(log, "(1/4 TrainImage: 0)"), 1);
  EXPECT_EQ(Count(log, "Create Patchlist (1/4 Image)"), 1);

  log = Logged(true, 1);
  EXPECT_EQ(Count(log, "Create Threaded Patchlists (1/1 image)"), 1);
  EXPECT_EQ(Count(log, "Merge Threaded Patchlists"), 1);
  EXPECT_EQ(Count(log, "Prepare Patchlist"), 1);
  // A negative iteration leaves out training images and materials.
  log = Logged(false, -1);
  EXPECT_EQ(Count(log, "TrainImage"), 0);
  MP_SR_TrainSlots[5] = {};
}

TEST_F(SRBuilderTest, ThreadedBuilderSkipsOrientationsOfEvenSides) {
  MP_SetEngineThreadCount(2);
  g_SR.SRrefl = 4;
  g_SR.SRrskp = 1;
  struct Case {
    int w, h, patchtype, passes;
  };
  for (const Case c : {Case{100, 60, 25, 1}, Case{101, 60, 12, 3}, Case{101, 61, 12, 4}, Case{100, 60, 5, 4}}) {
    LoadTraining(0, c.w, c.h, 5);
    const std::vector<uint16_t> before(MP_SR_TrainSlots[0].pixels, MP_SR_TrainSlots[0].pixels + c.w * c.h * 3);
    g_SR.patchtype = c.patchtype;
    const std::string log = Logged(true, 1);
    EXPECT_EQ(Count(log, "(1/1 TrainImage: 0)"), c.passes) << c.w << "x" << c.h << " type " << c.patchtype;
    EXPECT_EQ(0, std::memcmp(before.data(), MP_SR_TrainSlots[0].pixels, before.size() * 2));
  }
}

TEST_F(SRBuilderTest, SourcesAreRestoredAlsoWhenACancelArrivesMidBuild) {
  std::vector<uint16_t> source = Texture(kW, kH, 11);
  g_SR.renderSource = source.data();
  g_SR.renderSourceWidth = kW;
  g_SR.renderSourceHeight = kH;
  LoadTraining(0, 31, 27, 21);
  LoadTraining(6, 24, 30, 22);
  LoadMaterial(1, 21, 19, 23);
  LoadMaterial(4, 26, 20, 24);
  g_SR.SRrefl = 4;
  g_SR.SRrskp = 0;
  g_SR.SRpgpd = 1;
  const std::vector<uint16_t> sourceBefore = source;
  const std::vector<uint16_t> imageBefore = image;
  auto snapshot = [](int slotOrMaterial, bool material) {
    const uint16_t* p;
    size_t n;
    if (material) {
      const int slot = SR_MATERIAL_FIRST_SLOT + slotOrMaterial;
      p = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
      n = size_t(MP_UI_GetTextureWidth(slot)) * MP_UI_GetTextureHeight(slot) * 3;
    } else {
      p = MP_SR_TrainSlots[slotOrMaterial].pixels;
      n = size_t(MP_SR_TrainSlots[slotOrMaterial].width) * MP_SR_TrainSlots[slotOrMaterial].height * 3;
    }
    return std::vector<uint16_t>(p, p + n);
  };
  const std::vector<uint16_t> t0 = snapshot(0, false), t6 = snapshot(6, false), m1 = snapshot(1, true),
                              m4 = snapshot(4, true);

  MP_SetEngineThreadCount(3);
  MP_SetProgressSink(&CancellingSink);
  for (bool threaded : {false, true}) {
    // First count the reports of an uncancelled build, then cancel after each of them.
    g_cancelAfter = -1;
    g_reports = 0;
    if (threaded) Threaded(1);
    else Plain(1);
    const int reports = g_reports;
    ASSERT_GT(reports, 4);
    for (int n = 0; n <= reports; ++n) {
      MP_UI_SetCancelRequest(n == 0 ? 1 : 0);  // n = 0: cancelled before the build starts
      g_cancelAfter = n;
      g_reports = 0;
      if (threaded) Threaded(1);
      else Plain(1);
      const std::string what =
          std::string(threaded ? "threaded" : "plain") + ", cancel at report " + std::to_string(n);
      ASSERT_EQ(source, sourceBefore) << what;
      ASSERT_EQ(image, imageBefore) << what;
      ASSERT_EQ(snapshot(0, false), t0) << what;
      ASSERT_EQ(snapshot(6, false), t6) << what;
      ASSERT_EQ(snapshot(1, true), m1) << what;
      ASSERT_EQ(snapshot(4, true), m4) << what;
      EXPECT_EQ(g_SR.SRavg, 255) << what;
      MP_UI_SetCancelRequest(0);
    }
  }
}
