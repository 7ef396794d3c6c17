// A master photo's metadata as the decode helper hands it over: the bytes
// read as that record (CMasterMetadata::Deserialize), which gives the
// metadata or nothing and never throws; what it gives is written again as
// the same record, and goes into a small JPEG and PNG result. Bytes that
// are no record are read as a photo first (as the helper reads one), and
// its metadata must come through the record unchanged.
#include <FreeImage.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/photo_metadata.h"
#include "fuzz_support.h"

namespace {

// A small encoded result of the format.
std::vector<uint8_t> Encoded(int format) {
  std::vector<uint8_t> out;
  FIBITMAP* b = FreeImage_Allocate(8, 6, 24);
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray wire(reinterpret_cast<const char*>(data), qsizetype(size));
  if (size < 4 || std::memcmp(data, "VXMD", 4) != 0) {
    wire = CMasterMetadata::ReadBytes(data, size).Serialize();
    // A record written from metadata the program read is always read back.
    if (CMasterMetadata::Deserialize(wire).Serialize() != wire) __builtin_trap();
  }
  const CMasterMetadata master = CMasterMetadata::Deserialize(wire);
  const QByteArray again = master.Serialize();
  if (CMasterMetadata::Deserialize(again).Serialize() != again) __builtin_trap();
  static QTemporaryDir dir;
  static const std::vector<uint8_t> jpeg = Encoded(FIF_JPEG), png = Encoded(FIF_PNG);
  for (const int format : {FIF_JPEG, FIF_PNG}) {
    const std::vector<uint8_t>& result = format == FIF_JPEG ? jpeg : png;
    if (result.empty()) continue;
    const QString path = dir.filePath(format == FIF_JPEG ? QStringLiteral("r.jpg") : QStringLiteral("r.png"));
    if (!CommitResultWithMetadata(path, format, result.data(), result.size(), master, SResultFacts{300, 8, 6}))
      __builtin_trap();
  }
  return 0;
}
