// The post-processing dock's project section: the project file's
// "PostProcessingDock" keys and the side file "lut.cube". The input is the
// project file's text, a zero byte, then the bytes of "lut.cube".
#include <cstddef>
#include <cstdint>

#include <QApplication>
#include <QDir>
#include <QSettings>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "postprocessing/pp_dock.h"
#include "startup/engine_startup.h"

namespace {

HDRPostProcessingDockWidget& Dock() {
  // Both live to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = nullptr;
  static HDRPostProcessingDockWidget* dock = nullptr;
  (void)app;
  if (!dock) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_dock_project";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    StartEngine(vexo_fuzz::Home(), 2, 800, 600);
    dock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), nullptr);
  }
  return *dock;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HDRPostProcessingDockWidget& dock = Dock();
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const QString project = vexo_fuzz::Home() + QStringLiteral("/dock.ini");
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/dock.data");
  QDir().mkpath(folder);
  if (!vexo_fuzz::WriteFile(project, data, split)) return 0;
  const uint8_t* side = split < size ? data + split + 1 : data + size;
  if (!vexo_fuzz::WriteFile(folder + QStringLiteral("/lut.cube"), side, split < size ? size - split - 1 : 0))
    return 0;
  CReadOnlySettings settings(project);
  dock.LoadProject(settings, folder);
  const int n = dock.GetLUTSize();
  if (n != 0 && (n < 2 || n > 64)) __builtin_trap();
  return 0;
}
