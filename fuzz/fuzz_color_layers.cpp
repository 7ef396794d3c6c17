// Colour-module layer files (".cml") and the project's ColorModule.ini: the
// layer records read from them, which must come back within their ranges
// and at most ten of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QSettings>

#include "fuzz_support.h"
#include "formats/cm_layer_data.h"

namespace {

bool InUnit(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/layers.cml");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  QSettings file(path, QSettings::IniFormat);
  std::vector<SColorLayerData> layers;
  ColorModule::ReadLayerFile(file, &layers);
  if (layers.size() > 10) std::abort();
  for (const SColorLayerData& l : layers) {
    for (float v :
         {l.m_fSrcHue, l.m_fSrcHueMin, l.m_fSrcHueMax, l.m_fSrcSat, l.m_fSrcSatMin, l.m_fSrcSatMax, l.m_fSrcVal,
          l.m_fSrcSoftness, l.m_fDstHue, l.m_fDstSat, l.m_fDstVal, l.m_fDstSatContrast, l.m_fDstValContrast})
      if (!InUnit(v)) std::abort();
  }
  SCMCalcParams params{};
  ColorModule::FillCalcParams(params, layers, -1);
  return 0;
}
