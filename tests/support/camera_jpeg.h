// A test photograph as a camera writes it: a JPEG carrying the test camera's
// EXIF (make, model, exposure time, ISO), a master photo with every kind of
// metadata, and reading one tag back. All go through exiftool, which
// scripts/setup installs.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

inline bool WriteCameraJpeg(const QImage& image, const QString& path, int quality) {
  if (!image.save(path, "JPG", quality)) return false;
  return QProcess::execute(QStringLiteral("exiftool"),
                           {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                            QStringLiteral("-Make=VexoTestCam"), QStringLiteral("-Model=Model 7"),
                            QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-ISO=400"), path}) == 0;
}

// A master photo for the result writer: a JPEG with the camera's EXIF and
// GPS, XMP, IPTC and the colour profile in the file `icc`.
inline bool WriteMasterPhoto(const QString& path, const QString& icc) {
  QImage image(64, 48, QImage::Format_RGB888);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x + y) % 256, (x + y * 2) % 256, x % 256));
  return image.save(path, "JPG", 90) &&
         QProcess::execute(
             QStringLiteral("exiftool"),
             {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoCam"),
              QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-GPSLatitude=48.1"),
              QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-XMP-dc:Title=Harbour"),
              QStringLiteral("-IPTC:Keywords=Boats"), QStringLiteral("-ICC_Profile<=") + icc, path}) == 0;
}

inline QString ExifTag(const QString& path, const QString& tag) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-") + tag, path});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace testsupport
