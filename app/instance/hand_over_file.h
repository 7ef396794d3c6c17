#pragma once
// The hand-over file an image editor's filter plug-in writes ("Data.lif"):
// an XML text naming the host application, the plug-in type, the exchange
// folder and the images in it.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct SHandOver {
  QString sourceApplication;
  int imageCount = 1;
  QString importPath;
  QString exportPath;
  QString pluginType;
  QString exportImage;
  QString sourcePath;  // empty for "NA", else with a trailing "/"
  QStringList paths;   // importPath + "/" + each image element's text
  bool stoppedAtError = false;
};

// Reads the elements in one pass. Character references are decoded; the
// text is taken as it is otherwise (a path keeps its blanks and its "<").
// A malformed text ends the pass at the first invalid token, keeping what
// was read; `log` receives the reader's lines.
SHandOver ParseHandOver(const QByteArray& text, QStringList* log = nullptr);
// The file's whole text through ParseHandOver; an unreadable file reads as
// an empty text.
SHandOver ReadHandOverFile(const QString& path, QStringList* log = nullptr);

// The filter plug-in's export target: the export image must be a bare file
// name (no folder part, not "." or "..") in the export folder, which must be
// an existing folder. On success `folder` ends with "/", `name` is the image
// name up to its last "." and `extension` the rest from it; false otherwise.
bool HandOverExportTarget(const QString& exportPath, const QString& exportImage, QString* folder, QString* name,
                          QString* extension);
