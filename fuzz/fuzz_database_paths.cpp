// The LUT and network catalogues: the remembered database folders
// ("lutdatabasepath.ini", "nndatabasepath.ini" in the user folder) and the
// catalogue lists built from a folder's file names. The input up to the
// first zero byte is both settings files; the rest, split at line ends,
// names the files of a catalogue folder and the names a user enters.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "content/database_folders.h"
#include "util/desktop_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  QDir().mkpath(UserFolderPath());
  if (!vexo_fuzz::WriteFile(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"), data, split)) return 0;
  if (!vexo_fuzz::WriteFile(UserFolderPath() + QStringLiteral("nndatabasepath.ini"), data, split)) return 0;
  // A stored folder is never empty: the default folder at least.
  if (GetLUTDatabasePath().trimmed().isEmpty() || GetNNDatabasePath().trimmed().isEmpty()) __builtin_trap();

  const QString folder = vexo_fuzz::Home() + QStringLiteral("/catalogue");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  const QByteArray rest(reinterpret_cast<const char*>(data + std::min(size, split + 1)),
                        qsizetype(size - std::min(size, split + 1)));
  const QStringList names = QString::fromUtf8(rest).split(QLatin1Char('\n'));
  for (int i = 0; i < names.size() && i < 16; ++i) {
    const QString entered = CheckedNNDatabaseName(names[i]);
    // A checked name is one file name inside the database folder.
    if (!entered.isEmpty() && (entered.contains(QLatin1Char('/')) || entered == QLatin1String("..")))
      __builtin_trap();
    if (!entered.isEmpty()) QFile(folder + QLatin1Char('/') + entered).open(QIODevice::WriteOnly);
  }
  (void)ListNNFolder(folder);
  (void)LUTImageIndex(folder + QLatin1Char('/'));
  return 0;
}
