#include "export/video_import.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

QString VideoFrameFolder(const QString& videoPath, int format) {
  const int slash = videoPath.lastIndexOf(QLatin1Char('/'));
  QString name = videoPath.mid(slash + 1);
  name.replace(QLatin1Char('.'), QLatin1Char('_'));
  return videoPath.left(slash) + QLatin1Char('/') + name +
         QLatin1String(kVideoFrameFormats[size_t(format)].folderSuffix) + QLatin1Char('/');
}

QString VideoFramePattern(const QString& frameFolder, int format) {
  return frameFolder + QStringLiteral("frame_%05d") + QLatin1String(kVideoFrameFormats[size_t(format)].extension);
}

QStringList VideoDecoderArguments(const QString& videoPath, const QString& pattern) {
  return {QStringLiteral("-nostdin"),
          QStringLiteral("-y"),
          QStringLiteral("-i"),
          videoPath,
          QStringLiteral("-q:v"),
          QStringLiteral("2"),
          pattern};
}

QString FindVideoDecoder(const QString& workingFolder) {
  const QFileInfo local(workingFolder + QStringLiteral("/ffmpeg/ffmpeg"));
  if (local.isFile() && local.isExecutable()) return local.absoluteFilePath();
  return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

SVideoDecodeResult RunVideoDecoder(const QString& program, const QStringList& arguments,
                                   const std::function<bool()>& cancelled, int pollMs) {
  SVideoDecodeResult r;
  if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
    r.status = EVideoDecode::eMissingProgram;
    return r;
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setProcessChannelMode(QProcess::MergedChannels);
  QByteArray output;
  process.start();
  if (!process.waitForStarted()) {
    r.status = EVideoDecode::eNotStarted;
    r.detail = process.errorString();
    return r;
  }
  // Keep the tail of the output: it names the reason of a failure.
  auto drain = [&] {
    output += process.readAll();
    if (output.size() > 8192) output = output.right(8192);
  };
  while (!process.waitForFinished(pollMs)) {
    drain();
    if (process.state() == QProcess::NotRunning) break;
    if (cancelled && cancelled()) {
      process.kill();
      process.waitForFinished(-1);
      r.status = EVideoDecode::eCancelled;
      return r;
    }
  }
  drain();
  r.exitCode = process.exitCode();
  if (process.exitStatus() != QProcess::NormalExit || r.exitCode != 0) {
    r.status = EVideoDecode::eFailed;
    const QList<QByteArray> lines = output.trimmed().split('\n');
    r.detail = lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.back()).trimmed();
  }
  return r;
}

QStringList ListVideoFrames(const QString& frameFolder, int format) {
  return QDir(frameFolder)
      .entryList({QLatin1Char('*') + QLatin1String(kVideoFrameFormats[size_t(format)].extension)}, QDir::Files,
                 QDir::Name);
}

QStringList SelectVideoFrames(const QStringList& names, const QString& frameFolder, int step) {
  QStringList paths;
  if (step < 1) return paths;
  for (qsizetype i = 0; i < names.size(); i += step) paths << frameFolder + names[i];
  std::sort(paths.begin(), paths.end(),
            [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });
  return paths;
}
