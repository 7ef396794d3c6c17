// The fusion significance check: the threshold by candidate count, the
// boundary case, and which exposures take part.

#include <gtest/gtest.h>

#include <vector>

#include "export/print_layout.h"
#include "export/significance.h"

namespace {

TEST(Significance, ThresholdShrinksWithTheCandidateCount) {
  const struct {
    int n;
    double t;
  } cases[] = {{0, 655.35}, {1, 655.35}, {4, 327.675}, {9, 218.45}};
  for (const auto& c : cases) EXPECT_NEAR(SignificanceThreshold(c.n), c.t, 1e-9) << c.n;
}

TEST(Significance, OnlyCandidatesBelowTheThresholdAreListed) {
  const double t4 = SignificanceThreshold(4);
  std::vector<SSignificanceEntry> entries{
      {true, t4 - 0.01}, {true, t4}, {false, 0.0}, {true, 1000.0}, {true, 0.0}, {false, 1.0},
  };
  EXPECT_EQ(CountCandidates(entries), 4);
  EXPECT_EQ(InsignificantExposures(entries), (std::vector<int>{0, 4}));
  EXPECT_FALSE(IsInsignificant(t4, t4));  // equal counts as significant
}

TEST(Significance, MeanWeightIsTakenOverAllPixels) {
  const std::vector<uint16_t> weights{65535, 65535, 0, 1};
  EXPECT_DOUBLE_EQ(MeanWeightMapValue(weights.data(), 2, 2), (65535.0 * 2 + 1) / 4.0);
  EXPECT_DOUBLE_EQ(MeanWeightMapValue(nullptr, 2, 2), 0.0);
}

TEST(PrintLayout, LandscapeRuleAndFivePercentMargins) {
  EXPECT_TRUE(PrintLandscape(6000, 4000));
  EXPECT_FALSE(PrintLandscape(4000, 4000));
  EXPECT_FALSE(PrintLandscape(4000, 6000));
  // A page of the result's aspect: 5 % on every side.
  EXPECT_EQ(PrintViewport(QRect(0, 0, 3000, 2000), QSize(6000, 4000)), QRect(150, 100, 2700, 1800));
  // A taller page: centred vertically, the margins of the scaled picture.
  EXPECT_EQ(PrintViewport(QRect(10, 20, 1000, 2000), QSize(200, 100)), QRect(10 + 50, 20 + 750 + 25, 900, 450));
}

}  // namespace
