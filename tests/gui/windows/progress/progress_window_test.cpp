// The progress window: its time texts, its log, its placement, that it
// cannot be closed, and a real scope waiting on its continue button.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "kit/gui_services.h"
#include "progress/progress_scope.h"
#include "services/app_services.h"
#include "windows/progress/progress_window.h"
#include "support/fresh_kit_hosts.h"

namespace {

class CMainWindowLink : public testsupport::CFreshMainWindowLink {
 public:
  QWidget* mainWindowWidget() override { return &window; }
  QMainWindow window;
};

// A main window at 100, 100 (801 x 601) the progress windows belong to,
// with no position remembered before or after.
struct SMainWindowAt {
  SMainWindowAt() {
    HDRProgressWindow::resetRememberedPositions();
    main.window.setGeometry(100, 100, 801, 601);
    gui.services.pMainWindow = &main;
  }
  ~SMainWindowAt() { HDRProgressWindow::resetRememberedPositions(); }
  GUI::CScopedGuiServices gui;
  CMainWindowLink main;
};

QColor BlockColour(QTextEdit* log, int block) {
  return log->document()->findBlockByNumber(block).begin().fragment().charFormat().foreground().color();
}

}  // namespace

TEST(ProgressWindow, TimeTexts) {
  struct SCase {
    float fElapsedMs;
    float fFraction;
    const char* elapsed;
    const char* remaining;
  } cases[] = {
      {3723000.0f, 0.25f, "1 Stunde 2 Minuten 3 Sekunden", "3 Stunden 6 Minuten 9 Sekunden"},
      {59000.0f, 0.5f, "0 Minuten 59 Sekunden", "0 Minuten 59 Sekunden"},
      {1000.0f, 0.00005f, "0 Stunden 0 Minuten 1 Sekunde", "wird ermittelt..."},
      {90000000.0f, 0.5f, "1 Tag 1 Stunde 0 Minuten 0 Sekunden", "1 Tag 1 Stunde 0 Minuten 0 Sekunden"},
      {5000.0f, 0.0f, "", ""},
  };
  for (const SCase& c : cases) {
    const SProgressTimes t = FormatProgressTimes(c.fElapsedMs, c.fFraction);
    EXPECT_EQ(t.strElapsed.toStdString(), c.elapsed) << c.fElapsedMs;
    EXPECT_EQ(t.strRemaining.toStdString(), c.remaining) << c.fElapsedMs;
  }
}

TEST(ProgressWindow, LogColoursByLevelAndBarFollowsTheFraction) {
  HDRProgressWindow window;
  window.receiveMessage({1, QStringLiteral("warn"), 1, -1.0f, {}}, 0.0f);
  window.receiveMessage({1, QStringLiteral("err"), 2, -1.0f, {}}, 0.0f);
  window.receiveMessage({1, QStringLiteral("ok"), 3, -1.0f, {}}, 0.0f);
  window.receiveMessage({1, QString(), 0, 0.5f, {}}, 0.256f);
  EXPECT_EQ(window.log()->document()->blockCount(), 3);
  EXPECT_EQ(BlockColour(window.log(), 0), QColor(255, 255, 128));
  EXPECT_EQ(BlockColour(window.log(), 1), QColor(255, 128, 128));
  EXPECT_EQ(BlockColour(window.log(), 2), QColor(128, 255, 128));
  EXPECT_EQ(window.progressBar()->value(), 25);
  EXPECT_EQ(window.maxLevel(), 3u);
  window.receiveMessage({1, QString(), 0, 0.0f, {}}, 0.0f);  // a fraction of 0 leaves the bar
  EXPECT_EQ(window.progressBar()->value(), 25);
  // The batch window's stop button, with the log.
  EXPECT_TRUE(window.log()->isHidden());
  QPushButton* stop = window.showStopButton(true);
  EXPECT_EQ(stop, window.stopButton());
  EXPECT_TRUE(stop->isEnabled());
  EXPECT_FALSE(stop->isHidden());
  EXPECT_FALSE(window.log()->isHidden());
  EXPECT_TRUE(window.continueButton()->isHidden());
}

TEST(ProgressWindow, CannotBeClosedAndRemembersWhereTheUserMovedIt) {
  const SMainWindowAt placed;
  {
    HDRProgressWindow window;
    window.show();
    // Centred before it is shown, when the window system's frame (a few
    // pixels) is not known yet.
    EXPECT_LE((window.geometry().center() - QPoint(500, 400)).manhattanLength(), 6);
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted());
    window.move(40, 50);  // the user moves it
    QCoreApplication::processEvents();
  }
  HDRProgressWindow next;
  next.show();
  EXPECT_EQ(next.frameGeometry().topLeft(), QPoint(40, 50));
}

// A window the window manager framed where the program placed it moved by
// no more than the frame: no place the user chose, so the next window opens
// centred on the main window again.
TEST(ProgressWindow, TheWindowManagersFramingIsNoPlaceTheUserChose) {
  const SMainWindowAt placed;
  QPoint centred;
  {
    HDRProgressWindow window;
    window.show();
    centred = window.frameGeometry().center();
    window.move(window.pos() + QPoint(1, 2));  // the frame put around it
    QCoreApplication::processEvents();
  }
  HDRProgressWindow next;
  next.show();
  EXPECT_LE((next.frameGeometry().center() - centred).manhattanLength(), 1);
}

// A real scope with its window: the closing waits on the continue button
// after an error, and the window shows the notice in the log.
TEST(ProgressWindow, ErrorWaitsForTheContinueButton) {
  CScopedAppServices services;
  services.services.progressWindowFactory = &HDRProgressWindow::create;
  QElapsedTimer t;
  QString log;
  {
    HDRProgressThread scope(1, 0);
    ASSERT_NE(scope.window(), nullptr);
    auto* window = static_cast<HDRProgressWindow*>(scope.window());
    ProgressAddStep(0);
    ProgressSetText(0, QStringLiteral("Datei fehlt"), kProgressLevelError);
    QTimer::singleShot(200, window, [window, &log] {
      log = window->log()->toPlainText();
      EXPECT_TRUE(window->continueButton()->isVisible());
      window->continueButton()->click();
    });
    t.start();
  }
  EXPECT_GE(t.elapsed(), 190);
  EXPECT_TRUE(log.contains(QStringLiteral("Datei fehlt")));
  EXPECT_TRUE(log.contains(QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")));
}
