#pragma once
// A progress scope of a progress link, closed on every path.

#include "mainwindow/children.h"

class CProgressLinkScope {
 public:
  CProgressLinkScope(IProgressLink& progress, int steps, unsigned delayMs) : m_progress(progress) {
    m_progress.open(steps, delayMs);
  }
  ~CProgressLinkScope() { m_progress.close(); }
  CProgressLinkScope(const CProgressLinkScope&) = delete;
  CProgressLinkScope& operator=(const CProgressLinkScope&) = delete;
  IProgressLink& progress() { return m_progress; }

 private:
  IProgressLink& m_progress;
};
