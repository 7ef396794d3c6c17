#include "progress/progress_scope.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "services/app_services.h"

namespace {
double g_dLastProgressRepaint = 0.0;
// The thread re-checks its flags at least this often while the window shows.
constexpr std::chrono::milliseconds kWaitSlice{250};
}  // namespace

IProgressWindow::~IProgressWindow() = default;

HDRProgressThread::HDRProgressThread(int expectedSteps, unsigned delayMs) {
  if (!ProgressGateOpen()) return;
  createWindow(expectedSteps, QCoreApplication::translate("HDRProgressThread", "Fortschritt"), delayMs);
}

void HDRProgressThread::createWindow(int expectedSteps, const QString& title, unsigned delayMs) {
  if (ActiveProgressScope()) return;
  SetActiveProgressScope(this);
  m_bActive = true;
  m_iExpectedSteps = expectedSteps;
  m_bStepsClosed = m_bFinished = m_bErrorWait = false;
  m_iDelayMs = ProgressShowDelay(ProgressMode(), delayMs);

  qRegisterMetaType<SMessage>("SMessage");
  qRegisterMetaType<f32>("f32");
  // A window is a widget of the GUI thread; a scope opened elsewhere shows none.
  QCoreApplication* app = QCoreApplication::instance();
  const ProgressWindowFactory factory = AppServices().progressWindowFactory;
  if (factory && app && QThread::currentThread() == app->thread()) {
    m_pWindow = factory(title);
    if (m_pWindow) m_pWindow->attach(this);
  }
  if (m_iDelayMs == 0) {
    emit showWindow();
    emit repaintWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread() {
  if (!m_bActive) return;
  Finish();
  if (ActiveProgressScope() == this) SetActiveProgressScope(nullptr);
  const double start = MP_GetTicks();
  delete m_pWindow;
  m_pWindow = nullptr;
  if (MP_UI_GetLogging()) std::printf("ProgressBar->hide(): %f ms\n", MP_GetElapsedMs(start));
}

void HDRProgressThread::run() {
  waitForClose();
  MP_TsanRelease(this);  // for Finish() after the wait
}

void HDRProgressThread::waitForClose() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_bFinished && !m_bErrorWait) return;
  // The delay; a close wakes the wait early.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_iDelayMs);
  m_waitCondition.wait_until(lock, deadline, [this] { return m_bFinished; });
  if (m_bFinished && !m_bErrorWait) return;
  if (m_pWindow) emit showWindow();
  while (!m_bFinished) m_waitCondition.wait_for(lock, kWaitSlice);
  while (m_bErrorWait) m_waitCondition.wait_for(lock, kWaitSlice);
}

bool HDRProgressThread::ShowedError() const { return m_pWindow && maxLevel() >= kProgressLevelError; }

void HDRProgressThread::Finish() {
  if (!m_bActive || m_bClosed) return;
  m_bClosed = true;
  // An error, or warnings to keep in view, wait for the user.
  bool waits = false;
  if (m_pWindow) {
    // Messages still queued to the window count for its level.
    QCoreApplication::sendPostedEvents(m_pWindow->object(), QEvent::MetaCall);
    const unsigned level = m_pWindow->maxLevel();
    waits =
        level >= unsigned(kProgressLevelError) || (m_bKeepWarnings && level >= unsigned(kProgressLevelWarning));
  }
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bFinished = true;
    m_bErrorWait = waits;
    m_waitCondition.notify_all();
  }
  if (waits) {
    // Outside the lock: the notice is a report that processes events, and
    // the continue button takes the lock.
    m_pWindow->showError();
    while (!wait(50)) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  wait();
  MP_TsanAcquire(this);
}

void HDRProgressThread::continueClicked() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_bErrorWait = false;
  m_waitCondition.notify_all();
}

HDRProgressThread::SStep* HDRProgressThread::findStep(uint32_t stepId) {
  auto* scope = dynamic_cast<HDRProgressThread*>(ActiveProgressScope());
  if (!scope) return nullptr;
  for (SStep& s : scope->m_vSteps)
    if (s.uiStepId == stepId) return &s;
  return nullptr;
}

HDRProgressThread::SStep* HDRProgressThread::addStep(uint32_t stepId) {
  for (SStep& s : m_vSteps)
    if (s.uiStepId == stepId) return &s;
  m_vSteps.push_back({stepId, 0.0f});
  return &m_vSteps.back();
}

void HDRProgressThread::AddStep(uint32_t stepId, bool closeSteps) {
  if (!m_bActive || m_bClosed) return;
  const std::lock_guard<std::mutex> lock(m_stepsMutex);
  if (!m_bStepsClosed) addStep(stepId);
  m_bStepsClosed = closeSteps;
}

void HDRProgressThread::SetTitle(const QString& text) {
  if (!m_bActive) return;
  emit updateWindowTitle(text);
  emit repaintWindow();
}

float HDRProgressThread::overallProgress() const {
  const std::lock_guard<std::mutex> lock(m_stepsMutex);
  return overallProgressLocked();
}

float HDRProgressThread::overallProgressLocked() const {
  float w = 0.0f, s = 0.0f;
  for (const SStep& step : m_vSteps) {
    const float weight = ProgressStepWeight(step.uiStepId);
    w += weight;
    s += weight * step.fValue;
  }
  const int unregistered = m_iExpectedSteps - int(m_vSteps.size());
  if (unregistered > 0) w += float(unregistered);
  return std::clamp(s / std::max(0.001f, w), 0.0f, 1.0f);
}

void HDRProgressThread::Message(const SMessage& message) {
  if (!m_bActive) return;
  float overall = 0.0f;
  bool repaint = false;
  {
    const std::lock_guard<std::mutex> lock(m_stepsMutex);
    SStep* step = nullptr;
    for (SStep& s : m_vSteps)
      if (s.uiStepId == message.uiStepId) step = &s;
    if (!step) return;
    m_iMaxLevel = std::max(m_iMaxLevel, message.iLevel);
    // Values only grow; a text-only report (-1) leaves the value.
    if (message.fValue >= 0.0f && message.fValue >= step->fValue) step->fValue = message.fValue;
    overall = overallProgressLocked();
    if (MP_GetElapsedMs(g_dLastProgressRepaint) >= double(MP_UI_GetProgressBarUpdateDelayTime())) {
      repaint = true;
      g_dLastProgressRepaint = MP_GetTicks();
    }
  }
  emit sendMessage(message, overall);
  if (repaint) emit repaintWindow();
  QCoreApplication::processEvents(MP_UI_GetBatchMode() ? QEventLoop::ExcludeUserInputEvents
                                                       : QEventLoop::AllEvents);
}
