// The RAW import options file: any bytes as "Vexo/rawdev.ini", read by the
// RAW import options window when it is built. Afterwards every choice the
// loaders read must be one its control offers: combo indexes inside their
// boxes, the threshold-bitmap size 2, 4 or 6, relative slider positions
// within 0..1, sizes inside their boxes and a finite scale. Reading the
// file never asks the user anything.
#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/align_params.h"
#include "fuzz_support.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/spinbox.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "startup/engine_startup.h"

namespace {

struct SSetup {
  SSetup() {
    static int argc = 1;
    static char name[] = "fuzz_raw_development_ini";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)vexo_fuzz::Home();
    app = std::make_unique<QApplication>(argc, argv);
    StartEngine(vexo_fuzz::Home() + QStringLiteral("/program"), 2, 1920, 1080);
    prompt.onUnscripted = [](const GUI::SPrompt&) { __builtin_trap(); };
    gui.services.pPrompt = &prompt;
    QDir().mkpath(vexo_fuzz::Home() + QStringLiteral("/Vexo"));
  }
  std::unique_ptr<QApplication> app;
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
};

bool Inside(int index, const QComboBox* box) { return index >= 0 && index < box->count(); }
bool Relative(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SSetup* s = new SSetup();  // kept to the end of the run
  (void)s;
  if (!vexo_fuzz::WriteFile(vexo_fuzz::Home() + QStringLiteral("/Vexo/rawdev.ini"), data, size)) return 0;
  HDRRAWDevelopmentWindow w(nullptr, vexo_fuzz::Home());
  const SRawDevelopmentOptions o = w.options();
  if (!Inside(o.colorspaceIndex, w.m_pColorspaceComboBox)) __builtin_trap();
  if (!Inside(o.scaleFilter, w.m_pScaleComboBox)) __builtin_trap();
  if (!Inside(o.alignReduceArtifacts, w.m_pAlignmentReduceArtifactsComboBox)) __builtin_trap();
  if (!Inside(o.deGhostLocalMethod, w.m_pDeGhostLocalComboBox)) __builtin_trap();
  if (!Inside(w.m_pAlignmentMTBsizeComboBox->currentIndex(), w.m_pAlignmentMTBsizeComboBox)) __builtin_trap();
  const int mtb = MP_UI_GetAlignMTBSize();
  if (mtb != 2 && mtb != 4 && mtb != 6) __builtin_trap();
  if (o.denoiseQuality < 0 || o.denoiseQuality > 2 || o.alignmentQuality < 0 || o.alignmentQuality > 4)
    __builtin_trap();
  for (float v : {o.denoiseSlider, o.alignRadius, o.alignAccuracy, o.deGhostSharpness, o.deGhostGradient,
                  o.deGhostGradientMinimum})
    if (!Relative(v)) __builtin_trap();
  if (!std::isfinite(o.scalePercent) || o.scalePercent < w.m_pScaleSpinBox->minimum() ||
      o.scalePercent > w.m_pScaleSpinBox->maximum())
    __builtin_trap();
  if (o.scaleWidthValue < w.m_pScaleWidthSpinBox->minimum() ||
      o.scaleWidthValue > w.m_pScaleWidthSpinBox->maximum() ||
      o.scaleHeightValue < w.m_pScaleHeightSpinBox->minimum() ||
      o.scaleHeightValue > w.m_pScaleHeightSpinBox->maximum())
    __builtin_trap();
  return 0;
}
