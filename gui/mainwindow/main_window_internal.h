#pragma once
// Helpers shared by the main window's source files.

#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/start_page_controller.h"

// A progress scope of the progress window, closed on every path.
class HDRMainWindow::CProgressScope : public CProgressLinkScope {
 public:
  CProgressScope(HDRMainWindow& window, int steps, unsigned delayMs)
      : CProgressLinkScope(*window.m_pProgress, steps, delayMs) {}
};

// Brackets a post-processing update: the presets dock's preview timer stops
// when the outermost update begins and restarts 20 ms after it ends.
class HDRMainWindow::CNestingGuard {
 public:
  explicit CNestingGuard(HDRMainWindow& window) : m_window(window) {
    if (g_iPostProcessingNesting == 0 && m_window.m_pPresetsDockWidget)
      m_window.m_pPresetsDockWidget->stopPreviewTimer();
    ++g_iPostProcessingNesting;
  }
  ~CNestingGuard() { m_window.releasePostProcessingNesting(); }
  CNestingGuard(const CNestingGuard&) = delete;
  CNestingGuard& operator=(const CNestingGuard&) = delete;

 private:
  HDRMainWindow& m_window;
};
