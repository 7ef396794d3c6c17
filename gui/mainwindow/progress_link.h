#pragma once
// The main window's progress link of the shipped program: every scope the
// window opens is a progress scope (HDRProgressThread) with its own window
// thread and, where the program installed the window factory, its progress
// window; the window's reports go to the active scope.

#include <memory>
#include <vector>

#include "mainwindow/children.h"

class HDRProgressThread;

class CProgressWindowLink : public IProgressLink {
 public:
  CProgressWindowLink();
  ~CProgressWindowLink() override;
  CProgressWindowLink(const CProgressWindowLink&) = delete;
  CProgressWindowLink& operator=(const CProgressWindowLink&) = delete;

  // A scope opened inside another one stays inert: its reports reach the
  // outer scope, which keeps its window.
  void open(int expectedSteps, unsigned delayMs) override;
  void addStep(int stepId, bool close) override;
  void setText(int stepId, const QString& text, int level) override;
  void setTitle(const QString& title) override;
  void setValue(int stepId, float value) override;
  void close() override;
  void finish() override;
  bool isActive() const override;
  bool errorReported() const override { return m_bErrorReported; }
  void keepWarningsInView() override;

 private:
  std::vector<std::unique_ptr<HDRProgressThread>> m_vScopes;
  bool m_bErrorReported = false;
};
