// The filter plug-in's hand-over file: any bytes as Data.lif.
#include <cstddef>
#include <cstdint>

#include "instance/hand_over_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList log;
  const SHandOver h = ParseHandOver(text, &log);
  // Each path is an import folder, "/" and an image element's text.
  for (const QString& path : h.paths)
    if (!path.contains(QLatin1Char('/'))) __builtin_trap();
  if (h.sourcePath.size() == 1 && h.sourcePath != QLatin1String("/")) __builtin_trap();
  return 0;
}
