#pragma once
// Progress as the engine reports it. The application installs a sink that
// forwards step values to its active progress scope.

// The progress triple: written by the name dispatcher before it calls a
// driver, read by the drivers.
extern int g_iProgressStepId;   // negative: record the engine value only
extern float g_fProgressBase;   // progress value at the start of the operator
extern float g_fProgressScale;  // part of the progress range the operator covers

// Records `value` as the engine progress (never lowered), then, for a step id
// of 0 or more, passes it to the installed sink.
void ProgressUpdate(int stepId, float value);

using MP_ProgressSink = void (*)(int stepId, float value);
void MP_SetProgressSink(MP_ProgressSink sink);

// The engine progress value 0..1: a setter clamps and never lowers it until
// it is reset.
void MP_UI_SetProgress(float value);
float MP_UI_GetProgress();
void MP_UI_ResetProgress();
