// SR color norm test: colours land where the doubling put the pixels; channel sums take the source
// ratios; other factors sample at the same geometry.
#include "superresolution/sr_colornorm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/lookup_tables.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_settings.h"

namespace {

using Image = std::vector<uint16_t>;

class SRColorNormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MP_BuildLookupTables(); }
  void SetUp() override {
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetSettings();
  }
  void TearDown() override {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
    MP_UI_SetLogging(logging);
  }
  // A result image of W x H (the working size of a w x h input when W = 2w).
  uint16_t* Result(int W, int H) {
    EXPECT_EQ(MP_SR_AllocResultImage((W + 1) / 2, (H + 1) / 2, 1), 1);
    EXPECT_TRUE(MP_SR_SetResultSize(W, H));
    return MP_SR_GetResultImage(nullptr, nullptr);
  }
  int logging = 1;
};

// Chroma (red share, blue share) of a pixel.
inline void Chroma(const uint16_t* p, double* r, double* b) {
  const double t = double(p[0]) + p[1] + p[2] + 1e-9;
  *r = p[0] / t;
  *b = p[2] / t;
}

}  // namespace

// The colours must come back where the doubling put the detail: the best
// alignment of the normalised result with the doubling's own colours is no
// shift at all, in both directions.
TEST_F(SRColorNormTest, ColoursLandWhereTheDoublingPutThePixels) {
  const int w = 24, h = 20, W = 2 * w, H = 2 * h;
  Image src(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* p = &src[(size_t(y) * w + x) * 3];
      p[0] = uint16_t(15000 + 900 * x);
      p[1] = uint16_t(30000 - 500 * x + 400 * y);
      p[2] = uint16_t(20000 + 700 * y);
    }
  g_SR.SRpfcd = 0;
  g_SR.SRpclen = -1;
  uint16_t* result = Result(W, H);
  // The doubling's interpolation of these smooth blocks.
  SRMatchJob job{W, H, w, h, 0, 1, 0, 0, 0, src.data(), result};
  TaskFuncParams tp{};
  tp.iEndRow = uint32_t(h - 1);
  tp.iUserA = 1;
  tp.pJob = &job;
  MP_SR_MatchBlocks(tp);
  const Image before(result, result + size_t(W) * H * 3);
  MP_SR_MT_ColorNormalization(src.data(), w, h, -1, 0.0f, 1.0f);

  int bestX = 99, bestY = 99;
  double best = 1e30;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      double e = 0;
      for (int y = 4; y < H - 4; ++y)
        for (int x = 4; x < W - 4; ++x) {
          double r0, b0, r1, b1;
          Chroma(&before[(size_t(y) * W + x) * 3], &r0, &b0);
          Chroma(&result[(size_t(y + dy) * W + x + dx) * 3], &r1, &b1);
          e += std::fabs(r1 - r0) + std::fabs(b1 - b0);
        }
      if (e < best) {
        best = e;
        bestX = dx;
        bestY = dy;
      }
    }
  EXPECT_EQ(bestX, 0);
  EXPECT_EQ(bestY, 0);
}

TEST_F(SRColorNormTest, ChannelSumsTakeTheSourceRatios) {
  struct Case {
    uint16_t src[3];
    uint16_t dst[3];
    int expect[3];
  };
  const Case cases[] = {
      {{1000, 1000, 1000}, {100, 200, 600}, {300, 300, 300}},  // grey: t / 3
      {{0, 0, 0}, {20000, 30000, 40000}, {0, 0, 0}},           // black source
      {{10000, 20000, 30000}, {0, 0, 0}, {0, 0, 0}},           // black target
      {{60000, 0, 0}, {50000, 50000, 50000}, {65535, 0, 0}},   // capped, excess lost
      {{10000, 20000, 30000}, {10000, 10000, 10000}, {5000, 10000, 15000}},
  };
  for (const Case& c : cases) {
    Image src(2 * 2 * 3);
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k) src[i * 3 + k] = c.src[k];
    uint16_t* r = Result(4, 4);
    for (int i = 0; i < 16; ++i)
      for (int k = 0; k < 3; ++k) r[i * 3 + k] = c.dst[k];
    MP_SR_MT_ColorNormalization(src.data(), 2, 2, -1, 0.0f, 1.0f);
    for (int i = 0; i < 16; ++i)
      for (int k = 0; k < 3; ++k) ASSERT_NEAR(r[i * 3 + k], c.expect[k], 1) << i << " " << k;
  }
}

TEST_F(SRColorNormTest, OtherFactorsSampleAtTheSameGeometry) {
  // Three times wider: target column 3j + 1 (the middle of the three that
  // source column j covers) lies on source column j.
  const int sw = 5, sh = 2, W = 15, H = 6;
  Image src(size_t(sw) * sh * 3);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      uint16_t* p = &src[(size_t(y) * sw + x) * 3];
      p[0] = uint16_t(5000 + 9000 * x);
      p[1] = 20000;
      p[2] = uint16_t(40000 - 7000 * x);
    }
  uint16_t* r = Result(W, H);
  for (int i = 0; i < W * H * 3; ++i) r[i] = 30000;
  MP_SR_MT_ColorNormalization(src.data(), sw, sh, -1, 0.0f, 1.0f);
  for (int j = 0; j < sw; ++j) {
    const uint16_t* s = &src[size_t(j) * 3];
    const uint16_t* t = &r[(size_t(1) * W + 3 * j + 1) * 3];  // row 1 lies on source row 0
    const double sum = double(s[0]) + s[1] + s[2];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(t[k], 90000.0 * s[k] / sum, 2.0) << j << " " << k;
  }
  // Missing source, missing result or a cancel request change nothing.
  const Image kept(r, r + size_t(W) * H * 3);
  MP_SR_MT_ColorNormalization(nullptr, sw, sh, -1, 0.0f, 1.0f);
  MP_UI_SetCancelRequest(1);
  MP_SR_MT_ColorNormalization(src.data(), sw, sh, -1, 0.0f, 1.0f);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(Image(r, r + size_t(W) * H * 3), kept);
  EXPECT_EQ(MP_SR_ColorNormalizationTaskCount(8, 4000000), 8);
  EXPECT_EQ(MP_SR_ColorNormalizationTaskCount(8, 8000000), 16);
  EXPECT_EQ(MP_SR_ColorNormalizationTaskCount(8, 8000001), 24);
}
