// The EXIF rationals of a TIFF read from its bytes, and put into a bitmap
// that holds every tag of the three EXIF models under the numbers the bytes
// name (so each entry read replaces one): the entries are whole and lie
// within the value limit, and the replaced tags keep their count. The GPS
// entries read from the same bytes hold their whole values, go into a
// bitmap's GPS model and come out of the EXIF block built from it.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "files/tiff_rationals.h"
#include "files/tiff_writer.h"

namespace {

void CheckGps(const uint8_t* data, size_t size) {
  static constexpr uint32_t kTypeBytes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
  const std::vector<STiffEntry> gps = ReadTiffGps(data, size);
  for (const STiffEntry& e : gps)
    if (e.type == 0 || e.type > 12 || e.count == 0 || e.value.size() != size_t(e.count) * kTypeBytes[e.type] ||
        e.value.size() > 65536)
      __builtin_trap();
  if (gps.empty()) return;
  FIBITMAP* bitmap = FreeImage_Allocate(1, 1, 24);
  if (!bitmap) return;
  const int added = AddTiffGps(bitmap, gps);
  if (added < 0 || unsigned(added) > gps.size() || FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) > gps.size())
    __builtin_trap();
  (void)ExifBlockOf(bitmap);
  FreeImage_Unload(bitmap);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckGps(data, size);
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
