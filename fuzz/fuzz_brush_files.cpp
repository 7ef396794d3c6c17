// The selective painter's brush settings file (".spb") and the measuring
// tool's profile file ("profile.ini") a user loads: each record must stay
// inside its ranges whatever the file holds.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>

#include "fuzz_support.h"
#include "formats/measure_profile.h"
#include "formats/sp_paint_param.h"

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

  const QString profilePath = vexo_fuzz::Home() + QStringLiteral("/profile.ini");
  if (!vexo_fuzz::WriteFile(profilePath, data, size)) return 0;
  MeasureModule::SMeasureProfile profile;
  if (MeasureModule::LoadMeasureProfileFile(profilePath, profile)) {
    if (profile.iNumber < 0 || !(profile.fRefLength >= 0.0f && profile.fRefLength <= 1.0e6f)) __builtin_trap();
    for (const QPointF& q : {profile.refLine.start.pos, profile.refLine.end.pos})
      if (!(q.x() >= 0.0 && q.x() <= 1.0 && q.y() >= 0.0 && q.y() <= 1.0)) __builtin_trap();
  }
  return 0;
}
