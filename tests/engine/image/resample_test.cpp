// Resample: path choice; images beyond 32 bit offsets take the wide path; golden values of each
// path; bilinear and box follow the per pixel rule; box of a white area stays white; entries agree and
// ignore the thread count; grey 16 plane matches one channel of the bilinear path; strides nulls
// and outside corners; super resolution zoom logs the path it took; film strip.
#include "image/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "image/display.h"
#include "image_fixtures.h"
#include "mp_types.h"

using namespace vexo_test;

namespace {

struct Rect {
  float x0, y0, x1, y1;
};

using ZoomFn = void (*)(float, float, float, float, float, float, float, float, float, const uint16_t*, uint16_t*);

Image48 Zoom(ZoomFn fn, const Image48& src, int sw, int sh, int dw, int dh, Rect r, int stride = 0,
             uint16_t fill = 0) {
  if (stride == 0) stride = dw;
  Image48 dst(size_t(stride) * dh * 3, fill);
  fn(float(dw), float(dh), float(stride), float(sw), float(sh), r.x0, r.y0, r.x1, r.y1, src.data(), dst.data());
  return dst;
}

}  // namespace

TEST(Resample, PathChoice) {
  struct Case {
    float dw, dh;
    Rect r;
    MP_ZoomPath path;
  };
  const Case cases[] = {
      {100, 50, {10, 0, 110, 50}, MP_ZoomPath::Copy},      // a crop at 100 %
      {100, 50, {0, 0, 200, 100}, MP_ZoomPath::Box},       // exactly 2x takes the box
      {100, 50, {0, 0, 199, 100}, MP_ZoomPath::Bilinear},  // 1.99x in one axis
      {100, 50, {0, 0, 400, 99.5f}, MP_ZoomPath::Bilinear},
      {100, 50, {0, 0, 50, 25}, MP_ZoomPath::Bilinear},  // every enlargement
      {100, 50, {0, 0, 100, 51}, MP_ZoomPath::Bilinear},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MP_ChooseZoomPath(c.dw, c.dh, c.r.x0, c.r.y0, c.r.x1, c.r.y1), c.path) << c.r.x1 << "x" << c.r.y1;
}

TEST(Resample, ImagesBeyond32BitOffsetsTakeTheWidePath) {
  struct Case {
    float dw, dh, sw, sh;
    bool wide;
  };
  const Case cases[] = {
      {30000, 30000, 100, 100, true}, {26755, 26755, 100, 100, true},  // 715,830,025 pixels
      {100, 100, 26755, 26755, true},                                  // the source counts as well
      {14322, 49981, 10, 10, false},  // 715,827,882: the largest count that resamples here
      {49981, 14323, 10, 10, true},   {6000, 4000, 6000, 4000, false},
      {1, 1e30f, 1, 1, true},    // sizes are held to the int range, never wrap
      {-5, 1e30f, 1, 1, false},  // a negative size counts as 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(MP_ZoomNeedsWideOffsets(c.dw, c.dh, c.sw, c.sh), c.wide) << c.dw << "x" << c.dh;
}

TEST(Resample, GoldenValuesOfEachPath) {
  // Copy keeps the rectangle's horizontal offset.
  const Image48 noise = NoiseRGB48(40, 30);
  const Image48 crop = Zoom(&MP_zoomPictureRect, noise, 40, 30, 10, 5, {7, 3, 17, 8});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(crop[(y * 10 + x) * 3 + c], Px(noise, 40, x + 7, y + 3)[c]);

  // 2:1 box of columns alternating 100 and 200: every output 150, the third
  // column and row the span touches weigh 0.
  const Image48 stripes = MakeRGB48(8, 8, [](int x, int, int) { return uint16_t(x % 2 ? 200 : 100); });
  EXPECT_EQ(Zoom(&MP_zoomPictureRect, stripes, 8, 8, 4, 4, {0, 0, 8, 8}), FlatRGB48(4, 4, 150));

  // 2.5:1 box with fractional edge weights, worked by hand:
  // (0 + 300 + 0.5 * 600) / 2.5 = 240 and (0.5 * 600 + 900 + 1200) / 2.5 = 960.
  const Image48 ramp = MakeRGB48(5, 2, [](int x, int, int) { return uint16_t(x * 300); });
  const Image48 box = Zoom(&MP_zoomPictureRect, ramp, 5, 2, 2, 1, {0, 0, 5, 2});
  EXPECT_EQ(box, (Image48{240, 240, 240, 960, 960, 960}));

  // Bilinear halfway between 0 and 65535 truncates to 32767.
  const Image48 pair = MakeRGB48(2, 1, [](int x, int, int) { return uint16_t(x ? 65535 : 0); });
  const Image48 up = Zoom(&MP_zoomPictureRect, pair, 2, 1, 4, 1, {0, 0, 2, 1});
  EXPECT_EQ(Px(up, 4, 1, 0)[0], 32767);
  EXPECT_EQ(Px(up, 4, 0, 0)[0], 0);
  EXPECT_EQ(Px(up, 4, 3, 0)[0], 65535);  // past the last column both taps are the last

  // Enlarging one pixel repeats it.
  const Image48 one = {11, 22, 33};
  const Image48 big = Zoom(&MP_MT_zoomPictureRect, one, 1, 1, 9, 7, {0, 0, 1, 1});
  EXPECT_EQ(big, MakeRGB48(9, 7, [](int, int, int c) { return uint16_t(11 * (c + 1)); }));
}

TEST(Resample, BilinearFollowsThePerPixelRule) {
  // The bilinear rule written out per pixel: taps from the unclamped integer
  // part, vertical step first at both columns, truncation at every step.
  constexpr int sw = 29, sh = 17;
  const Image48 src = NoiseRGB48(sw, sh);
  auto tap = [](float s, int size, int* i0, int* i1, int* w) {
    const int t = int(s);
    *i0 = std::min(std::max(t, 0), size - 1);
    *i1 = std::min(std::max(t + 1, 0), size - 1);
    *w = int((s - float(t)) * 16384.0f);
  };
  for (auto [dw, dh, r] : {std::tuple{50, 31, Rect{0, 0, 29, 17}}, std::tuple{20, 12, Rect{1.5f, 2.25f, 28, 16}},
                           std::tuple{7, 40, Rect{3, 0, 10, 17}}}) {
    const Image48 got = Zoom(&MP_MT_zoomPictureRect, src, sw, sh, dw, dh, r);
    const float sx = (r.x1 - r.x0) / float(dw), sy = (r.y1 - r.y0) / float(dh);
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) {
        int c0, c1, wx, r0, r1, wy;
        tap(float(x) * sx + r.x0, sw, &c0, &c1, &wx);
        tap(float(y) * sy + r.y0, sh, &r0, &r1, &wy);
        for (int c = 0; c < 3; ++c) {
          const int a = (Px(src, sw, c1, r0)[c] * (16384 - wy) + Px(src, sw, c1, r1)[c] * wy) / 16384;
          const int b = (Px(src, sw, c0, r0)[c] * (16384 - wy) + Px(src, sw, c0, r1)[c] * wy) / 16384;
          ASSERT_EQ(Px(got, dw, x, y)[c], (a * wx + b * (16384 - wx)) / 16384) << x << "," << y;
        }
      }
  }
}

TEST(Resample, BoxFollowsThePerPixelRule) {
  // The box rule written out per pixel: float spans with fractional edge
  // weights (the first index tested first), the row weight times the column
  // weight, sums taken row by row in source order, the quotient truncated;
  // spans past the source are cut at its edge, an empty one gives 0.
  constexpr int sw = 61, sh = 37;
  const Image48 src = NoiseRGB48(sw, sh);
  struct Axis {
    long i0, i1;
    float a, b;
  };
  auto span = [](int k, float step, float origin, int size) {
    const float a = float(k) * step + origin, b = float(k + 1) * step + origin;
    return Axis{std::max(long(a), 0L), std::min(long(b), long(size - 1)), a, b};
  };
  auto weight = [](const Axis& s, long i) {
    if (i == s.i0) return float(i + 1) - s.a;
    if (i == s.i1) return s.b - float(i);
    return 1.0f;
  };
  for (auto [dw, dh, r] : {std::tuple{30, 18, Rect{0, 0, 61, 37}}, std::tuple{13, 7, Rect{1.5f, 2.25f, 60, 36.5f}},
                           std::tuple{11, 9, Rect{0, 0, 61, 37}}, std::tuple{5, 3, Rect{0.3f, 0, 61, 37}},
                           std::tuple{2, 2, Rect{0, 0, 61, 37}}, std::tuple{9, 4, Rect{40, 20, 70, 45}}}) {
    for (ZoomFn fn : {&MP_zoomPictureRect, &MP_MT_zoomPictureRect}) {
      const Image48 got = Zoom(fn, src, sw, sh, dw, dh, r);
      const float sx = (r.x1 - r.x0) / float(dw), sy = (r.y1 - r.y0) / float(dh);
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
          const Axis ry = span(y, sy, r.y0, sh), cx = span(x, sx, r.x0, sw);
          float S[3] = {0, 0, 0}, W = 0;
          for (long v = ry.i0; v <= ry.i1; ++v)
            for (long u = cx.i0; u <= cx.i1; ++u) {
              const float w = weight(ry, v) * weight(cx, u);
              for (int c = 0; c < 3; ++c) S[c] += float(Px(src, sw, int(u), int(v))[c]) * w;
              W += w;
            }
          for (int c = 0; c < 3; ++c) {
            const int want = ry.i1 < ry.i0 || cx.i1 < cx.i0 ? 0 : std::clamp(int(S[c] * (1.0f / W)), 0, 65535);
            ASSERT_EQ(Px(got, dw, x, y)[c], want) << dw << "x" << dh << " at " << x << "," << y;
          }
        }
    }
  }
}

TEST(Resample, BoxOfAWhiteAreaStaysWhite) {
  // Big spans accumulate float rounding that lifts the quotient a hair above
  // 65535; the low 16 bits of 65536 would show a black pixel.
  const int n = 976;  // 244 x 244 source pixels per output pixel
  const Image48 white = FlatRGB48(n, n, 65535);
  EXPECT_EQ(Zoom(&MP_MT_zoomPictureRect, white, n, n, 4, 4, {0, 0, float(n), float(n)}), FlatRGB48(4, 4, 65535));
}

TEST(Resample, EntriesAgreeAndIgnoreTheThreadCount) {
  EngineGuard guard;
  MP_UI_SetLogging(0);
  const Image48 noise = NoiseRGB48(97, 61);
  struct Case {
    const char* what;
    int dw, dh;
    Rect r;
  };
  const Case cases[] = {
      {"box", 31, 20, {3.5f, 1.25f, 97, 61}},
      {"bilinear down", 80, 50, {0, 0, 97, 61}},
      {"bilinear up", 150, 117, {10.5f, 4, 60.25f, 40}},
      {"copy", 40, 30, {20, 11, 60, 41}},
  };
  for (const Case& c : cases) {
    const Image48 single = Zoom(&MP_zoomPictureRect, noise, 97, 61, c.dw, c.dh, c.r);
    const auto mt =
        OneAndManyThreads<Image48>([&] { return Zoom(&MP_MT_zoomPictureRect, noise, 97, 61, c.dw, c.dh, c.r); });
    const auto wide = OneAndManyThreads<Image48>(
        [&] { return Zoom(&MP_SR_MT_zoomDownscaledPicture, noise, 97, 61, c.dw, c.dh, c.r); });
    EXPECT_EQ(mt.first, single) << c.what;
    EXPECT_EQ(mt.second, single) << c.what;
    EXPECT_EQ(wide.first, single) << c.what;
    EXPECT_EQ(wide.second, single) << c.what;
  }
  // The explicit entries and the choice agree.
  const Rect down{0, 0, 97, 61};
  EXPECT_EQ(Zoom(&MP_MT_ResamplePictureRectBox, noise, 97, 61, 30, 20, down),
            Zoom(&MP_ResamplePictureRectBox, noise, 97, 61, 30, 20, down));
  EXPECT_EQ(Zoom(&MP_MT_ResamplePictureRectBilinear, noise, 97, 61, 30, 20, down),
            Zoom(&MP_ResamplePictureRectBilinear, noise, 97, 61, 30, 20, down));
  EXPECT_EQ(Zoom(&MP_CopyPictureRect, noise, 97, 61, 97, 61, down), noise);
}

TEST(Resample, Grey16PlaneMatchesOneChannelOfTheBilinearPath) {
  const Image48 noise = NoiseRGB48(33, 21);
  const Image48 grey3 = MakeRGB48(33, 21, [&](int x, int y, int) { return Px(noise, 33, x, y)[0]; });
  std::vector<uint16_t> grey(33 * 21);
  for (int i = 0; i < 33 * 21; ++i) grey[i] = noise[i * 3];
  for (Rect r : {Rect{0, 0, 33, 21}, Rect{2.5f, 3.5f, 20, 12}}) {
    const Image48 rgb = Zoom(&MP_ResamplePictureRectBilinear, grey3, 33, 21, 70, 45, r);
    std::vector<uint16_t> plane(70 * 45);
    MP_MT_ResampleRect(70, 45, 70, 33, 21, r.x0, r.y0, r.x1, r.y1, grey.data(), plane.data());
    for (int i = 0; i < 70 * 45; ++i) ASSERT_EQ(plane[i], rgb[i * 3]) << i;
  }
}

TEST(Resample, StridesNullsAndOutsideCorners) {
  const Image48 noise = NoiseRGB48(20, 10);
  // A stride wider than the destination leaves the gap untouched.
  const Image48 wide = Zoom(&MP_MT_zoomPictureRect, noise, 20, 10, 15, 8, {0, 0, 20, 10}, 19, 777);
  for (int y = 0; y < 8; ++y)
    for (int x = 15; x < 19; ++x) ASSERT_EQ(Px(wide, 19, x, y)[1], 777);
  // Null pointers and empty sizes write nothing.
  Image48 dst(60, 5);
  MP_MT_zoomPictureRect(4, 5, 4, 20, 10, 0, 0, 20, 10, nullptr, dst.data());
  MP_MT_zoomPictureRect(0, 5, 4, 20, 10, 0, 0, 20, 10, noise.data(), dst.data());
  MP_zoomPictureRect(4, 5, 4, 0, 10, 0, 0, 20, 10, noise.data(), dst.data());
  EXPECT_EQ(dst, Image48(60, 5));
  // A rectangle reaching past the source reads 0 there instead of memory
  // beyond the image.
  const Image48 past = Zoom(&MP_CopyPictureRect, noise, 20, 10, 10, 4, {15, 8, 25, 12});
  EXPECT_EQ(Px(past, 10, 4, 1)[0], Px(noise, 20, 19, 9)[0]);
  EXPECT_EQ(Px(past, 10, 5, 1)[0], 0);
  EXPECT_EQ(Px(past, 10, 0, 2)[0], 0);
}

TEST(Resample, SuperResolutionZoomLogsThePathItTook) {
  EngineGuard guard;
  MP_UI_SetLogging(1);
  const Image48 noise = NoiseRGB48(16, 16);
  struct Case {
    int dw, dh;
    const char* line;
  };
  for (const Case& c :
       {Case{16, 16, "MP_SR_zoomPreviewPictureSimple"}, Case{8, 8, "MP_SR_MT_zoomPreviewPictureAreaQuantize"},
        Case{20, 20, "MP_SR_MT_zoomPreviewPictureInterpolate"}}) {
    testing::internal::CaptureStdout();
    Zoom(&MP_SR_MT_zoomDownscaledPicture, noise, 16, 16, c.dw, c.dh, {0, 0, 16, 16});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind(std::string("MP_SR_MT_zoomDownscaledPicture - ") + c.line + ": ", 0), 0u) << out;
    EXPECT_NE(out.find(" ms \r\n"), std::string::npos);
  }
  MP_UI_SetLogging(0);
  testing::internal::CaptureStdout();
  Zoom(&MP_SR_MT_zoomDownscaledPicture, noise, 16, 16, 8, 8, {0, 0, 16, 16});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Resample, FilmStrip) {
  constexpr int fw = 40, fh = 20, sw = 100, sh = 20;  // frames scale to 40 x 20
  std::vector<Image48> frames;
  for (int k = 0; k < 3; ++k) frames.push_back(FlatRGB48(fw, fh, uint16_t(0x1000 * (k + 1))));
  const uint16_t* ptrs[3] = {frames[0].data(), frames[1].data(), frames[2].data()};
  std::vector<uint32_t> out(sw * sh, 0);
  ASSERT_EQ(MP_MT_zoomSequenceFrame(fw, fh, sw, sh, 3, ptrs, out.data(), 0), MP_SUCCESS);
  auto at = [&](int x, int y) { return out[y * sw + x]; };
  // n = 2 frames at x = 0 and x = 60, frames 0 and trunc(60 * 3 / 100) = 1.
  EXPECT_EQ(at(10, 10), MP_DisplayPixel(0x1000, 0x1000, 0x1000));
  EXPECT_EQ(at(70, 10), MP_DisplayPixel(0x2000, 0x2000, 0x2000));
  EXPECT_EQ(at(50, 10), MP_DisplayPixel(0x2E00, 0x2E00, 0x2E00));  // the strip between them
  // Film border: grey rows 0..6 from each edge, windows at rows 3..5 and
  // columns 8m + 2 .. 8m + 5.
  const uint32_t grey = MP_DisplayPixel(0x2E00, 0x2E00, 0x2E00);
  EXPECT_EQ(at(10, 0), grey);
  EXPECT_EQ(at(10, 3), MP_DisplayPixel(0x1000, 0x1000, 0x1000));  // 10 = 8 + 2: a window
  EXPECT_EQ(at(14, 3), grey);
  EXPECT_EQ(at(10, sh - 4), MP_DisplayPixel(0x1000, 0x1000, 0x1000));
  EXPECT_EQ(at(10, sh - 7), grey);
  EXPECT_EQ(at(10, 7), MP_DisplayPixel(0x1000, 0x1000, 0x1000));

  // Blend with one frame: both taps are frame 0. A strip narrower than a
  // frame still draws it at offset 0, cut at the right edge.
  std::vector<uint32_t> narrow(30 * sh, 0);
  ASSERT_EQ(MP_MT_zoomSequenceFrame(fw, fh, 30, sh, 1, ptrs, narrow.data(), 1), MP_SUCCESS);
  EXPECT_EQ(narrow[10 * 30 + 29], MP_DisplayPixel(0x1000, 0x1000, 0x1000));

  // Blend between frames: x = 60 gives p = 2 * 60 / 100 = 1.2, frames 1 and 2
  // mixed with w = trunc(0.2 * 256) = 51.
  ASSERT_EQ(MP_MT_zoomSequenceFrame(fw, fh, sw, sh, 3, ptrs, out.data(), 1), MP_SUCCESS);
  const uint32_t mixed = (0x3000 * 51 + 0x2000 * (256 - 51)) / 256;
  EXPECT_EQ(at(70, 10), MP_DisplayPixel(mixed, mixed, mixed));

  // Refusals leave the output alone.
  std::vector<uint32_t> untouched(sw * sh, 5);
  const uint16_t* withNull[2] = {frames[0].data(), nullptr};
  EXPECT_EQ(MP_MT_zoomSequenceFrame(fw, fh, sw, sh, 2, withNull, untouched.data(), 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_zoomSequenceFrame(fw, fh, sw, sh, 0, ptrs, untouched.data(), 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_zoomSequenceFrame(1, 1000, sw, sh, 3, ptrs, untouched.data(), 0), MP_NORESOLUTION);
  EXPECT_EQ(untouched, std::vector<uint32_t>(sw * sh, 5));
}
