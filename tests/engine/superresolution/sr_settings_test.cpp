// SR settings test: start values; derived settings; mode one doubles deep search and takes the root
// of the stepping; zoom is corrected and saturation compressed; factor is checked before it becomes
// a size; dump prints every setting in order.
#include "superresolution/sr_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The panel's usual values.
SRZoomArgs DefaultArgs() {
  SRZoomArgs a{};
  a.zoom = 2.0f;
  a.tone = 0.5f;
  a.saturation = 0.5f;
  a.SRpclen = -1;
  a.SRpcbit = 6;
  a.SRpcmp = 200;
  a.SRpfcd = 512;
  a.SRpfcf = 0.008f;
  a.SRpdnv = 0.22f;
  a.qualityalias = 2;
  a.gammaalias = 1;
  a.gammaaliasps = 99;
  a.SRmse = 16384;
  a.SReq = 768;
  a.SRbc = 25;
  a.SRpr = 0xF800;
  a.softness = 255;
  a.SRrskp = 1;
  a.patchMetric = 1;
  a.searchMetric = 0;
  a.patchStepping = 0.5f;
  a.SRbpgs = 1;
  a.SRbpvh = 255;
  a.SRbpbw = 1;
  a.SRbpbm = 1;
  a.SRbpty = 1;
  a.width = 100;
  a.height = 50;
  a.progressId = 28;
  a.recalcTable = 1;
  return a;
}

std::vector<std::string> Lines(const std::string& dump) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t pos; (pos = dump.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(dump.substr(start, pos - start));
  EXPECT_EQ(start, dump.size()) << "every line ends in \\r\\n";
  return lines;
}

class SRSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { MP_SR_ResetSettings(); }
  void TearDown() override { MP_SR_ResetSettings(); }
};

}  // namespace

TEST_F(SRSettingsTest, StartValues) {
  EXPECT_EQ(g_SR.qualityalias, 2);
  EXPECT_EQ(g_SR.SRpr, 0xF800);
  EXPECT_EQ(g_SR.slotCount, 0x100000);
  EXPECT_EQ(g_SR.SRavg, 255);
  EXPECT_EQ(g_SR.SRpclen, -1);
  EXPECT_EQ(g_SR.SRpcbit, 6);
  EXPECT_EQ(g_SR.gammaaliasps, 99);
  EXPECT_EQ(g_SR.SRmset, 32768);
  EXPECT_FLOAT_EQ(g_SR.SRmet1, 2.0f);
  EXPECT_FLOAT_EQ(g_SR.SRmet2, 1.5f);
  EXPECT_EQ(g_SR.SRpstm, 100);
  EXPECT_EQ(g_SR.patchThreadCount, 32);
  EXPECT_EQ(g_SR.renderSource, nullptr);
}

TEST_F(SRSettingsTest, DerivedSettings) {
  SRZoomArgs a = DefaultArgs();
  a.softness = 300;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.SRavg, 255);
  a.softness = 128;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.SRavg, 128);

  a.SRpr = 0xFC00;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.slotCount, 0x1000000);
  EXPECT_EQ(g_SR.SRprPair, 0xFC00u * 0x10001u);
  a.SRpr = 0xF000;  // any other mask leaves the slot count as it was
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.slotCount, 0x1000000);
  a.SRpr = 0xF800;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.slotCount, 0x100000);

  a.searchMetric = 3;  // leaves both at their previous values
  MP_SR_TakeSettings(a);
  EXPECT_FLOAT_EQ(g_SR.SRmet1, 2.0f);
  EXPECT_FLOAT_EQ(g_SR.SRmet2, 1.5f);
  a.searchMetric = 2;
  MP_SR_TakeSettings(a);
  EXPECT_FLOAT_EQ(g_SR.SRmet2, 0.5f);

  a.distanceMinimum = 2;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.SRbpvl, 127);
  a.distanceMinimum = 7;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.SRbpvl, 0);

  a.SRmse = 1024;
  a.patchMetric = 5;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.SRmset, 1024 + 32768);
  EXPECT_EQ(g_SR.SRpm, 5);
  EXPECT_EQ(g_SR.SRpmt, 5);
}

TEST_F(SRSettingsTest, ModeOneDoublesDeepSearchAndTakesTheRootOfTheStepping) {
  SRZoomArgs a = DefaultArgs();
  struct Case {
    int mode, deep, expected;
  };
  for (const Case c : {Case{1, 0, 2}, Case{1, 99, 198}, Case{1, 20000, 32767}, Case{0, 0, 0}, Case{0, 99, 99}}) {
    a.mode = c.mode;
    a.deepSearch = c.deep;
    MP_SR_TakeSettings(a);
    EXPECT_EQ(g_SR.SRpds, c.expected) << "mode " << c.mode << " deep " << c.deep;
  }
  a.mode = 1;
  a.patchStepping = 0.25f;
  MP_SR_TakeSettings(a);
  EXPECT_FLOAT_EQ(g_SR.SRpstp, 0.5f);
  a.mode = 0;
  MP_SR_TakeSettings(a);
  EXPECT_FLOAT_EQ(g_SR.SRpstp, 0.25f);
}

TEST_F(SRSettingsTest, ZoomIsCorrectedAndSaturationCompressed) {
  SRZoomArgs a = DefaultArgs();
  a.zoom = 1.5f;
  a.width = 101;
  a.height = 33;
  a.saturation = 0.9f;
  MP_SR_TakeSettings(a);
  EXPECT_EQ(g_SR.zoom, 152.0f / 101.0f);
  EXPECT_FLOAT_EQ(g_SR.saturation, 0.6f);
  EXPECT_EQ(MP_SR_CorrectZoom(3.3f, 1000, 1500), 4950.0f / 1500.0f);
  EXPECT_EQ(MP_SR_CorrectZoom(2.0001f, 100, 100), 2.0f);
  a.saturation = 0.3f;
  MP_SR_TakeSettings(a);
  EXPECT_FLOAT_EQ(g_SR.saturation, 0.3f);
}

TEST_F(SRSettingsTest, FactorIsCheckedBeforeItBecomesASize) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float above = std::nextafter(SR_MAX_ZOOM, inf);
  const float below = std::nextafter(SR_MAX_ZOOM, 0.0f);
  struct Case {
    float zoom;
    int w, h;
    bool inRange;
    int tw, th;  // MP_SR_ScaledSide of the factor as given; -1: no int
    float corrected;
  };
  const Case cases[] = {
      {nan, 10, 10, false, -1, -1, nan},
      {inf, 10, 10, false, -1, -1, inf},
      {-inf, 10, 10, false, -1, -1, -inf},
      {0.0f, 10, 10, false, 0, 0, 0.0f},
      {-2.0f, 10, 10, false, -19, -19, -2.0f},
      {1e30f, 10, 10, false, -1, -1, 1e30f},
      {above, 1, 1, false, 65536, 65536, above},
      {SR_MAX_ZOOM, 1, 1, true, 65536, 65536, SR_MAX_ZOOM},
      {below, 1, 1, true, 65536, 65536, SR_MAX_ZOOM},
      {below, 3, 2, true, 196608, 131072, SR_MAX_ZOOM},
      // In range, but the target side is no int: left as it is.
      {SR_MAX_ZOOM, 40000, 10, true, -1, 655360, SR_MAX_ZOOM},
      {2.5f, 1, 7, true, 3, 18, 18.0f / 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " on " << c.w << " x " << c.h);
    EXPECT_EQ(MP_SR_ZoomInRange(c.zoom), c.inRange);
    EXPECT_EQ(MP_SR_ScaledSide(c.zoom, c.w), c.tw);
    EXPECT_EQ(MP_SR_ScaledSide(c.zoom, c.h), c.th);
    const float z = MP_SR_CorrectZoom(c.zoom, c.w, c.h);
    if (std::isnan(c.corrected)) EXPECT_TRUE(std::isnan(z));
    else EXPECT_EQ(z, c.corrected);
  }
}

TEST_F(SRSettingsTest, DumpPrintsEverySettingInOrder) {
  SRZoomArgs a = DefaultArgs();
  a.symalias = 2;
  a.multiexp = 1;
  a.gammaadaptive = 0x1F;
  a.contrast = 0.25f;
  MP_SR_TakeSettings(a);
  const std::vector<std::string> lines = Lines(MP_SR_FormatSettingsDump());
  const char* names[] = {
      "zoom",       "tone",         "saturation",   "artifacts",   "sharpen",       "sharpenlocal", "sharpenodrv",
      "contrast",   "grain",        "grainspace",   "maskedgrain", "maskedgraintx", "mode",         "patchtype",
      "searchtype", "denoisealias", "qualityalias", "gammaalias",  "gammaadaptive", "gammaaliasps", "symalias",
      "multiexp",   "subpixel",     "colornorm",    "SRpdn",       "SRpdnv",        "SRpclen",      "SRpcbit",
      "SRpcmp",     "SRpmthd",      "SRpmthm",      "SRpmal",      "SRpds",         "SRpfcd",       "SRpfcf",
      "SRmse",      "SRmset",       "SReq",         "SRbc",        "SRpr",          "SRavg",        "SRrefl",
      "SRrskp",     "SRpapr",       "SRpgpd",       "SRpm",        "SRpmt",         "SRmet1",       "SRmet2",
      "SRpstm",     "SRpstp",       "SRbps",        "SRibpgs",     "SRbppw",        "SRbpbw",       "SRbpvh",
      "SRbpvl",     "SRbpbm",       "SRbpty",       "sequenceMem", "recalcTable"};
  ASSERT_EQ(lines.size(), std::size(names));
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string padded = names[i];
    padded.resize(13, ' ');
    EXPECT_EQ(lines[i].substr(0, 15), padded + "= ") << lines[i];
  }
  EXPECT_EQ(lines[0], "zoom         = 2.000000");
  EXPECT_EQ(lines[7], "contrast     = 0.250000");
  EXPECT_EQ(lines[18], "gammaadaptive= 0x001F");
  EXPECT_EQ(lines[20], "symalias     = 2 (x4)");
  EXPECT_EQ(lines[21], "multiexp     = 1 (x2)");
  EXPECT_EQ(lines[25], "SRpdnv       = 0.22");
  EXPECT_EQ(lines[33], "SRpfcd       = 0x0200");
  EXPECT_EQ(lines[34], "SRpfcf       = 0.008");
  EXPECT_EQ(lines[35], "SRmse        = 0x4000");
  EXPECT_EQ(lines[36], "SRmset       = 0xC000");
  EXPECT_EQ(lines[37], "SReq         = 0x0300");
  EXPECT_EQ(lines[39], "SRpr         = 0xF800");
  EXPECT_EQ(lines[47], "SRmet1       = 2.0");
  EXPECT_EQ(lines[50], "SRpstp       = 0.50");
  EXPECT_EQ(lines[60], "recalcTable  = 1");
}
