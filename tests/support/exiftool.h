#pragma once
// exiftool as the tests' independent reader of written files. exiftool
// takes what a strict reader refuses (an eXIf chunk whatever its CRC): every
// PNG and TIFF it is given is read by libpng and libtiff as well
// (support/strict_readers.h), and a refusal fails the test.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "support/strict_readers.h"

namespace testsupport {

inline bool HaveExiftool() { return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty(); }

// exiftool's reading of the files, numbers unformatted (-j -n and the
// options given): one object a file, in the order given.
inline QJsonArray ExifToolJson(const QStringList& files, const QStringList& tags,
                               const QStringList& options = {}) {
  QStringList args{QStringLiteral("-j"), QStringLiteral("-n")};
  args << options;
  for (const QString& t : tags) args << QStringLiteral("-") + t;
  QStringList refusals;
  for (const QString& file : files) {
    refusals << StrictReaderRefusal(file);
#if defined(GOOGLETEST_INCLUDE_GTEST_GTEST_H_)
    if (!refusals.back().isEmpty()) ADD_FAILURE() << file.toStdString() << ": " << refusals.back().toStdString();
#endif
  }
  QProcess p;
  p.start(QStringLiteral("exiftool"), args << files);
  p.waitForFinished(120000);
  QJsonArray read = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
  for (qsizetype i = 0; i < read.size(); ++i) {
    const QJsonValue source = read[i].toObject().value(QStringLiteral("SourceFile"));
    const qsizetype at = files.indexOf(source.toString());
    if (at >= 0 && !refusals[at].isEmpty())
      read[i] = QJsonObject{{QStringLiteral("SourceFile"), source},
                            {QStringLiteral("StrictReaderRefusal"), refusals[at]}};
  }
  return read;
}

inline QJsonObject ExifTool(const QString& file, const QStringList& tags) {
  return ExifToolJson({file}, tags).at(0).toObject();
}

}  // namespace testsupport
