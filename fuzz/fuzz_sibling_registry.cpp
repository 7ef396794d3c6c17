// A product-family registry file: any bytes as one "*.ini" of "LumoraData",
// then the offer list and the filter plug-in's export target from its texts.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "export/sibling_programs.h"
#include "instance/hand_over_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("entry.ini"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  const std::vector<SSiblingProgram> entries = ReadSiblingRegistry(dir.path());
  const SSiblingList list = SelectSiblingPrograms(entries, [](const QString&) { return true; });
  if (list.names.size() != list.programs.size() || list.names.size() > qsizetype(entries.size())) __builtin_trap();
  for (const SSiblingProgram& e : entries) {
    if (e.family == kOwnFamily && e.version == kOwnVersion && list.names.contains(e.displayName) &&
        entries.size() == 1)
      __builtin_trap();
    QString folder, name, extension;
    if (HandOverExportTarget(dir.path(), e.displayName, &folder, &name, &extension) &&
        (name.contains(QLatin1Char('/')) || (name + extension) != e.displayName))
      __builtin_trap();
  }
  if (!SiblingProgramAt(list, int(list.programs.size())).isEmpty()) __builtin_trap();
  return 0;
}
