// The property list as data in its own section of the library, where a host
// finds it without calling the plug-in.
#include "plugin_properties.h"

#include <cstring>

namespace {

struct SPropertySection {
  char magic[8];
  char code[5];
  SFilterCaseInfo cases[7];
  uint32_t version, mode, maxSize, layers;
  char name[8], category[8];
  char enable[96];
};

constexpr SPropertySection MakeSection() {
  SPropertySection s{};
  const char magic[] = "PiPLvx1";
  for (int i = 0; i < 8; ++i) s.magic[i] = magic[i];
  for (int i = 0; i < 4; ++i) s.code[i] = kCodeProperty[i];
  for (int i = 0; i < 7; ++i) s.cases[i] = kFilterCaseInfo[size_t(i)];
  s.version = kPluginProperties[3].number;
  s.mode = kPluginProperties[5].number;
  s.maxSize = kPluginProperties[7].number;
  s.layers = kPluginProperties[8].number;
  for (int i = 0; kPluginProperties[1].text[i]; ++i) s.name[i] = kPluginProperties[1].text[i];
  for (int i = 0; kPluginProperties[2].text[i]; ++i) s.category[i] = kPluginProperties[2].text[i];
  for (int i = 0; kPluginProperties[6].text[i] && i < 95; ++i) s.enable[i] = kPluginProperties[6].text[i];
  return s;
}

}  // namespace

__attribute__((used, section(".pipl"))) extern const SPropertySection g_propertySection = MakeSection();
