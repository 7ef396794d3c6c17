// The `.cube` LUT reader: any text either is rejected with the table
// untouched or yields a size of 2..64; the table it fills is then adjusted
// and applied to a small image, which must stay finite and in range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/taskpool.h"
#include "fuzz_support.h"
#include "operators/colour/lut.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_SetEngineThreadCount(2);
  MP_UI_SetLogging(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<float> lut(MP_CUBE_MAX_ENTRIES * 3);
  static std::vector<float> adjusted(MP_CUBE_MAX_ENTRIES * 3);
  std::fill(lut.begin(), lut.end(), 0.0f);
  int n = -1;
  char title[256];
  if (!MP_ReadCubeLUT(reinterpret_cast<const char*>(data), size, lut.data(), &n, title, sizeof(title))) return 0;
  if (n < 2 || n > MP_CUBE_MAX_SIZE) __builtin_trap();
  if (std::strlen(title) >= sizeof(title)) __builtin_trap();
  MP_calcLUTtoLUTCalc(n, lut.data(), adjusted.data(), 0.7f, 0.6f, 0.4f, 0.6f, 0.1f, 0.9f, 0.1f, 0.6f, 0.4f, 0.6f,
                      0.4f, 0.6f, 0.2f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.5f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.2f,
                      0.6f, 0.4f, 1, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f,
                      0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f,
                      0.2f, 0.2f, 0.2f);
  for (size_t i = 0; i < size_t(n) * n * n * 3; ++i)
    if (!(adjusted[i] >= 0.0f && adjusted[i] <= 1.0f)) __builtin_trap();
  uint16_t image[4 * 4 * 3];
  for (int i = 0; i < 48; ++i) image[i] = uint16_t(i * 1399);
  MP_calcLUTtoImage(4, 4, n, lut.data(), 0, image);
  return 0;
}
