// The mask operators' controls as they are defined: for every slider its
// label, the scale the control shows, its unit, its start and its end texts,
// and the start values of the colour, the curve and the points, each written
// down here from the operators' definitions rather than from the tables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/operator_args.h"
#include "operators/families.h"

namespace {

struct SSlider {
  std::string_view label;
  float shownLo, shownHi;
  std::string_view unit;
  float start;
  std::string_view low, high;  // empty: no text at that end
};

// A cell other than a slider: a colour channel, a point coordinate or the
// curve's start height.
struct SCell {
  int row, column;
  MP_ArgKind kind;
  float start;
};

struct SMask {
  const char* kernel;
  std::vector<SSlider> sliders;  // rows 0, 1, ... in order
  std::vector<SCell> cells;
};

void PrintTo(const SMask& m, std::ostream* os) { *os << m.kernel; }

// The rows most masks share, with their starts.
SSlider First(std::string_view label, std::string_view low = "-", std::string_view high = "+") {
  return {label, 0, 100, "%", 0.5f, low, high};
}
const SSlider kSmooth{"Maske glätten", 0, 50, "px", 0.1f, "0", "50"};
const SSlider kSmoothOff{"Maske glätten", 0, 50, "px", 0.0f, "0", "50"};
const SSlider kAddLuminance{"Luminanz addieren", -100, 100, "%", 0.5f, "-", "+"};
const SSlider kInvert{"Maske invertieren", 0, 1, "", 0.0f, "", ""};
const SSlider kShow{"Maske anzeigen", 0, 100, "%", 0.0f, "0", "100"};

std::vector<SSlider> Std(std::string_view label, std::string_view low = "-", std::string_view high = "+") {
  return {First(label, low, high), kSmooth, kAddLuminance, kInvert, kShow};
}

std::vector<SMask> Masks() {
  return {
      {"MP_calcPixelMaskDetail", Std("Details"), {}},
      {"MP_calcPixelMaskNonDetail", Std("NonDetails"), {}},
      {"MP_calcPixelMaskLuminance", Std("Luminanz"), {}},
      {"MP_calcPixelMaskSaturation", Std("Sättigung"), {}},
      {"MP_calcPixelMaskColor",
       Std("Toleranz", "scharf", "weich"),
       {{5, 2, MP_ArgKind::Colour, 0.5f}, {5, 3, MP_ArgKind::Colour, 0.5f}, {5, 4, MP_ArgKind::Colour, 0.5f}}},
      {"MP_calcPixelMaskHighlights", Std("Lichter"), {}},
      {"MP_calcPixelMaskMidtones", Std("Mitteltöne"), {}},
      {"MP_calcPixelMaskShadows", Std("Schatten"), {}},
      {"MP_calcPixelMaskChannelR", Std("Stärke"), {}},
      {"MP_calcPixelMaskChannelG", Std("Stärke"), {}},
      {"MP_calcPixelMaskChannelB", Std("Stärke"), {}},
      {"MP_calcPixelMaskMinMax",
       {{"Schwarzpunkt", 0, 999, "‰", 0.251f, "-", "+"},
        {"Weißpunkt", 1, 1000, "‰", 0.75f, "-", "+"},
        kSmooth,
        kAddLuminance,
        kInvert,
        kShow},
       {}},
      {"MP_calcPixelMaskGradation", {kSmooth, kAddLuminance, kInvert, kShow}, {{4, 1, MP_ArgKind::Curve, 1.0f}}},
      {"MP_calcPixelMaskArtifacts", Std("Stärke"), {}},
      {"MP_calcPixelMaskGradient",
       {{"Ausdehnung", 1, 100, "%", 0.5f, "schmal", "breit"}, kInvert, kShow},
       {{3, 0, MP_ArgKind::Position, 0.1f},
        {3, 1, MP_ArgKind::Position, 0.5f},
        {3, 2, MP_ArgKind::Position, 0.9f},
        {3, 3, MP_ArgKind::Position, 0.5f}}},
      {"MP_calcPixelMaskVignette",
       {{"Radius", 1, 100, "%", 0.5f, "klein", "groß"}, kInvert, kShow},
       {{3, 0, MP_ArgKind::Position, 0.5f}, {3, 1, MP_ArgKind::Position, 0.5f}}},
      {"MP_calcPixelMaskSkin", {First("Hauttöne", "wenige", "viele"), kSmoothOff, kInvert, kShow}, {}},
      {"MP_calcPixelMaskProtectSkin", {First("Hauttöne", "wenige", "viele"), kSmoothOff, kInvert, kShow}, {}},
      {"MP_calcPixelMaskSky",
       {First("Himmelsfarben", "wenige", "viele"), kSmoothOff, kInvert, kShow},
       {{4, 0, MP_ArgKind::Position, 0.5f}, {4, 1, MP_ArgKind::Position, 0.5f}}},
      {"MP_calcPixelMaskGrass", {First("Organisches Grün"), kSmoothOff, kInvert, kShow}, {}},
  };
}

const MP_Arg* ArgAt(MP_ArgTable table, int row, int column) {
  for (const MP_Arg& a : table)
    if (a.row == row && column >= a.column && column < a.column + a.cells) return &a;
  return nullptr;
}

// The row after the last slider: the first that is not a one-cell slider.
int SliderRows(MP_ArgTable table) {
  int rows = 0;
  while (const MP_Arg* a = ArgAt(table, rows, 0)) {
    if (a->cells != 1 || a->kind == MP_ArgKind::Position || a->kind == MP_ArgKind::Colour ||
        a->kind == MP_ArgKind::Curve || a->id == "layerMode")
      break;
    ++rows;
  }
  return rows;
}

class MaskArgsGolden : public ::testing::TestWithParam<SMask> {
 protected:
  static void SetUpTestSuite() { MP_RegisterAllOperators(); }
};

TEST_P(MaskArgsGolden, SlidersAndStartsAreTheDefinitions) {
  const SMask& m = GetParam();
  const MP_ArgTable table = MP_GetOperatorArgs(m.kernel);
  ASSERT_FALSE(table.empty()) << "no table";
  EXPECT_EQ(SliderRows(table), int(m.sliders.size())) << "slider rows";
  for (size_t r = 0; r < m.sliders.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const SSlider& e = m.sliders[r];
    const MP_Arg* a = ArgAt(table, int(r), 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, e.label);
    EXPECT_EQ(a->shownLo, e.shownLo) << a->name;
    EXPECT_EQ(a->shownHi, e.shownHi) << a->name;
    EXPECT_EQ(a->unit, e.unit) << a->name;
    EXPECT_EQ(a->start, e.start) << a->name;
    EXPECT_EQ(a->low, e.low) << a->name;
    EXPECT_EQ(a->high, e.high) << a->name;
    // The cell holds the relative position: every slider spans 0..1.
    EXPECT_EQ(a->lo, 0.0f) << a->name;
    EXPECT_EQ(a->hi, 1.0f) << a->name;
  }
  for (const SCell& c : m.cells) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    const MP_Arg* a = ArgAt(table, c.row, c.column);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind, c.kind) << a->name;
    EXPECT_EQ(a->start, c.start) << a->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskArgsGolden, ::testing::ValuesIn(Masks()),
                         [](const ::testing::TestParamInfo<SMask>& info) {
                           return std::string(info.param.kernel).substr(std::string_view("MP_calcPixel").size());
                         });

}  // namespace
