// The batch window's remembered format ("batchsaveformat.ini") and its rules
// on names from outside (file names, the resort mask, series titles). The
// input up to the first zero byte is the settings file; the rest, split at
// line ends, gives the names.
#include <QDir>
#include <QSet>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "batch/batch_rules.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/");
  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("batchsaveformat.ini"), data, split)) return 0;
  for (const bool fusion : {false, true}) {
    const int entries = fusion ? 3 : 5;
    const int index = BatchLoadFormatIndex(folder, fusion, entries);
    if (index < 0 || index >= entries) __builtin_trap();
  }
  const QByteArray rest(reinterpret_cast<const char*>(data + std::min(size, split + 1)),
                        qsizetype(size - std::min(size, split + 1)));
  const QStringList names = QString::fromUtf8(rest).split(QLatin1Char('\n'));
  QSet<QString> written;
  for (int i = 0; i < names.size() && i < 16; ++i) {
    const QString& name = names[i];
    (void)BatchFilePasses(name, 63, names.value(i + 1));
    const QString mask = BatchSanitizeMask(name);
    const QString masked = BatchMaskName(mask, i, i + 1);
    const QString sub = BatchSubfolderName(name);
    // A subfolder name never leaves the target folder.
    if (sub.isEmpty() || sub == QLatin1String(".") || sub == QLatin1String("..") ||
        sub.contains(QLatin1Char('/')) || sub.contains(QLatin1Char('\\')))
      __builtin_trap();
    written.insert(BatchResultName(folder, masked, QStringLiteral(".jpg"), written, false));
  }
  return 0;
}
