#pragma once
// A small picture as the image library's encoder of a format writes it: the
// encoder's file that a result's metadata go into. Shared by the tests and
// the fuzz targets of the result writer.

#include <FreeImage.h>

#include <QDir>
#include <QString>

#include <cstdint>
#include <vector>

#include "files/photo_metadata.h"

namespace testsupport {

// Empty when the library has no such encoder.
inline std::vector<uint8_t> EncodedPicture(int format, int width = 8, int height = 6) {
  std::vector<uint8_t> out;
  FIBITMAP* b = FreeImage_Allocate(width, height, 24);
  FIMEMORY* m = FreeImage_OpenMemory();
  BYTE* data = nullptr;
  DWORD size = 0;
  if (b && m && FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(format), b, m, 0) &&
      FreeImage_AcquireMemory(m, &data, &size))
    out.assign(data, data + size);
  if (m) FreeImage_CloseMemory(m);
  if (b) FreeImage_Unload(b);
  return out;
}

// The master's metadata into a small JPEG and PNG result in `dir`; false
// when one is not written for any reason but the file system's (the file
// is written whatever its metadata).
inline bool CommitSmallResults(const QString& dir, const CMasterMetadata& master) {
  static const std::vector<uint8_t> jpeg = EncodedPicture(FIF_JPEG), png = EncodedPicture(FIF_PNG);
  for (const int format : {FIF_JPEG, FIF_PNG}) {
    const std::vector<uint8_t>& result = format == FIF_JPEG ? jpeg : png;
    if (result.empty()) continue;
    const QString path =
        QDir(dir).filePath(format == FIF_JPEG ? QStringLiteral("r.jpg") : QStringLiteral("r.png"));
    int errorNumber = 0;
    if (!CommitResultWithMetadata(path, format, result.data(), result.size(), master, SResultFacts{300, 8, 6},
                                  nullptr, &errorNumber) &&
        errorNumber == 0)
      return false;
  }
  return true;
}

}  // namespace testsupport
