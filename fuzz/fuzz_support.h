#pragma once
// Shared set-up of the fuzz targets: a private home folder (the readers find
// their settings files below it) and writing one input as a file.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace vexo_fuzz {

// A temporary home folder for the whole run, set as HOME on first use.
const QString& Home();
// Writes the bytes to `path` (replacing it); false when that fails.
bool WriteFile(const QString& path, const uint8_t* data, size_t size);
// A core application object, created once (settings and file classes
// expect one). Widgets targets create their own.
void EnsureCoreApplication();

// Reads little-endian values from an input, 0 past its end.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(at < size ? data[at++] : 0) << (8 * i);
    return int32_t(v);
  }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
};

}  // namespace vexo_fuzz
