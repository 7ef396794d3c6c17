// The decode helper's reply as the program reads it: the reply record, the
// answer block it names (the description of a bitmap, a text, the log) and
// the pixel block, all from a helper that may have been taken over by the
// file it decoded. Whatever the bytes, the program maps and reads only what
// they hold, and a bitmap it makes of them is sound to read and unload.
#include <FreeImage.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/decode_protocol.h"
#include "files/decode_wire.h"

namespace {
volatile uint64_t g_sink = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDecodeReply reply;
  if (size < sizeof reply) return 0;
  std::memcpy(&reply, data, sizeof reply);
  data += sizeof reply;
  size -= sizeof reply;
  // The descriptors that came with the reply: as many as it names.
  const int descriptors = (reply.blocks & 1 ? 1 : 0) + (reply.blocks & 2 ? 1 : 0);
  if (!DecodeReplyIsSound(reply, descriptors)) return 0;
  // The answer block takes what the reply declares of the rest, the pixel
  // block the remainder (a block holds what its sealed size says).
  const size_t answerBytes = std::min<size_t>(size, size_t(reply.answerBytes));
  SDecodeAnswer answer;
  if (!ReadDecodeAnswer(data, answerBytes, &answer)) return 0;
  // The pixels begin where the reply says in their block.
  std::vector<uint8_t> block(data + answerBytes, data + size);
  const size_t offset = std::min<size_t>(block.size(), size_t(reply.pixelOffset));
  uint8_t* pixels = block.size() > offset ? block.data() + offset : nullptr;
  FIBITMAP* bitmap = BitmapFromDescription(reinterpret_cast<const uint8_t*>(answer.description.constData()),
                                           size_t(answer.description.size()), pixels, block.size() - offset);
  if (!bitmap) return 0;
  // Every row the bitmap names lies in the pixels; its tags and thumbnail read.
  uint64_t sum = 0;
  if (FreeImage_HasPixels(bitmap))
    for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y) {
      const BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
      sum += row[0] + row[FreeImage_GetLine(bitmap) - 1];
    }
  for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
    if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) continue;
    FITAG* tag = nullptr;
    FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
    do {
      const BYTE* value = static_cast<const BYTE*>(FreeImage_GetTagValue(tag));
      if (value && FreeImage_GetTagLength(tag) > 0) sum += value[FreeImage_GetTagLength(tag) - 1];
      (void)FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
    } while (it && FreeImage_FindNextMetadata(it, &tag));
    if (it) FreeImage_FindCloseMetadata(it);
  }
  if (FIBITMAP* copy = FreeImage_Clone(bitmap)) FreeImage_Unload(copy);
  g_sink = sum;
  FreeImage_Unload(bitmap);
  return 0;
}
