// The panorama view, sequence frame, text shadow, brush spot and sigmoid
// graph against the worked values of their rules.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/tonemap_luts.h"
#include "image/display.h"
#include "mp_types.h"
#include "views/result_preview.h"
#include "views/special_views.h"

namespace {

uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

struct ThreadCount {
  int saved = MP_UI_GetIdealThreadCount();
  explicit ThreadCount(int n) { MP_SetEngineThreadCount(n); }
  ~ThreadCount() { MP_SetEngineThreadCount(saved); }
};

// A 256 x 128 panorama whose red high byte is the column and green high
// byte the row.
constexpr int kSW = 256, kSH = 128;
std::vector<uint16_t> CoordinatePanorama() {
  std::vector<uint16_t> p(size_t(kSW) * kSH * 3);
  for (int y = 0; y < kSH; ++y)
    for (int x = 0; x < kSW; ++x) {
      uint16_t* q = &p[(size_t(y) * kSW + size_t(x)) * 3];
      q[0] = uint16_t(x << 8 | 0x80);
      q[1] = uint16_t(y << 8 | 0x80);
      q[2] = 0x7F00;
    }
  return p;
}

// The panorama position of view pixel (x, y), straight from the plane
// model in double precision.
void ReferencePosition(double yaw, double pitch, double f, int W, int H, int x, int y, double* sx, double* sy) {
  const double cy = std::cos(yaw), sy_ = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const double F[3] = {-sy_ * cp, -sp, cy * cp}, R[3] = {cy, 0, sy_}, U[3] = {sy_ * sp, -cp, -cy * sp};
  const double u = -1.0 / f + (2.0 / f) * x / W, v = -0.5 / f + (1.0 / f) * y / H;
  double d[3];
  for (int c = 0; c < 3; ++c) d[c] = 0.7 * F[c] + u * R[c] + v * U[c];
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  *sx = (0.5 - std::atan2(d[2], d[0]) / (2 * M_PI)) * kSW;
  *sy = (0.5 - std::asin(d[1] / len) / M_PI) * kSH;
}

// Every view pixel shows the panorama pixel near the reference position
// (columns around the seam). A tile's first pixel is computed exactly; the
// linear stepping inside a 16 x 16 tile of this wide view strays by a few
// panorama pixels towards the tile's far corner (more near a pole, where the
// longitude turns fast).
void ExpectFollowsReference(float yaw, float pitch, float f, int W, int H, const std::vector<uint32_t>& out,
                            int stray) {
  int bad = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double sx, sy;
      ReferencePosition(yaw, pitch, f, W, H, x, y, &sx, &sy);
      const uint32_t px = out[size_t(y) * W + size_t(x)];
      const int col = int(px >> 16 & 0xFF), row = int(px >> 8 & 0xFF);
      int dc = std::abs(col - (int(std::floor(sx)) % kSW + kSW) % kSW);
      dc = std::min(dc, kSW - dc);
      int dr = std::abs(row - std::min(int(sy), kSH - 1));
      dr = std::min(dr, kSH - dr);           // a pole wraps
      if (sy < 1 || sy > kSH - 1) continue;  // at the pole every column is the same place
      const int allowed = x % 16 == 0 && y % 16 == 0 ? 1 : stray;
      if ((dc > allowed || dr > allowed) && ++bad < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " shows " << col << "," << row << " for " << sx << "," << sy;
      EXPECT_EQ(px & 0xFFu, 0x7Fu);
    }
}

}  // namespace

TEST(PanoramaView, BandEndsAreWholeTilesButTheLast) {
  const uint32_t expected[] = {64, 160, 256, 320, 416, 512, 608, 700};
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(MP_PanoramaBandEnd(b, 8, 700), expected[b - 1]) << b;
}

TEST(PanoramaView, MapsTheViewPlaneIntoThePanorama) {
  const std::vector<uint16_t> pano = CoordinatePanorama();
  struct Case {
    float yaw, pitch, f;
    int stray;
  };
  // Straight ahead (+Z at column SW / 4), across the seam, near the pole
  // (per-pixel path), magnified.
  const Case cases[] = {{0, 0, 1, 6}, {1.9f, 0.3f, 1, 6}, {0.4f, 1.5707963f, 1, 12}, {-2.5f, -0.6f, 2.5f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yaw << " " << c.pitch);
    std::vector<uint32_t> out(64 * 32, 0);
    MP_MT_RenderPanoramaView(c.yaw, c.pitch, c.f, 64, 32, 64, kSW, kSH, pano.data(), out.data());
    ExpectFollowsReference(c.yaw, c.pitch, c.f, 64, 32, out, c.stray);
  }
  std::vector<uint32_t> out(64 * 32, 0);
  MP_MT_RenderPanoramaView(0, 0, 1, 64, 32, 64, kSW, kSH, pano.data(), out.data());
  const uint32_t centre = out[size_t(16) * 64 + 32];
  EXPECT_NEAR(int(centre >> 16 & 0xFF), kSW / 4, 1);
  EXPECT_NEAR(int(centre >> 8 & 0xFF), kSH / 2, 1);
}

TEST(PanoramaView, CoversPartialTilesKeepsPaddingAndIgnoresThreadCount) {
  const std::vector<uint16_t> pano = CoordinatePanorama();
  // 1000 x 700: the last tile column is 8 wide, the last tile row 12 high.
  const int W = 1000, H = 700, stride = 1003;
  std::vector<uint32_t> eight(size_t(stride) * H, 0), one(size_t(stride) * H, 0);
  {
    const ThreadCount t(8);
    MP_MT_RenderPanoramaView(0.7f, -0.2f, 1.3f, W, H, stride, kSW, kSH, pano.data(), eight.data());
  }
  {
    const ThreadCount t(1);
    MP_MT_RenderPanoramaView(0.7f, -0.2f, 1.3f, W, H, stride, kSW, kSH, pano.data(), one.data());
  }
  EXPECT_EQ(eight, one);
  int unwritten = 0, padding = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < stride; ++x) (x < W ? unwritten : padding) += eight[size_t(y) * stride + size_t(x)] == 0;
  EXPECT_EQ(unwritten, 0);
  EXPECT_EQ(padding, 3 * H);
  // Null pointers and an empty view draw nothing.
  std::vector<uint32_t> none(16, 0);
  MP_MT_RenderPanoramaView(0, 0, 1, 4, 4, 4, kSW, kSH, nullptr, none.data());
  MP_MT_RenderPanoramaView(0, 0, 1, 0, 4, 4, kSW, kSH, pano.data(), none.data());
  EXPECT_EQ(none, std::vector<uint32_t>(16, 0));
}

TEST(SequenceFrame, BlendsFramesAndShowsWeights) {
  MP_CalcHDRCurveLUT(0.5f);
  const uint16_t A[3] = {40000, 20000, 1000}, B[3] = {60000, 0, 65535};
  const uint16_t wA = 30000, wB = 50000;
  const int16_t adjA = 0, adjB = -12000;
  auto weight = [](uint16_t w, int16_t a) { return std::max(0, int(w) + 2 * int(MP_HDRCurveTable[a + 32768])); };
  struct Case {
    float blend, display;
    int smooth;
  };
  const Case cases[] = {{0.3f, 0, 0}, {0.3f, 0, 1}, {0.7f, 0, 0}, {0.3f, 1, 1}, {0.5f, 0.6f, 1}};
  for (const Case& c : cases) {
    uint32_t out = 0;
    ASSERT_EQ(
        MP_MT_RenderSequenceFrame(1, 1, A, &wA, &adjA, B, &wB, &adjB, 1, 1, &out, c.blend, c.display, 1, c.smooth),
        MP_SUCCESS);
    const int a = c.smooth ? int(c.blend * 256) : (c.blend < 0.5f ? 0 : 256), g = int(c.display * 255);
    const int m = ((256 - a) * weight(wA, adjA) + a * weight(wB, adjB)) >> 16;
    uint32_t expected = 0xFF000000u;
    for (int ch = 0; ch < 3; ++ch) {
      const int P = ((256 - a) * A[ch] + a * B[ch]) >> 8;
      expected |= uint32_t(std::min(255, (((P * ((3 * m) >> 1)) >> 8) * g + (256 - g) * P) >> 16))
                  << (16 - 8 * ch);
    }
    EXPECT_EQ(out, expected) << c.blend << " " << c.display << " " << c.smooth;
  }
  // Worked values: smooth blend 0.3 gives a = 76; without it frame A alone.
  uint32_t out = 0;
  MP_MT_RenderSequenceFrame(1, 1, A, &wA, &adjA, B, &wB, &adjB, 1, 1, &out, 0.3f, 0, 1, 1);
  EXPECT_EQ(out, Rgb((180 * 40000 + 76 * 60000) >> 16, (180 * 20000) >> 16, (180 * 1000 + 76 * 65535) >> 16));
  MP_MT_RenderSequenceFrame(1, 1, A, &wA, &adjA, B, &wB, &adjB, 1, 1, &out, 0.3f, 0, 1, 0);
  EXPECT_EQ(out, Rgb(40000 >> 8, 20000 >> 8, 1000 >> 8));
  // Full weight display of a zero weight is black.
  const uint16_t zero = 0;
  MP_MT_RenderSequenceFrame(1, 1, A, &zero, &adjA, B, &zero, &adjA, 1, 1, &out, 0.3f, 1, 1, 1);
  EXPECT_EQ(out, Rgb(0, 0, 0));
  EXPECT_EQ(MP_MT_RenderSequenceFrame(1, 1, A, &wA, nullptr, B, &wB, &adjB, 1, 1, &out, 0, 0, 1, 0),
            MP_ZEROPOINTER);
}

TEST(SequenceFrame, ScalesBySourceRowsAndColumns) {
  // 4 x 2 source, 8 x 4 destination: (x, y) reads (x / 2, y / 2).
  std::vector<uint16_t> img(4 * 2 * 3), w(8, 0);
  std::vector<int16_t> adj(8, 0);
  for (int i = 0; i < 8; ++i) img[size_t(i) * 3] = uint16_t((i * 20 + 10) << 8);
  std::vector<uint32_t> out(8 * 4, 0);
  ASSERT_EQ(MP_MT_RenderSequenceFrame(4, 2, img.data(), w.data(), adj.data(), img.data(), w.data(), adj.data(), 8,
                                      4, out.data(), 0, 0, 1, 0),
            MP_SUCCESS);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(out[size_t(y) * 8 + size_t(x)] >> 16 & 0xFF, uint32_t(((y / 2) * 4 + x / 2) * 20 + 10))
          << x << "," << y;
}

TEST(TextShadow, DarkensByTheShareOfTextAround) {
  // A 40 x 30 image; the 30 x 25 layer lies over the area from (3, 2).
  const int IW = 40, IH = 30, LW = 30, LH = 25, ax = 3, ay = 2;
  std::vector<uint16_t> image(size_t(IW) * IH * 3, 40000), layer(size_t(LW) * LH * 3, 0);
  auto text = [&](int x, int y) { layer[(size_t(y) * LW + size_t(x)) * 3] = 1; };
  for (int y = 10; y <= 14; ++y)
    for (int x = 15; x <= 20; ++x) text(x, y);  // 30 text pixels
  text(0, 24);                                  // one at the layer's corner
  std::vector<uint16_t> alias = image;
  MP_MT_PaintTextShadow(image.data(), layer.data(), IW, LW, LH, ax, ax + LW, ay, ay + LH, ax, ax + LW, ay,
                        ay + LH);
  auto at = [&](int lx, int ly) { return image[(size_t(ly + ay) * IW + size_t(lx + ax)) * 3]; };
  EXPECT_EQ(at(17, 15), (40000 * 192) >> 8);  // 121 pixels, 30 text: f = 192
  EXPECT_EQ(at(17, 12), 40000);               // under text
  EXPECT_EQ(at(5, 5), 40000);                 // no text within 5 pixels
  // At the layer's corner the window is cut to 6 x 7 with one text pixel: f = 249.
  EXPECT_EQ(at(0, 23), (40000 * 249) >> 8);
  EXPECT_EQ(image[0], 40000);  // outside the area
  // The result writer's name gives the same picture.
  EXPECT_EQ(MP_MT_RenderResultPreview(alias.data(), layer.data(), IW, LW, LH, ax, ax + LW, ay, ay + LH, ax,
                                      ax + LW, ay, ay + LH),
            MP_SUCCESS);
  EXPECT_EQ(alias, image);
  EXPECT_EQ(MP_MT_RenderResultPreview(nullptr, layer.data(), IW, LW, LH, 0, 1, 0, 1, 0, 1, 0, 1), MP_ZEROPOINTER);
}

TEST(TextShadow, StaysInsideTheClampedRectangle) {
  // The text bounds widened by 5 are held to the area: nothing left of it changes.
  const int IW = 20, IH = 10;
  std::vector<uint16_t> image(size_t(IW) * IH * 3, 1000), layer(size_t(10) * 10 * 3, 0);
  layer[(size_t(5) * 10 + 0) * 3] = 7;
  MP_MT_PaintTextShadow(image.data(), layer.data(), IW, 10, 10, 10, 11, 5, 6, 10, 20, 0, 10);
  for (int y = 0; y < IH; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(image[(size_t(y) * IW + size_t(x)) * 3], 1000) << x << "," << y;
  EXPECT_LT(image[(size_t(5) * IW + 11) * 3], 1000);
}

TEST(BrushSpot, SoftDiscCachedForItsParameters) {
  MP_FreeBrushSpotCache();
  MP_UI_RenderBrushSpot(129, 129, 0x12, 0x34, 0x56, 1.0f);
  const MP_BrushSpot& c = MP_BrushSpotCache;
  ASSERT_NE(c.pixels, nullptr);
  auto at = [&](int x, int y) { return c.pixels[size_t(y) * 129 + size_t(x)]; };
  EXPECT_EQ(at(64, 64), 31u << 24 | 0x123456u);
  EXPECT_EQ(at(1, 64), 1u << 24 | 0x123456u);
  EXPECT_EQ(at(0, 64), 0u);
  EXPECT_EQ(at(0, 0), 0u);
  EXPECT_EQ(at(128, 128), 0u);
  // Alpha falls from the centre towards the rim.
  for (int x = 1; x < 64; ++x) EXPECT_LE(at(x, 64) >> 24, at(x + 1, 64) >> 24) << x;
  const uint32_t* first = c.pixels;
  c.pixels[0] = 0xDEADu;  // a repeat with the same parameters keeps the buffer as it is
  MP_UI_RenderBrushSpot(129, 129, 0x12, 0x34, 0x56, 1.0f);
  EXPECT_EQ(c.pixels, first);
  EXPECT_EQ(c.pixels[0], 0xDEADu);
  MP_UI_RenderBrushSpot(129, 129, 0x12, 0x34, 0x56, 0.5f);
  EXPECT_EQ(c.opacity, 0.5f);
  EXPECT_EQ(at(64, 64), 15u << 24 | 0x123456u);
  EXPECT_EQ(at(0, 0), 0u);
  MP_FreeBrushSpotCache();
  EXPECT_EQ(MP_BrushSpotCache.pixels, nullptr);
}

TEST(SigmoidGraph, AreaUnderTheCurveOverTheGrid) {
  const int W = 100, H = 60;
  std::vector<uint32_t> out(size_t(W) * H, 0);
  ASSERT_EQ(MP_UI_RenderSigmoidGraph(out.data(), W, H, W, 0.5f), 0);
  auto at = [&](int x, int y) { return out[size_t(y) * W + size_t(x)]; };
  const uint32_t background = MP_DisplayBackground(uint32_t(MP_UI_GetThemeColor1()));
  // The last column is filled from row 0 in its ramp grey; column 0 holds
  // only the grid.
  for (int y = 0; y < H; ++y) EXPECT_EQ(at(W - 1, y), Rgb(252, 252, 252)) << y;
  EXPECT_EQ(at(0, H - 1), Rgb(128, 128, 128));
  EXPECT_EQ(at(0, 1), background);
  EXPECT_EQ(at(0, 2), Rgb(128, 128, 128));
  EXPECT_EQ(at(1, 14), background);  // grid rows 59, 44, 29, 14, 0 take even columns
  EXPECT_EQ(at(2, 44), Rgb(128, 128, 128));
  EXPECT_EQ(at(24, 0), Rgb(128, 128, 128));
  // The filled height rises with the column and follows the curve.
  const float k = 0.871f, s = 0.1f;
  const double lo = 1 / (std::exp(5 * s) * k + 1), hi = 1 / (std::exp(-5 * s) * k + 1);
  int previous = H;
  for (int x = 1; x < W; ++x) {
    int top = 0;
    while (top < H && (at(x, top) >> 16 & 0xFF) != uint32_t(float(x) / W * 255)) ++top;
    const double y = 1 / (std::exp(-(x / 99.0 * 10 - 5) * s) * k + 1);
    EXPECT_NEAR(top, H - int((y - lo) / (hi - lo) * H), 1) << x;
    EXPECT_LE(top, previous);
    previous = top;
  }
  EXPECT_EQ(MP_UI_RenderSigmoidGraph(nullptr, W, H, W, 0.5f), MP_ZEROPOINTER);
}
