#pragma once
// Fixture of the tests that run the main window as the program composes it:
// the production children (progress link and windows, presets dock, options,
// project files), the program's progress-window factory and fresh app
// services as the program's start installs them; only the prompt is
// scripted. A watcher stands in for the user in front of the progress
// windows: it records what each window showed, can act on a visible window
// (press Escape) and presses "Continue" when a window shows an error.

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "mw_fixture.h"
#include "progress/progress_scope.h"
#include "windows/progress/progress_window.h"

namespace mwtest {

// What one progress window showed while it lived.
struct SProgressWindowSeen {
  QStringList titles;       // every window title it was given, in order
  std::vector<int> values;  // every value its bar took, in order
  bool bShown = false;      // it was on the screen
  bool bDestroyed = false;
  QString strErrorLog;  // its log when it asked for "Continue" (empty: it did not)
  QString strLog;       // every text its log received (shown or not)
  int maxValue() const {
    int m = 0;
    for (int v : values) m = std::max(m, v);
    return m;
  }
  bool titled(const QString& part) const {
    for (const QString& t : titles)
      if (t.contains(part)) return true;
    return false;
  }
};

// Every progress window the program creates while a watcher lives, and the
// user's part at them.
class CProgressWatcher : public QObject {
 public:
  CProgressWatcher() {
    s_pCurrent = this;
    AppServices().progressWindowFactory = &CProgressWatcher::create;
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start(5);
  }
  ~CProgressWatcher() override {
    AppServices().progressWindowFactory = nullptr;
    s_pCurrent = nullptr;
  }
  CProgressWatcher(const CProgressWatcher&) = delete;
  CProgressWatcher& operator=(const CProgressWatcher&) = delete;

  std::vector<SProgressWindowSeen> windows;
  // Runs at every look while a window is visible (the watcher looks every
  // 5 ms of event processing, which every progress report does).
  std::function<void(HDRProgressWindow&, SProgressWindowSeen&)> whileVisible;

  // Windows still alive.
  int alive() const {
    int n = 0;
    for (const auto& w : m_live)
      if (w) ++n;
    return n;
  }
  // The windows that asked the user to read an error and continue.
  QStringList errorLogs() const {
    QStringList logs;
    for (const SProgressWindowSeen& w : windows)
      if (!w.strErrorLog.isEmpty()) logs << w.strErrorLog;
    return logs;
  }
  void forget() {
    windows.clear();
    m_live.clear();
  }

 private:
  static IProgressWindow* create(const QString& title) {
    IProgressWindow* made = HDRProgressWindow::create(title);
    if (s_pCurrent) s_pCurrent->watch(static_cast<HDRProgressWindow*>(made));
    return made;
  }
  void watch(HDRProgressWindow* window) {
    const size_t index = windows.size();
    windows.emplace_back();
    windows.back().titles << window->windowTitle();
    m_live.emplace_back(window);
    connect(window, &QWidget::windowTitleChanged, this,
            [this, index](const QString& t) { windows[index].titles << t; });
    connect(window->progressBar(), &QProgressBar::valueChanged, this,
            [this, index](int v) { windows[index].values.push_back(v); });
    connect(window->log(), &QTextEdit::textChanged, this,
            [this, index, log = window->log()] { windows[index].strLog = log->toPlainText(); });
    connect(window, &QObject::destroyed, this, [this, index] { windows[index].bDestroyed = true; });
  }
  void look() {
    for (size_t i = 0; i < m_live.size(); ++i) {
      HDRProgressWindow* window = m_live[i];
      if (!window || !window->isVisible()) continue;
      SProgressWindowSeen& seen = windows[i];
      seen.bShown = true;
      if (whileVisible) whileVisible(*window, seen);
      if (window->continueButton()->isVisible() && seen.strErrorLog.isEmpty()) {
        seen.strErrorLog = window->log()->toPlainText();
        window->continueButton()->click();
      }
    }
  }
  inline static CProgressWatcher* s_pCurrent = nullptr;
  std::vector<QPointer<HDRProgressWindow>> m_live;
  QTimer m_timer;
};

class ProductionMainWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The shipped system presets lie in the program's settings folder.
#ifdef VEXO_PRESETS_SOURCE_DIR
    const QDir shipped(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
    for (const QString& name : shipped.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(shipped.filePath(name), QStringLiteral("settings/") + name));
#else
#error "a test on the production composition needs VEXO_PRESETS_SOURCE_DIR (tests/CMakeLists.txt)"
#endif
    HDRProgressWindow::resetRememberedPositions();
    watcher = std::make_unique<CProgressWatcher>();
  }
  void TearDown() override {
    dropWindow();
    watcher.reset();
    SetProgressMode(kProgressModeNoOptionsWindow);
    MainWindowTest::TearDown();
  }

  // The main window with the program's own children.
  HDRMainWindow& buildProduction(const QStringList& paths = {}) {
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(paths, QStringLiteral("test"), std::make_unique<CMainWindowChildren>());
    return *window;
  }

  // Error notices the user was given: error and information boxes asked
  // since `from`, and progress windows that stopped on an error.
  QStringList notices(size_t from = 0) const {
    QStringList texts;
    const auto& asked = prompt.asked();
    for (size_t i = from; i < asked.size(); ++i)
      if (asked[i].eKind == GUI::EPromptKind::eError || asked[i].eKind == GUI::EPromptKind::eInformation)
        texts << asked[i].strTitle + QStringLiteral(": ") + asked[i].strText;
    return texts + watcher->errorLogs();
  }

  std::unique_ptr<CProgressWatcher> watcher;
};

}  // namespace mwtest
