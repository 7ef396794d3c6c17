// A photographer's 16-bit TIFF with the camera's EXIF, a GPS position and a
// wide-gamut colour profile, opened through Datei › open and saved through
// Datei › "Ergebnisbild speichern..." as 16-bit PNG and as 16-bit TIFF: both
// files are written, and exiftool reads the same camera, the same position
// and the profile by its description from each.
#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("harbour.tif")); }

QJsonObject Tags(const QString& path) {
  return testsupport::ExifTool(path, {QStringLiteral("Make"), QStringLiteral("Model"),
                                      QStringLiteral("GPSLatitude"), QStringLiteral("GPSLongitude"),
                                      QStringLiteral("GPSLatitudeRef"), QStringLiteral("ProfileDescription")});
}

QStringList Arguments(int) {
  const QString profile = Work(QStringLiteral("wide.icc"));
  QFile icc(profile);
  const QByteArray bytes = testsupport::WideGamutProfile();
  Check(!bytes.isEmpty() && icc.open(QIODevice::WriteOnly) && icc.write(bytes) == bytes.size(),
        QStringLiteral("the colour profile could not be written"));
  icc.close();
  // A 16-bit picture with a gradient in each channel.
  FIBITMAP* picture = FreeImage_AllocateT(FIT_RGB16, 640, 480);
  for (int y = 0; picture && y < 480; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(picture, 479 - y));
    for (int x = 0; x < 640; ++x)
      row[x] = FIRGB16{WORD(x * 100), WORD(y * 130), WORD(20000 + ((x / 32 + y / 32) % 2) * 20000)};
  }
  const bool saved =
      picture && FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(Photo()).constData(), TIFF_ADOBE_DEFLATE);
  if (picture) FreeImage_Unload(picture);
  Check(saved && QProcess::execute(QStringLiteral("exiftool"),
                                   {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                    QStringLiteral("-Make=VexoTestCam"), QStringLiteral("-Model=Model 7"),
                                    QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-GPSLatitude=48.1"),
                                    QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLongitude=11.5"),
                                    QStringLiteral("-GPSLongitudeRef=E"),
                                    QStringLiteral("-ICC_Profile<=") + profile, Photo()}) == 0,
        QStringLiteral("the photo could not be written"));
  return {};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!OpenThroughMenu(w, user, Photo())) return;
  const QString png = Work(QStringLiteral("harbour_result.png")),
                tiff = Work(QStringLiteral("harbour_result.tiff"));
  if (!SaveResult(w, user, SaveAs(QStringLiteral("PNG 16-Bit (*.png)"), QString(), png), png)) return;
  if (!SaveResult(w, user, SaveAs(QStringLiteral("TIFF 16-Bit (*.tiff)"), QString(), tiff), tiff)) return;
  Shot(QStringLiteral("saved"));
  const QJsonObject source = Tags(Photo());
  Check(source.value(QStringLiteral("ProfileDescription")).toString() ==
            QLatin1String(testsupport::kWideProfileDescription),
        QStringLiteral("the photo carries no wide profile"));
  for (const QString& result : {png, tiff}) {
    const QJsonObject tags = Tags(result);
    for (const char* tag :
         {"Make", "Model", "GPSLatitude", "GPSLongitude", "GPSLatitudeRef", "ProfileDescription"})
      Check(!tags.value(QLatin1String(tag)).isUndefined() &&
                tags.value(QLatin1String(tag)) == source.value(QLatin1String(tag)),
            QStringLiteral("%1 of %2 reads %3, the photo's %4")
                .arg(QLatin1String(tag), QFileInfo(result).fileName(),
                     tags.value(QLatin1String(tag)).toVariant().toString(),
                     source.value(QLatin1String(tag)).toVariant().toString()));
  }
}

// CTest: Program.ATiffsCameraGpsAndProfileReachItsPngAndTiffResults result_metadata
VEXO_USER_PATH({QStringLiteral("result_metadata"), &Arguments, &Drive, nullptr});

}  // namespace
