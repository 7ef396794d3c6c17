#pragma once
// Progress messages of the program: the engine, the pipeline and the windows
// report step values to the one active progress scope (the progress window
// opens a scope with its expected steps, the callers report into it).

#include <QString>

// One progress message: a step's value, with an optional text and count.
struct SMessage {
  int iStepId = 0;
  QString strText;
  int iCount = 0;
  float fValue = 0.0f;
};

class IProgressScope {
 public:
  virtual ~IProgressScope() = default;
  // Receives every message while the scope is active; it may process
  // pending events of the GUI (which is how the window stays responsive).
  virtual void Message(const SMessage& message) = 0;
};

// The active scope (null: none), kept in the app layer's service context.
// Only one scope is active at a time.
void SetActiveProgressScope(IProgressScope* scope);
IProgressScope* ActiveProgressScope();

// The options window's progress-bar setting: false when it is at its first
// entry (progress display off). On until the options window says otherwise.
void SetProgressDisplayEnabled(bool enabled);
bool IsProgressDisplayEnabled();

// Sends one message to the active scope; nothing without a scope, and while
// the engine keeps buffers only step ids 39..43 pass.
void ProgressSendMessage(int stepId, const QString& text, int count, float value);
// Reports one step's value (empty text, count 0); additionally nothing while
// the progress display is off.
void ProgressSetValue(int stepId, float value);

// Forwards the engine's operator progress (ProgressUpdate) to the active
// scope as step values. Start-up installs it once.
void InstallEngineProgressSink();
