// The side-file storage transform: any stored bytes, restored with any mode,
// must stay inside the image's buffer; an exact mode round-trips any image.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/taskpool.h"
#include "fuzz_support.h"
#include "operators/hdr/storage_transform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_UI_SetLogging(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int mode = data[0] & 15;
  const int width = 1 + data[1] % 40, height = 1 + data[2] % 40;
  std::vector<uint16_t> image(size_t(width) * size_t(height) * 3, 0);
  std::memcpy(image.data(), data + 3, std::min(size - 3, image.size() * 2));
  std::vector<uint16_t> stored = image;
  MP_CompressRestoreRGB16(stored.data(), width, height, mode);
  std::vector<uint16_t> exact = image;
  const int applied = MP_CompressPrepareRGB16(exact.data(), width, height, MP_STORAGE_SAVE_MODE);
  MP_CompressRestoreRGB16(exact.data(), width, height, applied);
  if (exact != image) __builtin_trap();
  return 0;
}
