#pragma once
// exiftool as the tests' independent reader of written files.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace testsupport {

inline bool HaveExiftool() { return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty(); }

// exiftool's reading of the files, numbers unformatted (-j -n and the
// options given): one object a file, in the order given.
inline QJsonArray ExifToolJson(const QStringList& files, const QStringList& tags,
                               const QStringList& options = {}) {
  QStringList args{QStringLiteral("-j"), QStringLiteral("-n")};
  args << options;
  for (const QString& t : tags) args << QStringLiteral("-") + t;
  QProcess p;
  p.start(QStringLiteral("exiftool"), args << files);
  p.waitForFinished(120000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

inline QJsonObject ExifTool(const QString& file, const QStringList& tags) {
  return ExifToolJson({file}, tags).at(0).toObject();
}

}  // namespace testsupport
