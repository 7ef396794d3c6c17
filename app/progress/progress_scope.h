#pragma once
// The progress scope of a long operation: registers the operation's steps,
// combines their values into one overall fraction by the step weights,
// forwards every message to its progress window through queued signals,
// shows the window after a delay from a thread of its own and, when an
// error-level message arrived, keeps its closing waiting until the user
// presses "Continue".
//
// The window comes from the factory in the app services
// (SAppServices::progressWindowFactory); without one (tests, tools) a scope
// works the same and shows nothing.

#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "progress/progress.h"

class HDRProgressThread;

// What a scope needs of its window.
class IProgressWindow {
 public:
  virtual ~IProgressWindow();
  // Connects the scope's signals to the window (queued) and the window's
  // continue button to HDRProgressThread::continueClicked.
  virtual void attach(HDRProgressThread* scope) = 0;
  // The highest message level the window has received.
  virtual unsigned maxLevel() const = 0;
  // Shows the log, the continue button and a notice: of the error, or of
  // the warnings above it when the scope was asked to keep them in view.
  virtual void showError() = 0;
  // The window as the receiver of the queued signals.
  virtual QObject* object() = 0;
};

class HDRProgressThread : public QThread, public IProgressScope {
  Q_OBJECT

 public:
  struct SStep {
    uint32_t uiStepId = 0;
    float fValue = 0.0f;
  };

  // Opens the scope unless the progress mode is 0 or another scope is
  // active; then it stays inert and every call on it does nothing.
  explicit HDRProgressThread(int expectedSteps, unsigned delayMs = 0);
  ~HDRProgressThread() override;
  HDRProgressThread(const HDRProgressThread&) = delete;
  HDRProgressThread& operator=(const HDRProgressThread&) = delete;

  bool isActive() const { return m_bActive; }
  // The overall fraction of the registered steps' values (0..1).
  float overallProgress() const;
  IProgressWindow* window() const { return m_pWindow; }
  // The highest level of the messages the scope passed on (an error level
  // makes its closing wait for "Continue").
  int maxLevel() const {
    const std::lock_guard<std::mutex> lock(m_stepsMutex);
    return m_iMaxLevel;
  }

  // The record of a step id of the active scope, or null. It takes no lock:
  // read it only once the scope's reports have ended.
  static SStep* findStep(uint32_t stepId);

  // IProgressScope.
  void Message(const SMessage& message) override;
  void AddStep(uint32_t stepId, bool closeSteps) override;
  void SetTitle(const QString& text) override;
  // Closes the scope: blocks while an error waits for "Continue" (and
  // warnings, after KeepWarningsInView).
  void Finish() override;
  bool ShowedError() const override;
  void KeepWarningsInView() override { m_bKeepWarnings = true; }

 signals:
  void showWindow();
  void repaintWindow();
  void sendMessage(const SMessage& sMessage, f32 fOverallProgress);
  void updateWindowTitle(const QString& text);

 public slots:
  void continueClicked();

 protected:
  void run() override;

 private:
  void createWindow(int expectedSteps, const QString& title, unsigned delayMs);
  // Both with m_stepsMutex held.
  SStep* addStep(uint32_t stepId);
  float overallProgressLocked() const;
  void waitForClose();

  // The steps, their values and the highest level: reports come from the
  // GUI thread and from workers (a batch run and its cancel request) alike.
  mutable std::mutex m_stepsMutex;
  std::vector<SStep> m_vSteps;
  int m_iExpectedSteps = 0;
  bool m_bStepsClosed = false;
  std::mutex m_mutex;
  bool m_bFinished = false;
  bool m_bErrorWait = false;
  bool m_bKeepWarnings = false;
  unsigned m_iDelayMs = 0;
  std::condition_variable m_waitCondition;
  IProgressWindow* m_pWindow = nullptr;
  bool m_bActive = false;
  bool m_bClosed = false;
  int m_iMaxLevel = kProgressLevelNormal;
};
