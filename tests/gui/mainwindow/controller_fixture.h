#pragma once
// Fixture of the workspace's controller tests: the engine started once, a
// throw-away working folder (the program's settings folder lies below it),
// the test's own service contexts with a strict scripted prompt, a log sink,
// the recorders the children factory hands out and a small photo on disk.
// No window is built here (mw_fixture.h builds one).

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "mainwindow/children.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"
#include "support/fresh_mainwindow_hosts.h"
#include "support/polish_requests.h"
#include "support/fresh_windows.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace mwtest {

// The presets dock counting its timer restarts.
class CountingPresetsDock : public testsupport::CFreshPresetsDock {
 public:
  using CFreshPresetsDock::CFreshPresetsDock;
  void startPreviewTimer(int ms) override {
    ++iStarts;
    iLastInterval = ms;
    CFreshPresetsDock::startPreviewTimer(ms);
  }
  int iStarts = 0;
  int iLastInterval = 0;
};

class RecordingProgress : public testsupport::CFreshProgressLink {
 public:
  void open(int, unsigned) override { ++iOpened; }
  void close() override { ++iClosed; }
  int iOpened = 0, iClosed = 0;
};

class RecordingProjects : public testsupport::CFreshProjectFiles {
 public:
  bool saveProject(const QString& path) override {
    saved << path;
    return bWrites;
  }
  bool openProject(const QString& path) override {
    opened << path;
    return true;
  }
  QStringList saved, opened;
  bool bWrites = true;
};

class RecordingStatistic : public IUsageStatistic {
 public:
  void AddToCounter(const QString& counter, int value) override { counts[counter] += value; }
  QMap<QString, int> counts;
};

// The window's log lines, kept for the test.
class LogLines : public GUI::ILogSink {
 public:
  explicit LogLines(QStringList& lines) : m_lines(lines) {}
  void logLine(const QString& line) override { m_lines << line; }

 private:
  QStringList& m_lines;
};

// Children whose recorders the test can reach.
class TestChildren : public CMainWindowChildren {
 public:
  IPresetsDock* createPresetsDock(QWidget* parent, const QString& title) override {
    presets = new CountingPresetsDock(title, parent);
    return presets;
  }
  std::unique_ptr<IProgressLink> createProgress() override {
    auto p = std::make_unique<RecordingProgress>();
    progress = p.get();
    return p;
  }
  std::unique_ptr<IProjectFiles> createProjectFiles() override {
    auto p = std::make_unique<RecordingProjects>();
    projects = p.get();
    return p;
  }
  std::unique_ptr<IUsageStatistic> createStatistic(const QString&) override {
    auto p = std::make_unique<RecordingStatistic>();
    statistic = p.get();
    return p;
  }
  CountingPresetsDock* presets = nullptr;
  RecordingProgress* progress = nullptr;
  RecordingProjects* projects = nullptr;
  RecordingStatistic* statistic = nullptr;
};

class ControllerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 1920, 1080);
    testing::internal::GetCapturedStdout();
    MP_UI_SetLogging(0);
  }
  static void TearDownTestSuite() { StopEngine(); }

  void SetUp() override {
    ASSERT_TRUE(m_work.isValid());
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_work.path());
    QDir().mkpath(QStringLiteral("settings"));
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << ": " << p.strText.toStdString();
    };
    m_gui.services.pPrompt = &prompt;
    MP_UI_SetSaveProjectQuery(0);
    m_gui.services.pLog = &m_logLines;
    // A fresh user folder for every test; its welcome window stays closed,
    // or it would cover the window the tests drive.
    QDir(QDir::homePath() + QStringLiteral("/Vexo")).removeRecursively();
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
    QSettings(QDir::homePath() + QStringLiteral("/Vexo/welcome.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("ShowAlways"), false);
  }

  void TearDown() override {
    // What else was posted and no event loop delivered goes out here, not
    // into the next test.
    QCoreApplication::sendPostedEvents();
    MP_UI_SetLogging(0);
    MP_UI_SetCalculationRunning(0);
    MP_UI_SetSaveProjectQuery(0);
    QDir::setCurrent(m_previousFolder);
  }

  // A photo of w x h: a colour ramp, written as PNG.
  QString photo(int w = 64, int h = 48, const QString& name = QStringLiteral("photo.png")) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    const QString path = m_work.filePath(name);
    image.save(path);
    return path;
  }

  QString workPath(const QString& name) const { return m_work.filePath(name); }

  CScopedAppServices m_app;
  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  QStringList log;
  LogLines m_logLines{log};

 private:
  QTemporaryDir m_work;
  QString m_previousFolder;
};

}  // namespace mwtest
