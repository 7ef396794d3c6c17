// The plug-in's settings reader: any bytes as plugin.ini.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ini_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CIniReader reader;
  const bool parsed = reader.LoadFromMemory(reinterpret_cast<const char*>(data), size);
  if (parsed != (reader.entryCount() > 0) || reader.entryCount() > CIniReader::kMaxEntries) __builtin_trap();
  for (const char* section : {"General", "", "x"})
    for (const char* key : {"ApplicationPath", "MaxImages", ""})
      if (const char* value = reader.GetValue(section, key)) (void)std::strlen(value);
  return 0;
}
