// Project files: the project file's checks and keys, and the series section
// reading its sizes, flags and side files. The input is the project file's
// text, a zero byte, then the bytes of the image side file; the weight map's
// side file is the same bytes. Sizes that pass the checks but exceed a small
// picture are not read (the run would measure the allocator, not the reader).
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstddef>
#include <cstdint>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "project/project_file.h"
#include "series/exposure_series.h"
#include "series/series_project.h"
#include "startup/engine_startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  static const bool started = (StartEngine(vexo_fuzz::Home(), 2, 800, 600), true);
  (void)started;
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const QString project = vexo_fuzz::Home() + QStringLiteral("/fuzz.vexoProject");
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/fuzz.vexodata");
  QDir().mkpath(folder);
  if (!vexo_fuzz::WriteFile(project, data, split)) return 0;
  const uint8_t* side = split < size ? data + split + 1 : data + size;
  const size_t sideSize = split < size ? size - split - 1 : 0;
  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("/CMap0000.dat"), side, sideSize)) return 0;
  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("/MWMap0000.dat"), side, sideSize)) return 0;

  CReadOnlySettings settings(project);
  (void)CheckProjectVersion(settings);
  (void)ReadProjectKeys(settings);
  (void)ProjectFilesExist(SplitProjectPath(project));
  // The generation key names the folder to read: never one outside the
  // project's folder, and recovery leaves the project's own files in place.
  const QString resolved = RecoverProjectFiles(project);
  if (!resolved.isEmpty() && resolved != folder && !resolved.startsWith(folder + QLatin1Char('.')))
    __builtin_trap();
  if (!QFileInfo::exists(project)) __builtin_trap();
  if (!resolved.isEmpty()) (void)CheckSeriesProjectFiles(settings, resolved);
  const qulonglong w = settings.value(QStringLiteral("ExposureSeries/Width")).toULongLong();
  const qulonglong h = settings.value(QStringLiteral("ExposureSeries/Height")).toULongLong();
  if (w <= (1u << 20) && h <= (1u << 20) && w * h <= (1u << 16)) {
    CExposureSeries series;
    series.LoadProject(settings, folder);
  }
  return 0;
}
