#pragma once
// Progress of the program: the engine, the pipeline and the windows report
// step values and texts to the one active progress scope. A long operation
// opens a scope (HDRProgressThread, progress_scope.h), registers its steps,
// reports and closes the scope; tests install a scope of their own.

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <functional>

#include "core/tsan_annotations.h"

// The program's 32-bit float of signal signatures.
using f32 = float;

// Message levels.
inline constexpr int kProgressLevelNormal = 0;
inline constexpr int kProgressLevelWarning = 1;
inline constexpr int kProgressLevelError = 2;

// One progress message: a step's new value (0..1, or -1 for a text-only
// report), with an optional text of a level.
struct SMessage {
  uint32_t uiStepId = 0;
  QString strText;
  int iLevel = kProgressLevelNormal;
  float fValue = 0.0f;
  // Last: a worker's queued message reaches the window as a copy Qt makes
  // and passes through its event queue, out of ThreadSanitizer's sight.
  STsanCopyHandOver tsanHandOver;
};
Q_DECLARE_METATYPE(SMessage)

// The active scope as the report functions see it.
class IProgressScope {
 public:
  virtual ~IProgressScope() = default;
  // Receives every message that passed the filters while the scope is
  // active; it may process pending events (which keeps the GUI responsive).
  virtual void Message(const SMessage& message) = 0;
  // Registers a step (ProgressAddStep), the window title (ProgressSetTitle)
  // and closes the scope early (ProgressFinish).
  virtual void AddStep(uint32_t stepId, bool closeSteps) = 0;
  virtual void SetTitle(const QString& text) = 0;
  virtual void Finish() = 0;
  // True when the scope's window showed the user an error in its log.
  virtual bool ShowedError() const = 0;
  // Warnings the user must read (what a save left out): when the scope
  // closes after one, its window waits for "Continue" as after an error.
  virtual void KeepWarningsInView() = 0;
};

// The active scope (null: none), kept in the app layer's service context.
// Only one scope is active at a time.
void SetActiveProgressScope(IProgressScope* scope);
IProgressScope* ActiveProgressScope();

// The options window's progress-bar setting: its combo-box index 0..3, or
// one of the two states before the box exists.
inline constexpr int kProgressModeNoOptionsWindow = -2;  // the opener's delay applies
inline constexpr int kProgressModeNoComboBox = -1;       // the window exists, its box not yet
inline constexpr int kProgressModeNever = 0;
inline constexpr int kProgressModeHalfSecond = 1;
inline constexpr int kProgressModeOneSecond = 2;
inline constexpr int kProgressModeAlways = 3;
void SetProgressMode(int mode);
int ProgressMode();
// False in mode 0: then every report function does nothing.
bool ProgressGateOpen();
// The show delay a scope opened with `requestedMs` uses in `mode`.
unsigned ProgressShowDelay(int mode, unsigned requestedMs);

// The weight of a step id in the overall fraction.
float ProgressStepWeight(uint32_t stepId);

// Registers a step with the active scope unless its step list is closed;
// afterwards the list is closed when `closeSteps` is set.
void ProgressAddStep(uint32_t stepId, bool closeSteps = false);
// The window shows its base title, a blank and `text`.
void ProgressSetTitle(const QString& text);
// Hands one message to the active scope; while the engine keeps buffers
// only step ids 39..43 pass.
void ProgressSendMessage(int stepId, const QString& text, int level, float value);
// While set on a thread, each report of that thread (step, title, message)
// is handed to `hold` as a step that makes it, to be run later on that
// thread in the order given (with the hold cleared); empty clears it. A run
// that lets a file be written beside its next item keeps its log in order.
void SetProgressHold(std::function<void(std::function<void()>)> hold);
// A text-only report (value -1).
void ProgressSetText(int stepId, const QString& text, int level = kProgressLevelNormal);
// A value-only report.
void ProgressSetValue(int stepId, float value);
// Closes the active scope early; its object stays until its owner ends it.
void ProgressFinish();

// Forwards the engine's reports (its ProgressUpdate, which records the
// engine value in every mode) to the active scope. Start-up installs it.
void InstallEngineProgressSink();
