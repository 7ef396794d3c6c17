// Operator definition files: the program's own and the add-ons' XML, read
// into operator records whose numbers size the dock's pages and rows.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzz_support.h"
#include "postprocessing/pp_definitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const SPPDefinitionFile file =
      ReadOperatorDefinitions(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
  for (const SPPOperatorDefinition& op : file.operators) {
    // Category numbers index the ten category colours.
    if (op.iType < 0 || op.iType > PP_UNKNOWN_TYPE) __builtin_trap();
    int total = 0;
    for (int k = 0; k < PP_CONTROL_KINDS; ++k) total += op.count(EPPControl(k));
    if (total != op.controls.size()) __builtin_trap();
    for (const SPPControlDefinition& c : op.controls) {
      if (c.iColorMode < 0 || c.iColorMode > 3) __builtin_trap();
      const int a = PPSliderInitialPosition(c.iMin, c.iMax, c.dDefault);
      const int b = PPSliderResetPosition(c.iMin, c.iMax, c.dDefault);
      if (c.iMin <= c.iMax && (a < c.iMin || a > c.iMax || b < c.iMin || b > c.iMax)) __builtin_trap();
    }
  }
  if (file.bParseError && file.strError.isEmpty()) __builtin_trap();
  return 0;
}
