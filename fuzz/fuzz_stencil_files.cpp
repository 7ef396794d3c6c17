// The stencil painter's readers: an exchange file (".sec") the user imports,
// and the stencil keys of a project file. The first byte picks the reader,
// the rest is the file.
#include <cstddef>
#include <cstdint>

#include <QApplication>
#include <QDir>
#include <QSettings>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "postprocessing/pp_stencil_project.h"
#include "windows/stencil/stencil_painter.h"

namespace {

CStencilPainter& Painter() {
  // Both live to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = nullptr;
  static CStencilPainter* painter = nullptr;
  (void)app;
  if (!painter) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_stencil_files";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    painter = new CStencilPainter(nullptr);
  }
  return *painter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  (void)vexo_fuzz::Home();
  CStencilPainter& painter = Painter();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/input.ini");
  if (!vexo_fuzz::WriteFile(path, data + 1, size - 1)) return 0;
  if (data[0] & 1) {
    TStencilSlots table;
    CreateStencilSlots(table, nullptr);
    ReadStencilFile(path, table);
    // The set stays packed: no free slot below an in-use one.
    bool free = false;
    for (const auto& slot : table) {
      if (slot->m_bInUse && free) __builtin_trap();
      free = free || !slot->m_bInUse;
    }
  } else {
    CReadOnlySettings settings(path);
    bool active = true;
    LoadStencilProjectKeys(settings, painter, &active);
    if (painter.GetStencilCount() > unsigned(eMAX_STENCILS)) __builtin_trap();
    if (painter.GetStencils()->iCount != int(painter.GetStencilCount())) __builtin_trap();
  }
  return 0;
}
