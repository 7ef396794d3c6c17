// A master file's metadata into the results: the file's bytes loaded as the
// result writer loads its master (JPEGs marked upright, which rewrites the
// orientation in their raw EXIF block), then a small 16-bit TIFF and an
// RGBA exposure TIFF written with everything it carries (EXIF main tags,
// EXIF, interoperability and GPS directories, IPTC, XMP, ICC profile).
#include <FreeImage.h>

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/taskpool.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "fuzz_support.h"
#include "startup/engine_startup.h"
#include "support/fresh_app_hosts.h"

namespace {

constexpr int kW = 9;
constexpr int kH = 7;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  StartEngine(vexo_fuzz::Home(), 2, 800, 600);
  MP_UI_SetLogging(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString master = vexo_fuzz::Home() + QStringLiteral("/fuzz_master.img");
  if (!vexo_fuzz::WriteFile(master, data, size)) return 0;
  // A few header bytes can declare a picture of gigabytes: read the header
  // alone first, through the program's own loader and its checks.
  const int fif = freeImageGetFileType(master);
  if (fif == FIF_UNKNOWN) return 0;
  if (FIBITMAP* header = freeImageLoad(fif, master, FIF_LOAD_NOPIXELS)) {
    const uint64_t declared = uint64_t(FreeImage_GetWidth(header)) * FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    if (declared > (1u << 22)) return 0;
  }
  std::vector<uint16_t> image(size_t(kW) * kH * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2477u);
  const std::vector<uint16_t> weight(size_t(kW) * kH, 40000);
  const std::vector<int16_t> adjust(size_t(kW) * kH, -100);
  (void)testsupport::WriteFresh(vexo_fuzz::Home() + QStringLiteral("/fuzz_result.tiff"), image.data(), 100, false,
                                nullptr, kW, kH, master, nullptr);
  saveWithMasterMetadata(vexo_fuzz::Home() + QStringLiteral("/fuzz_exposure.tif"), image.data(), weight.data(),
                         adjust.data(), kW, kH, true, master, 0);
  return 0;
}
