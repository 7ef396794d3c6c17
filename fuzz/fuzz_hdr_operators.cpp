// The HDR operator definitions and the operator dock's project section: the
// definitions read from any file, the sliders they build, and the same
// bytes read as the section of a project file, must hold together.
#include <QByteArray>
#include <QSettings>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "formats/hdr_operator_definitions.h"
#include "formats/hdr_operator_project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(bytes);
  if (!defs.ok && !defs.operators.empty()) __builtin_trap();
  // The dock lists the listed operators in order, one slider per visible
  // slider parameter, its slot the parameter's index.
  int listed = 0;
  std::vector<std::pair<int, int>> sliders;
  for (const SHDROperatorDefinition& op : defs.operators) {
    if (!op.listed()) continue;
    for (size_t j = 0; j < op.parameters.size(); ++j)
      if (op.parameters[j].buildsSlider()) sliders.emplace_back(listed, int(j));
    ++listed;
  }
  const QString path = vexo_fuzz::Home() + QStringLiteral("/fuzz_project.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  const QSettings settings(path, QSettings::IniFormat);
  const SHDROperatorDockProject p = ReadHDROperatorDockProject(settings, listed, sliders);
  if (p.values.size() != sliders.size()) __builtin_trap();
  // The current operator is always one of the list (the first of an empty one).
  if (p.operatorRow < 0 || p.operatorRow >= (listed > 0 ? listed : 1)) __builtin_trap();
  return 0;
}
