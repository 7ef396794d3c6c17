// SR render test: target sizes and doubling counts; refuses missing pictures and empty sizes;
// pictures one pixel thin are enlarged by resampling; factor one with neutral passes keeps the
// picture; enlarges to the target and logs its branches; reduction sharpens for reductions and
// grains twice; extreme strengths end in a defined picture; flat and textured regions share one
// geometry; sharpened enlargements stay in place; photographs stay in place with and without
// sharpening; colours stay on their edge at x 4; thread count does not change the result; renders
// repeat to the bit with the patch cache; caller buffers survive every render cancelled or not;
// patch cache stamp advances per render; missing patch memory is reported as out of memory; split
// view bits need an enlargement; enlarges a free image picture file.
#include "superresolution/sr_render.h"

#include <FreeImage.h>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/progress.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_test_photos.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_builder.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_resample.h"
#include "superresolution/sr_slots.h"

namespace {

using Image = std::vector<uint16_t>;

// A small natural-looking scene: gradients, a soft disc, texture.
Image Scene(int w, int h, int seed = 0) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double r = std::hypot(x - w * 0.4, y - h * 0.5);
      for (int c = 0; c < 3; ++c) {
        double v = 12000 + 300.0 * x + 150.0 * y + c * 4000;
        if (r < w * 0.25) v += 20000 * (1 - c * 0.3);
        v += 3000 * std::sin(x * 0.9 + c + seed) * std::cos(y * 0.7 - seed);
        im[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
      }
    }
  return im;
}

Image Result(int* w = nullptr, int* h = nullptr) {
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  if (w) *w = int(W);
  if (h) *h = int(H);
  return r ? Image(r, r + size_t(W) * H * 3) : Image();
}

int g_cancelAt = -1;
int g_reports = 0;
void CancelSink(int, float) {
  if (++g_reports == g_cancelAt) MP_UI_SetCancelRequest(1);
}

class SRRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MP_BuildLookupTables(); }
  void TearDown() override {
    MP_SetProgressSink(nullptr);
    MP_UI_SetCancelRequest(0);
    MP_SR_FreeMemory();
    MP_SR_FreePatchCache();
    MP_SR_FreeAllTrainImages();
    for (int k = 0; k < SR_MATERIAL_COUNT; ++k) MP_UI_ReleaseTexture(SR_MATERIAL_FIRST_SLOT + k);
  }
  std::string Logged(const SRZoomArgs& a, int* outcome) {
    MP_UI_SetLogging(1);
    ::testing::internal::CaptureStdout();
    *outcome = MP_SR_ZoomWith(a);
    MP_UI_SetLogging(0);
    return ::testing::internal::GetCapturedStdout();
  }
  srtest::EngineStateGuard engine;
};

double MeanAbsToSource(const Image& res, int W, int H, const Image& src, int w, int h) {
  // The result against the source enlarged by pixel repetition, interior only.
  double e = 0;
  int n = 0;
  for (int y = 4; y < H - 4; ++y)
    for (int x = 4; x < W - 4; ++x)
      for (int c = 0; c < 3; ++c) {
        const int sx = std::min(w - 1, x * w / W), sy = std::min(h - 1, y * h / H);
        e += std::abs(int(res[(size_t(y) * W + x) * 3 + c]) - int(src[(size_t(sy) * w + sx) * 3 + c]));
        ++n;
      }
  return e / n;
}

}  // namespace

TEST_F(SRRenderTest, TargetSizesAndDoublingCounts) {
  struct Case {
    float z0;
    int w, h, subpixel;
    int tw, th, n;
  };
  const Case cases[] = {
      {1.0f, 100, 100, 3, 100, 100, 1},    {1.5f, 101, 33, 0, 152, 50, 1},
      {1.5f, 101, 33, 2, 152, 50, 3},      {3.3f, 1000, 1500, 0, 3300, 4950, 2},
      {2.0001f, 100, 100, 1, 200, 200, 2}, {0.37f, 3000, 2000, 4, 1110, 740, 1},
      {200.0f, 10, 10, 0, 2000, 2000, 8},
  };
  for (const Case& c : cases) {
    const float z = MP_SR_CorrectZoom(c.z0, c.w, c.h);
    int tw = 0, th = 0;
    MP_SR_TargetSize(z, c.w, c.h, &tw, &th);
    EXPECT_EQ(tw, c.tw) << c.z0;
    EXPECT_EQ(th, c.th) << c.z0;
    EXPECT_EQ(MP_SR_DoublingCount(z, c.subpixel), c.n) << c.z0;
  }
}

TEST_F(SRRenderTest, RefusesMissingPicturesAndEmptySizes) {
  Image src = Scene(8, 8);
  SRZoomArgs a = srtest::ZoomArgs(nullptr, 8, 8, 2.0f);
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_ZEROPOINTER);
  a = srtest::ZoomArgs(src.data(), 0, 8, 2.0f);
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_NORESOLUTION);
  a = srtest::ZoomArgs(src.data(), 8, 8, 0.0f);
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_NORESOLUTION);
  a = srtest::ZoomArgs(src.data(), 8, 8, 0.01f);  // 8 x 0.01 rounds to no pixel
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_NORESOLUTION);
  // Factors that give no size are refused before they become one (the
  // picture is not read).
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float zoom;
    int w, h;
  };
  const Case refused[] = {
      {std::numeric_limits<float>::quiet_NaN(), 8, 8},
      {inf, 8, 8},
      {-inf, 8, 8},
      {-2.0f, 8, 8},
      {1e30f, 8, 8},
      {std::nextafter(SR_MAX_ZOOM, inf), 1, 1},
      {SR_MAX_ZOOM, 40000, 8},  // 40000 x 65536 is no int
  };
  for (const Case& c : refused) {
    a = srtest::ZoomArgs(src.data(), c.w, c.h, c.zoom);
    EXPECT_EQ(MP_SR_ZoomWith(a), MP_NORESOLUTION) << c.zoom << " on " << c.w << " x " << c.h;
  }
}

TEST_F(SRRenderTest, PicturesOnePixelThinAreEnlargedByResampling) {
  // No 2x2 block to match: the result is the picture resampled to the target
  // size, as the final scaling does it.
  struct Case {
    int w, h;
    float zoom;
  };
  const Case cases[] = {
      {1, 1, 2.0f}, {1, 1, 5.0f},  {1, 2, 2.0f},  {2, 1, 3.0f},  {1, 7, 1.5f},
      {1, 7, 4.0f}, {64, 1, 2.0f}, {64, 1, 3.3f}, {64, 1, 0.5f},  // a reduction takes the same route
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.zoom);
    Image src = Scene(c.w, c.h, 4);
    const Image copy = src;
    SRZoomArgs a = srtest::ZoomArgs(src.data(), c.w, c.h, c.zoom);
    a.subpixel = 1;
    ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
    int tw = 0, th = 0;
    MP_SR_TargetSize(MP_SR_CorrectZoom(c.zoom, c.w, c.h), c.w, c.h, &tw, &th);
    int W = 0, H = 0;
    const Image res = Result(&W, &H);
    ASSERT_EQ(W, tw);
    ASSERT_EQ(H, th);
    Image plain(size_t(tw) * th * 3);
    MP_SR_MT_zoomDownscaledPicture(float(tw), float(th), float(tw), float(c.w), float(c.h), 0.0f, 0.0f, float(c.w),
                                   float(c.h), copy.data(), plain.data());
    EXPECT_EQ(res, plain);
    EXPECT_GT(*std::min_element(res.begin(), res.end()), 0);  // nothing black
    EXPECT_EQ(src, copy);
  }
}

TEST_F(SRRenderTest, FactorOneWithNeutralPassesKeepsThePicture) {
  const int w = 40, h = 30;
  Image src = Scene(w, h);
  const Image copy = src;
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 1.0f);
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  int W = 0, H = 0;
  EXPECT_EQ(Result(&W, &H), copy);
  EXPECT_EQ(W, w);
  EXPECT_EQ(H, h);
  EXPECT_EQ(src, copy);
}

TEST_F(SRRenderTest, EnlargesToTheTargetAndLogsItsBranches) {
  const int w = 41, h = 23;
  Image src = Scene(w, h);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 1.5f);
  MP_UI_ResetProgress();
  int outcome = 0;
  const std::string log = Logged(a, &outcome);
  EXPECT_EQ(outcome, MP_SUCCESS);
  int W = 0, H = 0;
  const Image res = Result(&W, &H);
  EXPECT_EQ(W, 62);
  EXPECT_EQ(H, 35);
  EXPECT_LT(MeanAbsToSource(res, W, H, src, w, h), 2500.0);
  EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
  for (const char* line : {"SR_zoom 1.500000 corrected to 1.512195", "patchtype    = 22", "gammaalias   = 32",
                           "Patchthreads: 4 - (patchtype: 22)", "SuperResolution (Thr: 4, Packs: 1, 41/23",
                           "Color normalization (Thr: 4, Packs: 1, 82/46)", "Scale (x 0.756) to final size",
                           "Copy Image to ImageBuffer", "Calc Super-Resolution Pixel", "Gesamt"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(SRRenderTest, ReductionSharpensForReductionsAndGrainsTwice) {
  const int w = 60, h = 40;
  Image src = Scene(w, h);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 0.37f);
  a.grain = 0.2f;
  a.sharpen = 0.3f;
  a.sharpenodrv = 1;
  a.subpixel = 3;
  int outcome = 0;
  const std::string log = Logged(a, &outcome);
  EXPECT_EQ(outcome, MP_SUCCESS);
  int W = 0, H = 0;
  Result(&W, &H);
  EXPECT_EQ(W, 22);
  EXPECT_EQ(H, 15);
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t p = log.find(what); p != std::string::npos; p = log.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Add Grain"), 2);
  EXPECT_EQ(count("Sharpen (downscale"), 1);
  EXPECT_EQ(count("Sharpen Overdrive"), 0);
  EXPECT_EQ(count("SuperResolution ("), 0);
  EXPECT_EQ(count("CopySplitScreen"), 0);
}

// Infinite or huge strengths from a caller reach the micro-detail pass and
// the masked grain: the enlargement ends with a defined picture (the
// sanitizer build checks every conversion on the way).
TEST_F(SRRenderTest, ExtremeStrengthsEndInADefinedPicture) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float contrast, maskedgrain, grain;
  } cases[] = {{-inf, 0.0f, 0.0f},    {inf, 0.0f, 0.0f},        {0.0f, inf, 0.0f}, {0.0f, -inf, 0.0f},
               {1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}, {0.0f, 0.0f, inf}};
  const int w = 24, h = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.contrast << " " << c.maskedgrain << " " << c.grain);
    Image src = Scene(w, h);
    SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
    a.contrast = c.contrast;
    a.maskedgrain = c.maskedgrain;
    a.grain = c.grain;
    EXPECT_LE(MP_SR_ZoomWith(a), MP_SUCCESS);
    int W = 0, H = 0;
    Result(&W, &H);
    EXPECT_EQ(W, 48);
  }
}

// Flat blocks (interpolated) and textured blocks (patches) must put the
// picture at the same place: the enlargement of an area-shrunk photo-like
// picture matches the original best without a shift, in smooth regions and in
// textured ones alike, at x2 and at x4. The picture is large enough that
// x4 leaves a 128 x 96 source: smaller ones put a quarter-pixel bias of their
// content into the textured quarter (plain resampling shows it too).
TEST_F(SRRenderTest, FlatAndTexturedRegionsShareOneGeometry) {
  MP_SetEngineThreadCount(8);
  const srtest::Picture pic = srtest::Scene(512, 384, 3);
  for (int k : {2, 4}) {
    SCOPED_TRACE(testing::Message() << "x" << k);
    srtest::Picture small = srtest::AreaShrink(pic, k);
    const srtest::Picture truth = srtest::Crop(pic, small.w * k, small.h * k);
    ASSERT_EQ(MP_SR_ZoomWith(srtest::ZoomArgs(small.px.data(), small.w, small.h, float(k))), MP_SUCCESS);
    int W = 0, H = 0;
    const srtest::Picture out{0, 0, Result(&W, &H)};
    ASSERT_EQ(W, truth.w);
    ASSERT_EQ(H, truth.h);
    const srtest::Picture res{W, H, out.px};
    const std::vector<double> dev = srtest::LocalDeviation(truth, 2);
    std::vector<double> sorted(dev);
    std::sort(sorted.begin(), sorted.end());
    const double lo = sorted[sorted.size() / 4], mid = sorted[sorted.size() / 2];
    const double hi = sorted[sorted.size() * 3 / 4];
    const srtest::Shift flat = srtest::BestShift(res, truth, 4 * k, [&](int x, int y) {
      const double d = dev[size_t(y) * W + x];
      return d >= lo && d <= mid;
    });
    const srtest::Shift textured =
        srtest::BestShift(res, truth, 4 * k, [&](int x, int y) { return dev[size_t(y) * W + x] >= hi; });
    EXPECT_EQ(flat.dx, 0.0);
    EXPECT_EQ(flat.dy, 0.0);
    EXPECT_EQ(textured.dx, 0.0);
    EXPECT_EQ(textured.dy, 0.0);
  }
}

// Sharpening keeps the geometry, below the quarter step: the de-blur runs
// on the input of every doubling, at x4 also on the enlarged first level,
// whose pixel pairs (2x, 2x + 1) come from one source pixel; the kernel it
// estimated from them leaned to one side and moved the x4 result by 0.1 to
// 0.25 output pixels. With the panel's sharpening (0.35, overdrive 1), the
// sub-step best shift of the textured quarter (where the sharpening acts)
// stays within 0.05 pixels of plain bicubic resampling of the same input,
// which shows the picture's own pull (a small picture's content pulls any
// enlargement by a few hundredths), at x2 and x4, on the generated scene and
// on a photograph-like texture study (leaves and veins at pixel scale).
TEST_F(SRRenderTest, SharpenedEnlargementsStayInPlace) {
  MP_SetEngineThreadCount(8);
  const struct {
    const char* name;
    srtest::Picture pic;
  } pictures[] = {{"scene", srtest::Scene(512, 384, 3)}, {"foliage", srtest::Foliage(384)}};
  for (const auto& p : pictures)
    for (int k : {2, 4}) {
      SCOPED_TRACE(testing::Message() << p.name << " x" << k);
      srtest::Picture small = srtest::AreaShrink(p.pic, k);
      const srtest::Picture truth = srtest::Crop(p.pic, small.w * k, small.h * k);
      SRZoomArgs a = srtest::ZoomArgs(small.px.data(), small.w, small.h, float(k));
      a.sharpen = 0.35f;
      a.sharpenodrv = 1;
      ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
      int W = 0, H = 0;
      const srtest::Picture res{0, 0, Result(&W, &H)};
      ASSERT_EQ(W, truth.w);
      ASSERT_EQ(H, truth.h);
      // Bicubic resampling of the input's luminance, pixel centres aligned.
      srtest::Plane in{small.w, small.h, std::vector<double>(size_t(small.w) * small.h)};
      for (size_t i = 0; i < in.v.size(); ++i) {
        const uint16_t* q = &small.px[i * 3];
        in.v[i] = 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2];
      }
      srtest::Picture cubic{W, H, std::vector<uint16_t>(size_t(W) * H * 3)};
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const double v = srtest::CubicAt(in, (x + 0.5) / k - 0.5, (y + 0.5) / k - 0.5);
          for (int c = 0; c < 3; ++c) cubic.at(x, y)[c] = srtest::To16(v / 65535.0);
        }
      const std::vector<double> dev = srtest::LocalDeviation(truth, 2);
      std::vector<double> sorted(dev);
      std::sort(sorted.begin(), sorted.end());
      const double hi = sorted[sorted.size() * 3 / 4];
      auto textured = [&](int x, int y) { return dev[size_t(y) * W + x] >= hi; };
      const srtest::Plane t = srtest::SmoothLuma(truth);
      const srtest::Shift s =
          srtest::FineShift(srtest::SmoothLuma(srtest::Picture{W, H, res.px}), t, 4 * k, textured);
      const srtest::Shift b = srtest::FineShift(srtest::SmoothLuma(cubic), t, 4 * k, textured);
      EXPECT_NEAR(s.dx, b.dx, 0.05);
      EXPECT_NEAR(s.dy, b.dy, 0.05);
    }
}

// A photograph of the test data; empty when it cannot be read.
srtest::Picture LoadPhoto(const char* name) {
  return srtest::LoadPhotoFile(std::string(VEXO_SR_PHOTO_DIR) + "/" + name);
}

// The picture turned by half a turn (mirrored and flipped).
srtest::Picture HalfTurn(const srtest::Picture& p) {
  srtest::Picture q{p.w, p.h, std::vector<uint16_t>(p.px.size())};
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      for (int c = 0; c < 3; ++c) q.at(p.w - 1 - x, p.h - 1 - y)[c] = p.at(x, y)[c];
  return q;
}

// Real photographs (a colour portrait and a grey street scene, kept in the
// test data) and the generated scene, shrunk by 2 and by 4 with an area
// filter and enlarged back at the engine's defaults and with the panel's
// sharpening (0.35, overdrive 1), at x2 and x4: the render stays in place.
// The sub-step best shift of the textured quarter against the original has
// two parts. The render of the half-turned picture, turned back, moves any
// offset of the render's own geometry (a misplaced block, a kernel that
// leans to one side) the other way, while the picture's content pulls both
// renders alike. Half their difference, the render's own offset, is (0, 0)
// within 0.05 output pixels in every case (the de-blur kernel that leaned
// to one side gave 0.11 to 0.25 at x4 here). The plain shift is within 0.05
// at x2; at x4, where 128-pixel pictures are enlarged and the second
// doubling draws its detail from the enlarged first level, the picture's
// own pull reaches 0.15 pixels (the grey scene, the generated scene) and
// follows the picture through mirrors, flips, a transposition and an
// inversion of its tones; it is held below 0.2.
TEST_F(SRRenderTest, PhotographsStayInPlaceWithAndWithoutSharpening) {
  MP_SetEngineThreadCount(8);
  const struct {
    const char* name;
    srtest::Picture pic;
  } pictures[] = {{"grace_hopper.jpg", LoadPhoto("grace_hopper.jpg")},
                  {"camera.png", LoadPhoto("camera.png")},
                  {"scene", srtest::Scene(512, 384, 3)}};
  for (const auto& p : pictures) {
    ASSERT_GT(p.pic.w, 0) << p.name << " is missing from the test data";
    for (int k : {2, 4}) {
      for (const bool sharpen : {false, true}) {
        SCOPED_TRACE(testing::Message() << p.name << " x" << k << (sharpen ? " sharpened" : " defaults"));
        const srtest::Picture small = srtest::AreaShrink(p.pic, k);
        const srtest::Picture truth = srtest::Crop(p.pic, small.w * k, small.h * k);
        const std::vector<double> dev = srtest::LocalDeviation(truth, 2);
        std::vector<double> sorted(dev);
        std::sort(sorted.begin(), sorted.end());
        const double hi = sorted[sorted.size() * 3 / 4];
        auto textured = [&](int x, int y) { return dev[size_t(y) * truth.w + x] >= hi; };
        srtest::Shift s[2];
        for (int turned = 0; turned < 2; ++turned) {
          srtest::Picture in = turned ? HalfTurn(small) : small;
          SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, float(k));
          if (sharpen) {
            a.sharpen = 0.35f;
            a.sharpenodrv = 1;
          }
          ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
          int W = 0, H = 0;
          srtest::Picture res{0, 0, Result(&W, &H)};
          ASSERT_EQ(W, truth.w);
          ASSERT_EQ(H, truth.h);
          res.w = W;
          res.h = H;
          if (turned) res = HalfTurn(res);
          s[turned] = srtest::FineShift(srtest::SmoothLuma(res), srtest::SmoothLuma(truth), 4 * k, textured);
        }
        EXPECT_LE(std::fabs(s[0].dx - s[1].dx) / 2, 0.05) << "own offset x: " << s[0].dx << " and " << s[1].dx;
        EXPECT_LE(std::fabs(s[0].dy - s[1].dy) / 2, 0.05) << "own offset y: " << s[0].dy << " and " << s[1].dy;
        const double pull = k == 2 ? 0.05 : 0.2;
        EXPECT_LE(std::fabs(s[0].dx), pull) << "dx";
        EXPECT_LE(std::fabs(s[0].dy), pull) << "dy";
      }
    }
  }
}

// A sharp white-on-orange edge keeps its colours where its brightness is:
// the colours of the x4 result are not shifted against the edge (which shows
// as an orange or red fringe on the white side), and no pixel gets redder
// than the orange itself.
TEST_F(SRRenderTest, ColoursStayOnTheirEdgeAtX4) {
  MP_SetEngineThreadCount(8);
  const srtest::Picture pic = srtest::Render(192, 96, 4, [](double u, double v, double, double* c) {
    const bool white = std::hypot(u - 0.5, (v - 0.5) * 0.5) < 0.3;  // an edge in every direction
    c[0] = white ? 0.97 : 0.92;
    c[1] = white ? 0.97 : 0.45;
    c[2] = white ? 0.95 : 0.08;
  });
  const int k = 4;
  srtest::Picture small = srtest::AreaShrink(pic, k);
  const srtest::Picture truth = srtest::Crop(pic, small.w * k, small.h * k);
  ASSERT_EQ(MP_SR_ZoomWith(srtest::ZoomArgs(small.px.data(), small.w, small.h, float(k))), MP_SUCCESS);
  int W = 0, H = 0;
  const Image r = Result(&W, &H);
  ASSERT_EQ(W, truth.w);
  const srtest::Picture res{W, H, r};
  const srtest::Shift chroma = srtest::BestShift(srtest::SmoothRedShare(res), srtest::SmoothRedShare(truth), 8,
                                                 [](int, int) { return true; });
  EXPECT_EQ(chroma.dx, 0.0);
  EXPECT_EQ(chroma.dy, 0.0);
  const double orange = 0.92 / (0.92 + 0.45 + 0.08);
  double reddest = 0;
  for (int y = 8; y < H - 8; ++y)
    for (int x = 8; x < W - 8; ++x) {
      const uint16_t* q = res.at(x, y);
      reddest = std::max(reddest, q[0] / (double(q[0]) + q[1] + q[2]));
    }
  EXPECT_LT(reddest, orange + 0.01);
}

TEST_F(SRRenderTest, ThreadCountDoesNotChangeTheResult) {
  const int w = 36, h = 28;
  Image src = Scene(w, h, 2);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
  a.symalias = 1;
  a.gammaalias = 4;
  a.gammaaliasps = 1;
  a.searchtype = 1;
  for (int pclen : {-1, 0}) {  // patch cache off and on
    a.SRpclen = pclen;
    MP_SetEngineThreadCount(4);  // both give 4 patch threads for this size
    ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
    const Image four = Result();
    MP_SetEngineThreadCount(8);
    ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
    EXPECT_EQ(Result(), four) << "cache length " << pclen;
  }
}

TEST_F(SRRenderTest, RendersRepeatToTheBitWithThePatchCache) {
  // The panel's defaults, patch cache on: blocks of equal keys are met by
  // concurrent tasks, and whichever stores first must not decide the result.
  const int w = 160, h = 120;
  Image src = Scene(w, h, 5);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    MP_SetEngineThreadCount(threads);
    for (int searchtype : {0, 1}) {
      SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
      a.searchtype = searchtype;
      a.gammaalias = searchtype == 0 ? 32 : 1;  // curves applied per block, or one plain pass
      ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
      const Image first = Result();
      for (int run = 1; run < 4; ++run) {
        ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
        ASSERT_EQ(Result(), first) << "render " << run << ", arrangement set " << searchtype;
      }
    }
  }
}

// Training images, materials, reflections, turns and the stack all touch
// pictures the caller owns; every render, finished or cancelled at any
// point, leaves them as they were.
TEST_F(SRRenderTest, CallerBuffersSurviveEveryRenderCancelledOrNot) {
  const int w = 30, h = 20;
  Image src = Scene(w, h, 1);
  const Image srcCopy = src;
  uint16_t* train = MP_SR_AllocTrainImage(2, 26, 18);
  ASSERT_NE(train, nullptr);
  const Image trainImage = Scene(26, 18, 3);
  std::memcpy(train, trainImage.data(), trainImage.size() * 2);
  const int slot = SR_MATERIAL_FIRST_SLOT + 1;
  ASSERT_EQ(MP_UI_AllocTexture(slot, 22, 14, 6, 0), 0);
  const Image material = Scene(22, 14, 5);
  std::memcpy(MP_UI_GetTexturePixels(slot), material.data(), material.size() * 2);

  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 3.0f);
  a.SRrefl = 3;
  a.SRrskp = 0;
  a.materials = 2;
  a.symalias = 3;     // quarter turns
  a.gammaalias = 64;  // with 8 symmetry passes: more than 256 variants, so a stack
  a.sharpen = 0.2f;
  a.sharpenlocal = 1;
  a.sharpenodrv = 1;
  a.colornorm = 1;
  a.saturation = 0.7f;
  a.grain = 0.1f;
  a.maskedgrain = 0.3f;
  a.SRbps = 1;
  a.SRbpty = 7;
  a.splitView = 7;
  MP_SetProgressSink(&CancelSink);
  for (int cancelAt : {-1, 1, 2, 4, 9, 15, 40}) {
    g_cancelAt = cancelAt;
    g_reports = 0;
    MP_UI_SetCancelRequest(0);
    const int outcome = MP_SR_ZoomWith(a);
    EXPECT_EQ(outcome, cancelAt < 0 || g_reports < cancelAt ? MP_SUCCESS : MP_CANCELLED) << cancelAt;
    ASSERT_EQ(src, srcCopy) << cancelAt;
    ASSERT_EQ(Image(train, train + trainImage.size()), trainImage) << cancelAt;
    const auto* m = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
    ASSERT_EQ(Image(m, m + material.size()), material) << cancelAt;
    if (cancelAt < 0) {
      int W = 0, H = 0;
      Result(&W, &H);
      EXPECT_EQ(W, 90);
      EXPECT_EQ(H, 60);
    }
  }
}

TEST_F(SRRenderTest, PatchCacheStampAdvancesPerRender) {
  const int w = 24, h = 20;
  Image src = Scene(w, h);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
  a.SRpclen = 1;
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  const int32_t stamp = MP_SR_PatchCache.stamp;
  const int32_t* stamps = MP_SR_GetPatchCacheStamps();
  ASSERT_NE(stamps, nullptr);
  const Image first = Result();
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  EXPECT_EQ(MP_SR_PatchCache.stamp, stamp + 1);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps(), stamps);
  // Replayed blocks bring back what the first render found.
  const Image second = Result();
  double diff = 0;
  for (size_t i = 0; i < first.size(); ++i) diff += std::abs(int(first[i]) - int(second[i]));
  EXPECT_LT(diff / double(first.size()), 300.0);
  // Cache length -1: the cache stays as it is and the stamp stays.
  a.SRpclen = -1;
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  EXPECT_EQ(MP_SR_PatchCache.stamp, stamp + 1);
}

TEST_F(SRRenderTest, MissingPatchMemoryIsReportedAsOutOfMemory) {
  const int w = 24, h = 20;
  Image src = Scene(w, h);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
  a.sequenceMem = 1;  // the caller was to keep the patch memory, but holds none
  MP_SR_FreePatchMemory();
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_OUTOFMEMORY);
  // A reduction needs no patch memory.
  a.zoom = 0.5f;
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
}

TEST_F(SRRenderTest, SplitViewBitsNeedAnEnlargement) {
  const int w = 24, h = 20;
  Image src = Scene(w, h);
  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
  a.splitView = 17;  // side view, wandering split at frame 0: the middle
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  int W = 0, H = 0;
  const Image res = Result(&W, &H);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(res[(size_t(10) * W + 4) * 3 + c], src[(size_t(5) * w + 2) * 3 + c]);  // plain source pixel
    EXPECT_EQ(res[(size_t(10) * W + 23) * 3 + c], (src[(size_t(5) * w + 11) * 3 + c] >> 1) + 32767);
  }
  a.zoom = 1.0f;
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  EXPECT_EQ(Result(), src);
}

// A picture file loaded with FreeImage is enlarged and written back.
TEST_F(SRRenderTest, EnlargesAFreeImagePictureFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string in = QDir(dir.path()).filePath("source.png").toStdString();
  const std::string out = QDir(dir.path()).filePath("enlarged.tif").toStdString();
  const int w = 32, h = 24;
  const Image scene = Scene(w, h, 4);
  {
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, h - 1 - y));
      for (int x = 0; x < w; ++x) {
        const uint16_t* p = &scene[(size_t(y) * w + x) * 3];
        row[x] = FIRGB16{p[0], p[1], p[2]};
      }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bmp, in.c_str(), PNG_DEFAULT));
    FreeImage_Unload(bmp);
  }
  FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(in.c_str(), 0), in.c_str(), 0);
  ASSERT_NE(loaded, nullptr);
  FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(loaded);
  FreeImage_Unload(loaded);
  ASSERT_NE(rgb16, nullptr);
  Image src(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      src[(size_t(y) * w + x) * 3] = row[x].red;
      src[(size_t(y) * w + x) * 3 + 1] = row[x].green;
      src[(size_t(y) * w + x) * 3 + 2] = row[x].blue;
    }
  }
  FreeImage_Unload(rgb16);
  ASSERT_EQ(src, scene);

  SRZoomArgs a = srtest::ZoomArgs(src.data(), w, h, 2.0f);
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  int W = 0, H = 0;
  const Image res = Result(&W, &H);
  FIBITMAP* big = FreeImage_AllocateT(FIT_RGB16, W, H);
  for (int y = 0; y < H; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(big, H - 1 - y));
    for (int x = 0; x < W; ++x) {
      const uint16_t* p = &res[(size_t(y) * W + x) * 3];
      row[x] = FIRGB16{p[0], p[1], p[2]};
    }
  }
  ASSERT_TRUE(FreeImage_Save(FIF_TIFF, big, out.c_str(), TIFF_DEFAULT));
  FreeImage_Unload(big);
  MP_SR_FreeMemory();

  FIBITMAP* back = FreeImage_Load(FIF_TIFF, out.c_str(), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(int(FreeImage_GetWidth(back)), 64);
  EXPECT_EQ(int(FreeImage_GetHeight(back)), 48);
  EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGB16);
  const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(back, 48 - 1 - 20));
  EXPECT_EQ(row[30].green, res[(size_t(20) * 64 + 30) * 3 + 1]);
  FreeImage_Unload(back);
}
