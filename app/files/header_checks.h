#pragma once
// Structural checks of file headers the image library trusts too far: a
// header that declares more than the file holds makes its loader compute
// negative sizes and hand back a broken bitmap. Refusing such a file before
// the library sees it keeps a damaged or hostile file from crashing us.

#include <QByteArray>
#include <QString>

// A Targa header is sound when it is complete, its colour-map type is 0 or 1
// and the image-ID field and colour map it declares lie within the file.
bool TargaHeaderIsSound(const QByteArray& head, qint64 fileSize);
bool TargaFileIsSound(const QString& path);
