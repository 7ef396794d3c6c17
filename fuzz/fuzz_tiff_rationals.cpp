// The EXIF rationals of a TIFF read from its bytes, and put into a bitmap
// that holds every tag of the three EXIF models under the numbers the bytes
// name (so each entry read replaces one): the entries are whole and lie
// within the value limit, and the replaced tags keep their count.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "files/tiff_rationals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<STiffRational> rationals = ReadTiffRationals(data, size);
  for (const STiffRational& r : rationals)
    if (r.words.empty() || r.words.size() % 2 != 0 || r.words.size() > 512) __builtin_trap();
  if (rationals.empty()) return 0;
  FIBITMAP* bitmap = FreeImage_Allocate(1, 1, 24);
  if (!bitmap) return 0;
  for (const STiffRational& r : rationals) {
    FITAG* tag = FreeImage_CreateTag();
    const uint32_t zero[2] = {0, 1};
    const QByteArray key = QByteArray::number(r.model) + '.' + QByteArray::number(r.tag);
    FreeImage_SetTagKey(tag, key.constData());
    FreeImage_SetTagID(tag, r.tag);
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 8);
    FreeImage_SetTagValue(tag, zero);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(r.model), bitmap, key.constData(), tag);
    FreeImage_DeleteTag(tag);
  }
  (void)RepairTiffRationals(bitmap, rationals);
  for (const STiffRational& r : rationals) {
    const QByteArray key = QByteArray::number(r.model) + '.' + QByteArray::number(r.tag);
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FREE_IMAGE_MDMODEL(r.model), bitmap, key.constData(), &tag) || !tag ||
        FreeImage_GetTagCount(tag) * 2 > 512)
      __builtin_trap();
  }
  FreeImage_Unload(bitmap);
  return 0;
}
