// The RAW Adjust Window's project section: any bytes as the data folder's
// "RawModule/RawModule.ini". What the reader gives the window is in range:
// a softness within 0..1, the defaults when the file is not of version 1.
#include <cstddef>
#include <cstdint>

#include <QDir>

#include "formats/raw_module_project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/project.data");
  QDir().mkpath(folder + QStringLiteral("/RawModule"));
  if (!vexo_fuzz::WriteFile(RawModuleProjectFile(folder + QStringLiteral("/RawModule")), data, size)) return 0;
  const SRawModuleProject p = ReadRawModuleProject(folder);
  if (!p.bFound) __builtin_trap();
  if (!(p.fProtectSoften >= 0.0f && p.fProtectSoften <= 1.0f)) __builtin_trap();
  if (p.bLoaded != (p.iVersionMajor == 1)) __builtin_trap();
  if (!p.bLoaded) {
    const SRawModuleProject cleared;
    if (p.abOpened != cleared.abOpened || p.iProtectType != 0 || p.bProtectShow || p.fProtectSoften != 1.0f)
      __builtin_trap();
  }
  return 0;
}
