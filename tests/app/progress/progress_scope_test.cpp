// The progress scope without a window and with a recording stand-in: step
// weights and the overall fraction, the report filters, nesting, the show
// delay and the error wait at closing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/progress.h"
#include "core/tsan_annotations.h"
#include "progress/progress_scope.h"
#include "services/app_services.h"

namespace {

// Records what the scope sends it, as a window would receive it.
class CFakeWindow : public QObject, public IProgressWindow {
 public:
  void attach(HDRProgressThread* scope) override {
    connect(
        scope, &HDRProgressThread::showWindow, this, [this] { ++shown; }, Qt::QueuedConnection);
    connect(
        scope, &HDRProgressThread::sendMessage, this,
        [this](const SMessage& m, f32 f) {
          MP_TsanAcquire(&m.tsanHandOver);  // the worker's copy
          messages.push_back(m);
          fractions.push_back(f);
          if (unsigned(m.iLevel) > level) level = unsigned(m.iLevel);
        },
        Qt::QueuedConnection);
    m_pScope = scope;
  }
  unsigned maxLevel() const override { return level; }
  void showError() override {
    ++errors;
    // The user reads the log and presses "Continue" a little later.
    QTimer::singleShot(150, m_pScope, &HDRProgressThread::continueClicked);
  }
  QObject* object() override { return this; }

  int shown = 0;
  int errors = 0;
  unsigned level = 0;
  std::vector<SMessage> messages;
  std::vector<float> fractions;

 private:
  HDRProgressThread* m_pScope = nullptr;
};

CFakeWindow* g_pLastWindow = nullptr;
IProgressWindow* MakeFakeWindow(const QString&) { return g_pLastWindow = new CFakeWindow; }

class ProgressScope : public ::testing::Test {
 protected:
  void SetUp() override {
    services.services.progressWindowFactory = &MakeFakeWindow;
    SetProgressMode(kProgressModeNoOptionsWindow);
    g_pLastWindow = nullptr;
  }
  void TearDown() override {
    SetProgressMode(kProgressModeNoOptionsWindow);
    MP_UI_SetKeepBuffers(0);
  }
  CScopedAppServices services;
};

struct SFractionCase {
  int iExpected;
  std::vector<std::pair<uint32_t, float>> steps;
  float fFraction;
};

}  // namespace

TEST_F(ProgressScope, OverallFractionWeighsEveryStep) {
  const SFractionCase cases[] = {
      {4, {{1, 1.0f}, {2, 0.5f}}, 0.375f},  // announced steps count 1.0 each
      {2, {{34, 0.5f}, {1, 1.0f}}, 0.6f},   // (2.0 + 1.0) / 5.0
      {1, {{60, 1.0f}, {61, 0.0f}}, 0.5f},  // ids above 50 weigh 1; extra steps add nothing
      {0, {{42, 1.0f}, {46, 0.25f}}, 0.501f / 2.001f},
      {3, {}, 0.0f},
  };
  for (const SFractionCase& c : cases) {
    HDRProgressThread scope(c.iExpected, 10000);
    for (const auto& [id, value] : c.steps) ProgressAddStep(id);
    for (const auto& [id, value] : c.steps) ProgressSetValue(int(id), value);
    EXPECT_FLOAT_EQ(scope.overallProgress(), c.fFraction) << c.iExpected;
  }
  const std::pair<uint32_t, float> weights[] = {
      {3, 0.5f},  {12, 0.5f},   {32, 0.5f},  {33, 1.5f}, {34, 4.0f}, {35, 0.25f}, {36, 0.25f}, {39, 0.1f},
      {41, 0.1f}, {42, 0.001f}, {43, 0.01f}, {46, 2.0f}, {0, 1.0f},  {40, 1.0f},  {50, 1.0f},  {51, 1.0f}};
  for (const auto& [id, w] : weights) EXPECT_FLOAT_EQ(ProgressStepWeight(id), w) << id;
}

TEST_F(ProgressScope, ValuesOnlyGrowAndUnregisteredStepsAreDropped) {
  HDRProgressThread scope(0, 10000);
  ProgressAddStep(1);
  ProgressAddStep(2);
  ProgressAddStep(3, true);
  ProgressAddStep(4);  // closed list
  ProgressSetValue(1, 0.6f);
  ProgressSetValue(1, 0.3f);
  ProgressSetText(1, QStringLiteral("text"), kProgressLevelWarning);
  ProgressSetValue(7, 1.0f);
  ProgressSetText(4, QStringLiteral("dropped"));
  ASSERT_NE(HDRProgressThread::findStep(1), nullptr);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(1)->fValue, 0.6f);
  EXPECT_EQ(HDRProgressThread::findStep(4), nullptr);
  EXPECT_FLOAT_EQ(scope.overallProgress(), 0.6f / 2.5f);  // step 3 weighs 0.5
  QCoreApplication::processEvents();
  ASSERT_NE(g_pLastWindow, nullptr);
  ASSERT_EQ(g_pLastWindow->messages.size(), 3u);  // 0.6, 0.3, the text
  EXPECT_EQ(g_pLastWindow->messages[2].strText, QStringLiteral("text"));
  EXPECT_FLOAT_EQ(g_pLastWindow->messages[2].fValue, -1.0f);
  EXPECT_EQ(g_pLastWindow->level, 1u);
}

// A batch run reports from its worker while the GUI thread reports its
// cancel request to the same scope: no report is lost and values still only
// grow.
TEST_F(ProgressScope, AWorkerAndTheGuiThreadReportToOneScopeAtOnce) {
  HDRProgressThread scope(0, 10000);
  ProgressAddStep(1);
  ProgressAddStep(2, true);
  constexpr int kRounds = 4000;
  std::thread worker([] {
    for (int i = 1; i <= kRounds; ++i) ProgressSetValue(1, float(i) / kRounds);
    ProgressSetText(1, QStringLiteral("worker"), kProgressLevelWarning);
  });
  for (int i = kRounds; i >= 1; --i) ProgressSetValue(2, float(kRounds - i + 1) / kRounds);
  worker.join();
  ASSERT_NE(HDRProgressThread::findStep(1), nullptr);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(1)->fValue, 1.0f);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(2)->fValue, 1.0f);
  EXPECT_FLOAT_EQ(scope.overallProgress(), 1.0f);
  EXPECT_EQ(scope.maxLevel(), kProgressLevelWarning);
  QCoreApplication::processEvents();
  ASSERT_NE(g_pLastWindow, nullptr);
  EXPECT_EQ(g_pLastWindow->messages.size(), size_t(2 * kRounds + 1));
}

TEST_F(ProgressScope, KeepBuffersLetsOnlySteps39To43Through) {
  HDRProgressThread scope(0, 10000);
  for (uint32_t id : {38u, 39u, 43u, 44u}) ProgressAddStep(id);
  MP_UI_SetKeepBuffers(1);
  for (int id : {38, 39, 43, 44}) ProgressSetValue(id, 1.0f);
  MP_UI_SetKeepBuffers(0);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(38)->fValue, 0.0f);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(39)->fValue, 1.0f);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(43)->fValue, 1.0f);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(44)->fValue, 0.0f);
}

// Mode 0: no scope opens, nothing is reported, and the engine still keeps
// its own progress value.
TEST_F(ProgressScope, ModeNeverOpensNothingButTheEngineValueGrows) {
  SetProgressMode(kProgressModeNever);
  InstallEngineProgressSink();
  MP_UI_ResetProgress();
  {
    HDRProgressThread scope(2, 0);
    EXPECT_FALSE(scope.isActive());
    EXPECT_EQ(ActiveProgressScope(), nullptr);
    ProgressAddStep(1);
    ProgressUpdate(1, 0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
  }
  EXPECT_EQ(g_pLastWindow, nullptr);
  SetProgressMode(kProgressModeAlways);
  HDRProgressThread scope(1, 10000);
  ProgressAddStep(1);
  ProgressUpdate(1, 0.5f);  // the engine's report reaches the scope
  EXPECT_FLOAT_EQ(scope.overallProgress(), 0.5f);
  MP_SetProgressSink(nullptr);
}

TEST_F(ProgressScope, ShowDelayFollowsTheOptionsMode) {
  EXPECT_EQ(ProgressShowDelay(kProgressModeNoOptionsWindow, 0), 0u);
  EXPECT_EQ(ProgressShowDelay(kProgressModeNoComboBox, 0), 500u);
  EXPECT_EQ(ProgressShowDelay(kProgressModeHalfSecond, 0), 500u);
  EXPECT_EQ(ProgressShowDelay(kProgressModeOneSecond, 0), 1000u);
  EXPECT_EQ(ProgressShowDelay(kProgressModeAlways, 250), 250u);
}

// A scope opened inside another stays inert: the reports made meanwhile go
// to the outer scope, which keeps its window and its steps.
TEST_F(ProgressScope, NestedScopesStayInert) {
  HDRProgressThread outer(1, 10000);
  ProgressAddStep(1);
  {
    HDRProgressThread inner(1, 0);
    EXPECT_FALSE(inner.isActive());
    EXPECT_EQ(inner.window(), nullptr);
    ProgressAddStep(2);
    ProgressSetValue(1, 0.5f);
  }
  EXPECT_EQ(ActiveProgressScope(), &outer);
  EXPECT_NE(HDRProgressThread::findStep(2), nullptr);
  EXPECT_NE(outer.window(), nullptr);
  EXPECT_FLOAT_EQ(HDRProgressThread::findStep(1)->fValue, 0.5f);
}

TEST_F(ProgressScope, ShortJobsNeverShowTheWindow) {
  {
    HDRProgressThread scope(1, 500);
    ProgressAddStep(1);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200) {
      ProgressSetValue(1, float(t.elapsed()) / 200.0f);
      // Reports paced over 200 ms: the check after is that no window came.
      QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(g_pLastWindow->shown, 0);
  }
  QCoreApplication::processEvents();
  {
    HDRProgressThread scope(1, 0);  // shown before the first report
    EXPECT_EQ(g_pLastWindow->shown, 1);
  }
  {
    HDRProgressThread scope(1, 100);
    QElapsedTimer t;
    t.start();
    while (g_pLastWindow->shown == 0 && t.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_EQ(g_pLastWindow->shown, 1);
    EXPECT_GE(t.elapsed(), 90);
  }
}

// An error-level message makes the closing wait for "Continue".
TEST_F(ProgressScope, ErrorMessageBlocksTheEndUntilContinue) {
  QElapsedTimer t;
  {
    HDRProgressThread scope(1, 10000);
    ProgressAddStep(0);
    ProgressSetText(0, QStringLiteral("failed"), kProgressLevelError);
    t.start();
  }
  EXPECT_GE(t.elapsed(), 140);
  EXPECT_EQ(ActiveProgressScope(), nullptr);
  {
    HDRProgressThread scope(1, 10000);  // warnings do not wait
    ProgressAddStep(0);
    ProgressSetText(0, QStringLiteral("careful"), kProgressLevelWarning);
    t.restart();
  }
  EXPECT_LT(t.elapsed(), 140);
}
