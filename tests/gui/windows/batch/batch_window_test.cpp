// The batch window over a recording host: scanning and grouping, the run's
// order, names, stop and progress lines, writer failures, closing during a
// run, the fusion-only results and the re-sorting run.

#include <FreeImage.h>
#include <lcms2.h>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <functional>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "operators/colour/lut_create.h"
#include "postprocessing/post_processing.h"
#include "core/parameters.h"
#include "core/settings_file.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/batch/batch_window.h"
#include "progress/progress_scope.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "support/exiftool.h"
#include "support/fresh_gui_hosts.h"
#include "util/folder_access.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Records the progress lines and the batch step's values of the run and
// continues an error at once. It records in the reporting thread (the
// worker's and the GUI thread's reports of one run meet here), so it guards
// its record.
class CRecordingProgressWindow : public QObject, public IProgressWindow {
 public:
  static std::vector<std::pair<QString, int>>& Lines() {
    static std::vector<std::pair<QString, int>> lines;
    return lines;
  }
  static std::mutex& LinesMutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<float>& Values() {
    static std::vector<float> values;
    return values;
  }
  void attach(HDRProgressThread* scope) override {
    m_pScope = scope;
    connect(
        scope, &HDRProgressThread::sendMessage, this,
        [this](const SMessage& m, f32) {
          const std::lock_guard<std::mutex> lock(LinesMutex());
          if (!m.strText.isEmpty()) Lines().emplace_back(m.strText, m.iLevel);
          else if (m.uiStepId == 11 && m.fValue >= 0.0f) Values().push_back(m.fValue);
          m_uiLevel = std::max(m_uiLevel, unsigned(m.iLevel));
        },
        Qt::DirectConnection);
  }
  unsigned maxLevel() const override {
    const std::lock_guard<std::mutex> lock(LinesMutex());
    return m_uiLevel;
  }
  void showError() override {
    if (m_pScope) QMetaObject::invokeMethod(m_pScope, "continueClicked", Qt::QueuedConnection);
  }
  QObject* object() override { return this; }

 private:
  HDRProgressThread* m_pScope = nullptr;
  unsigned m_uiLevel = 0;
};

IProgressWindow* RecordingWindow(const QString&) { return new CRecordingProgressWindow; }

// What a failing writer reports before it returns (on the run's step, so
// that the log shows it).
void ReportWriteFailure() { ProgressSetText(11, QStringLiteral("writer: failed"), kProgressLevelNormal); }

// A pending write that fails when it is finished.
class CFailedWrite : public CPendingResultWrite {
 public:
  SResultWriteOutcome Finish() override {
    ReportWriteFailure();
    return {false, QStringLiteral("failed"), QString()};
  }
};

// Writes through the default writers; can hold the worker before a series
// and fail a save.
class CHost : public testsupport::CFreshBatchHost {
 public:
  explicit CHost(const QString& folder) : m_strFolder(folder) {}
  SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                    const QString& master) override {
    hold(path);
    if (failWrites) {
      ReportWriteFailure();
      return {};
    }
    return CFreshBatchHost::renderAndSave(path, image, width, height, master);
  }
  // With `deferWrites` the encoding and the write are left to the run, as
  // the program's host leaves them; `failDeferred` fails them there.
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& master,
                                                     SResultWriteOutcome* outcome) override {
    if (!deferWrites) return CFreshBatchHost::renderForSave(path, image, width, height, master, outcome);
    hold(path);
    if (failDeferred) return std::make_unique<CFailedWrite>();
    return testsupport::PrepareFresh(path, image, 100, false, nullptr, width, height, master, nullptr, outcome);
  }
  bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) override {
    hold(path);
    return CFreshBatchHost::saveHDR(path, width, height, bitmap);
  }
  QString productFolder() const override { return m_strFolder; }
  int mainWindowHeight() const override { return 900; }
  QStringList operatorTexts() const override { return operators; }
  QString currentOperatorText() const override { return dockOperator; }
  void selectOperatorText(const QString& text) override { dockOperator = text; }
  QWidget* rawDevelopmentWindow() const override { return raw; }
  CPostProcessing* presetPipeline(int position) const override {
    return pipeline ? pipeline : CFreshBatchHost::presetPipeline(position);
  }
  SPPRenderValues renderValues() const override { return recipe ? *recipe : CFreshBatchHost::renderValues(); }

  void hold(const QString& path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    saved.push_back(path);
    if (int(saved.size()) != holdAt) return;
    held = true;
    m_cv.wait(lock, [this] { return released; });
  }
  void release() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    released = true;
    m_cv.notify_all();
  }
  QStringList savedPaths() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return saved;
  }

  std::atomic<bool> held{false};
  int holdAt = -1;
  bool failWrites = false;
  bool deferWrites = false, failDeferred = false;
  QStringList operators;
  QString dockOperator;
  QWidget* raw = nullptr;
  CPostProcessing* pipeline = nullptr;
  std::optional<SPPRenderValues> recipe;

 private:
  QString m_strFolder;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool released = false;
  QStringList saved;
};

void WriteJpeg(const QString& path, int seed, int grey = -1, int w = 96, int h = 64) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y,
                     grey >= 0 ? qRgb(grey, grey, grey)
                               : qRgb((x * 255 / w + seed * 40) % 256, (y * 255 / h + seed * 70) % 256,
                                      ((x / 8 + y / 8 + seed) % 2) * 120 + 60));
  ASSERT_TRUE(image.save(path, "JPG", 95));
}

class BatchWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_services.services.progressWindowFactory = &RecordingWindow;
    CRecordingProgressWindow::Lines().clear();
    CRecordingProgressWindow::Values().clear();
    source = dir.path() + QStringLiteral("/in");
    target = dir.path() + QStringLiteral("/out");
    QDir().mkpath(source);
    QDir().mkpath(target);
  }
  void TearDown() override { window.reset(); }
  HDRBatchWindow& open(bool fusionOnly = false, int mode = 0, const std::function<void(CHost&)>& setUp = {}) {
    auto host = std::make_unique<CHost>(dir.path() + QStringLiteral("/Vexo/"));
    m_pHost = host.get();
    if (setUp) setUp(*host);
    window = std::make_unique<HDRBatchWindow>(nullptr, std::move(host));
    window->setBrowserMode(mode);
    window->setPresetSelectorHidden(fusionOnly);
    window->show();
    QCoreApplication::processEvents();
    return *window;
  }
  // Scans the folder in the assignment mode (1 single images) and waits for
  // the previews.
  void scan(HDRBatchWindow& w, int matchMode = 1, bool recursive = false) {
    w.m_pMatchModeComboBox->setCurrentIndex(matchMode);
    w.m_pRecursiveCheckBox->setChecked(recursive);
    w.m_pSourcePathLineEdit->setText(source);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone && !w.m_bLoading; }, 60000));
  }
  void run(HDRBatchWindow& w) {
    w.m_pTargetPathLineEdit->setText(target);
    w.startClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.runActive(); }, 120000));
  }
  int countLines(const QString& text) const {
    int n = 0;
    for (const auto& [line, level] : CRecordingProgressWindow::Lines()) n += line == text ? 1 : 0;
    return n;
  }
  QStringList outputs() const { return QDir(target).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
  QString source, target;
  // The runs' progress windows are recorded; the context outlives the window.
  CScopedAppServices m_services;
  std::unique_ptr<HDRBatchWindow> window;
  CHost* m_pHost = nullptr;
};

TEST_F(BatchWindow, RunsEveryTickedSeriesLastFirstWithoutReplacingFiles) {
  for (int i = 1; i <= 5; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  WriteJpeg(target + QStringLiteral("/IMG_1.jpg"), 9);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 5u);
  EXPECT_EQ(w.m_pImagesGroupBox->title(), QStringLiteral("Bilder: 5"));
  // A scanned series holds its preview and no full-size result: the run
  // loads its own (the results below have the photos' size).
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) {
    ASSERT_NE(s->m_pSeries, nullptr);
    EXPECT_NE(s->m_pSeries->m_pPreviewRGB48, nullptr);
    EXPECT_EQ(s->m_pSeries->m_pRGB48, nullptr);
    EXPECT_FALSE(s->m_pPreviewLabel->pixmap().isNull());
  }
  EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), QStringLiteral(".jpg"));
  // Series stand in the order their files were taken; the run goes from
  // the last slot to the first.
  QStringList expected;
  for (auto it = w.m_pSeriesWidgets.rbegin(); it != w.m_pSeriesWidgets.rend(); ++it) {
    if ((*it)->title() == QStringLiteral("IMG_4")) (*it)->setChecked(false);
    else expected << target + QLatin1Char('/') + (*it)->title() + ((*it)->title() == "IMG_1" ? "_0.jpg" : ".jpg");
  }
  run(w);
  EXPECT_EQ(outputs(), (QStringList{"IMG_1.jpg", "IMG_1_0.jpg", "IMG_2.jpg", "IMG_3.jpg", "IMG_5.jpg"}));
  EXPECT_EQ(m_pHost->savedPaths(), expected);
  FIBITMAP* result = FreeImage_Load(FIF_JPEG, QFile::encodeName(target + "/IMG_2.jpg").constData(), 0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(result), 96u);
  EXPECT_EQ(FreeImage_GetHeight(result), 64u);
  FreeImage_Unload(result);
  int completions = 0;
  for (const auto& [line, level] : CRecordingProgressWindow::Lines())
    completions += line.contains(QStringLiteral("/4 abgeschlossen")) ? 1 : 0;
  EXPECT_EQ(completions, 4);
  // After slot i of the five, the unticked one included, the value is 1 - i/5.
  const std::vector<float>& values = CRecordingProgressWindow::Values();
  ASSERT_EQ(values.size(), 5u);
  for (size_t k = 0; k < values.size(); ++k) EXPECT_FLOAT_EQ(values[k], 1.0f - float(4 - int(k)) / 5.0f) << k;
  // The run ends in the defaults: no series, the start button ready.
  EXPECT_EQ(w.m_pStartButton->text(), QStringLiteral("Starten"));
  EXPECT_TRUE(w.m_pStartButton->isEnabled());
}

// The run renders with the recipe its host gives when it starts, taken on
// the GUI thread: an inverting LUT in it reaches every written result.
TEST_F(BatchWindow, TheRecipeTakenAtTheStartReachesEveryResult) {
  for (int i = 1; i <= 2; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i, 200);
  CPostProcessing chain;  // no operators: the recipe's stages alone
  std::vector<float> lut(2 * 2 * 2 * 3), adjusted(lut.size());
  MP_LUTIdentity(2, lut.data());
  for (float& v : lut) v = 1.0f - v;
  SPPRenderValues recipe;
  recipe.dock.bLUTActive = true;
  recipe.dock.iLUTSize = 2;
  recipe.dock.pLUT = lut.data();
  recipe.dock.pLUTAdjusted = adjusted.data();
  HDRBatchWindow& w = open(false, 0, [&](CHost& h) {
    h.pipeline = &chain;
    h.recipe = recipe;
  });
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 2u);
  run(w);
  ASSERT_EQ(outputs(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
  for (const QString& name : outputs()) {
    SCOPED_TRACE(name.toStdString());
    const QImage result(target + QLatin1Char('/') + name);
    ASSERT_FALSE(result.isNull());
    const QRgb centre = result.pixel(result.width() / 2, result.height() / 2);
    EXPECT_NEAR(qGray(centre), 255 - 200, 12);
  }
}

TEST_F(BatchWindow, StopDuringTheThirdOfFiveFinishesItAndKeepsTheFirstTwoTicked) {
  for (int i = 1; i <= 5; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  HDRBatchWindow& w = open();
  scan(w);
  m_pHost->holdAt = 3;
  w.m_pTargetPathLineEdit->setText(target);
  w.startClicked();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pHost->held.load(); }, 60000));
  w.progressCancelRequested();
  w.progressCancelRequested();
  m_pHost->release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.runActive(); }, 60000));
  EXPECT_EQ(outputs().size(), 3u);
  EXPECT_EQ(countLines(QStringLiteral("Wird abgebrochen")), 1);
  for (int i : {0, 1}) {
    ASSERT_NE(w.m_pSeriesWidgets[size_t(i)], nullptr);
    EXPECT_TRUE(w.m_pSeriesWidgets[size_t(i)]->isChecked()) << i;
    EXPECT_FALSE(w.m_pSeriesWidgets[size_t(i)]->isHidden()) << i;
  }
  for (int i : {2, 3, 4}) EXPECT_TRUE(w.m_pSeriesWidgets[size_t(i)]->isHidden()) << i;
}

TEST_F(BatchWindow, ALaterSeriesSeesTicksAndTheTargetChangedDuringTheRun) {
  for (int i = 1; i <= 3; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  const QString other = dir.path() + QStringLiteral("/other");
  QDir().mkpath(other);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 3u);
  const QString second = w.m_pSeriesWidgets[1]->title(), third = w.m_pSeriesWidgets[0]->title();
  // Held in the save of the first series (the last slot).
  m_pHost->holdAt = 1;
  w.m_pTargetPathLineEdit->setText(target);
  w.startClicked();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pHost->held.load(); }, 60000));
  w.m_pSeriesWidgets[0]->setChecked(false);
  w.m_pTargetPathLineEdit->setText(other);
  m_pHost->release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.runActive(); }, 60000));
  EXPECT_EQ(outputs().size(), 1u);
  EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{second + QStringLiteral(".jpg")});
  EXPECT_FALSE(m_pHost->savedPaths().join(QLatin1Char(' ')).contains(third + QStringLiteral(".jpg")));
}

// The next series decodes while one is processed: every result is still
// its own photo's, the same file as a run of that photo alone writes.
TEST_F(BatchWindow, EachResultOfARunIsTheOneItsPhotoGivesAlone) {
  for (int i = 1; i <= 4; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 4u);
  run(w);
  ASSERT_EQ(outputs().size(), 4u);
  const QString all = target;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const QString name = QStringLiteral("IMG_%1.jpg").arg(i);
    source = dir.path() + QStringLiteral("/alone%1").arg(i);
    target = source + QStringLiteral("_out");
    QDir().mkpath(target);
    QDir().mkpath(source);
    ASSERT_TRUE(QFile::copy(dir.path() + QStringLiteral("/in/") + name, source + QLatin1Char('/') + name));
    w.m_pSourcePathLineEdit->setText(QString());
    scan(w);
    ASSERT_EQ(w.m_pSeriesWidgets.size(), 1u);
    run(w);
    QFile one(target + QLatin1Char('/') + name), inRun(all + QLatin1Char('/') + name);
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    ASSERT_TRUE(inRun.open(QIODevice::ReadOnly));
    EXPECT_TRUE(one.readAll() == inRun.readAll());
  }
}

// Files written beside the next series, as the program's host lets them
// be: the log is line for line that of the direct writes (a failed write's
// error before its completion line, the series' lines after it), and so
// are the results.
TEST_F(BatchWindow, WritesBesideTheNextSeriesKeepTheLogAsTheDirectWrites) {
  for (int i = 1; i <= 3; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  for (const bool fail : {false, true}) {
    QStringList log[2];
    for (const bool defer : {false, true}) {
      SCOPED_TRACE(QStringLiteral("fail %1 defer %2").arg(fail).arg(defer).toStdString());
      target = dir.path() + QStringLiteral("/out_%1_%2").arg(fail).arg(defer);
      WriteJpeg(target + QStringLiteral("/IMG_1.jpg"), 9);
      CRecordingProgressWindow::Lines().clear();
      HDRBatchWindow& w = open(false, 0, [fail, defer](CHost& h) {
        h.deferWrites = defer;
        h.failDeferred = fail && defer;
        h.failWrites = fail && !defer;
      });
      scan(w);
      ASSERT_EQ(w.m_pSeriesWidgets.size(), 3u);
      // Slots in title order, so that both runs see the same order.
      std::sort(w.m_pSeriesWidgets.begin(), w.m_pSeriesWidgets.end(),
                [](HDRBatchExposureWidget* x, HDRBatchExposureWidget* y) { return x->title() < y->title(); });
      w.refreshSnapshot();
      run(w);
      for (const auto& [line, level] : CRecordingProgressWindow::Lines())
        log[defer]
            << QString(line).replace(target, QStringLiteral("<target>")).section(QStringLiteral(" - "), 0, 0) +
                   QStringLiteral(" %1").arg(level);
      for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) EXPECT_TRUE(s->isHidden());
      window.reset();
    }
    EXPECT_EQ(log[1], log[0]);
    EXPECT_EQ(log[1].filter(QStringLiteral("abgeschlossen 1")).size(), 3);
    EXPECT_EQ(log[1].filter(QStringLiteral("Dateifehler: <target>")).size(), fail ? 3 : 0);
    EXPECT_EQ(log[1].filter(QStringLiteral("writer: failed")).size(), fail ? 3 : 0);
    for (const QString& name :
         {QStringLiteral("IMG_1_0.jpg"), QStringLiteral("IMG_2.jpg"), QStringLiteral("IMG_3.jpg")}) {
      QFile direct(dir.path() + QStringLiteral("/out_%1_0/").arg(fail) + name);
      QFile beside(dir.path() + QStringLiteral("/out_%1_1/").arg(fail) + name);
      EXPECT_EQ(beside.exists(), !fail) << name.toStdString();
      if (!fail && direct.open(QIODevice::ReadOnly) && beside.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(direct.readAll() == beside.readAll()) << name.toStdString();
      }
    }
  }
}

// A stop or a close while the results are written beside the next series:
// the series in hand is written, every earlier file too, nothing after.
TEST_F(BatchWindow, StopAndCloseWaitForTheFilesStillBeingWritten) {
  for (int i = 1; i <= 5; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close);
    target = dir.path() + QStringLiteral("/out_%1").arg(close);
    QDir().mkpath(target);
    HDRBatchWindow& w = open(false, 0, [](CHost& h) {
      h.deferWrites = true;
      h.holdAt = 3;
    });
    scan(w);
    w.m_pTargetPathLineEdit->setText(target);
    w.startClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pHost->held.load(); }, 60000));
    if (close) {
      std::thread releaser([this] {
        // Held while the close waits: the check is that it did not end
        // before the write it waits for.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        m_pHost->release();
      });
      w.close();
      releaser.join();
      EXPECT_FALSE(w.runActive());
    } else {
      w.progressCancelRequested();
      m_pHost->release();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !w.runActive(); }, 60000));
      for (int i : {0, 1}) EXPECT_TRUE(w.m_pSeriesWidgets[size_t(i)]->isChecked()) << i;
    }
    EXPECT_EQ(outputs().size(), 3u);
    for (const QString& name : outputs()) {
      FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(target + QLatin1Char('/') + name).constData(), 0);
      EXPECT_NE(b, nullptr) << name.toStdString();
      if (b) FreeImage_Unload(b);
    }
    window.reset();
  }
}

TEST_F(BatchWindow, ClosingDuringARunStopsItAndWaits) {
  for (int i = 1; i <= 3; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  HDRBatchWindow& w = open();
  scan(w);
  m_pHost->holdAt = 1;
  w.m_pTargetPathLineEdit->setText(target);
  w.startClicked();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pHost->held.load(); }, 60000));
  std::thread releaser([this] {
    // Held while the close waits: the check is that it did not end before
    // the write it waits for.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_pHost->release();
  });
  w.close();
  releaser.join();
  EXPECT_FALSE(w.runActive());
  EXPECT_EQ(outputs().size(), 1u);
  window.reset();  // nothing of the run is left to touch the deleted window
}

TEST_F(BatchWindow, AFailedWriteIsReportedAsAnErrorOfTheRun) {
  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  HDRBatchWindow& w = open();
  scan(w);
  m_pHost->failWrites = true;
  run(w);
  EXPECT_TRUE(outputs().isEmpty());
  EXPECT_EQ(countLines(QStringLiteral("Dateifehler: ") + target + QStringLiteral("/IMG_1.jpg")), 1);
  bool levelTwo = false;
  for (const auto& [line, level] : CRecordingProgressWindow::Lines())
    levelTwo = levelTwo || (line.startsWith("Dateifehler") && level == 2);
  EXPECT_TRUE(levelTwo);
  // The window keeps the run's summary, the failure and its reason first.
  auto* summary = w.findChild<QLabel*>(QStringLiteral("m_pSummaryLabel"));
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisibleTo(&w));
  const QStringList lines = summary->text().split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("Letzter Lauf: 0 geschrieben, 1 fehlgeschlagen, 0 ausgelassen"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Dateifehler: ") + target + QStringLiteral("/IMG_1.jpg")))
      << lines[1].toStdString();
}

// A disk that fills up while the folder still shows room: the run's error
// line says why, from the writer's own answer, whether the file is written
// at once or beside the next series.
TEST_F(BatchWindow, AResultTheDiskRefusesSaysWhyInTheRunsLine) {
  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  const QString full = WriteFailureReason(ENOSPC, target);
  for (const bool defer : {false, true}) {
    SCOPED_TRACE(defer ? "beside the next series" : "at once");
    CRecordingProgressWindow::Lines().clear();
    HDRBatchWindow& w = open(false, 0, [defer](CHost& h) { h.deferWrites = defer; });
    scan(w);
    SetCommitFaultHook([](ECommitStep s, const QString& path) {
      return s == ECommitStep::eWrite && path.endsWith(QLatin1String("IMG_1.jpg")) ? ECommitFault::eNoSpace
                                                                                   : ECommitFault::eNone;
    });
    run(w);
    SetCommitFaultHook({});
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(countLines(QStringLiteral("Dateifehler: ") + target + QStringLiteral("/IMG_1.jpg - ") + full), 1);
    window.reset();
  }
}

TEST_F(BatchWindow, AutomaticAssignmentGroupsThreeAndDropsTheFourthAndTheExtremes) {
  for (int i = 1; i <= 4; ++i) WriteJpeg(source + QStringLiteral("/scene_%1.jpg").arg(i), 1);
  WriteJpeg(source + QStringLiteral("/black.jpg"), 0, 1);
  WriteJpeg(source + QStringLiteral("/white.jpg"), 0, 254);
  HDRBatchWindow& w = open();
  scan(w, 0);
  int series = 0, exposures = 0;
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets)
    if (s) ++series, exposures += s->exposureCount();
  EXPECT_EQ(series, 1);
  EXPECT_EQ(exposures, 3);
  // In single images every file is a series, the extremes included.
  scan(w, 1);
  EXPECT_EQ(w.m_pSeriesWidgets.size(), 6u);
}

TEST_F(BatchWindow, FusionOnlyWritesFloatFilesAndNeverReplacesOneOfTheSameRun) {
  WriteJpeg(source + QStringLiteral("/a/IMG_1.jpg"), 1);
  WriteJpeg(source + QStringLiteral("/b/IMG_1.jpg"), 2);
  WriteJpeg(source + QStringLiteral("/c/IMG_2.jpg"), 3);
  HDRBatchWindow& w = open(true);
  EXPECT_EQ(w.m_pFormatComboBox->count(), 4);
  EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), QStringLiteral(".hdr"));
  scan(w, 1, true);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 3u);
  // A file that vanished before the run: only its load failure is reported.
  QFile::remove(source + QStringLiteral("/c/IMG_2.jpg"));
  run(w);
  EXPECT_EQ(outputs(), (QStringList{"IMG_1.hdr", "IMG_1_0.hdr"}));
  for (const QString& name : outputs()) {
    FIBITMAP* hdr = FreeImage_Load(FIF_HDR, QFile::encodeName(target + QLatin1Char('/') + name).constData(), 0);
    ASSERT_NE(hdr, nullptr) << name.toStdString();
    EXPECT_EQ(FreeImage_GetImageType(hdr), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(hdr), 96u);
    FreeImage_Unload(hdr);
  }
  EXPECT_EQ(countLines(QStringLiteral("Belichtungsreihe konnte nicht geladen werden.")), 1);
  EXPECT_EQ(countLines(QStringLiteral("Zu wenig Arbeitsspeicher")), 0);
}

// A run that writes into its own source folder in the sources' own format
// leaves every photo as it was (a 32-bit TIFF result is a ".tif" on disk),
// takes the next free name and says so in the log.
TEST_F(BatchWindow, ARunIntoItsSourceFolderKeepsEverySourceByteForByte) {
  struct SCase {
    bool fusionOnly;
    const char* ending;  // the sources'
    const char* format;  // the run's
    const char* result;  // IMG_1's result
  };
  const SCase cases[] = {{false, ".jpg", ".jpg", "IMG_1_0.jpg"}, {true, ".tif", ".tif32", "IMG_1_0.tif"}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.format);
    CRecordingProgressWindow::Lines().clear();
    QDir(source).removeRecursively();
    QDir().mkpath(source);
    QMap<QString, QByteArray> before;
    for (int i = 1; i <= 2; ++i) {
      const QString path = source + QStringLiteral("/IMG_%1").arg(i) + QLatin1String(c.ending);
      if (QLatin1String(c.ending) == QLatin1String(".jpg")) {
        WriteJpeg(path, i);
      } else {
        FIBITMAP* tiff = FreeImage_Allocate(96, 64, 24);
        ASSERT_NE(tiff, nullptr);
        for (int y = 0; y < 64; ++y) {
          BYTE* row = FreeImage_GetScanLine(tiff, y);
          for (int x = 0; x < 96; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE(40 * i + x);
            row[3 * x + FI_RGBA_GREEN] = BYTE(90 + y);
            row[3 * x + FI_RGBA_BLUE] = 160;
          }
        }
        const bool saved = FreeImage_Save(FIF_TIFF, tiff, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
        FreeImage_Unload(tiff);
        ASSERT_TRUE(saved);
      }
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      before[path] = f.readAll();
    }
    HDRBatchWindow& w = open(c.fusionOnly);
    const int format = w.m_pFormatComboBox->findData(QLatin1String(c.format));
    ASSERT_GE(format, 0);
    w.m_pFormatComboBox->setCurrentIndex(format);
    scan(w, 1, false);
    ASSERT_EQ(w.m_pSeriesWidgets.size(), 2u);
    target = source;
    run(w);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
      QFile f(it.key());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << it.key().toStdString();
      EXPECT_TRUE(f.readAll() == it.value()) << it.key().toStdString() << " was replaced";
    }
    EXPECT_TRUE(QFileInfo::exists(source + QLatin1Char('/') + QLatin1String(c.result)));
    int told = 0;
    for (const auto& [line, level] : CRecordingProgressWindow::Lines())
      told += line.contains(QStringLiteral("IMG_1") + QLatin1String(c.ending)) &&
                      line.contains(QLatin1String(c.result))
                  ? 1
                  : 0;
    EXPECT_EQ(told, 1);
    window.reset();
  }
}

TEST_F(BatchWindow, ResortingCopiesByTheMaskIntoSafeSubfolders) {
  // Titles "." and ".." come from the files "..jpg" and "...jpg".
  const char* names[] = {"..jpg", "...jpg", "IMG_1.JPG"};
  for (int i = 0; i < 3; ++i) WriteJpeg(source + QLatin1Char('/') + QLatin1String(names[i]), i + 1);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 3u);
  QStringList titles;
  int imgNumber = 0;
  for (size_t i = 0; i < 3; ++i) {
    titles << w.m_pSeriesWidgets[i]->title();
    if (titles.back() == QStringLiteral("IMG_1")) imgNumber = 3 - int(i);
  }
  titles.sort();
  EXPECT_EQ(titles, (QStringList{".", "..", "IMG_1"}));
  w.m_pResortOnlyCheckBox->setChecked(true);
  w.m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##"));
  w.m_pDeleteSourceFilesCheckBox->setChecked(true);
  w.m_pSubfolderPerSequenceCheckBox->setChecked(true);
  // One target already there: that copy fails and its source stays.
  const QString taken = target + QStringLiteral("/IMG_1/Name_%1_01.JPG").arg(imgNumber, 3, 10, QLatin1Char('0'));
  WriteJpeg(taken, 7);
  run(w);
  // "." and ".." stay inside the target folder, as "_".
  EXPECT_EQ(QDir(target + QStringLiteral("/_")).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
  EXPECT_FALSE(QFile::exists(source + QStringLiteral("/..jpg")));
  EXPECT_FALSE(QFile::exists(source + QStringLiteral("/...jpg")));
  EXPECT_TRUE(QFile::exists(source + QStringLiteral("/IMG_1.JPG")));
  EXPECT_EQ(countLines(QStringLiteral("Dateifehler: ") + taken), 1);
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) EXPECT_EQ(s, nullptr);
}

}  // namespace

// The info dock as the window sees it.
class CInfoDock : public GUI::IInfoDockLink {
 public:
  void setInfoText(const QString& html) override { text = html; }
  QString infoHtml() const override { return text; }
  void hideInfoDock() override { ++hides; }
  QString text;
  int hides = 0;
};

TEST_F(BatchWindow, HiddenOperatorAndPanoramaSwitchesAndTheInfoDockTextFollowTheWindow) {
  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  GUI::CScopedGuiServices context;
  CInfoDock info;
  info.text = QStringLiteral("main window text");
  context.services.pInfoDock = &info;
  MP_UI_SetPanoramaMode(1);
  HDRBatchWindow& w = open(false, 0, [](CHost& h) {
    h.operators = {QStringLiteral("Natürlich"), QStringLiteral("Intensiv"), QStringLiteral("Weich")};
    h.dockOperator = QStringLiteral("Intensiv");
    // The main window renders in panorama mode.
    h.recipe.emplace();
    h.recipe->dock.bPanoramaMode = true;
  });
  // The operator combo copies the dock's list and shows the dock's operator.
  ASSERT_EQ(w.m_pOperatorComboBox->count(), 3);
  EXPECT_EQ(w.m_pOperatorComboBox->currentText(), QStringLiteral("Intensiv"));
  EXPECT_TRUE(w.m_pOperatorComboBox->isHidden());
  EXPECT_TRUE(w.m_pPanoramaModeCheckBox->isHidden());
  EXPECT_TRUE(w.m_pOptimizerModeCheckBox->isHidden());
  EXPECT_EQ(info.text, QStringLiteral("HDRBatchWindow Infotext vexo"));
  EXPECT_TRUE(w.m_pInfoBrowser->toPlainText().contains(QStringLiteral("HDRBatchWindow Infotext vexo")));
  // The previews render with the window's own panorama switch (off after
  // the show), not the main window's.
  EXPECT_FALSE(w.m_pPanoramaModeCheckBox->isChecked());
  scan(w);
  w.m_pOperatorComboBox->setCurrentIndex(2);
  EXPECT_EQ(m_pHost->dockOperator, QStringLiteral("Weich"));
  EXPECT_TRUE(w.m_bRecalcHDR);  // the previews are fused again with the new operator
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone; }, 60000));
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  w.m_pPanoramaModeCheckBox->click();
  w.m_pOperatorComboBox->setCurrentIndex(1);  // previews again, with the switch on
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone && MP_UI_GetPanoramaMode() == 1; }, 60000));
  w.m_pPanoramaModeCheckBox->click();
  // The defaults return the combo to the dock's operator.
  m_pHost->dockOperator = QStringLiteral("Natürlich");
  w.defaultClicked();
  EXPECT_EQ(w.m_pOperatorComboBox->currentText(), QStringLiteral("Natürlich"));
  // Closing gives the engine the main window's cells back, and the info dock its text.
  w.close();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(info.text, QStringLiteral("main window text"));
  window.reset();
  MP_UI_SetPanoramaMode(0);
  HDRBatchWindow& browser = open(false, 1);
  EXPECT_EQ(info.text, QStringLiteral("HDRBatchWindowBrowser Infotext vexo"));
  browser.close();
  window.reset();
}

TEST_F(BatchWindow, RawPreparationShowsTheDevelopmentWindowAndItsCloseDecodesTheFolderAgain) {
  // Without a RAW development window the button stays disabled.
  HDRBatchWindow& plain = open();
  EXPECT_FALSE(plain.m_pPrepareButton->isEnabled());
  window.reset();

  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  WriteJpeg(source + QStringLiteral("/IMG_2.jpg"), 2);
  GUI::CScopedGuiServices context;
  CInfoDock info;
  info.text = QStringLiteral("main window text");
  context.services.pInfoDock = &info;
  QDialog raw;
  HDRBatchWindow& w = open(false, 0, [&](CHost& h) { h.raw = &raw; });
  ASSERT_TRUE(w.m_pPrepareButton->isEnabled());
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 2u);
  QTest::mouseClick(w.m_pPrepareButton, Qt::LeftButton);
  EXPECT_TRUE(raw.isVisible());
  EXPECT_EQ(w.m_pSeriesWidgets.size(), 2u);
  WriteJpeg(source + QStringLiteral("/IMG_3.jpg"), 3);
  raw.hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return info.hides > 0 && w.m_pSeriesWidgets.size() == 3u; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone && !w.m_bLoading; }, 60000));
  w.close();
  EXPECT_EQ(info.text, QStringLiteral("main window text"));
  window.reset();
}

TEST_F(BatchWindow, SingleExposureEditsCutPasteSplitAndRemoveExposures) {
  for (int i = 1; i <= 3; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 3u);
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) {
    QObject::connect(s, &HDRBatchExposureWidget::cutExposure, &w, &HDRBatchWindow::contextMenuCutExposure);
    QObject::connect(s, &HDRBatchExposureWidget::pasteExposure, &w, &HDRBatchWindow::contextMenuPasteExposure);
    QObject::connect(s, &HDRBatchExposureWidget::createNewSeries, &w, &HDRBatchWindow::contextCreateNewSeries);
    QObject::connect(s, &HDRBatchExposureWidget::removeExposure, &w, &HDRBatchWindow::contextMenuRemoveExposure);
  }
  HDRBatchExposureWidget* a = w.m_pSeriesWidgets[0];
  HDRBatchExposureWidget* b = w.m_pSeriesWidgets[1];
  const QString moved = a->m_pSeries->GetExposure(0)->GetFileName();
  // Cut: the thumbnail is disabled until it is pasted.
  Q_EMIT a->cutExposure(a->m_pLabels[0]);
  EXPECT_EQ(w.m_seriesArea.pCutSeriesWidget, a);
  EXPECT_FALSE(a->m_pLabels[0]->isEnabled());
  // Paste into the second series: the emptied first one is hidden, its entry kept.
  Q_EMIT b->pasteExposure();
  EXPECT_EQ(w.m_seriesArea.pCutSeriesWidget, nullptr);
  // (The unticked group disables its children; the label itself is enabled again.)
  EXPECT_FALSE(a->m_pLabels[0]->testAttribute(Qt::WA_ForceDisabled));
  ASSERT_EQ(b->exposureCount(), 2);
  EXPECT_TRUE(b->m_pSeries->GetExposure(0)->GetFileName() == moved ||
              b->m_pSeries->GetExposure(1)->GetFileName() == moved);
  EXPECT_TRUE(a->isHidden());
  EXPECT_FALSE(a->isChecked());
  EXPECT_EQ(w.m_pImagesGroupBox->title(), QStringLiteral("Bilder: 3"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone; }, 60000));
  // Paste with nothing cut changes nothing.
  Q_EMIT b->pasteExposure();
  EXPECT_EQ(b->exposureCount(), 2);
  // A new series from the second thumbnail: one exposure each.
  Q_EMIT b->createNewSeries(b->m_pLabels[1]);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 4u);
  HDRBatchExposureWidget* fresh = w.m_pSeriesWidgets[3];
  EXPECT_EQ(b->exposureCount(), 1);
  EXPECT_EQ(fresh->exposureCount(), 1);
  EXPECT_TRUE(fresh->m_bReady);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone; }, 60000));
  // Removing the only exposure of a series hides the series.
  QObject::connect(fresh, &HDRBatchExposureWidget::removeExposure, &w, &HDRBatchWindow::contextMenuRemoveExposure);
  Q_EMIT fresh->removeExposure(fresh->m_pLabels[0]);
  EXPECT_TRUE(fresh->isHidden());
  EXPECT_EQ(fresh->m_pSeries, nullptr);
  // A label that shows no exposure removes nothing.
  Q_EMIT b->removeExposure(b->m_pLabels[2]);
  EXPECT_EQ(b->exposureCount(), 1);
  // Every visible series of one image is taken out at once.
  w.onepicSeriesClicked();
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) EXPECT_TRUE(s->isHidden());
}

TEST_F(BatchWindow, AnExposurePastedIntoAFullSeriesStaysInItsOwn) {
  for (int i = 1; i <= 4; ++i) WriteJpeg(source + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  HDRBatchWindow& w = open();
  scan(w);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 4u);
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) {
    QObject::connect(s, &HDRBatchExposureWidget::cutExposure, &w, &HDRBatchWindow::contextMenuCutExposure);
    QObject::connect(s, &HDRBatchExposureWidget::pasteExposure, &w, &HDRBatchWindow::contextMenuPasteExposure);
  }
  HDRBatchExposureWidget* full = w.m_pSeriesWidgets[0];
  for (size_t i : {1u, 2u}) {
    Q_EMIT w.m_pSeriesWidgets[i]->cutExposure(w.m_pSeriesWidgets[i]->m_pLabels[0]);
    Q_EMIT full->pasteExposure();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone; }, 60000));
  }
  ASSERT_EQ(full->exposureCount(), 3);
  HDRBatchExposureWidget* last = w.m_pSeriesWidgets[3];
  Q_EMIT last->cutExposure(last->m_pLabels[0]);
  Q_EMIT full->pasteExposure();
  EXPECT_EQ(full->exposureCount(), 3);
  ASSERT_EQ(last->exposureCount(), 1);
  EXPECT_FALSE(last->isHidden());
  EXPECT_TRUE(last->isChecked());
  EXPECT_EQ(w.m_seriesArea.pCutSeriesWidget, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.m_bPreviewsDone; }, 60000));
}

TEST_F(BatchWindow, HoverPopupShowsAFilledThumbnailEnlargedWhileNoMenuIsOpen) {
  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  HDRBatchWindow& w = open();
  SBatchSeriesArea& area = w.m_seriesArea;
  const QPointer<QLabel> popup = area.pHoverPreview.get();
  ASSERT_FALSE(popup.isNull());
  EXPECT_FALSE(popup->isVisible());
  scan(w);
  HDRBatchExposureWidget* s = w.m_pSeriesWidgets[0];
  ASSERT_TRUE(s->m_bReady);
  HDRExposureLabel* filled = s->m_pLabels[0];
  const QSize picture = filled->pixmap().size();
  ASSERT_FALSE(picture.isEmpty());
  Q_EMIT filled->entered();
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(area.pHoveredLabel, filled);
  EXPECT_EQ(popup->size(),
            QSize(int(std::lround(picture.width() * 1.3)), int(std::lround(picture.height() * 1.3))));
  EXPECT_EQ(popup->pos().y() + popup->height(), filled->mapToGlobal(QPoint(0, 0)).y() - 10);
  Q_EMIT filled->left();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(area.pHoveredLabel, nullptr);
  // An empty thumbnail, or any while a context menu is open: no popup.
  Q_EMIT s->m_pLabels[1]->entered();
  EXPECT_FALSE(popup->isVisible());
  area.bContextMenuOpen = true;
  Q_EMIT filled->entered();
  EXPECT_FALSE(popup->isVisible());
  area.bContextMenuOpen = false;
  // Taking the series out hides the popup; the window's end deletes it.
  Q_EMIT filled->entered();
  ASSERT_TRUE(popup->isVisible());
  w.disableBatchExposure(0);
  EXPECT_FALSE(popup->isVisible());
  window.reset();
  EXPECT_TRUE(popup.isNull());
}

// A second batch window, opened and closed, leaves the first one its popup.
TEST_F(BatchWindow, EachWindowKeepsItsOwnHoverPopup) {
  WriteJpeg(source + QStringLiteral("/IMG_1.jpg"), 1);
  HDRBatchWindow& w = open();
  scan(w);
  HDRExposureLabel* filled = w.m_pSeriesWidgets[0]->m_pLabels[0];
  {
    HDRBatchWindow other(nullptr, std::make_unique<CHost>(dir.path() + QStringLiteral("/Vexo/")));
    EXPECT_NE(other.m_seriesArea.pHoverPreview.get(), w.m_seriesArea.pHoverPreview.get());
  }
  Q_EMIT filled->entered();
  ASSERT_NE(w.m_seriesArea.pHoverPreview, nullptr);
  EXPECT_TRUE(w.m_seriesArea.pHoverPreview->isVisible());
  EXPECT_EQ(w.m_seriesArea.pHoveredLabel, filled);
}

// A photo large enough for the reduced decode: its series' exposure holds the
// preview the full decode gives (within the box edges' shift), beside a PNG
// that takes the full decode and a cut JPEG that is dropped.
TEST_F(BatchWindow, APhotoPreviewFromTheReducedDecodeMatchesTheFullDecode) {
  WriteJpeg(source + QStringLiteral("/big.jpg"), 3, -1, 1600, 1200);
  WriteJpeg(source + QStringLiteral("/cut.jpg"), 4, -1, 1600, 1200);
  QFile cut(source + QStringLiteral("/cut.jpg"));
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  cut.resize(cut.size() / 2);
  cut.close();
  QImage(300, 200, QImage::Format_RGB32).save(source + QStringLiteral("/flat.png"));
  HDRBatchWindow& w = open();
  scan(w, 1);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 2u);
  // The loader threads stay until the next scan, without their reduced pictures.
  ASSERT_EQ(w.m_vLoadThreads.size(), 3u);
  for (HDRBatchLoadThread* t : w.m_vLoadThreads)
    EXPECT_EQ(t->m_reduced.rgb48.capacity(), 0u) << t->m_strPath.toStdString();
  CExposure* fast = nullptr;
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets)
    if (s && s->m_pSeries && s->m_pSeries->GetExposure(0)->GetFileName() == QStringLiteral("big.jpg"))
      fast = s->m_pSeries->GetExposure(0);
  ASSERT_NE(fast, nullptr);
  const bool preview = ExposurePreviewMode();
  SetExposurePreviewMode(true);
  CExposureBatch full;
  FIBITMAP* b = applyExifOrientation(LoadImageForExposure(source + QStringLiteral("/big.jpg"), nullptr));
  ASSERT_TRUE(b && full.Load(source + QStringLiteral("/big.jpg"), b) && full.Prepare(b, -1.0f));
  FreeImage_Unload(b);
  SetExposurePreviewMode(preview);
  EXPECT_EQ(fast->m_iWidth, 1600);
  ASSERT_EQ(fast->m_iPreviewWidth, full.m_iPreviewWidth);
  ASSERT_EQ(fast->m_iPreviewHeight, full.m_iPreviewHeight);
  ASSERT_NE(fast->m_pPreviewRGB48, nullptr);
  double sum = 0.0;
  const size_t n = size_t(full.m_iPreviewWidth) * size_t(full.m_iPreviewHeight) * 3;
  for (size_t i = 0; i < n; ++i) sum += std::abs(int(fast->m_pPreviewRGB48[i]) - int(full.m_pPreviewRGB48[i]));
  EXPECT_LE(sum / double(n), 2.5 * 256);
}

// A scanned JPEG's EXIF tables come from its loader's header read: the
// tables and the resolution its own metadata read gives, the comment among
// them, with no read of the file on the window's thread.
TEST_F(BatchWindow, AScannedPhotosExifTablesAreThoseItsMetadataReadGives) {
  const QString path = source + QStringLiteral("/dpi.jpg");
  FIBITMAP* bitmap = FreeImage_Allocate(640, 480, 24);
  ASSERT_TRUE(bitmap);
  FreeImage_SetDotsPerMeterX(bitmap, 9449);  // 240 dpi
  FreeImage_SetDotsPerMeterY(bitmap, 9449);
  FITAG* tag = FreeImage_CreateTag();
  const char comment[] = "a scanned comment";
  FreeImage_SetTagKey(tag, "Comment");
  FreeImage_SetTagType(tag, FIDT_ASCII);
  FreeImage_SetTagCount(tag, DWORD(sizeof comment));
  FreeImage_SetTagLength(tag, DWORD(sizeof comment));
  FreeImage_SetTagValue(tag, comment);
  FreeImage_SetMetadata(FIMD_COMMENTS, bitmap, "Comment", tag);
  FreeImage_DeleteTag(tag);
  ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), 90));
  FreeImage_Unload(bitmap);
  HDRBatchWindow& w = open();
  scan(w, 1);
  ASSERT_EQ(w.m_pSeriesWidgets.size(), 1u);
  ASSERT_TRUE(w.m_pSeriesWidgets[0]->m_pSeries);
  CExposure* scanned = w.m_pSeriesWidgets[0]->m_pSeries->GetExposure(0);
  ASSERT_NE(scanned, nullptr);
  EXPECT_TRUE(scanned->m_bExifLoaded);
  CExposure read;
  read.FilePath = path;
  read.LoadExif();
  EXPECT_EQ(scanned->m_mapExifTitles, read.m_mapExifTitles);
  EXPECT_EQ(scanned->m_mapExifHtml, read.m_mapExifHtml);
  EXPECT_TRUE(scanned->m_mapExifHtml.value(FIMD_COMMENTS).contains(QLatin1String(comment)));
  EXPECT_EQ(scanned->m_iSourceDPI, read.m_iSourceDPI);
  EXPECT_EQ(scanned->m_iSourceDPI, 240);
}

// What the results left out of their photos' metadata (here each photo's
// grey profile, sound but not RGB) is listed once at the end of the run,
// under its summary line, whether the files are written at once or beside
// the next series.
TEST_F(BatchWindow, TheRunsEndListsWhatItsResultsLeftOutOfTheirPhotosOnce) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
  cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
  cmsFreeToneCurve(gamma);
  const QString profile = dir.path() + QStringLiteral("/grey.icc");
  ASSERT_TRUE(grey && cmsSaveProfileToFile(grey, QFile::encodeName(profile).constData()));
  cmsCloseProfile(grey);
  QStringList photos;
  for (int i = 1; i <= 2; ++i) {
    photos << source + QStringLiteral("/IMG_%1.jpg").arg(i);
    WriteJpeg(photos.back(), i);
  }
  ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                              QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                          QStringLiteral("-ICC_Profile<=") + profile}
                                  << photos),
            0);
  for (const bool defer : {false, true}) {
    SCOPED_TRACE(defer ? "beside the next series" : "at once");
    CRecordingProgressWindow::Lines().clear();
    for (const QString& f : outputs()) QFile::remove(target + QLatin1Char('/') + f);
    HDRBatchWindow& w = open(false, 0, [defer](CHost& h) { h.deferWrites = defer; });
    scan(w);
    run(w);
    EXPECT_EQ(outputs().size(), 2);
    QStringList lines;
    for (const auto& [line, level] : CRecordingProgressWindow::Lines()) lines << line;
    const qsizetype heading = lines.indexOf(QStringLiteral("Nicht in die Ergebnisse übernommen:"));
    ASSERT_GE(heading, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.count(QStringLiteral("Nicht in die Ergebnisse übernommen:")), 1);
    EXPECT_TRUE(lines.value(heading - 1).contains(QLatin1String("Ergebnissen gespeichert")));
    const QStringList summary = lines.mid(heading + 1);
    for (const QString& photo : photos) {
      const QString text = LeftOutMetadataText({EMetadataKind::eProfile, ELeftOutWhy::eNotRgb, {}}, photo);
      EXPECT_EQ(summary.count(text), 1) << text.toStdString();
    }
    EXPECT_EQ(summary.size(), photos.size());
    window.reset();
  }
}
