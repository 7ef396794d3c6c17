// options.ini and statistic.ini in the user folder: the options record and
// the usage counters read from whatever bytes the files hold, then written
// back and read again.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "options/options_file.h"
#include "statistics/statistic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/");
  const QString options = folder + QStringLiteral("options.ini");
  if (!vexo_fuzz::WriteFile(options, data, size)) return 0;
  const COptionsFile file(options);
  SOptionsValues values;
  file.load(values);
  if (values.editorIndex < 0 || values.editorIndex >= kExternalEditorCount) __builtin_trap();
  file.write(values);
  SOptionsValues again;
  file.load(again);
  if (again.editorIndex != values.editorIndex || again.standardPaths != values.standardPaths) __builtin_trap();

  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("statistic.ini"), data, size)) return 0;
  HDRStatistic statistic(folder);
  const int before = statistic.counter(QStringLiteral("m_iLargestImageLoaded"));
  statistic.AddToCounter(QStringLiteral("m_iLargestImageLoaded"), 1);
  if (statistic.counter(QStringLiteral("m_iLargestImageLoaded")) < before) __builtin_trap();
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), 1);
  (void)statistic.createPage();
  return 0;
}
