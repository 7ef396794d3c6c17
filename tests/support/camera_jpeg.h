// A test photograph as a camera writes it: a JPEG carrying the test camera's
// EXIF (make, model, exposure time, ISO), and reading one tag back. Both go
// through exiftool, which scripts/setup installs.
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

inline QString ExifTag(const QString& path, const QString& tag) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-") + tag, path});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace testsupport
