// The options' view-gamma switch (key "gamma/view"; its group stays hidden
// in the options window, so the options file sets it) reaches the exposure
// display. Session 1, switch off: started on a photo, the user shows the
// exposure stage from the tool bar. Session 2, switch on: the same steps
// show the exposure display drawn through the view curve, darker.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <cstdlib>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"
#include "windows/preview/image_preview.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("ramp.jpg")); }
QString PlainGrey() { return Work(QStringLiteral("plain_grey.txt")); }

QStringList Arguments(int session) {
  if (session == 1) {
    QImage photo(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(20 + x * 200 / 599, 40 + y / 3, 90));
    Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  }
  QSettings options(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat);
  options.setValue(QStringLiteral("gamma/view"), session == 2);
  options.sync();
  return {Photo()};
}

// The picture the preview shows.
QImage Shown(HDRMainWindow& w) { return winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage(); }

// Mean grey of the picture.
double MeanGrey(const QImage& image) {
  if (image.isNull()) return -1.0;
  double sum = 0.0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) sum += qGray(image.pixel(x, y));
  return sum / (double((image.height() + 1) / 2) * double((image.width() + 1) / 2));
}

void Drive(HDRMainWindow& w, CUser&, int session) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!WaitFor([&] { return winlookup::Action(w, "editExposureLatitudeAct")->isEnabled(); },
               QStringLiteral("the exposure stage can be chosen"), 20000))
    return;
  ClickToolButton(w, "editExposureLatitudeAct");
  if (!WaitFor([&] { return winlookup::Action(w, "editExposureLatitudeAct")->isChecked() && !Shown(w).isNull(); },
               QStringLiteral("the exposure stage shows its display"), 20000))
    return;
  // The display may still be drawn anew: measured once the screen holds it.
  SettledPreview(winlookup::Preview(w));
  const double grey = MeanGrey(Shown(w));
  Shot(session == 1 ? QStringLiteral("exposure_plain") : QStringLiteral("exposure_view_gamma"));
  QFile file(PlainGrey());
  if (session == 1) {
    if (Check(file.open(QIODevice::WriteOnly), QStringLiteral("the grey could not be kept")))
      file.write(QByteArray::number(grey));
    return;
  }
  if (!Check(file.open(QIODevice::ReadOnly), QStringLiteral("the first session kept no grey"))) return;
  const double plain = file.readAll().toDouble();
  Check(grey < plain - 8.0,
        QStringLiteral("with the view gamma the exposure display reads grey %1, without %2").arg(grey).arg(plain));
}

// CTest: Program.TheViewGammaSwitchChangesTheExposureDisplay view_gamma SESSIONS 2
VEXO_USER_PATH({QStringLiteral("view_gamma"), &Arguments, &Drive, nullptr});

}  // namespace
