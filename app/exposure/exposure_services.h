#pragma once
// The exposures' runtime flags and report helpers; what the series tells the
// windows (IExposureHost) is the services' (services/exposure_host.h).

#include <QString>

#include "services/exposure_host.h"

// The runtime preview-mode and real-time flags: while the preview mode is on,
// exposure, series and display code works on the preview buffers.
bool ExposurePreviewMode();
void SetExposurePreviewMode(bool on);
bool ExposureRealTimeMode();
void SetExposureRealTimeMode(bool on);

// A text-only progress report (value -1) at a level (0 info, 1 notice,
// 2 error); the text is translated in `context` first.
void ExposureReport(int stepId, const QString& text, int level);
QString ExposureTr(const char* context, const char* text);
