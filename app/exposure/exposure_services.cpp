#include "exposure/exposure_services.h"

#include <QCoreApplication>

#include "progress/progress.h"

namespace {
bool g_bPreviewMode = false;
bool g_bRealTimeMode = false;
}  // namespace

bool ExposurePreviewMode() { return g_bPreviewMode; }
void SetExposurePreviewMode(bool on) { g_bPreviewMode = on; }
bool ExposureRealTimeMode() { return g_bRealTimeMode; }
void SetExposureRealTimeMode(bool on) { g_bRealTimeMode = on; }

void ExposureReport(int stepId, const QString& text, int level) {
  ProgressSendMessage(stepId, text, level, -1.0f);
}

QString ExposureTr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
