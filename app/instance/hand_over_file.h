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
