#include "mainwindow/open_tools.h"

#include "core/parameters.h"
#include "mainwindow/image_stacking.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/display_stage.h"
#include "series/open_request.h"
#include "windows/common/window_views.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/rawdevelopment/rawdevelopment.h"

void COpenTools::syncOperatorDock() { m_peers->operatorDock.syncFromRawDevelopmentWindow(); }

IRawDevelopmentWindow* COpenTools::rawDevelopmentWindow() { return m_peers->rawDevelopment; }

SSeriesCalculation COpenTools::seriesCalculation() const { return m_peers->postProcessing.calculationValues(); }

void COpenTools::runRawDevelopment() {
  IRawDevelopmentWindow* window = m_peers->rawDevelopment;
  if (!window) return;
  window->Show();
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("rawDevelopment: %1").arg(window->isConfirmed() ? 1 : 0));
}

QString COpenTools::runImageStacking() {
  return RunImageStacking({m_p.window, m_p.dialogs, m_peers->display, m_peers->postProcessing, m_peers->exports},
                          m_peers->options, m_p.progress, m_p.dialogs.openFilter(false));
}

IBatchWindow* COpenTools::batchWindow() { return m_peers->batch; }
