// The LUT adjustment's corrections, the colour-tone sectors, the `.cube`
// reader, and agreement with an outside LUT application.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/taskpool.h"
#include "engine/operators/colour/colour_blocks.h"
#include "operators/colour/lut.h"

namespace {

std::vector<float> Identity(int n) { return optest::IdentityLut(n); }

// The 62 controls by name, neutral by default.
struct Controls {
  float intensity = 1, brightness = 0.5f, contrast = 0.5f, saturation = 0.5f, compression = 0, white = 1,
        black = 0, shadowsBalance = 0.5f, lightsBalance = 0.5f;
  float whole[6] = {0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f};
  float shadows[6] = {0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f};
  float lights[6] = {0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f};
  int model = 0;
  float tone[24] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  float protect[7] = {0, 0, 0, 0, 0, 0, 0};
};

void Adjust(int n, const float* src, float* dst, const Controls& c) {
  const float* w = c.whole;
  const float* s = c.shadows;
  const float* l = c.lights;
  const float* t = c.tone;
  const float* p = c.protect;
  MP_calcLUTtoLUTCalc(n, src, dst, c.intensity, c.brightness, c.contrast, c.saturation, c.compression, c.white,
                      c.black, c.shadowsBalance, c.lightsBalance, w[0], w[1], w[2], w[3], w[4], w[5], s[0], s[1],
                      s[2], s[3], s[4], s[5], l[0], l[1], l[2], l[3], l[4], l[5], c.model, t[0], t[1], t[2], t[3],
                      t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15], t[16], t[17],
                      t[18], t[19], t[20], t[21], t[22], t[23], p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
}

// Every control away from neutral.
Controls Busy() {
  Controls c;
  c.brightness = 0.7f, c.contrast = 0.3f, c.saturation = 0.8f, c.compression = 0.4f;
  c.white = 0.8f, c.black = 0.2f, c.shadowsBalance = 0.7f, c.lightsBalance = 0.3f;
  for (int k = 0; k < 6; ++k) c.whole[k] = 0.3f, c.shadows[k] = 0.65f, c.lights[k] = 0.2f;
  for (float& v : c.tone) v = 0.8f;
  for (float& v : c.protect) v = 0.3f;
  return c;
}

std::vector<float> Scrambled(int n) {
  std::vector<float> lut(size_t(n) * n * n * 3);
  for (size_t i = 0; i < lut.size(); ++i) lut[i] = float((i * 7919) % 1000) / 800.0f - 0.1f;
  return lut;
}

}  // namespace

TEST(LutAdjust, IntensityZeroGivesTheIdentityWhateverTheControls) {
  const int n = 9;
  const std::vector<float> src = Scrambled(n);
  std::vector<float> dst(src.size(), -5.0f);
  Controls c = Busy();
  c.intensity = 0.0f;
  Adjust(n, src.data(), dst.data(), c);
  const std::vector<float> id = Identity(n);
  ASSERT_EQ(dst.size(), size_t(n) * n * n * 3);
  ASSERT_EQ(id.size(), dst.size());
  for (size_t i = 0; i < dst.size(); ++i) ASSERT_FLOAT_EQ(dst[i], id[i]) << i;
}

TEST(LutAdjust, NeutralControlsClampTheSourceAndNearNeutralOnesChangeNothing) {
  const int n = 5;
  const std::vector<float> src = Scrambled(n);
  std::vector<float> a(src.size()), b(src.size());
  Adjust(n, src.data(), a.data(), Controls{});
  for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], std::fmin(std::fmax(src[i], 0.0f), 1.0f), 1e-6f) << i;
  Controls near;
  near.brightness = 0.5009f, near.whole[3] = 0.35385185f + 0.0009f, near.protect[4] = 0.0009f;
  Adjust(n, src.data(), b.data(), near);
  EXPECT_EQ(a, b);
}

// The whole adjustment on every thread count, in place and with two arrays;
// negative source entries reach the power steps and must not turn into NaN.
TEST(LutAdjust, BusyControlsStayFiniteInPlaceAndOnAnyThreadCount) {
  const int n = 17;
  const std::vector<float> src = Scrambled(n);
  Controls c = Busy();
  c.intensity = 0.8f;
  std::vector<float> one(src.size()), many(src.size()), inplace = src;
  MP_SetEngineThreadCount(1);
  Adjust(n, src.data(), one.data(), c);
  MP_SetEngineThreadCount(40);  // more bands than planes
  Adjust(n, src.data(), many.data(), c);
  Adjust(n, inplace.data(), inplace.data(), c);
  MP_SetEngineThreadCount(4);
  EXPECT_EQ(one, many);
  EXPECT_EQ(one, inplace);
  for (float v : one) ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
  // Only the power steps on: a negative entry is taken as 0.
  Controls red;
  red.whole[0] = 0.7f;
  const float neg[24] = {-0.5f, 0.2f, 0.3f};
  float out[24];
  Adjust(2, neg, out, red);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_NEAR(out[1], powf(0.2f, 1.2f), 1e-6f);
  EXPECT_NEAR(out[2], powf(0.3f, 1.2f), 1e-6f);
}

// Lattice-weighted steps at the black and the white lattice point.
TEST(LutAdjust, LatticeWeightedStepsFollowTheInputColour) {
  const int n = 2;
  const std::vector<float> id = Identity(n);
  std::vector<float> out(id.size());
  struct Case {
    const char* what;
    void (*set)(Controls&);
    float black, white;  // expected red of entry 0 and entry 7
  };
  const Case cases[] = {
      {"brighter: black not lifted, white stays", [](Controls& c) { c.brightness = 1.0f; }, 0.0f, 1.0f},
      {"darker: white not darkened", [](Controls& c) { c.brightness = 0.0f; }, 0.0f, 1.0f},
      {"protect lights restores white", [](Controls& c) { c.protect[0] = 1.0f, c.saturation = 0.0f; }, 0.0f, 1.0f},
  };
  for (const Case& k : cases) {
    Controls c;
    k.set(c);
    Adjust(n, id.data(), out.data(), c);
    EXPECT_FLOAT_EQ(out[0], k.black) << k.what;
    EXPECT_FLOAT_EQ(out[21], k.white) << k.what;
  }
  // Brightness above neutral lifts a mid entry, shadows balance darkens or
  // lifts the black corner's neighbours by (1 - V0)^2.
  const int m = 3;
  const std::vector<float> id3 = Identity(m);
  std::vector<float> o3(id3.size());
  Controls up;
  up.brightness = 1.0f;  // d = 0.75 * V0 = 0.375
  Adjust(m, id3.data(), o3.data(), up);
  const size_t mid = 3 * ((1 * m + 1) * m + 1);  // (0.5, 0.5, 0.5)
  EXPECT_NEAR(o3[mid], 0.625f * 0.5f + 0.375f, 1e-6f);
}

// Colour tone: which sectors act on which input hue.
TEST(LutColorTone, SectorsAndTheirEdges) {
  struct Case {
    float r, g, b;  // squares exact in float: the hue h0 is known
    int sector;     // its hue shift must act
    int other;      // its hue shift must not
  };
  // (1, 0.5, 0) -> Q hue 15 (red); (1, 0.75, 0) -> 33.75 (yellow, not red);
  // (1, 1, 0) -> 60: inside the green sector's lower edge, where its weight
  // is 0; (0, 1, 0) -> 120 (green, not cyan); (0, 1, 1) -> 180 (cyan and
  // blue, not green: 170 is its upper edge); (0.5, 0, 0.5) -> 300 (purple,
  // not blue).
  const Case cases[] = {{1, 0.5f, 0, 0, 1}, {1, 0.75f, 0, 1, 0}, {1, 1, 0, 1, 2},      {0, 1, 0, 2, 3},
                        {0, 1, 1, 3, 2},    {0, 1, 1, 4, 5},     {0.5f, 0, 0.5f, 5, 4}};
  for (int model : {0, 1}) {
    for (const Case& k : cases) {
      for (int s : {k.sector, k.other}) {
        float v[24];
        for (float& x : v) x = 0.5f;
        v[4 * s] = 0.7f;  // hue shift of sector s
        const MP_ColorToneShifts sh = MP_ColorToneFromValues(v);
        float c[3] = {k.r, k.g, k.b};
        MP_ColorToneStep(c, model, sh);
        const float d = std::fabs(c[0] - k.r) + std::fabs(c[1] - k.g) + std::fabs(c[2] - k.b);
        if (s == k.sector)
          EXPECT_GT(d, 0.01f) << "model " << model << " sector " << s << " on " << k.r << k.g << k.b;
        else EXPECT_LT(d, 1e-5f) << "model " << model << " sector " << s << " on " << k.r << k.g << k.b;
      }
    }
    // A grey has no saturation: k = 0, unchanged; neutral values change nothing.
    float v[24];
    for (float& x : v) x = 0.9f;
    float grey[3] = {0.4f, 0.4f, 0.4f};
    MP_ColorToneStep(grey, model, MP_ColorToneFromValues(v));
    EXPECT_NEAR(grey[0], 0.4f, 1e-6f);
    EXPECT_NEAR(grey[2], 0.4f, 1e-6f);
    for (float& x : v) x = 0.5f;
    float c[3] = {0.9f, 0.3f, 0.6f};
    MP_ColorToneStep(c, model, MP_ColorToneFromValues(v));
    EXPECT_NEAR(c[0], 0.9f, 1e-5f);
    EXPECT_NEAR(c[1], 0.3f, 1e-5f);
    EXPECT_NEAR(c[2], 0.6f, 1e-5f);
  }
}

// A hue shift of 180 degrees in the red sector turns a pure red to cyan.
TEST(LutColorTone, HalfTurnOfRed) {
  float v[24];
  for (float& x : v) x = 0.5f;
  v[0] = 1.0f;
  float c[3] = {1.0f, 0.0f, 0.0f};  // L = 0.5: k = 1, w = 1
  MP_ColorToneStep(c, 0, MP_ColorToneFromValues(v));
  EXPECT_NEAR(c[0], 0.0f, 1e-6f);
  EXPECT_NEAR(c[1], 1.0f, 1e-6f);
  EXPECT_NEAR(c[2], 1.0f, 1e-6f);
}

namespace {

struct Read {
  bool ok;
  int size;
  std::string title;
  std::vector<float> lut;
};
Read ReadText(const std::string& text) {
  Read r{false, -1, "unchanged", std::vector<float>(MP_CUBE_MAX_ENTRIES * 3, 9.0f)};
  char title[64] = "unchanged";
  r.ok = MP_ReadCubeLUT(text.data(), text.size(), r.lut.data(), &r.size, title, sizeof(title));
  r.title = title;
  return r;
}

}  // namespace

TEST(CubeReader, SizesOutsideTwoToSixtyFourAreRefusedWithTheTableUntouched) {
  for (const char* size : {"0", "1", "-3", "65", "x", "99999999999"}) {
    const Read r = ReadText(std::string("LUT_3D_SIZE ") + size + "\n0 0 0\n1 1 1\n");
    EXPECT_FALSE(r.ok) << size;
    EXPECT_EQ(r.lut[0], 9.0f) << size;
  }
  EXPECT_EQ(ReadText("LUT_3D_SIZE 65\n").size, 65);
  EXPECT_FALSE(ReadText("").ok);
  EXPECT_FALSE(ReadText("lut_3d_size 4\n").ok);  // keywords are case-sensitive
  // The last size line counts.
  EXPECT_EQ(ReadText("LUT_3D_SIZE 70\nLUT_3D_SIZE 2\n").size, 2);
  EXPECT_TRUE(ReadText("LUT_3D_SIZE 70\nLUT_3D_SIZE 2\n").ok);
  EXPECT_FALSE(ReadText("LUT_3D_SIZE 2\nLUT_3D_SIZE 70\n").ok);
  char title[8];
  EXPECT_FALSE(MP_ReadCubeLUTFile("/nonexistent/x.cube", nullptr, nullptr, title, sizeof(title)));
}

TEST(CubeReader, LinesAreReadAsTheFormatSubsetSays) {
  const Read r = ReadText(
      "# comment\r\nTITLE \"My look\"\r\nLUT_3D_SIZE \"2\"\r\nDOMAIN_MIN 0.0 0.0 0.0\r\n"
      "0.1 0.2 0.3\r\n"                    // entry 0
      " 0.9 0.9 0.9\r\n"                   // leading blank: not a data line
      "1.5 -0.25 10.5 # c\r\n"             // entry 1, unclamped, comment after a blank
      "0.4  0.5\r\n"                       // two blanks: (0.4, 0, 0.5)
      "0.1\t0.2\t0.3\r\n"                  // tabs: (0, 0, 0)
      "2.0 0 0\r\n+0.5 0 0\r\n.5 0 0\r\n"  // ignored
      "-1.5 1e999 0.5x\r\n"                // entry 4: out-of-range and malformed values read as 0
      "\r\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.size, 2);
  EXPECT_EQ(r.title, "My look");
  const float want[] = {0.1f, 0.2f, 0.3f, 1.5f, -0.25f, 10.5f, 0.4f, 0.0f,
                        0.5f, 0.0f, 0.0f, 0.0f, -1.5f,  0.0f,  0.0f};
  for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(r.lut[i], want[i]) << i;
  EXPECT_EQ(r.lut[15], 9.0f);  // entries not given keep their values
  // A long title is cut to the caller's capacity.
  const Read t = ReadText("TITLE " + std::string(200, 'a') + "\nLUT_3D_SIZE 2\n");
  EXPECT_EQ(t.title.size(), 63u);
}

TEST(CubeReader, StoresAtMostSixtyFourCubedEntries) {
  std::string text = "LUT_3D_SIZE 64\n";
  for (size_t i = 0; i < MP_CUBE_MAX_ENTRIES + 10; ++i) text += i < MP_CUBE_MAX_ENTRIES ? "0 0 0\n" : "1 1 1\n";
  std::vector<float> lut(MP_CUBE_MAX_ENTRIES * 3 + 3, 7.0f);
  int n = 0;
  ASSERT_TRUE(MP_ReadCubeLUT(text.data(), text.size(), lut.data(), &n, nullptr, 0));
  EXPECT_EQ(lut[MP_CUBE_MAX_ENTRIES * 3 - 1], 0.0f);
  EXPECT_EQ(lut[MP_CUBE_MAX_ENTRIES * 3], 7.0f);
}

// A `.cube` file read, adjusted at intensity 1 and applied here agrees with
// ffmpeg's lut3d filter (trilinear, 16-bit RGB) within 2 levels on a chart.
TEST(CubeAgainstFfmpeg, TrilinearLookUpAgreesWithinTwoLevels) {
  const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
  if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const int n = 17;
  const std::string cube = (dir.path() + "/look.cube").toStdString();
  {
    std::ofstream f(cube);
    f << "TITLE \"look\"\nLUT_3D_SIZE " << n << "\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    char line[64];
    for (int b = 0; b < n; ++b)
      for (int g = 0; g < n; ++g)
        for (int r = 0; r < n; ++r) {
          const float x = float(r) / (n - 1), y = float(g) / (n - 1), z = float(b) / (n - 1);
          std::snprintf(line, sizeof(line), "%8.6f %8.6f %8.6f\n", std::sqrt(x) * 0.9f + 0.05f * z,
                        y * y * 0.8f + 0.2f * x, 0.5f * z + 0.5f * (1.0f - y) * x);
          f << line;
        }
  }
  // Colour chart: a hue-value ramp with greys and the corners.
  const int w = 64, h = 48;
  std::vector<uint16_t> chart(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        chart[(size_t(y) * w + x) * 3 + c] = uint16_t(
            (uint32_t(x) * 1031u * (c + 1) + uint32_t(y) * 1399u * (3 - c) + (x == y ? 65535u : 0u)) % 65536u);
  const QString in = dir.path() + "/in.raw", out = dir.path() + "/out.raw";
  {
    std::ofstream f(in.toStdString(), std::ios::binary);
    f.write(reinterpret_cast<const char*>(chart.data()), std::streamsize(chart.size() * 2));
  }
  QProcess p;
  p.start(ffmpeg,
          {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb48le", "-s", QString("%1x%2").arg(w).arg(h),
           "-i", in, "-vf", "lut3d=file=" + QString::fromStdString(cube) + ":interp=trilinear", "-f", "rawvideo",
           "-pix_fmt", "rgb48le", out});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  std::vector<uint16_t> theirs(chart.size());
  {
    std::ifstream f(out.toStdString(), std::ios::binary);
    f.read(reinterpret_cast<char*>(theirs.data()), std::streamsize(theirs.size() * 2));
    ASSERT_EQ(f.gcount(), std::streamsize(theirs.size() * 2));
  }
  std::vector<float> lut(MP_CUBE_MAX_ENTRIES * 3, 0.0f), adjusted(lut.size());
  int size = 0;
  char title[32];
  ASSERT_TRUE(MP_ReadCubeLUTFile(cube.c_str(), lut.data(), &size, title, sizeof(title)));
  ASSERT_EQ(size, n);
  Adjust(n, lut.data(), adjusted.data(), Controls{});
  std::vector<uint16_t> ours = chart;
  MP_calcLUTtoImage(w, h, n, adjusted.data(), 0, ours.data());
  int worst = 0;
  for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
  EXPECT_LE(worst, 2);
}
