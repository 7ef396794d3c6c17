#pragma once
// The small always-on-top window of an active progress scope: the overall
// fraction, the elapsed and the estimated remaining time, a wait icon and,
// on demand, a coloured message log with a continue button (after errors)
// or a stop button (batch processing). Where the user last moved a progress
// window is remembered for the rest of the run. Escape in the window while
// the engine calculates cancels the calculation.
//
// Object names: the window "progress_window"; its bar "progress_bar", log
// "progress_log", time labels "progress_elapsed" and "progress_remaining",
// wait icon "progress_wait", buttons "progress_continue" and "progress_stop".

#include <QRect>
#include <QString>
#include <QWidget>

#include "progress/progress_scope.h"

class QLabel;
class QProgressBar;
class QTextEdit;
class QPushButton;

namespace GUI {
class CPushButton;
}

// The two time texts of a progress window for `elapsedMs` at `fraction`
// done (both empty at 0 or less).
struct SProgressTimes {
  QString strElapsed;
  QString strRemaining;
};
SProgressTimes FormatProgressTimes(float elapsedMs, float fraction);

class HDRProgressWindow : public QWidget, public IProgressWindow {
  Q_OBJECT

 public:
  HDRProgressWindow();
  ~HDRProgressWindow() override;

  // The factory the progress scopes use (installed by the program's start).
  static IProgressWindow* create(const QString& title);
  // The options window's "Bildnummer und FPS anzeigen".
  static void setShowFrameRate(bool show);
  // Forgets the remembered positions (a fresh run).
  static void resetRememberedPositions();

  void restorePosition();
  void showError() override;
  // Shows the stop button and, when asked, the log; the caller connects the
  // button's clicked().
  QPushButton* showStopButton(bool showLog);

  void setBaseTitle(const QString& title) { m_strTitle = title; }
  unsigned maxLevel() const override { return m_uiMaxLevel; }
  float progress() const { return m_fProgress; }

  // IProgressWindow.
  void attach(HDRProgressThread* scope) override;
  QObject* object() override { return this; }

  QTextEdit* log() const { return m_pLog; }
  QProgressBar* progressBar() const { return m_pProgressBar; }
  QLabel* elapsedLabel() const { return m_pElapsedLabel; }
  QLabel* remainingLabel() const { return m_pRemainingLabel; }
  QPushButton* continueButton() const;
  QPushButton* stopButton() const;

 public slots:
  void receiveMessage(const SMessage& message, f32 overallProgress);
  void updateWindowTitle(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape while the engine calculates: the engine's cancel request.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void updateTimeTexts();

  QTextEdit* m_pLog = nullptr;
  QProgressBar* m_pProgressBar = nullptr;
  QLabel* m_pElapsedCaption = nullptr;
  QLabel* m_pElapsedLabel = nullptr;
  QLabel* m_pRemainingCaption = nullptr;
  QLabel* m_pRemainingLabel = nullptr;
  double m_dStart = 0.0;
  QLabel* m_pWaitIcon = nullptr;
  GUI::CPushButton* m_pContinueButton = nullptr;
  GUI::CPushButton* m_pStopButton = nullptr;
  unsigned m_uiMaxLevel = 0;
  QString m_strTitle;
  float m_fProgress = 0.0f;
};
