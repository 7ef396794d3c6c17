// A TIFF's EXIF as exiv2 reads it from its bytes, into a bitmap that holds
// a rational tag under each number of an image directory's rationals (so
// that each one the bytes hold replaces one): the replaced tags keep their
// keys and hold one to 256 whole values, and the EXIF, GPS,
// interoperability and maker-note directories the image library reads
// from the same EXIF come in with whole values. The same bytes as a master
// photo's metadata go into a small JPEG and PNG result, which are written.
#include <FreeImage.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/photo_metadata.h"
#include "fuzz_support.h"
#include "support/encoded_picture.h"

namespace {

// The numbers rationals stand under in an image directory.
constexpr uint16_t kRationalIds[] = {0x011A, 0x011B, 0x013E, 0x013F, 0x0211, 0x0214, 0x829A, 0x829D};

QByteArray KeyOf(unsigned id) { return "Main." + QByteArray::number(id); }

// Every tag of the model holds whole values; `rationals`: and is one of the
// planted ones, under its key.
void CheckModel(FIBITMAP* bitmap, int model, bool rationals) {
  if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) {
    if (rationals) __builtin_trap();
    return;
  }
  FITAG* tag = nullptr;
  FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
  if (!it) __builtin_trap();
  do {
    const DWORD count = FreeImage_GetTagCount(tag);
    if (!FreeImage_GetTagKey(tag) || !FreeImage_GetTagValue(tag) || FreeImage_GetTagLength(tag) > (1u << 20))
      __builtin_trap();
    if (rationals && (KeyOf(FreeImage_GetTagID(tag)) != FreeImage_GetTagKey(tag) || count == 0 || count > 256 ||
                      FreeImage_GetTagLength(tag) != count * 8))
      __builtin_trap();
  } while (FreeImage_FindNextMetadata(it, &tag));
  FreeImage_FindCloseMetadata(it);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FIBITMAP* bitmap = FreeImage_Allocate(1, 1, 24);
  if (!bitmap) return 0;
  const uint32_t zero[2] = {0, 1};
  for (const uint16_t id : kRationalIds) {
    FITAG* tag = FreeImage_CreateTag();
    const QByteArray key = KeyOf(id);
    FreeImage_SetTagKey(tag, key.constData());
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 8);
    FreeImage_SetTagValue(tag, zero);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, key.constData(), tag);
    FreeImage_DeleteTag(tag);
  }
  (void)CompleteTiffExif(bitmap, data, size);
  CheckModel(bitmap, FIMD_EXIF_MAIN, true);
  for (const int model : {FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE})
    CheckModel(bitmap, model, false);
  FreeImage_Unload(bitmap);

  const CMasterMetadata master = CMasterMetadata::ReadBytes(data, size);
  static QTemporaryDir dir;
  if (!testsupport::CommitSmallResults(dir.path(), master)) __builtin_trap();
  return 0;
}
