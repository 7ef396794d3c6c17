// The pipeline run from a preset: whatever a preset file holds, the chain
// runs on a small picture (full run and preview run) on the CPU.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/taskpool.h"
#include "fuzz_support.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kW = 12;
constexpr int kH = 9;

std::vector<uint16_t> Picture() {
  std::vector<uint16_t> rgb(size_t(kW) * kH * 3);
  uint32_t s = 12345u;
  for (uint16_t& v : rgb) {
    s = s * 1664525u + 1013904223u;
    v = uint16_t(s >> 16);
  }
  return rgb;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  vexo_fuzz::Home();
  StartEngine(vexo_fuzz::Home(), 2, 800, 600);
  MP_UI_SetLogging(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = vexo_fuzz::Home() + QStringLiteral("/vexopp_v3_run.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  CPostProcessing pp;
  pp.SetFilePath(path);
  pp.LoadPreset();
  if (pp.m_vOperators.empty()) return 0;
  static const std::vector<uint16_t> picture = Picture();
  for (const bool preview : {false, true}) {
    if (!CPostProcessing::AllocImageBuffer(picture.data(), kW, kH, kW, kH, preview)) return 0;
    (void)pp.Process(SPPRenderValues(), kW, kH, preview);
  }
  CPostProcessing::FreeImageBuffers();
  return 0;
}
