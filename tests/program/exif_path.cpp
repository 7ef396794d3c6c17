// Started on a camera's JPEG, the user opens Ansicht › "Exif": the EXIF dock
// comes up and shows the camera and the exposure of the photo; the same
// entry closes it again.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>

#include "kit/collapsible.h"
#include "windows/exif/exif_dock.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("camera.jpg")); }

QStringList Arguments(int) {
  QImage image(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 140));
  Check(testsupport::WriteCameraJpeg(image, Photo(), 90) &&
            QProcess::execute(QStringLiteral("exiftool"),
                              {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                               QStringLiteral("-FNumber=2.8"), Photo()}) == 0,
        QStringLiteral("the camera photo could not be written"));
  return {Photo()};
}

void Drive(HDRMainWindow& w, CUser&, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  auto* dock = w.findChild<HDRExifDockwidget*>(QStringLiteral("m_pExifDock"));
  if (!Check(dock != nullptr, QStringLiteral("the program has no EXIF dock"))) return;
  Check(!dock->isVisible(), QStringLiteral("the EXIF dock is open before it was asked for"));

  ClickMenu(w, "showExifAct");
  if (!WaitFor([&] { return dock->isVisible(); }, QStringLiteral("the EXIF dock opens"))) return;
  if (!WaitFor([&] { return OnScreen(dock->window()); }, QStringLiteral("the EXIF dock shows"), 30000)) return;
  Shot(QStringLiteral("exif_dock"));
  Check(dock->windowTitle().endsWith(QLatin1String("camera.jpg")),
        QStringLiteral("the dock's title does not name the photo: ") + dock->windowTitle());
  const QString camera = dock->m_pBrowsers[0]->toPlainText();
  const QString exposure = dock->m_pBrowsers[1]->toPlainText();
  Check(dock->m_pSections[0]->isVisible() && dock->m_pSections[1]->isVisible(),
        QStringLiteral("the main and advanced sections are not shown"));
  Check(camera.contains(QLatin1String("VexoTestCam")) && camera.contains(QLatin1String("Model 7")),
        QStringLiteral("the camera is not shown: ") + camera.left(300));
  for (const char* shown : {"F2.8", "1/250", "400"})
    Check(exposure.contains(QLatin1String(shown)),
          QStringLiteral("the exposure does not show %1: %2").arg(QLatin1String(shown), exposure.left(400)));
  Check(dock->m_pBrowsers[0]->isVisible() && dock->m_pBrowsers[0]->height() > 100,
        QStringLiteral("the camera table is not open on the screen"));
  Check(!dock->m_pGpsButton->isVisible(), QStringLiteral("the map button shows for a photo without GPS"));

  ClickMenu(w, "showExifAct");
  WaitFor([&] { return !dock->isVisible(); }, QStringLiteral("the EXIF dock closes"), 10000);
  Shot(QStringLiteral("exif_closed"));
}

// CTest: Program.ExifDockShowsTheCameraAndExposureOfThePhoto exif
VEXO_USER_PATH({QStringLiteral("exif"), &Arguments, &Drive, nullptr});

}  // namespace
