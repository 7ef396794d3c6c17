// Preset files: the operator chain, its flags and parameter rows read from a
// preset (settings-file format), then written back and read again.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "postprocessing/post_processing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/vexopp_v3_fuzz.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  CPostProcessing pp;
  pp.SetFilePath(path);
  pp.LoadPreset();
  for (int k = 0; k < int(pp.m_vOperators.size()); ++k) (void)pp.GetOperatorLayerMode(k);
  (void)pp.GetDisplayTitle();
  const QString copy = vexo_fuzz::Home() + QStringLiteral("/vexopp_v3_copy.ini");
  if (pp.SavePresetToPath(copy, true)) {
    CPostProcessing again;
    again.SetFilePath(copy);
    again.LoadPreset();
  }
  return 0;
}
