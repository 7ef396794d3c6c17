// A 6000 x 4000 photo with a colour profile, XMP and a comment, as JPEG or
// as 16-bit TIFF, for the benchmarks that open photos.
#pragma once

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

#include "files/image_files.h"

namespace bench {

inline constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;

// Written to the temporary folder under `name` (its ending given by the
// format) once per run; its path.
inline QString MetadataPhoto(const QString& name, bool tiff) {
  static QString paths[2];
  QString& path = paths[tiff ? 1 : 0];
  if (!path.isEmpty()) return path;
  path = QDir::tempPath() + QLatin1Char('/') + name + (tiff ? QStringLiteral(".tif") : QStringLiteral(".jpg"));
  FIBITMAP* b = tiff ? FreeImage_AllocateT(FIT_RGB16, kPhotoWidth, kPhotoHeight, 48)
                     : FreeImage_Allocate(kPhotoWidth, kPhotoHeight, 24);
  uint32_t s = 12345;
  for (int y = 0; y < kPhotoHeight; ++y) {
    BYTE* row = FreeImage_GetScanLine(b, y);
    const int bytes = int(FreeImage_GetLine(b));
    for (int x = 0; x < bytes; ++x) {
      s = s * 1664525u + 1013904223u;
      row[x] = BYTE((x / 3 * 200 / kPhotoWidth + y * 40 / kPhotoHeight + (s >> 29)) & 0xFF);
    }
  }
  std::vector<char> profile(3144, 7);
  FreeImage_CreateICCProfile(b, profile.data(), long(profile.size()));
  setMetadataTag(FIMD_COMMENTS, b, QStringLiteral("Comment"), QStringLiteral("bench photo"));
  const QString xmp = QStringLiteral(
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/></x:xmpmeta>");
  setMetadataTag(FIMD_XMP, b, QStringLiteral("XMLPacket"), xmp);
  FreeImage_Save(tiff ? FIF_TIFF : FIF_JPEG, b, QFile::encodeName(path).constData(),
                 tiff ? TIFF_NONE : JPEG_QUALITYGOOD);
  FreeImage_Unload(b);
  return path;
}

}  // namespace bench
