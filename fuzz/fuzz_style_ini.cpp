// stylecode.ini: the style code, colour, border, font size and font family
// the program reads from the user's settings file before any window opens.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "formats/style_settings.h"
#include "formats/style_tables.h"

using GUI::SStyleSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  vexo_fuzz::Home();
  if (!vexo_fuzz::WriteFile(GUI::StyleSettingsFilePath(), data, size)) return 0;
  const SStyleSettings s = GUI::ReadStyleSettings();
  // What is read is used in style sheets: the family must be one that is safe there.
  if (!GUI::IsSafeStyleFontFamily(s.strFontFamily)) __builtin_trap();
  // Each value lies inside the range the style tables index with it.
  if ((s.iCode < 0 || s.iCode >= GUI::kStylePresetCount) && s.iCode != GUI::kStyleCodeOwn) __builtin_trap();
  if (s.iColor < 0 || s.iColor > 0xFFFFFF) __builtin_trap();
  if (s.iFontSizeLevel < 0 || s.iFontSizeLevel >= GUI::kFontSizeLevels) __builtin_trap();
  return 0;
}
