// The synthetic exposure series: the parameters of each range and method,
// the numbered names, the gamma mapping, and a working buffer that cannot be
// had (reported, nothing written).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "export/synthetic_series.h"
#include "mp_params.h"

namespace {

struct SRun {
  QStringList written, logs, files;
  std::vector<float> parameters;
  std::vector<std::vector<uint16_t>> images;
};

SRun RunSeries(int count, int range, ESyntheticMethod method, const std::vector<uint16_t>& source, int w, int h,
               bool failAllocation = false) {
  SRun run;
  SSyntheticJob job;
  job.source = source.data();
  job.width = w;
  job.height = h;
  job.count = count;
  job.range = range;
  job.method = method;
  job.path = QStringLiteral("/out/pic.jpg");
  SSyntheticHooks hooks;
  if (failAllocation) hooks.allocate = [](size_t) -> uint16_t* { return nullptr; };
  hooks.exposureValue = [&run](uint16_t*, int, int, MP_Params* p) {
    run.parameters.push_back(p->p[0][0]);
    EXPECT_EQ(p->p[1][0], 0.5f);
    EXPECT_EQ(p->p[2][1], 100.0f);
    return 0;
  };
  hooks.write = [&run](const QString& name, const uint16_t* image, int iw, int ih) {
    run.files << name;
    run.images.emplace_back(image, image + size_t(iw) * size_t(ih) * 3);
  };
  hooks.log = [&run](const QString& line) { run.logs << line; };
  const ESyntheticResult r = WriteSyntheticSeries(job, hooks, &run.written);
  EXPECT_EQ(r, failAllocation ? ESyntheticResult::eNoMemory : ESyntheticResult::eDone);
  return run;
}

TEST(SyntheticSeries, ExposureValueParametersSpanTheRange) {
  const std::vector<uint16_t> source(3 * 2 * 2, 1000);
  const SRun five = RunSeries(5, 1, ESyntheticMethod::eExposureValue, source, 2, 2);
  const float expected[] = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f};
  const float ev[] = {-2, -1, 0, 1, 2};
  ASSERT_EQ(five.parameters.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(five.parameters[size_t(i)], expected[i], 1e-6f) << i;
    EXPECT_NEAR(SyntheticExposureEV(five.parameters[size_t(i)]), ev[i], 1e-5f) << i;
  }
  EXPECT_TRUE(five.logs.front().startsWith(QStringLiteral("Creating EV: -2.0000")));
  const SRun three = RunSeries(3, 0, ESyntheticMethod::eExposureValue, source, 2, 2);
  ASSERT_EQ(three.parameters.size(), 3u);
  EXPECT_NEAR(three.parameters[0], 0.45f, 1e-6f);
  EXPECT_NEAR(three.parameters[1], 0.5f, 1e-6f);
  EXPECT_NEAR(three.parameters[2], 0.55f, 1e-6f);
}

TEST(SyntheticSeries, GammaRunsFromDarkestToBrightest) {
  const SSyntheticRange& six = kSyntheticRanges[3];
  EXPECT_DOUBLE_EQ(SyntheticGamma(six, 0.0), 6.0);
  EXPECT_DOUBLE_EQ(SyntheticGamma(six, 1.0), 0.12);
  EXPECT_DOUBLE_EQ(SyntheticGamma(six, 0.5), (1.0 - std::sqrt(0.5)) * 6.0 + std::sqrt(0.5) * 0.12);

  std::vector<uint16_t> source{0, 16384, 32768, 49152, 65535, 100};
  const SRun run = RunSeries(3, 3, ESyntheticMethod::eGamma, source, 2, 1);
  ASSERT_EQ(run.images.size(), 3u);
  std::vector<int> table;
  for (int i = 0; i < 3; ++i) {
    FillGammaTable(SyntheticGamma(six, SyntheticPosition(i, 3)), table);
    for (size_t v = 0; v < source.size(); ++v)
      EXPECT_EQ(run.images[size_t(i)][v], table[source[v]]) << i << "/" << v;
  }
  EXPECT_LT(run.images[0][2], run.images[1][2]);
  EXPECT_LT(run.images[1][2], run.images[2][2]);
  EXPECT_EQ(run.images[0][4], 65535);
  EXPECT_EQ(run.images[2][0], 0);
  EXPECT_TRUE(run.logs.front().startsWith(QStringLiteral("Creating Gamma: 6.000000")));
}

TEST(SyntheticSeries, FilesAreNumberedAfterTheChosenName) {
  const std::vector<uint16_t> source(3, 7);
  const SRun run = RunSeries(11, 0, ESyntheticMethod::eGamma, source, 1, 1);
  ASSERT_EQ(run.files.size(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(run.files[i], QString::asprintf("/out/pic_%02d.jpg", i + 1));
  EXPECT_EQ(run.written, run.files);
  EXPECT_EQ(SyntheticSeriesFileName("/a/A", 0, "tif"), QStringLiteral("/a/A_01.tif"));
  QString base, ending;
  SplitSeriesPath(QStringLiteral("/a.b/c.tiff"), &base, &ending);
  EXPECT_EQ(base, QStringLiteral("/a.b/c"));
  EXPECT_EQ(ending, QStringLiteral("tiff"));
}

TEST(SyntheticSeries, AWorkingBufferThatCannotBeHadWritesNothing) {
  const std::vector<uint16_t> source(3 * 4, 1000);
  const SRun run = RunSeries(5, 1, ESyntheticMethod::eGamma, source, 2, 2, true);
  EXPECT_TRUE(run.files.isEmpty());
  EXPECT_TRUE(run.written.isEmpty());
  SSyntheticJob empty;
  EXPECT_EQ(WriteSyntheticSeries(empty, {}, nullptr), ESyntheticResult::eNoSource);
}

}  // namespace
