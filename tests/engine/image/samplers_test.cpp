// Samplers: integer positions return the pixel in every member; clamped addressing repeats the edge
// pixel; bilinear takes the vertical step first and truncates; wrap around blends the last column
// with the first; no coordinate reads outside the image; tiny images stay inside; full scale
// values; box 3x 3 averages nine bilinear samples; table weights come from the interpolation table;
// row resamplers agree with their table form; public table forms read the engine table; bicubic
// wrap follows ramps and wraps without overshoot beyond range.
#include "image/samplers.h"

#include "core/buffers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "guarded_buffer.h"
#include "image_fixtures.h"

using namespace vexo_test;

namespace {

constexpr int W = 7;
constexpr int H = 5;

// Every RGB48 member reduced to "three channel values at (x, y)" on a 0..65535 scale.
using Sampler48 = std::array<int64_t, 3> (*)(float, float, const uint16_t*);

std::array<int64_t, 3> FromFloat(const float* v) {
  return {std::lround(v[0] * 65535.0), std::lround(v[1] * 65535.0), std::lround(v[2] * 65535.0)};
}

struct Member48 {
  const char* name;
  Sampler48 sample;
  bool channel1Only;
};

const Member48 kClamped48[] = {
    {"Nearest",
     [](float x, float y, const uint16_t* im) {
       uint32_t r, g, b;
       MP_SampleRGB48Nearest(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"Bilinear",
     [](float x, float y, const uint16_t* im) {
       uint32_t r, g, b;
       MP_SampleRGB48Bilinear(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"BilinearU32B",
     [](float x, float y, const uint16_t* im) {
       uint32_t r, g, b;
       MP_SampleRGB48BilinearU32B(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"BilinearU32",
     [](float x, float y, const uint16_t* im) {
       uint32_t r = 0, g = 0, b = 0;
       MP_SampleRGB48BilinearU32(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"BilinearU16",
     [](float x, float y, const uint16_t* im) {
       uint16_t r, g, b;
       MP_SampleRGB48BilinearU16(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"BilinearF",
     [](float x, float y, const uint16_t* im) {
       float v[3];
       return FromFloat(MP_SampleRGB48BilinearF(v, x, y, W, H, im));
     },
     false},
    {"FeaturePlane",
     [](float x, float y, const uint16_t* im) {
       float v[3];
       MP_SampleFeaturePlane(x, y, W, H, im, &v[0], &v[1], &v[2]);
       return FromFloat(v);
     },
     false},
    {"BilinearRGB",
     [](float x, float y, const uint16_t* im) {
       const float v[3] = {MP_SampleRGB48BilinearR(x, y, W, H, im), MP_SampleRGB48BilinearG(x, y, W, H, im),
                           MP_SampleRGB48BilinearB(x, y, W, H, im)};
       return FromFloat(v);
     },
     false},
    {"ChannelBilinear",
     [](float x, float y, const uint16_t* im) {
       return std::array<int64_t, 3>{0, MP_SampleRGB48ChannelBilinear(x, y, W, H, im), 0};
     },
     true},
};

const Member48 kWrapped48[] = {
    {"WrapF",
     [](float x, float y, const uint16_t* im) {
       float v[3];
       return FromFloat(MP_SampleRGB48BilinearWrapF(v, x, y, W, H, im));
     },
     false},
    {"WrapU32",
     [](float x, float y, const uint16_t* im) {
       uint32_t r, g, b;
       MP_SampleRGB48BilinearWrapU32(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
    {"ChannelWrapF",
     [](float x, float y, const uint16_t* im) {
       return std::array<int64_t, 3>{0, std::lround(MP_SampleRGB48ChannelBilinearWrapF(x, y, W, H, im) * 65535.0),
                                     0};
     },
     true},
    {"BicubicWrap",
     [](float x, float y, const uint16_t* im) {
       uint32_t r, g, b;
       MP_SampleRGB48BicubicWrap(x, y, W, H, im, &r, &g, &b);
       return std::array<int64_t, 3>{r, g, b};
     },
     false},
};

void ExpectPixel(const Member48& m, std::array<int64_t, 3> got, const uint16_t* want, const std::string& where) {
  for (int c = 0; c < 3; ++c) {
    if (m.channel1Only && c != 1) continue;
    EXPECT_EQ(got[c], want[c]) << m.name << " " << where << " channel " << c;
  }
}

// The 14-bit bilinear step, computed independently for the goldens.
int64_t Lerp(int64_t a, int64_t b, float f) {
  const int64_t w = int64_t(f * 16384.0f);
  return (a * (16384 - w) + b * w) >> 14;
}

}  // namespace

TEST(Samplers, IntegerPositionsReturnThePixelInEveryMember) {
  const Image48 img = NoiseRGB48(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::string where = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      for (const Member48& m : kClamped48)
        ExpectPixel(m, m.sample(float(x), float(y), img.data()), Px(img, W, x, y), where);
      for (const Member48& m : kWrapped48)
        ExpectPixel(m, m.sample(float(x), float(y), img.data()), Px(img, W, x, y), where);
    }
}

TEST(Samplers, ClampedAddressingRepeatsTheEdgePixel) {
  const Image48 img = NoiseRGB48(W, H);
  struct Case {
    float x, y;
    int px, py;
  };
  const Case cases[] = {
      {W - 0.5f, 2.0f, W - 1, 2},  // both columns are the last one
      {W + 10.0f, 2.0f, W - 1, 2},
      {3.0f, H - 0.25f, 3, H - 1},
      {1e30f, -1e30f, W - 1, 0},
      {-3.0f, 1.0f, 0, 1},  // negative coordinates read the first column
      {-0.5f, -0.5f, 0, 0},
      {std::numeric_limits<float>::quiet_NaN(), 4.0f, 0, 4},
      {std::numeric_limits<float>::infinity(), 4.0f, W - 1, 4},
  };
  for (const Case& c : cases)
    for (const Member48& m : kClamped48)
      ExpectPixel(m, m.sample(c.x, c.y, img.data()), Px(img, W, c.px, c.py),
                  "at " + std::to_string(c.x) + "," + std::to_string(c.y));
}

TEST(Samplers, BilinearTakesTheVerticalStepFirstAndTruncates) {
  // Columns 0 and 1 of rows 0 and 1 with values chosen so that the order of
  // the steps and every truncation show.
  const uint16_t v[4] = {1001, 65535, 3, 40000};  // (0,0) (1,0) (0,1) (1,1)
  Image48 img = FlatRGB48(2, 2, 0);
  for (int i = 0; i < 4; ++i) img[i * 3] = v[i];
  const float fx = 0.3f, fy = 0.7f;
  const int64_t left = Lerp(v[0], v[2], fy), right = Lerp(v[1], v[3], fy);
  uint32_t r, g, b;
  MP_SampleRGB48Bilinear(fx, fy, 2, 2, img.data(), &r, &g, &b);
  EXPECT_EQ(r, uint32_t(Lerp(left, right, fx)));
  // Four calls of the adding form add four times the single sample.
  uint32_t acc[3] = {0, 0, 0};
  for (int i = 0; i < 4; ++i) MP_SampleRGB48BilinearU32(fx, fy, 2, 2, img.data(), &acc[0], &acc[1], &acc[2]);
  EXPECT_EQ(acc[0], 4 * r);
}

TEST(Samplers, WrapAroundBlendsTheLastColumnWithTheFirst) {
  constexpr int w = 100, h = 3;
  const Image48 img = MakeRGB48(w, h, [](int x, int, int) { return uint16_t(x * 600 + 100); });
  float out[3];
  // -0.25 becomes 99.75: column 99 weighs 0.25, column 0 weighs 0.75.
  MP_SampleRGB48BilinearWrapF(out, -0.25f, 1.0f, w, h, img.data());
  const int64_t want = Lerp(99 * 600 + 100, 100, 0.75f);
  EXPECT_EQ(std::lround(out[0] * 65535.0), want);
  uint32_t r, g, b;
  MP_SampleRGB48BilinearWrapU32(100.0f, 1.0f, w, h, img.data(), &r, &g, &b);
  EXPECT_EQ(r, 100u);  // x = 100 reads column 0
  // Far-away and negative coordinates land where their remainder says.
  MP_SampleRGB48BilinearWrapU32(-1e6f + 7.0f, 1.0f + 3e5f, w, h, img.data(), &r, &g, &b);
  EXPECT_EQ(r, 7u * 600 + 100);
}

TEST(Samplers, NoCoordinateReadsOutsideTheImage) {
  // Images touching inaccessible pages on either side: a stray read faults.
  const float coords[] = {0.0f,
                          0.5f,
                          -0.25f,
                          -1.0f,
                          -3.7f,
                          W - 0.5f,
                          float(W),
                          W + 0.3f,
                          1e7f,
                          -1e7f,
                          1e30f,
                          -1e30f,
                          3.4e38f,
                          -3.4e38f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (bool alignStart : {false, true}) {
    GuardedBuffer<uint16_t> img48(size_t(W) * H * 3, alignStart);
    GuardedBuffer<uint8_t> img24(size_t(W) * H * 3, alignStart);
    GuardedBuffer<uint8_t> map24(size_t(W) * H * 3, alignStart);
    for (size_t i = 0; i < img48.size(); ++i) img48[i] = uint16_t(i * 97);
    for (size_t i = 0; i < img24.size(); ++i) img24[i] = map24[i] = uint8_t(i * 13);
    for (float x : coords)
      for (float y : coords) {
        uint32_t r, g, b, acc[5] = {0, 0, 0, 0, 0};
        uint16_t s[3];
        float f[3];
        for (const Member48& m : kClamped48) m.sample(x, y, img48.data());
        for (const Member48& m : kWrapped48) m.sample(x, y, img48.data());
        MP_SampleRGB48Box3x3Wrap(x, y, W, H, img48.data(), &r, &g, &b);
        MP_SampleRGB48BilinearU16B(x, y, W, H, img48.data(), &s[0], &s[1]);
        MP_SampleRGB24BilinearF(f, x, y, W, H, img24.data());
        MP_SampleRGB24BilinearF2(f, x, y, W, H, img24.data());
        MP_SampleRGB24ChannelBilinear(x, y, W, H, img24.data());
        MP_SampleRGB24BilinearWrapF(f, x, y, W, H, img24.data());
        MP_SampleRGB24ChannelBilinearWrapF(x, y, W, H, img24.data());
        MP_SampleRGB24ChannelBilinearWrap(x, y, W, H, img24.data());
        MP_SampleRGB24BilinearWrapFmod(x, y, W, H, img24.data(), map24.data(), acc);
        const int32_t table[256] = {};
        MP_SampleRGB48BilinearTableW(table, x, y, W, H, img48.data(), s);
        EXPECT_LE(r, 65535u);
      }
  }
}

TEST(Samplers, TinyImagesStayInside) {
  // 1 x 1 and 2 x 2 images, guarded on both sides, for every addressing kind.
  for (int side : {1, 2}) {
    for (bool alignStart : {false, true}) {
      GuardedBuffer<uint16_t> img(size_t(side) * side * 3, alignStart);
      GuardedBuffer<uint8_t> img8(size_t(side) * side * 3, alignStart);
      for (size_t i = 0; i < img.size(); ++i) img[i] = 500, img8[i] = 50;
      for (float x : {-1e9f, -1.5f, 0.0f, 0.75f, 1.0f, 1.9f, 2.5f, 7e8f})
        for (float y : {-3.25f, 0.0f, 0.5f, 1.5f, 1e12f}) {
          uint32_t r, g, b, acc[5] = {};
          float f[3];
          MP_SampleRGB48Box3x3Wrap(x, y, side, side, img.data(), &r, &g, &b);
          EXPECT_EQ(r, 500u);
          MP_SampleRGB48BilinearWrapU32(x, y, side, side, img.data(), &r, &g, &b);
          EXPECT_EQ(g, 500u);
          MP_SampleRGB48BicubicWrap(x, y, side, side, img.data(), &r, &g, &b);
          EXPECT_EQ(r, 500u);
          MP_SampleRGB48Bilinear(x, y, side, side, img.data(), &r, &g, &b);
          EXPECT_EQ(b, 500u);
          MP_SampleRGB24BilinearWrapFmod(x, y, side, side, img8.data(), img8.data(), acc);
          EXPECT_EQ(acc[4], 50u * 256);
          MP_SampleRGB24BilinearWrapF(f, x, y, side, side, img8.data());
        }
    }
  }
}

TEST(Samplers, FullScaleValues) {
  const Image48 white = FlatRGB48(4, 4, 65535);
  std::vector<uint8_t> white24(4 * 4 * 3, 255);
  float f[3];
  MP_SampleRGB48BilinearF(f, 1.3f, 2.6f, 4, 4, white.data());
  EXPECT_EQ(f[0], 1.0f);
  MP_SampleRGB48BilinearWrapF(f, 3.5f, 3.5f, 4, 4, white.data());
  EXPECT_EQ(f[2], 1.0f);
  // 8-bit values sit on a 16-bit scale: 255 reads 65280, not 65535.
  EXPECT_EQ(MP_SampleRGB24ChannelBilinear(1.5f, 1.5f, 4, 4, white24.data()), 65280);
  EXPECT_EQ(MP_SampleRGB24ChannelBilinearWrap(3.5f, 0.5f, 4, 4, white24.data()), 65280);
  MP_SampleRGB24BilinearF(f, 1.5f, 1.5f, 4, 4, white24.data());
  EXPECT_NEAR(f[0], 0.99611f, 1e-5f);
  EXPECT_EQ(f[0], 65280.0f * MP_U16_TO_FLOAT);
  uint32_t acc[5] = {1, 1, 1, 1, 1};
  MP_SampleRGB24BilinearWrapFmod(-123.25f, 1e6f, 4, 4, white24.data(), white24.data(), acc);
  for (uint32_t a : acc) EXPECT_EQ(a, 65281u);
}

TEST(Samplers, Box3x3AveragesNineBilinearSamples) {
  constexpr int w = 10, h = 10;
  const Image48 flat = FlatRGB48(w, h, 12345);
  uint32_t r, g, b;
  MP_SampleRGB48Box3x3Wrap(4.3f, 7.9f, w, h, flat.data(), &r, &g, &b);
  EXPECT_EQ(r, 12345u);
  // A one-pixel vertical line on black: a third of it on its column and on
  // each neighbour, black elsewhere.
  const Image48 line = MakeRGB48(w, h, [](int x, int, int) { return uint16_t(x == 5 ? 30000 : 0); });
  for (int x = 0; x < w; ++x) {
    MP_SampleRGB48Box3x3Wrap(float(x), 4.0f, w, h, line.data(), &r, &g, &b);
    EXPECT_EQ(r, (x >= 4 && x <= 6) ? 10000u : 0u) << x;
  }
  // Across the wrap edge: column 0 sees column 9 as its left neighbour.
  const Image48 edge = MakeRGB48(w, h, [](int x, int, int) { return uint16_t(x == 9 ? 30000 : 0); });
  MP_SampleRGB48Box3x3Wrap(0.0f, 0.0f, w, h, edge.data(), &r, &g, &b);
  EXPECT_EQ(r, 10000u);
}

TEST(Samplers, TableWeightsComeFromTheInterpolationTable) {
  constexpr int w = 16, h = 8;
  const Image48 img = NoiseRGB48(w, h);
  int32_t none[256] = {};
  uint16_t out[3];
  // Mode 0 (all weights 0) is a nearest-pixel copy by truncation.
  MP_SampleRGB48BilinearTableW(none, 10.9f, 5.9f, w, h, img.data(), out);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[c], Px(img, w, 10, 5)[c]);
  // A fraction between 254/255 and 1 takes entry 254, never 255.
  int32_t marks[256] = {};
  marks[254] = 4096;
  marks[255] = 16384;
  const Image48 ramp = MakeRGB48(w, h, [](int x, int, int) { return uint16_t(x * 1000); });
  MP_SampleRGB48BilinearTableW(marks, 3.999f, 0.0f, w, h, ramp.data(), out);
  EXPECT_EQ(out[0], (3000 * (16384 - 4096) + 4000 * 4096) >> 14);
}

TEST(Samplers, RowResamplersAgreeWithTheirTableForm) {
  constexpr int w = 24, h = 6;
  const Image48 img = NoiseRGB48(w, h);
  int32_t linear[256];
  for (int k = 0; k < 256; ++k) linear[k] = k * 16384 / 255;
  struct Case {
    float x0, dx, y;
  };
  const Case cases[] = {{0.0f, 1.0f, 2.0f}, {-3.5f, 0.75f, 1.25f}, {5.2f, 1.1f, 5.5f}, {30.0f, -2.0f, 0.0f}};
  for (const Case& c : cases) {
    Image48 direct(size_t(w) * 3, 7), inside(size_t(w) * 3, 7), byTable(size_t(w) * 3, 7),
        insideByTable(size_t(w) * 3, 7);
    std::vector<MP_RowResampleEntry> table(w);
    MP_ResampleRowRGB48W(linear, c.x0, c.dx, c.y, w, h, img.data(), direct.data(), false);
    MP_ResampleRowRGB48W(linear, c.x0, c.dx, c.y, w, h, img.data(), inside.data(), true);
    MP_BuildRowResampleTableW(linear, c.x0, c.dx, w, table.data());
    MP_ResampleRowRGB48ByTableW(linear, c.y, w, h, img.data(), insideByTable.data(), table.data(), true);
    float x = c.x0;
    for (int i = 0; i < w; ++i, x += c.dx) {
      const int t = int(x);
      const bool in = t >= 0 && t < w;
      EXPECT_EQ(table[i].iInside, in ? 1u : 0u);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(inside[i * 3 + k], in ? direct[i * 3 + k] : 7) << i;
        EXPECT_EQ(insideByTable[i * 3 + k], inside[i * 3 + k]) << i;
      }
    }
    if (c.x0 == 0.0f && c.dx == 1.0f) {
      MP_ResampleRowRGB48ByTableW(linear, c.y, w, h, img.data(), byTable.data(), table.data(), false);
      EXPECT_EQ(byTable, direct);
      for (int i = 0; i < w * 3; ++i) EXPECT_EQ(direct[i], img[2 * w * 3 + i]);
    }
  }
}

TEST(Samplers, PublicTableFormsReadTheEngineTable) {
  constexpr int w = 16, h = 8;
  const Image48 img = NoiseRGB48(w, h);
  int32_t saved[256];
  std::copy(std::begin(MP_InterpWeightTable), std::end(MP_InterpWeightTable), saved);
  MP_UI_CalcZoomTable(0);  // "Interpolation keine": nearest pixel by truncation
  uint16_t out[3];
  MP_SampleRGB48BilinearTable(10.9f, 5.9f, w, h, img.data(), out);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[c], Px(img, w, 10, 5)[c]);
  MP_UI_CalcZoomTable(1);
  Image48 row(w * 3), byTable(w * 3);
  std::vector<MP_RowResampleEntry> table(w);
  MP_ResampleRowRGB48(0.5f, 0.9f, 3.25f, w, h, img.data(), row.data());
  MP_BuildRowResampleTable(0.5f, 0.9f, w, table.data());
  MP_ResampleRowRGB48ByTable(0, 0, 3.25f, w, h, img.data(), byTable.data(), table.data());
  EXPECT_EQ(row, byTable);
  std::copy(saved, saved + 256, MP_InterpWeightTable);
}

TEST(Samplers, BicubicWrapFollowsRampsAndWrapsWithoutOvershootBeyondRange) {
  // A horizontal ramp inside the image is reproduced between its pixels (the
  // cubic is exact on straight lines, up to the 14-bit truncation).
  const int w = 16, h = 4;
  Image48 ramp(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) ramp[(size_t(y) * w + x) * 3 + c] = uint16_t(1000 * x + 100 * c);
  uint32_t r, g, b;
  for (float x : {3.25f, 5.5f, 8.75f}) {
    MP_SampleRGB48BicubicWrap(x, 1.5f, w, h, ramp.data(), &r, &g, &b);
    EXPECT_NEAR(double(r), 1000.0 * x, 2.0) << x;
    EXPECT_NEAR(double(b), 1000.0 * x + 200.0, 2.0) << x;
  }
  // Across the seam the taps come from the far side: halfway between the
  // last column and column 0 of a picture black except column 0.
  Image48 seam(size_t(w) * h * 3, 0);
  for (int y = 0; y < h; ++y) seam[size_t(y) * w * 3] = 40000;
  MP_SampleRGB48BicubicWrap(float(w) - 0.5f, 0.0f, w, h, seam.data(), &r, &g, &b);
  EXPECT_EQ(r, uint32_t((40000 * 9216) >> 14));  // weight 0.5625 of the nearer tap
  MP_SampleRGB48BicubicWrap(-0.5f, 0.0f, w, h, seam.data(), &r, &g, &b);
  EXPECT_EQ(r, uint32_t((40000 * 9216) >> 14));
  // Overshoot at a hard edge stays inside 0..65535.
  Image48 edge(size_t(w) * h * 3, 0);
  for (size_t i = 0; i < edge.size(); i += 3)
    if ((i / 3) % w >= 8) edge[i] = 65535;
  MP_SampleRGB48BicubicWrap(8.2f, 1.0f, w, h, edge.data(), &r, &g, &b);
  EXPECT_EQ(r, 65535u);
  MP_SampleRGB48BicubicWrap(6.8f, 1.0f, w, h, edge.data(), &r, &g, &b);
  EXPECT_EQ(r, 0u);
}
