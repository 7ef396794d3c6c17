// Daytime: night is dark and noon keeps the light; a mask at zero keeps the exposed values at every
// hour. Yeartime: the year ends where it begins.
#include "operators/light/daytime.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

constexpr int W = 32, H = 24;

BlockMaker DayRows(float hour, float mask) {
  return [=] {
    auto p = Block();
    p->p[0][0] = hour;
    FlatCurve(p.get(), 1, mask);
    Layer(p.get(), 2, 0, 100);
    return p;
  };
}

double Mean(const Image& im) {
  double s = 0;
  for (uint16_t v : im) s += v;
  return s / double(im.size());
}

TEST(Daytime, NightIsDarkAndNoonKeepsTheLight) {
  const Image src = Textured(W, H, 12);
  const double noon = Mean(RunSep(&MP_calcPixelDaytime, src, W, H, DayRows(0.5f, 1.0f)));
  const double night = Mean(RunSep(&MP_calcPixelDaytime, src, W, H, DayRows(0.0f, 1.0f)));
  const double evening = Mean(RunSep(&MP_calcPixelDaytime, src, W, H, DayRows(0.8f, 1.0f)));
  EXPECT_GT(noon, 0.85 * Mean(src));
  EXPECT_LT(night, 0.5 * Mean(src));
  EXPECT_LT(evening, noon);
  EXPECT_GT(evening, night);
}

TEST(Daytime, AMaskAtZeroKeepsTheExposedValuesAtEveryHour) {
  const Image src = Textured(W, H, 17);
  const Image midnight = RunSep(&MP_calcPixelDaytime, src, W, H, DayRows(0.0f, 0.0f));
  EXPECT_EQ(midnight, RunSep(&MP_calcPixelDaytime, src, W, H, DayRows(0.5f, 0.0f)));
  EXPECT_EQ(midnight, RunInPlace(&MP_calcPixelDaytime, src, W, H, DayRows(0.8f, 0.0f)));
  EXPECT_LT(MeanAbsDiff(midnight, src), 0.05 * Mean(src));
}

TEST(Yeartime, TheYearEndsWhereItBegins) {
  const Image src = Textured(W, H, 13);
  auto year = [](float s) {
    return [s] {
      auto p = Block();
      p->p[0][0] = s;
      Layer(p.get(), 1, 0, 100);
      return p;
    };
  };
  const Image start = RunSep(&MP_calcPixelYeartime, src, W, H, year(0.0f));
  const Image end = RunSep(&MP_calcPixelYeartime, src, W, H, year(1.0f));
  const Image summer = RunSep(&MP_calcPixelYeartime, src, W, H, year(0.5f));
  EXPECT_LT(MeanAbsDiff(start, end), 30.0);
  EXPECT_GT(MeanAbsDiff(start, summer), 300.0);
  // Half opacity lies between the source and the full look.
  const Image half = RunSep(&MP_calcPixelYeartime, src, W, H, [] {
    auto p = Block();
    p->p[0][0] = 0.5f;
    Layer(p.get(), 1, 0, 50);
    return p;
  });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(half[i]), (int(src[i]) + int(summer[i])) / 2, 2) << i;
}

}  // namespace
