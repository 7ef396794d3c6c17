// The benchmark window: the rating and score tables, a run driven by a test
// clock (every frame 10 ms), the viewport's slide, cancelling and closing in
// the middle of a run, the speedometer, and real runs on the CPU and on the
// OpenCL device.
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/fresh_gui_hosts.h"
#include "core/engine.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/combobox.h"
#include "mp_params.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"
#include "operators/families.h"
#include "services/app_services.h"
#include "windows/benchmark/benchmark_window.h"

namespace {

// Every operator call takes 10 ms of the test clock; nothing else takes time.
struct SClockRunner : IPPKernelRunner {
  double* clock = nullptr;
  std::vector<std::string> calls;
  int executeKernel(const char* name, uint32_t, uint32_t, uint16_t*, uint16_t*, int, int, MP_Params*, int, float,
                    float, bool, bool) override {
    calls.emplace_back(name);
    *clock += 10.0;
    return 0;
  }
};

class BenchmarkWindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    m_services.services.pKernelRunner = &m_runner;
    m_runner.clock = &m_clock;
  }
  // The main window as the window sees it: a Linux system without a compute
  // device, the fixture's clock and its list of usage codes.
  struct FakeHost : testsupport::CFreshBenchmarkHost {
    explicit FakeHost(BenchmarkWindowRun& test) : t(test) {}
    QString operatingSystemText() const override { return QStringLiteral("Linux"); }
    void noteUsageCode(const QString& code) override { t.m_codes << code; }
    double clockMs() const override { return t.m_clock; }
    BenchmarkWindowRun& t;
  };
  std::unique_ptr<IBenchmarkHost> host() { return std::make_unique<FakeHost>(*this); }
  // Ticks until the run clock passes `endMs`; a tick that ran nothing moves
  // the clock on by 10 ms, as the real clock would.
  void RunUntil(HDRBenchmarkWindow& window, double endMs) {
    while (window.elapsedMs() < endMs) {
      const size_t before = m_runner.calls.size();
      window.calcView();
      if (m_runner.calls.size() == before) m_clock += 10.0;
    }
  }
  CScopedAppServices m_services;
  SClockRunner m_runner;
  double m_clock = 1000.0;
  QStringList m_codes;
};

}  // namespace

TEST(BenchmarkWindow, RatesAScoreByTheTables) {
  struct Case {
    double score;
    const char* rating;
    int full, empty;
    const char* quarter;
    const char* code;
  };
  const Case cases[] = {
      {0.0, " (1/5)", 1, 4, nullptr, "0583_Benchmark_to00500pts"},
      {500.0, " (1/5)", 1, 4, nullptr, "0583_Benchmark_to00500pts"},
      {999.9, " (1/5)", 1, 4, nullptr, "0584_Benchmark_to01000pts"},
      {1000.0, " (1.25/5)", 1, 3, "Star025", "0584_Benchmark_to01000pts"},
      {1699.0, " (1.5/5)", 1, 3, "Star050", "0586_Benchmark_to02000pts"},
      {2200.0, " (2/5)", 2, 3, nullptr, "0587_Benchmark_to03000pts"},
      {4300.0, " (2.75/5)", 2, 2, "Star075", "0589_Benchmark_to05000pts"},
      {10468.0, " (4/5)", 4, 1, nullptr, "0592_Benchmark_to12500pts"},
      {14300.0, " (4.75/5)", 4, 0, "Star075", "0593_Benchmark_to15000pts"},
      {16000.0, " (5/5)", 5, 0, nullptr, "0594_Benchmark_to20000pts"},
      {25000.0, " (5/5)", 5, 0, nullptr, "0595_Benchmark_to25000pts"},
      {25000.5, " (5/5)", 5, 0, nullptr, "0596_Benchmark_MOREpts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(HDRBenchmarkWindow::RatingText(c.score), QLatin1String(c.rating));
    EXPECT_EQ(HDRBenchmarkWindow::ScoreCode(c.score), QLatin1String(c.code));
    const QString stars = HDRBenchmarkWindow::StarsHtml(c.score);
    EXPECT_EQ(stars.count(QStringLiteral("Star100")), c.full);
    EXPECT_EQ(stars.count(QStringLiteral("Star000")), c.empty);
    EXPECT_EQ(stars.count(QStringLiteral("<img ")), 5);
    if (c.quarter) {
      EXPECT_TRUE(stars.contains(QLatin1String(c.quarter)));
    }
    // Full stars come first, empty ones last.
    if (c.full < 5) {
      EXPECT_LT(stars.lastIndexOf(QStringLiteral("Star100")), stars.indexOf(QStringLiteral("Star0")));
    }
  }
  // Each shown image exists in the program's resources.
  for (const char* name : {"Star000", "Star025", "Star050", "Star075", "Star100", "Tacho", "Benchmark1"})
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)))) << name;
}

TEST(BenchmarkWindow, StepTableFillsTheOperatorsOfEachRange) {
  struct Case {
    double e;
    const char* op;
    float target;
  };
  const Case cases[] = {
      {0.0, nullptr, 0},
      {1.0, "MP_calcPixelPlastics", 0},
      {5000.0, nullptr, 0},
      {5001.0, "MP_calcPixelRotate", 768},
      {12000.0, "MP_calcPixelLocalContrast", 1536},
      {15000.0, nullptr, 0},
      {17000.0, "MP_calcPixelHueShift", 2304},
      {24999.0, "MP_calcPixelPencilPaint", 3072},
      {25000.0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e);
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    const char* ops[2] = {nullptr, nullptr};
    float offset = -1.0f;
    const int n = HDRBenchmarkWindow::FillParameters(c.e, &p, ops, &offset);
    EXPECT_EQ(n, c.op ? 1 : 0);
    if (c.op) {
      EXPECT_STREQ(ops[0], c.op);
      EXPECT_EQ(HDRBenchmarkWindow::ViewTarget(c.e), c.target);
    }
    EXPECT_EQ(offset, -1.0f);  // the offset is only swung after the run
  }
  // Hue shift: six rows around 0.5 and the layer row in row 6.
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  const char* ops[2] = {};
  HDRBenchmarkWindow::FillParameters(17000.0, &p, ops, nullptr);
  for (int k = 0; k < 6; ++k)
    EXPECT_FLOAT_EQ(p.p[k][0], 0.5f + 0.35f * float(std::sin((0.0011 + 0.0001 * k) * 17000.0)));
  EXPECT_EQ(p.p[6][0], 0.0f);
  EXPECT_EQ(p.p[6][1], 100.0f);
  // After the run: turn, then warp, with the view swinging from the right end.
  std::memset(&p, 0, sizeof(p));
  float offset = 0.0f;
  EXPECT_EQ(HDRBenchmarkWindow::FillParameters(25000.5, &p, ops, &offset), 2);
  EXPECT_STREQ(ops[0], "MP_calcPixelRotate");
  EXPECT_STREQ(ops[1], "MP_calcPixelWarp");
  EXPECT_NEAR(offset, 3071.0f, 0.01f);
  EXPECT_EQ(p.p[4][1], 100.0f);
  EXPECT_EQ(p.p[0][0], 0.5f);
  HDRBenchmarkWindow::FillWarpParameters(25000.5, &p);  // the warp's own values on the same block
  EXPECT_EQ(p.p[0][0], 0.4f);
  EXPECT_EQ(p.p[1][0], 0.9f);
  EXPECT_EQ(p.p[3][11], 1.0f);
}

TEST_F(BenchmarkWindowRun, TenMillisecondFramesScoreAbout10468WithFourStars) {
  HDRBenchmarkWindow window(nullptr, host());
  ASSERT_TRUE(window.hasBuffers());
  window.show();
  ASSERT_NE(window.runTimer(), nullptr);
  window.runTimer()->stop();  // the test drives the ticks
  // Before the clock starts each step's operator ran once, unmeasured: the
  // one-time costs of a path's first calls stay out of the rates.
  EXPECT_EQ(m_runner.calls,
            (std::vector<std::string>{"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                                      "MP_calcPixelHueShift", "MP_calcPixelPencilPaint"}));
  EXPECT_EQ(window.elapsedMs(), 0.0);
  RunUntil(window, 4000.0);
  EXPECT_TRUE(window.reportHtml().contains(QStringLiteral("<font color=\"#4f0f0f\">")));
  EXPECT_TRUE(m_codes.isEmpty());
  RunUntil(window, 25260.0);

  for (int k = 0; k < HDRBenchmarkWindow::kSteps; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(window.stepFrames(k), 499.0f, 1.0f);
    EXPECT_NEAR(HDRBenchmarkWindow::StepRate(window.stepTimeMs(k), window.stepFrames(k)), 150.98, 0.01);
  }
  const QString report = window.m_pReportBrowser->toPlainText();
  EXPECT_TRUE(report.contains(QStringLiteral("150.98"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("10468"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" (4/5)")));
  EXPECT_EQ(window.reportHtml().count(QStringLiteral("<img ")), 5);
  EXPECT_EQ(m_codes,
            (QStringList{QStringLiteral("0581_BenchmarkFinished"), QStringLiteral("0592_Benchmark_to12500pts")}));
  EXPECT_FALSE(window.reportHtml().contains(QStringLiteral("#4f0f0f")));

  // After 25.25 s only the text size rebuilds the report, and the result codes
  // are not sent again; the picture keeps moving with two operators a tick.
  const QString before = window.reportHtml();
  m_runner.calls.clear();
  RunUntil(window, 26000.0);
  EXPECT_EQ(window.reportHtml(), before);
  ASSERT_FALSE(m_runner.calls.empty());
  EXPECT_EQ(m_runner.calls.front(), "MP_calcPixelRotate");
  EXPECT_EQ(m_runner.calls[1], "MP_calcPixelWarp");
  window.m_pTextSizeComboBox->setCurrentIndex(3);
  EXPECT_TRUE(window.reportHtml().contains(QStringLiteral("<font size=\"8\">")));
  EXPECT_TRUE(window.reportHtml().contains(QStringLiteral("10468")));
  EXPECT_EQ(m_codes.size(), 2);
  window.m_pExitButton->click();
  EXPECT_EQ(m_codes.size(), 2);  // closing after the result sends nothing
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.runTimer(), nullptr);

  // Reopening starts at zero with empty counters; the path is warm already.
  m_runner.calls.clear();
  window.show();
  window.runTimer()->stop();
  EXPECT_TRUE(m_runner.calls.empty());
  EXPECT_LT(window.elapsedMs(), 20.0);
  EXPECT_LE(window.stepFrames(1), 0.0f);
  RunUntil(window, 25010.0);
  EXPECT_EQ(m_codes.size(), 4);
  window.hide();
}

TEST_F(BenchmarkWindowRun, BoundaryTickRunsNothingAndTheViewSlidesToItsTarget) {
  HDRBenchmarkWindow window(nullptr, host());
  window.show();
  window.runTimer()->stop();
  const double start = m_clock;  // the first tick, at 0 ms, ran nothing
  RunUntil(window, 4990.0);
  EXPECT_EQ(window.viewOffset(), 0.0f);
  // A tick at exactly 5 s runs nothing, measures nothing, highlights step 2.
  m_clock = start + 5000.0;
  const size_t calls = m_runner.calls.size();
  const float frames = window.stepFrames(0);
  window.calcView();
  EXPECT_EQ(m_runner.calls.size(), calls);
  EXPECT_EQ(window.stepFrames(0), frames);
  EXPECT_EQ(window.stepFrames(1), 0.0f);
  // Step 2 heads for 768: never past it, at least a pixel a tick.
  RunUntil(window, 5100.0);
  EXPECT_GE(window.viewOffset(), 10.0f);  // ten ticks, a pixel or more each
  RunUntil(window, 9990.0);
  EXPECT_EQ(window.viewOffset(), 768.0f);
  // A slow tick that jumps from inside the last step past 25.25 s still
  // shows the result, once.
  RunUntil(window, 24900.0);
  m_clock = start + 26000.0;
  window.calcView();
  EXPECT_TRUE(window.isFinished());
  EXPECT_TRUE(window.m_pReportBrowser->toPlainText().contains(QStringLiteral("/5)")));
  EXPECT_EQ(m_codes.size(), 2);
  window.calcView();
  EXPECT_EQ(m_codes.size(), 2);
  window.hide();
}

TEST_F(BenchmarkWindowRun, CancellingOrDestroyingMidRunStopsTheTimer) {
  auto* window = new HDRBenchmarkWindow(nullptr, host());
  window->show();
  RunUntil(*window, 100.0);
  // Ticks of the real timer while the window is open.
  QTimer* timer = window->runTimer();
  ASSERT_TRUE(timer && timer->isActive());
  window->m_pImageLabel->m_fNeedleAngle = 20.0f;
  window->m_pExitButton->click();
  EXPECT_EQ(m_codes, QStringList{QStringLiteral("0582_BenchmarkCancelled")});
  EXPECT_EQ(window->m_pImageLabel->m_fNeedleAngle, -120.0f);
  EXPECT_EQ(window->runTimer(), nullptr);
  EXPECT_FALSE(window->isVisible());
  // Destroyed while a run is on: no tick may reach the freed buffers.
  window->show();
  ASSERT_TRUE(window->runTimer()->isActive());
  QApplication::processEvents();
  delete window;
  QApplication::processEvents();
}

TEST(BenchmarkWindow, NeedleFollowsTheFrameRate) {
  EXPECT_NEAR(benchmarkQLabel::NeedleTarget(1000.0f), -97.0f, 1.0f);
  EXPECT_NEAR(benchmarkQLabel::NeedleTarget(10.0f), 34.0f, 0.5f);
  EXPECT_EQ(benchmarkQLabel::NeedleColour(-120.0f), QColor(255, 0, 0));
  EXPECT_EQ(benchmarkQLabel::NeedleColour(0.0f), QColor(255, 255, 0));
  const QColor green = benchmarkQLabel::NeedleColour(120.0f);
  EXPECT_LE(green.red(), 1);
  EXPECT_GE(green.green(), 254);
  EXPECT_EQ(benchmarkQLabel::NeedleColour(500.0f), green);  // clamped
  benchmarkQLabel label(nullptr);
  label.resize(200, 200);
  label.m_fLastFrameMs = 10.0f;
  const float angle = label.m_fNeedleAngle;
  label.grab();  // one repaint moves the needle 7.5 % of the way
  EXPECT_NEAR(label.m_fNeedleAngle, angle + (34.0f - angle) * 0.075f, 0.5f);
}

// Real runs on each calculation path: the test clock runs faster than the
// real one, by as much as makes one tick about 400 ms, so a whole run takes
// some sixty ticks and each step still measures frames (a slow build, such
// as one with sanitizers, just runs at a smaller factor).
class BenchmarkWindowEngine : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("POCL_CACHE_DIR"))
      qputenv("POCL_CACHE_DIR", QFile::encodeName(QDir::tempPath() + "/vexo-test-pocl-cache"));
    MP_InitParameterCells();
    MP_SetEngineThreadCount(4);
    MP_RegisterAllOperators();
    static const bool tables = (MP_BuildLookupTables(), true);
    (void)tables;
    OpenCLManager::destroyInstance();
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  }
  void TearDown() override {
    OpenCLManager::destroyInstance();
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_InitParameterCells();
  }
};

TEST_P(BenchmarkWindowEngine, RunGivesAFiniteScoreAndRestoresTheEngineSettings) {
  if (GetParam() == MP_CALCMODE_OPENCL_CPU) {
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->load() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 || m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      GTEST_SKIP() << "no OpenCL device";
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
  }
  MP_UI_SetLogging(0);
  const float unitKernel = MP_UI_GetUnitKernelMultiplier(), exponent = MP_UI_GetKernelExponent();
  QElapsedTimer real;
  real.start();
  double speed = 1.0, lastReal = 0.0, now = 0.0;
  QStringList codes;
  // A clock that runs `speed` times as fast as the real one.
  struct SpedUpHost : testsupport::CFreshBenchmarkHost {
    void noteUsageCode(const QString& code) override { codes << code; }
    double clockMs() const override {
      const double r = double(real.nsecsElapsed()) * 1e-6;
      now += (r - lastReal) * speed;
      lastReal = r;
      return now;
    }
    QStringList& codes;
    QElapsedTimer& real;
    double& speed;
    double& lastReal;
    double& now;
    SpedUpHost(QStringList& c, QElapsedTimer& t, double& s, double& l, double& n)
        : codes(c), real(t), speed(s), lastReal(l), now(n) {}
  };
  HDRBenchmarkWindow window(nullptr, std::make_unique<SpedUpHost>(codes, real, speed, lastReal, now));
  window.show();
  window.runTimer()->stop();
  QElapsedTimer tick;
  tick.start();
  window.calcView();
  speed = std::clamp(400.0 / std::max(1.0, double(tick.elapsed())), 1.0, 200.0);
  QImage first;
  while (window.elapsedMs() < 25300.0) {
    window.calcView();
    if (first.isNull() && window.stepFrames(0) > 0) first = window.m_pImageLabel->pixmap().toImage();
  }
  double rates[HDRBenchmarkWindow::kSteps];
  for (int k = 0; k < HDRBenchmarkWindow::kSteps; ++k) {
    ASSERT_GT(window.stepFrames(k), 0.0f) << k;
    rates[k] = HDRBenchmarkWindow::StepRate(window.stepTimeMs(k), window.stepFrames(k));
    EXPECT_TRUE(std::isfinite(rates[k]) && rates[k] > 0.0) << k;
  }
  const double score = HDRBenchmarkWindow::Score(rates);
  EXPECT_TRUE(std::isfinite(score) && score > 0.0);
  ASSERT_EQ(codes.size(), 2);
  EXPECT_EQ(codes[1], HDRBenchmarkWindow::ScoreCode(score));
  // The operators changed the picture, and the engine settings are back.
  const QImage last = window.m_pImageLabel->pixmap().toImage();
  EXPECT_FALSE(first.isNull());
  EXPECT_NE(first, last);
  EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), unitKernel);
  EXPECT_EQ(MP_UI_GetKernelExponent(), exponent);
  EXPECT_EQ(MP_UI_GetLogging(), 0);
  window.hide();
}

INSTANTIATE_TEST_SUITE_P(Paths, BenchmarkWindowEngine, ::testing::Values(MP_CALCMODE_CPU, MP_CALCMODE_OPENCL_CPU),
                         [](const auto& info) { return info.param == MP_CALCMODE_CPU ? "Cpu" : "OpenCL"; });
