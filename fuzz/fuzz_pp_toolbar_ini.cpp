// pptoolbar.ini: the check states of the post-processing dock's tool-bar
// toggles, read at every start and after every tool-bar click.
#include <cstddef>
#include <cstdint>

#include <QDir>

#include "fuzz_support.h"
#include "postprocessing/pp_toolbar_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/Vexo/pptoolbar.ini");
  QDir().mkpath(vexo_fuzz::Home() + QStringLiteral("/Vexo"));
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  const SPPToolbarStates states = ReadPPToolbarStates(path);
  (void)states;
  return 0;
}
