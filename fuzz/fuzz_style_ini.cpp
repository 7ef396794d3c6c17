// stylecode.ini: the style code, colour, border, font size and font family
// the program reads from the user's settings file before any window opens.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "kit/style_manager.h"

using GUI::CStyleManager;
using GUI::SStyleSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  vexo_fuzz::Home();
  if (!vexo_fuzz::WriteFile(CStyleManager::StyleSettingsPath(), data, size)) return 0;
  CStyleManager manager;
  const SStyleSettings s = manager.storedSettings();
  // What is read is used in style sheets: the family must be one that is safe there.
  if (!CStyleManager::IsSafeFontFamily(s.strFontFamily)) __builtin_trap();
  (void)manager.applicationStyleSheet();
  return 0;
}
