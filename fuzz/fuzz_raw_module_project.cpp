// The RAW Adjust Window's project section: any bytes as the data folder's
// "RawModule/RawModule.ini". After loading and one update the protect words
// of the value block must hold a show switch of 0 or 1 and a softness
// within 0..1, and the cleared values must be the defaults.
#include <cstddef>
#include <cstdint>

#include <QApplication>
#include <QDir>
#include <QSettings>

#include "fuzz_support.h"
#include "windows/rawmodule/raw_module.h"
#include "startup/engine_startup.h"

namespace {

CRawModule& Module() {
  // Both live to the end of the run: Qt's teardown at exit is not the reader's.
  static QApplication* app = nullptr;
  static CRawModule* module = nullptr;
  (void)app;
  if (!module) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_raw_module_project";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    StartEngine(vexo_fuzz::Home(), 2, 800, 600);
    module = new CRawModule(nullptr);
  }
  return *module;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CRawModule& module = Module();
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/project.data");
  QDir().mkpath(folder + QStringLiteral("/RawModule"));
  if (!vexo_fuzz::WriteFile(CRawModule::GetSettingsFileName(folder + QStringLiteral("/RawModule")), data, size))
    return 0;
  QSettings unused(vexo_fuzz::Home() + QStringLiteral("/project.ini"), QSettings::IniFormat);
  module.LoadProject(unused, folder);
  module.OnUpdate(0);
  const SRawModuleData::ValueBlock& v = module.Model().Current.Values;
  if (v.iProtectShow != 0 && v.iProtectShow != 1) __builtin_trap();
  if (!(v.fProtectSoften >= 0.0f && v.fProtectSoften <= 1.0f)) __builtin_trap();
  if (!module.Model().Current.HasEqualValues(module.Model().Defaults)) __builtin_trap();
  return 0;
}
