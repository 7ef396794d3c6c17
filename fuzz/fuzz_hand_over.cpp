// The filter plug-in's hand-over file: any bytes as Data.lif.
#include <cstddef>
#include <cstdint>

#include "instance/hand_over_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList log;
  const SHandOver h = ParseHandOver(text, &log);
  // One path per image element at most, each below the import folder.
  for (const QString& path : h.paths)
    if (!path.startsWith(h.importPath)) __builtin_trap();
  return 0;
}
