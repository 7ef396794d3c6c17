// A start that names more photos than the window's series takes: the
// program opens the first, the progress window reports the others as not
// loaded (the user continues) and a message tells that the maximum is
// reached (the user answers it). The refusal leaves nothing behind: the
// next Datei › open of a single photo (after the question whether to
// discard the open one) opens it at once, with no second refusal, and the
// preview shows it.
//
// The start's load runs inside the window's construction, before the window
// shows and so before the driver takes over: what it shows is answered by a
// watch that starts with the application object.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/mainwindow/window_lookup.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "windows/preview/image_preview.h"

namespace {

using namespace userpath;

QString Full() {
  return QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
}

// What the start showed and the user answered.
struct SStartAnswers {
  bool continued = false;
  int fullMessages = 0;
  QString unexpected;
};
SStartAnswers g_answers;

// Answers the progress window's Continue and the message that the series is
// full, as often as they come while the program starts; any other modal
// window is noted and closed.
void WatchTheStart() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    if (QWidget* progress = VisibleTopLevel("HDRProgressWindow")) {
      auto* proceed = progress->findChild<QPushButton*>(QStringLiteral("progress_continue"));
      if (proceed && proceed->isVisible() && proceed->isEnabled()) {
        g_answers.continued = true;
        Shot(QStringLiteral("start_reported"));
        Click(proceed);
        return;
      }
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->inherits("HDRProgressWindow")) {
      HDRMainWindow* w = MainWindow();
      if (w && w->isVisible() && g_answers.fullMessages > 0) poll->deleteLater();
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->text() == Full()) {
      ++g_answers.fullMessages;
      Shot(QStringLiteral("start_full_message"));
      QAbstractButton* ok = box->buttons().isEmpty() ? nullptr : box->buttons().front();
      if (ok) Click(ok);
      else box->close();
      return;
    }
    g_answers.unexpected +=
        QStringLiteral("%1 \"%2\"; ")
            .arg(QLatin1String(modal->metaObject()->className()), box ? box->text() : modal->windowTitle());
    modal->close();
  });
  poll->start(100);
}

// Three plain photos the start names, and a fourth (a gradient, red growing
// to the right) that the menu opens afterwards.
QImage Plain(QRgb colour) {
  QImage image(480, 320, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QStringList Arguments(int) {
  const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
  const QRgb colours[] = {qRgb(40, 60, 200), qRgb(40, 180, 60), qRgb(90, 90, 90)};
  QStringList paths;
  for (int i = 0; i < 3; ++i) {
    paths << Work(names[i]);
    Check(Plain(colours[i]).save(paths.back(), "JPG", 92), QStringLiteral("could not write ") + paths.back());
  }
  QImage gradient(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < gradient.height(); ++y)
    for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 255 / 599, 100, 100));
  Check(gradient.save(Work(QStringLiteral("single.jpg")), "JPG", 92),
        QStringLiteral("could not write single.jpg"));
  qAddPreRoutine(&WatchTheStart);
  return paths;
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  WaitFor([] { return g_answers.continued && g_answers.fullMessages > 0; },
          QStringLiteral("the start reports the photos it did not take"), 30000);
  Check(g_answers.continued, QStringLiteral("the progress window did not wait for Continue"));
  Check(g_answers.fullMessages == 1,
        QStringLiteral("the start said %1 times that the series is full").arg(g_answers.fullMessages));
  Check(g_answers.unexpected.isEmpty(), QStringLiteral("unexpected at the start: ") + g_answers.unexpected);
  if (!Check(MasterName(w) == QLatin1String("a.jpg") && w.workspace().series()->exposureCount() == 1,
             QStringLiteral("the start opened %1").arg(MasterName(w))))
    return;
  Shot(QStringLiteral("first_opened"));

  // The photo of the start is only opened, no change of it to lose: another
  // replaces it without the discard question. That question, or a second
  // refusal, would come as a modal window no step expects.
  const QString single = Work(QStringLiteral("single.jpg"));
  if (!OpenThroughMenu(w, user, single)) return;
  Check(w.workspace().series()->exposureCount() == 1 && w.workspace().series()->width() == 600 &&
            w.workspace().series()->height() == 400,
        QStringLiteral("the series holds %1 exposures of %2 x %3")
            .arg(w.workspace().series()->exposureCount())
            .arg(w.workspace().series()->width())
            .arg(w.workspace().series()->height()));
  // The preview shows the gradient: red grows from its left to its right.
  QLabel* preview = winlookup::Preview(w)->m_pPreviewLabel;
  QString seen;
  const bool shown = WaitFor(
      [&] {
        const QImage grab = GrabShown(preview);
        const QRect picture = grab.isNull() ? QRect() : PictureIn(grab);
        if (picture.width() < 100 || picture.height() < 60) return false;
        const int y = picture.center().y();
        const int left = qRed(grab.pixel(picture.left() + picture.width() / 10, y));
        const int right = qRed(grab.pixel(picture.right() - picture.width() / 10, y));
        seen = QStringLiteral("%1 x %2, red %3 .. %4")
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(left)
                   .arg(right);
        return right > left + 120;
      },
      QStringLiteral("the preview shows the opened photo"), 30000);
  if (!shown) Fail(QStringLiteral("the preview shows ") + seen);
  Shot(QStringLiteral("single_opened"));
}

// CTest: Program.AStartRefusingPhotosLeavesTheNextOpenFromTheMenuUntouched refused_start ENV VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("refused_start"), &Arguments, &Drive, nullptr});

}  // namespace
