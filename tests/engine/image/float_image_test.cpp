// Float image: stretches undoes gamma and survives a file round trip; channels brighter than the
// brightest mean end above one; reports progress in two passes; failures are reported and leave the
// bitmap alone; an image without range is no success; a success holds only finite pixels. Float
// image death test: a failed row allocation is reported.
#include "image/float_image.h"

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "core/parameters.h"
#include "core/progress.h"
#include "image_fixtures.h"
#include "mp_types.h"

using namespace vexo_test;

namespace {

struct Bitmap {
  FIBITMAP* dib;
  Bitmap(int w, int h, FREE_IMAGE_TYPE type = FIT_RGBF, int bpp = 96)
      : dib(FreeImage_AllocateT(type, w, h, bpp)) {}
  ~Bitmap() {
    if (dib) FreeImage_Unload(dib);
  }
  float* Line(int scanline) const { return reinterpret_cast<float*>(FreeImage_GetScanLine(dib, scanline)); }
};

struct GammaGuard {
  float saved = MP_UI_GetViewGamma();
  explicit GammaGuard(float g) { MP_UI_SetViewGamma(g); }
  ~GammaGuard() { MP_UI_SetViewGamma(saved); }
};

// The maps only have to be present.
struct Maps {
  std::vector<uint16_t> weights;
  std::vector<int16_t> adjust;
  Maps(int w, int h) : weights(size_t(w) * h, 65535), adjust(size_t(w) * h, 0) {}
};

MP_FloatConversionRecord RecordFor(const Image48& img, int w, int h, const Maps& maps, FIBITMAP* out) {
  return MP_FloatConversionRecord{w, h, img.data(), maps.weights.data(), maps.adjust.data(), out};
}

std::vector<float> g_progress;
void RecordProgress(int step, float value) {
  if (step == 4) g_progress.push_back(value);
}

}  // namespace

TEST(FloatImage, StretchesUndoesGammaAndSurvivesAFileRoundTrip) {
  GammaGuard gamma(2.2f);
  constexpr int w = 5, h = 3;
  // Row 0: black, white, mid grey, ...; the darkest mean is 0, the brightest 1.
  const Image48 img = MakeRGB48(w, h, [](int x, int y, int c) {
    if (y == 0 && x == 0) return uint16_t(0);
    if (y == 0 && x == 1) return uint16_t(65535);
    if (y == 0 && x == 2) return uint16_t(32768);
    return Noise(x, y, c);
  });
  const Maps maps(w, h);
  Bitmap bmp(w, h);
  ASSERT_NE(bmp.dib, nullptr);
  MP_FloatConversionRecord rec = RecordFor(img, w, h, maps, bmp.dib);
  ASSERT_EQ(MP_ConvertRGB48ToFloatImage(&rec, 0, h, 4), MP_SUCCESS);
  // FreeImage keeps rows bottom-up: engine row 0 is the last scanline.
  const float* first = bmp.Line(h - 1);
  EXPECT_EQ(first[0], 0.0f);
  EXPECT_EQ(first[3], 1.0f);
  EXPECT_NEAR(first[6], 0.2176f, 1e-4f);
  EXPECT_EQ(first[6], std::pow(32768.0f * MP_U16_TO_FLOAT, 2.2f));

  // Saved as a real file and read back, the floats come back as they were.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Format {
    FREE_IMAGE_FORMAT format;
    const char* name;
    int flags;
  };
  for (const Format& f : {Format{FIF_PFM, "round.pfm", 0}, Format{FIF_EXR, "round.exr", EXR_FLOAT}}) {
    const auto format = f.format;
    const char* name = f.name;
    const QByteArray path = dir.filePath(name).toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(format, bmp.dib, path.constData(), f.flags)) << name;
    FIBITMAP* back = FreeImage_Load(format, path.constData(), 0);
    ASSERT_NE(back, nullptr) << name;
    EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
    ASSERT_EQ(FreeImage_GetWidth(back), unsigned(w));
    ASSERT_EQ(FreeImage_GetHeight(back), unsigned(h));
    for (int s = 0; s < h; ++s)
      EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(back, s), bmp.Line(s), w * 3 * sizeof(float)), 0)
          << name << " scanline " << s;
    FreeImage_Unload(back);
  }
}

TEST(FloatImage, ChannelsBrighterThanTheBrightestMeanEndAboveOne) {
  GammaGuard gamma(2.2f);
  constexpr int w = 4, h = 4;
  Image48 img = FlatRGB48(w, h, 0);
  img[(2 * w + 1) * 3] = 65535;  // one red pixel: its mean 1/3 is the maximum
  const Maps maps(w, h);
  Bitmap bmp(w, h);
  MP_FloatConversionRecord rec = RecordFor(img, w, h, maps, bmp.dib);
  ASSERT_EQ(MP_ConvertRGB48ToFloatImage(&rec, 0, h, 4), MP_SUCCESS);
  const float* line = bmp.Line(h - 1 - 2);
  EXPECT_NEAR(line[3], 11.21f, 0.01f);  // 3^2.2
  EXPECT_EQ(line[4], 0.0f);
  EXPECT_EQ(line[5], 0.0f);
}

TEST(FloatImage, ReportsProgressInTwoPasses) {
  constexpr int w = 2, h = 300;
  const Image48 img = NoiseRGB48(w, h);
  const Maps maps(w, h);
  Bitmap bmp(w, h);
  MP_FloatConversionRecord rec = RecordFor(img, w, h, maps, bmp.dib);
  g_progress.clear();
  MP_SetProgressSink(&RecordProgress);
  ASSERT_EQ(MP_ConvertRGB48ToFloatImage(&rec, 0, h, 4), MP_SUCCESS);
  MP_SetProgressSink(nullptr);
  const std::vector<float> want = {0.0f, 0.1707f, 0.3413f, 0.25f, 0.4f, 0.5707f, 0.7413f, 0.8f};
  ASSERT_EQ(g_progress.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(g_progress[i], want[i], 1e-4f) << i;
}

TEST(FloatImage, FailuresAreReportedAndLeaveTheBitmapAlone) {
  constexpr int w = 6, h = 4;
  const Image48 img = NoiseRGB48(w, h);
  const Maps maps(w, h);
  Bitmap bmp(w, h), wrongSize(w + 1, h), wrongType(w, h, FIT_BITMAP, 24);
  struct Case {
    const char* what;
    MP_FloatConversionRecord rec;
    int first, end, result;
  };
  const MP_FloatConversionRecord good = RecordFor(img, w, h, maps, bmp.dib);
  MP_FloatConversionRecord noOutput = good, noImage = good, noWeights = good, noAdjust = good, sized = good,
                           typed = good;
  noOutput.pOutput = nullptr;
  noImage.pImage = nullptr;
  noWeights.pWeightMap = nullptr;  // a missing map was once written as zeros
  noAdjust.pWeightAdjust = nullptr;
  sized.pOutput = wrongSize.dib;
  typed.pOutput = wrongType.dib;
  const Case cases[] = {
      {"no bitmap", noOutput, 0, h, MP_ZEROPOINTER},
      {"no image", noImage, 0, h, MP_ZEROPOINTER},
      {"no weight map", noWeights, 0, h, MP_ZEROPOINTER},
      {"no correction map", noAdjust, 0, h, MP_ZEROPOINTER},
      {"bitmap of another size", sized, 0, h, MP_NORESOLUTION},
      {"bitmap of another type", typed, 0, h, MP_NORESOLUTION},
      {"rows past the end", good, 0, h + 1, MP_NORESOLUTION},
      {"no rows", good, 2, 2, MP_NORESOLUTION},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < h; ++s)
      for (int i = 0; i < w * 3; ++i) bmp.Line(s)[i] = -5.0f;
    MP_FloatConversionRecord rec = c.rec;
    EXPECT_EQ(MP_ConvertRGB48ToFloatImage(&rec, c.first, c.end, 4), c.result) << c.what;
    for (int s = 0; s < h; ++s)
      for (int i = 0; i < w * 3; ++i) ASSERT_EQ(bmp.Line(s)[i], -5.0f) << c.what;
  }
  EXPECT_EQ(MP_ConvertRGB48ToFloatImage(nullptr, 0, h, 4), MP_ZEROPOINTER);
}

TEST(FloatImage, AnImageWithoutRangeIsNoSuccess) {
  // All pixel means equal (a flat grey, or black): 1 / (max - min) has no
  // value. The bitmap holds finite values, and the caller learns not to save it.
  for (uint16_t v : {uint16_t(0), uint16_t(20000)}) {
    const Image48 img = FlatRGB48(3, 3, v);
    const Maps maps(3, 3);
    Bitmap bmp(3, 3);
    MP_FloatConversionRecord rec = RecordFor(img, 3, 3, maps, bmp.dib);
    EXPECT_EQ(MP_ConvertRGB48ToFloatImage(&rec, 0, 3, 4), MP_NODYNAMICRANGE) << v;
    for (int s = 0; s < 3; ++s)
      for (int i = 0; i < 9; ++i) EXPECT_TRUE(std::isfinite(bmp.Line(s)[i]));
  }
}

TEST(FloatImage, ASuccessHoldsOnlyFinitePixels) {
  // Two pixels whose means differ by one step: at the highest gamma the
  // stretched red of the first overflows, and the caller must not save it.
  Image48 narrow = FlatRGB48(2, 1, 0);
  narrow[0] = 65535;                 // (65535, 0, 0): mean 1/3
  narrow[4] = 65535, narrow[5] = 1;  // (0, 65535, 1): one step above
  // A NaN gamma handed to the engine takes the default 2.2 and converts.
  const Image48 noisy = NoiseRGB48(4, 4);
  struct Case {
    const char* what;
    const Image48* img;
    int w, h;
    float gamma;
    int result;
  };
  const Case cases[] = {
      {"narrow range, gamma 9.99", &narrow, 2, 1, 9.99f, MP_NODYNAMICRANGE},
      {"narrow range, gamma 2.2", &narrow, 2, 1, 2.2f, MP_SUCCESS},
      {"NaN gamma", &noisy, 4, 4, std::numeric_limits<float>::quiet_NaN(), MP_SUCCESS},
  };
  for (const Case& c : cases) {
    GammaGuard gamma(c.gamma);
    const Maps maps(c.w, c.h);
    Bitmap bmp(c.w, c.h);
    MP_FloatConversionRecord rec = RecordFor(*c.img, c.w, c.h, maps, bmp.dib);
    EXPECT_EQ(MP_ConvertRGB48ToFloatImage(&rec, 0, c.h, 4), c.result) << c.what;
    if (c.result != MP_SUCCESS) continue;
    for (int s = 0; s < c.h; ++s)
      for (int i = 0; i < c.w * 3; ++i) ASSERT_TRUE(std::isfinite(bmp.Line(s)[i])) << c.what;
  }
}

TEST(FloatImageDeathTest, AFailedRowAllocationIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a child process whose address space is capped just above what it
  // holds, the 48 MB working row cannot be allocated.
  auto run = [] {
    constexpr int w = 4000000, h = 1;
    const Image48 img(size_t(w) * 3, 100);
    const Maps maps(w, h);
    Bitmap bmp(w, h);
    if (bmp.dib == nullptr) _exit(90);
    for (int i = 0; i < w * 3; ++i) bmp.Line(0)[i] = -5.0f;
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    const rlim_t cap = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(16) << 20);
    const rlimit limit{cap, cap};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(91);
    MP_FloatConversionRecord rec = RecordFor(img, w, h, maps, bmp.dib);
    const int result = MP_ConvertRGB48ToFloatImage(&rec, 0, h, 4);
    if (bmp.Line(0)[0] != -5.0f || bmp.Line(0)[w * 3 - 1] != -5.0f) _exit(92);
    _exit(result == MP_OUTOFMEMORY ? 0 : 93);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}
