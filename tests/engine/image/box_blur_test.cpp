// Box blur: pass radii follow each members schedule; every member matches a windowed reference; a
// flat image stays flat; RGB 48 flat areas stay flat; edges clamp or wrap; second value and
// degenerate arguments are left alone; float planes; results do not depend on the thread count;
// wide rows and huge radii keep their values.
#include "image/box_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "image_fixtures.h"
#include "mp_params.h"

using namespace vexo_test;

namespace {

// A straightforward windowed blur (no running sums) to check the members
// against: `stride` values per pixel, `channels` of them blurred.
template <class T>
std::vector<T> ReferenceBlur(std::vector<T> img, int w, int h, int stride, std::vector<int> channels,
                             const std::vector<int>& radii, bool wrap,
                             const std::function<T(int64_t sum, int r)>& norm) {
  auto edge = [wrap](int64_t i, int64_t n) {
    if (wrap) return ((i % n) + n) % n;
    return std::clamp<int64_t>(i, 0, n - 1);
  };
  for (int r0 : radii) {
    const int r = std::min(r0, w - 1);
    std::vector<T> tmp = img;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c : channels) {
          int64_t s = 0;
          for (int i = -r; i <= r; ++i) s += img[(int64_t(y) * w + edge(x + i, w)) * stride + c];
          tmp[(int64_t(y) * w + x) * stride + c] = norm(s, r);
        }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c : channels) {
          int64_t s = 0;
          for (int i = -r; i <= r; ++i) s += tmp[(edge(y + i, h) * w + x) * stride + c];
          img[(int64_t(y) * w + x) * stride + c] = norm(s, r);
        }
  }
  return img;
}

// Exact rounding of s / n (n is odd: no ties).
template <class T>
T RoundAverage(int64_t s, int r) {
  const int64_t n = 2 * int64_t(r) + 1;
  const int64_t q = s >= 0 ? (2 * s + n) / (2 * n) : -((-2 * s + n - 1) / (2 * n));
  return T(q);
}

uint16_t NearestRGB48(int64_t s, int r) { return uint16_t(std::min<int64_t>(RoundAverage<int64_t>(s, r), 65535)); }

MP_Params ParamsOf(float kernel, float passes) {
  static MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.p[0][0] = kernel;
  p.p[1][0] = passes;
  return p;
}

std::vector<int> Radii(MP_BlurSchedule s, int k, int p) {
  int r[64];
  const int n = MP_BlurPassRadii(s, k, p, r, 64);
  return std::vector<int>(r, r + n);
}

constexpr int W = 23;
constexpr int H = 17;

}  // namespace

TEST(BoxBlur, PassRadiiFollowEachMembersSchedule) {
  struct Case {
    MP_BlurSchedule schedule;
    int k, p;
    std::vector<int> radii;
  };
  const Case cases[] = {
      {MP_BlurSchedule::StepUp, 10, 3, {4, 4, 2}},       // the multi-threaded Grey16 blur
      {MP_BlurSchedule::StepPlusOne, 10, 3, {3, 3, 3}},  // the wrapping Grey16 blur
      {MP_BlurSchedule::Even, 10, 3, {3, 3, 3}},         // all other K, P blurs
      {MP_BlurSchedule::StepUp, 3, 5, {1, 1, 1}},        // passes of radius 0 are skipped
      {MP_BlurSchedule::StepPlusOne, 1, 3, {}},
      {MP_BlurSchedule::Even, 2, 3, {}},
      {MP_BlurSchedule::Even, 10, 0, {}},  // no pass count below 1 is divided by
      {MP_BlurSchedule::StepUp, 10, -2, {}},
      {MP_BlurSchedule::Even, -4, 2, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Radii(c.schedule, c.k, c.p), c.radii) << c.k << "/" << c.p;
}

TEST(BoxBlur, EveryMemberMatchesAWindowedReference) {
  EngineGuard guard;
  MP_SetEngineThreadCount(5);
  const Image48 noise = NoiseRGB48(W, H);
  std::vector<uint16_t> grey(noise.begin(), noise.begin() + W * H);
  std::vector<int16_t> signedPlane(W * H);
  for (int i = 0; i < W * H; ++i) signedPlane[i] = int16_t(grey[i]);

  for (int k : {1, 3, 7, 30, 200}) {
    for (int p : {1, 2, 3}) {
      const std::string at = "K=" + std::to_string(k) + " P=" + std::to_string(p);
      const auto even = Radii(MP_BlurSchedule::Even, k, p);
      {
        std::vector<int16_t> got = signedPlane, tmp(W * H);
        ASSERT_EQ(MP_MT_BlurShortBufferKernelSize(k, p, W, H, got.data(), got.data(), 0, 2), 0);
        EXPECT_EQ(got, ReferenceBlur<int16_t>(signedPlane, W, H, 1, {0}, even, false, RoundAverage<int16_t>))
            << "signed " << at;
        std::vector<int16_t> ex = signedPlane;
        ASSERT_EQ(MP_MT_BlurShortBufferKernelSizeEx(k, p, W, H, ex.data(), ex.data(), 0, 0, tmp.data()), 0);
        EXPECT_EQ(ex, got) << "signed Ex " << at;
      }
      {
        std::vector<uint16_t> got = grey, ex = grey, tmp(W * H);
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(k, p, W, H, got.data(), got.data(), 0, 2), 0);
        EXPECT_EQ(got, ReferenceBlur<uint16_t>(grey, W, H, 1, {0}, Radii(MP_BlurSchedule::StepUp, k, p), false,
                                               RoundAverage<uint16_t>))
            << "grey " << at;
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeEx(k, p, W, H, ex.data(), ex.data(), 0, 0, tmp.data()),
                  0);
        EXPECT_EQ(ex, ReferenceBlur<uint16_t>(grey, W, H, 1, {0}, even, false, RoundAverage<uint16_t>))
            << "grey Ex " << at;
      }
      {
        MP_Params params = ParamsOf(float(k), float(p));
        std::vector<uint16_t> got = grey;
        ASSERT_EQ(MP_BlurUnsignedShortBuffer(W, H, got.data(), got.data(), 0, 2, &params), 0);
        EXPECT_EQ(got, ReferenceBlur<uint16_t>(grey, W, H, 1, {0}, Radii(MP_BlurSchedule::StepPlusOne, k, p), true,
                                               RoundAverage<uint16_t>))
            << "grey wrap " << at;
        std::vector<int16_t> sgot = signedPlane;
        ASSERT_EQ(MP_BlurShortBuffer(W, H, sgot.data(), sgot.data(), 0, 2, &params), 0);
        EXPECT_EQ(sgot,
                  ReferenceBlur<int16_t>(signedPlane, W, H, 1, {0}, std::vector<int>(k / p > 0 ? p : 0, k / p),
                                         true, RoundAverage<int16_t>))
            << "signed wrap " << at;
      }
      {
        Image48 dst(noise.size()), tmp(noise.size()), ex(noise.size());
        ASSERT_EQ(MP_MT_BlurRGB48KernelSize(k, p, W, H, noise.data(), dst.data(), 0, 6), 0);
        EXPECT_EQ(dst, ReferenceBlur<uint16_t>(noise, W, H, 3, {0, 1, 2}, even, false, NearestRGB48))
            << "RGB48 " << at;
        ASSERT_EQ(MP_MT_BlurRGB48KernelSizeEx(k, p, W, H, noise.data(), ex.data(), 0, 0, tmp.data()), 0);
        EXPECT_EQ(ex, dst) << "RGB48 Ex " << at;
        Image48 b = noise;
        ASSERT_EQ(MP_MT_BlurRGB48B(k, p, W, H, b.data(), b.data(), 0, 6), 0);
        EXPECT_EQ(b, ReferenceBlur<uint16_t>(noise, W, H, 3, {0, 2}, even, false, RoundAverage<uint16_t>))
            << "RGB48B " << at;
      }
    }
  }
}

TEST(BoxBlur, AFlatImageStaysFlat) {
  // The 16-bit members round to the nearest value, so no flat area darkens
  // (the plain 16-bit fixed point turned a flat 1000 into 853 after one pass,
  // and into 768 at radius 0). Widths of 1 give radius 0.
  for (int w : {1, 2, 9, 40}) {
    for (int k : {1, 2, 5, 25, 300}) {
      for (uint16_t v : {uint16_t(0), uint16_t(1), uint16_t(1000), uint16_t(30000), uint16_t(65535)}) {
        const int h = 6;
        std::vector<uint16_t> grey(size_t(w) * h, v), wrap(size_t(w) * h, v);
        MP_MT_BlurUnsignedShortBufferKernelSize(k, 1, w, h, grey.data(), grey.data(), 0, 2);
        MP_Params params = ParamsOf(float(k), 1.0f);
        MP_BlurUnsignedShortBuffer(w, h, wrap.data(), wrap.data(), 0, 2, &params);
        EXPECT_EQ(grey, std::vector<uint16_t>(size_t(w) * h, v)) << w << " " << k << " " << v;
        EXPECT_EQ(wrap, std::vector<uint16_t>(size_t(w) * h, v)) << w << " " << k << " " << v;
        Image48 rgb = FlatRGB48(w, h, v);
        MP_MT_BlurRGB48B(k, 1, w, h, rgb.data(), rgb.data(), 0, 6);
        EXPECT_EQ(rgb, FlatRGB48(w, h, v));
        const int16_t sv = int16_t(v - 32768);
        std::vector<int16_t> s(size_t(w) * h, sv);
        MP_MT_BlurShortBufferKernelSize(k, 1, w, h, s.data(), s.data(), 0, 2);
        EXPECT_EQ(s, std::vector<int16_t>(size_t(w) * h, sv)) << w << " " << k << " " << sv;
      }
    }
  }
}

TEST(BoxBlur, RGB48FlatAreasStayFlat) {
  // A flat area keeps its value through both passes at every level (the
  // plain 24-bit weight with its bias would brighten 30000 to 30002).
  struct Case {
    uint16_t in, horizontal, both;
  };
  for (const Case& c :
       {Case{1000, 1000, 1000}, Case{30000, 30000, 30000}, Case{65534, 65534, 65534}, Case{65535, 65535, 65535}}) {
    const Image48 flat = FlatRGB48(8, 8, c.in);
    Image48 hor(flat.size()), both(flat.size());
    ASSERT_EQ(MP_MT_BlurRGB48Horizontal(1, 8, 8, flat.data(), hor.data()), 0);
    ASSERT_EQ(MP_MT_BlurRGB48KernelSize(1, 1, 8, 8, flat.data(), both.data(), 0, 6), 0);
    EXPECT_EQ(hor, FlatRGB48(8, 8, c.horizontal)) << c.in;
    EXPECT_EQ(both, FlatRGB48(8, 8, c.both)) << c.in;
  }
}

TEST(BoxBlur, EdgesClampOrWrap) {
  // A bright left column on a panorama: the wrapping blur carries it over to
  // the right border, the clamped blur repeats the border pixel instead.
  constexpr int w = 12, h = 4;
  std::vector<uint16_t> img(w * h, 0);
  for (int y = 0; y < h; ++y) img[y * w] = 9000;
  std::vector<uint16_t> wrapped = img, clamped = img;
  MP_Params params = ParamsOf(2.0f, 1.0f);
  MP_BlurUnsignedShortBuffer(w, h, wrapped.data(), wrapped.data(), 0, 2, &params);
  MP_MT_BlurUnsignedShortBufferKernelSize(2, 1, w, h, clamped.data(), clamped.data(), 0, 2);
  EXPECT_EQ(wrapped[w - 1], 1800);  // 9000 / 5
  EXPECT_EQ(wrapped[1], 1800);
  EXPECT_EQ(clamped[w - 1], 0);
  EXPECT_EQ(clamped[0], 5400);  // three of the five samples are the border pixel
  // A radius of at least the width is clamped to width - 1, vertically too.
  const Image48 noise = NoiseRGB48(5, 30);
  Image48 huge(noise.size()), clampedRadius(noise.size()), vHuge(noise.size()), v4(noise.size());
  MP_MT_BlurRGB48KernelSize(1000, 1, 5, 30, noise.data(), huge.data(), 0, 6);
  MP_MT_BlurRGB48KernelSize(4, 1, 5, 30, noise.data(), clampedRadius.data(), 0, 6);
  EXPECT_EQ(huge, clampedRadius);
  MP_MT_BlurRGB48Vertical(25, 5, 30, noise.data(), vHuge.data());
  MP_MT_BlurRGB48Vertical(4, 5, 30, noise.data(), v4.data());
  EXPECT_EQ(vHuge, v4);
}

TEST(BoxBlur, SecondValueAndDegenerateArgumentsAreLeftAlone) {
  const Image48 noise = NoiseRGB48(W, H);
  Image48 b = noise;
  MP_MT_BlurRGB48B(6, 2, W, H, b.data(), b.data(), 0, 6);
  for (size_t i = 1; i < b.size(); i += 3) ASSERT_EQ(b[i], noise[i]);

  struct Case {
    const char* what;
    std::function<int(Image48&, Image48&)> run;
    int result;
    bool copied;  // the destination receives the source unchanged
  };
  uint16_t* none = nullptr;
  const Case cases[] = {
      {"RGB48 width 0",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48KernelSize(4, 1, 0, H, s.data(), d.data(), 0, 6); }, -99,
       false},
      {"RGB48 Ex height 0",
       [](Image48& s, Image48& d) {
         return MP_MT_BlurRGB48KernelSizeEx(4, 1, W, 0, s.data(), d.data(), 0, 0, d.data());
       },
       -99, false},
      {"RGB48 Ex null temporary",
       [none](Image48& s, Image48& d) {
         return MP_MT_BlurRGB48KernelSizeEx(4, 1, W, H, s.data(), d.data(), 0, 0, none);
       },
       -1, false},
      {"RGB48 radius 0 copies",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48KernelSize(2, 3, W, H, s.data(), d.data(), 0, 6); }, 0,
       true},
      {"RGB48 no pass copies",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48KernelSize(8, 0, W, H, s.data(), d.data(), 0, 6); }, 0,
       true},
      {"horizontal radius 0",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48Horizontal(0, W, H, s.data(), d.data()); }, 0, false},
      {"vertical width 0",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48Vertical(3, 0, H, s.data(), d.data()); }, -99, false},
      {"RGB48B width 0",
       [](Image48& s, Image48& d) { return MP_MT_BlurRGB48B(4, 1, 0, H, s.data(), d.data(), 0, 6); }, 0, false},
      {"grey Ex null temporary",
       [none](Image48& s, Image48& d) {
         return MP_MT_BlurUnsignedShortBufferKernelSizeEx(4, 1, W, H, d.data(), d.data(), 0, 0, none);
       },
       -1, false},
      {"grey radius 0",
       [](Image48& s, Image48& d) {
         return MP_MT_BlurUnsignedShortBufferKernelSize(0, 1, W, H, d.data(), d.data(), 0, 2);
       },
       0, false},
  };
  for (const Case& c : cases) {
    Image48 src = noise, dst(noise.size(), 4242);
    EXPECT_EQ(c.run(src, dst), c.result) << c.what;
    EXPECT_EQ(src, noise) << c.what;
    EXPECT_EQ(dst, c.copied ? noise : Image48(noise.size(), 4242)) << c.what;
  }
}

TEST(BoxBlur, FloatPlanes) {
  constexpr int w = 31, h = 9;
  std::vector<float> plane(w * h), rgb(w * h * 3);
  for (int i = 0; i < w * h; ++i) plane[i] = (i % 7 == 0) ? 1e6f : (i % 5 == 0 ? 1e-3f : 0.0f);
  for (int i = 0; i < w * h * 3; ++i) rgb[i] = float(Noise(i, 1, 2)) / 65535.0f;
  std::vector<float> p = plane;
  ASSERT_EQ(MP_BlurFloatMulti(9, 3, w, h, p.data(), p.data(), 0, 4), 0);
  for (float v : p) EXPECT_GE(v, 0.0f);  // the running sums may cancel below 0: held at 0
  // Averages of a plane: compare with the windowed reference up to float error.
  std::vector<float> ref = rgb, got = rgb;
  ASSERT_EQ(MP_MT_BlurFloat(6, 2, w, h, got.data(), got.data(), 0, 12), 0);
  for (int pass = 0; pass < 2; ++pass) {
    const int r = 3;
    std::vector<float> tmp(ref.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int i = -r; i <= r; ++i) s += ref[(y * w + std::clamp(x + i, 0, w - 1)) * 3 + c];
          tmp[(y * w + x) * 3 + c] = float(s);
        }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int i = -r; i <= r; ++i) s += tmp[(std::clamp(y + i, 0, h - 1) * w + x) * 3 + c];
          ref[(y * w + x) * 3 + c] = float(s / 49.0);
        }
  }
  for (size_t i = 0; i < got.size(); ++i) ASSERT_NEAR(got[i], ref[i], 1e-5f) << i;
}

TEST(BoxBlur, ResultsDoNotDependOnTheThreadCount) {
  const Image48 noise = NoiseRGB48(61, 47);
  const auto runs = OneAndManyThreads<std::vector<Image48>>([&] {
    std::vector<Image48> out;
    Image48 a(noise.size());
    MP_MT_BlurRGB48KernelSize(9, 2, 61, 47, noise.data(), a.data(), 0, 6);
    out.push_back(a);
    Image48 b = noise;
    MP_MT_BlurRGB48B(9, 2, 61, 47, b.data(), b.data(), 0, 6);
    out.push_back(b);
    Image48 g(noise.begin(), noise.begin() + 61 * 47);
    MP_MT_BlurUnsignedShortBufferKernelSize(17, 3, 61, 47, g.data(), g.data(), 0, 2);
    out.push_back(g);
    std::vector<float> f(noise.begin(), noise.end());
    MP_MT_BlurFloat(5, 2, 61, 47, f.data(), f.data(), 0, 12);
    Image48 fb(f.size() * 2);
    std::memcpy(fb.data(), f.data(), f.size() * sizeof(float));
    out.push_back(fb);
    return out;
  });
  EXPECT_EQ(runs.first, runs.second);
}

TEST(BoxBlur, WideRowsAndHugeRadiiKeepTheirValues) {
  // Rows too long for 32-bit prefix sums take the plain running sums.
  constexpr int w = 33000, h = 3;
  const Image48 noise = NoiseRGB48(w, h);
  Image48 hor(noise.size());
  ASSERT_EQ(MP_MT_BlurRGB48Horizontal(2, w, h, noise.data(), hor.data()), 0);
  for (int x : {0, 1, 2, 500, w - 3, w - 2, w - 1})
    for (int c = 0; c < 3; ++c) {
      int64_t s = 0;
      for (int i = -2; i <= 2; ++i) s += Px(noise, w, std::clamp(x + i, 0, w - 1), 1)[c];
      ASSERT_EQ(Px(hor, w, x, 1)[c], NearestRGB48(s, 2)) << x;
    }
  // A window beyond 32-bit sums (r > 16383) is summed in 64 bits. Two rows:
  // row 0 counts r + 1 times in the window of row 0, row 1 r times.
  constexpr int wide = 16401, r = 16400;
  const Image48 two =
      MakeRGB48(wide, 2, [](int x, int y, int c) { return uint16_t(y == 0 ? 65535 : (x * 7 + c) % 1000); });
  Image48 ver(two.size());
  ASSERT_EQ(MP_MT_BlurRGB48Vertical(r, wide, 2, two.data(), ver.data()), 0);
  for (int x : {0, 1234, wide - 1})
    for (int c = 0; c < 3; ++c) {
      const int64_t v0 = Px(two, wide, x, 0)[c], v1 = Px(two, wide, x, 1)[c];
      // 32 fraction bits round exactly up to radius 127; beyond, a mean
      // within 1e-4 of a half may round the other way.
      EXPECT_NEAR(Px(ver, wide, x, 0)[c], NearestRGB48((r + 1) * v0 + r * v1, r), 1);
      EXPECT_NEAR(Px(ver, wide, x, 1)[c], NearestRGB48(r * v0 + (r + 1) * v1, r), 1);
    }
}
