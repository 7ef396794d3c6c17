#include "mainwindow/progress_link.h"

#include "progress/progress.h"
#include "progress/progress_scope.h"

CProgressWindowLink::CProgressWindowLink() = default;

// Scopes still open close innermost first.
CProgressWindowLink::~CProgressWindowLink() {
  while (!m_vScopes.empty()) m_vScopes.pop_back();
}

void CProgressWindowLink::open(int expectedSteps, unsigned delayMs) {
  m_vScopes.push_back(std::make_unique<HDRProgressThread>(expectedSteps, delayMs));
}

void CProgressWindowLink::addStep(int stepId, bool close) {
  if (stepId >= 0) ProgressAddStep(uint32_t(stepId), close);
}

void CProgressWindowLink::setText(int stepId, const QString& text, int level) {
  ProgressSetText(stepId, text, level);
}

void CProgressWindowLink::setTitle(const QString& title) { ProgressSetTitle(title); }

void CProgressWindowLink::setValue(int stepId, float value) { ProgressSetValue(stepId, value); }

void CProgressWindowLink::close() {
  if (m_vScopes.empty()) return;
  // The scope whose window shows this scope's errors: itself, or for an
  // inert inner scope the active one around it.
  const HDRProgressThread* scope = m_vScopes.back().get();
  const IProgressScope* shown = scope->isActive() ? scope : ActiveProgressScope();
  m_bErrorReported = shown && shown->ShowedError();
  m_vScopes.pop_back();
}

void CProgressWindowLink::finish() { ProgressFinish(); }

void CProgressWindowLink::keepWarningsInView() {
  if (m_vScopes.empty()) return;
  // The scope whose window shows this scope's reports (see close).
  HDRProgressThread* own = m_vScopes.back().get();
  IProgressScope* scope = own->isActive() ? own : ActiveProgressScope();
  if (scope) scope->KeepWarningsInView();
}

bool CProgressWindowLink::isActive() const { return ActiveProgressScope() != nullptr; }
