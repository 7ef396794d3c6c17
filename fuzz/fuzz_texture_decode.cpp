// Texture files decoded straight into their blocks: the first three bytes
// give the block (width and height 1..64, 8 or 16 bits), the rest is the
// JPEG or TIFF file. Damaged or foreign data must be refused without
// reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/texture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const unsigned w = 1u + data[0] % 64u, h = 1u + data[1] % 64u;
  const ETextureBlock layout = data[2] & 1 ? ETextureBlock::eRGB48 : ETextureBlock::eRGB24;
  std::vector<uint8_t> block(size_t(w) * h * (layout == ETextureBlock::eRGB48 ? 6 : 3));
  DecodeTextureBytes(data + 3, size - 3, w, h, layout, block.data());
  return 0;
}
