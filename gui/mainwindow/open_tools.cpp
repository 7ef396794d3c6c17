#include "mainwindow/open_tools.h"

#include "core/parameters.h"
#include "mainwindow/image_stacking.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/workspace.h"
#include "series/open_request.h"
#include "windows/common/window_views.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/rawdevelopment/rawdevelopment.h"

void COpenTools::syncOperatorDock() { m_ws.views().operatorDock->syncFromRawDevelopmentWindow(); }

IRawDevelopmentWindow* COpenTools::rawDevelopmentWindow() { return m_ws.views().rawDevelopment; }

SSeriesCalculation COpenTools::seriesCalculation() const {
  return m_ws.stages().postProcessing.calculationValues();
}

void COpenTools::runRawDevelopment() {
  IRawDevelopmentWindow* window = m_ws.views().rawDevelopment;
  window->Show();
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("rawDevelopment: %1").arg(window->isConfirmed() ? 1 : 0));
}

QString COpenTools::runImageStacking() {
  return RunImageStacking({m_ws.window(), m_ws.dialogs(), m_ws.stages().display, m_ws.stages().postProcessing,
                           m_ws.exportController()},
                          m_ws.views().options, m_ws.progress(), m_ws.dialogs().openFilter(false));
}

IBatchWindow* COpenTools::batchWindow() { return m_ws.views().batch; }
