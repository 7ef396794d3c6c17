// The HDR operator definitions: read and built into the dock, whose slider
// rows, parameter block and project section must hold for any file.
#include <QApplication>
#include <QByteArray>
#include <QSettings>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "windows/hdroperator/hdr_operator_dock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = [] {
    static int argc = 1;
    static char name[] = "fuzz_hdr_operators";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)vexo_fuzz::Home();
    return new QApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(bytes);
  if (!defs.ok && !defs.operators.empty()) __builtin_trap();
  HDROperatorDockWidget dock(QStringLiteral("fuzz"), nullptr, bytes);
  int listed = 0;
  for (const SHDROperatorDefinition& op : defs.operators) listed += op.listed() ? 1 : 0;
  if (dock.m_iOperatorCount != listed || int(dock.m_pParameterSliders.size()) != listed) __builtin_trap();
  std::vector<float> rows(11 * 256, -1.0f);
  dock.getOperatorParameters(rows.data());
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] < 0.0f || rows[i] > 1.0f || (i % 256 != 0 && rows[i] != 0.0f)) __builtin_trap();
  // The presets present are always a prefix of the table.
  if (dock.m_pPresetComboBox->count() > HDROperatorDockWidget::kPresetRows - 1) __builtin_trap();
  QSettings settings(vexo_fuzz::Home() + QStringLiteral("/fuzz_project.ini"), QSettings::IniFormat);
  settings.clear();
  dock.SaveProject(settings, QString());
  dock.LoadProject(settings, QString());
  if (listed > 0 && dock.m_pOperatorList->currentRow() < 0) __builtin_trap();
  return 0;
}
