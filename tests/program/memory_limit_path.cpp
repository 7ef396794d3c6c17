// A start under an address-space limit that holds the window but not a
// 24-megapixel photo, named on the command line: the program refuses the
// photo for want of memory (the progress window says so and waits for
// Continue) instead of ending, and stays usable: a small photo opens from
// Datei › open afterwards and the program quits through its menu.
//
// The limit is set in the driver's process before the program's entry runs,
// as a shell's limit would hold it: what the process maps at that moment and
// 1.5 GB more. The idle window takes some hundred MB of that, the photo's
// open more than a GB.
//
// The start's load runs inside the window's construction, before the driver
// takes over: a watch that starts with the application object answers it.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

QString NotEnoughMemory() {
  return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

struct SStartAnswers {
  bool continued = false;
  QString log;
  QString unexpected;
};
SStartAnswers g_answers;

// Answers the progress window's Continue once, keeping what its log showed;
// any other modal window is noted and closed.
void WatchTheStart() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    if (QWidget* progress = VisibleTopLevel("HDRProgressWindow")) {
      auto* proceed = progress->findChild<QPushButton*>(QStringLiteral("progress_continue"));
      if (proceed && proceed->isVisible() && proceed->isEnabled()) {
        if (auto* log = progress->findChild<QTextEdit*>(QStringLiteral("progress_log")))
          g_answers.log = log->toPlainText();
        g_answers.continued = true;
        Shot(QStringLiteral("start_refused"));
        Click(proceed);
        return;
      }
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->inherits("HDRProgressWindow")) {
      HDRMainWindow* w = MainWindow();
      if (w && w->isVisible() && g_answers.continued) poll->deleteLater();
      return;
    }
    g_answers.unexpected +=
        QStringLiteral("%1 \"%2\"; ").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
    modal->close();
  });
  poll->start(100);
}

uint64_t AddressSpaceInUse() {
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return uint64_t(pages) * uint64_t(::sysconf(_SC_PAGESIZE));
}

QStringList Arguments(int) {
  const QString big = Work(QStringLiteral("photo24.jpg"));
  {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x * 255 / 5999, y * 255 / 3999, 120);
    }
    Check(image.save(big, "JPG", 85), QStringLiteral("could not write ") + big);
  }
  QImage small(480, 320, QImage::Format_RGB32);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) small.setPixel(x, y, qRgb(x * 255 / 479, 100, 100));
  Check(small.save(Work(QStringLiteral("small.jpg")), "JPG", 92), QStringLiteral("could not write small.jpg"));

  const uint64_t inUse = AddressSpaceInUse();
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = rlim_t(inUse + (uint64_t(1536) << 20));
  Check(inUse > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0, QStringLiteral("the address-space limit was not set"));
  std::printf("address space at the start %llu MB, limit %llu MB\n", static_cast<unsigned long long>(inUse >> 20),
              static_cast<unsigned long long>(uint64_t(limit.rlim_cur) >> 20));
  qAddPreRoutine(&WatchTheStart);
  return {big};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  WaitFor([] { return g_answers.continued; }, QStringLiteral("the start reports the refused photo"), 60000);
  Check(g_answers.log.contains(QStringLiteral("photo24.jpg: ") + NotEnoughMemory()),
        QStringLiteral("the progress window showed: ") + g_answers.log);
  Check(g_answers.unexpected.isEmpty(), QStringLiteral("unexpected at the start: ") + g_answers.unexpected);
  Check(!SeriesOpen(w), QStringLiteral("the refused photo was opened"));
  Shot(QStringLiteral("window_after_refusal"));

  // The window is still usable: a small photo opens from the menu.
  if (!OpenThroughMenu(w, user, Work(QStringLiteral("small.jpg")))) return;
  Check(w.workspace().series()->exposureCount() == 1 && w.workspace().series()->width() == 480 &&
            w.workspace().series()->height() == 320,
        QStringLiteral("the series holds %1 exposures of %2 x %3")
            .arg(w.workspace().series()->exposureCount())
            .arg(w.workspace().series()->width())
            .arg(w.workspace().series()->height()));
  Shot(QStringLiteral("small_opened"));
}

// CTest: Program.APhotoTheAddressSpaceLimitCannotHoldIsRefusedAndTheWindowStaysUsable memory_limit ENV
// CTest+ VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("memory_limit"), &Arguments, &Drive, nullptr});

}  // namespace
