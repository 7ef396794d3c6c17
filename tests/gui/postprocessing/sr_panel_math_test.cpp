// The super-resolution panel's numbers apart from its widgets: slider
// mappings, preset positions with their guards, the size limits, the zoom
// groove, print sizes, the effort figure and the two lights, training-image
// sizes and the patch-cache file.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "postprocessing/sr_panel_math.h"

using namespace SRPanel;

TEST(SRPanelMath, SliderMappingsAtTheEnds) {
  EXPECT_FLOAT_EQ(ZoomGetter(0.0f), 0.01f);
  EXPECT_FLOAT_EQ(ZoomGetter(1.0f), 200.0f);
  EXPECT_EQ(SmoothingFromPosition(0.0f), 512);
  EXPECT_EQ(SmoothingFromPosition(1.0f), 2048);
  EXPECT_EQ(PrecisionFromPosition(0.0f), 65536);
  EXPECT_EQ(PrecisionFromPosition(1.0f), 1024);
  EXPECT_EQ(ContoursFromPosition(0.0f), 10);
  EXPECT_EQ(ContoursFromPosition(1.0f), 40);
  EXPECT_EQ(SoftnessFromPosition(0.0f), 1);
  EXPECT_EQ(SoftnessFromPosition(1.0f), 128);
  // The advanced preset "scharfe Kanten" and the softness default.
  EXPECT_EQ(ContoursFromPosition(0.5f), 20);
  EXPECT_EQ(PrecisionFromPosition(0.75f), 17152);
  EXPECT_EQ(SmoothingFromPosition(0.4f), 1126);
  EXPECT_EQ(SoftnessFromPosition(99.0f / 199.0f), 20);
}

TEST(SRPanelMath, CheckedValueTakesTheLastCheckedAndTheNoneValue) {
  const int values[3] = {5, 6, 7};
  const bool both[3] = {true, true, false}, none[3] = {false, false, false};
  EXPECT_EQ(CheckedValue(both, values, 3, 6), 6);
  EXPECT_EQ(CheckedValue(none, values, 3, 6), 6);
  const unsigned bits[3] = {1, 4096, 16384};
  const bool big[3] = {false, true, true};
  EXPECT_EQ(BitSet(big, bits, 3), 20480u);
}

TEST(SRPanelMath, PresetZoomPositionByKindWithGuards) {
  const struct {
    int id, dpi, w, h;
    float factor;  // 0: the position is 0
  } cases[] = {
      {0, 72, 4000, 3000, 0.0f},            // "Benutzer"
      {30, 72, 4000, 3000, 720.0f / 3000},  // HDTV: 720 / h
      {22, 72, 4000, 3000, 1.7321f},        // 3-fache Fläche
      {10, 72, 4000, 3000, 3.0f},           // 3-fache Kantenlänge
      {29, 72, 4000, 3000, 720.0f / 4000},  // DVD: 720 / w
      {5, 72, 4000, 3000, 300.0f / 72},     // 300 Dpi
      {5, 0, 4000, 3000, 0.0f},             // no resolution: no division by 0
      {29, 72, 0, 3000, 0.0f},              // no image width
      {31, 72, 4000, 0, 0.0f},              // no image height
      {-1, 72, 4000, 3000, 0.0f},
  };
  for (const auto& c : cases) {
    const float expected = c.factor == 0.0f ? 0.0f : (c.factor * 100.0f - 1.0f) / 100.0f / 199.99f;
    EXPECT_FLOAT_EQ(PresetZoomPosition(c.id, c.dpi, c.w, c.h), expected) << c.id << " " << c.dpi;
  }
}

TEST(SRPanelMath, ZoomTargetKeepsTheLimits) {
  const struct {
    float zoom;
    int W, H, tw, th;
  } cases[] = {
      {1.0f, 4000, 3000, 4000, 3000},
      {2.0f, 4000, 3000, 8000, 6000},
      {200.0f, 4000, 3000, 63246, 47434},  // product below 3,000,000,000
      {1.0f, 20, 10, 64, 32},              // grows until a side reaches 32
  };
  for (const auto& c : cases) {
    double tw = 0, th = 0;
    FitZoomTarget(c.zoom, c.W, c.H, true, &tw, &th);
    EXPECT_EQ(int(tw + 0.5), c.tw) << c.zoom;
    EXPECT_EQ(int(th + 0.5), c.th) << c.zoom;
    EXPECT_LT(tw * th, kMaxPixels);
  }
}

TEST(SRPanelMath, TypedSizesArePulledIntoTheLimits) {
  double tw = 0, th = 0;
  EXPECT_TRUE(FitTypedWidth(1000000, 4000, 3000, &tw, &th));
  EXPECT_EQ(int(tw), 63245);
  EXPECT_EQ(int(float(int(tw)) * 3000.0f / 4000.0f), 47433);
  EXPECT_TRUE(FitTypedWidth(10, 4000, 3000, &tw, &th));
  EXPECT_EQ(int(tw), 42);
  EXPECT_FALSE(FitTypedWidth(8000, 4000, 3000, &tw, &th));
  EXPECT_TRUE(FitTypedHeight(10, 4000, 3000, &tw, &th));
  EXPECT_EQ(int(th), 32);
}

TEST(SRPanelMath, ZoomGrooveStops) {
  EXPECT_EQ(ZoomGrooveGradient(4000, 3000),
            QStringLiteral("stop: 0 #4f7f4f, stop:0.108990 #4f7f4f, stop:0.109010 #9f4f4f, stop:1 #9f4f4f"));
  EXPECT_TRUE(ZoomGrooveGradient(1000, 1000).contains(QStringLiteral("stop:0.303010 #9f4f4f")));
  EXPECT_EQ(ZoomGrooveGradient(100, 100), QStringLiteral("stop: 0 #4f7f4f, stop:1 #4f7f4f"));
}

TEST(SRPanelMath, PrintSizesAndResolution) {
  const struct {
    int unit;
    float length;  // of 3000 pixels at 300 dpi
  } units[] = {{eUNIT_CM, 25.4f}, {eUNIT_MM, 254.0f}, {eUNIT_INCH, 10.0f}, {eUNIT_PICA, 60.0f}};
  for (const auto& u : units) {
    EXPECT_NEAR(PrintLength(3000, 300, u.unit), u.length, 1e-3) << u.unit;
    EXPECT_NEAR(ZoomForPrintLength(u.length, u.unit, 3000, 300), 1.0f, 1e-5) << u.unit;
  }
  // 20 cm at 300 dpi on a 2000-pixel source: 118.11 %.
  EXPECT_NEAR(ZoomForPrintLength(20.0, eUNIT_CM, 2000, 300), 1.1811f, 1e-4);
  EXPECT_EQ(DestDpi(72, 8000, 4000), 144);
  EXPECT_EQ(DestDpi(72, 8000, 0), 576000);  // a missing side counts as 1, no division by 0
}

TEST(SRPanelMath, EffortFigure) {
  SEffortInput in;
  EXPECT_EQ(EffortFigure(in), 1.0f);  // no series
  in.bSeries = true;
  in.iWidth = 2500;
  in.iHeight = 1000;
  in.fZoom = 1.0f;
  EXPECT_FLOAT_EQ(EffortFigure(in), 1.0f);  // only the size/thread factor
  in.iThreads = 8;
  EXPECT_FLOAT_EQ(EffortFigure(in), 0.25f);  // trunc(log2(8) + 1) = 4
  in.iThreads = 1;
  // Zoom classes: 2.0 is class 1, 2.002 class 2 (a factor of 4^0.65 more).
  in.fZoom = 2.0f;
  const float e1 = EffortFigure(in);
  in.fZoom = 2.002f;
  EXPECT_NEAR(EffortFigure(in) / e1, std::pow(4.0f, 0.65f), 1e-4);
  // Patch cache "aktiv", 6 bits, precision 180: x 0.9 x 0.65.
  in.fZoom = 2.0f;
  in.bPatchCache = true;
  in.iPatchCachePrecision = 180;
  EXPECT_NEAR(EffortFigure(in) / e1, 0.9f * 0.65f, 1e-5);
}

// Every factor of the figure on its own: one setting changed from a neutral
// enlargement (zoom class 1, 1280 x 256 pixels, one thread) multiplies the
// figure by the row's factor.
TEST(SRPanelMath, EffortFigureFactors) {
  SEffortInput base;
  base.bSeries = true;
  base.fZoom = 2.0f;
  base.iWidth = 1280;
  base.iHeight = 256;
  const float P = 1280.0f * 256.0f;
  // t = P^0.95 / P x 4^0.65 (class 1), precision slider at 0 (x 0.8), then the
  // size factor P / 2,500,000.
  const float e0 = EffortFigure(base);
  EXPECT_NEAR(e0, std::pow(P, 0.95f) / P * std::pow(4.0f, 0.65f) * 0.8f * P / 2500000.0f, 1e-5f * e0);
  using Set = void (*)(SEffortInput&);
  const struct {
    const char* what;
    Set set;
    double factor;
  } rows[] = {
      {"zoom 1.0005: above 1, below class 1", [](SEffortInput& e) { e.fZoom = 1.0005f; }, std::pow(4.0, -0.65)},
      {"zoom 2.001: class 2", [](SEffortInput& e) { e.fZoom = 2.001f; }, std::pow(4.0, 0.65)},
      {"zoom 8.001: class 4", [](SEffortInput& e) { e.fZoom = 8.001f; }, std::pow(4.0, 3 * 0.65)},
      {"zoom 600: class 10", [](SEffortInput& e) { e.fZoom = 600.0f; }, std::pow(4.0, 9 * 0.65)},
      {"zoom 1.0: no enlargement factors", [](SEffortInput& e) { e.fZoom = 1.0f; },
       1.0 / (std::pow(P, -0.05) * std::pow(4.0, 0.65) * 0.8)},
      {"sub-pixel 2", [](SEffortInput& e) { e.iSubPixel = 2; }, 1.8 * 1.8},
      {"sub-pixel -1 counts as 0", [](SEffortInput& e) { e.iSubPixel = -1; }, 1.0},
      {"alias 3", [](SEffortInput& e) { e.iAlias = 3; }, 1.4 * 1.4 * 1.4},
      {"24-bit patch mask", [](SEffortInput& e) { e.iPatchMask = 0xFC00; }, 4.0},
      {"patch type 2", [](SEffortInput& e) { e.iPatchType = 2; }, 3.0},
      {"patch type -5 counts as 1", [](SEffortInput& e) { e.iPatchType = -5; }, 1.0},
      {"3 reflections", [](SEffortInput& e) { e.iReflections = 3; }, 1.3},
      {"contour slider 1", [](SEffortInput& e) { e.fContour = 1.0f; }, 1.3},
      {"precision slider 1", [](SEffortInput& e) { e.fPrecision = 1.0f; }, 1.2 / 0.8},
      {"smoothing slider 1", [](SEffortInput& e) { e.fSmoothing = 1.0f; }, 0.67},
      {"patch metric 4", [](SEffortInput& e) { e.iPatchMetric = 4; }, 1.25},
      {"patch stepping 3", [](SEffortInput& e) { e.fPatchStepping = 3.0f; }, 1.5},
      {"3 materials", [](SEffortInput& e) { e.uMaterials = 0x10005u; }, 1.0 + 0.18 * 3},
      {"training pixels P", [](SEffortInput& e) { e.iTrainPixels = 1280 * 256; }, 1.18},
      {"deep search", [](SEffortInput& e) { e.iDeepSearch = 1; }, 1.13},
      {"multi-exponent 2", [](SEffortInput& e) { e.iMultiExponent = 2; }, 1.0 + 4 * 0.6 * 0.0625},
      {"per-reflection 1", [](SEffortInput& e) { e.iAllowPerReflection = 1; }, 1.02},
      {"per-reflection 2: no factor", [](SEffortInput& e) { e.iAllowPerReflection = 2; }, 1.0},
      {"Gauss pyramid 1", [](SEffortInput& e) { e.iGaussPyramid = 1; }, 1.18},
      {"Gauss pyramid 2", [](SEffortInput& e) { e.iGaussPyramid = 2; }, 1.24},
      {"Gauss pyramid 3: no factor", [](SEffortInput& e) { e.iGaussPyramid = 3; }, 1.0},
      {"gamma 3, step 1", [](SEffortInput& e) { e.iGammaAlias = 3; }, 2.0},
      {"gamma 3, step 2", [](SEffortInput& e) { e.iGammaAlias = 3, e.iGammaAliasPatchStep = 2; }, 1.5},
      {"gamma 3, step 99", [](SEffortInput& e) { e.iGammaAlias = 3, e.iGammaAliasPatchStep = 99; },
       1.0 + 0.5 * std::pow(2.0, 0.75)},
      {"gamma 3, step 5: no factor", [](SEffortInput& e) { e.iGammaAlias = 3, e.iGammaAliasPatchStep = 5; }, 1.0},
      {"quality alias 1", [](SEffortInput& e) { e.iQualityAlias = 1; }, 1.58},
      {"quality alias 5", [](SEffortInput& e) { e.iQualityAlias = 5; }, 25.32},
      {"quality alias 6: no factor", [](SEffortInput& e) { e.iQualityAlias = 6; }, 1.0},
      {"denoise alias 2", [](SEffortInput& e) { e.iDenoiseAlias = 2; }, 3.14},
      {"denoise alias 6", [](SEffortInput& e) { e.iDenoiseAlias = 6; }, 50.64},
      {"denoise alias 7: no factor", [](SEffortInput& e) { e.iDenoiseAlias = 7; }, 1.0},
      {"method-metric alias 3", [](SEffortInput& e) { e.iMethodMetricAlias = 3; }, 6.36},
      {"method-metric alias 4: no factor", [](SEffortInput& e) { e.iMethodMetricAlias = 4; }, 1.0},
      {"cache 5 bits, precision 240",
       [](SEffortInput& e) { e.bPatchCache = true, e.iPatchCacheBits = 5, e.iPatchCachePrecision = 240; },
       0.85 * 0.9},
      {"cache 7 bits, precision 120",
       [](SEffortInput& e) { e.bPatchCache = true, e.iPatchCacheBits = 7, e.iPatchCachePrecision = 120; },
       0.95 * 0.5},
      {"cache 8 bits, precision 105",
       [](SEffortInput& e) { e.bPatchCache = true, e.iPatchCacheBits = 8, e.iPatchCachePrecision = 105; }, 0.45},
      {"cache 6 bits, precision 104",
       [](SEffortInput& e) { e.bPatchCache = true, e.iPatchCacheBits = 6, e.iPatchCachePrecision = 104; },
       0.9 * 0.42},
      // Mono: deep search always, gamma 1 taken as 2, stepping s as s^0.333.
      {"mono", [](SEffortInput& e) { e.iMode = 1; }, 1.13 * 1.5},
      {"mono, gamma 3 stays", [](SEffortInput& e) { e.iMode = 1, e.iGammaAlias = 3; }, 1.13 * 2.0},
      {"mono, gamma 4 taken as 8", [](SEffortInput& e) { e.iMode = 1, e.iGammaAlias = 4; }, 1.13 * 4.5},
      {"mono, stepping 8", [](SEffortInput& e) { e.iMode = 1, e.fPatchStepping = 8.0f; },
       1.13 * 1.5 * (0.75 + 0.25 * std::pow(8.0, 0.333))},
      // The size and thread factor: P / 2,500,000 / trunc(log2(n) + 1).
      {"twice the pixels", [](SEffortInput& e) { e.iWidth = 2560; }, 2.0 * std::pow(2.0, -0.05)},
      {"3 threads", [](SEffortInput& e) { e.iThreads = 3; }, 0.5},
      {"4 threads", [](SEffortInput& e) { e.iThreads = 4; }, 1.0 / 3},
      {"64 threads", [](SEffortInput& e) { e.iThreads = 64; }, 1.0 / 7},
      {"0 threads count as 1", [](SEffortInput& e) { e.iThreads = 0; }, 1.0},
  };
  for (const auto& r : rows) {
    SEffortInput in = base;
    r.set(in);
    EXPECT_NEAR(EffortFigure(in) / e0, r.factor, 2e-5 * r.factor) << r.what;
  }
}

TEST(SRPanelMath, LightThresholds) {
  const struct {
    float effort;
    ELight light;
  } time[] = {{99.99f, eGREEN}, {100.0f, eYELLOW}, {749.9f, eYELLOW}, {750.0f, eRED}, {11250.0f, eDARKRED}};
  for (const auto& t : time) EXPECT_EQ(TimeLight(true, t.effort), t.light) << t.effort;
  EXPECT_EQ(TimeLight(false, 1e9f), eGREEN);
  const struct {
    double estimate, available;
    ELight light;
  } ram[] = {{600.0, 1000.0, eGREEN},  // the available memory counts as 1024
             {0.6 * 4096, 4096, eGREEN}, {4096, 4096, eYELLOW}, {4097, 4096, eRED},
             {1024, 10, eYELLOW},        {1025, 10, eRED}};
  for (const auto& r : ram) EXPECT_EQ(MemoryLight(r.estimate, r.available), r.light) << r.estimate;
}

TEST(SRPanelMath, TrainingImageAndThumbnailSizes) {
  const struct {
    int w, h, nw, nh;
  } cases[] = {{6000, 4000, 6000, 4000}, {6001, 4001, 6000, 4000}, {8000, 6000, 5772, 4330}, {33, 33, 32, 32}};
  for (const auto& c : cases) {
    int nw = 0, nh = 0;
    TrainImageSize(c.w, c.h, &nw, &nh);
    EXPECT_EQ(nw, c.nw) << c.w;
    EXPECT_EQ(nh, c.nh) << c.w;
  }
  for (int t : {80, 150, 250}) {
    int tw = 0, th = 0;
    ThumbnailSize(4000, 3000, t, &tw, &th);
    EXPECT_LE(tw, t + 230);
    EXPECT_LE(th, (3 * t + 690) / 4);
    EXPECT_GT(tw, t + 200);  // shrunk to the limit, not below it
  }
}

TEST(SRPanelMath, PatchCacheFile) {
  EXPECT_EQ(PatchCacheFileBytes(5), 8u * 1024 * 1024);
  EXPECT_EQ(PatchCacheFileBytes(6), 134217728u);
  EXPECT_EQ(PatchCacheFileBytes(7), 2u * 1024 * 1024 * 1024);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cache.stm"));
  const uint64_t n = uint64_t(1) << 20;  // 5 bits
  std::vector<uint16_t> records(n * 4);
  std::vector<int32_t> keys(n, 1);
  for (uint64_t i = 0; i < n * 4; ++i) records[i] = uint16_t(i * 7 + 1);
  keys[1] = -2147483647;  // empty: written as zeros
  ASSERT_TRUE(WritePatchCacheFile(path, records.data(), keys.data(), n));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(uint64_t(bytes.size()), PatchCacheFileBytes(5));
  auto at = [&](size_t word) { return uint16_t(uint8_t(bytes[2 * word]) | (uint8_t(bytes[2 * word + 1]) << 8)); };
  EXPECT_EQ(at(0), 1);
  EXPECT_EQ(at(3), 22);
  for (size_t k = 4; k < 8; ++k) EXPECT_EQ(at(k), 0);
  EXPECT_EQ(at(8), uint16_t(8 * 7 + 1));
  EXPECT_FALSE(
      WritePatchCacheFile(dir.filePath(QStringLiteral("no/such/dir/x.stm")), records.data(), keys.data(), n));
  EXPECT_FALSE(WritePatchCacheFile(path, nullptr, keys.data(), n));
}
