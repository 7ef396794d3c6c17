// Preset import: the check of a candidate file (keys, version, identity
// against installed system and user presets) and the copy of an accepted
// file, which is then read as a preset.
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString root = vexo_fuzz::Home() + QStringLiteral("/import");
  const QString system = root + QStringLiteral("/settings/");
  const QString user = root + QStringLiteral("/Vexo/");
  QDir().mkpath(system);
  QDir().mkpath(user);
  const QString candidate = root + QStringLiteral("/candidate.ini");
  if (!vexo_fuzz::WriteFile(candidate, data, size)) return 0;
  // The same bytes also stand as an installed preset once in two runs.
  if (size % 2 == 0) vexo_fuzz::WriteFile(user + QStringLiteral("vexopp_vu_000000.ini"), data, size);
  else QFile::remove(user + QStringLiteral("vexopp_vu_000000.ini"));
  const int code = Presets::CheckPresetFile(candidate, system, user);
  if (code == Presets::ePRESET_IMPORTABLE) {
    const QString target = Presets::NextUserPresetPath(user);
    if (Presets::CopyToNewFile(candidate, target)) {
      CPostProcessing preset;
      preset.SetFilePath(target);
      preset.LoadPreset();
      (void)Presets::SanitiseFileName(preset.GetTranslatedDisplayName());
      QFile::remove(target);
    }
  }
  Presets::CImportReport report;
  report.add(code, QString::fromUtf8(reinterpret_cast<const char*>(data), int(std::min<size_t>(size, 64))));
  (void)report.html();
  return 0;
}
