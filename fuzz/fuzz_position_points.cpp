// The position picker's points file: six points read from whatever bytes
// the file holds, written back and read again.
#include <QApplication>
#include <QFile>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "kit/position_picker.h"

namespace {

HDRPositionPicker& Picker() {
  // Both live to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = nullptr;
  static HDRPositionPicker* picker = nullptr;
  (void)app;
  if (!picker) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_position_points";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    picker = new HDRPositionPicker(0, QStringLiteral("fuzz"), nullptr);
  }
  return *picker;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HDRPositionPicker& picker = Picker();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/points.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  if (!picker.loadPointsFromFile(path)) return 0;
  const QString again = vexo_fuzz::Home() + QStringLiteral("/points_again.ini");
  QFile::remove(again);
  picker.savePointsToFile(again);
  (void)picker.loadPointsFromFile(again);
  return 0;
}
