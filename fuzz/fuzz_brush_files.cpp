// The selective painter's brush settings file (".spb") a user loads: the
// record must stay inside its ranges whatever the file holds.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>

#include "fuzz_support.h"
#include "windows/selectivepainter/sp_paint_param.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = vexo_fuzz::Home() + QStringLiteral("/input.spb");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  CSePa_PaintParam record;
  LoadSePaBrushFile(path, record);
  const SSePa_BrushValues b = record.ToBrush();
  if (b.uiDiameter < uint32_t(record.m_iBrushSizeMin) || b.uiDiameter > uint32_t(record.m_iBrushSizeMax))
    __builtin_trap();
  for (float v : {b.fRelativeSize, b.fOpacity, b.fEdgeDetect, b.fSoftness, b.fTolerance})
    if (!(v >= 0.0f && v <= 1.0f)) __builtin_trap();
  return 0;
}
