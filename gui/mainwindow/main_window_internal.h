#pragma once
// Helpers shared by the main window's source files.

#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/start_page_controller.h"

// A progress scope of the progress window, closed on every path.
class HDRMainWindow::CProgressScope : public CProgressLinkScope {
 public:
  CProgressScope(HDRMainWindow& window, int steps, unsigned delayMs)
      : CProgressLinkScope(*window.m_pProgress, steps, delayMs) {}
};
