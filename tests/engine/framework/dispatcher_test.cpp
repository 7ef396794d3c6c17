// The name dispatcher: exact names, the three special entries, null buffers,
// operators whose family is not built, and a registered driver running on an
// RGB48 image with its progress context.
#include "framework/dispatcher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/progress.h"
#include "framework/catalogue.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/families.h"

namespace {

constexpr int kW = 7, kH = 5;

struct Call {
  int count = 0;
  int stepId = 0;
  float base = 0, scale = 0;
  int passes = -1;
  int width = 0, height = 0, srcBpp = 0, dstBpp = 0;
  const uint16_t* src = nullptr;
  uint16_t* dst = nullptr;
  MP_Params* params = nullptr;
};

template <int Tag>
Call& CallOf() {
  static Call c;
  return c;
}

void Record(Call& c, int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  ++c.count;
  c.stepId = g_iProgressStepId;
  c.base = g_fProgressBase;
  c.scale = g_fProgressScale;
  c.width = w, c.height = h, c.srcBpp = sb, c.dstBpp = db, c.src = s, c.dst = d, c.params = p;
}

// Inverts every value and reports its progress through the context the
// dispatcher set: base + scale x (fraction done).
template <int Tag>
int InvertDriver(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  Record(CallOf<Tag>(), w, h, s, d, sb, db, p);
  const size_t n = size_t(w) * h * 3;
  for (size_t i = 0; i < n; ++i) d[i] = uint16_t(65535 - s[i]);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale * 1.0f);
  return MP_SUCCESS;
}

template <int Tag>
int FailingDriver(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  Record(CallOf<Tag>(), w, h, s, d, sb, db, p);
  return MP_OUTOFMEMORY;
}

int PassCountDriver(int passes, int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  Record(CallOf<99>(), w, h, s, d, sb, db, p);
  CallOf<99>().passes = passes;
  return 7;
}

// Registers drivers for one test and restores what was registered before.
class Registrations {
 public:
  void Common(const char* name, MP_OperatorDriver d) {
    saved_.push_back({name, false, MP_GetOperatorDriver(name), nullptr});
    ASSERT_TRUE(MP_TryRegisterOperator(name, d)) << name;
  }
  void PassCount(const char* name, MP_PassCountDriver d) {
    saved_.push_back({name, true, nullptr, MP_GetPassCountOperatorDriver(name)});
    ASSERT_TRUE(MP_TryRegisterPassCountOperator(name, d)) << name;
  }
  ~Registrations() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->isPassCount) MP_TryRegisterPassCountOperator(it->name.c_str(), it->pass);
      else MP_TryRegisterOperator(it->name.c_str(), it->common);
    }
  }

 private:
  struct Saved {
    std::string name;
    bool isPassCount;
    MP_OperatorDriver common;
    MP_PassCountDriver pass;
  };
  std::vector<Saved> saved_;
};

struct Image {
  std::vector<uint16_t> px;
  Image() : px(size_t(kW) * kH * 3) {
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint16_t(i * 977 % 65536);
  }
};

std::unique_ptr<MP_Params> Block() { return std::make_unique<MP_Params>(); }

int Dispatch(const char* name, Image& src, Image& dst, MP_Params* p, int step = 3, float base = 0.25f,
             float scale = 0.5f) {
  return MP_calcPixelByName(name, kW, kH, src.px.data(), dst.px.data(), 6, 6, p, step, base, scale);
}

struct ProgressSinkCapture {
  static inline int lastStep = -100;
  static inline float lastValue = -1.0f;
  static void Sink(int step, float value) { lastStep = step, lastValue = value; }
  ProgressSinkCapture() {
    MP_SetProgressSink(&Sink);
    MP_UI_ResetProgress();
  }
  ~ProgressSinkCapture() {
    MP_SetProgressSink(nullptr);
    MP_UI_ResetProgress();
  }
};

}  // namespace

TEST(Dispatcher, RegisteredDriverRunsOnAnRGB48ImageWithItsProgressStep) {
  Registrations reg;
  reg.Common("MP_calcPixelSharpen", &InvertDriver<1>);
  CallOf<1>() = {};
  ProgressSinkCapture sink;
  Image src, dst;
  auto p = Block();
  EXPECT_EQ(Dispatch("MP_calcPixelSharpen", src, dst, p.get(), 5, 0.25f, 0.5f), MP_SUCCESS);
  const Call& c = CallOf<1>();
  ASSERT_EQ(c.count, 1);
  EXPECT_EQ(c.stepId, 5);
  EXPECT_EQ(c.base, 0.25f);
  EXPECT_EQ(c.scale, 0.5f);
  // Arguments 2..8 arrive as given.
  EXPECT_EQ(c.width, kW);
  EXPECT_EQ(c.height, kH);
  EXPECT_EQ(c.srcBpp, 6);
  EXPECT_EQ(c.dstBpp, 6);
  EXPECT_EQ(c.src, src.px.data());
  EXPECT_EQ(c.dst, dst.px.data());
  EXPECT_EQ(c.params, p.get());
  for (size_t i = 0; i < src.px.size(); ++i) ASSERT_EQ(dst.px[i], 65535 - src.px[i]);
  EXPECT_EQ(sink.lastStep, 5);
  EXPECT_FLOAT_EQ(sink.lastValue, 0.75f);
  EXPECT_EQ(MP_IsOperatorAvailable("MP_calcPixelSharpen"), 1);
}

TEST(Dispatcher, SourceAndDestinationMayBeOneBuffer) {
  Registrations reg;
  reg.Common("MP_calcPixelNegative", &InvertDriver<2>);
  Image img, orig;
  auto p = Block();
  EXPECT_EQ(Dispatch("MP_calcPixelNegative", img, img, p.get()), MP_SUCCESS);
  for (size_t i = 0; i < img.px.size(); ++i) ASSERT_EQ(img.px[i], 65535 - orig.px[i]);
}

TEST(Dispatcher, NamesMatchExactlyAndUnknownNamesLeaveTheImage) {
  Registrations reg;
  reg.Common("MP_calcPixelHSL", &InvertDriver<3>);
  reg.Common("MP_calcPixelHSLColorPalette", &InvertDriver<4>);
  reg.Common("MP_calcPixelHSLLuminancePalette", &InvertDriver<4>);
  reg.Common("MP_calcPixelHSLHuePalette", &InvertDriver<4>);
  reg.Common("MP_calcPixelMotiv", &InvertDriver<5>);
  reg.Common("MP_calcPixelMotivFrame", &InvertDriver<6>);
  reg.Common("MP_calcPixelSharpen", &InvertDriver<7>);
  CallOf<3>() = {}, CallOf<4>() = {}, CallOf<5>() = {}, CallOf<6>() = {}, CallOf<7>() = {};
  Image src, dst, untouched;
  auto p = Block();
  Dispatch("MP_calcPixelHSL", src, dst, p.get());
  EXPECT_EQ(CallOf<3>().count, 1);
  EXPECT_EQ(CallOf<4>().count, 0);
  Dispatch("MP_calcPixelMotiv", src, dst, p.get());
  EXPECT_EQ(CallOf<5>().count, 1);
  EXPECT_EQ(CallOf<6>().count, 0);

  for (const char* n :
       {"", "MP_calcPixel", "MP_calcPixelsharpen", "MP_calcPixelSharpen2", "Sharpen", "MP_calcPixel3dshowz"}) {
    Image d2;
    EXPECT_EQ(Dispatch(n, src, d2, p.get()), MP_SUCCESS) << '"' << n << '"';
    EXPECT_EQ(d2.px, untouched.px) << n;
  }
  EXPECT_EQ(CallOf<7>().count, 0);
}

TEST(Dispatcher, NullBuffersReturnZeroPointerAfterStoringTheProgressContext) {
  Registrations reg;
  reg.Common("MP_calcPixelSharpen", &InvertDriver<8>);
  CallOf<8>() = {};
  Image img;
  auto p = Block();
  g_iProgressStepId = 0, g_fProgressBase = 0, g_fProgressScale = 0;
  EXPECT_EQ(
      MP_calcPixelByName("MP_calcPixelSharpen", kW, kH, nullptr, img.px.data(), 6, 6, p.get(), 9, 0.5f, 0.125f),
      MP_ZEROPOINTER);
  EXPECT_EQ(g_iProgressStepId, 9);
  EXPECT_EQ(g_fProgressBase, 0.5f);
  EXPECT_EQ(g_fProgressScale, 0.125f);
  EXPECT_EQ(MP_calcPixelByName("MP_calcPixelSharpen", kW, kH, img.px.data(), nullptr, 6, 6, p.get(), -1, 0, 0),
            MP_ZEROPOINTER);
  EXPECT_EQ(g_iProgressStepId, -1);
  // A null block or name is refused the same way instead of reaching a driver.
  EXPECT_EQ(
      MP_calcPixelByName("MP_calcPixelSharpen", kW, kH, img.px.data(), img.px.data(), 6, 6, nullptr, -1, 0, 0),
      MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelByName(nullptr, kW, kH, img.px.data(), img.px.data(), 6, 6, p.get(), -1, 0, 0),
            MP_ZEROPOINTER);
  // Null buffers are refused even for names outside the catalogue.
  EXPECT_EQ(MP_calcPixelByName("NoSuchName", kW, kH, nullptr, nullptr, 6, 6, p.get(), -1, 0, 0), MP_ZEROPOINTER);
  EXPECT_EQ(CallOf<8>().count, 0);
}

TEST(Dispatcher, ColorDHarmonicRunsTheColorHarmonicDriver) {
  Registrations reg;
  reg.Common("MP_calcPixelColorHarmonic", &InvertDriver<9>);
  CallOf<9>() = {};
  // It has no driver of its own.
  EXPECT_FALSE(MP_TryRegisterOperator("MP_calcPixelColorDHarmonic", &InvertDriver<10>));
  EXPECT_EQ(MP_GetOperatorDriver("MP_calcPixelColorDHarmonic"), &InvertDriver<9>);
  EXPECT_EQ(MP_IsOperatorAvailable("MP_calcPixelColorDHarmonic"), 1);
  Image src, a, b;
  auto p = Block();
  EXPECT_EQ(Dispatch("MP_calcPixelColorHarmonic", src, a, p.get()), MP_SUCCESS);
  EXPECT_EQ(Dispatch("MP_calcPixelColorDHarmonic", src, b, p.get()), MP_SUCCESS);
  EXPECT_EQ(CallOf<9>().count, 2);
  EXPECT_EQ(a.px, b.px);
}

TEST(Dispatcher, GaussAuraGetsFourPasses) {
  Registrations reg;
  reg.PassCount("MP_calcPixelGaussAura", &PassCountDriver);
  CallOf<99>() = {};
  // Each name takes only its own form.
  EXPECT_FALSE(MP_TryRegisterOperator("MP_calcPixelGaussAura", &InvertDriver<11>));
  EXPECT_FALSE(MP_TryRegisterPassCountOperator("MP_calcPixelSharpen", &PassCountDriver));
  EXPECT_FALSE(MP_TryRegisterOperator("MP_calcPixelNoSuchOperator", &InvertDriver<11>));
  Image src, dst;
  auto p = Block();
  EXPECT_EQ(Dispatch("MP_calcPixelGaussAura", src, dst, p.get(), 2, 0.1f, 0.2f), 7);  // the driver's code
  EXPECT_EQ(CallOf<99>().passes, 4);
  EXPECT_EQ(CallOf<99>().width, kW);
  EXPECT_EQ(CallOf<99>().stepId, 2);
}

TEST(Dispatcher, DriverFailureCodesPassUnchanged) {
  Registrations reg;
  reg.Common("MP_calcPixelDeNoiseHD", &FailingDriver<12>);
  Image src, dst;
  auto p = Block();
  EXPECT_EQ(Dispatch("MP_calcPixelDeNoiseHD", src, dst, p.get()), MP_OUTOFMEMORY);
}

TEST(Dispatcher, AnOperatorWithoutDriverIsReportedNotSilentlySkipped) {
  Registrations reg;
  reg.Common("MP_calcPixelSoftContour", nullptr);  // make sure it has none
  Image src, dst, untouched;
  auto p = Block();
  testing::internal::CaptureStdout();
  const int r = Dispatch("MP_calcPixelSoftContour", src, dst, p.get());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r, MP_OPERATORNOTAVAILABLE);
  EXPECT_NE(r, MP_SUCCESS);
  EXPECT_EQ(out, "operator not available: MP_calcPixelSoftContour\r\n");
  EXPECT_EQ(dst.px, untouched.px);
  EXPECT_EQ(MP_IsOperatorAvailable("MP_calcPixelSoftContour"), 0);
}

TEST(Dispatcher, ReportsHowManyCatalogueNamesHaveDrivers) {
  MP_RegisterAllOperators();
  MP_RegisterAllOperators();  // a second call changes nothing
  const int n = MP_CountAvailableOperators();
  std::vector<std::string> missing;
  for (const auto& e : MP_OperatorCatalogue)
    if (!MP_IsOperatorAvailable(std::string(e.name).c_str())) missing.emplace_back(e.name);
  EXPECT_EQ(n + int(missing.size()), MP_CATALOGUE_SIZE);
  std::printf("[ registry ] %d of %d catalogue names have a driver; %d not built yet\n", n, MP_CATALOGUE_SIZE,
              int(missing.size()));
  RecordProperty("registered_drivers", n);
}
