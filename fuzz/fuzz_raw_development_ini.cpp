// "rawdev.ini", the RAW development window's options: whatever the file
// holds, every value the window would take is of its control's kind.
#include <QSettings>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "formats/raw_development_ini.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/rawdev.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  const CRawDevelopmentIni ini = CRawDevelopmentIni::Read(path);
  if (!ini.exists()) __builtin_trap();
  const QSettings raw(path, QSettings::IniFormat);
  for (const QString& key : raw.allKeys()) {
    // Every key the file holds reads as a flag and a text.
    if (!ini.flag(key) || !ini.text(key)) __builtin_trap();
    if (const std::optional<double> v = ini.number(key); v && !std::isfinite(*v)) __builtin_trap();
    if (const std::optional<int> i = ini.index(key); i && *i < 0) __builtin_trap();
  }
  return 0;
}
