// The sequence player on the program as shipped. A second start of the
// program hands the running one three frames of a sequence, which it opens
// as its series; the user continues past the progress window's report; the
// player's action (in no menu) is triggered on the running program. The
// main window's series holds one exposure (a second file of a sequence is
// refused with "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
// so the player stays in its idle state: it opens with the speed range of a
// single frame, Play renders nothing and moves nothing, the frame view keeps
// no picture, and Schließen returns to the main window, whose photo is
// unchanged.
#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "kit/pushbutton.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "windows/sequence/sequence_player.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 640, kH = 420;

QString Frame(int i) { return Work(QStringLiteral("frame_%1.jpg").arg(i)); }

QStringList WriteFrames() {
  QStringList frames;
  for (int i = 1; i <= 3; ++i) {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) image.setPixel(x, y, qRgb((x + 60 * i) % 256, (y * 255) / kH, 40 * i));
    Check(image.save(Frame(i), "JPG", 92), QStringLiteral("could not write ") + Frame(i));
    frames << Frame(i);
  }
  return frames;
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  // After the load the program tells that the other frames were not taken.
  const QString full =
      QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
  user.expect(QStringLiteral("series full information"), [full](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    Check(box && box->text() == full, QStringLiteral("information: ") + (box ? box->text() : QString()));
    QAbstractButton* ok = box && !box->buttons().isEmpty() ? box->buttons().front() : nullptr;
    if (Check(ok != nullptr, QStringLiteral("the information has no button"))) Click(ok);
    else modal->close();
  });
  // What the single-instance link delivers when the program is started again
  // on three files.
  const QStringList frames = WriteFrames();
  ProgramCalls(&w, "receiveMessages", &frames);
  // The refused frames are reported; the user continues. The load waits in
  // the progress window's own loop (the watch).
  const CProgressReportWatch report;
  if (!WaitFor([&] { return report.continued() && SeriesOpen(w); }, QStringLiteral("the sequence opens"))) return;
  Check(report.log().contains(full), QStringLiteral("the log does not tell the series is full: ") + report.log());
  Shot(QStringLiteral("sequence_opened"));
  ISeriesLink* series = w.workspace().series();
  Check(series->exposureCount() == 1 && series->exposure(0)->GetFileName() == QStringLiteral("frame_1.jpg"),
        QStringLiteral("the series holds %1 exposures, the first %2")
            .arg(series->exposureCount())
            .arg(series->exposureCount() > 0 ? series->exposure(0)->GetFileName() : QString()));
  Check(!winlookup::Action(w, "sequencePlayerAct")->isEnabled(), QStringLiteral("the player's action is enabled"));

  user.expect(QStringLiteral("sequence player"), [&](QWidget* modal) {
    auto* player = qobject_cast<CSequencePlayer*>(modal);
    if (!Check(player != nullptr,
               QStringLiteral("the sequence player expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    WaitShown(player);
    Check(player->windowTitle() == QCoreApplication::translate("CSequencePlayer", "Sequence Player"),
          QStringLiteral("title ") + player->windowTitle());
    Check(player->frameCount() == 1, QStringLiteral("%1 frames").arg(player->frameCount()));
    // The window takes 80 % of the screen, whatever its contents ask. On a
    // loaded machine the window manager may apply that size after the window
    // first shows, so the check waits for it.
    const QRect screen = player->screen()->geometry();
    const QSize wanted(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
    if (!QTest::qWaitFor([&] { return player->size() == wanted; }, 10000))
      Check(false, QStringLiteral("the player is %1 x %2").arg(player->width()).arg(player->height()));
    Check(player->m_state.fMinSpeed == 0.2f && player->m_state.fMaxSpeed == 500.0f && !player->m_state.bPlaying,
          QStringLiteral("the idle state of a single frame is not set"));
    Check(player->m_timer.isActive(), QStringLiteral("the timer does not run while the player shows"));
    Shot(QStringLiteral("player_opened"));
    const float position = player->m_state.fPosition;
    Click(player->m_pPlayButton);
    // A fixed wait: the checks below are that no frame is played in it.
    QTest::qWait(600);
    Shot(QStringLiteral("player_play_pressed"));
    Check(player->m_iFrameRenders == 0 && player->m_pImageLabel->pixmap().isNull(),
          QStringLiteral("a single frame was rendered as a sequence"));
    Check(player->m_state.fPosition == position, QStringLiteral("the position moved without a second frame"));
    Click(player->m_pCloseButton);
  });
  // The action is in no menu and stays disabled; the program's run behind it.
  ProgramCalls(&w, "runToolWindow", QStringLiteral("sequence_player_window"));
  WaitFor([&] { return user.done(); }, QStringLiteral("the player opens"), 30000);
  user.checkDone(QStringLiteral("the sequence player"));
  if (!WaitFor([] { return VisibleTopLevel("CSequencePlayer") == nullptr; }, QStringLiteral("the player closes"),
               10000))
    return;
  Check(SeriesOpen(w) && w.workspace().series()->exposureCount() == 1,
        QStringLiteral("the series changed behind the player"));
  Shot(QStringLiteral("player_closed"));
}

// CTest: ShippedWindow.SequencePlayerStaysIdleOnTheSingleExposureOfAnOpenedSequence sequence_player
VEXO_SHIPPED_WINDOW({QStringLiteral("sequence_player"), nullptr, &Drive, nullptr});

}  // namespace
