// Started on a photo, the user clicks the enlargement panel's button that
// loads a training image: the program's image dialog ("Bilder auswählen")
// opens, the user types the name of a red photo, and the first training
// slot shows its name and a red thumbnail.
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "postprocessing/sr_panel.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("landscape.jpg")); }
QString Training() { return Work(QStringLiteral("red_training.png")); }

QStringList Arguments(int) {
  QImage photo(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(40 + x / 4, 80 + y / 4, 140));
  QImage training(200, 150, QImage::Format_RGB32);
  training.fill(qRgb(220, 30, 30));
  Check(photo.save(Photo(), "JPG", 95) && training.save(Training(), "PNG"),
        QStringLiteral("the photos could not be written"));
  return {Photo()};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  auto* panel = w.findChild<CSRPanel*>();
  if (!Check(panel != nullptr, QStringLiteral("no enlargement panel"))) return;
  const QString title = QCoreApplication::translate("HDRMainWindow", "Bilder auswählen");
  user.expect(QStringLiteral("the image dialog"), [title](QWidget* modal) {
    Check(modal->windowTitle() == title,
          QStringLiteral("the training image is asked in \"%1\", not in the image dialog \"%2\"")
              .arg(modal->windowTitle(), title));
    TypeFileName(Training())(modal);
  });
  ClickInScrollArea(panel->m_pSRLoadTrainImageButton);
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("the image dialog opens and closes"), 30000)) return;
  QLabel* thumbnail = panel->m_pSRTrainImageLabel[0];
  if (!WaitFor(
          [&] { return panel->m_pSRTrainImageNameEdit[0]->text() == Training() && !thumbnail->pixmap().isNull(); },
          QStringLiteral("the first slot takes the training image"), 20000))
    return;
  // The screen shows the thumbnail once it is painted; the check below reads it.
  (void)QTest::qWaitFor(
      [&] {
        const QImage grab = GrabShown(thumbnail);
        const QRgb c = grab.isNull() ? 0 : grab.pixel(grab.width() / 2, grab.height() / 2);
        return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
      },
      20000);
  Shot(QStringLiteral("training_image_loaded"));
  const QImage shown = GrabShown(thumbnail);
  const QRgb centre = shown.isNull() ? 0 : shown.pixel(shown.width() / 2, shown.height() / 2);
  Check(qRed(centre) > 180 && qGreen(centre) < 80 && qBlue(centre) < 80,
        QStringLiteral("the thumbnail's centre is %1,%2,%3, not the photo's red")
            .arg(qRed(centre))
            .arg(qGreen(centre))
            .arg(qBlue(centre)));
  Check(panel->m_pSRClearAllTrainImageButton->isEnabled(), QStringLiteral("the clear-all button stays disabled"));
}

// CTest: Program.ATrainingImageComesThroughTheImageDialogIntoTheEnlargementPanel training_images
VEXO_USER_PATH({QStringLiteral("training_images"), &Arguments, &Drive, nullptr});

}  // namespace
