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
#include "support/encoded_picture.h"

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
  if (!testsupport::CommitSmallResults(dir.path(), master)) __builtin_trap();
  return 0;
}
