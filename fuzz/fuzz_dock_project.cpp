// The post-processing dock's project section: the project file's
// "PostProcessingDock" keys and the side file "lut.cube". The input is the
// project file's text, a zero byte, then the bytes of "lut.cube". What the
// reader gives the dock: every key of the section under each kind of
// control, at most 500 stencils, and a LUT of edge 2..64 or none.
#include <cstddef>
#include <cstdint>

#include <QDir>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "operators/colour/lut.h"
#include "postprocessing/dock_project_section.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const QString project = vexo_fuzz::Home() + QStringLiteral("/dock.ini");
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/dock.data");
  QDir().mkpath(folder);
  if (!vexo_fuzz::WriteFile(project, data, split)) return 0;
  const uint8_t* side = split < size ? data + split + 1 : data + size;
  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("/lut.cube"), side, split < size ? size - split - 1 : 0))
    return 0;
  const CReadOnlySettings settings(project);
  const CPostProcessingDockProject p = CPostProcessingDockProject::Read(settings, folder);
  int inGroup = 0;
  for (const QString& key : settings.allKeys())
    if (key.startsWith(QStringLiteral("PostProcessingDock/"))) ++inGroup;
  const QStringList names = p.names();
  if (names.size() != inGroup) __builtin_trap();
  for (const QString& name : names)
    if (!p.contains(name) || !p.flag(name) || !p.integer(name) || !p.number(name) || !p.real(name))
      __builtin_trap();
  if (p.contains(QStringLiteral("no such key")) || p.flag(QStringLiteral("no such key"))) __builtin_trap();
  if (p.stencils().stencils.size() > size_t(eMAX_STENCILS)) __builtin_trap();
  const SCubeLUTFile& lut = p.lut();
  if (lut.bLoaded) {
    if (lut.iSize < 2 || lut.iSize > MP_CUBE_MAX_SIZE) __builtin_trap();
    if (lut.table.size() != MP_CUBE_MAX_ENTRIES * 3) __builtin_trap();
  } else if (!lut.table.empty()) {
    __builtin_trap();
  }
  return 0;
}
